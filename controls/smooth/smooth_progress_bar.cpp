/*
 * Keeps a target, a shown value and a glow position, and moves the last two from one timer. The
 * setters store the target T_; Tick steps A_ and P_ toward it through shown, which also reports
 * the value to OnPositionChanged. With the progress animation off, setPosition calls shown
 * directly. Tick measures the glow's way by the filled width in last_, the rectangle DrawBar
 * stored at the last paint. Painting draws the appearance first and the glow over it.
 */
#include "controls/smooth/smooth_progress_bar.h"

#include <QPainter>
#include <cmath>

#include "platform/handler.h"

namespace vz::smooth {

namespace {
constexpr int kTickMs = 10;
constexpr int kBarWidth = 150, kBarHeight = 17;
constexpr double kGlideShare = 15;  // each tick covers 1/15 of what is left
constexpr double kSettle = 0.000001;
constexpr double kGlowStep = 3, kGlowWidth = 30;
// Between two sweeps the glow waits 1500 / 10 = 150 ticks, 1.5 s at 10 ms.
constexpr int kGlowRest = 1500, kGlowCount = 10;
constexpr uint8_t kGlowAlpha = 120;

struct BarPreset {
    TColor back, backBorder, color, colorTo, mirror, mirrorTo, border;
};
constexpr TColor kFace = 0xFF00000F;
// Indexed by preset number: the row of zeros holds the place of 8, which ApplyStylePreset refuses,
// so that 9 to 12 find their own rows.
constexpr BarPreset kBarPresets[] = {
    {0xFFD2AF, 0xC0C0C0, 0xFCE1CB, 0xE0A57D, clNone, clNone, 0x962D00},
    {0xE6D8D8, 0xC0C0C0, 0xECE2E1, 0xB39698, clNone, clNone, 0x947C7C},
    {0xCFF0EA, 0xC0C0C0, 0xCFF0EA, 0x8CC0B1, clNone, clNone, 0x588060},
    {0xF2F2F2, 0xC0C0C0, 0xFFFFFF, 0xC9D1D5, clNone, clNone, 0x808080},
    {0xFFD2AF, 0xC0C0C0, 0xFFEFE3, 0xFFDDC4, 0xFFD1AD, 0xFFDBC0, 0xFFD1AD},
    {0x5C534C, 0xC0C0C0, 0xF9F8F8, 0xE4E2DF, 0xD1CBC7, 0xE2DEDB, 0x000000},
    {0xB6B6B6, 0xC0C0C0, 0xFFFFFF, kFace, clNone, clNone, 0x000000},
    {0xF5F9FA, 0xC0C0C0, 0xF5F9FA, 0xA8C0C0, clNone, clNone, 0x962D00},
    {0, 0, 0, 0, 0, 0, 0},
    {0xCAC1BA, 0xC0C0C0, 0xFAEEEB, 0xE5DBD7, 0xE2D8D4, 0xD1C7C5, 0x000000},
    {0xFDF8F1, 0xFDDE99, 0xFDF8F1, 0xFCEFD5, clNone, clNone, 0xFDDE99},
    {0xFDF8F1, 0xFDDE99, 0xFDFBFA, 0xFDF3EB, clNone, clNone, 0xFBD6B8},
    {kFace, 0x808080, 0xC0C0C0, 0xC0C0C0, clNone, clNone, 0x808080},
};
}  // namespace

TVzSmoothProgressBar::TVzSmoothProgressBar(QWidget* parent) : Control<QWidget>(parent) {
    resize(kBarWidth, kBarHeight);
    setTabStop(true);
    appearance_.OnChange = [this] { update(); };
    timer_ = std::make_unique<Timer>(this, kTickMs);
    timer_->onTimer = [this] { Tick(); };
}

// timer_ is declared last and so destroyed first, before the appearance its ticks read.
TVzSmoothProgressBar::~TVzSmoothProgressBar() = default;

void TVzSmoothProgressBar::shown(double v) {
    P_ = A_ = v;
    callHandler(OnPositionChanged, this, P_);
}

void TVzSmoothProgressBar::setPosition(double v) {
    // Compared with the old target, so this must come before T_ changes: a gap of 0.001 or more
    // means a glide is still under way.
    const bool busy = progressActive() && std::fabs(A_ - T_) >= 0.001;
    T_ = std::min(FMaximum, std::max(v, FMinimum));
    if (busy) {
        P_ = A_ = T_;  // a new position during a glide ends the glide at once
        update();
    }
    if (progressActive()) {
        // Even after a glide was cut short above, the next tick finds the value settled and
        // reports it through shown.
        animating_ = true;
    } else {
        shown(T_);
        update();
    }
}

void TVzSmoothProgressBar::setMinimum(double v) {
    if (v == FMinimum) return;
    FMinimum = v;
    if (v > P_) {
        // With the animation on only the target moves; Tick still glides there, because it tests
        // the gap between T_ and A_ besides animating_.
        if (!progressActive()) P_ = A_ = v;
        T_ = v;
    }
    update();
}

void TVzSmoothProgressBar::setMaximum(double v) {
    if (v == FMaximum) return;
    FMaximum = v;
    if (v < P_) {
        if (!progressActive()) P_ = A_ = v;
        T_ = v;
    }
    update();
}

void TVzSmoothProgressBar::setProgressAnimation(bool on) {
    if (on != FProgressAnimation) {
        FProgressAnimation = on;
        update();
    }
    // The flag is already off here, so setPosition jumps to the target and ends a running glide.
    if (!on) setPosition(T_);
}

void TVzSmoothProgressBar::setGlowAnimation(bool on) {
    if (on == FGlowAnimation) return;
    FGlowAnimation = on;
    update();
}

void TVzSmoothProgressBar::setStep(double v) {
    if (v == FStep) return;
    FStep = v;
    update();
}

void TVzSmoothProgressBar::Assign(const TVzSmoothProgressBar& s) {
    if (&s == this) return;
    FStep = s.FStep;
    FMinimum = s.FMinimum;
    FMaximum = s.FMaximum;
    P_ = s.P_;
    FGlowAnimation = s.FGlowAnimation;
    FProgressAnimation = s.FProgressAnimation;
    appearance_.Assign(&s.appearance_);
    update();
}

void TVzSmoothProgressBar::ApplyStylePreset(int n) {
    if (n < 0 || n > 12 || n == 8) return;
    const BarPreset& p = kBarPresets[n];
    TGDIPFill& back = appearance_.BackGroundFill();
    TGDIPFill& prog = appearance_.ProgressFill();
    back.setColor(p.back);
    back.setColorTo(p.back);
    back.setBorderColor(p.backBorder);
    prog.setColor(p.color);
    prog.setColorTo(p.colorTo);
    prog.setColorMirror(p.mirror);
    prog.setColorMirrorTo(p.mirrorTo);
    prog.setBorderColor(p.border);
    if (n != 12) prog.setGradientMirrorType(gtVertical);
}

void TVzSmoothProgressBar::Tick() {
    if ((progressActive() && animating_) || std::fabs(T_ - A_) > 0) {
        double c = A_;
        // From 0 to 100 the first steps are 6.67 and 6.22, then ever smaller ones. The floor
        // kSettle lets the value arrive, where a pure fifteenth would only creep closer.
        const double s = std::max(std::fabs(T_ - A_) / kGlideShare, kSettle);
        bool moved = false;
        if (c > T_ - kSettle && c < T_ + kSettle) {
            c = T_;
        } else {
            c = c >= T_ ? c - s : c + s;
            moved = true;
        }
        if (moved) {
            shown(c);
        } else {
            animating_ = false;
            shown(T_);
        }
        update();
    }
    if (P_ > FMinimum && FGlowAnimation) {
        // N_ starts at 3000, so the first sweep needs no wait. Once G_ passes the filled width it
        // returns to -60 and stands still until N_ has counted from 0 to 1500 again.
        if (N_ >= kGlowRest) G_ += kGlowStep;
        const gp::RectF pr = appearance_.GetProgressRect(last_, FMinimum, FMaximum, P_);
        if (pr.width >= G_) {
            N_ += kGlowCount;
        } else {
            N_ = 0;
            G_ = -60;
        }
        update();
    }
}

void TVzSmoothProgressBar::DrawBar(TGPGraphics* g) {
    g->SetSmoothingMode(gp::SmoothingModeAntiAlias);
    g->SetTextRenderingHint(5);
    last_ = {0, 0, width(), height()};
    appearance_.Draw(g, last_, FMinimum, FMaximum, P_);
    if (FGlowAnimation && P_ > 0) {
        const gp::RectF pr = appearance_.GetProgressRect(last_, FMinimum, FMaximum, P_);
        const IntRect ir = appearance_.GetInsideRect(last_);
        // Keeps the glow inside the filled part, although its two halves reach 30 pixels to either
        // side of G_.
        TGPRegion clip(pr);
        g->SetClip(&clip, gp::CombineModeReplace);
        const float gx = float(G_), y = float(ir.top), h = float(ir.height());
        const gp::ARGB clear = MakeAlphaColor(0, clWhite),
                       glow = MakeAlphaColor(kGlowAlpha, clWhite);
        // The left half brightens toward G_ and the right half fades from it. Each brush is a
        // pixel larger than its rectangle on every side, so the gradient does not start over at
        // the edge.
        TGPLinearGradientBrush a({gx - float(kGlowWidth) - 1, y - 1, float(kGlowWidth) + 2, h + 2},
                                 clear, glow, gp::LinearGradientModeHorizontal);
        g->FillRectangle(&a, gx - float(kGlowWidth), y, float(kGlowWidth), h);
        TGPLinearGradientBrush b({gx - 1, y - 1, float(kGlowWidth) + 2, h + 2}, glow, clear,
                                 gp::LinearGradientModeHorizontal);
        g->FillRectangle(&b, gx, y, float(kGlowWidth), h);
        g->ResetClip();
    }
}

void TVzSmoothProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TGPGraphics g(&painter);
    DrawBar(&g);
}

}  // namespace vz::smooth
