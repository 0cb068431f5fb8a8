/*
 * Builds the grid's editors in layers on a Qt line edit: a common edit, one with a button at its
 * right, and one whose button drops a popup. Typed keys pass through KeyDown and then KeyPress,
 * where a handler or subclass can change or swallow them before the line edit sees them; text set,
 * typed or pasted takes the chosen letter case. GetMargins settles the room left for strip and
 * button, and UpdateMargins applies it. The button and popup come from virtual factories, so the
 * constructor of the final class must call CreateParts before the editor is used. The popup's
 * state lives in dropped_, which SetDropped changes.
 */
#include "controls/grid/edit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <cmath>

#include "controls/canvas/classic.h"
#include "controls/canvas/draw.h"
#include "controls/grid/popup_control.h"
#include "platform/app.h"
#include "platform/format/format_settings.h"
#include "platform/graphics.h"

namespace vz {

namespace {
constexpr int kDefaultWidth = 121, kDefaultHeight = 20;
constexpr int kPreviewWidth = 20;  // the preview box
constexpr int kPreviewGap = 5;     // between the box and the text
constexpr int kGlyphGap = 4;       // after the glyph
constexpr TColor kPreviewFrame = clGray;
// The parts of the desktop's visual styles the editors draw.
constexpr int EP_EDITTEXT = 1, ETS_EDIT = 0;
constexpr int BP_PUSHBUTTON = 1;
constexpr int CP_DROPDOWNBUTTON = 1;
constexpr int kThemedBorder = 2;  // the width of the themed edit border

std::string utf8(const QString& s) { return s.toStdString(); }
QString fromUtf8(const std::string& s) { return QString::fromStdString(s); }

// A picture whose pixels of the bottom-left pixel's colour are transparent.
QImage transparentByCorner(const QImage& img) {
    if (img.isNull()) return img;
    QImage out = img.convertToFormat(QImage::Format_ARGB32);
    // Alpha is forced to full on both sides of the comparison, so pixels match by colour alone.
    // The key is read before the loop, which clears that very pixel too.
    const QRgb key = out.pixel(0, out.height() - 1) | 0xFF000000u;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] | 0xFF000000u) == key) line[x] = 0;
    }
    return out;
}

// These are the codes DrawTextAligned takes: 0 left, 1 right, 2 centred.
int alignmentCode(TAlignment a) { return a == taRightJustify ? 1 : a == taCenter ? 2 : 0; }
}  // namespace

// ---- margins ----

void TGxEditMargins::SetLeft(int v) {
    left_ = v;
    // The owner recomputes from the stored values, so the order in which the two margins are set
    // does not matter.
    owner_->UpdateMargins();
}

void TGxEditMargins::SetRight(int v) {
    right_ = v;
    owner_->UpdateMargins();
}

// ---- the glyph and preview strip ----

TGxEditInfo::TGxEditInfo(TGxCustomEdit* edit) : QWidget(edit), edit_(edit) {
    // Qt does not clear the background of an opaque widget, so paintEvent has to fill the whole
    // strip before it draws.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(screen::cursor(crReversedArrow));
    // PositionInfo shows the strip once there is a glyph or a preview.
    hide();
}

void TGxEditInfo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Canvas c(&p);
    FillRect(c, {0, 0, width(), height()}, edit_->Color());
    const QImage& g = edit_->Glyph();
    if (!g.isNull()) {
        // A half rounds to the even number in the default rounding mode: a glyph 13 high in a
        // strip of 16 gives 1.5 and is drawn at 2.
        int y = int(std::nearbyint(height() / 2.0 - g.height() / 2.0));
        p.drawImage(0, y, g);
    }
    int x = g.width() + 2;
    if (edit_->ShowPreview()) {
        TRect box{x, 0, x + kPreviewWidth, height()};
        if (edit_->PreviewBorder()) {
            FrameRect(c, box, kPreviewFrame);
            // The preview is drawn inside the frame and does not paint over it.
            box = inflated(box, -1, -1);
        }
        edit_->DrawPreview(c, box);
    }
}

void TGxEditInfo::mousePressEvent(QMouseEvent* e) {
    // The strip's own mouse-down first (the edit's InfoMouseDown), then the
    // glyph's click.
    QPoint pt = e->position().toPoint();
    edit_->InfoMouseDown(e->button(), e->modifiers(), pt.x(), pt.y());
    const QImage& g = edit_->Glyph();
    if (!g.isNull() && TRect{0, 0, g.width(), height()}.contains(pt.x(), pt.y()))
        edit_->DoGlyphClick();
}

// ---- the common edit ----

