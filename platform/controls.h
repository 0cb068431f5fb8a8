// The standard controls the screens place on their forms, with the events
// the screens bind (click, mouse, drag and drop) and a tag.
#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/color.h"
#include "platform/graphics.h"
#include "platform/handler.h"
#include "platform/notice.h"

namespace vz {

enum class DragState { Enter, Leave, Move };

// A control's border: none or a single line (the grid's and the glow
// button's BorderStyle share it, as the desktop framework's controls do).
enum TBorderStyle { bsNone, bsSingle };
// A text's horizontal alignment (the grid's columns; the markup buttons use
// the first two for the side of their caption).
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// What every control carries besides its Qt widget: the tag, the mouse events
// and the drag-and-drop events within its form.
class EventSink {
public:
    virtual ~EventSink() = default;
    int tag = 0;
    std::function<void()> onClick, onDblClick, onMouseEnter, onMouseLeave;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> onMouseDown,
        onMouseUp;
    std::function<void(Qt::KeyboardModifiers, int x, int y)> onMouseMove;
    // Drag and drop. A target without onDragOver accepts nothing.
    bool dragAutomatic = false;  // a press starts a drag at once
    int dragCursor = -12;        // cursor number while over a target that accepts
    std::function<void(QWidget* source, int x, int y, DragState, bool& accept)> onDragOver;
    std::function<void(QWidget* source, int x, int y)> onDragDrop;
    std::function<void(QWidget* target, int x, int y)> onEndDrag;
    std::function<void()> onStartDrag;
    // A drag from this control ended: dropped on a target that accepted it,
    // or cancelled (target nullptr). Runs before onEndDrag.
    virtual void dragEnded(QWidget* target) { (void)target; }
    // Gives the control a cursor number (screen cursors, app.h).
    void setCursorNumber(int n);
    virtual QWidget* widget() = 0;
};

// Adds the events to a Qt widget class.
template <class Base>
class Control : public Base, public EventSink {
public:
    explicit Control(QWidget* parent = nullptr) : Base(parent) { Base::setMouseTracking(true); }
    QWidget* widget() override { return this; }
    void setBounds(int x, int y, int w, int h) { Base::setGeometry(x, y, w, h); }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override {
        callHandler(onMouseEnter);
        Base::enterEvent(e);
    }
    void leaveEvent(QEvent* e) override {
        callHandler(onMouseLeave);
        Base::leaveEvent(e);
    }
    // Widgets that give no click of their own get one from press + release.
    virtual bool ownClick() const { return false; }
    bool pressed_ = false;
};

// Drag and drop within a form.
namespace drag {
// Starts a drag from a control; with immediate false it begins only when the
// mouse has moved 5 pixels from the press.
// pressAt: where the mouse went down, in form coordinates (default: the
// pointer's position now).
void begin(QWidget* source, bool immediate = true, std::optional<QPoint> pressAt = {});
bool dragging();
QWidget* source();
// What the mouse does during a drag (the filter calls these; tests too).
// pos is in the coordinates of the source's form.
void moveTo(const QPoint& formPos);
void drop(const QPoint& formPos);
void cancel();
// Whether the control under the last position accepted.
bool accepted();
// Called by a control when it is pressed (starts an automatic drag).
void pressed(QWidget* w, EventSink* sink, QMouseEvent* e);
}  // namespace drag

class Label : public Control<QLabel> {
public:
    explicit Label(QWidget* parent = nullptr, const QString& caption = QString());
    void setCaption(const QString& c);
    QString caption() const { return text(); }
    void setFontColor(TColor c);
    void setTransparent(bool on);
    void setColor(TColor c);
    // Sized to its text whenever the caption or the font changes.
    bool autoSize = true;

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool transparent_ = true;
};

// A picture control. Centre and stretch as the form framework gives them;
// a second picture shown while the control is in its hover state.
class Image : public Control<QWidget>, public PictureViewer {
public:
    explicit Image(QWidget* parent = nullptr);
    ~Image() override;
    void setPicture(const QPixmap& p);
    // Shows a picture that may move by itself. A still one is shown as its
    // pixmap. An animated one (a GIF crest of several frames) is shown frame
    // by frame, each frame drawn smoothly scaled by the same rules (stretch,
    // proportional, center) and the control repainting only itself; while
    // the control is visible it is the picture's viewer, so the picture plays
    // only while some control shows it. setPicture leaves it.
    void setGraphic(std::shared_ptr<Graphic> g);
    const std::shared_ptr<Graphic>& graphic() const { return graphic_; }
    void setHoverPicture(const QPixmap& p);
    const QPixmap& picture() const { return normal_; }
    const QPixmap& hoverPicture() const { return hover_; }
    void setHover(bool on);
    bool hover() const { return hovering_; }
    // The picture now on show.
    const QPixmap& shown() const { return hovering_ && !hover_.isNull() ? hover_ : normal_; }
    bool center = false, stretch = false, proportional = false;
    // Where the picture on show is drawn, in the control's coordinates (an
    // empty rectangle without one).
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool ownClick() const override { return false; }

private:
    void pictureChanged() override;
    void watch(bool on);
    QPixmap normal_, hover_;
    bool hovering_ = false;
    std::shared_ptr<Graphic> graphic_;  // an animated picture on show
    bool watching_ = false;
};

class Shape : public Control<QWidget> {
public:
    enum Kind { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };
    explicit Shape(QWidget* parent = nullptr) : Control(parent) {}
    Kind kind = Rectangle;
    TColor penColor = clBlack, brushColor = clWhite;
    int penWidth = 1;
    bool brushClear = false;
    void changed() { update(); }

protected:
    void paintEvent(QPaintEvent*) override;
};

class Panel : public Control<QFrame> {
public:
    enum Bevel { None, Raised, Lowered };
    explicit Panel(QWidget* parent = nullptr);
    void setColor(TColor c);
    void setBevel(Bevel outer);
    void setCaption(const QString& c);
    void setTransparent(bool on);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TColor color_ = clBtnFace;
    bool transparent_ = false;
    Bevel bevel_ = Raised;
    QString caption_;
};

class ScrollBox : public Control<QScrollArea> {
public:
    explicit ScrollBox(QWidget* parent = nullptr);
    // The area the controls are placed on.
    QWidget* content() const { return widget_; }
    void setContentSize(int w, int h);

private:
    QWidget* widget_;
};

class Edit : public Control<QLineEdit> {
public:
    explicit Edit(QWidget* parent = nullptr);
    void setMaxLength(int n) { QLineEdit::setMaxLength(n > 0 ? n : 32767); }
    std::function<void()> onChange;
};

// A drop-down list whose items may carry a picture of an image list.
class ComboBox : public Control<QComboBox> {
public:
    explicit ComboBox(QWidget* parent = nullptr);
    void addItem(const QString& text, const QPixmap& picture = QPixmap());
    int itemIndex() const { return currentIndex(); }
    // Sets the selection without raising onChange (-1: no selection).
    void setItemIndex(int i);
    std::function<void()> onChange;
    // An item picked by the user, the one shown included.
    std::function<void()> onClick;

private:
    bool setting_ = false;
};

class CheckBox : public Control<QCheckBox> {
public:
    explicit CheckBox(QWidget* parent = nullptr, const QString& caption = QString());
    bool checked() const { return isChecked(); }
    // Setting the state from code raises no click.
    void setCheckedQuietly(bool on);
    bool ownClick() const override { return true; }
};

// A list view in report mode with one column.
class ListView : public Control<QListWidget> {
public:
    explicit ListView(QWidget* parent = nullptr);
    void addItem(const QString& text, const QPixmap& picture = QPixmap());
    int selectedIndex() const { return currentRow(); }
    std::function<void()> onSelect;
};

class TrackBar : public Control<QSlider> {
public:
    explicit TrackBar(QWidget* parent = nullptr);
    std::function<void()> onChange;
};

class Memo : public Control<QPlainTextEdit> {
public:
    explicit Memo(QWidget* parent = nullptr);
    void addLine(const QString& s) { appendPlainText(s); }
};

class Button : public Control<QPushButton> {
public:
    explicit Button(QWidget* parent = nullptr, const QString& caption = QString());
    // When set, a click gives the form this modal result (which closes it).
    int modalResult = 0;
    bool ownClick() const override { return true; }
};

class ProgressBar : public Control<QProgressBar> {
public:
    explicit ProgressBar(QWidget* parent = nullptr);
};

// A pop-up menu shown at a point of the screen.
class PopupMenu : public QMenu {
public:
    explicit PopupMenu(QWidget* parent = nullptr) : QMenu(parent) {}
    QAction* addItem(const QString& caption, std::function<void()> fn,
                     const QKeySequence& shortcut = {});
    void popupAt(int screenX, int screenY);
};

// Pictures of one size, drawn by index.
// An image list: pictures of one size. Controls that show its pictures
// follow it through a NoticeLink (repaint when it changes, forget it when it
// goes).
class ImageList : public Notifier {
public:
    ImageList(int w = 16, int h = 16) : w_(w), h_(h) {}
    int add(const QPixmap& p);
    int count() const { return int(items_.size()); }
    QPixmap get(int i) const;
    // Draws entry i at (x, y); not enabled, greyed as a disabled control
    // shows it.
    void draw(QPainter& p, int x, int y, int i, bool enabled = true) const;
    int width() const { return w_; }
    int height() const { return h_; }
    void clear() {
        items_.clear();
        changed();
    }

private:
    int w_, h_;
    std::vector<QPixmap> items_;
};

template <class Base>
void Control<Base>::mousePressEvent(QMouseEvent* e) {
    pressed_ = true;
    QPoint p = e->position().toPoint();
    callHandler(onMouseDown, e->button(), e->modifiers(), p.x(), p.y());
    drag::pressed(this, this, e);
    Base::mousePressEvent(e);
}

template <class Base>
void Control<Base>::mouseReleaseEvent(QMouseEvent* e) {
    QPoint p = e->position().toPoint();
    bool click =
        pressed_ && !ownClick() && e->button() == Qt::LeftButton && Base::rect().contains(p);
    pressed_ = false;
    callHandler(onMouseUp, e->button(), e->modifiers(), p.x(), p.y());
    Base::mouseReleaseEvent(e);
    if (click) callHandler(onClick);
}

template <class Base>
void Control<Base>::mouseMoveEvent(QMouseEvent* e) {
    QPoint p = e->position().toPoint();
    callHandler(onMouseMove, e->modifiers(), p.x(), p.y());
    Base::mouseMoveEvent(e);
}

template <class Base>
void Control<Base>::mouseDoubleClickEvent(QMouseEvent* e) {
    callHandler(onDblClick);
    Base::mouseDoubleClickEvent(e);
}

}  // namespace vz
