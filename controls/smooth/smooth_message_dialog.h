// TVzSmoothMessageDialog: a message box drawn wholly through GDI+ on a
// borderless translucent window - an optional caption band, a markup text, an
// optional progress bar and a row or column of buttons, on a filled rounded
// background that floats with a transparent margin. The screens set the
// markup text and call Execute ("Ok" gives true) or ExecuteDialog (the
// button's result; Escape gives 2).
//
// Every setter of the dialog, of its text and of its buttons re-lays out an
// open dialog after a change (a value already held changes nothing), as do
// the changes of its fills, fonts and progress look; the caption, the
// position rule and its place, the pictures and the events are plain values
// that count from the next measuring or the next ExecuteDialog. Measuring,
// placing and drawing are functions of the dialog (Measure, PlaceButtons,
// DrawSurface), so the layout is tested without a window.
#pragma once
#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/smooth/dialog_button.h"
#include "controls/smooth/gdip_progress.h"
#include "controls/smooth/picture_container.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/notice.h"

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

// The rule that places the dialog's window when it opens: where the window
// system puts a new window (the three default rules), at DialogLeft and
// DialogTop (poDesigned), or centred on the screen, on the program's main
// form or on the owner form.
enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};

// A part of the dialog (a button, the text): its setters re-lay out the
// dialog it belongs to, and Assign copies its properties with one re-layout
// at the end.
class TVzSmoothMessageDialogPart {
protected:
    explicit TVzSmoothMessageDialogPart(TVzSmoothMessageDialog* dialog) : dialog_(dialog) {}
    void Changed();
    // Runs copy with the dialog's re-layouts held back, then re-lays it out once.
    template <class Copy>
    void relayOutOnce(Copy copy) {
        TVzSmoothMessageDialog* d = dialog_;
        dialog_ = nullptr;
        copy();
        dialog_ = d;
        Changed();
    }

private:
    friend class TVzSmoothMessageDialog;
    TVzSmoothMessageDialog* dialog_;
};

// Each part's properties stand in one list, which declares them here and
// which Assign walks to copy them.
#define VZ_MESSAGE_DIALOG_BUTTON_PROPERTIES(P)           \
    P(std::string, Caption, "")                          \
    P(int, ButtonResult, mrOk)                           \
    P(bool, Enabled, true)                               \
    P(TColor, Color, 0x808080)                           \
    P(TColor, ColorDown, 0x808080)                       \
    P(TColor, HoverColor, 0xC0C0C0)                      \
    P(TColor, ColorFocused, 0xC0C0C0)                    \
    P(TColor, ColorDisabled, 0x797979)                   \
    P(TColor, BorderColor, 0)                            \
    P(int, BorderWidth, 1)                               \
    P(uint8_t, BorderOpacity, 255)                       \
    P(uint8_t, Opacity, 255)                             \
    P(TGDIPButtonLayout, PictureLocation, blPictureLeft) \
    P(int, Spacing, 3)

// One button of the dialog.
class TVzSmoothMessageDialogButton : public TVzSmoothMessageDialogPart {
public:
    explicit TVzSmoothMessageDialogButton(TVzSmoothMessageDialog* dialog = nullptr);
    VZ_MESSAGE_DIALOG_BUTTON_PROPERTIES(VZ_PROPERTY)

public:
    // The picture is the button's own; its changes re-lay out the dialog.
    TVzGDIPPicture Picture;
    void setPicture(const TVzGDIPPicture& p) { Picture.assign(&p); }
    void Assign(const TVzSmoothMessageDialogButton& s);
    // Transient: pressed, under the mouse, its place on the form.
    bool FDown = false, FHover = false;
    gp::RectF FBounds;
};

#define VZ_MESSAGE_DIALOG_TEXT_PROPERTIES(P)                  \
    P(std::string, Text, "")                                  \
    P(TFont, Font, TFont{})                                   \
    P(TVzSmoothMessageDialogLocation, Location, hlCenterLeft) \
    P(int, Left, 0)                                           \
    P(int, Top, 0)                                            \
    P(TColor, URLColor, 0xFF0000)                             \
    P(TColor, ShadowColor, 0x808080)                          \
    P(int, ShadowOffset, 5)

// The markup text of the dialog.
class TVzSmoothMessageDialogHTMLText : public TVzSmoothMessageDialogPart {
public:
    explicit TVzSmoothMessageDialogHTMLText(TVzSmoothMessageDialog* dialog)
        : TVzSmoothMessageDialogPart(dialog) {}
    VZ_MESSAGE_DIALOG_TEXT_PROPERTIES(VZ_PROPERTY)

public:
    TVzSmoothMessageDialogHTMLText(const TVzSmoothMessageDialogHTMLText&) = delete;
    TVzSmoothMessageDialogHTMLText& operator=(const TVzSmoothMessageDialogHTMLText&) = delete;
    void Assign(const TVzSmoothMessageDialogHTMLText& s);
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

