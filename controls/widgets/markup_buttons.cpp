/*
 * Draws check boxes and radio buttons with markup captions and runs their mouse, keyboard and
 * focus behaviour. Events set flags such as down_, hot_, pressed_ and focused_; painting gathers
 * them through look() into one plain structure, and DrawMarkupButton draws indicator, caption and
 * focus rectangle from that alone. The shared base decides when a press or a Space is complete and
 * hands over to released or spaceReleased, where the check box toggles and the radio button checks
 * itself and clears its group. A press on a caption anchor follows the link instead and cancels
 * the press.
 */
#include "controls/widgets/markup_buttons.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <map>

#include "controls/canvas/classic.h"
#include "controls/canvas/classic_check.h"
#include "controls/smooth/markup_gdi.h"
#include "platform/app.h"
#include "platform/handler.h"
#include "platform/services.h"

namespace vz {

namespace {

constexpr int kDefaultWidth = 98, kDefaultHeight = 20;
constexpr int kTextTop = 4;
constexpr int kBoxTop = 4;  // the classic box's top for tlTop
constexpr int kClassicBox = 13;
constexpr int kStateStrip = 20;  // a state change repaints this strip
constexpr int kXPPart = 16;      // the themed parts' area
// The desktop is a system of themed controls' age: the parts' corners
// repaint as the visual-styles systems repaint them.
constexpr bool kIsXPOrLater = true;
constexpr int kThemedCheck = 14, kThemedRadio = 13;  // the desktop's indicators
constexpr TColor kKey = 0xFF00FF;                    // magenta: transparent in the pictures

// ---- the indicator pictures -----------------------------------------------

QColor q(TColor c) { return toQColor(c); }

// The last two digits of the name choose the picture: 1 to 4 are classic and 5 to 8 styled, odd
// numbers are checked, and the second pair of each four is disabled. So 07 is styled, checked and
// disabled, and 06 is styled, unchecked and enabled.
Bitmap makeIndicator(const QString& name) {
    const bool radio = name.startsWith("HTMBRAD");
    const int n = name.right(2).toInt();
    const bool xp = n >= 5, checked = n % 2 == 1, disabled = (n - 1) % 4 >= 2;
    const int size = radio || xp ? 16 : 20;
    const TColor key = radio && (n == 7 || n == 8) ? clWhite : kKey;
    Bitmap b(size, size);
    b.image().fill(q(key));
    QPainter p(&b.image());
    if (!xp) {
        // The classic sunken indicator, grey and dithered when disabled.
        QImage face(size, size, QImage::Format_ARGB32);
        face.fill(q(key));
        {
            Canvas c(&face);
            const int off = radio ? 2 : 3;
            if (radio)
                DrawClassicRadio(c, {off, off, off + 12, off + 12}, checked, disabled, false);
            else
                DrawClassicCheck(c, {off + 1, off + 1, off + 14, off + 14}, checked, disabled,
                                 false);
        }
        // Every second pixel, offset by one on odd rows, turns to the shadow colour. Pixels in the
        // key colour are skipped, or the transparent surround would be dithered too.
        if (disabled)
            for (int y = 0; y < size; ++y)
                for (int x = (y & 1); x < size; x += 2)
                    if ((face.pixel(x, y) & 0xFFFFFF) != (q(key).rgb() & 0xFFFFFF))
                        face.setPixelColor(x, y, q(clBtnShadow));
        p.drawImage(0, 0, face);
        return b;
    }
    // The visual-style look: a soft blue-grey frame, a light face, green mark.
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor frame = disabled ? QColor(202, 200, 187) : QColor(28, 81, 128);
    QLinearGradient g(0, 0, size, size);
    g.setColorAt(0, disabled ? QColor(245, 244, 234) : QColor(220, 220, 215));
    g.setColorAt(1, QColor(255, 255, 255));
    p.setPen(frame);
    p.setBrush(g);
    const QColor mark = disabled ? QColor(202, 200, 187) : QColor(33, 161, 33);
    if (radio) {
        p.drawEllipse(QRectF(1.5, 1.5, 12, 12));
        if (checked) {
            p.setPen(Qt::NoPen);
            p.setBrush(mark);
            p.drawEllipse(QRectF(5, 5, 6, 6));
        }
    } else {
        p.drawRect(QRectF(1.5, 1.5, 12, 12));
        if (checked) {
            QPen pen(mark, 2);
            p.setPen(pen);
            p.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 10.5), QPointF(11.5, 5)}));
        }
    }
    return b;
}

