// The career's screens' hooks: the top scorers' double click opens a
// player's history, and the career's questions are answered at the desktop
// (career_questions.h). The forms register themselves where they are
// defined, so the main screen's menus, icons, keys and labels that open them
// are enabled.
#pragma once

namespace vz {

// The club an opener asked for, else the human club on turn.
int timeouatual(int time);

}  // namespace vz
