#include "controls/smooth/smooth_message_dialog.h"

#include <QApplication>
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

std::u16string utf16(const std::string& s) {
    QString q = QString::fromStdString(s);
    return std::u16string(reinterpret_cast<const char16_t*>(q.utf16()), size_t(q.size()));
}

// A scratch surface for measuring.
struct Scratch {
    QImage img{1, 1, QImage::Format_ARGB32_Premultiplied};
    QPainter painter{&img};
    TGPGraphics g{&painter};
    Scratch() { g.SetTextRenderingHint(4); }
};

gp::RectF measureText(TGPGraphics* g, const std::string& text, const TFont& font) {
    std::unique_ptr<TGPFont> f(CreateGPFont(g, font));
    TGPStringFormat format;
    gp::RectF box;
    g->MeasureString(utf16(text), f.get(), {0, 0, float(kMeasureSize), float(kMeasureSize)},
                     &format, box);
    return box;
}

// The position of a w x h item in a band by a location (the item's own left
// and top for hlCustom).
QPointF placeIn(const gp::RectF& band, double w, double h, TVzSmoothMessageDialogLocation loc,
                int left, int top) {
    if (loc == hlCustom) return QPointF(left, top);
    const double dx = band.width - w, dy = band.height - h;
    const int col = loc % 3, row = loc / 3;
    const double x = col == 0 ? 0 : col == 1 ? dx / 2 : dx;
    const double y = row == 0 ? 0 : row == 1 ? dy / 2 : dy;
    return QPointF(x + std::nearbyint(band.x), y + std::nearbyint(band.y));
}

TColor lighter(TColor c, int percent) {
    const TColor v = colorToRGB(c);
    auto ch = [&](int shift) {
        const int x = int(v >> shift & 255);
        return TColor(std::lround(x + (255 - x) * percent / 100.0)) << shift;
    };
    return ch(0) | ch(8) | ch(16);
}

}  // namespace

struct TVzSmoothMessageDialog::Bands {
    gp::RectF inner, caption, text, progress, buttons;
};

// ---- dialog ---------------------------------------------------------------------------------

TVzSmoothMessageDialog::TVzSmoothMessageDialog() { watch(); }

TVzSmoothMessageDialog::~TVzSmoothMessageDialog() {
    if (form_) {
        form_->dialog_ = nullptr;
        delete form_;
    }
}

void TVzSmoothMessageDialog::watch() {
    for (TGDIPFill* f : {&Fill, &CaptionFill, &ButtonAreaFill})
        f->OnChange = [this] { RefreshDialog(); };
    ProgressAppearance.OnChange = [this] { RefreshDialog(); };
}

TVzSmoothMessageDialogButton& TVzSmoothMessageDialog::AddButton(const std::string& caption,
                                                                int result) {
    Buttons.push_back(std::make_unique<TVzSmoothMessageDialogButton>());
    Buttons.back()->Caption = caption;
    Buttons.back()->ButtonResult = result;
    RefreshDialog();
    return *Buttons.back();
}

void TVzSmoothMessageDialog::setHTMLText(const std::string& markup) {
    if (HTMLText.Text == markup) return;
    HTMLText.Text = markup;
    RefreshDialog();
}

void TVzSmoothMessageDialog::setProgressValue(double v) {
    if (v == progressValue_) return;
    progressValue_ = v;
    if (AutoClose && v >= ProgressMaximum && form_) CloseDialog(mrOk);
    RefreshDialog();
}