void drawBitmap(Canvas& c, int x, int y, const Bitmap& src) {
    // The flag is set on a copy because src is the shared picture from the cache.
    Bitmap b = src;
    b.transparent = true;  // the bottom-left pixel's colour
    c.draw(x, y, b);
}

// The indicator's top for the three vertical alignments.
int placeY(TTextLayout v, int top, int centre, int bottom) {
    return v == tlTop ? top : v == tlCenter ? centre : bottom;
}

}  // namespace

// Each picture is made on first request and kept. The returned reference stays valid, since a
// std::map does not move its entries when others are added.
const Bitmap& indicatorBitmap(const QString& name) {
    static std::map<QString, Bitmap> made;
    auto it = made.find(name);
    if (it == made.end()) it = made.emplace(name, makeIndicator(name)).first;
    return it->second;
}

namespace {
// Only btTheme is resolved here. btWinXP stays as it is without desktop themes, and
// DrawMarkupButton then uses the styled pictures for it.
TButtonType effectiveType(const MarkupButtonLook& l) {
    if (l.type != btTheme) return l.type;
    return l.themed ? btWinXP : btClassic;
}
}  // namespace

// The caption's area is the control less a strip for the indicator, on the right for
// taRightJustify and on the left otherwise. A classic check box takes 5 + 12 = 17 pixels, a
// btQuillet one 22, a classic radio button 18. At width 98 with the box on the right, the last
// caption column is 98 - 1 - 17 = 80.
QRect markupButtonTextRect(const MarkupButtonLook& l) {
    const TButtonType type = effectiveType(l);
    int offset;
    if (l.radio)
        offset = (type == btTavron ? 12 : 13) + 5;
    else
        offset = (type == btQuillet || (type == btWinXP && !l.themed) ? 10 : 5) + 12;
    QRect r(0, kTextTop, l.width, l.height - kTextTop);
    if (l.alignment == taRightJustify)
        r.setRight(l.width - 1 - offset);
    else
        r.setLeft(offset);
    return r;
}