TGxCustomEdit::TGxCustomEdit(QWidget* parent) : Control<QLineEdit>(parent) {
    screen::registerCursor(crReversedArrow, resources::cursor("REVERSEDARROW"));
    // Qt's own frame is off; the contents margins set below keep room for the border that
    // paintEvent draws.
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    info_ = new TGxEditInfo(this);
    font_.font = QLineEdit::font();
    resize(kDefaultWidth, kDefaultHeight);
    setContentsMargins(BorderSize(), BorderSize(), BorderSize(), BorderSize());
    applyPalette();
    // Setting and typing text both end here. The subclass reacts first, then OnChange runs from a
    // copy, as the handler may replace OnChange itself.
    QObject::connect(this, &QLineEdit::textChanged, this, [this](const QString&) {
        TextChanged();
        callHandler(std::function<void()>(OnChange));
    });
    // In this constructor the call reaches the base GetMargins alone; classes with a button call
    // it again from CreateParts.
    UpdateMargins();
}

TGxCustomEdit::~TGxCustomEdit() = default;

void TGxCustomEdit::applyPalette() {
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, toQColor(color_));
        pal.setColor(group, QPalette::Window, toQColor(color_));
    }
    pal.setColor(QPalette::Active, QPalette::Text, toQColor(font_.color));
    pal.setColor(QPalette::Inactive, QPalette::Text, toQColor(font_.color));
    // Disabled text is grey whatever colour the font has.
    pal.setColor(QPalette::Disabled, QPalette::Text, toQColor(clGrayText));
    setPalette(pal);
}

void TGxCustomEdit::SetAlignment(TAlignment v) {
    if (v == alignment_) return;
    alignment_ = v;
    setAlignment(v == taRightJustify ? Qt::AlignRight
                 : v == taCenter     ? Qt::AlignHCenter
                                     : Qt::AlignLeft);
    update();
}

void TGxCustomEdit::SetBorderStyle(TBorderStyle v) {
    if (v == borderStyle_) return;
    borderStyle_ = v;
    // The border's room depends on the style, so the contents margins go first, and the strip and
    // client area are then fitted to them.
    setContentsMargins(BorderSize(), BorderSize(), BorderSize(), BorderSize());
    PositionInfo();
    ClientResized();
    update();
}

void TGxCustomEdit::SetColor(TColor v) {
    if (v == color_) return;
    color_ = v;
    applyPalette();
    update();
    info_->update();
}

void TGxCustomEdit::SetFont(const CanvasFont& f) {
    font_ = f;
    setFont(f.font);
    // The text colour belongs to font_ and not to the QFont, so it has to be brought into the
    // palette separately.
    applyPalette();
    UpdateMargins();
    update();
}

void TGxCustomEdit::SetGlyph(const QImage& img) {
    glyph_ = transparentByCorner(img);
    // The text must start after the glyph, so its margin changes along with the strip.
    UpdateMargins();
    PositionInfo();
    update();
}

void TGxCustomEdit::SetPreviewBorder(bool v) {
    if (v == previewBorder_) return;
    previewBorder_ = v;
    info_->update();
}

void TGxCustomEdit::SetShowPreview(bool v) {
    if (v == showPreview_) return;
    showPreview_ = v;
    UpdateMargins();
    PositionInfo();
    update();
}

void TGxCustomEdit::SetText(const QString& t) {
    const QString kept = inCase(t);
    // An unchanged text is not set again: that would move the caret and drop the selection.
    if (kept != text()) setText(kept);
}

QString TGxCustomEdit::inCase(const QString& t) const {
    switch (charCase_) {
    case ecUpperCase: return t.toUpper();
    case ecLowerCase: return t.toLower();
    default: return t;
    }
}

void TGxCustomEdit::SetCharCase(TEditCharCase v) {
    if (v == charCase_) return;
    charCase_ = v;
    // Setting the text to itself converts what is already there to the new case.
    SetText(text());
}

// ---- typed access ----

bool TGxCustomEdit::GetAsBoolean() { return StrToBool(utf8(text())); }
// An empty text is date 0 here; the date picker overrides this to give today.
double TGxCustomEdit::GetAsDateTime() { return text().isEmpty() ? 0 : StrToDateTime(utf8(text())); }
// Unlike the date, an empty text has no case of its own here and goes to the conversion as it is.
double TGxCustomEdit::GetAsFloat() { return StrToFloat(utf8(text())); }
int TGxCustomEdit::GetAsInteger() { return StrToInt(utf8(text())); }
QString TGxCustomEdit::GetAsString() { return text(); }
// The typed setters write through SetText, so the letter case applies to what they produce.
void TGxCustomEdit::SetAsBoolean(bool v) { SetText(fromUtf8(BoolToStr(v))); }
void TGxCustomEdit::SetAsDateTime(double v) { SetText(fromUtf8(DateTimeToStr(v))); }
void TGxCustomEdit::SetAsFloat(double v) { SetText(fromUtf8(FloatToStr(v))); }
void TGxCustomEdit::SetAsInteger(int v) { SetText(QString::number(v)); }
void TGxCustomEdit::SetAsString(const QString& v) { SetText(v); }