void TVzSmoothMessageDialog::ApplyStylePreset(int) {
    // The one preset the game's dialogs start from.
    Fill.setColor(0xF3E5DA);
    Fill.setColorTo(0xF0DED0);
    Fill.setOpacity(240);
    Fill.setOpacityTo(220);
    Fill.setBorderColor(clBlack);
    Fill.setRounding(5);
    CaptionFill.setColor(clWhite);
    CaptionFill.setColorTo(clWhite);
    CaptionFill.setOpacity(100);
    CaptionFill.setOpacityTo(0);
    CaptionFill.setRounding(5);
    CaptionFill.setRoundingType(rtTop);
    CaptionFont.size = 10;
    ButtonFont.size = 8;
    ButtonAreaFill.setColor(clWhite);
    ButtonAreaFill.setColorTo(clWhite);
    ButtonAreaFill.setOpacity(0);
    ButtonAreaFill.setOpacityTo(100);
    ButtonAreaFill.setRounding(5);
    ButtonAreaFill.setRoundingType(rtBottom);
    for (auto& b : Buttons) {
        b->Color = Fill.Color();
        b->ColorDown = Fill.ColorTo();
        b->HoverColor = 0xF5F9FA;
        b->ColorFocused = lighter(Fill.Color(), 10);
    }
    TGDIPFill& back = ProgressAppearance.BackGroundFill();
    back.setColor(0xFFD2AF);
    back.setColorTo(0xFFD2AF);
    back.setBorderColor(0xC0C0C0);
    TGDIPFill& prog = ProgressAppearance.ProgressFill();
    prog.setColor(0xAAD9FF);
    prog.setColorTo(0x6EBBFF);
    prog.setColorMirror(0x42AEFE);
    prog.setColorMirrorTo(0x7AE1FE);
    prog.setBorderColor(0xFFD1AD);
    prog.setGradientMirrorType(gtVertical);
}

DialogSizes TVzSmoothMessageDialog::Measure() {
    Scratch s;
    DialogSizes d;
    if (!Buttons.empty()) {
        for (auto& b : Buttons) {
            gp::RectF box = measureText(&s.g, b->Caption, ButtonFont);
            double w = box.width, h = box.height;
            if (!b->Picture.isEmpty()) {
                if (b->Picture.width() == 0) b->Picture.measure();
                const int pw = b->Picture.width(), ph = b->Picture.height();
                const bool side =
                    b->PictureLocation == blPictureLeft || b->PictureLocation == blPictureRight;
                const bool stack =
                    b->PictureLocation == blPictureBottom || b->PictureLocation == blPictureTop;
                w = side ? pw + w + b->Spacing : pw;
                h = stack ? ph + h + b->Spacing : ph;
            }
            w = std::max(w + kButtonPad + ButtonSpacing, kMinButtonW);
            h = std::max(h + kButtonPad + ButtonSpacing, kMinButtonH);
            d.buttonW = std::max(d.buttonW, w);
            d.buttonH = std::max(d.buttonH, h);
        }
        d.totalW = d.buttonW;
        d.totalH = d.buttonH;
    }
    if (!Caption.empty()) {
        d.captionH = CaptionHeight;
        d.captionW = measureText(&s.g, Caption, CaptionFont).width + kCaptionPad;
        d.totalH += d.captionH;
        d.totalW = std::max(d.totalW, d.captionW);
    }
    if (!HTMLText.Text.empty()) {
        markup::Params p;
        p.rect = {0, 0, int(kMeasureSize), int(kMeasureSize)};
        p.measureOnly = true;
        p.shadowOffset = HTMLText.ShadowOffset;
        p.urlColor = HTMLText.URLColor;
        p.shadowColor = HTMLText.ShadowColor;
        p.lineSpacing = kMarkupLineSpacing;
        markup::Result r;
        MarkupDrawGDIP(&s.g, HTMLText.Font, HTMLText.Text, p, Images, PictureContainer, r);
        d.textH = r.measuredHeight + kTextPad + HTMLText.Top;
        d.textW = r.measuredWidth + kTextPad + HTMLText.Left;
        d.totalH += d.textH;
        d.totalW = std::max(d.totalW, d.textW);
    }
    if (ProgressVisible && ProgressPosition != hlCustom) {
        d.progressH = ProgressHeight + kProgressPadH;
        d.progressW = ProgressWidth + kProgressPadW;
        d.totalH += d.progressH;
        d.totalW = std::max(d.totalW, d.progressW);
    }
    d.totalH += Margin;
    d.totalW += 2 * Margin;
    return d;
}

QSize TVzSmoothMessageDialog::FormSize(const DialogSizes& s) const {
    return QSize(int(std::nearbyint(s.totalW)), int(std::nearbyint(2 * Margin + s.totalH)));
}

TVzSmoothMessageDialog::Bands TVzSmoothMessageDialog::bands(const DialogSizes& s,
                                                            QSize form) const {
    Bands b;
    const float m = float(Margin);
    b.inner = {m, m, float(form.width() - 1) - 2 * m, float(form.height() - 1) - 2 * m};
    const gp::RectF& i = b.inner;
    b.caption = {i.x, i.y, i.width, float(s.captionH)};
    b.text = {i.x + kTextInset, i.y + float(s.captionH), i.width - 2 * kTextInset, float(s.textH)};
    b.progress = {i.x, i.y + float(s.captionH + s.textH), i.width, float(s.progressH)};
    const float used = float(s.textH + s.captionH + s.progressH);
    b.buttons = {i.x, i.y + used, i.width, i.height - used};
    return b;
}