// Draws the indicator, then the caption, then the focus rectangle, and returns the caption's
// measured size. The background is left to the caller.
QSize DrawMarkupButton(Canvas& c, const MarkupButtonLook& l) {
    const int R = l.width, Bt = l.height, centre = l.height / 2;
    const bool right = l.alignment == taRightJustify;
    const TButtonType type = effectiveType(l);
    const bool checked = l.state == cbChecked;
    const bool inactive = l.state == cbGrayed || !l.enabled;
    const TColor markColour = l.enabled ? l.checkColor : clGray;
    // The desktop's indicator: normal, hot, pressed, disabled within the
    // unchecked, checked and (check box) grayed groups.
    const int group = checked ? 1 : l.state == cbGrayed && !l.radio ? 2 : 0;
    // Disabled wins over pressed, and pressed over hot. The part's state number is group * 4 +
    // inGroup, so a checked, hot box gives 1 * 4 + 2 = 6.
    const int inGroup = !l.enabled ? 4 : l.down ? 3 : l.hot ? 2 : 1;
    const int side = l.radio ? kThemedRadio : kThemedCheck;
    const int tx = right ? R - side - 1 : 0;
    const int ty = placeY(l.vertAlign, kBoxTop, centre - 6, Bt - 14);
    // When the themed part can't be drawn, control falls through the other tests to the last
    // branch and its pictures.
    if (type == btWinXP && l.themed &&
        DrawThemedPart(c, {tx, ty, tx + side, ty + side}, "button", l.radio ? 2 : 3,
                       group * 4 + inGroup)) {
        // drawn by the desktop's look
    } else if (type == btClassic || type == btFlat) {
        const int x = right ? R - kClassicBox : 0;
        const int y = placeY(l.vertAlign, kBoxTop, centre - 6, Bt - 17);
        if (l.radio)
            DrawClassicRadio(c, {x, y, x + 12, y + 12}, checked, !l.enabled, type == btFlat);
        else
            DrawClassicCheck(c, {x, y, x + kClassicBox, y + kClassicBox}, checked, inactive,
                             type == btFlat);
    } else if (type == btTavron) {
        const int x = right ? R - 13 : 1;
        const int y = placeY(l.vertAlign, 4, centre - 6, Bt - 16);
        if (!l.radio) {
            if (l.down) {
                c.pen = CanvasPen{clBlack, 2, PenStyle::Solid};
                c.brush = CanvasBrush{clBtnFace, BrushStyle::Solid};
                c.rectangle(x + 1, y + 1, x + 13, y + 13);
            } else {
                FillRect(c, {x, y, x + 12, y + 12}, clBtnFace);
                DrawPolyline(c, {{x, y + 12}, {x, y}, {x + 12, y}}, clBtnHighlight);
                DrawPolyline(c, {{x + 12, y}, {x + 12, y + 12}, {x, y + 12}}, clBtnShadow);
            }
            if (checked) {
                const int t = y - 1, b = y + 11;
                DrawLine(c, x + 2, y + 6, x + 2, b - 1, markColour);
                DrawLine(c, x + 3, t + 6, x + 3, b - 2, markColour);
                DrawLine(c, x + 2, b - 1, x + 10, t + 3, markColour);
                DrawLine(c, x + 3, b - 1, x + 11, t + 3, markColour);
            } else if (l.state == cbGrayed) {
                if (l.down) FillRect(c, {x + 2, y + 2, x + 11, y + 11}, clBtnFace);
                FillRect(c, {x + 2, y + 2, x + 11, y + 11}, clBtnShadow);
            }
        } else {
            const int cx = x + 6, m = y + 6;
            if (l.down) {
                DrawPolyline(c, {{cx, y}, {x, m}, {cx, y + 12}, {x + 12, m}, {cx, y}}, clBlack);
                DrawPolyline(c, {{cx, y + 1}, {x + 1, m}, {cx, y + 11}, {x + 11, m}, {cx, y + 1}},
                             clBlack);
            } else {
                // The two halves swap their grey and silver when checked, which reverses the
                // apparent light on the diamond.
                DrawPolyline(c, {{cx, y}, {x, m}, {cx, y + 12}}, checked ? clGray : clSilver);
                DrawPolyline(c, {{cx, y + 12}, {x + 12, m}, {cx, y}}, checked ? clSilver : clGray);
            }
            if (checked) {
                DrawLine(c, cx - 1, m - 1, cx + 2, m - 1, markColour);
                DrawLine(c, cx - 2, m, cx + 3, m, markColour);
                DrawLine(c, cx - 1, m + 1, cx + 2, m + 1, markColour);
                DrawLine(c, cx, m - 2, cx, m + 3, markColour);
            }
        }
    } else {
        // btQuillet and btWinXP: the pictures.
        const int first = type == btQuillet ? 1 : 5;
        // Follows the numbering makeIndicator reads: unchecked and disabled in the styled set is 5
        // + 1 + 2 = 8. A grayed box has no picture of its own and gets the unchecked one.
        const int number = first + (checked ? 0 : 1) + (l.enabled ? 0 : 2);
        const QString name =
            QString(l.radio ? "HTMBRAD%1" : "HTMBCHK%1").arg(number, 2, 10, QChar('0'));
        const Bitmap& pic = indicatorBitmap(name);
        const int x = right ? R - pic.width() - 1 : 0;
        int y;
        if (l.radio)
            y = placeY(l.vertAlign, 2, centre - pic.height() / 2, Bt - pic.height() - 2);
        else
            y = placeY(l.vertAlign, type == btWinXP ? 2 : 0, centre - pic.height() / 2,
                       Bt - pic.height());
        drawBitmap(c, x, y, pic);
    }

    // The caption: embossed when disabled.
    const QRect tr = markupButtonTextRect(l);
    markup::Params p;
    // A QRect's right() and bottom() are the last pixels inside, so the edges are computed from
    // width and height to lie just past the area.
    p.rect = {tr.left(), tr.top(), tr.left() + tr.width(), tr.top() + tr.height()};
    p.shadowOffset = l.shadowOffset;
    p.wordWrap = !l.ellipsis;
    p.urlColor = l.urlColor;
    p.shadowColor = l.shadowColor;
    markup::Result out;
    const std::string text = l.caption.toStdString();
    if (l.enabled) {
        c.font = l.font;
        smooth::MarkupDrawEx(c, text, p, l.images, l.pictures, l.cache, out);
    } else {
        // The white copy goes one pixel right and down and must be drawn first, so that the grey
        // text lies over it. Links take the same white and grey, or they would keep their own
        // colour on a disabled control.
        markup::Params shifted = p;
        shifted.rect = {p.rect.left + 1, p.rect.top + 1, p.rect.right + 1, p.rect.bottom + 1};
        c.font = l.font;
        c.font.color = clWhite;
        shifted.urlColor = clWhite;
        smooth::MarkupDrawEx(c, text, shifted, l.images, l.pictures, l.cache, out);
        c.font.color = clGray;
        p.urlColor = clGray;
        smooth::MarkupDrawEx(c, text, p, l.images, l.pictures, l.cache, out);
    }
    // Needs the size measured by the caption's drawing, so it can't move above it.
    if (l.focused)
        DrawFocusRect(c, {tr.left(), tr.top(), tr.left() + out.measuredWidth + 3,
                          tr.top() + out.measuredHeight + 1});
    return QSize(out.measuredWidth, out.measuredHeight);
}

