/*
 * Number editing in which the text itself is the value: reading filters and parses what the edit
 * shows, setting formats a number back into it. Key presses are checked one character at a time,
 * while pasted and dropped text goes through the same filter as reading. The range is enforced
 * when the text is read, so an out-of-range number can stand while it is typed and is corrected
 * when focus leaves. The spin edit adds a child widget whose mouse, key and wheel presses all come
 * back through one callback that steps the value. A step is taken at once, and holding repeats it
 * until a release stops the timers.
 */
#include "controls/grid/number_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "controls/canvas/classic.h"
#include "controls/canvas/draw.h"
#include "platform/services.h"

namespace vz {

namespace {
constexpr int kSpinWidth = 17;             // the width of a vertical scroll bar
constexpr int SPNP_UP = 1, SPNP_DOWN = 2;  // the spin parts of the visual styles

bool isDigit(QChar c) { return c >= QChar('0') && c <= QChar('9'); }
bool isSign(QChar c) { return c == QChar('+') || c == QChar('-'); }

// The platform reads and writes numbers with its own separator; a filter
// given another one swaps them at the edges.
QString withSeparator(QString s, QChar from, QChar to) {
    if (from != to) s.replace(from, to);
    return s;
}
}  // namespace

// With a comma separator, both flags on and no range, "a-1,5,2" loses the "a", keeps the sign now
// at position 0, drops the second comma and gives "-1,52".
QString FilterNumber(const QString& text, bool allowDecimal, bool allowSign, double min, double max,
                     QChar sep) {
    QString r = text;
    bool hasSeparator = false;
    int i = 0;
    while (i < r.size()) {
        const QChar c = r[i];
        bool drop = !(c == QChar(8) || isSign(c) || isDigit(c) || c == sep);
        if (!drop && c == sep) drop = !allowDecimal || hasSeparator;
        if (!drop && isSign(c)) drop = !allowSign || i != 0;
        if (drop) {
            r.remove(i, 1);  // the same position is looked at again
            continue;
        }
        if (c == sep) hasSeparator = true;
        ++i;
    }
    if (r == "-" || r == "+") r = "0";
    const QChar platformSep(formatSettings().decimalSeparator);
    // Empty text skips the parse below, so this starting value is its result.
    double v = min;
    if (!r.isEmpty() && !TryStrToFloat(withSeparator(r, sep, platformSep).toStdString(), v))
        return r;
    // Both bounds at 0 mean no range. With 0 to 100, 250 becomes 100 and -3 becomes 0.
    if (max != 0 || min != 0) {
        if (v > max) v = max;
        if (v < min) v = min;
    }
    return withSeparator(QString::fromStdString(FloatToStr(v)), platformSep, sep);
}

// ---- the number edit ----

TGxCustomNumberEdit::TGxCustomNumberEdit(QWidget* parent) : TGxEdit(parent) { ShowValue(Value()); }

// One bound other than 0 makes both count: with max 10 and min left at 0, -5 becomes 0.
double TGxCustomNumberEdit::Clamp(double v) const {
    if (!RangeActive()) return v;
    if (v > max_) v = max_;
    if (v < min_) v = min_;
    return v;
}

// The null text stands alone, without the texts before and after. Without eoAllowFloat the
// precision is ignored and no decimals are shown; with it, a precision of 0 or less means the
// general form, not zero decimals, so 2.5 keeps its fraction.
QString TGxCustomNumberEdit::FormatValue(double v) const {
    if (v == 0 && !nullText_.isEmpty()) return nullText_;
    std::string number;
    if (!(options_ & eoAllowFloat))
        number = FormatFixed(v, 0);
    else if (precision_ <= 0)
        number = FloatToStr(v);
    else
        number = FormatFixed(v, precision_);
    return textBefore_ + QString::fromStdString(number) + textAfter_;
}

void TGxCustomNumberEdit::ShowValue(double v) {
    // While a column sets the editor up, the text stays as it is.
    if (SetupLock) return;
    SetText(FormatValue(v));
}

// Reading can also write: text equal to the null text is shown again as 0. With no null text set,
// an empty edit takes this path and reads as 0. The texts before and after are not stripped by
// length; the filter drops their characters because they cannot belong to a number.
double TGxCustomNumberEdit::Value() {
    const QString t = text();
    if (t == nullText_) {
        ShowValue(0);
        return 0;
    }
    // Reached only when a null text is set, since otherwise the empty text has matched it above.
    if (t.isEmpty()) return min_;
    QString f =
        FilterNumber(t, options_ & eoAllowFloat, options_ & eoAllowSigns, min_, max_, separator());
    if (f.isEmpty()) f = QString::fromStdString(FloatToStr(min_));
    double v;
    // The filter was given the platform's own separator, so its result can be parsed without
    // swapping. When it does not parse, the last value read stands in and lastGood_ is left alone.
    if (!TryStrToFloat(f.toStdString(), v)) return lastGood_;
    lastGood_ = Clamp(v);
    return lastGood_;
}

// A new null text puts the edit back to 0, whereas the setters below keep the value.
void TGxCustomNumberEdit::SetNullText(const QString& v) {
    if (v == nullText_) return;
    nullText_ = v;
    ShowValue(0);
}

// The value lives only in the text, so it is read first and shown again in the new form. Digits
// cut off by a smaller precision do not come back when it is raised again.
void TGxCustomNumberEdit::SetPrecision(int v) {
    if (v == precision_) return;
    const double value = Value();
    precision_ = v;
    ShowValue(value);
}

// The value is read while the text still matches the old settings. With eoAllowAll the text is
// free, so it is left as it is and the new ending waits for the next ShowValue.
void TGxCustomNumberEdit::SetTextAfter(const QString& v) {
    if (v == textAfter_) return;
    const double value = Value();
    textAfter_ = v;
    if (!(options_ & eoAllowAll)) ShowValue(value);
}

void TGxCustomNumberEdit::SetTextBefore(const QString& v) {
    if (v == textBefore_) return;
    const double value = Value();
    textBefore_ = v;
    if (!(options_ & eoAllowAll)) ShowValue(value);
}

// The value goes last so that it is formatted with the settings just copied. The cast is needed
// because Value() is not const: it may rewrite the other edit's text. The texts before and after
// stay this edit's own.
void TGxCustomNumberEdit::Assign(const TGxCustomNumberEdit& o) {
    max_ = o.max_;
    min_ = o.min_;
    nullText_ = o.nullText_;
    options_ = o.options_;
    precision_ = o.precision_;
    SetValue(const_cast<TGxCustomNumberEdit&>(o).Value());
}

// Cuts toward zero, so 2.7 gives 2 and -2.7 gives -2; the spin edit overrides this to round.
int TGxCustomNumberEdit::GetAsInteger() { return int(std::trunc(Value())); }

void TGxCustomNumberEdit::SetAsFloat(double v) {
    TGxEdit::SetAsFloat(v);
    SetValue(v);
}

void TGxCustomNumberEdit::SetAsInteger(int v) {
    TGxEdit::SetAsInteger(v);
    SetValue(v);
}

void TGxCustomNumberEdit::RefreshDisplay() {
    if (!(options_ & eoAllowAll)) ShowValue(Value());
}

// What was typed is put in order here. With a range of 1 to 10, a typed 25 is read as 10 by
// Value() and shown again as 10 in the edit's format.
void TGxCustomNumberEdit::focusOutEvent(QFocusEvent* e) {
    TGxEdit::focusOutEvent(e);
    RefreshDisplay();
}

void TGxCustomNumberEdit::KeyDown(int& key, Qt::KeyboardModifiers shift) {
    // These keys erase text, which counts as typing. The key is cleared before the base sees it.
    if ((options_ & eoDisableTyping) &&
        (key == Qt::Key_Backspace || key == Qt::Key_Clear || key == Qt::Key_Delete))
        key = 0;
    TGxEdit::KeyDown(key, shift);
}

// A refused character is replaced by a null QChar, and the base is called in either case. Codes 3,
// 9, 22 and 24 pass without the number checks, but not when eoDisableTyping is set.
void TGxCustomNumberEdit::KeyPress(QChar& key) {
    const ushort code = key.unicode();
    if (options_ & eoDisableTyping) {
        key = QChar();
    } else if (!(options_ & eoAllowAll) && code != 3 && code != 9 && code != 22 && code != 24) {
        const QString t = text(), selected = selectedText();
        if (!(code == 8 || code == 13 || isSign(key) || isDigit(key) || key == separator())) {
            key = QChar();
        } else if (key == separator()) {
            // One separator: a second only replaces the one selected.
            if (!(options_ & eoAllowFloat) ||
                !(!t.contains(separator()) || selected.contains(separator())))
                key = QChar();
        } else if (isSign(key)) {
            // A sign only in front (the selection starting at 0), or in
            // place of the selected sign.
            const int start = hasSelectedText() ? selectionStart() : cursorPosition();
            // In "-5" a "+" typed at the start is refused, because a sign is already there; with
            // the "-" selected it is let through.
            const bool inFront = start == 0 && !t.contains('+') && !t.contains('-');
            const bool replacing = selected.contains('+') || selected.contains('-');
            if (!(options_ & eoAllowSigns) || !(inFront || replacing)) key = QChar();
        }
    }
    TGxEdit::KeyPress(key);
}

void TGxCustomNumberEdit::WMPaste() { PasteText(QApplication::clipboard()->text()); }

// Works on a copy of the text with the selection taken out, so a selected separator does not count
// against the pasted one. In "12,5" with "2,5" selected, pasting "3,4" leaves "1", allows the
// comma and gives "13,4". The filter clamps the pasted piece alone; the joined text meets the
// range when Value() reads it.
void TGxCustomNumberEdit::PasteText(const QString& clip) {
    if ((options_ & eoDisablePaste) || isReadOnly()) return;
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    QString rest = text();
    if (hasSelectedText()) rest.remove(selectionStart(), int(selectedText().size()));
    const QString filtered =
        FilterNumber(clip, (options_ & eoAllowFloat) && !rest.contains(separator()),
                     (options_ & eoAllowSigns) && start == 0, min_, max_, separator());
    rest.insert(start, filtered);
    SetText(rest);
    setCursorPosition(start);
}

// A text dropped on the edit, or the selection pasted with the middle
// button, is pasted as from the clipboard: at the place it lands, filtered.
void TGxCustomNumberEdit::dragEnterEvent(QDragEnterEvent* e) {
    if (!e->mimeData()->hasText()) {
        TGxEdit::dragEnterEvent(e);
        return;
    }
    // A drag is turned away under the same conditions that make PasteText do nothing, so the user
    // sees the refusal before dropping.
    if ((options_ & eoDisablePaste) || isReadOnly())
        e->ignore();
    else
        e->acceptProposedAction();
}

void TGxCustomNumberEdit::dragMoveEvent(QDragMoveEvent* e) {
    if (!e->mimeData()->hasText()) {
        TGxEdit::dragMoveEvent(e);
        return;
    }
    // Qt sends moves only after the enter was accepted, so the paste conditions are not checked
    // again.
    e->acceptProposedAction();
}

void TGxCustomNumberEdit::dropEvent(QDropEvent* e) {
    if (!e->mimeData()->hasText()) {
        TGxEdit::dropEvent(e);
        return;
    }
    e->acceptProposedAction();
    if (e->source() == this) return;  // moving a part of its own text: nothing to paste
    // PasteText prefers the selection to the cursor. Without this the text would replace the
    // selection instead of landing under the mouse.
    deselect();
    setCursorPosition(cursorPositionAt(e->position().toPoint()));
    PasteText(e->mimeData()->text());
    setFocus(Qt::MouseFocusReason);
}

void TGxCustomNumberEdit::mouseReleaseEvent(QMouseEvent* e) {
    QClipboard* clip = QApplication::clipboard();
    if (e->button() == Qt::MiddleButton && clip->supportsSelection()) {
        // The base does not get this release, so the filtered paste is the only one made for it.
        e->accept();
        deselect();
        setCursorPosition(cursorPositionAt(e->position().toPoint()));
        PasteText(clip->text(QClipboard::Selection));
        return;
    }
    TGxEdit::mouseReleaseEvent(e);
}

// ---- the spin buttons ----

TGxSpinButtons::TGxSpinButtons(TGxCustomEdit* edit) : Control<QWidget>(edit), edit_(edit) {
    // Not opaque: the edit shows where the desktop's parts leave their corners.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    resize(kSpinWidth, 20);
    // The two timers run in turn: the first fires once, switches itself off and starts the second.
    // A button held for 900 ms steps at the press and then about 25 times, every 20 ms from 400 ms
    // on.
    delay_ = std::make_unique<Timer>(this, kDelay);
    delay_->setEnabled(false);
    delay_->onTimer = [this] {
        // The delay is over: the held button now repeats.
        delay_->setEnabled(false);
        repeat_->setEnabled(true);
    };
    repeat_ = std::make_unique<Timer>(this, kRepeat);
    repeat_->setEnabled(false);
    repeat_->onTimer = [this] { callHandler(OnSpin, pressed_); };
}

// Defined here because the header only declares Timer, and unique_ptr needs the full type to
// delete it.
TGxSpinButtons::~TGxSpinButtons() = default;

// Both are stopped because a release can come during the delay or during the repeats.
void TGxSpinButtons::stopTimers() {
    delay_->setEnabled(false);
    repeat_->setEnabled(false);
}

// The way in for keys and the wheel. A set that is not empty steps at once and starts the delay; 0
// is the release, and each press needs one or the repeats go on.
void TGxSpinButtons::Press(TSpinButtonSet set) {
    pressed_ = set;
    if (set) {
        delay_->setEnabled(true);
        callHandler(OnSpin, pressed_);
    } else {
        stopTimers();
    }
    update();
}

void TGxSpinButtons::SetHotButtons(TSpinButtonSet set) {
    hot_ = set;
    update();
}

void TGxSpinButtons::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Canvas c(&p);
    const int w = width(), h = height();
    const bool disabled = !edit_->isEnabled();
    const TRect up{0, -1, w, h / 2}, down{0, h / 2, w, h};
    // With visual styles in use, the desktop's spin parts: pressed, else hot,
    // else normal; both disabled with the edit.
    auto state = [&](TSpinButton b) {
        return disabled ? 4 : (pressed_ & b) ? 3 : (hot_ & b) ? 2 : 1;
    };
    // If either themed part cannot be drawn, both halves are painted the classic way, so the two
    // looks do not mix.
    if (ThemesInUse() && DrawThemedPart(c, up, "spin", SPNP_UP, state(sbUp)) &&
        DrawThemedPart(c, down, "spin", SPNP_DOWN, state(sbDown)))
        return;
    DrawScrollButton(c, up, ARROW_UP, pressed_ & sbUp, disabled);
    DrawScrollButton(c, down, ARROW_DOWN, pressed_ & sbDown, disabled);
}

