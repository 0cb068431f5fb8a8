/*
 * Lays out, paints and runs a message dialog made of a caption, markup text, a progress bar and a
 * row or column of buttons. RefreshDialog is the hub: it measures the parts, places the buttons,
 * fixes the form's size and has the form paint everything into an image, which paintEvent only
 * copies to the screen. The dialog holds the settings and the form turns mouse and keys into
 * changes on it, each pointing at the other until one of them goes. Closing can part them in the
 * middle of a form handler, so form code must check dialog_ again after such a call.
 */
#include "controls/smooth/smooth_message_dialog.h"

#include <QApplication>
#include <QBitmap>
#include <QKeyEvent>
#include <QPainter>
#include <cmath>

#include "controls/smooth/markup_gdip.h"
#include "controls/smooth/smooth_panel.h"
#include "platform/app.h"
#include "platform/face_buffer.h"
#include "platform/handler.h"

namespace vz::smooth {

namespace {

constexpr double kButtonPad = 10;  // around a button's caption
constexpr double kMinButtonW = 75, kMinButtonH = 25;
constexpr double kCaptionPad = 20;
constexpr double kTextPad = 20;
constexpr double kProgressPadH = 25, kProgressPadW = 20;
constexpr int kTextInset = 5;
constexpr int kMarkupLineSpacing = 2;
constexpr int kFocusRounding = 4;
constexpr double kMeasureSize = 10000;

// The result is a copy because the pointer from utf16() dies with q. The size is in UTF-16 units,
// not in the bytes of s: an accented letter of two UTF-8 bytes counts as one.
std::u16string utf16(const std::string& s) {
    QString q = QString::fromStdString(s);
    return std::u16string(reinterpret_cast<const char16_t*>(q.utf16()), size_t(q.size()));
}

// A scratch surface for measuring.
struct Scratch {
    // The order of the three members matters: the painter needs the image and g needs the painter,
    // and they are destroyed in reverse.
    QImage img{1, 1, QImage::Format_ARGB32_Premultiplied};
    QPainter painter{&img};
    TGPGraphics g{&painter};
    // The same hint as in DrawSurface, so that text is measured the way it is later drawn.
    Scratch() { g.SetTextRenderingHint(4); }
};

// The layout box is far larger than a dialog's text is expected to be, so lines break only where
// the text itself breaks them and the box gives the natural size.
gp::RectF measureText(TGPGraphics* g, const std::string& text, const TFont& font) {
    std::unique_ptr<TGPFont> f(CreateGPFont(g, font));
    TGPStringFormat format;
    gp::RectF box;
    g->MeasureString(utf16(text), f.get(), {0, 0, float(kMeasureSize), float(kMeasureSize)},
                     &format, box);
    return box;
}

// What measures the dialog's markup text (the caller gives the rectangle).
markup::Params measuring(const TVzSmoothMessageDialogHTMLText& text) {
    markup::Params p;
    p.measureOnly = true;
    p.shadowOffset = text.ShadowOffset();
    p.urlColor = text.URLColor();
    p.shadowColor = text.ShadowColor();
    p.lineSpacing = kMarkupLineSpacing;
    return p;
}

// The position of a w x h item in a band by a location (the item's own left
// and top for hlCustom).
QPointF placeIn(const gp::RectF& band, double w, double h, TVzSmoothMessageDialogLocation loc,
                int left, int top) {
    // A custom place is in the form's own coordinates: the band's origin is not added.
    if (loc == hlCustom) return QPointF(left, top);
    const double dx = band.width - w, dy = band.height - h;
    // Locations 0 to 8 are a grid of three columns read row by row, so 7 is column 1 and row 2,
    // the middle of the bottom edge. An item 80 wide in a band 200 wide has dx 120 and is centred
    // 60 in from the band's left. An item larger than the band gets a negative dx and sticks out
    // on both sides when centred.
    const int col = loc % 3, row = loc / 3;
    const double x = col == 0 ? 0 : col == 1 ? dx / 2 : dx;
    const double y = row == 0 ? 0 : row == 1 ? dy / 2 : dy;
    return QPointF(x + std::nearbyint(band.x), y + std::nearbyint(band.y));
}

// Moves each channel the given share of its way to 255, so white stays white and nothing
// overflows. With 10 percent, a channel of 229 gets 2.6 of the remaining 26 and becomes 232.
TColor lighter(TColor c, int percent) {
    const TColor v = colorToRGB(c);
    auto ch = [&](int shift) {
        const int x = int(v >> shift & 255);
        return TColor(std::nearbyint(x + (255 - x) * percent / 100.0)) << shift;
    };
    return ch(0) | ch(8) | ch(16);
}

}  // namespace

// The rectangles of the dialog's parts in form coordinates. They are worked out anew by bands()
// whenever needed and not kept, so they cannot go stale when the form's size changes.
struct TVzSmoothMessageDialog::Bands {
    gp::RectF inner, caption, text, progress, buttons;
};

// ---- buttons and text --------------------------------------------------------------------

void TVzSmoothMessageDialogPart::Changed() {
    // A part that belongs to no dialog yet can be changed freely; nothing is laid out.
    if (dialog_) dialog_->RefreshDialog();
}

TVzSmoothMessageDialogButton::TVzSmoothMessageDialogButton(TVzSmoothMessageDialog* dialog)
    : TVzSmoothMessageDialogPart(dialog) {
    Picture.OnChange = [this] { Changed(); };
}

// One step of a part's Assign: the property of the source s, through its setter.
#define VZ_COPY_PROPERTY(Type, Name, Default) set##Name(s.Name());

void TVzSmoothMessageDialogButton::Assign(const TVzSmoothMessageDialogButton& s) {
    if (&s == this) return;
    relayOutOnce([&] {
        // The property list is expanded with the copy macro, so a property added to the list is
        // copied here too. The picture is outside the list and has to be copied by hand.
        VZ_MESSAGE_DIALOG_BUTTON_PROPERTIES(VZ_COPY_PROPERTY)
        Picture.assign(&s.Picture);
    });
}

void TVzSmoothMessageDialogHTMLText::Assign(const TVzSmoothMessageDialogHTMLText& s) {
    if (&s == this) return;
    relayOutOnce([&] { VZ_MESSAGE_DIALOG_TEXT_PROPERTIES(VZ_COPY_PROPERTY) });
}

#undef VZ_COPY_PROPERTY

// ---- dialog ---------------------------------------------------------------------------------

TVzSmoothMessageDialog::TVzSmoothMessageDialog() { watch(); }

TVzSmoothMessageDialog::~TVzSmoothMessageDialog() {
    if (form_) {
        // The form's destructor reaches back through dialog_ to clear form_. Cutting the link
        // first keeps it away from a dialog that is being destroyed.
        form_->dialog_ = nullptr;
        delete form_;
    }
}

// The handlers capture this, so they belong to the dialog at this address and must be set up for
// each object anew.
void TVzSmoothMessageDialog::watch() {
    for (TGDIPFill* f : {&Fill, &CaptionFill, &ButtonAreaFill})
        f->OnChange = [this] { RefreshDialog(); };
    ProgressAppearance.OnChange = [this] { RefreshDialog(); };
}

TVzSmoothMessageDialogButton& TVzSmoothMessageDialog::AddButton(const std::string& caption,
                                                                int result) {
    auto b = std::make_unique<TVzSmoothMessageDialogButton>();
    // The button has no dialog yet, so these two setters lay out nothing; the one RefreshDialog
    // below covers them.
    b->setCaption(caption);
    b->setButtonResult(result);
    Buttons.push_back(std::move(b));
    // From now on the button's changes re-lay out this dialog.
    TVzSmoothMessageDialogButton& added = *Buttons.back();
    added.dialog_ = this;
    RefreshDialog();
    // The reference stays good when more buttons are added, since the vector holds pointers and
    // the button itself does not move. It ends with ClearButtons.
    return added;
}

void TVzSmoothMessageDialog::ClearButtons() {
    if (Buttons.empty()) return;
    // FDefaultButton keeps its value here, so it can point past the end until buttons are added
    // again; enabledDefault checks for that.
    Buttons.clear();
    RefreshDialog();
}

void TVzSmoothMessageDialog::setProgressValue(double v) {
    if (v == progressValue_) return;
    progressValue_ = v;
    // With a maximum of 100, going from 99 to 100 closes the dialog with mrOk, while setting 100
    // again stops at the first line. The new value is stored before closing, so handlers that run
    // on the way already see it. If a non-modal dialog has let go of its form, the refresh below
    // does nothing.
    if (FAutoClose && v >= FProgressMaximum && form_) CloseDialog(mrOk);
    RefreshDialog();
}

void TVzSmoothMessageDialog::SetName(const std::string& name) {
    if (name == name_) return;
    name_ = name;
    // A new name replaces the caption, even one that was set separately. The same name again
    // leaves the caption alone.
    Caption = name;
}

template <class Change>
void TVzSmoothMessageDialog::relayOutOnce(Change change) {
    TVzSmoothMessageDialogForm* f = form_;
    // While form_ is null, RefreshDialog returns at once, so the many setters called by the change
    // cost no layout of their own. The single refresh at the end does the work for all of them.
    // CloseDialog does nothing in that time either, so a change must not try to close the dialog.
    form_ = nullptr;
    change();
    form_ = f;
    RefreshDialog();
}

void TVzSmoothMessageDialog::Assign(const TVzSmoothMessageDialog& s) {
    if (&s == this) return;
    // The fills and the text still report their changes while being copied; relayOutOnce swallows
    // those reports. The buttons are not part of the copy: this dialog keeps its own.
    relayOutOnce([&] {
        FMargin = s.FMargin;
        Caption = s.Caption;
        CaptionFill.Assign(&s.CaptionFill);
        FCaptionHeight = s.FCaptionHeight;
        Fill.Assign(&s.Fill);
        HTMLText.Assign(s.HTMLText);
        FCaptionLocation = s.FCaptionLocation;
        FCaptionLeft = s.FCaptionLeft;
        FCaptionTop = s.FCaptionTop;
        FCaptionFont = s.FCaptionFont;
        FButtonFont = s.FButtonFont;
        FButtonLayout = s.FButtonLayout;
        FButtonSpacing = s.FButtonSpacing;
        FEnableKeyEvents = s.FEnableKeyEvents;
        FTabStop = s.FTabStop;
        FProgressMinimum = s.FProgressMinimum;
        FProgressMaximum = s.FProgressMaximum;
        progressValue_ = s.progressValue_;
        FProgressHeight = s.FProgressHeight;
        FProgressWidth = s.FProgressWidth;
        FProgressPosition = s.FProgressPosition;
        FProgressVisible = s.FProgressVisible;
        FProgressTop = s.FProgressTop;
        FProgressLeft = s.FProgressLeft;
        ProgressAppearance.Assign(&s.ProgressAppearance);
        FAutoClose = s.FAutoClose;
        FModal = s.FModal;
    });
}

namespace {

// One look of the dialog: the background, the caption band, the button
// area, the buttons' hover colour and the progress bar.
struct DialogPreset {
    // The rows of the table below fill these fields by position, fifteen values each, so the order
    // here and there must change together.
    TColor color, colorTo;
    uint8_t opacity, opacityTo;
    TColor border, caption, buttonArea, hover;
    TColor progressBack, progressBorder, progress, progressTo, progressMirror, progressMirrorTo,
        progressEdge;
};

// Look 4 is the one new dialogs take; the others follow its pattern in
// colours of their own.
constexpr DialogPreset kDialogPresets[13] = {
    // 0: blue
    {0xF5E2C7, 0xE8C89D, 240, 220, 0x7A4A1F, clWhite, clWhite, 0xFCF3E8, 0xF0D9BD, 0xB08860,
     0xF5C88A, 0xD99A4A, 0xC9802E, 0xE8B070, 0xB07A40},
    // 1: silver
    {0xF2F2F2, 0xDCDCDC, 240, 220, 0x5A5A5A, clWhite, clWhite, 0xFAFAFA, 0xE0E0E0, 0x909090,
     0xD8D8D8, 0xB0B0B0, 0x989898, 0xC8C8C8, 0x808080},
    // 2: olive
    {0xD6EDE6, 0xB3D6CA, 240, 220, 0x3E5A4C, clWhite, clWhite, 0xEEF8F4, 0xC4E2D8, 0x6B8A7A,
     0x9CD6BE, 0x62B493, 0x4A9C79, 0x80C8A8, 0x3E7A60},
    // 3: white and grey
    {0xFFFFFF, 0xE2E6E8, 240, 220, 0x707070, clWhite, clWhite, 0xF8F8F8, 0xE8E8E8, 0xA0A0A0,
     0xE0D0C0, 0xC0A888, 0xA89070, 0xD0B898, 0x907858},
    // 4: the designer's look
    {0xF3E5DA, 0xF0DED0, 240, 220, clBlack, clWhite, clWhite, 0xF5F9FA, 0xFFD2AF, 0xC0C0C0,
     0xAAD9FF, 0x6EBBFF, 0x42AEFE, 0x7AE1FE, 0xFFD1AD},
    // 5: grey
    {0xC8C8C8, 0x9C9C9C, 245, 230, 0x303030, 0xF0F0F0, 0xE8E8E8, 0xDCDCDC, 0x8C8C8C, 0x404040,
     0xE8E8E8, 0xB8B8B8, 0x989898, 0xC8C8C8, 0x505050},
    // 6: the desktop's face
    {clBtnFace, clBtnFace, 250, 250, 0x808080, clWhite, clWhite, 0xFFFFFF, 0xE0E0E0, 0x808080,
     0xD77800, 0xB05A00, 0x9A4A00, 0xC06A10, 0x804000},
    // 7: pale yellow
    {0xE9FBFF, 0xC8EDF5, 240, 220, 0x6A8A90, clWhite, clWhite, 0xF4FDFF, 0xD0EEF4, 0x8AA8B0,
     0x70D8F0, 0x30B8D8, 0x2098C0, 0x58C8E4, 0x407890},
    // 8: green
    {0xC8F0C8, 0x90D890, 240, 220, 0x2E6A2E, clWhite, clWhite, 0xE4F8E4, 0xB0E0B0, 0x508850,
     0x60D060, 0x30A030, 0x208020, 0x48B848, 0x306830},
    // 9: stone
    {0xEEF1F6, 0xD5DCE7, 240, 220, 0x6F7074, clWhite, clWhite, 0xF4F6FA, 0xDCE2EA, 0x8A8C90,
     0xB8C6DA, 0x8C9FBE, 0x7488AA, 0xA0B2CC, 0x5E6E88},
    // 10: gold
    {0xF1F8FD, 0xD5EFFC, 240, 220, 0x99DEFD, clWhite, clWhite, 0xF8FCFE, 0xD8F0FC, 0x99DEFD,
     0x66CCFF, 0x2FA6F5, 0x1C8EE0, 0x4AB8F8, 0x1070C0},
    // 11: copper
    {0xDCEBFC, 0xC1DBFC, 240, 220, 0x7DA2CE, clWhite, clWhite, 0xEEF5FE, 0xCCE0F8, 0x7DA2CE,
     0x8CBCF0, 0x5A94D8, 0x4478C0, 0x74A8E4, 0x3A64A0},
    // 12: violet
    {0xF0DCEC, 0xD8B4D0, 240, 220, 0x6A3A60, clWhite, clWhite, 0xF8EEF6, 0xE4CCE0, 0x906088,
     0xD090C8, 0xA860A0, 0x904888, 0xBC78B4, 0x703068},
};

// The fill of a band of a look (the caption, the button area): one colour
// whose opacity goes from `from` to `to`, rounded on the dialog's edge.
void setBand(TGDIPFill& f, TColor colour, uint8_t from, uint8_t to, TFillRoundingType edge) {
    // Both ends take the same colour, so the opacities alone make the gradient. The caption band
    // goes from 100 to 0 and the button area from 0 to 100, and both fade out towards the middle
    // of the dialog.
    f.setColor(colour);
    f.setColorTo(colour);
    f.setOpacity(from);
    f.setOpacityTo(to);
    f.setRounding(5);
    f.setRoundingType(edge);
}

}  // namespace

void TVzSmoothMessageDialog::ApplyStylePreset(int n) {
    // The table has thirteen looks, 0 to 12. Another number leaves the dialog as it is.
    if (n < 0 || n > 12) return;
    const DialogPreset& p = kDialogPresets[n];
    relayOutOnce([&] {
        Fill.setColor(p.color);
        Fill.setColorTo(p.colorTo);
        Fill.setOpacity(p.opacity);
        Fill.setOpacityTo(p.opacityTo);
        Fill.setBorderColor(p.border);
        Fill.setRounding(5);
        setBand(CaptionFill, p.caption, 100, 0, rtTop);
        // The font is copied, given its new size and set back whole, so its other settings survive
        // the change of look.
        TFont captionFont = FCaptionFont;
        captionFont.size = 10;
        setCaptionFont(captionFont);
        TFont buttonFont = FButtonFont;
        buttonFont.size = 8;
        setButtonFont(buttonFont);
        setBand(ButtonAreaFill, p.buttonArea, 0, 100, rtBottom);
        // The buttons take their colours from Fill, so this has to come after Fill is set. Only
        // the buttons present now are coloured; one added later keeps its own colours until a look
        // is applied again.
        for (auto& b : Buttons) {
            b->setColor(Fill.Color());
            b->setColorDown(Fill.ColorTo());
            b->setHoverColor(p.hover);
            b->setColorFocused(lighter(Fill.Color(), 10));
        }
        TGDIPFill& back = ProgressAppearance.BackGroundFill();
        back.setColor(p.progressBack);
        back.setColorTo(p.progressBack);
        back.setBorderColor(p.progressBorder);
        TGDIPFill& prog = ProgressAppearance.ProgressFill();
        prog.setColor(p.progress);
        prog.setColorTo(p.progressTo);
        prog.setColorMirror(p.progressMirror);
        prog.setColorMirrorTo(p.progressMirrorTo);
        prog.setBorderColor(p.progressEdge);
        prog.setGradientMirrorType(gtVertical);
    });
}

// Works out the room each part needs and the total. Heights add up because the parts stand one
// above the other, while the width is that of the widest part. A part that is absent keeps the
// size 0, and its band then has no height.
DialogSizes TVzSmoothMessageDialog::Measure() {
    Scratch s;
    DialogSizes d;
    if (!Buttons.empty()) {
        for (auto& b : Buttons) {
            gp::RectF box = measureText(&s.g, b->Caption(), FButtonFont);
            double w = box.width, h = box.height;
            if (!b->Picture.isEmpty()) {
                // A width of 0 is taken to mean that the picture has not been measured yet.
                if (b->Picture.width() == 0) b->Picture.measure();
                const int pw = b->Picture.width(), ph = b->Picture.height();
                const bool side =
                    b->PictureLocation() == blPictureLeft || b->PictureLocation() == blPictureRight;
                const bool stack =
                    b->PictureLocation() == blPictureBottom || b->PictureLocation() == blPictureTop;
                w = side ? pw + w + b->Spacing() : pw;
                h = stack ? ph + h + b->Spacing() : ph;
            }
            // The size includes the spacing, which PlaceButtons takes off again. A caption 40 wide
            // with a spacing of 5 needs 55 and is raised to 75, and the button is then drawn 70
            // wide.
            w = std::max(w + kButtonPad + FButtonSpacing, kMinButtonW);
            h = std::max(h + kButtonPad + FButtonSpacing, kMinButtonH);
            // Every button gets the size of the largest, so they line up in a row or a column.
            d.buttonW = std::max(d.buttonW, w);
            d.buttonH = std::max(d.buttonH, h);
        }
        // Only one button is counted here, whatever their number. PlaceButtons knows the layout
        // and grows the form when the whole row or column needs more.
        d.totalW = d.buttonW;
        d.totalH = d.buttonH;
    }
    if (!Caption.empty()) {
        // The caption's height is the set one and not measured; only its width follows the text.
        d.captionH = FCaptionHeight;
        d.captionW = measureText(&s.g, Caption, FCaptionFont).width + kCaptionPad;
        d.totalH += d.captionH;
        d.totalW = std::max(d.totalW, d.captionW);
    }
    if (!HTMLText.Text().empty()) {
        markup::Params p = measuring(HTMLText);
        p.rect = {0, 0, int(kMeasureSize), int(kMeasureSize)};
        markup::Result r;
        MarkupDrawGDIP(&s.g, HTMLText.Font(), HTMLText.Text(), p, Images, PictureContainer, r);
        d.textH = r.measuredHeight + kTextPad + HTMLText.Top();
        d.textW = r.measuredWidth + kTextPad + HTMLText.Left();
        d.totalH += d.textH;
        d.totalW = std::max(d.totalW, d.textW);
    }
    // A progress bar at a custom place is drawn over the other parts and takes no room in the
    // layout.
    if (FProgressVisible && FProgressPosition != hlCustom) {
        d.progressH = FProgressHeight + kProgressPadH;
        d.progressW = FProgressWidth + kProgressPadW;
        d.totalH += d.progressH;
        d.totalW = std::max(d.totalW, d.progressW);
    }
    d.totalH += FMargin;
    d.totalW += 2 * FMargin;
    return d;
}

QSize TVzSmoothMessageDialog::FormSize(const DialogSizes& s) const {
    // The width already holds both margins, while the height holds one from Measure and gets two
    // more here. As bands() takes off two margins and a pixel, the button band is left with the
    // button height plus one margin less that pixel.
    return QSize(int(std::nearbyint(s.totalW)), int(std::nearbyint(2 * FMargin + s.totalH)));
}

TVzSmoothMessageDialog::Bands TVzSmoothMessageDialog::bands(const DialogSizes& s,
                                                            QSize form) const {
    Bands b;
    const float m = float(FMargin);
    // A form 300 wide with a margin of 5 gives an inner area that starts at 5 and is 289 wide; the
    // text band inside it starts at 10 and is 279 wide.
    b.inner = {m, m, float(form.width() - 1) - 2 * m, float(form.height() - 1) - 2 * m};
    const gp::RectF& i = b.inner;
    b.caption = {i.x, i.y, i.width, float(s.captionH)};
    b.text = {i.x + kTextInset, i.y + float(s.captionH), i.width - 2 * kTextInset, float(s.textH)};
    b.progress = {i.x, i.y + float(s.captionH + s.textH), i.width, float(s.progressH)};
    const float used = float(s.textH + s.captionH + s.progressH);
    // The buttons get whatever height the parts above leave over, so extra height of the form ends
    // up here.
    b.buttons = {i.x, i.y + used, i.width, i.height - used};
    return b;
}

// Sets the bounds of each button and returns the form's size, enlarged if the buttons did not fit.
// The caller has to apply that size, since the bounds are worked out for it.
QSize TVzSmoothMessageDialog::PlaceButtons(const DialogSizes& s, QSize form) {
    if (Buttons.empty()) return form;
    const double n = double(Buttons.size()), sp = FButtonSpacing;
    // Since buttonW includes one spacing, n of them and one more spacing make up the row with a
    // gap at both ends. Two buttons of 85 with a spacing of 5 need 175: gaps at 0, 85 and 170, and
    // buttons of 80 at 5 and 90.
    const double rowW = FButtonLayout == blHorizontal ? n * s.buttonW + sp : sp + s.buttonW;
    const double rowH = FButtonLayout == blHorizontal ? s.buttonH : n * s.buttonH;
    Bands b = bands(s, form);
    // A row wider or higher than the button area grows the form.
    if (rowW > b.buttons.width) form.setWidth(int(std::nearbyint(rowW + 2 * FMargin)));
    if (rowH > b.buttons.height)
        form.setHeight(
            int(std::nearbyint(s.progressH + s.textH + s.captionH + rowH + 2 * FMargin + sp)));
    // The form may have grown above, so the bands have to be worked out again before anything is
    // placed in them.
    b = bands(s, form);
    const double bw = s.buttonW - sp, bh = s.buttonH - sp;
    for (size_t i = 0; i < Buttons.size(); ++i) {
        TVzSmoothMessageDialogButton& btn = *Buttons[i];
        double x, y;
        if (FButtonLayout == blHorizontal) {
            double start = b.buttons.x;
            // A row narrower than the band is centred; otherwise it starts at the band's left
            // edge.
            if (rowW < b.buttons.width) start += std::max((b.buttons.width - rowW) / 2, 0.0);
            x = start + double(i) * bw + double(i + 1) * sp;
            y = b.buttons.y + (b.buttons.height - bh) / 2;
        } else {
            x = b.buttons.x + (b.buttons.width - bw) / 2;
            y = b.buttons.y + double(i) * bh + double(i + 1) * sp;
        }
        btn.FBounds = {float(x), float(y), float(bw), float(bh)};
    }
    return form;
}

// Runs the markup twice: first only to measure it, then at the place its location gives, either to
// draw it or to test a point. Drawing and hit test share this path, so a link reacts exactly where
// it is seen. The point is in form coordinates, like the band. Returns whether the point hit
// something, and fills in the anchor if one is asked for.
bool TVzSmoothMessageDialog::placeText(TGPGraphics* g, const gp::RectF& band, int hitX, int hitY,
                                       bool hitTest, std::string* anchor) {
    markup::Params p = measuring(HTMLText);
    p.rect = {int(std::nearbyint(band.x)), int(std::nearbyint(band.y)),
              int(std::nearbyint(band.x + band.width)), int(std::nearbyint(band.y + band.height))};
    markup::Result m;
    MarkupDrawGDIP(g, HTMLText.Font(), HTMLText.Text(), p, Images, PictureContainer, m);
    const QPointF at = placeIn(band, m.measuredWidth, m.measuredHeight, HTMLText.Location(),
                               HTMLText.Left(), HTMLText.Top());
    const int x = int(std::nearbyint(at.x())), y = int(std::nearbyint(at.y()));
    p.rect = {x, y, x + m.measuredWidth, y + m.measuredHeight};
    p.measureOnly = false;
    p.hitTestOnly = hitTest;
    p.hitX = hitX;
    p.hitY = hitY;
    markup::Result r;
    MarkupDrawGDIP(g, HTMLText.Font(), HTMLText.Text(), p, Images, PictureContainer, r);
    if (anchor) *anchor = r.hitAnchor;
    return r.hit;
}

std::string TVzSmoothMessageDialog::AnchorAt(const DialogSizes& s, QSize form, int x, int y) {
    if (HTMLText.Text().empty()) return {};
    // A hit test draws nothing, so a surface of one pixel is enough to carry the text measuring.
    Scratch sc;
    std::string anchor;
    placeText(&sc.g, bands(s, form).text, x, y, true, &anchor);
    return anchor;
}

void TVzSmoothMessageDialog::DrawSurface(QImage& surface, const DialogSizes& s) {
    // The fills can be translucent, so anything left in the surface would show through them. The
    // margin also has to stay empty, because redraw cuts the window's shape from it.
    surface.fill(Qt::transparent);
    QPainter painter(&surface);
    TGPGraphics g(&painter);
    g.SetSmoothingMode(gp::SmoothingModeAntiAlias);
    g.SetTextRenderingHint(4);
    // The size is taken in logical units, the same as the button bounds and the mouse positions,
    // even when the surface has more pixels.
    const Bands b = bands(s, surface.deviceIndependentSize().toSize());
    Fill.Fill(&g, b.inner);
    if (b.buttons.width != 0 && b.buttons.height != 0 && !Buttons.empty()) {
        ButtonAreaFill.Fill(&g, b.buttons);
        for (int i = 0; i < int(Buttons.size()); ++i) {
            TVzSmoothMessageDialogButton& btn = *Buttons[size_t(i)];
            // The later choices win: a disabled button shows its disabled colour whatever its
            // state, a pressed one its down colour even under the mouse, and the default button's
            // focus colour shows only when none of these applies.
            TColor colour = i == FDefaultButton ? btn.ColorFocused() : btn.Color();
            if (btn.Enabled()) {
                if (btn.FDown)
                    colour = btn.ColorDown();
                else if (btn.FHover)
                    colour = btn.HoverColor();
            } else {
                colour = btn.ColorDisabled();
            }
            TGDIPDialogButton painter;
            painter.setSpacing(btn.Spacing());
            painter.setLayout(btn.PictureLocation());
            painter.setFont(FButtonFont);
            const gp::RectF& r = btn.FBounds;
            painter.Draw(&g, btn.Caption(), roundEven(r.x), roundEven(r.y), roundEven(r.width),
                         roundEven(r.height), colour, btn.BorderColor(), btn.BorderWidth(),
                         btn.BorderOpacity(), btn.Opacity(), btn.BorderColor() != clNone, btn.FDown,
                         &btn.Picture, false);
            // The dotted frame starts one pixel outside the left and top edges and ends on the
            // right and bottom ones. A default index outside the list, such as -1, marks no
            // button.
            if (i == FDefaultButton) {
                std::unique_ptr<TGPGraphicsPath> path(CreateRoundRectPath(
                    {r.x - 1, r.y - 1, r.width + 1, r.height + 1}, kFocusRounding, rtBoth));
                TGPPen pen(MakeAlphaColor(255, clBlack), 1);
                pen.SetDashStyle(gp::DashStyleDot);
                g.DrawPath(&pen, path.get());
            }
        }
    }
    if (b.caption.height != 0) {
        CaptionFill.Fill(&g, b.caption);
        if (!Caption.empty()) {
            std::unique_ptr<TGPFont> font(CreateGPFont(&g, FCaptionFont));
            TGPStringFormat format;
            gp::RectF box;
            g.MeasureString(utf16(Caption), font.get(),
                            {0, 0, float(kMeasureSize), float(kMeasureSize)}, &format, box);
            const QPointF at = placeIn(b.caption, box.width, box.height, FCaptionLocation,
                                       FCaptionLeft, FCaptionTop);
            TGPSolidBrush brush(ColorToGPColor(FCaptionFont.color));
            g.DrawAnsiString(Caption, font.get(),
                             {float(at.x()), float(at.y()), box.width, box.height}, &format,
                             &brush);
        }
    }
    if (b.text.height != 0 && !HTMLText.Text().empty()) placeText(&g, b.text, 0, 0, false, nullptr);
    // For a custom place the band has no height, but placeIn then uses only the bar's own left and
    // top.
    if (FProgressVisible) {
        const QPointF at = placeIn(b.progress, FProgressWidth, FProgressHeight, FProgressPosition,
                                   FProgressLeft, FProgressTop);
        const int x = int(std::nearbyint(at.x())), y = int(std::nearbyint(at.y()));
        ProgressAppearance.Draw(&g, {x, y, x + FProgressWidth, y + FProgressHeight},
                                FProgressMinimum, FProgressMaximum, progressValue_);
    }
}

void TVzSmoothMessageDialog::RefreshDialog() {
    // Without a form there is nothing to lay out; ExecuteDialog calls this again once it has made
    // one.
    if (!form_) return;
    ++refreshes_;
    sizes_ = Measure();
    // The order matters: the buttons are placed from the fresh sizes, the form takes the size that
    // comes back, and only then is its surface drawn. The sizes stay in sizes_ for redraws and hit
    // tests until the next refresh.
    QSize size = PlaceButtons(sizes_, FormSize(sizes_));
    form_->setFixedSize(size);
    form_->redraw();
}

int TVzSmoothMessageDialog::ExecuteDialog(QWidget* owner) {
    if (!owner && Application::instance()) owner = Application::instance()->mainForm();
    // One dialog shows one form at a time; a second call while it is open gives mrNone.
    if (form_) return mrNone;
    form_ = new TVzSmoothMessageDialogForm(owner, this);
    // The layout comes before the placing, since centring needs the form's final size.
    RefreshDialog();
    place(owner);
    if (!FModal) {
        form_->showForm();
        // A non-modal dialog returns at once, so this mrOk says only that it was shown and not
        // what the user chose.
        return mrOk;
    }
    const int result = form_->showModal();
    delete form_;
    form_ = nullptr;
    return result;
}

// The window's place by the position rule; the default rules leave it where
// the window system puts a new window.
void TVzSmoothMessageDialog::place(QWidget* owner) {
    switch (Position) {
    case poDesigned: form_->move(DialogLeft, DialogTop); break;
    case poScreenCenter:
    case poDesktopCenter: form_->centreOnScreen(); break;
    case poMainFormCenter: {
        Form* main = Application::instance() ? Application::instance()->mainForm() : nullptr;
        if (!main) {
            form_->centreOnScreen();
            break;
        }
        const QRect g = main->geometry();
        // A main form at 100 and 800 wide with a dialog 300 wide puts the dialog at 100 + 250 =
        // 350. A dialog larger than the main form sticks out evenly on both sides.
        form_->move(g.left() + (g.width() - form_->width()) / 2,
                    g.top() + (g.height() - form_->height()) / 2);
        break;
    }
    case poOwnerFormCenter:
        if (owner)
            form_->centreOnOwner();
        else
            form_->centreOnScreen();
        break;
    case poDefault:
    case poDefaultPosOnly:
    case poDefaultSizeOnly: break;
    }
}

// The button that Space and Enter press, or nullptr when the index is outside the list or the
// button is disabled. Both keyDown and keyUp go through here, so a disabled default button reacts
// to neither.
TVzSmoothMessageDialogButton* TVzSmoothMessageDialog::enabledDefault() const {
    if (FDefaultButton < 0 || FDefaultButton >= int(Buttons.size())) return nullptr;
    TVzSmoothMessageDialogButton* b = Buttons[size_t(FDefaultButton)].get();
    return b->Enabled() ? b : nullptr;
}

bool TVzSmoothMessageDialog::Execute(QWidget* owner) {
    const int r = ExecuteDialog(owner);
    return r == mrOk || r == mrYes;
}

void TVzSmoothMessageDialog::CloseDialog(int result) {
    if (!form_) return;
    if (form_->isModal()) {
        // Here only the result is set. The form has to stay until showModal returns in
        // ExecuteDialog, which then deletes it.
        form_->setModalResult(result);
        return;
    }
    bool canClose = true;
    // The handler's answer counts only when callHandler returns true; otherwise the dialog closes.
    if (bool c = canClose; callHandler(OnCanClose, this, c, result)) canClose = c;
    if (!canClose) return;
    callHandler(OnClose, this);
    // Both links are cut before the form is hidden, so its later events find no dialog and a new
    // ExecuteDialog can make another form. The deletion is put off because this call may come from
    // one of the form's own mouse or key handlers, which still has to return.
    TVzSmoothMessageDialogForm* f = form_;
    form_ = nullptr;
    f->dialog_ = nullptr;
    f->hide();
    f->deleteLater();
}

// ---- form ----------------------------------------------------------------------------------

TVzSmoothMessageDialogForm::TVzSmoothMessageDialogForm(QWidget* owner,
                                                       TVzSmoothMessageDialog* dialog)
    : Form(owner, FormOptions{true, true, false, Position::Designed}), dialog_(dialog) {
    // Closing only hides the form, as ExecuteDialog deletes it itself after a modal run.
    closeAction = CloseAction::Hide;
    setAttribute(Qt::WA_TranslucentBackground);
    // Without tracking, moves would arrive only while a mouse button is held, and neither the
    // hover colour nor the link cursor would work.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

TVzSmoothMessageDialogForm::~TVzSmoothMessageDialogForm() {
    // The form can go before the dialog, for example when Qt deletes it along with its owner. The
    // comparison leaves form_ alone when it no longer points at this form.
    if (dialog_ && dialog_->form_ == this) dialog_->form_ = nullptr;
}

void TVzSmoothMessageDialogForm::redraw() {
    if (!dialog_) return;
    surface_ = faceBuffer(this, QImage::Format_ARGB32_Premultiplied);
    // This draws with the sizes of the last RefreshDialog, so a change of state such as hover
    // needs no new layout.
    dialog_->DrawSurface(surface_, dialog_->sizes_);
    // The margin is transparent: a desktop without a compositor would show
    // its empty pixels black, so the window takes the shape of what is drawn
    // (the margin lets the mouse through, as transparent pixels do).
    const QImage alpha = surface_.createAlphaMask().scaled(size());
    // The mask is in logical pixels, hence the scaling above: where the surface has two pixels per
    // unit, a form 300 wide has a mask of 600 that must shrink to 300.
    setMask(QRegion(QBitmap::fromImage(alpha)));
    update();
}

void TVzSmoothMessageDialogForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The surface replaces what is in the window, alpha included. Blending it would make
    // translucent parts denser with each repaint.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, surface_);
}

void TVzSmoothMessageDialogForm::keyDown(int key) {
    // Remembers that a press reached this form, so that keyUp can tell it from the release of a
    // key pressed before the dialog opened.
    keySeen_ = true;
    if (!dialog_ || !dialog_->EnableKeyEvents()) return;
    TVzSmoothMessageDialog& d = *dialog_;
    const int n = int(d.Buttons.size());
    switch (key) {
    // Closing may cut the link to the dialog, so this returns without the redraw below.
    case Qt::Key_Escape: d.CloseDialog(mrCancel); return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (n == 0) return;
        // The choice wraps at both ends: with three buttons, Left on 0 goes to 2 and Right on 2
        // goes to 0. From -1, Left takes the last button and Right the first. Disabled buttons are
        // not skipped.
        d.FDefaultButton = d.FDefaultButton <= 0 ? n - 1 : d.FDefaultButton - 1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (n == 0) return;
        d.FDefaultButton = d.FDefaultButton >= n - 1 ? 0 : d.FDefaultButton + 1;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        TVzSmoothMessageDialogButton* b = d.enabledDefault();
        if (!b) return;
        // The key only shows the button pressed; the dialog closes when the key comes up.
        b->FDown = true;
        break;
    }
    default: return;
    }
    redraw();
}

