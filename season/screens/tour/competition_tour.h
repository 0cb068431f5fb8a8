// The competition screens' part of the screenshot tour, from a main screen
// of a career in play: the standings (F5), the fixtures (Ctrl+T) with the
// report of a match of the round just played, the top scorers (the toolbar),
// the national cup's bracket (the matches menu); then days played on from
// the main screen until the national-team tournament of the year, with the
// invitation to coach a national team, the tournament screen and its groups
// and bracket, and on until a main screen opens again. One picture per
// screen ("NN-TFormXX-what.png"); the real screens, scripted input, the
// platform's test mode.
#pragma once
#include <QString>

namespace vz {

class TForm13;

// Writes the pictures into `pasta`, numbered from `primeiro`; returns the
// next free number. `principal` is the main screen the tour stands on, and
// the one it stands on afterwards. A step that cannot be taken throws
// std::runtime_error with the step's name.
int tourCompeticoes(const QString& pasta, int primeiro, TForm13*& principal);

}  // namespace vz
