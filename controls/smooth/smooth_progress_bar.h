// TVzSmoothProgressBar: a value between a minimum and a maximum painted by a
// TGDIPProgress, with two animations on a 10 ms timer: the shown value glides
// toward a new position (a fifteenth of the way each tick) and a white glow
// sweeps along the filled part. The main screen's bars run with both off.
// Step() is one timer tick, so the animations are tested without waiting.
#pragma once
#include <functional>
#include <memory>

#include "controls/smooth/gdip_progress.h"
#include "platform/controls.h"
#include "platform/services.h"

namespace vz::smooth {

class TVzSmoothProgressBar : public Control<QWidget> {
public:
    explicit TVzSmoothProgressBar(QWidget* parent = nullptr);
    ~TVzSmoothProgressBar() override;

    // Tab reaches the bar; on by default.
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void setTabStop(bool on) { setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus); }
    double Minimum() const { return FMinimum; }
    double Maximum() const { return FMaximum; }
    // The shown position.
    double Position() const { return P_; }
    void setMinimum(double v);
    void setMaximum(double v);
    void setPosition(double v);
    bool ProgressAnimation() const { return FProgressAnimation; }
    void setProgressAnimation(bool on);
    bool GlowAnimation() const { return FGlowAnimation; }
    void setGlowAnimation(bool on);
    double Step() const { return FStep; }
    void setStep(double v);
    TGDIPProgress& Appearance() { return appearance_; }
    void setAppearance(const TGDIPProgress& a) { appearance_.Assign(&a); }
    std::string Version() const { return "1.0.4.3"; }
    void Assign(const TVzSmoothProgressBar& s);
    void ApplyStylePreset(int n);

    std::function<void(TVzSmoothProgressBar*, double)> OnPositionChanged;

    // One tick of the 10 ms timer.
    void Tick();
    // Draws the bar on a surface its size.
    void DrawBar(TGPGraphics* g);
    double glowX() const { return G_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool progressActive() const { return FProgressAnimation; }
    void shown(double v);
    double FMinimum = 0, FMaximum = 100, FStep = 10;
    bool FProgressAnimation = true, FGlowAnimation = true;
    double T_ = 0, P_ = 0, A_ = 0, G_ = -40;
    int N_ = 3000;
    bool animating_ = false;
    IntRect last_;
    TGDIPProgress appearance_;
    std::unique_ptr<Timer> timer_;
};

}  // namespace vz::smooth
