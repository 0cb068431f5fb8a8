// Calling the game's event handlers from Qt's event handling.
//
// Qt does not let an exception cross its frames: a widget's state is left
// half-updated and what its frames own is never freed. So every place where
// the layer (or a control built on it) calls a screen's handler does it
// through `callHandler` or `guardHandler`: an error the handler throws stops
// there, its text is shown in the game's message box, and the event goes on
// through Qt as if the handler had returned, as the desktop framework did.
// A handler that answers through a reference (an "accept" flag, a colour, a
// key) is given a copy, taken back only when it returned: after an error the
// control goes on with the value it had.
#pragma once
#include <string>
#include <utility>

namespace vz {

namespace handler_detail {
// Shows the message box of an error that stopped at a handler's edge. With
// `later` set the box waits for the event loop (errors of paint handlers:
// no box opens while a painter is active, and one box at a time).
void report(const std::string& text, bool later) noexcept;
}  // namespace handler_detail

// Runs `fn`; true when it returned, false when it threw (the error was shown).
template <class Fn>
bool guardHandler(Fn&& fn, bool reportLater = false) noexcept {
    std::string text;
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (const std::exception& e) {
        try {
            text = e.what();
        } catch (...) {}
    } catch (...) {}
    if (text.empty()) text = "Erro inesperado";
    // Shown outside the catch: the box runs an event loop of its own.
    handler_detail::report(text, reportLater);
    return false;
}

// Calls a handler (a std::function, possibly empty) with its arguments.
template <class F, class... A>
bool callHandler(const F& f, A&&... args) noexcept {
    if (!f) return true;
    return guardHandler([&] { f(std::forward<A>(args)...); });
}

// The same for handlers called while painting, or once per row of a loop:
// the box waits for the event loop, and a handler failing at every call
// shows one box.
template <class F, class... A>
bool callHandlerLater(const F& f, A&&... args) noexcept {
    if (!f) return true;
    return guardHandler([&] { f(std::forward<A>(args)...); }, true);
}

}  // namespace vz
