// TGradButton: the push button of nearly every screen. A flat or vertically
// graded face with a one-pixel border, raised edges, a caption, an optional
// glyph and a focus rectangle, in separate colours for the normal, hovered,
// pressed and disabled looks; twelve colour schemes fill all of them at once.
//
// The face is drawn by the free function DrawGradButton from explicit inputs,
// so the gallery and the tests draw any look without events. Clicking sets the
// form's modal result and raises onClick; Enter and Esc reach the button as
// the form's dialog keys (platform/form.h). Captions are plain text: a name
// shows as written (an '&' marks the accelerator, as on every button).
#pragma once
#include <QWidget>
#include <array>
#include <cstdint>

#include "controls/widgets/widget_types.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/graphics.h"

namespace vz {

namespace gradbutton {
// Where the gradient button's glyph sits relative to its caption.
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
}  // namespace gradbutton

class Canvas;

enum TColorScheme : uint8_t {
    csNeoDesert,
    csNeoSky,
    csNeoGrass,
    csNeoSilver,
    csNeoRose,
    csNeoSun,
    csDesert,
    csGrass,
    csSky,
    csSun,
    csRose,
    csSilver,
    csCustom
};

// The 25 colours, in the order of the button's indexed colour setter.
enum GradColor {
    ColorFace,
    ColorGrad,
    ColorDark,
    ColorLight,
    ColorBorder,
    ColorText,
    OverColorFace,
    OverColorGrad,
    OverColorDark,
    OverColorLight,
    OverColorBorder,
    OverColorText,
    DownColorFace,
    DownColorGrad,
    DownColorDark,
    DownColorLight,
    DownColorBorder,
    DownColorText,
    DisabledColorFace,
    DisabledColorGrad,
    DisabledColorDark,
    DisabledColorLight,
    DisabledColorBorder,
    DisabledColorText,
    ColorFocusRect,
    kGradColorCount
};

enum TVisualState { vsNormal, vsOver, vsDown };

// One look's six colours.
struct GradLook {
    TColor face, grad, dark, light, border, text;
};

// Everything one face needs.
struct GradButtonFace {
    GradLook look{};
    bool gradient = true;
    bool ctl3D = true;
    bool pressed = false;  // caption and glyph move one pixel right and down
    bool focused = false;
    TColor focusRect = clBlack;
    QString caption;
    QFont font;
    const Bitmap* glyph = nullptr;
    bool transparentGlyph = true;
    gradbutton::TButtonLayout layout = gradbutton::blGlyphLeft;
    int spacing = 4;
};

// Where the caption and the glyph go on a face of the given size.
struct GradButtonPlace {
    QRect text;    // the caption's rectangle (tw x th)
    QPoint glyph;  // top-left of the glyph
};
GradButtonPlace MeasureGradButton(QSize face, QSize text, QSize glyph, bool hasCaption,
                                  gradbutton::TButtonLayout layout, int spacing, bool pressed);

// Draws the whole face into a canvas of the face's size.
void DrawGradButton(Canvas& c, QSize size, const GradButtonFace& f);

class TGradButton : public Control<QWidget>, public DialogKeyTarget {
public:
    explicit TGradButton(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& c);

    TColor schemeColor(GradColor i) const { return colors_[i]; }
    // Stores one colour; the scheme becomes csCustom.
    void SetSchemeColor(GradColor i, TColor c);
    TColorScheme ColorScheme() const { return scheme_; }
    void SetColorScheme(TColorScheme s);

    bool Ctl3D() const { return ctl3D_; }
    void setCtl3D(bool on);
    gradbutton::TButtonLayout Layout() const { return layout_; }
    void setLayout(gradbutton::TButtonLayout l);
    const Bitmap& Glyph() const { return glyph_; }
    void setGlyph(const Bitmap& b);
    int Spacing() const { return spacing_; }
    void setSpacing(int s);
    bool TransparentGlyph() const { return transparentGlyph_; }
    void setTransparentGlyph(bool on);
    bool Gradient() const { return gradient_; }
    void setGradient(bool on);
    bool HotTrack = true;
    bool Cancel = false;
    bool Default() const { return default_; }
    void setDefault(bool on) { default_ = on; }
    int ModalResult = 0;
    bool tabStop() const { return focusPolicy() != Qt::NoFocus; }
    void setTabStop(bool on) { setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus); }

    TVisualState visualState() const { return FVisualState; }
    bool focused() const { return FFocused; }
    // The look as painted now, and as it would be in a given state.
    GradButtonFace face() const { return faceFor(FVisualState, isEnabled(), FFocused); }
    GradButtonFace faceFor(TVisualState s, bool enabled, bool focused) const;
    // The framework click: the form's modal result, the normal look, onClick.
    void Click();

    bool dialogKey(int key, Qt::KeyboardModifiers mods) override;
    bool dialogChar(QChar c) override;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void changeEvent(QEvent*) override;
    bool ownClick() const override { return true; }

private:
    void setState(TVisualState s);
    bool canFocus() const;

    QString caption_;
    std::array<TColor, kGradColorCount> colors_{};
    TColorScheme scheme_ = csCustom;
    bool ctl3D_ = true, transparentGlyph_ = true, gradient_ = false, default_ = false;
    gradbutton::TButtonLayout layout_ = gradbutton::blGlyphLeft;
    Bitmap glyph_;
    int spacing_ = 4;
    TVisualState FVisualState = vsNormal;
    bool FMousePressed = false, FFocused = false, clickArmed_ = false;
};

}  // namespace vz