void TVzSmoothMessageDialogForm::keyUp(int key) {
    if (!dialog_ || !keySeen_ || !dialog_->EnableKeyEvents()) return;
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) return;
    TVzSmoothMessageDialog& d = *dialog_;
    TVzSmoothMessageDialogButton* b = d.enabledDefault();
    if (!b) return;
    // The button is raised and drawn before closing, because a modal form lives on for a while and
    // a refused close keeps the dialog open.
    b->FDown = false;
    redraw();
    d.CloseDialog(b->ButtonResult());
}

// Moves the default button on by one and from the last back to the first. Unlike the arrow keys,
// this works with key events switched off too.
void TVzSmoothMessageDialogForm::tabKey() {
    if (!dialog_ || dialog_->Buttons.empty()) return;
    TVzSmoothMessageDialog& d = *dialog_;
    d.FDefaultButton = d.FDefaultButton + 1 >= int(d.Buttons.size()) ? 0 : d.FDefaultButton + 1;
    redraw();
}

// All four edges count as inside, so where two buttons touch, a point on the shared edge belongs
// to both and mouseDown takes the first.
static bool inside(const gp::RectF& r, int x, int y) {
    return x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height;
}

void TVzSmoothMessageDialogForm::mouseDown(int x, int y) {
    if (!dialog_) return;
    TVzSmoothMessageDialog& d = *dialog_;
    if (d.OnAnchorClick) {
        const std::string a = d.AnchorAt(d.sizes_, size(), x, y);
        if (!a.empty()) callHandler(d.OnAnchorClick, this, a);
    }
    // The link's handler may have closed the dialog, and then the form must not go on.
    if (!dialog_) return;
    for (size_t i = 0; i < d.Buttons.size(); ++i) {
        TVzSmoothMessageDialogButton& b = *d.Buttons[i];
        if (b.Enabled() && inside(b.FBounds, x, y)) {
            mouseDown_ = true;
            // Only the press is recorded; mouseUp decides by this index whether it becomes a
            // click.
            pressed_ = int(i);
            b.FDown = true;
            redraw();
            return;
        }
    }
    // Elsewhere the dialog is dragged by its caption strip.
    const float strip = float(d.Margin() + d.sizes_.captionH);
    // With a margin of 5 and a caption 30 high, a press above y = 35 starts a drag. Without a
    // caption only the margin's height is left.
    if (y < (strip > d.Margin() ? strip : float(d.Margin()))) {
        dragging_ = true;
        dragFrom_ = QPoint(x, y);
    }
}

