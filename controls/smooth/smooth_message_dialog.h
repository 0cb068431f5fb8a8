// TVzSmoothMessageDialog: a message box drawn wholly through GDI+ on a
// borderless translucent window - an optional caption band, a markup text, an
// optional progress bar and a row or column of buttons, on a filled rounded
// background that floats with a transparent margin. The screens set the
// markup text and call Execute ("Ok" gives true) or ExecuteDialog (the
// button's result; Escape gives 2).
//
// The buttons are plain records: after changing one, call RefreshDialog().
// Measuring, placing and drawing are functions of the dialog (Measure,
// PlaceButtons, DrawSurface), so the layout is tested without a window.
#pragma once
#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/smooth/dialog_button.h"
#include "controls/smooth/gdip_progress.h"
#include "platform/form.h"

namespace vz {
class ImageList;
}

namespace vz::smooth {

class TGDIPPictureContainer;
class TVzSmoothMessageDialog;

enum TVzSmoothMessageDialogLocation {
    hlTopLeft,
    hlTopCenter,
    hlTopRight,
    hlCenterLeft,
    hlCenterCenter,
    hlCenterRight,
    hlBottomLeft,
    hlBottomCenter,
    hlBottomRight,
    hlCustom
};
enum TVzSmoothMessageDialogButtonLayout { blHorizontal, blVertical };

struct TVzSmoothMessageDialogButton {
    std::string Caption;
    int ButtonResult = mrOk;
    bool Enabled = true;
    TColor Color = 0x808080, ColorDown = 0x808080, HoverColor = 0xC0C0C0, ColorFocused = 0xC0C0C0,
           ColorDisabled = 0x797979, BorderColor = 0;
    int BorderWidth = 1;
    uint8_t BorderOpacity = 255, Opacity = 255;
    TVzGDIPPicture Picture;
    TGDIPButtonLayout PictureLocation = blPictureLeft;
    int Spacing = 3;
    // Transient: pressed, under the mouse, its place on the form.
    bool FDown = false, FHover = false;
    gp::RectF FBounds;
};

struct TVzSmoothMessageDialogHTMLText {
    std::string Text;
    TFont Font;
    TVzSmoothMessageDialogLocation Location = hlCenterLeft;
    int Left = 0, Top = 0;
    TColor URLColor = 0xFF0000, ShadowColor = 0x808080;
    int ShadowOffset = 5;
};

// The sizes the dialog measures (see Measure).
struct DialogSizes {
    double buttonW = 0, buttonH = 0, captionH = 0, captionW = 0, textH = 0, textW = 0,
           progressH = 0, progressW = 0, totalW = 0, totalH = 0;
};

// The window of one shown dialog.
class TVzSmoothMessageDialogForm : public Form {
    Q_OBJECT
public:
    TVzSmoothMessageDialogForm(QWidget* owner, TVzSmoothMessageDialog* dialog);
    ~TVzSmoothMessageDialogForm() override;
    // What the window's input does (also called by tests).
    void keyDown(int key);
    void keyUp(int key);
    void tabKey();
    void mouseDown(int x, int y);
    void mouseMove(int x, int y);
    void mouseUp(int x, int y);
    const QImage& surface() const { return surface_; }
    void redraw();

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

private:
    friend class TVzSmoothMessageDialog;
    TVzSmoothMessageDialog* dialog_;
    QImage surface_;
    int pressed_ = -1;
    bool mouseDown_ = false, keySeen_ = false;
    QPoint dragFrom_;
    bool dragging_ = false;
};

class TVzSmoothMessageDialog {
public:
    TVzSmoothMessageDialog();
    ~TVzSmoothMessageDialog();
    TVzSmoothMessageDialog(const TVzSmoothMessageDialog&) = delete;
    TVzSmoothMessageDialog& operator=(const TVzSmoothMessageDialog&) = delete;

    // Shows the dialog; true when it closed with Ok (1) or Yes (6).
    bool Execute(QWidget* owner = nullptr);
    // Modal: the result of the button (2 for Escape). Non-modal: 1 at once.
    int ExecuteDialog(QWidget* owner = nullptr);
    // Re-measures, resizes, re-places and redraws an open dialog.
    void RefreshDialog();
    void CloseDialog(int result);
    TVzSmoothMessageDialogForm* form() const { return form_; }

    // The dialog's settings.
    std::string Caption;
    TFont CaptionFont;
    TGDIPFill CaptionFill;
    int CaptionHeight = 30;
    TVzSmoothMessageDialogLocation CaptionLocation = hlCenterCenter;
    int CaptionLeft = 0, CaptionTop = 0;
    TGDIPFill Fill;
    TVzSmoothMessageDialogHTMLText HTMLText;
    std::vector<std::unique_ptr<TVzSmoothMessageDialogButton>> Buttons;
    TGDIPFill ButtonAreaFill;
    TFont ButtonFont;
    TVzSmoothMessageDialogButtonLayout ButtonLayout = blHorizontal;
    int ButtonSpacing = 5;
    int DefaultButton = 0;
    int Margin = 0;
    bool Modal = true, AutoClose = true, EnableKeyEvents = true;
    const ImageList* Images = nullptr;
    TGDIPPictureContainer* PictureContainer = nullptr;
    bool ProgressVisible = false;
    double ProgressMinimum = 0, ProgressMaximum = 100;
    TVzSmoothMessageDialogLocation ProgressPosition = hlCenterCenter;
    int ProgressLeft = 0, ProgressTop = 0, ProgressWidth = 130, ProgressHeight = 15;
    TGDIPProgress ProgressAppearance;
    std::string Version() const { return "1.0.3.1"; }

    double ProgressValue() const { return progressValue_; }
    // Closes an open dialog with Ok when the value reaches the maximum and
    // AutoClose is on.
    void setProgressValue(double v);
    TVzSmoothMessageDialogButton& AddButton(const std::string& caption, int result = mrOk);
    void setHTMLText(const std::string& markup);
    void ApplyStylePreset(int n);

    std::function<void(QWidget* sender, const std::string& anchor)> OnAnchorClick;
    std::function<void(TVzSmoothMessageDialog*, bool& canClose, int result)> OnCanClose;
    std::function<void(TVzSmoothMessageDialog*)> OnClose;

    // Layout, usable without a window: the sizes, the form's size they give,
    // the buttons placed in a form of that size (which may grow it), and the
    // whole dialog drawn into a surface of the form's size.
    DialogSizes Measure();
    QSize FormSize(const DialogSizes& s) const;
    QSize PlaceButtons(const DialogSizes& s, QSize form);
    void DrawSurface(QImage& surface, const DialogSizes& s);
    // The anchor of the markup text at a point of the form.
    std::string AnchorAt(const DialogSizes& s, QSize form, int x, int y);

private:
    friend class TVzSmoothMessageDialogForm;
    struct Bands;
    Bands bands(const DialogSizes& s, QSize form) const;
    bool placeText(TGPGraphics* g, const gp::RectF& band, int hitX, int hitY, bool hitTest,
                   std::string* anchor);
    void watch();
    TVzSmoothMessageDialogForm* form_ = nullptr;
    DialogSizes sizes_;
    double progressValue_ = 0;
};

}  // namespace vz::smooth