TRect TGxCustomEdit::GetPreviewRect() const {
    TRect r = ClientRect();
    // With a glyph 16 wide the box starts 20 from the client's left edge and ends at 40.
    r.left += glyph_.isNull() ? 0 : glyph_.width() + kGlyphGap;
    r.right = r.left + kPreviewWidth;
    return r;
}

void TGxCustomEdit::DrawPreview(Canvas& c, const TRect& r) {
    callHandlerLater(OnCustomPreviewDraw, c, r);
}

void TGxCustomEdit::GetMargins(int& left, int&) {
    // The left margin is doubled before the glyph is added, so the order of these two lines
    // matters. A margin of 2 becomes 2 * 2 + 20 + 5 = 29 with a preview, and a glyph 16 wide then
    // makes it 49.
    if (showPreview_) left = 2 * left + kPreviewWidth + kPreviewGap;
    if (!glyph_.isNull()) left += glyph_.width() + kGlyphGap;
}

void TGxCustomEdit::UpdateMargins() {
    // The sum starts from the configured margins, which stay as they are, so repeated calls do not
    // add up. GetMargins is virtual: the button editor puts its button's width in the right
    // margin.
    int left = margins_.Left(), right = margins_.Right();
    GetMargins(left, right);
    marginLeft_ = left;
    marginRight_ = right;
    setTextMargins(left, 0, right, 0);
}

void TGxCustomEdit::PositionInfo() {
    // The strip covers the glyph with its gap and the preview box; with neither it has no width
    // and is hidden.
    const int glyphPart = glyph_.isNull() ? 0 : glyph_.width() + kGlyphGap;
    const int w = glyphPart + (showPreview_ ? kPreviewWidth : 0);
    info_->setGeometry(BorderSize(), BorderSize(), w, ClientHeight());
    info_->setVisible(showPreview_ || !glyph_.isNull());
    info_->update();
}

void TGxCustomEdit::DoGlyphClick() { callHandler(OnGlyphClick); }

// ---- keys ----

// The handlers are called through copies: a handler may unbind the editor
// (its grid ends the edit), which replaces the handlers themselves. A
// handler that fails leaves the key as it was.
void TGxCustomEdit::KeyDown(int& key, Qt::KeyboardModifiers shift) {
    if (key == 0 || !OnKeyDown) return;
    auto handler = OnKeyDown;
    if (int k = key; callHandler(handler, k, shift)) key = k;
}

void TGxCustomEdit::KeyPress(QChar& key) {
    if (key.isNull() || !OnKeyPress) return;
    auto handler = OnKeyPress;
    if (QChar k = key; callHandler(handler, k)) key = k;
}

void TGxCustomEdit::KeyUp(int& key, Qt::KeyboardModifiers shift) {
    if (key == 0 || !OnKeyUp) return;
    auto handler = OnKeyUp;
    if (int k = key; callHandler(handler, k, shift)) key = k;
}

void TGxCustomEdit::keyPressEvent(QKeyEvent* e) {
    // An accepted event does not travel on to the parent widget.
    e->accept();
    // A handler may destroy the editor. The guarded pointer turns null then, and it is checked
    // after each step that runs handlers.
    QPointer<TGxCustomEdit> self(this);
    int key = e->key();
    KeyDown(key, e->modifiers());
    // Key 0 means that a handler or subclass has used the key up; no character is made of it.
    if (!self || key == 0) return;
    // Delete is a key, not a character: it types nothing.
    const QString typed = e->key() == Qt::Key_Delete ? QString() : e->text();
    if (!typed.isEmpty()) {
        QChar ch = typed[0];
        const QChar original = ch;
        KeyPress(ch);
        if (!self || ch.isNull()) return;
        if (ch != original) {
            // The event still carries the old character, so a replaced one goes in by SendChar.
            // That passes it through KeyPress once more: a handler that turns a comma into a point
            // is then called with the point.
            SendChar(ch);
            return;
        }
        // A character typed in another case goes in converted.
        if (ch.unicode() >= 32 && charCase_ != ecNormal) {
            // Control characters are below 32 and skip this. A character that already has the
            // right case takes the normal way through the line edit.
            const QString kept = inCase(QString(ch));
            if (kept != QString(ch)) {
                if (!isReadOnly()) insert(kept);
                return;
            }
        }
    }
    // Keys the grid has answered already go no further (a line edit would
    // hand them on to its parent).
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: return;
    default: break;
    }
    // Qt's own paste would go past WMPaste, and so past the letter case and the option that
    // forbids pasting.
    if (e->matches(QKeySequence::Paste)) {
        WMPaste();
        return;
    }
    // The line edit gets the original event. A KeyDown that changes the key to another non-zero
    // one affects the tests above but not what happens here.
    QLineEdit::keyPressEvent(e);
    // The line edit ignores events it has no use for, which would send them to the parent, so the
    // event is accepted again.
    e->accept();
}