void TGxSpinButtons::mousePressEvent(QMouseEvent* e) {
    Control<QWidget>::mousePressEvent(e);
    if (e->button() != Qt::LeftButton) return;
    // Split at the same height as in painting: at a height of 20, y 0 to 9 is up and 10 to 19 is
    // down.
    pressed_ = half(e->position().toPoint().y());
    delay_->setEnabled(true);
    callHandler(OnSpin, pressed_);
    update();
}

// Only the hot half follows the mouse. A button held while the mouse slides to the other half
// keeps stepping in its first direction.
void TGxSpinButtons::mouseMoveEvent(QMouseEvent* e) {
    Control<QWidget>::mouseMoveEvent(e);
    hot_ = half(e->position().toPoint().y());
    update();
}

void TGxSpinButtons::mouseReleaseEvent(QMouseEvent* e) {
    Control<QWidget>::mouseReleaseEvent(e);
    pressed_ = 0;
    stopTimers();
    update();
}

// A held button stays pressed when the mouse leaves: Qt still delivers the release here, and that
// ends the repeats.
void TGxSpinButtons::leaveEvent(QEvent* e) {
    hot_ = 0;
    update();
    Control<QWidget>::leaveEvent(e);
}

// ---- the spin edit ----

TGxSpinEdit::TGxSpinEdit(QWidget* parent) : TGxCustomNumberEdit(parent) {
    buttons_ = new TGxSpinButtons(this);
    buttons_->OnSpin = [this](TSpinButtonSet b) { DoSpin(b); };
    SetPrecision(0);
    SetValue(0);
    UpdateMargins();
    PositionButtons();
}