QSize TVzSmoothMessageDialog::PlaceButtons(const DialogSizes& s, QSize form) {
    if (Buttons.empty()) return form;
    const double n = double(Buttons.size()), sp = ButtonSpacing;
    const double rowW = ButtonLayout == blHorizontal ? n * s.buttonW + sp : sp + s.buttonW;
    const double rowH = ButtonLayout == blHorizontal ? s.buttonH : n * s.buttonH;
    Bands b = bands(s, form);
    // A row wider or higher than the button area grows the form.
    if (rowW > b.buttons.width) form.setWidth(int(std::nearbyint(rowW + 2 * Margin)));
    if (rowH > b.buttons.height)
        form.setHeight(
            int(std::nearbyint(s.progressH + s.textH + s.captionH + rowH + 2 * Margin + sp)));
    b = bands(s, form);
    const double bw = s.buttonW - sp, bh = s.buttonH - sp;
    for (size_t i = 0; i < Buttons.size(); ++i) {
        TVzSmoothMessageDialogButton& btn = *Buttons[i];
        double x, y;
        if (ButtonLayout == blHorizontal) {
            double start = b.buttons.x;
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

bool TVzSmoothMessageDialog::placeText(TGPGraphics* g, const gp::RectF& band, int hitX, int hitY,
                                       bool hitTest, std::string* anchor) {
    markup::Params p;
    p.rect = {int(std::nearbyint(band.x)), int(std::nearbyint(band.y)),
              int(std::nearbyint(band.x + band.width)), int(std::nearbyint(band.y + band.height))};
    p.measureOnly = true;
    p.shadowOffset = HTMLText.ShadowOffset;
    p.urlColor = HTMLText.URLColor;
    p.shadowColor = HTMLText.ShadowColor;
    p.lineSpacing = kMarkupLineSpacing;
    markup::Result m;
    MarkupDrawGDIP(g, HTMLText.Font, HTMLText.Text, p, Images, PictureContainer, m);
    const QPointF at = placeIn(band, m.measuredWidth, m.measuredHeight, HTMLText.Location,
                               HTMLText.Left, HTMLText.Top);
    const int x = int(std::nearbyint(at.x())), y = int(std::nearbyint(at.y()));
    p.rect = {x, y, x + m.measuredWidth, y + m.measuredHeight};
    p.measureOnly = false;
    p.hitTestOnly = hitTest;
    p.hitX = hitX;
    p.hitY = hitY;
    markup::Result r;
    MarkupDrawGDIP(g, HTMLText.Font, HTMLText.Text, p, Images, PictureContainer, r);
    if (anchor) *anchor = r.hitAnchor;
    return r.hit;
}

std::string TVzSmoothMessageDialog::AnchorAt(const DialogSizes& s, QSize form, int x, int y) {
    if (HTMLText.Text.empty()) return {};
    Scratch sc;
    std::string anchor;
    placeText(&sc.g, bands(s, form).text, x, y, true, &anchor);
    return anchor;
}

void TVzSmoothMessageDialog::DrawSurface(QImage& surface, const DialogSizes& s) {
    surface.fill(Qt::transparent);
    QPainter painter(&surface);
    TGPGraphics g(&painter);
    g.SetSmoothingMode(gp::SmoothingModeAntiAlias);
    g.SetTextRenderingHint(4);
    const Bands b = bands(s, surface.deviceIndependentSize().toSize());
    Fill.Fill(&g, b.inner);
    if (b.buttons.width != 0 && b.buttons.height != 0 && !Buttons.empty()) {
        ButtonAreaFill.Fill(&g, b.buttons);
        for (int i = 0; i < int(Buttons.size()); ++i) {
            TVzSmoothMessageDialogButton& btn = *Buttons[size_t(i)];
            TColor colour = i == DefaultButton ? btn.ColorFocused : btn.Color;
            if (btn.Enabled) {
                if (btn.FDown)
                    colour = btn.ColorDown;
                else if (btn.FHover)
                    colour = btn.HoverColor;
            } else {
                colour = btn.ColorDisabled;
            }
            TGDIPDialogButton painter;
            painter.setSpacing(btn.Spacing);
            painter.setLayout(btn.PictureLocation);
            painter.setFont(ButtonFont);
            const gp::RectF& r = btn.FBounds;
            painter.Draw(&g, btn.Caption, roundEven(r.x), roundEven(r.y), roundEven(r.width),
                         roundEven(r.height), colour, btn.BorderColor, btn.BorderWidth,
                         btn.BorderOpacity, btn.Opacity, btn.BorderColor != clNone, btn.FDown,
                         &btn.Picture, false);
            if (i == DefaultButton) {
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
            std::unique_ptr<TGPFont> font(CreateGPFont(&g, CaptionFont));
            TGPStringFormat format;
            gp::RectF box;
            g.MeasureString(utf16(Caption), font.get(),
                            {0, 0, float(kMeasureSize), float(kMeasureSize)}, &format, box);
            const QPointF at =
                placeIn(b.caption, box.width, box.height, CaptionLocation, CaptionLeft, CaptionTop);
            TGPSolidBrush brush(ColorToGPColor(CaptionFont.color));
            g.DrawAnsiString(Caption, font.get(),
                             {float(at.x()), float(at.y()), box.width, box.height}, &format,
                             &brush);
        }
    }
    if (b.text.height != 0 && !HTMLText.Text.empty()) placeText(&g, b.text, 0, 0, false, nullptr);
    if (ProgressVisible) {
        const QPointF at = placeIn(b.progress, ProgressWidth, ProgressHeight, ProgressPosition,
                                   ProgressLeft, ProgressTop);
        const int x = int(std::nearbyint(at.x())), y = int(std::nearbyint(at.y()));
        ProgressAppearance.Draw(&g, {x, y, x + ProgressWidth, y + ProgressHeight}, ProgressMinimum,
                                ProgressMaximum, progressValue_);
    }
}

void TVzSmoothMessageDialog::RefreshDialog() {
    if (!form_) return;
    sizes_ = Measure();
    QSize size = PlaceButtons(sizes_, FormSize(sizes_));
    form_->setFixedSize(size);
    form_->redraw();
}

int TVzSmoothMessageDialog::ExecuteDialog(QWidget* owner) {
    if (!owner && Application::instance()) owner = Application::instance()->mainForm();
    if (form_) return mrNone;
    form_ = new TVzSmoothMessageDialogForm(owner, this);
    RefreshDialog();
    if (owner)
        form_->centreOnOwner();
    else
        form_->centreOnScreen();
    if (!Modal) {
        form_->showForm();
        return mrOk;
    }
    const int result = form_->showModal();
    delete form_;
    form_ = nullptr;
    return result;
}

bool TVzSmoothMessageDialog::Execute(QWidget* owner) {
    const int r = ExecuteDialog(owner);
    return r == mrOk || r == mrYes;
}

void TVzSmoothMessageDialog::CloseDialog(int result) {
    if (!form_) return;
    if (form_->isModal()) {
        form_->setModalResult(result);
        return;
    }
    bool canClose = true;
    if (bool c = canClose; callHandler(OnCanClose, this, c, result)) canClose = c;
    if (!canClose) return;
    callHandler(OnClose, this);
    TVzSmoothMessageDialogForm* f = form_;
    form_ = nullptr;
    f->dialog_ = nullptr;
    f->hide();
    f->deleteLater();
}

// ---- form ----------------------------------------------------------------------------------

TVzSmoothMessageDialogForm::TVzSmoothMessageDialogForm(QWidget* owner,
                                                       TVzSmoothMessageDialog* dialog)
    : Form(owner, FormOptions{true, true, false, Position::OwnerCenter}), dialog_(dialog) {
    closeAction = CloseAction::Hide;
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

TVzSmoothMessageDialogForm::~TVzSmoothMessageDialogForm() {
    if (dialog_ && dialog_->form_ == this) dialog_->form_ = nullptr;
}

void TVzSmoothMessageDialogForm::redraw() {
    if (!dialog_) return;
    surface_ = faceBuffer(this, QImage::Format_ARGB32_Premultiplied);
    dialog_->DrawSurface(surface_, dialog_->sizes_);
    update();
}

void TVzSmoothMessageDialogForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, surface_);
}

void TVzSmoothMessageDialogForm::keyDown(int key) {
    keySeen_ = true;
    if (!dialog_ || !dialog_->EnableKeyEvents) return;
    TVzSmoothMessageDialog& d = *dialog_;
    const int n = int(d.Buttons.size());
    auto valid = [&] {
        return d.DefaultButton >= 0 && d.DefaultButton < n &&
               d.Buttons[size_t(d.DefaultButton)]->Enabled;
    };
    switch (key) {
    case Qt::Key_Escape: d.CloseDialog(mrCancel); return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (n == 0) return;
        d.DefaultButton = d.DefaultButton <= 0 ? n - 1 : d.DefaultButton - 1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (n == 0) return;
        d.DefaultButton = d.DefaultButton >= n - 1 ? 0 : d.DefaultButton + 1;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!valid()) return;
        d.Buttons[size_t(d.DefaultButton)]->FDown = true;
        break;
    default: return;
    }
    redraw();
}

void TVzSmoothMessageDialogForm::keyUp(int key) {
    if (!dialog_ || !keySeen_ || !dialog_->EnableKeyEvents) return;
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) return;
    TVzSmoothMessageDialog& d = *dialog_;
    const int n = int(d.Buttons.size());
    if (d.DefaultButton < 0 || d.DefaultButton >= n || !d.Buttons[size_t(d.DefaultButton)]->Enabled)
        return;
    TVzSmoothMessageDialogButton& b = *d.Buttons[size_t(d.DefaultButton)];
    b.FDown = false;
    redraw();
    d.CloseDialog(b.ButtonResult);
}

void TVzSmoothMessageDialogForm::tabKey() {
    if (!dialog_ || dialog_->Buttons.empty()) return;
    TVzSmoothMessageDialog& d = *dialog_;
    d.DefaultButton = d.DefaultButton + 1 >= int(d.Buttons.size()) ? 0 : d.DefaultButton + 1;
    redraw();
}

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
    if (!dialog_) return;
    for (size_t i = 0; i < d.Buttons.size(); ++i) {
        TVzSmoothMessageDialogButton& b = *d.Buttons[i];
        if (b.Enabled && inside(b.FBounds, x, y)) {
            mouseDown_ = true;
            pressed_ = int(i);
            b.FDown = true;
            redraw();
            return;
        }
    }
    // Elsewhere the dialog is dragged by its caption strip.
    const float strip = float(d.Margin + d.sizes_.captionH);
    if (y < (strip > d.Margin ? strip : float(d.Margin))) {
        dragging_ = true;
        dragFrom_ = QPoint(x, y);
    }
}