void TGxCustomEdit::keyReleaseEvent(QKeyEvent* e) {
    int key = e->key();
    KeyUp(key, e->modifiers());
    e->accept();
}

void TGxCustomEdit::SendChar(QChar ch) {
    QPointer<TGxCustomEdit> self(this);
    // The character is offered to KeyPress before the read-only test, so handlers see it even when
    // nothing can be inserted.
    KeyPress(ch);
    if (!self || ch.isNull() || isReadOnly()) return;
    // Character 8 is Backspace; other control characters insert nothing.
    if (ch == QChar(8))
        backspace();
    else if (ch.unicode() >= 32)
        insert(inCase(QString(ch)));
}

void TGxCustomEdit::SendKey(int key, Qt::KeyboardModifiers shift, const QString& text) {
    // The event is built here and handled at once, without Qt's event queue, so the editor needs
    // no focus for it.
    QKeyEvent e(QEvent::KeyPress, key, shift, text);
    keyPressEvent(&e);
}

namespace {
// The desktop's look with the edit's own password character.
class PasswordStyle : public QProxyStyle {
public:
    explicit PasswordStyle(QChar c) : ch(c) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // Qt asks the style for the masking character, so this one answer is replaced and other
        // hints go to the desktop's style.
        if (hint == SH_LineEdit_PasswordCharacter) return ch.unicode();
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    QChar ch;
};
}  // namespace

void TGxCustomEdit::SetPasswordChar(QChar v) {
    if (v == passwordChar_) return;
    passwordChar_ = v;
    if (v.isNull()) {
        setEchoMode(QLineEdit::Normal);
        return;
    }
    auto* style = new PasswordStyle(v);
    // setStyle does not take ownership; as a child of the edit the style is deleted with it.
    style->setParent(this);
    setStyle(style);
    setEchoMode(QLineEdit::Password);
}

void TGxCustomEdit::WMPaste() {
    if (isReadOnly()) return;
    if (charCase_ == ecNormal) {
        paste();
        return;
    }
    // The clipboard text is converted before it goes in; like a normal paste, insert replaces the
    // selection.
    if (QClipboard* c = QGuiApplication::clipboard()) insert(inCase(c->text()));
}

bool TGxCustomEdit::focusNextPrevChild(bool next) {
    // An editor that wants tabs keeps the Tab key for its own handlers.
    if (WantTabs) return false;
    return QLineEdit::focusNextPrevChild(next);
}

// ---- focus, paint, size ----

void TGxCustomEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // With focus by mouse the selection is left to the click itself.
    if (AutoSelect && e->reason() != Qt::MouseFocusReason)
        selectAll();
    else if (e->reason() != Qt::MouseFocusReason)
        deselect();
    if (info_->isVisible()) info_->update();
    // Coming back to the window or closing a menu is not entering the editor, so OnEnter stays
    // quiet; focusOutEvent leaves OnExit out for the same two reasons.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        callHandler(std::function<void()>(OnEnter));
}

void TGxCustomEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (info_->isVisible()) info_->update();
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        callHandler(std::function<void()>(OnExit));
}

void TGxCustomEdit::paintEvent(QPaintEvent* e) {
    {
        // This painter lives in a block of its own because it must end before the line edit opens
        // another on the same widget.
        QPainter p(this);
        p.fillRect(rect(), toQColor(color_));
    }
    if (HasEditableText()) QLineEdit::paintEvent(e);
    QPainter p(this);
    Canvas c(&p);
    const int b = BorderSize();
    if (!HasEditableText()) {
        p.save();
        // PaintText works in client coordinates, so the origin moves inside the border and the
        // clip keeps its drawing off the border.
        p.translate(b, b);
        p.setClipRect(QRect(0, 0, ClientWidth(), ClientHeight()));
        PaintText(c);
        p.restore();
    }
    // The border comes last, over whatever the text painting left at the edges.
    if (borderStyle_ == bsSingle) DrawBorder(c);
}

void TGxCustomEdit::DrawBorder(Canvas& c) { DrawEdge(c, {0, 0, width(), height()}, EDGE_SUNKEN); }

void TGxCustomEdit::resizeEvent(QResizeEvent* e) {
    QLineEdit::resizeEvent(e);
    PositionInfo();
    ClientResized();
}

