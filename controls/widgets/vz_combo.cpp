/*
 * Paints a combo box in a flat or focus-framed look of its own and leaves painting to the
 * platform's ComboBox when no such look applies. Event handlers record hover, focus and drop-down
 * state and ask for a repaint; look() gathers that state and the settings into one ComboLook,
 * which paintEvent hands to the free drawing functions. Those work from the look alone, in the
 * order face, button, text, borders. The current colour is kept apart from the design and saved
 * colours, so focus and disabling can change it for a while. The caption is a separate sibling
 * widget that is moved along with the combo.
 */
#include "controls/widgets/vz_combo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyledItemDelegate>

#include "controls/canvas/classic.h"
#include "controls/canvas/draw.h"
#include "platform/app.h"
#include "platform/form.h"
#include "platform/handler.h"

namespace vz {

namespace {

constexpr int kScrollBarWidth = 17;  // the desktop's vertical scroll bar
// Both limits are allowed widths; setButtonWidth ignores anything outside them. The constructor's
// 17 + 2 = 19 lies within.
constexpr int kMinButton = 14, kMaxButton = 32;
constexpr int kTextMargin = 3;
// The frame of a disabled combo when the newer common controls draw it.
constexpr TColor kDisabledFrame = 0xB99D7F;  // red 127, green 157, blue 185
// The platform's controls draw themed parts (the newer common controls).
constexpr bool kCommonControls6 = true;
// The drop-down button's themed states.
constexpr int kCbxsNormal = 1, kCbxsHot = 2, kCbxsPressed = 3, kCbxsDisabled = 4;

// The list drops down under the box with DropDownCount rows and a scroll
// bar, as the desktop's combo box does. The platform style's own popup (the
// list laid over the box, as tall as the screen lets it) ignores the count.
class EstiloLista : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// One style object serves every combo. QWidget::setStyle does not take ownership, so the object is
// left alive for the whole run and no combo may delete it.
QStyle* estiloLista() {
    static EstiloLista* estilo = new EstiloLista;
    return estilo;
}

}  // namespace

// Decides who paints. A focus border colour alone is not enough: without the focus, a combo that
// is enabled and not flat still goes to the platform. A disabled combo that is not flat is painted
// here only when themed and without DisabledBorder.
bool comboPaintsFlat(const ComboLook& l) {
    return l.flat || (l.focusBorderColor != clNone && l.focused) ||
           (!l.enabled && kCommonControls6 && l.themed && !l.disabledBorder);
}

bool IsThemed() { return kCommonControls6 && ThemesInUse(); }

// Draws one of three frames, tested in order of precedence: the disabled frame, the focus colour
// frame, then the rings of the flat look. The first two return early, so the bottom line belongs
// to the third only.
void PaintBorder(Canvas& c, const ComboLook& l) {
    const int W = l.width, H = l.height, bw = l.buttonWidth;
    TRect r{0, 0, W, H};
    if (!l.enabled && kCommonControls6 && !l.disabledBorder) {
        FrameRect(c, r, kDisabledFrame);
        return;
    }
    if (l.focusBorderColor != clNone) {
        // Only a frame in the focus colour, and only while focused.
        if (l.focused) FrameRect(c, r, l.focusBorderColor);
        return;
    }
    const bool focusLook = l.focusBorder && (l.hot || l.focused);
    const TColor outer = focusLook ? clBtnFace : l.parentColor, inner = l.color;
    if (focusLook) {
        r = DrawEdge(c, r, BDR_SUNKENOUTER);
        FrameRect(c, r, outer);
        r = inflated(r, -1, -1);
        FrameRect(c, r, inner);
    } else {
        FrameRect(c, r, outer);
        r = inflated(r, -1, -1);
        // The second and third rings stop short of the button. With W = 100, H = 22 and bw = 19
        // the rectangle goes from {1,1,99,21} to {1,1,80,21}, and the third ring is {2,2,79,20}.
        r.right -= bw;
        FrameRect(c, r, outer);
        r = inflated(r, -1, -1);
        FrameRect(c, r, inner);
        // Gives the button's width back, because the line below subtracts it again. In the same
        // example right becomes 98 and the line runs from x = 0 to x = 78.
        r.right += bw;
    }
    // A line along the bottom, up to the button.
    if (l.flat && l.flatLineColor != clNone)
        DrawLine(c, r.left - 2, H - 1, r.right - bw - 1, H - 1, l.flatLineColor);
}

void PaintButtonEdge(Canvas& c, const ComboLook& l) {
    const int W = l.width, H = l.height, bw = l.buttonWidth;
    // The classic edge of the button: raised (flat while the list is down)
    // while hot or focused, else a ring in the face colour; the arrow inside
    // is kept.
    TRect e{W - bw - 2, 0, W, H};
    // With W = 100, H = 22 and bw = 19 this turns {79,0,100,22} into {81,2,98,20}, just inside the
    // outer frame.
    e = inflated(e, -2, -2);
    c.painter().save();
    QRegion keep(QRect(0, 0, W, H));
    // Cuts the arrow's area out of the clip. A QRect made from two points includes both corners,
    // hence the extra - 1: for W = 100, H = 22 and bw = 19 the hole covers columns 85 to 95 and
    // rows 4 to 17.
    keep -= QRect(QPoint(W - bw + 4, 4), QPoint(W - 4 - 1, H - 4 - 1));
    c.painter().setClipRegion(keep);
    if (l.hot || l.focused) {
        if (l.dropped) {
            // A flat edge: the shadow outside, the face inside.
            FrameRect(c, e, clBtnShadow);
            FrameRect(c, inflated(e, -1, -1), clBtnFace);
        } else {
            DrawEdge(c, e, l.etched ? EDGE_ETCHED : EDGE_RAISED);
        }
    } else {
        // This fills a whole rectangle; it comes out as a ring only because the clip holds the
        // middle back.
        FillRect(c, {e.left, e.top + 1, e.right - 1, e.bottom - 1}, clBtnFace);
    }
    c.painter().restore();
}

// Runs last in DrawVzCombo, so the frame lies over the face, the button and the text. The button
// edge in turn follows PaintBorder, as the two overlap at the right end.
void DrawBorders(Canvas& c, const ComboLook& l) {
    // An enabled combo needs a flat look or a focus border colour to get a frame here, while a
    // disabled one goes on to PaintBorder in any case.
    if (l.enabled && !l.flat && l.focusBorderColor == clNone) return;
    PaintBorder(c, l);
    // With visual styles the button is the desktop's, without a classic edge.
    if (l.style == csSimple || l.themed) return;
    PaintButtonEdge(c, l);
}

void DrawButton(Canvas& c, const ComboLook& l) {
    const int W = l.width, H = l.height, bw = l.buttonWidth;
    const TRect button = inflated(TRect{W - bw + 2, 0, W, H}, -1, -1);
    // Pressed needs both a held mouse button and an open list. An open list with no button held is
    // drawn normal, even with the pointer over the arrow.
    const int state = !l.enabled                                  ? kCbxsDisabled
                      : l.mouseDown && l.dropped                  ? kCbxsPressed
                      : !l.mouseDown && l.buttonHot && !l.dropped ? kCbxsHot
                                                                  : kCbxsNormal;
    // When the themed part reports false, drawing falls through to the classic button, so the
    // combo is not left without one.
    if (l.themed && DrawThemedPart(c, button, "combobox", 1, state)) return;
    // The classic combo button: flat while enabled; raised with an inactive
    // arrow when disabled.
    const TRect b = button;
    if (l.enabled) {
        FillRect(c, b, clBtnFace);
        FrameRect(c, b, clBtnShadow);
        DrawArrowGlyph(c, b, ARROW_COMBO, 4, clBtnText);
    } else {
        FillRect(c, DrawEdge(c, b, EDGE_RAISED), clBtnFace);
        // The light arrow, one pixel right and down, must come before the dark one, which then
        // covers all but its lower right rim and gives the engraved look.
        DrawArrowGlyph(c, {b.left + 1, b.top + 1, b.right + 1, b.bottom + 1}, ARROW_COMBO, 4,
                       clBtnHighlight);
        DrawArrowGlyph(c, b, ARROW_COMBO, 4, clBtnShadow);
    }
}

void DrawVzCombo(Canvas& c, const ComboLook& l) {
    const int W = l.width, H = l.height, bw = l.buttonWidth;
    if (l.style != csSimple) {
        FillRect(c, {0, 0, W, H}, l.color);
        DrawButton(c, l);
    }
    // The chosen item, highlighted while the combo has the focus.
    if (!l.text.isEmpty()) {
        c.font = l.font;
        // Changes the canvas's font only; the look stays as it was handed in.
        if (!l.enabled) c.font.color = clGrayText;
        const int th = c.textHeight(l.text);
        // The box is one pixel wider than the text on each side. A text 40 wide gets columns 3 to
        // 44 and is written from column 4.
        QRect box(kTextMargin, (H - th) / 2, c.textWidth(l.text) + 2, th);
        // A long text would carry the highlight under the button. With W = 100 and bw = 19 its
        // right edge is held at 77.
        box.setRight(std::min(box.right(), W - bw - 4));
        if (l.focused && !l.dropped && l.style == csDropDownList) {
            FillRect(c, trect(box), clHighlight);
            c.font.color = clHighlightText;
        }
        c.brush.style = BrushStyle::Clear;
        c.painter().save();
        // Clips the letters themselves, since limiting the box only shortens the highlight.
        c.clipRect(QRect(0, 0, W - bw - 4, H));
        c.textOut(box.left() + 1, box.top(), l.text);
        c.painter().restore();
    }
    DrawBorders(c, l);
}

// Returns the label's top left corner in the coordinates of c. lw and lh are the label's size, tw
// the width of its caption and m the gap. For a combo at (100, 50), 120 x 22, a label 16 high, tw
// = 58 and m = 4, lpLeftCenter gives (38, 53) and lpTopLeft gives (100, 30).
TPoint placeComboLabel(TLabelPosition pos, const TRect& c, int lw, int lh, int tw, int m) {
    const int cw = c.width(), ch = c.height();
    const int vCentre = c.top + (ch - lh) / 2, hCentre = c.left + (cw - lw) / 2;
    switch (pos) {
    case lpLeftTop: return {c.left - tw - m, c.top};
    case lpLeftCenter: return {c.left - tw - m, vCentre};
    case lpLeftBottom: return {c.left - tw - m, c.top + ch - lh};
    case lpTopLeft: return {c.left, c.top - lh - m};
    case lpBottomLeft: return {c.left, c.top + ch + m};
    // In these three positions the margin is measured to the label's left edge, not its right.
    // Captions of different lengths thus line up on the left, and the margin must exceed the
    // caption's width to keep it off the combo.
    case lpLeftTopLeft: return {c.left - m, c.top};
    case lpLeftCenterLeft: return {c.left - m, vCentre};
    case lpLeftBottomLeft: return {c.left - m, c.top + ch - lh};
    case lpTopCenter: return {hCentre, c.top - lh - m};
    case lpBottomCenter: return {hCentre, c.top + ch + m};
    case lpRightTop: return {c.left + cw + m, c.top};
    case lpRightCenter: return {c.left + cw + m, vCentre};
    case lpRighBottom: return {c.left + cw + m, c.top + ch - lh};
    }
    return {c.left, c.top};
}

// ---- the control ----------------------------------------------------------

TVzCustomCombo::TVzCustomCombo(QWidget* parent) : ComboBox(parent) {
    buttonWidth_ = kScrollBarWidth + 2;
    // A new combo drops 8 rows and has an edit of its own (csDropDown).
    setMaxVisibleItems(kDefaultDropDownCount);
    setEditable(style_ != csDropDownList);
    // The qualifier is needed because this class has a setStyle of its own, taking a TComboStyle,
    // which hides the one from QWidget.
    QWidget::setStyle(estiloLista());
    // The list is a plain list box in the combo's colours, as on the desktop.
    setItemDelegate(new QStyledItemDelegate(this));
    // The combo's own text, shown while no item is chosen, reads like an
    // item's (never greyed as if the combo were off).
    QPalette p = palette();
    p.setColor(QPalette::PlaceholderText, p.color(QPalette::ButtonText));
    setPalette(p);
    labelFont_.font = font();
    labelFont_.color = clWindowText;
}

// The label is a child of the combo's parent, so Qt does not delete it together with the combo.
TVzCustomCombo::~TVzCustomCombo() { delete label_; }

TColor TVzCustomCombo::parentColor() const { return vz::parentColor(this); }

// Changes the colour shown now and leaves the design and saved colours alone. Passing colours such
// as those for focus and disabling therefore come through here and not through setColor.
void TVzCustomCombo::applyColor(TColor c) {
    color_ = c;
    QPalette p = palette();
    p.setColor(QPalette::Base, toQColor(c));
    p.setColor(QPalette::Button, toQColor(c));
    setPalette(p);
    // The list that drops down shows the combo's colours.
    QPalette v = view()->palette();
    v.setColor(QPalette::Base, toQColor(c));
    view()->setPalette(v);
    update();
}

// A colour set before Loaded also becomes the design colour, to which setFlat returns; a later one
// changes only what is shown.
void TVzCustomCombo::setColor(TColor c) {
    if (loading_) designColor_ = c;
    applyColor(c);
}

// The placeholder role is set too, because with no item chosen the box shows that text. PlaceLabel
// passes the colour on to a label that shares the combo's font.
void TVzCustomCombo::setFontColor(TColor c) {
    fontColor_ = c;
    QPalette p = palette();
    p.setColor(QPalette::Text, toQColor(c));
    p.setColor(QPalette::ButtonText, toQColor(c));
    p.setColor(QPalette::PlaceholderText, toQColor(c));
    setPalette(p);
    QPalette v = view()->palette();
    v.setColor(QPalette::Text, toQColor(c));
    view()->setPalette(v);
    update();
}

void TVzCustomCombo::setButtonWidth(int w) {
    if (w < kMinButton || w > kMaxButton) return;
    buttonWidth_ = w;
    update();
}

void TVzCustomCombo::setFlat(bool on) {
    if (on == flat_) return;
    flat_ = on;
    // While loading, setColor also records the colour picked here as the design colour, and Loaded
    // then applies it again.
    if (flatParentColor_ && flat_ && parentWidget())
        setColor(parentColor());
    else
        setColor(designColor_);
    update();
}

void TVzCustomCombo::setFlatLineColor(TColor c) {
    flatLineColor_ = c;
    update();
}
// Does not recolour by itself. setFlat reads the flag when the flat state changes, so set it
// before that call.
void TVzCustomCombo::setFlatParentColor(bool on) {
    flatParentColor_ = on;
    update();
}
void TVzCustomCombo::setEtched(bool on) {
    etched_ = on;
    update();
}
void TVzCustomCombo::setStyle(TComboStyle s) {
    style_ = s;
    setEditable(s != csDropDownList);
    update();
}
// Can only widen the list, as it sets a minimum. Zero or less is stored but leaves an earlier
// minimum in force.
void TVzCustomCombo::setDropWidth(int w) {
    dropWidth_ = w;
    if (w > 0) view()->setMinimumWidth(w);
}

// Ends the loading phase on the first show; later shows return at once. The flag is cleared first,
// so that colours set from here on no longer count as design colours.
void TVzCustomCombo::Loaded() {
    if (!loading_) return;
    loading_ = false;
    PlaceLabel();
    if (dropWidth_ > 0) view()->setMinimumWidth(dropWidth_);
    // A flat combo disabled before this point has not saved a colour in changeEvent; this gives it
    // one to return to when it is enabled.
    disabledSavedColor_ = designColor_;
    if (!flatParentColor_ || flat_) applyColor(designColor_);
    if (label_ && !LabelAlwaysEnabled) label_->setEnabled(isEnabled());
    // Must follow applyColor, because this is the colour that focusOutEvent puts back.
    savedColor_ = color_;
}

void TVzCustomCombo::showEvent(QShowEvent* e) {
    ComboBox::showEvent(e);
    Loaded();
}

QString TVzCustomCombo::LabelCaption() const { return label_ ? label_->caption() : QString(); }

void TVzCustomCombo::setLabelCaption(const QString& c) {
    if (!label_) {
        // Made on the first caption, as a sibling of the combo: Qt clips children to their parent,
        // so a child label could not stand outside the box.
        label_ = new Label(parentWidget());
        label_->setFont(labelFont_.font);
        label_->setFontColor(labelFont_.color);
        label_->setBuddy(this);
    }
    label_->setCaption(c);
    label_->adjustSize();
    PlaceLabel();
}
void TVzCustomCombo::setLabelFont(const CanvasFont& f) {
    labelFont_ = f;
    PlaceLabel();
}
void TVzCustomCombo::setLabelMargin(int m) {
    labelMargin_ = m;
    PlaceLabel();
}
void TVzCustomCombo::setLabelPosition(TLabelPosition p) {
    labelPosition_ = p;
    PlaceLabel();
}
void TVzCustomCombo::setLabelTransparent(bool on) {
    labelTransparent_ = on;
    PlaceLabel();
}

// Qt sets this attribute when a font is set on the widget itself; without it the font is
// inherited.
bool TVzCustomCombo::parentFont() const { return !testAttribute(Qt::WA_SetFont); }

// Called after each change to the caption, font, margin, position or geometry, and does nothing
// until a caption has been set. The font has to be set before adjustSize and the width
// measurement, which both depend on it.
void TVzCustomCombo::PlaceLabel() {
    if (!label_) return;
    label_->setTransparent(labelTransparent_);
    if (!parentFont()) {
        label_->setFont(labelFont_.font);
        label_->setFontColor(labelFont_.color);
    } else {
        // While the combo takes its parent's font, the label shows the
        // combo's.
        label_->setFont(font());
        label_->setFontColor(fontColor_);
    }
    label_->adjustSize();
    const int tw = QFontMetrics(label_->font()).horizontalAdvance(label_->caption());
    // geometry() is in the parent's coordinates, the same ones the sibling label is moved in.
    const QRect g = geometry();
    TPoint at = placeComboLabel(labelPosition_, trect(g), label_->width(), label_->height(), tw,
                                labelMargin_);
    label_->move(at.x, at.y);
    // isHidden and not isVisible: before the parent window is shown the combo is not visible yet,
    // but its label must not be hidden for that.
    label_->setVisible(!isHidden());
}

// Hiding a widget takes only its children along, so the sibling label has to be switched here.
void TVzCustomCombo::setVisible(bool visible) {
    ComboBox::setVisible(visible);
    if (label_) label_->setVisible(visible);
}

void TVzCustomCombo::setBounds(int x, int y, int w, int h) {
    setGeometry(x, y, w, h);
    // Qt puts off the move and resize events of a hidden widget until it is shown, so the label is
    // placed directly.
    PlaceLabel();
}
void TVzCustomCombo::moveEvent(QMoveEvent* e) {
    ComboBox::moveEvent(e);
    PlaceLabel();
}
void TVzCustomCombo::resizeEvent(QResizeEvent* e) {
    ComboBox::resizeEvent(e);
    PlaceLabel();
}

ComboLook TVzCustomCombo::look() const {
    ComboLook l;
    l.width = width();
    l.height = height();
    l.buttonWidth = buttonWidth_;
    l.style = style_;
    l.flat = flat_;
    l.enabled = isEnabled();
    l.focused = focused_;
    l.hot = hot_;
    l.buttonHot = buttonHot_;
    l.dropped = dropped_;
    l.focusBorder = FocusBorder;
    l.etched = etched_;
    l.disabledBorder = DisabledBorder;
    l.color = color_;
    l.parentColor = parentColor();
    l.flatLineColor = flatLineColor_;
    l.focusBorderColor = FocusBorderColor;
    l.themed = IsThemed();
    // This is the state of the whole application's mouse buttons, not of a press on this combo;
    // DrawButton therefore also asks whether the list is down.
    l.mouseDown = QGuiApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton);
    // With no item chosen the box shows its own text (the placeholder).
    l.text = currentIndex() < 0 ? placeholderText() : currentText();
    l.font.font = font();
    l.font.color = fontColor_;
    return l;
}

