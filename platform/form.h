// A form: one top-level window of the game, a screen or a dialog.
#pragma once
#include <QEventLoop>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/color.h"

class QKeyEvent;

namespace vz {

enum ModalResult {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8
};
enum class CloseAction { None, Hide, Free };
enum class Position { Designed, ScreenCenter, OwnerCenter };

struct FormOptions {
    bool borderless = true;
    bool stayOnTop = false;
    bool toolWindow = false;
    Position position = Position::ScreenCenter;
};

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* owner = nullptr, FormOptions opts = {});
    ~Form() override;

    void setClientSize(int w, int h);
    void setCaption(const QString& c) { setWindowTitle(c); }
    void setColor(TColor c) {
        color_ = c;
        update();
    }
    TColor color() const { return color_; }

    // The closes that come from outside the game: game screens and dialogs
    // refuse them all (Alt+F4 among them); a window whose frame has a close
    // box closes by it, and still refuses Alt+F4; the main menu accepts any
    // (closing it ends the program).
    enum class SystemClose { Refused, CloseBox, Accepted };
    SystemClose systemClose = SystemClose::Refused;

    // The keys the form answers itself: each is seen before the control
    // that has the focus, whatever that is, does its act and goes no
    // further. Modifiers must match exactly (the keypad's aside);
    // Qt::Key_Return stands for both Enter keys. The form answers no other
    // key: the rest go to the focused control (Tab between controls, Space
    // and Enter on a button, a list's arrows).
    struct FormKey {
        int key;
        Qt::KeyboardModifiers mods;
        std::function<void()> act;
    };
    void answerKey(int key, std::function<void()> act, Qt::KeyboardModifiers mods = Qt::NoModifier);
    // A key answered whatever modifiers are held with it.
    static constexpr Qt::KeyboardModifiers anyModifiers = Qt::KeyboardModifierMask;
    // The key closes the form (as closeForm does: a modal run ends with mrCancel).
    void closeOnKey(int key);
    const std::vector<FormKey>& keys() const { return keys_; }
    // Every key stops at the form, its controls get none: a dialog that only
    // the mouse drives.
    bool swallowKeys = false;
    // Key preview: the form sees every key (after its own keys above) before
    // the control that has focus; a handler that sets the key to 0 swallows
    // it. For a form that handles every key itself.
    bool keyPreview = false;
    std::function<void(int& key, Qt::KeyboardModifiers)> onKeyDown;
    // Tiles the shared background picture over the form (when it exists).
    bool tileBackground = false;
    CloseAction closeAction = CloseAction::Free;

    std::function<void()> onShow, onActivate;
    std::function<void(CloseAction&)> onClose;
    std::function<void(QPainter&)> onPaint;

    // Shows the form modally; returns when a modal result is set or the form
    // closes. The form is freed after it when its close action says so.
    int showModal();
    bool isModal() const { return loop_ != nullptr; }
    void setModalResult(int r);
    int modalResult() const { return modalResult_; }
    // Shows the form modelessly (also brings it to front).
    void showForm();
    // Closes the form as the game does (never refused).
    void closeForm();

    void centreOnScreen();
    void centreOnOwner();
    // Scales the form, its controls, their fonts and what they draw by m/d.
    void scaleBy(int m, int d);
    // A form larger than a size is scaled down, whole, to fit it.
    void shrinkToFit(const QSize& livre);
    // The rule of the full-screen forms: scale by the design-space factor.
    void scaleToScreen();
    // The factor the form has been scaled by so far (1/1 when it was not):
    // controls made or moved at run time in design-space coordinates use it.
    int scaleNum() const { return scaleNum_; }
    int scaleDen() const { return scaleDen_; }
    // A design-space length or coordinate at the form's scale.
    int scaled(int v) const;
    // Where the game set the form's owner (centring on the owner).
    QWidget* owner() const { return owner_; }

protected:
    virtual void formShow() {}
    virtual void formActivate() {}
    virtual void formClose(CloseAction&) {}
    virtual void formPaint(QPainter&) {}

    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    bool event(QEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool handleKey(QKeyEvent* e);
    bool offerDialogKey(QKeyEvent* e);
    bool systemCloseAllowed() const;
    void finishClose();

    QWidget* owner_ = nullptr;
    int scaleNum_ = 1, scaleDen_ = 1;
    FormOptions opts_;
    TColor color_ = clBtnFace;
    int modalResult_ = mrNone;
    QEventLoop* loop_ = nullptr;
    bool closingByCode_ = false;
    bool shownOnce_ = false;
    const QEvent* seenKey_ = nullptr;  // a key the filter already handled
    std::vector<FormKey> keys_;
};

// Scales a control made after its form was scaled - its geometry, its font,
// what it draws and its children - by m/d, the rule of Form::scaleBy.
void scaleControl(QWidget* w, int m, int d);

// The form that holds a widget (nullptr when it is not on a form).
Form* formOf(QWidget* w);
// The colour a control's parent shows: the form's when the control stands on
// a form (its stage included), else the parent's own background.
TColor parentColor(const QWidget* control);

// A control that answers the form's dialog keys: Enter and Esc that the
// focused control leaves alone, and Alt plus a caption's accelerator. The form
// offers such a key to its controls in creation order, depth first; the first
// that returns true has handled it.
class DialogKeyTarget {
public:
    virtual ~DialogKeyTarget() = default;
    virtual bool dialogKey(int key, Qt::KeyboardModifiers mods) { return false; }
    virtual bool dialogChar(QChar c) { return false; }
};
// The accelerator of a caption: the character after a single '&', lower case
// (a null character when there is none).
QChar accelerator(const QString& caption);

}  // namespace vz
