// The career's screens in the screenshot tour: opened from the main screen
// as a player opens them (F7 for the mailbox, F4 for the season's matches,
// the last meeting's line for the head-to-head), pictured with a row
// selected, and closed again. Scripted input in the platform's test mode.
#pragma once
#include <functional>

namespace vz {

class Form;
class TForm13;

// Pictures the career screens over the main screen; returns the number of
// screens that showed.
int tourcarreira(TForm13& principal,
                 const std::function<void(Form*, const char* forma, const char* oque)>& foto);

}  // namespace vz
