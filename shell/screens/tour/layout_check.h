// The check of a screen as a person sees it, run by the tour on every screen
// it pictures and by the screen tests: every shown, enabled control a person
// presses (a button, a link, a list, a box to type in, a picture with a click)
// is the widget on top at the middle of what shows of it, so a click there
// reaches it; and no text is wider or taller than the box its control gives
// it, unless the control elides, wraps or scrolls its text on purpose; and the
// tour's check adds that the window lies inside the screen. Each
// problem names the form, the control and its rectangle in the form.
#pragma once
#include <QString>
#include <optional>
#include <vector>

class QWidget;

namespace vz::testkit {

std::vector<QString> layoutProblems(QWidget* form);
// A shown form's window that is not wholly inside its screen's free area
// (the screen less the desktop's panels): what is wrong, else nothing.
std::optional<QString> outsideTheScreen(QWidget* form);

// The tour's use of it: each screen it pictures is checked, and what is found
// is kept, each problem once, for the tour to report at its end.
void checkScreen(QWidget* form);
std::vector<QString>& screenProblems();

}  // namespace vz::testkit