void TVzSmoothMessageDialogForm::mouseMove(int x, int y) {
    if (!dialog_) return;
    if (dragging_) {
        // Positions are relative to the form, which moves along, so the point first pressed stays
        // under the mouse. Pressed at 40 and now at 46, the form moves by 6 and the mouse is at 40
        // in it again. For this reason dragFrom_ is not updated.
        move(pos() + QPoint(x, y) - dragFrom_);
        return;
    }
    // While a button is held down, the hover state and the cursor stay as they were.
    if (mouseDown_) return;
    TVzSmoothMessageDialog& d = *dialog_;
    const bool link = !d.AnchorAt(d.sizes_, size(), x, y).empty();
    setCursor(screen::cursor(link ? screen::crHandPoint : screen::crDefault));
    bool changed = false;
    for (auto& b : d.Buttons) {
        const bool over = b->Enabled() && inside(b->FBounds, x, y);
        // Redrawing only on a real change spares a full repaint of the surface for each small
        // move.
        if (b->FHover != over) {
            b->FHover = over;
            changed = true;
        }
    }
    if (changed) redraw();
}

void TVzSmoothMessageDialogForm::mouseUp(int x, int y) {
    dragging_ = false;
    if (!dialog_) return;
    TVzSmoothMessageDialog* d = dialog_;
    mouseDown_ = false;
    // A click counts only when the mouse comes up over the button it went down on. The index is
    // checked against the list again because the buttons may have been cleared in between.
    if (pressed_ >= 0 && pressed_ < int(d->Buttons.size()) &&
        inside(d->Buttons[size_t(pressed_)]->FBounds, x, y)) {
        // The result is read and the press forgotten before closing, which can run handlers of the
        // program.
        const int result = d->Buttons[size_t(pressed_)]->ButtonResult();
        pressed_ = -1;
        d->CloseDialog(result);
        if (!dialog_) return;  // a non-modal dialog closed and let go of its form
    }
    pressed_ = -1;
    // Reached after a modal close, a refused close or a release elsewhere. The hover mark goes
    // too, and the next move sets it again.
    for (auto& b : d->Buttons) b->FDown = b->FHover = false;
    redraw();
}