// ---- the shared control ---------------------------------------------------

TMarkupButtonBase::TMarkupButtonBase(QWidget* parent, bool radio) : Control(parent), radio_(radio) {
    resize(kDefaultWidth, kDefaultHeight);
    setFocusPolicy(Qt::NoFocus);
    font_.font = font();
    font_.color = clWindowText;
}

// With compare true, an equal value returns without a repaint. The fields given false repaint
// every time, so setting the same image list again shows changes made to its contents.
#define VZ_MB_SETTER(Setter, field, Type, compare) \
    void TMarkupButtonBase::Setter(Type v) {       \
        if (compare && field == v) return;         \
        field = v;                                 \
        update();                                  \
    }
VZ_MB_SETTER(setAlignment, alignment_, TLeftRight, true)
VZ_MB_SETTER(setButtonType, buttonType_, TButtonType, false)
VZ_MB_SETTER(setButtonVertAlign, vertAlign_, TTextLayout, true)
VZ_MB_SETTER(setEllipsis, ellipsis_, bool, true)
VZ_MB_SETTER(setImages, images_, const ImageList*, false)
VZ_MB_SETTER(setPictureContainer, container_, TPictureContainer*, false)
VZ_MB_SETTER(setShadowColor, shadowColor_, TColor, true)
VZ_MB_SETTER(setShadowOffset, shadowOffset_, int, true)
VZ_MB_SETTER(setColor, color_, TColor, false)
#undef VZ_MB_SETTER

void TMarkupButtonBase::setCaption(const QString& c) {
    caption_ = c;
    setAccessibleName(c);
    update();
}
void TMarkupButtonBase::setCheckColor(TColor c) {
    // Only the check box skips an equal colour; a radio button repaints every time.
    if (!radio_ && c == checkColor_) return;
    checkColor_ = c;
    repaint();
}
void TMarkupButtonBase::setURLColor(TColor c) {
    if (!radio_ && c == urlColor_) return;
    urlColor_ = c;
    update();
}
void TMarkupButtonBase::setTransparent(bool on) {
    transparent_ = on;
    repaint();
}
void TMarkupButtonBase::setFont(const CanvasFont& f) {
    font_ = f;
    // A changed font raises FontChange, on which changeEvent copies the widget's font back into
    // font_.font. The text colour survives, as it is kept beside the font in font_.
    QWidget::setFont(f.font);
    update();
}

