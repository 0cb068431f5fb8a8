// The one scale of the whole program. The game's windows are drawn for a
// screen of 1024 x 768 (the full-screen forms fill it at their own scale, the
// dialogs, pictures and small controls keep their designed pixels there). On
// a larger screen whose desktop does not scale, the whole program is shown
// larger by one factor, as a desktop's scale factor would show it: every
// window, dialog, menu, message box, picture and control, drawn sharp with
// the screen's own pixels (Qt's high-DPI scaling). Application chooses the
// factor before Qt starts; the rule itself is a plain function.
#pragma once
#include <QByteArray>
#include <QString>

namespace vz {

// The screen the game's windows are designed for.
inline constexpr int kDesignWidth = 1024, kDesignHeight = 768;

// A screen as the desktop gives it to the program: its size in the desktop's
// logical pixels and the desktop's own scale (device pixels to a logical
// pixel: the user's QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS, the DPI the
// desktop sets, Wayland's output scale, all of them together).
struct DesktopScreen {
    int width = 0, height = 0;
    double ratio = 1;
};

// The factor the program adds to the desktop's own. The game is shown at the
// fit of the design area in the screen's device pixels (the smaller of the
// width's and the height's ratio) wherever that is more than 1: a desktop
// that already scales as much or more keeps its scale as it is (the user's
// choice, never multiplied again), one that scales less gets only the rest.
// 1 on screens no larger than the design area.
double addedScale(const DesktopScreen& s);

// The offscreen platform (tests, the tour, the autoplay) with one screen of
// w x h pixels at 96 dots per inch, described in a file at `configFile`:
// QT_QPA_PLATFORM names it, so the application made next sees that screen
// and takes the program's scale as on a desktop of that size. False when the
// file cannot be written.
bool useOffscreenScreen(const QString& configFile, int w, int h);

namespace program_scale_detail {
// Application's part: before the QApplication exists, reads the screen it
// will open on and sets the factor for Qt to read (QT_SCALE_FACTOR); once
// it exists, gives the environment back as the user had it, so that the
// programs the game starts are not scaled by it.
class Choice {
public:
    Choice(int argc, char** argv);
    void restoreEnvironment();

private:
    bool changed_ = false;
    bool hadUserFactor_ = false;
    QByteArray userFactor_;
};
}  // namespace program_scale_detail

}  // namespace vz