void TVzSmoothMessageDialogForm::keyPressEvent(QKeyEvent* e) {
    // Alt+F4 is dropped before it reaches keyDown, so it does not count as a key seen either.
    if (e->key() == Qt::Key_F4 && (e->modifiers() & Qt::AltModifier)) return;
    // A key held down since before the dialog showed repeats here; it went
    // down elsewhere, so its release must not press a button.
    if (e->isAutoRepeat() && !keySeen_) return;
    keyDown(e->key());
}

void TVzSmoothMessageDialogForm::keyReleaseEvent(QKeyEvent* e) {
    // A held key can send repeated releases on some systems. Taking one for the real release would
    // press the button while the key is still down.
    if (!e->isAutoRepeat()) keyUp(e->key());
}

void TVzSmoothMessageDialogForm::mousePressEvent(QMouseEvent* e) {
    // The position is relative to the form and in logical units, as the button bounds are.
    const QPoint p = e->position().toPoint();
    mouseDown(p.x(), p.y());
}

void TVzSmoothMessageDialogForm::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    mouseMove(p.x(), p.y());
}

void TVzSmoothMessageDialogForm::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    mouseUp(p.x(), p.y());
}

bool TVzSmoothMessageDialogForm::event(QEvent* e) {
    // Tab is caught here because QWidget's own event() uses it to move the focus between widgets
    // before a key handler would get it. Shift+Tab arrives as another key, Key_Backtab, and goes
    // the usual way.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab) {
        tabKey();
        return true;
    }
    if (e->type() == QEvent::Leave) update();
    return Form::event(e);
}

}  // namespace vz::smooth