void TGxCustomEdit::changeEvent(QEvent* e) {
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) {
        // The small buttons take their disabled look from the edit, so they have to be repainted
        // with it.
        for (QObject* o : children())
            if (auto* w = qobject_cast<QWidget*>(o)) w->update();
    } else if (e->type() == QEvent::FontChange) {
        UpdateMargins();
    }
}

void TGxCustomEdit::contextMenuEvent(QContextMenuEvent* e) {
    QMenu* menu = createStandardContextMenu();
    // Pasting from the menu goes through the same rules as Ctrl+V.
    for (QAction* a : menu->actions())
        if (a->objectName() == "edit-paste") {
            // The menu action's own connection is cut first; otherwise one choice would paste
            // twice.
            QObject::disconnect(a, nullptr, nullptr, nullptr);
            QObject::connect(a, &QAction::triggered, this, [this] { WMPaste(); });
        }
    menu->exec(e->globalPos());
    // exec returns when the menu closes, and the standard menu belongs to the caller.
    delete menu;
}

// ---- TGxEdit ----

TGxEdit::TGxEdit(QWidget* parent) : TGxCustomEdit(parent) {}

void TGxEdit::SetAsString(const QString& v) {
    TGxCustomEdit::SetAsString(v);
    // The caret goes to the end and nothing stays selected.
    end(false);
}

void TGxEdit::PrepareEdit() { end(false); }

int TGxEdit::infoEdge() const {
    // The result is in client coordinates. QRect's right() is the last column inside, hence the +
    // 1, and the final 2 adds a little slack: a strip at 2 with width 40 and a border of 2 gives
    // 41 + 1 - 2 + 2 = 42.
    return Info()->isVisible() ? Info()->geometry().right() + 1 - BorderSize() + 2 : 0;
}

void TGxEdit::mouseMoveEvent(QMouseEvent* e) {
    const int x = e->position().toPoint().x() - BorderSize();
    setCursor(x <= infoEdge() ? screen::cursor(crReversedArrow) : QCursor(Qt::IBeamCursor));
    TGxCustomEdit::mouseMoveEvent(e);
}

void TGxEdit::mousePressEvent(QMouseEvent* e) {
    TGxCustomEdit::mousePressEvent(e);
    // A press on the strip (or just right of it) takes the whole text.
    if (e->position().toPoint().x() - BorderSize() <= infoEdge()) selectAll();
}

void TGxEdit::resizeEvent(QResizeEvent* e) {
    TGxCustomEdit::resizeEvent(e);
    UpdateMargins();
}

void TGxEdit::DrawBorder(Canvas& c) {
    if (ThemesInUse()) {
        // The desktop's edit frame over the whole rectangle, the inside left
        // as the edit painted it.
        const QRect whole(0, 0, width(), height());
        // The clip is a ring two pixels wide, so the part's own background cannot cover the text
        // already painted.
        QRegion ring(whole);
        ring -= whole.adjusted(kThemedBorder, kThemedBorder, -kThemedBorder, -kThemedBorder);
        c.painter().save();
        c.painter().setClipRegion(ring, Qt::IntersectClip);
        const bool drawn = DrawThemedPart(c, trect(whole), "edit", EP_EDITTEXT, ETS_EDIT);
        c.painter().restore();
        // Where the themed frame cannot be drawn, the sunken edge of the base class is used.
        if (drawn) return;
    }
    TGxCustomEdit::DrawBorder(c);
}

// ---- the small buttons ----

int SmallButtonState(bool pressed, bool hot, bool enabled) {
    // Disabled wins over pressed, and pressed over hot. The numbers 1 to 4 (normal, hot, pressed,
    // disabled) serve both as the theme's part states and as the states DrawFace tests.
    if (!enabled) return 4;
    return pressed ? 3 : hot ? 2 : 1;
}

TGxSmallButton::TGxSmallButton(TGxCustomEdit* edit, int width)
    : Control<QWidget>(edit), edit_(edit), width_(width) {
    // Not opaque: the edit shows where the desktop's part leaves its corners.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    hide();
}

void TGxSmallButton::SetPressed(bool v) {
    pressed_ = v;
    update();
}

void TGxSmallButton::SetHot(bool v) {
    if (v == hot_) return;
    hot_ = v;
    update();
}

void TGxSmallButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Canvas c(&p);
    const TRect r{0, 0, width(), height()};
    const int state = SmallButtonState(pressed_, hot_, edit_->isEnabled());
    if (!(ThemesInUse() && DrawThemedFace(c, r, state))) DrawFace(c, r, state);
}

void TGxSmallButton::mousePressEvent(QMouseEvent* e) {
    Control<QWidget>::mousePressEvent(e);
    if (e->button() != Qt::LeftButton) return;
    // The button takes no focus itself, so it hands it to the edit, and does so before OnPress,
    // whose handler then finds the editor focused. The mouse reason keeps focusInEvent from
    // selecting the text.
    if (edit_->isVisible()) edit_->setFocus(Qt::MouseFocusReason);
    SetPressed(true);
    callHandler(OnPress);
}