void TGxSpinEdit::SetSpinButtons(bool v) {
    spinButtons_ = v;
    buttons_->setVisible(v);
    UpdateMargins();
    PositionButtons();
}

// The buttons sit at the right end of the client area: with a border of 2, a client width of 100
// and buttons 17 wide, x is 85. A single border moves the top down by one pixel and shortens the
// height to match.
void TGxSpinEdit::PositionButtons() {
    const int b = BorderSize();
    const bool single = BorderStyle() == bsSingle;
    buttons_->setGeometry(b + ClientWidth() - buttons_->width(), b + (single ? 1 : 0), kSpinWidth,
                          single ? ClientHeight() - 1 : ClientHeight() + 1);
    buttons_->setVisible(spinButtons_);
    buttons_->update();
}

// Rounds to the nearest integer, so 2.7 gives 3. In the default rounding mode a half goes to the
// even neighbour: 2.5 gives 2 and 3.5 gives 4.
int TGxSpinEdit::GetAsInteger() { return int(std::nearbyint(Value())); }

void TGxSpinEdit::GetMargins(int& left, int& right) {
    TGxCustomNumberEdit::GetMargins(left, right);
    // Keeps the text from running under the buttons.
    if (spinButtons_) right += kSpinWidth;
}

void TGxSpinEdit::PrepareEdit() {
    TGxCustomNumberEdit::PrepareEdit();
    buttons_->update();
}

