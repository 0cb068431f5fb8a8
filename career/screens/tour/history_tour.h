// The history screens in the screenshot tour: the career in play is copied,
// the copy is played on headless for two seasons so that the histories have
// seasons, titles and matches to show, and the screens are opened as a
// player opens them (the squad's double click, the browser's links, the
// toolbar's icon) and pictured; then the career in play is put back as it
// was. Scripted input in the platform's test mode.
#pragma once
#include <functional>
#include <string>

namespace vz {

class Form;
class TForm13;

// Pictures the history screens over the main screen; returns the names of
// the screens that did not show (empty when all did).
std::string tourhistoricos(
    TForm13& principal,
    const std::function<void(Form*, const char* forma, const char* oque)>& foto);

}  // namespace vz