void TGxSmallButton::mouseReleaseEvent(QMouseEvent* e) {
    Control<QWidget>::mouseReleaseEvent(e);
    // Code that puts the button up in the meantime, such as a closing popup, cancels the click:
    // the later release does nothing.
    if (!pressed_) return;
    SetPressed(false);
    callHandler(OnRelease);
}

void TGxSmallButton::enterEvent(QEnterEvent* e) {
    SetHot(true);
    Control<QWidget>::enterEvent(e);
}

void TGxSmallButton::leaveEvent(QEvent* e) {
    SetHot(false);
    Control<QWidget>::leaveEvent(e);
}

bool TGxExecuteButton::DrawThemedFace(Canvas& c, const TRect& r, int state) {
    // The push button's own edge lies just outside the button.
    FillRect(c, r, Edit()->Color());
    return DrawThemedPart(c, inflated(r, 1, 1), "button", BP_PUSHBUTTON, state);
}

void TGxExecuteButton::DrawFace(Canvas& c, const TRect& r, int state) {
    // Pressed is a flat face in a shadow frame. Other states share the raised look, and the face
    // fills the rectangle DrawEdge leaves inside its edge.
    if (state == 3) {
        FillRect(c, r, clBtnFace);
        FrameRect(c, r, clBtnShadow);
        return;
    }
    TRect in = DrawEdge(c, r, EDGE_RAISED);
    FillRect(c, in, clBtnFace);
}

bool TDropDownButton::DrawThemedFace(Canvas& c, const TRect& r, int state) {
    return DrawThemedPart(c, r, "combobox", CP_DROPDOWNBUTTON, state);
}

void TDropDownButton::DrawFace(Canvas& c, const TRect& r, int state) {
    DrawScrollButton(c, r, ARROW_COMBO, state == 3, state == 4);
}

// ---- the button editor ----

TGxCustomButtonEdit::TGxCustomButtonEdit(QWidget* parent)
    : TGxCustomButtonEdit(parent, PartsLater{}) {
    // Virtual calls made in a constructor stop at the class being constructed. A subclass with its
    // own button or popup uses the PartsLater constructor and calls CreateParts itself.
    CreateParts();
}

// Leaves button_ unset; the subclass constructor must call CreateParts before events arrive.
TGxCustomButtonEdit::TGxCustomButtonEdit(QWidget* parent, PartsLater) : TGxEdit(parent) {}

TGxSmallButtonClass TGxCustomButtonEdit::GetButtonClass() const {
    return [](TGxCustomEdit* edit) -> TGxSmallButton* { return new TGxExecuteButton(edit); };
}

TGxPopupControlClass TGxCustomButtonEdit::GetPopupClass() const {
    return [](TGxPopupEdit* edit) { return new TGxPopupControl(edit); };
}

void TGxCustomButtonEdit::CreateParts() {
    // The button has to exist before AlignButton and UpdateMargins, which both take its width.
    button_ = GetButtonClass()(this);
    button_->hide();
    button_->OnPress = [this] { ButtonDown(); };
    button_->OnRelease = [this] { DoButtonClick(); };
    CreatePopup();
    AlignButton();
    UpdateMargins();
}

TGxCustomButtonEdit::~TGxCustomButtonEdit() = default;

void TGxCustomButtonEdit::SetShowButton(bool v) {
    if (v == showButton_) return;
    showButton_ = v;
    AlignButton();
    UpdateMargins();
}

void TGxCustomButtonEdit::AlignButton() {
    update();
    // Without its parts there is nothing to place yet.
    if (!button_) return;
    const int bw = button_->ButtonWidth(), b = BorderSize();
    // The button stands at the right end of the client area: a border of 2, a client width of 117
    // and a button of 17 put it at 102.
    button_->setGeometry(b + ClientWidth() - bw, b, bw, ClientHeight());
    button_->setVisible(showButton_);
    button_->update();
}

void TGxCustomButtonEdit::GetMargins(int& left, int& right) {
    TGxEdit::GetMargins(left, right);
    // The button takes the right margin, whatever EditMargins says.
    right = showButton_ && button_ ? button_->ButtonWidth() : 0;
}

void TGxCustomButtonEdit::PrepareEdit() {
    TGxEdit::PrepareEdit();
    button_->update();
}

void TGxCustomButtonEdit::WMPaste() {
    // Ctrl+V and the context menu both come here, so this one test covers them.
    if (Options & epDisablePaste) return;
    TGxEdit::WMPaste();
}

void TGxCustomButtonEdit::PopupSelect(int, const QString& text) {
    // The text is applied before the popup closes, so code that runs on closing finds the new
    // value.
    ApplyPopupText(text);
    ClosePopupWindow();
    button_->SetHot(false);
    button_->SetPressed(false);
}