void TGxSpinEdit::DoSpin(TSpinButtonSet which) {
    if (isReadOnly()) return;
    if (!hasFocus()) setFocus(Qt::OtherFocusReason);
    // The step starts from the value as read, already clamped. With max 10 and an increment of 3,
    // a 9 stays 9 rather than going to 10.
    const double v = Value();
    if (which & sbUp) {
        // A step that would leave the range is not taken.
        if (RangeActive() && v + Increment > Max()) return;
        SetValue(v + Increment);
    } else if (which & sbDown) {
        // Without signs allowed, a shown "-1" would be read back as 1, so there is no step down
        // from 0.
        if (v == 0 && !(Options() & eoAllowSigns)) return;
        if (RangeActive() && !(v - Increment >= Min())) return;
        SetValue(v - Increment);
    }
    end(false);
    // The text already holds the new value when the handler runs. Refused steps have returned
    // above and do not reach it.
    callHandler(OnSpin, which);
    setModified(true);
}

void TGxSpinEdit::KeyDown(int& key, Qt::KeyboardModifiers shift) {
    TGxCustomNumberEdit::KeyDown(key, shift);
    // The base has run first and may have cleared the key, in which case nothing is pressed.
    if (InPlace || !spinButtons_) return;
    if (key == Qt::Key_Up)
        buttons_->Press(sbUp);
    else if (key == Qt::Key_Down)
        buttons_->Press(sbDown);
}