void TMarkupButtonBase::changeScale(int m, int d) {
    // Scales the point size by m / d but never below 1: 8 points at 120 / 96 become 10.
    setFontPoints(font_.font, std::max(1, mulDiv(fontPoints(font_.font), m, d)));
    QWidget::setFont(font_.font);
    update();
}

// Takes a snapshot of the control for one drawing. It holds plain pointers to the image list, the
// picture container and this control's cache, so it must not outlive them.
MarkupButtonLook TMarkupButtonBase::look() const {
    MarkupButtonLook l;
    l.radio = radio_;
    l.width = width();
    l.height = height();
    l.type = buttonType_;
    if (buttonType_ == btWinXP || buttonType_ == btTheme) l.themed = ThemesInUse();
    l.alignment = alignment_;
    l.vertAlign = vertAlign_;
    l.state = indicatorState();
    l.down = down_;
    l.hot = hot_;
    l.focused = focused_;
    l.enabled = isEnabled();
    l.caption = caption_;
    l.font = font_;
    l.urlColor = urlColor_;
    l.shadowColor = shadowColor_;
    l.checkColor = checkColor_;
    l.shadowOffset = shadowOffset_;
    l.ellipsis = ellipsis_;
    l.images = images_;
    l.pictures = container_;
    l.cache = const_cast<TMarkupPictureCache*>(&cache_);
    return l;
}

void TMarkupButtonBase::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Canvas c(&p);
    // A transparent control shows what lies under it; any other is filled
    // with its colour, its parent's while it keeps the parent's (the
    // default).
    if (!transparent_) FillRect(c, {0, 0, width(), height()}, shownColor());
    DrawMarkupButton(c, look());
}

// Runs the caption through the markup code in hit-test mode on a one-pixel scratch image, so
// nothing reaches the screen, and returns the anchor at the point or an empty string.
QString TMarkupButtonBase::anchorAt(int x, int y) {
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    Canvas c(&scratch);
    c.font = font_;
    markup::Params p;
    const int left = buttonType_ == btQuillet ? 22 : 17;
    p.rect = {left, kTextTop, width(), height()};
    p.hitX = x;
    p.hitY = y;
    p.hitTestOnly = true;
    p.shadowOffset = shadowOffset_;
    p.wordWrap = !ellipsis_;
    p.urlColor = urlColor_;
    p.shadowColor = shadowColor_;
    markup::Result out;
    const bool hit =
        smooth::MarkupDrawEx(c, caption_.toStdString(), p, images_, container_, &cache_, out);
    return hit ? QString::fromStdString(out.hitAnchor) : QString();
}

TColor TMarkupButtonBase::shownColor() const {
    // clNone stands for the parent's colour, looked up at each paint so that a change of the
    // parent's shows.
    if (color_ != clNone) return color_;
    return parentColor(this);
}