    // The look and the layout; each setter re-lays out an open dialog.
    VZ_PROPERTY(TFont, CaptionFont, TFont{})
    VZ_PROPERTY(int, CaptionHeight, 30)
    VZ_PROPERTY(TVzSmoothMessageDialogLocation, CaptionLocation, hlCenterCenter)
    VZ_PROPERTY(int, CaptionLeft, 0)
    VZ_PROPERTY(int, CaptionTop, 0)
    VZ_PROPERTY(TFont, ButtonFont, TFont{})
    VZ_PROPERTY(TVzSmoothMessageDialogButtonLayout, ButtonLayout, blHorizontal)
    VZ_PROPERTY(int, ButtonSpacing, 5)
    VZ_PROPERTY(int, DefaultButton, 0)
    VZ_PROPERTY(int, Margin, 0)
    VZ_PROPERTY(bool, Modal, true)
    VZ_PROPERTY(bool, AutoClose, true)
    VZ_PROPERTY(bool, EnableKeyEvents, true)
    // Kept and copied; nothing else.
    VZ_PROPERTY(bool, TabStop, false)
    VZ_PROPERTY(bool, ProgressVisible, false)
    VZ_PROPERTY(double, ProgressMinimum, 0)
    VZ_PROPERTY(double, ProgressMaximum, 100)
    VZ_PROPERTY(TVzSmoothMessageDialogLocation, ProgressPosition, hlCenterCenter)
    VZ_PROPERTY(int, ProgressLeft, 0)
    VZ_PROPERTY(int, ProgressTop, 0)
    VZ_PROPERTY(int, ProgressWidth, 130)
    VZ_PROPERTY(int, ProgressHeight, 15)

public:
    // Plain values, taken at the next measuring or the next ExecuteDialog.
    std::string Caption;
    TPosition Position = poDefaultPosOnly;
    int DialogLeft = 0, DialogTop = 0;
    // Forgotten when the list or the container goes.
    Followed<const ImageList> Images;
    Followed<TGDIPPictureContainer> PictureContainer;

    // The dialog's own objects: their changes re-lay out an open dialog.
    TGDIPFill CaptionFill, Fill, ButtonAreaFill;
    TVzSmoothMessageDialogHTMLText HTMLText{this};
    TGDIPProgress ProgressAppearance;
    void setCaptionFill(const TGDIPFill& f) { CaptionFill.Assign(&f); }
    void setFill(const TGDIPFill& f) { Fill.Assign(&f); }
    void setButtonAreaFill(const TGDIPFill& f) { ButtonAreaFill.Assign(&f); }
    void setProgressAppearance(const TGDIPProgress& p) { ProgressAppearance.Assign(&p); }
    void setHTMLText(const std::string& markup) { HTMLText.setText(markup); }

    // The buttons, in order.
    std::vector<std::unique_ptr<TVzSmoothMessageDialogButton>> Buttons;
    TVzSmoothMessageDialogButton& AddButton(const std::string& caption, int result = mrOk);
    void ClearButtons();

    std::string Version() const { return "1.0.3.1"; }

    double ProgressValue() const { return progressValue_; }
    // Closes an open dialog with Ok when the value reaches the maximum and
    // AutoClose is on.
    void setProgressValue(double v);

    // Copies another dialog's look and layout: not its buttons, its button
    // area's fill, its default button, its position, its place, its
    // pictures nor its events.
    void Assign(const TVzSmoothMessageDialog& source);
    // The component's name; a new name also becomes the caption.
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);
    // One of the 13 looks (0 to 12); another number changes nothing. A new
    // dialog of the designer takes look 4.
    void ApplyStylePreset(int n);

    std::function<void(QWidget* sender, const std::string& anchor)> OnAnchorClick;
    std::function<void(TVzSmoothMessageDialog*, bool& canClose, int result)> OnCanClose;
    std::function<void(TVzSmoothMessageDialog*)> OnClose;
    // Published; the dialog never raises it.
    std::function<void()> OnChange;

    // Layout, usable without a window: the sizes, the form's size they give,
    // the buttons placed in a form of that size (which may grow it), and the
    // whole dialog drawn into a surface of the form's size.
    DialogSizes Measure();
    QSize FormSize(const DialogSizes& s) const;
    QSize PlaceButtons(const DialogSizes& s, QSize form);
    void DrawSurface(QImage& surface, const DialogSizes& s);
    // The anchor of the markup text at a point of the form.
    std::string AnchorAt(const DialogSizes& s, QSize form, int x, int y);
    // How many times an open dialog was laid out again (tests).
    int refreshes() const { return refreshes_; }

private:
    friend class TVzSmoothMessageDialogForm;
    struct Bands;
    void Changed() { RefreshDialog(); }
    // Runs change with an open dialog's re-layouts held back, then lays it
    // out once.
    template <class Change>
    void relayOutOnce(Change change);
    // The default button when there is one and it is enabled.
    TVzSmoothMessageDialogButton* enabledDefault() const;
    void place(QWidget* owner);
    Bands bands(const DialogSizes& s, QSize form) const;
    bool placeText(TGPGraphics* g, const gp::RectF& band, int hitX, int hitY, bool hitTest,
                   std::string* anchor);
    void watch();
    TVzSmoothMessageDialogForm* form_ = nullptr;
    DialogSizes sizes_;
    double progressValue_ = 0;
    std::string name_;
    int refreshes_ = 0;
};

}  // namespace vz::smooth