void TVzCustomCombo::paintEvent(QPaintEvent* e) {
    // One snapshot serves both the choice of painter and the drawing, so the two cannot disagree.
    const ComboLook l = look();
    if (!comboPaintsFlat(l)) {
        ComboBox::paintEvent(e);
        return;
    }
    QPainter p(this);
    Canvas c(&p);
    DrawVzCombo(c, l);
}

void TVzCustomCombo::enterEvent(QEnterEvent* e) {
    ComboBox::enterEvent(e);
    if (!hot_ && isEnabled()) {
        hot_ = true;
        update();
    }
    if (AutoFocus) {
        Form* f = formOf(this);
        // Hovering over a combo in an inactive form does not move the focus.
        if (!f || f->isActiveWindow()) setFocus(Qt::MouseFocusReason);
    }
}

void TVzCustomCombo::leaveEvent(QEvent* e) {
    ComboBox::leaveEvent(e);
    if (hot_ && isEnabled()) hot_ = false;
    // Once the pointer has left, no further move would clear this flag.
    buttonHot_ = false;
    update();
}

void TVzCustomCombo::mouseMoveEvent(QMouseEvent* e) {
    ComboBox::mouseMoveEvent(e);
    const int x = int(e->position().x());
    // With a width of 100 and a button of 19, columns 82 to 99 count as the button. A repaint is
    // asked for only when the pointer crosses that edge.
    const bool over = width() - buttonWidth_ < x && x < width();
    if (over != buttonHot_) {
        buttonHot_ = over;
        update();
    }
}