// For a radio button, the focus request above all else can already check it: focusInEvent calls
// setChecked, so the later release finds nothing left to do. The anchor test runs only if the
// control has the focus by then.
void TMarkupButtonBase::mousePressEvent(QMouseEvent* e) {
    // The radio button takes the focus on a left press before anything else.
    if (radio_ && e->button() == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
    // Any button presses the box.
    pressed_ = true;
    bool anchorHit = false;
    if (focused_) {
        const QPoint p = e->position().toPoint();
        const QString anchor = anchorAt(p.x(), p.y());
        if (!anchor.isEmpty()) {
            anchorHit = true;
            // Only web and mail addresses open through the desktop.
            if (anchor.contains("://") || anchor.contains("mailto:")) {
                // An address that may not open is dropped silently, but still counts as an anchor
                // hit and doesn't toggle the box.
                if (markup::linkMayOpen(anchor.toStdString())) openUrl(anchor);
            } else {
                callHandler(OnAnchorClick, *this, anchor);
            }
        }
    } else {
        // The first click on an unfocused check box gives it the focus and follows no link. The
        // flag is set by hand because released needs it for this same click, whether or not the
        // focus event has arrived.
        setFocus(Qt::MouseFocusReason);
        focused_ = true;
    }
    // Clearing pressed_ is what makes the coming release do nothing to the state.
    if (anchorHit) {
        // A click on an anchor follows the link and leaves the box as it is;
        // the control's own mouse-down does not run.
        pressed_ = false;
    } else {
        Control::mousePressEvent(e);
        down_ = true;
    }
    if (kIsXPOrLater && (buttonType_ == btWinXP || buttonType_ == btTheme))
        update(QRect(0, 0, kXPPart, kXPPart));
    if (radio_ && kIsXPOrLater) update();
}

void TMarkupButtonBase::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    // While a mouse button is held, leaving the control clears down_ and coming back sets it.
    // pressed_ is untouched, so only the place of the release decides.
    if (e->buttons() != Qt::NoButton)
        down_ = p.x() >= 0 && p.x() <= width() && p.y() >= 0 && p.y() <= height();
    const QString anchor = anchorAt(p.x(), p.y());
    if (!anchor.isEmpty()) {
        // Raised once on reaching an anchor, not on each move over it; lastAnchor_ makes a direct
        // move to a different anchor count as a new entry.
        if (!handCursor_ || anchor != lastAnchor_) {
            lastAnchor_ = anchor;
            setCursor(screen::cursor(screen::crHandPoint));
            handCursor_ = true;
            callHandler(OnAnchorEnter, *this, anchor);
        }
    } else if (handCursor_) {
        // Back to the cursor the control had when its screen made it.
        setCursor(savedCursor_);
        handCursor_ = false;
        callHandler(OnAnchorExit, *this, QString());
    }
    Control::mouseMoveEvent(e);
}

void TMarkupButtonBase::mouseReleaseEvent(QMouseEvent* e) {
    down_ = false;
    const QPoint p = e->position().toPoint();
    const bool inside = p.x() >= 0 && p.x() <= width() && p.y() >= 0 && p.y() <= height();
    // Must run before pressed_ is cleared, because both kinds of button test it in released.
    released(inside);
    pressed_ = false;
    Control::mouseReleaseEvent(e);
    if (kIsXPOrLater && (buttonType_ == btWinXP || buttonType_ == btTheme)) {
        if (radio_)
            update();
        else
            update(QRect(0, 0, kXPPart, kXPPart));
    }
}

void TMarkupButtonBase::showEvent(QShowEvent* e) {
    // The cursor the screen gave the control, for when the mouse leaves an
    // anchor.
    if (!cursorSaved_) {
        // Saved at the first show only; a later show could find the hand cursor in place and keep
        // it for good.
        savedCursor_ = cursor();
        cursorSaved_ = true;
    }
    Control::showEvent(e);
}

void TMarkupButtonBase::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    // With ReturnIsTab, Enter moves the focus on and never reaches the base class.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ReturnIsTab) {
        focusNextChild();
        e->accept();
        return;
    }
    if (key == Qt::Key_Space) down_ = true;
    Control::keyPressEvent(e);
    // Accepted after the base call, which could leave the event ignored and pass Space on to the
    // parent.
    if (key == Qt::Key_Space) e->accept();
}

void TMarkupButtonBase::keyReleaseEvent(QKeyEvent* e) {
    // A held key sends repeated releases as well; only the real one may count, or the box would
    // toggle over and over.
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
        down_ = false;
        spaceReleased();
        e->accept();
        return;
    }
    Control::keyReleaseEvent(e);
}

bool TMarkupButtonBase::dialogChar(QChar c) {
    // The null test comes first so that an empty character can't match a caption without an
    // accelerator. Returning false leaves the key to others.
    if (c.isNull() || accelerator(caption_) != c || !isEnabled() || !isVisible()) return false;
    activate();
    if (tabStop()) setFocus(Qt::ShortcutFocusReason);
    return true;
}

// The visual-styles indicator shows the hot state: its corner repaints (the
// whole radio button).
void TMarkupButtonBase::setHot(bool hot) {
    hot_ = hot;
    // The other types draw no hot look, so for them the flag is stored without a repaint.
    if (buttonType_ != btWinXP && buttonType_ != btTheme) return;
    if (radio_)
        update();
    else
        update(QRect(0, 0, kXPPart, kXPPart));
}

void TMarkupButtonBase::enterEvent(QEnterEvent* e) {
    setHot(true);
    Control::enterEvent(e);
}

