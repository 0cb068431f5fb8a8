// The editor's part of the screenshot tour: from the main menu's "Editor de
// Times" through the loading screen, the main screen in club and in
// national-team mode, and each dialog opened once, one picture per screen
// ("NN-TFormXX-what.png"). It runs the real screens with scripted input, in
// the platform's test mode, on the data folder of dataDir(); every dialog is
// cancelled, so no file there changes.
#pragma once
#include <QString>

namespace vz {

class TForm1;

// Writes the pictures into `pasta`, numbered from `primeiro`; returns the
// next free number. `menu` is the main menu the editor starts from.
int tourEditor(const QString& pasta, int primeiro, TForm1& menu);

}  // namespace vz
