// The application object, the screen and its metrics, cursors and fonts.
#pragma once
#include <QCursor>
#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <memory>

class QApplication;
class QWidget;

namespace vz {

class Form;

// Creates the Qt application with the game's fixed set-up: the program's
// scale on large screens (platform/program_scale.h), the bundled fonts
// loaded, the program title set. One per process.
class Application {
public:
    Application(int& argc, char** argv, const QString& title = "Varzelan 2011");
    ~Application();
    static Application* instance();

    // Closing the main form ends the program (other windows may still be
    // hidden at that moment: the main menu hides while a career runs).
    void setMainForm(Form* f);
    Form* mainForm() const { return main_; }
    // Runs the event loop until the program ends; its status (0 for an
    // ordinary end).
    int run();
    // Ends the program at once: every event loop returns, the running one
    // and the modal dialogs' under it, whatever the windows on screen. A
    // window that refuses a close from outside (Alt+F4) does not hold it.
    void terminate();
    bool terminated() const { return terminated_; }
    void clearTerminated() { terminated_ = false; }  // tests
    QString title() const { return title_; }
    // The desktop's entry of the program, by its name (the app id, the name
    // of its .desktop file), and the icon of its windows: the icon theme's of
    // that name as installed, else the program's own, embedded under
    // ":/icons/hicolor" as the icon theme lays it out.
    void setDesktopEntry(const QString& id);

private:
    std::unique_ptr<QApplication> app_;
    Form* main_ = nullptr;
    QString title_;
    bool terminated_ = false;
    bool running_ = false;  // inside run()
};

// Lets the event loop handle what is pending (repaints, input) and returns.
void processMessages();

// The folder the game reads its data from (teams/, img/, sons/): the data
// folder of the places in use (platform/places.h).
QString dataDir();
// The user's own data folder, whose files stand for the ones of dataDir()
// of the same name: empty in a portable run and while a test sets the data
// folder.
QString userDataDir();
// Tests point the data folder elsewhere (an empty text returns to the places').
void setDataDir(const QString& dir);
// A path below the data folders, written with '/' (a '\' in a game path
// becomes '/'): the user's file when it exists, else the one of dataDir().
QString dataPath(const QString& relative);

// The screen as the game sees it. Tests may fix the size and resolution.
namespace screen {
int width();
int height();
int logicalDpi();
// The screen's free area for windows (the screen less the desktop's panels).
QSize availableSize();
void setTestMetrics(int w, int h, int dpi = 96);
void clearTestMetrics();

// Screen cursors by number, as the game registers them. The standard ones:
constexpr int crDefault = 0, crArrow = -2, crCross = -3, crIBeam = -4, crDrag = -12, crNoDrop = -13,
              crHourGlass = -11, crHandPoint = -21;
void registerCursor(int number, const QCursor& c);
QCursor cursor(int number);
// The screen-wide cursor (shown over every window while not crDefault).
void setCursor(int number);
int cursorNumber();
}  // namespace screen

// Forms are laid out for a screen 800 pixels wide; the factor m/d by which a
// full-screen form is scaled on the current screen (1/1 when it is not).
// The rule that picks the factor from the screen size is the caller's (the
// program installs the game's own); until one is installed every screen
// scales by 1/1.
struct Scale {
    int m = 1, d = 1;
};
using ScaleRule = Scale (*)(int screenW, int screenH);
void setDesignScaleRule(ScaleRule rule);
Scale designScale(int screenW, int screenH);

// MulDiv: a*b/c in 64 bits, rounded to the nearest, halves away from zero.
int mulDiv(int a, int b, int c);

// Fonts at a fixed 96 dpi: the size in points gives a pixel height of
// size*96/72, whatever the screen. Arial and Tahoma are served by the
// metric-compatible free fonts loaded at start-up.
QFont makeFont(const QString& family, int points, bool bold = false, bool italic = false,
               bool underline = false);
int fontPoints(const QFont& f);
void setFontPoints(QFont& f, int points);
// Loads the fonts explicitly; called by Application, safe to call again.
void loadFonts();
// The family actually used for a Windows family name.
QString fontFamilyFor(const QString& family);

// The background picture every dialog tiles ("img/f01.jpg"): empty when the
// file is missing.
const QPixmap& fundotela();
void setFundotela(const QPixmap& p);

}  // namespace vz