void TVzCustomCombo::focusInEvent(QFocusEvent* e) {
    ComboBox::focusInEvent(e);
    focused_ = true;
    if (FocusColor != clNone) applyColor(FocusColor);
    if (FocusLabel && label_) {
        QFont f = label_->font();
        f.setBold(true);
        label_->setFont(f);
    }
    update();
}

void TVzCustomCombo::focusOutEvent(QFocusEvent* e) {
    ComboBox::focusOutEvent(e);
    focused_ = false;
    // Returns to the colour taken in Loaded, not to the one shown just before the focus came.
    if (FocusColor != clNone && savedColor_ != clNone) applyColor(savedColor_);
    if (FocusLabel && label_) {
        QFont f = label_->font();
        f.setBold(false);
        label_->setFont(f);
    }
    update();
}

void TVzCustomCombo::changeEvent(QEvent* e) {
    // A combo with a font of its own leaves the label on the label font, as PlaceLabel does.
    if (e->type() == QEvent::FontChange && label_ && parentFont()) label_->setFont(font());
    if (e->type() == QEvent::EnabledChange) {
        // A disabled flat combo takes its parent's colour until enabled again.
        if (flat_ && !loading_) {
            if (!isEnabled()) {
                disabledSavedParentColor_ = parentColor_;
                // Has to be saved before applyColor below overwrites color_, or enabling would
                // bring back the parent's colour.
                disabledSavedColor_ = color_;
                parentColor_ = true;
                applyColor(parentColor());
            } else {
                parentColor_ = disabledSavedParentColor_;
                applyColor(disabledSavedColor_);
            }
        }
        if (label_ && !LabelAlwaysEnabled) label_->setEnabled(isEnabled());
    }
    ComboBox::changeEvent(e);
}

void TVzCustomCombo::showPopup() {
    // Set before the list opens, so that a repaint during the opening already shows the button as
    // dropped.
    dropped_ = true;
    update();
    ComboBox::showPopup();
}

void TVzCustomCombo::hidePopup() {
    ComboBox::hidePopup();
    dropped_ = false;
    update();
    // Runs last, so the handler finds the list closed and dropped_ already false.
    callHandler(onDropUp);
}

}  // namespace vz