void TGxSpinEdit::keyReleaseEvent(QKeyEvent* e) {
    // A held key's repeats are presses: its release comes when it is let go.
    if (e->isAutoRepeat()) {
        e->accept();
        return;
    }
    TGxCustomNumberEdit::keyReleaseEvent(e);
}

void TGxSpinEdit::KeyUp(int& key, Qt::KeyboardModifiers shift) {
    TGxCustomNumberEdit::KeyUp(key, shift);
    // Ends the press begun in KeyDown; without it the timers would go on stepping after the key is
    // let go.
    if (!InPlace) buttons_->Press(0);
}

void TGxSpinEdit::wheelEvent(QWheelEvent* e) {
    e->accept();
    // A sideways turn is no turn of the wheel.
    if (InPlace || !spinButtons_ || e->angleDelta().y() == 0) return;
    const TSpinButtonSet b = e->angleDelta().y() < 0 ? sbDown : sbUp;
    // The release follows at once, so the delay cannot run out and each wheel event makes one
    // step, however large its angle.
    buttons_->Press(b);
    buttons_->Press(0);
}

void TGxSpinEdit::moveEvent(QMoveEvent* e) {
    TGxCustomNumberEdit::moveEvent(e);
    buttons_->update();
}

void TGxSpinEdit::enterEvent(QEnterEvent* e) {
    // Over the edit both halves are hot; over the buttons, their own mouse move narrows this to
    // the half under the mouse.
    buttons_->SetHotButtons(sbUp | sbDown);
    TGxCustomNumberEdit::enterEvent(e);
}

void TGxSpinEdit::leaveEvent(QEvent* e) {
    buttons_->SetHotButtons(0);
    TGxCustomNumberEdit::leaveEvent(e);
}

}  // namespace vz