void TVzSmoothMessageDialogForm::mouseMove(int x, int y) {
    if (!dialog_) return;
    if (dragging_) {
        move(pos() + QPoint(x, y) - dragFrom_);
        return;
    }
    if (mouseDown_) return;
    TVzSmoothMessageDialog& d = *dialog_;
    const bool link = !d.AnchorAt(d.sizes_, size(), x, y).empty();
    setCursor(screen::cursor(link ? screen::crHandPoint : screen::crDefault));
    bool changed = false;
    for (auto& b : d.Buttons) {
        const bool over = b->Enabled && inside(b->FBounds, x, y);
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
    if (pressed_ >= 0 && pressed_ < int(d->Buttons.size()) &&
        inside(d->Buttons[size_t(pressed_)]->FBounds, x, y)) {
        const int result = d->Buttons[size_t(pressed_)]->ButtonResult;
        pressed_ = -1;
        d->CloseDialog(result);
        if (!dialog_) return;  // a non-modal dialog closed and let go of its form
    }
    pressed_ = -1;
    for (auto& b : d->Buttons) b->FDown = b->FHover = false;
    redraw();
}

void TVzSmoothMessageDialogForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F4 && (e->modifiers() & Qt::AltModifier)) return;
    // A key held down since before the dialog showed repeats here; it went
    // down elsewhere, so its release must not press a button.
    if (e->isAutoRepeat() && !keySeen_) return;
    keyDown(e->key());
}

void TVzSmoothMessageDialogForm::keyReleaseEvent(QKeyEvent* e) {
    if (!e->isAutoRepeat()) keyUp(e->key());
}

void TVzSmoothMessageDialogForm::mousePressEvent(QMouseEvent* e) {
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
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab) {
        tabKey();
        return true;
    }
    if (e->type() == QEvent::Leave) update();
    return Form::event(e);
}

}  // namespace vz::smooth
