/*
 * Draws a push button with an optionally graded face and turns mouse, keyboard and dialog input
 * into clicks. Input handlers change the visual state and repaint; paintEvent then has faceFor
 * collect the colours, caption, glyph and flags into a plain struct, which DrawGradButton paints
 * into an off-screen image with positions from MeasureGradButton. Those two functions know nothing
 * of the control, so a face can be measured or drawn without one. Mouse, Space, Enter, dialog keys
 * and the accelerator all end in Click, which resets the look before it runs the handler.
 */
#include "controls/widgets/grad_button.h"

#include <QPointer>

#include <QKeyEvent>
#include <QPainter>

#include "controls/canvas/blend.h"
#include "controls/canvas/draw.h"
#include "platform/canvas.h"
#include "platform/face_buffer.h"

namespace vz {

namespace {

constexpr int kDefaultWidth = 75, kDefaultHeight = 25;
// Counted from the edge, pixel 0 is the border, 1 the light or dark edge, 2 stays face and 3
// carries the focus frame.
constexpr int kFocusInset = 3;
// A scheme leaves a colour as it was.
constexpr TColor kKeep = 0xFFFFFFFFu;

// The twelve built-in schemes, each in the order of GradColor. The pressed
// look swaps light and dark, so its edges read as sunken.
constexpr std::array<std::array<TColor, kGradColorCount>, 12> kSchemes{{
    // csNeoDesert
    {0xC6ECFF, 0x37BEFF, 0x009CE8, 0xB9E7FF, 0x005680, 0x000000,  //
     0xB3E7FF, 0x00A3F0, 0x008ED2, 0x95DAFF, 0x005680, 0x000000,  //
     0x2BBAFF, 0x77D2FF, 0x8AD9FF, 0x0077B7, 0x0070A6, 0x000000,  //
     0xEEEEEE, 0xFFFFFF, 0xD2D2D2, 0xFFFFFF, 0x808080, 0x808080, 0x4080FF},
    // csNeoSky
    {0xFFEEDD, 0xFFB66C, 0xFFA851, 0xFFECD9, 0xB35900, 0x000000,  //
     0xFFEBD7, 0xFFA346, 0xFF9E3E, 0xFFE4CA, 0xB35900, 0x000000,  //
     0xFFB366, 0xFFCE9D, 0xFFD3A8, 0xFF9E3E, 0xB35900, 0x000000,  //
     0xEEEEEE, 0xFFFFFF, 0xD2D2D2, 0xFFFFFF, 0x808080, 0x808080, 0xFFA953},
    // csNeoGrass
    {0xDDF9E8, 0x5EDF8E, 0x24B95C, 0xCBF5DB, 0x156F37, 0x000000,  //
     0xBFF2D2, 0x3DD877, 0x23B459, 0xB5F0CB, 0x17793D, 0x000000,  //
     0x4EDC83, 0x80E6A6, 0x89E7AC, 0x177D3E, 0x167439, 0x000000,  //
     0xEEEEEE, 0xFFFFFF, 0xD2D2D2, 0xFFFFFF, 0x808080, 0x808080, 0x24B95C},
    // csNeoSilver
    {0xF3F3F3, 0xBCBCBC, 0xA7A7A7, 0xF7F7F7, 0x626262, 0x000000,  //
     0xF0F0F0, 0xA6A6A6, 0xA2A2A2, 0xEEEEEE, 0x757575, 0x000000,  //
     0xCACACA, 0xDADADA, 0xE9E9E9, 0x7C7C7C, 0x4E4E4E, 0x000000,  //
     0xEEEEEE, 0xFFFFFF, 0xD2D2D2, 0xFFFFFF, 0x808080, 0x808080, 0xADADAD},
    // csNeoRose
    {0xE8E8FF, 0x9595FF, 0x8282FF, 0xDDDDFF, 0x00009D, 0x000000,  //
     0xDFDFFF, 0x7777FF, 0x6A6AFF, 0xD7D7FF, 0x00009D, 0x000000,  //
     0xA6A6FF, 0xB9B9FF, 0xCECEFF, 0x5E5EFF, 0x00009D, 0x000000,  //
     0xEEEEEE, 0xFFFFFF, 0xD2D2D2, 0xFFFFFF, 0x808080, 0x808080, 0x5E5EFF},
    // csNeoSun
    {0xF0FFFF, 0x20D8F9, 0x00BBBB, 0xF2FFFF, 0x006464, 0x000000,  //
     0xD5FCFF, 0x05BCDC, 0x00A6A6, 0xCCFFFF, 0x006464, 0x000000,  //
     0x05D1F5, 0x66F0FB, 0x66F3FF, 0x008484, 0x006464, 0x000000,  //
     0xEEEEEE, 0xFFFFFF, 0xD2D2D2, 0xFFFFFF, 0x808080, 0x808080, 0x00BBBB},
    // csDesert
    {0x95DDFF, kKeep, 0x009CE8, 0xB9E7FF, 0x005680, 0x000000,  //
     0x6FD0FF, kKeep, 0x008ED2, 0x95DAFF, 0x005680, 0x000000,  //
     0x6FD0FF, kKeep, 0x8AD9FF, 0x0077B7, 0x0070A6, 0x000000,  //
     0xE2E2E2, kKeep, 0xD8D8D8, 0xEAEAEA, 0xC4C4C4, 0x808080, 0x4080FF},
    // csGrass
    {0x98EBB7, kKeep, 0x24B95C, 0xCBF5DB, 0x156F37, 0x000000,  //
     0x68E196, kKeep, 0x23B459, 0xB5F0CB, 0x17793D, 0x000000,  //
     0x4EDC83, kKeep, 0x89E7AC, 0x177D3E, 0x167439, 0x000000,  //
     0xE2E2E2, kKeep, 0xD8D8D8, 0xEAEAEA, 0xC4C4C4, 0x808080, 0x00A421},
    // csSky
    {0xFFE0C1, kKeep, 0xFFA953, 0xFFECD9, 0xB35900, 0x000000,  //
     0xFFCD9B, kKeep, 0xFFB164, 0xFFE4CA, 0xB35900, 0x000000,  //
     0xFFC082, kKeep, 0xFFD3A8, 0xFF9122, 0xB35900, 0x000000,  //
     0xE2E2E2, kKeep, 0xD8D8D8, 0xEAEAEA, 0xC4C4C4, 0x808080, 0xDC9B14},
    // csSun
    {0xA8FFFF, kKeep, 0x00BBBB, 0xF2FFFF, 0x006464, 0x000000,  //
     0x66F3FF, kKeep, 0x00A6A6, 0xCCFFFF, 0x006464, 0x000000,  //
     0x22EEFF, kKeep, 0x66F3FF, 0x008484, 0x006464, 0x000000,  //
     0xE2E2E2, kKeep, 0xD8D8D8, 0xEAEAEA, 0xC4C4C4, 0x808080, 0x008CF4},
    // csRose
    {0xC6C6FF, kKeep, 0x8282FF, 0xDDDDFF, 0x00009D, 0x000000,  //
     0xB0B0FF, kKeep, 0x6A6AFF, 0xD7D7FF, 0x00009D, 0x000000,  //
     0x9F9FFF, kKeep, 0x8888FF, 0x5E5EFF, 0x00009D, 0x000000,  //
     0xE2E2E2, kKeep, 0xD8D8D8, 0xEAEAEA, 0xC4C4C4, 0x808080, 0x5E5EFF},
    // csSilver
    {0xE0E0E0, kKeep, 0xAEAEAE, 0xF7F7F7, 0x626262, 0x000000,  //
     0xCFCFCF, kKeep, 0x797979, 0xEEEEEE, 0x757575, 0x000000,  //
     0xD3D3D3, kKeep, 0xE9E9E9, 0x7C7C7C, 0x4E4E4E, 0x000000,  //
     0xE2E2E2, kKeep, 0xD8D8D8, 0xEAEAEA, 0xC4C4C4, 0x808080, 0x8A8A8A},
}};
// The schemes from csNeoDesert to csNeoSun grade their faces.
constexpr bool schemeGrades(TColorScheme s) { return s <= csNeoSun; }

}  // namespace

// Centres the text first, then moves text and glyph apart by half the glyph's size each, so that
// the pair stays centred as one block. With an empty glyph the returned point has no meaning and
// the caller must not draw at it.
GradButtonPlace MeasureGradButton(QSize face, QSize text, QSize glyph, bool hasCaption,
                                  gradbutton::TButtonLayout layout, int sp, bool pressed) {
    const int W = face.width(), H = face.height(), tw = text.width(), th = text.height();
    int tx = (W - tw) / 2, ty = (H - th) / 2;
    int gx = 0, gy = 0;
    if (!glyph.isEmpty()) {
        const int gw = glyph.width(), gh = glyph.height();
        // The glyph takes the odd pixel of the spacing: 3 gives 2 for the glyph and 1 for the
        // text. On a face 75 wide with text 30, glyph 16 and spacing 2 at the left, tx starts at
        // 22; the glyph ends up at 13 to 28 and the text starts at 31, a gap of 2.
        const int before = sp / 2 + sp % 2, after = sp / 2;
        switch (layout) {
        case gradbutton::blGlyphRight:
            gy = (H - gh) / 2;
            gx = tx + tw - gw / 2;
            tx -= gw / 2;
            // Spacing counts only between two things; without a caption it would push the glyph
            // off centre.
            if (hasCaption) gx += before, tx -= after;
            break;
        case gradbutton::blGlyphTop:
            gx = (W - gw) / 2;
            // The remainder keeps an odd glyph clear of the text: at height 15 it moves up 8 and
            // the text down 7, 15 in all.
            gy = ty - gh / 2 - gh % 2;
            ty += gh / 2;
            if (hasCaption) gy -= before, ty += after;
            break;
        case gradbutton::blGlyphBottom:
            gx = (W - gw) / 2;
            gy = ty + th - gh / 2;
            ty -= gh / 2;
            if (hasCaption) gy += before, ty -= after;
            break;
        default:
            gy = (H - gh) / 2;
            gx = tx - gw / 2;
            tx += gw / 2;
            if (hasCaption) gx -= before, tx += after;
            break;
        }
        if (pressed) ++gx, ++gy;
    }
    // A pressed face moves its content one pixel right and down, text and glyph alike, so their
    // distance stays the same.
    if (pressed) ++tx, ++ty;
    return {QRect(tx, ty, tw, th), QPoint(gx, gy)};
}

// Paints from back to front: face, gradient, glyph, caption, border, edges, focus frame. The order
// matters, since the gradient covers the full area and the border has to lie over it.
void DrawGradButton(Canvas& c, QSize size, const GradButtonFace& f) {
    const int W = size.width(), H = size.height();
    FillRect(c, {0, 0, W, H}, f.look.face);
    if (f.gradient) {
        // One line per row from the face colour down to the grad colour; the
        // steps add up in double precision, as the face always drew them.
        TColor a = colorToRGB(f.look.face), b = colorToRGB(f.look.grad);
        double r = redOf(a), g = greenOf(a), bl = blueOf(a);
        // Fractional steps keep the fade even. A channel going from 198 to 55 over 25 rows changes
        // by -5.72 a row, so row 10 has 140.8, drawn as 141; the end value 55 falls on row 25,
        // just below the last visible row.
        const double dr = double(redOf(b) - redOf(a)) / H, dg = double(greenOf(b) - greenOf(a)) / H,
                     db = double(blueOf(b) - blueOf(a)) / H;
        for (int i = 0; i <= H; ++i) {
            DrawLine(c, 0, i, W, i, rgb(roundEven(r), roundEven(g), roundEven(bl)));
            r += dr, g += dg, bl += db;
        }
    }
    c.font.font = f.font;
    c.font.color = f.look.text;
    const bool hasCaption = !f.caption.isEmpty();
    QSize text(c.textWidth(f.caption), c.textHeight(f.caption));
    QSize glyph =
        f.glyph && !f.glyph->empty() ? QSize(f.glyph->width(), f.glyph->height()) : QSize();
    GradButtonPlace at =
        MeasureGradButton(size, text, glyph, hasCaption, f.layout, f.spacing, f.pressed);
    if (!glyph.isEmpty()) {
        // The transparency settings go on a copy, so the glyph that the face points to keeps its
        // own.
        Bitmap g = *f.glyph;
        g.transparent = f.transparentGlyph;
        // The top left pixel names the transparent colour. The empty check above guarantees that
        // this pixel exists.
        g.transparentColor = colorToRGB(fromQColor(g.image().pixelColor(0, 0)));
        c.draw(at.glyph.x(), at.glyph.y(), g);
    }
    if (hasCaption) {
        c.brush.style = BrushStyle::Clear;
        QRect r = at.text;
        // The rectangle is just the measured text size, so DT_NOCLIP lets strokes that reach past
        // it show in full.
        c.drawText(f.caption, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    }
    c.pen = CanvasPen{f.look.border, 1, PenStyle::Solid};
    // Set again because the caption branch may not have run; a filled rectangle would wipe out the
    // face. The focus frame below relies on this brush too.
    c.brush.style = BrushStyle::Clear;
    c.rectangle(0, 0, W, H);
    if (f.ctl3D) {
        // The light line runs along the left and top, one pixel inside the border. The dark one
        // follows and so owns the pixel at (W - 2, 1), where both meet.
        DrawPolyline(c, {{1, H - 2}, {1, 1}, {W - 1, 1}}, f.look.light);
        DrawPolyline(c, {{W - 2, 1}, {W - 2, H - 2}, {1, H - 2}}, f.look.dark);
    }
    if (f.focused) {
        c.pen = CanvasPen{f.focusRect, 1, PenStyle::Solid};
        c.rectangle(kFocusInset, kFocusInset, W - kFocusInset, H - kFocusInset);
    }
}

// ---- the control ----------------------------------------------------------

TGradButton::TGradButton(QWidget* parent) : Control(parent) {
    resize(kDefaultWidth, kDefaultHeight);
    setTabStop(true);
    // Has to run before the assignments below, which replace some of its colours. They write to
    // colors_ directly, as SetSchemeColor would turn the scheme into csCustom.
    SetColorScheme(csNeoDesert);
    // The hovered, pressed and disabled looks fade into white, whatever the
    // scheme gave them; the scheme stays csNeoDesert.
    colors_[OverColorGrad] = colors_[DownColorGrad] = colors_[DisabledColorGrad] = clWhite;
}

void TGradButton::setCaption(const QString& c) {
    if (c == caption_) return;
    caption_ = c;
    // Screen readers get the caption without its accelerator mark.
    setAccessibleName(stripPrefix(c));
    update();
}

// Changing a single colour makes the scheme csCustom, since the set no longer matches a built-in
// one.
void TGradButton::SetSchemeColor(GradColor i, TColor c) {
    colors_[i] = c;
    scheme_ = csCustom;
    update();
}

void TGradButton::SetColorScheme(TColorScheme s) {
    scheme_ = s;
    // csCustom has no row in kSchemes; it only records the name and keeps the present colours and
    // gradient.
    if (s == csCustom) return;
    // The enum value is the row index, so the rows must stay in the order of TColorScheme.
    const auto& row = kSchemes[s];
    for (int i = 0; i < kGradColorCount; ++i)
        if (row[i] != kKeep) SetSchemeColor(GradColor(i), row[i]);
    // Choosing a built-in scheme overrides an earlier setGradient.
    setGradient(schemeGrades(s));
    update();
    // Each SetSchemeColor in the loop has set csCustom, so the name is stored once more at the
    // end.
    scheme_ = s;
}

void TGradButton::setCtl3D(bool on) {
    ctl3D_ = on;
    update();
}
void TGradButton::setLayout(gradbutton::TButtonLayout l) {
    layout_ = l;
    update();
}
void TGradButton::setGlyph(const Bitmap& b) {
    glyph_ = b;
    update();
}
void TGradButton::setSpacing(int s) {
    spacing_ = s;
    update();
}
void TGradButton::setTransparentGlyph(bool on) {
    transparentGlyph_ = on;
    update();
}
void TGradButton::setGradient(bool on) {
    gradient_ = on;
    update();
}

// Disabled outranks the visual state when the colours are chosen, while the pressed offset follows
// the state alone.
GradButtonFace TGradButton::faceFor(TVisualState s, bool enabled, bool focused) const {
    int base = !enabled      ? DisabledColorFace
               : s == vsOver ? OverColorFace
               : s == vsDown ? DownColorFace
                             : ColorFace;
    GradButtonFace f;
    // Each state's six colours must be neighbours in GradColor, with the face colour first,
    // because they are read by offset from it.
    f.look = {colors_[base],     colors_[base + 1], colors_[base + 2],
              colors_[base + 3], colors_[base + 4], colors_[base + 5]};
    f.gradient = gradient_;
    f.ctl3D = ctl3D_;
    f.pressed = s == vsDown;
    f.focused = focused;
    f.focusRect = colors_[ColorFocusRect];
    f.caption = caption_;
    f.font = font();
    // Borrowed, not copied: the face must not outlive the button.
    f.glyph = &glyph_;
    f.transparentGlyph = transparentGlyph_;
    f.layout = layout_;
    f.spacing = spacing_;
    return f;
}

void TGradButton::paintEvent(QPaintEvent*) {
    QImage img = faceBuffer(this, QImage::Format_ARGB32_Premultiplied);
    {
        Canvas c(&img);
        DrawGradButton(c, size(), face());
    }
    QPainter(this).drawImage(0, 0, img);
}

// Uses repaint rather than update, so a visible button shows the new look at once, even if a
// handler then keeps the event loop busy.
void TGradButton::setState(TVisualState s) {
    FVisualState = s;
    repaint();
}

bool TGradButton::canFocus() const {
    return isEnabled() && isVisible() && window() && window()->isVisible();
}

// Sets the form's modal result and the normal look first, so the handler runs with both in place.
void TGradButton::Click() {
    if (parentWidget())
        if (Form* f = formOf(this)) f->setModalResult(ModalResult);
    setState(vsNormal);
    callHandler(onClick);  // the handler's error stops here, never in Qt
}

void TGradButton::enterEvent(QEnterEvent* e) {
    Control::enterEvent(e);
    if (!HotTrack) return;
    // FMousePressed outlives leaveEvent, so coming back while it is still set shows the pressed
    // look again.
    setState(FMousePressed ? vsDown : vsOver);
}

void TGradButton::leaveEvent(QEvent* e) {
    Control::leaveEvent(e);
    setState(vsNormal);
}

void TGradButton::mousePressEvent(QMouseEvent* e) {
    Control::mousePressEvent(e);
    if (e->button() != Qt::LeftButton) return;
    clickArmed_ = true;
    FMousePressed = true;
    // Set before setFocus, because focusInEvent repaints and should already show the pressed look.
    FVisualState = vsDown;
    if (tabStop()) setFocus(Qt::MouseFocusReason);
    repaint();
}

void TGradButton::mouseReleaseEvent(QMouseEvent* e) {
    Control::mouseReleaseEvent(e);
    const QPoint p = e->position().toPoint();
    // Needs a left press that began on this button and a release inside it; dragging off before
    // letting go cancels. A release at (0, 5) still clicks, as rect() includes column 0.
    bool click = e->button() == Qt::LeftButton && clickArmed_ && rect().contains(p);
    if (e->button() == Qt::LeftButton) clickArmed_ = false;
    // The click comes with the release; the look after it is the pointer's.
    if (click) {
        // The handler may delete the button. The pointer is then null, and the return keeps the
        // lines below from touching freed members.
        QPointer<TGradButton> self(this);
        Click();
        if (!self) return;
    }
    FMousePressed = false;
    // A release on the first column or row counts as outside: the look stays.
    if (p.x() > 0 && p.x() < width() && p.y() > 0 && p.y() < height())
        setState(HotTrack ? vsOver : vsNormal);
}

void TGradButton::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space) {
        // Space only shows the pressed look here; the click waits for the key release. Repeats are
        // swallowed.
        if (!e->isAutoRepeat()) setState(vsDown);
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Click();
        repaint();
        return;
    }
    Control::keyPressEvent(e);
}