void TGxCustomButtonEdit::DoButtonClick() { callHandler(OnButtonClick); }

void TGxCustomButtonEdit::KeyDown(int& key, Qt::KeyboardModifiers shift) {
    // Clearing the key ahead of the base call also keeps it from OnKeyDown, which is not called
    // for key 0.
    if ((Options & epDisableTyping) &&
        (key == Qt::Key_Backspace || key == Qt::Key_Clear || key == Qt::Key_Delete))
        key = 0;
    TGxEdit::KeyDown(key, shift);
}

void TGxCustomButtonEdit::KeyPress(QChar& key) {
    // A null character ends keyPressEvent before the line edit is reached, so nothing is typed.
    if (Options & epDisableTyping) key = QChar();
    TGxEdit::KeyPress(key);
}

void TGxCustomButtonEdit::resizeEvent(QResizeEvent* e) {
    TGxEdit::resizeEvent(e);
    AlignButton();
}

void TGxCustomButtonEdit::enterEvent(QEnterEvent* e) {
    // The button lights up when the mouse enters anywhere in the edit, not just over the button.
    button_->SetHot(true);
    TGxEdit::enterEvent(e);
}

void TGxCustomButtonEdit::leaveEvent(QEvent* e) {
    button_->SetHot(false);
    TGxEdit::leaveEvent(e);
}

void TGxCustomButtonEdit::moveEvent(QMoveEvent* e) {
    TGxEdit::moveEvent(e);
    button_->update();
    update();
}

// ---- the drop-down editor ----

TGxPopupEdit::TGxPopupEdit(QWidget* parent) : TGxPopupEdit(parent, PartsLater{}) { CreateParts(); }

// Passes the choice on: neither button nor popup is made until the subclass calls CreateParts.
TGxPopupEdit::TGxPopupEdit(QWidget* parent, PartsLater p) : TGxCustomButtonEdit(parent, p) {}

TGxSmallButtonClass TGxPopupEdit::GetButtonClass() const {
    return [](TGxCustomEdit* edit) -> TGxSmallButton* { return new TDropDownButton(edit); };
}

TGxPopupEdit::~TGxPopupEdit() {
    // The popup is a window of its own: it goes first, while the edit it
    // reports to still stands.
    delete popup_;
    popup_ = nullptr;
}

void TGxPopupEdit::CreatePopup() {
    popup_ = GetPopupClass()(this);
    // However the popup closes, the button must not stay drawn as pressed.
    popup_->OnClose = [this] { Button()->SetPressed(false); };
    // A choice that comes this way has its text and no position, hence the index -1.
    popup_->OnSelectText = [this](const QString& t) { PopupSelect(-1, t); };
    popup_->hide();
}

void TGxPopupEdit::SetStyle(TDropDownStyle v) {
    style_ = v;
    // In the choose-only style, read-only also turns off pasting and SendChar, and PaintText draws
    // the text in place of the line edit.
    setReadOnly(v == dsDropDownList);
    setCursor(v == dsDropDownList ? QCursor(Qt::ArrowCursor) : QCursor(Qt::IBeamCursor));
    UpdateMargins();
    update();
}

void TGxPopupEdit::SetHideFocus(bool v) {
    hideFocus_ = v;
    update();
}

QPoint TGxPopupEdit::PopupOrigin() const {
    // The popup opens directly under the client area, one pixel to the left of it.
    return mapToGlobal(QPoint(BorderSize() - 1, BorderSize() + ClientHeight()));
}

void TGxPopupEdit::SetDropped(bool v) {
    // A repeated call does nothing, so focus, hide, show and Enter can all ask for closing without
    // checking first, and OnCloseUp runs once for each closing.
    if (v == dropped_ || !popup_) return;
    // The flag changes before the popup is touched: hiding or showing it can bring a focus event
    // that calls back in here, and that call then stops at the test above.
    dropped_ = v;
    if (v) {
        QPoint at = PopupOrigin();
        popup_->font = Font();
        // The width follows the edit by default. PreparePopup comes after this and may set a size
        // of its own, as the calendar does.
        popup_->resize(width(), popup_->height());
        popup_->text = text();
        PreparePopup();
        popup_->Popup(at.x(), at.y());
        if (style_ == dsDropDownList) update();
        return;
    }
    popup_->SetClosed(true);
    popup_->HideWindow();
    Button()->SetPressed(false);
    // OnCloseUp comes last, when the popup is hidden and the button is up.
    DoCloseUp();
}