void TMarkupButtonBase::leaveEvent(QEvent* e) {
    setHot(false);
    Control::leaveEvent(e);
}

void TMarkupButtonBase::focusInEvent(QFocusEvent* e) {
    focused_ = true;
    update();
    Control::focusInEvent(e);
}

void TMarkupButtonBase::focusOutEvent(QFocusEvent* e) {
    focused_ = false;
    update();
    Control::focusOutEvent(e);
}

void TMarkupButtonBase::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange) update();
    if (e->type() == QEvent::FontChange) font_.font = font();
    Control::changeEvent(e);
}

// ---- the check box ------------------------------------------------------------

TCustomMarkupCheckBox::TCustomMarkupCheckBox(QWidget* parent) : TMarkupButtonBase(parent, false) {
    setCaption("TMarkupCheckBox");
}

// Changes the state without raising onClick; the user's paths raise it separately through
// fireClick.
void TCustomMarkupCheckBox::setState(TCheckBoxState s) {
    if (s == state_) return;
    state_ = s;
    // Only the indicator's strip changes.
    const QRect strip = Alignment() == taRightJustify
                            ? QRect(width() - kStateStrip, 0, kStateStrip, height())
                            : QRect(0, 0, kStateStrip, height());
    update(strip);
}

void TCustomMarkupCheckBox::Toggle() {
    if (ReadOnly) return;
    // A grayed box becomes checked, and toggling never leads back to grayed.
    setState(state_ != cbChecked ? cbChecked : cbUnchecked);
    update();
}

void TCustomMarkupCheckBox::fireClick() { callHandler(onClick); }

void TCustomMarkupCheckBox::released(bool inside) {
    // The press must have begun on this control, not on an anchor, and must end inside it. With
    // ReadOnly set, Toggle changes nothing but onClick is still raised.
    if (inside && focused_ && pressed_) {
        Toggle();
        fireClick();
    }
}

void TCustomMarkupCheckBox::spaceReleased() {
    Toggle();
    fireClick();
}

void TMarkupCheckBox::setChecked(bool on) {
    // Passing false also turns a grayed box into an unchecked one.
    setState(on ? cbChecked : cbUnchecked);
    update();
}

// ---- the radio button ---------------------------------------------------------

TMarkupRadioButton::TMarkupRadioButton(QWidget* parent) : TMarkupButtonBase(parent, true) {
    setCaption("TMarkupRadioButton");
}

void TMarkupRadioButton::setChecked(bool on) {
    // Also ends the calls between siblings: clearing one passes false, which never reaches the
    // loop.
    if (on == checked_) return;
    // Only the checked radio of a group is a tab stop.
    setTabStop(on);
    // Stored before the siblings are cleared and before DoClick, so a handler already reads the
    // new value.
    checked_ = on;
    if (on) {
        if (parentWidget())
            for (QObject* o : parentWidget()->children())
                if (auto* r = qobject_cast<QWidget*>(o)) {
                    auto* radio = dynamic_cast<TMarkupRadioButton*>(r);
                    // A group is the radio buttons directly under the same parent with an equal
                    // GroupIndex.
                    if (radio && radio != this && radio->GroupIndex == GroupIndex)
                        radio->setChecked(false);
                }
        // Raised for checking only, and after the loop, so the handler finds the rest of the group
        // cleared.
        DoClick();
    }
    update();
}

void TMarkupRadioButton::released(bool inside) {
    // Covers a button that has the focus but was unchecked since, where no focus event checks it.
    // Clicking a checked one changes nothing.
    if (inside && !checked_ && pressed_) setChecked(true);
}

void TMarkupRadioButton::spaceReleased() {
    if (!checked_) setChecked(true);
}

void TMarkupRadioButton::focusInEvent(QFocusEvent* e) {
    // Gaining the focus by any route checks the button, so moving to it by keyboard selects it and
    // raises DoClick if it was unchecked. The base version is bypassed, and its flag and repaint
    // are repeated here.
    focused_ = true;
    setChecked(true);
    update();
    Control::focusInEvent(e);
}

}  // namespace vz