void TGradButton::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space) {
        // A held key sends repeated releases as well, and each would click without this test.
        if (e->isAutoRepeat()) return;
        setState(vsNormal);
        Click();
        return;
    }
    Control::keyReleaseEvent(e);
}

// Returns true when the key was used up. The first test wants a bare key, with focus for Return or
// the Cancel flag for Escape; a default button needs no focus for Return.
bool TGradButton::dialogKey(int key, Qt::KeyboardModifiers mods) {
    if (((key == Qt::Key_Return && FFocused) || (key == Qt::Key_Escape && Cancel)) &&
        mods == Qt::NoModifier && canFocus()) {
        Click();
        return true;
    }
    // A default button that is hidden or disabled leaves Enter alone.
    if (default_ && key == Qt::Key_Return && canFocus()) {
        Click();
        return true;
    }
    return false;
}

bool TGradButton::dialogChar(QChar c) {
    // The null test comes first, so that a null character cannot match a caption without an
    // accelerator. The comparison is exact, so the caller must pass the character in the form
    // accelerator() returns.
    if (c.isNull() || accelerator(caption_) != c || !isEnabled()) return false;
    Click();
    return true;
}

void TGradButton::focusInEvent(QFocusEvent* e) {
    FFocused = true;
    repaint();
    Control::focusInEvent(e);
}

void TGradButton::focusOutEvent(QFocusEvent* e) {
    FFocused = false;
    // If focus moves while Space is down, the key release goes to another widget; without this
    // reset the button would stay drawn as pressed.
    FVisualState = vsNormal;
    repaint();
    Control::focusOutEvent(e);
}

void TGradButton::changeEvent(QEvent* e) {
    // faceFor reads the font afresh for each face, so a repaint is enough to pick up a new one.
    if (e->type() == QEvent::EnabledChange || e->type() == QEvent::FontChange) update();
    Control::changeEvent(e);
}

}  // namespace vz