void TGxPopupEdit::DropDown() {
    if (!popup_) return;
    popup_->font = Font();
    popup_->resize(width(), popup_->height());
    popup_->text = text();
    popup_->setCursor(cursor());
    // With the popup closed, SetDropped prepares it a second time, so PreparePopup must bear being
    // run twice. With it already open, this call refreshes it and SetDropped does nothing.
    PreparePopup();
    SetDropped(true);
}

void TGxPopupEdit::DoCloseUp() { callHandler(OnCloseUp); }

void TGxPopupEdit::DoSelect() { callHandler(OnSelect); }

void TGxPopupEdit::PopupSelect(int index, const QString& text) {
    // OnSelect runs before the text is applied, so its handler still finds the old text in the
    // edit.
    DoSelect();
    TGxCustomButtonEdit::PopupSelect(index, text);
}

void TGxPopupEdit::KeyDown(int& key, Qt::KeyboardModifiers shift) {
    // The handlers see the key first; one that clears it also prevents the opening or closing
    // below.
    TGxCustomButtonEdit::KeyDown(key, shift);
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && (shift & Qt::AltModifier)) {
        if (dropped_)
            SetDropped(false);
        else
            DropDown();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        SetDropped(false);
    }
}

void TGxPopupEdit::KeyPress(QChar& key) {
    TGxCustomButtonEdit::KeyPress(key);
    // Character 27 is Escape. It closes the popup and leaves the text alone.
    if (key == QChar(27)) SetDropped(false);
}

void TGxPopupEdit::mousePressEvent(QMouseEvent* e) {
    TGxCustomButtonEdit::mousePressEvent(e);
    if (e->button() == Qt::LeftButton && style_ == dsDropDownList) {
        // In the choose-only style the whole edit acts as the button, so the button is drawn
        // pressed along with it.
        DropDown();
        Button()->SetPressed(true);
    }
}

void TGxPopupEdit::InfoMouseDown(Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
    TGxCustomButtonEdit::InfoMouseDown(b, s, x, y);
    // A press on the strip acts as a press on the edit.
    QPoint at = Info()->mapTo(this, QPoint(x, y));
    // The strip's coordinates are mapped to the edit's before the press is handed over, as the
    // handlers there compare them with the edit's own layout.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), mapToGlobal(QPointF(at)), b, b, s);
    mousePressEvent(&press);
}

void TGxPopupEdit::mouseMoveEvent(QMouseEvent* e) {
    TGxCustomButtonEdit::mouseMoveEvent(e);
    // The base sets the strip's cursor or the text cursor by position; here the style decides
    // instead.
    setCursor(style_ == dsDropDownList ? QCursor(Qt::ArrowCursor) : QCursor(Qt::IBeamCursor));
}

void TGxPopupEdit::focusInEvent(QFocusEvent* e) {
    TGxCustomButtonEdit::focusInEvent(e);
    update();
}

void TGxPopupEdit::focusOutEvent(QFocusEvent* e) {
    TGxCustomButtonEdit::focusOutEvent(e);
    // The popup is a separate window and would stay open after the focus has moved on.
    SetDropped(false);
    Button()->update();
    update();
}

void TGxPopupEdit::hideEvent(QHideEvent* e) {
    TGxCustomButtonEdit::hideEvent(e);
    // The same holds for an editor that is hidden while its list is open.
    SetDropped(false);
}

void TGxPopupEdit::showEvent(QShowEvent* e) {
    TGxCustomButtonEdit::showEvent(e);
    SetDropped(false);
}

TColor TGxPopupEdit::GetBackColor() const {
    // The highlight is for an editor that stands alone. One placed in a grid keeps its own colour
    // when focused.
    return !InPlace && style_ == dsDropDownList && hasFocus() ? clHighlight : Color();
}

void TGxPopupEdit::PaintText(Canvas& c) {
    if (style_ != dsDropDownList) return;
    // Coordinates are relative to the client area, as paintEvent has moved the origin. The
    // button's width is kept free at the right.
    TRect area{0, 0, ClientWidth() - Button()->ButtonWidth(), ClientHeight()};
    c.font = Font();
    if (hasFocus()) {
        FillRect(c, area, GetBackColor());
        if (!InPlace) c.font.color = clHighlightText;
        if (!HideFocus() && !InPlace) DrawFocusRect(c, area);
    } else {
        FillRect(c, area, Color());
    }
    TRect r = area;
    // The text starts after the strip, whose width already includes the glyph's gap.
    r.left += EditMargins().Left() + (Info()->isVisible() ? Info()->width() : 0);
    r.right -= EditMargins().Right();
    if (BorderStyle() == bsSingle) r = inflated(r, -2, -2);
    // This comes after the focus colours, so disabled text is grey in any case.
    if (!isEnabled()) c.font.color = clGrayText;
    DrawTextAligned(c, r, layoutDirection() == Qt::RightToLeft, text(), alignmentCode(Alignment()));
}

}  // namespace vz
