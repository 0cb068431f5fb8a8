// The one scale of the whole program. The game's windows are drawn for a
// screen of 1024 x 768 (the full-screen forms fill it at their own scale, the
// dialogs, pictures and small controls keep their designed pixels there). On
// a larger screen the whole program is shown by one factor, as a desktop's
// scale factor would show it, so that the game sees a screen of its own
// lists (1920 x 1080 as 1366 x 768) that holds the design area whole: every
// window, dialog, menu, message box, picture and control, drawn sharp with
// the screen's own pixels (Qt's high-DPI scaling). Application chooses the
// factor before Qt starts, and ends the program with a message when there is
// no display to start on; the rule itself is a plain function.
#pragma once
#include <QByteArray>
#include <QSize>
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

// The game's own choice of the screen it is shown as: for a device screen of
// w x h pixels, the screen of the game's lists it takes that screen for, or
// an empty size when none of them has the device's shape. The screens' library
// installs the game's rule when the program starts (before the application
// object exists, which chooses the factor); until then, and where the rule
// gives nothing, the program takes the fit of the design area.
using LogicalScreenRule = QSize (*)(int deviceW, int deviceH);
void setLogicalScreenRule(LogicalScreenRule rule);

// The factor the program adds to the desktop's own. The target is the
// screen the game's rule names for the device's pixels (the device divided
// by one factor gives it), else the fit of the design area in the device
// (the smaller of the width's and the height's ratio), never less than one
// device pixel to a pixel. On a device smaller than the design area the game
// thus sees the device as it is (800 x 600 is a screen of the game's own
// classes, whose full-screen forms are drawn there at their design size):
// its full-screen forms take that screen, and a window larger than the
// screen's free area is scaled down, whole, as it is shown (Form::showForm),
// so no window is ever larger than the screen. The desktop's own scale is a
// floor up to what fits: one that scales less than the target gets only the
// rest, one that scales more but still shows the whole design area keeps
// its scale as it is (the user's choice, never multiplied again), and one
// that scales so much that the design area would be larger than the screen
// is brought back to the target (a factor below 1).
double addedScale(const DesktopScreen& s);
// The screen the game sees with that factor: the device's pixels over the
// desktop's scale times the program's, each side rounded as Qt rounds it.
QSize logicalScreen(const DesktopScreen& s);

// The offscreen platform (tests, the tour, the autoplay) with one screen of
// w x h pixels at 96 dots per inch, described in a file at `configFile`:
// QT_QPA_PLATFORM names it, so the application made next sees that screen
// and takes the program's scale as on a desktop of that size. False when the
// file cannot be written.
bool useOffscreenScreen(const QString& configFile, int w, int h);

// Whether a window's repaints must cover the whole window. Qt's Wayland
// buffers have an alpha channel, and before widgets repaint a region the
// platform clears it to transparent in the surface's own units (a whole
// number of buffer pixels each), rounded outward; the widgets then paint only
// their exact share of it at the window's ratio. Where that ratio is not a
// whole number (the program's factor over the output's whole buffer scale),
// a ring of one device pixel around each repainted region stays transparent,
// drawn black or see-through by the compositor. A repaint of the whole window
// leaves no such ring. Other platforms keep their partial repaints (X11's
// buffers have no alpha and are not cleared).
bool repaintsWholeWindows(const QString& platform, double ratio);

// Whether a control that paints all of itself must still let its window
// paint beneath it. A child the window system takes for opaque leaves a hole
// in what its parent repaints, cleared in the surface's whole units, while
// the child fills only its exact share at a fractional ratio: a seam of one
// device pixel along its edges, even when the whole window repaints. On
// Wayland (whose ratio may turn fractional once the output's scale is known)
// no child counts as opaque.
bool childrenPaintOverTheirParents(const QString& platform);

// The surface of such a window holds a whole number of the output's units,
// rounded from its logical size times Qt's factor (the program's, times the
// user's), and the window takes back the logical length those units make;
// the window paints that length times the whole ratio: where the surface's
// rounding adds more than half a device pixel, the window's last device
// column or row is left unpainted, see-through. The length, at least
// `length` and a few pixels more at most, that comes back unchanged from its
// surface and whose painting covers its buffer; `length` itself where none
// of them does.
int wholeBufferLength(int length, double qtFactor, int bufferScale);
// The factor Qt was started with (the program's own times the user's
// QT_SCALE_FACTOR; 1 where neither).
double qtScaleFactor();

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
