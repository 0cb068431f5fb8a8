#include "platform/themes.h"

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace vz::themes {

namespace {

bool active_ = true;
std::function<void()>& probe() {
    static std::function<void()> p;
    return p;
}

// The theme classes, parts and states the controls name.
enum Part {
    HP_HEADERITEM = 1,
    HP_HEADERREST = 2,
    TVP_GLYPH = 2,
    LVP_FRAME = 1,
    BP_PUSHBUTTON = 1,
    BP_RADIOBUTTON = 2,
    BP_CHECKBOX = 3,
    CP_DROPDOWNBUTTON = 1,
    EP_EDITTEXT = 1,
    SPNP_UP = 1,
    SPNP_DOWN = 2,
    SBP_ARROWBTN = 1,
    SBP_THUMBBTNHORZ = 2,
    SBP_THUMBBTNVERT = 3,
    SBP_LOWERTRACKHORZ = 4,
    SBP_UPPERTRACKHORZ = 5,
    SBP_LOWERTRACKVERT = 6,
    SBP_UPPERTRACKVERT = 7,
    SBP_GRIPPERHORZ = 8,
    SBP_GRIPPERVERT = 9,
};

// Normal, hot, pressed, disabled: the four states of a button-like part,
// counted from 1 within each group of four.
QStyle::State buttonState(int inGroup) {
    QStyle::State s = QStyle::State_Enabled;
    switch (inGroup) {
    case 2: s |= QStyle::State_MouseOver; break;
    case 3: s |= QStyle::State_Sunken; break;
    case 4: s = QStyle::State_None; break;
    default: break;
    }
    return s;
}

// A part without State_Enabled is drawn with the disabled colours, as the
// style draws a disabled widget.
void initOption(QStyleOption& o, const QRect& r, QStyle::State s) {
    o.rect = r;
    o.state = s;
    o.direction = Qt::LeftToRight;
    o.palette = QApplication::palette();
    if (!(s & QStyle::State_Enabled)) o.palette.setCurrentColorGroup(QPalette::Disabled);
    o.fontMetrics = QFontMetrics(QApplication::font());
}

bool header(QStyle* st, QPainter& p, const QRect& r, int part, int state) {
    QStyleOptionHeader o;
    if (part == HP_HEADERITEM && state >= 1 && state <= 3) {
        QStyle::State s = QStyle::State_Enabled | QStyle::State_Horizontal;
        s |= state == 3 ? QStyle::State_Sunken : QStyle::State_Raised;
        if (state == 2) s |= QStyle::State_MouseOver;
        initOption(o, r, s);
        o.orientation = Qt::Horizontal;
        o.section = 1;
        o.position = QStyleOptionHeader::Middle;
        st->drawControl(QStyle::CE_HeaderSection, &o, &p);
        return true;
    }
    if (part == HP_HEADERREST && state == 1) {
        initOption(o, r, QStyle::State_Enabled | QStyle::State_Horizontal);
        o.orientation = Qt::Horizontal;
        st->drawControl(QStyle::CE_HeaderEmptyArea, &o, &p);
        return true;
    }
    return false;
}

bool tree(QStyle* st, QPainter& p, const QRect& r, int part, int state) {
    if (part != TVP_GLYPH || (state != 1 && state != 2)) return false;
    QStyleOption o;
    QStyle::State s = QStyle::State_Enabled | QStyle::State_Children;
    if (state == 2) s |= QStyle::State_Open;
    initOption(o, r, s);
    st->drawPrimitive(QStyle::PE_IndicatorBranch, &o, &p);
    return true;
}

bool frame(QStyle* st, QPainter& p, const QRect& r, QStyle::PrimitiveElement e) {
    QStyleOptionFrame o;
    initOption(o, r, QStyle::State_Enabled | QStyle::State_Sunken);
    o.lineWidth = st->pixelMetric(QStyle::PM_DefaultFrameWidth, &o);
    o.midLineWidth = 0;
    o.frameShape = QFrame::StyledPanel;
    st->drawPrimitive(e, &o, &p);
    return true;
}

bool button(QStyle* st, QPainter& p, const QRect& r, int part, int state) {
    QStyleOptionButton o;
    if (part == BP_PUSHBUTTON && state >= 1 && state <= 5) {
        initOption(o, r, buttonState(state == 5 ? 1 : state) | QStyle::State_Raised);
        if (state == 5) o.features = QStyleOptionButton::DefaultButton;
        st->drawPrimitive(QStyle::PE_PanelButtonCommand, &o, &p);
        return true;
    }
    const int groups = part == BP_CHECKBOX ? 3 : part == BP_RADIOBUTTON ? 2 : 0;
    if (groups == 0 || state < 1 || state > 4 * groups) return false;
    const int group = (state - 1) / 4;  // 0 unchecked, 1 checked, 2 mixed
    QStyle::State s = buttonState((state - 1) % 4 + 1);
    s |= group == 0 ? QStyle::State_Off : group == 1 ? QStyle::State_On : QStyle::State_NoChange;
    initOption(o, r, s);
    st->drawPrimitive(
        part == BP_CHECKBOX ? QStyle::PE_IndicatorCheckBox : QStyle::PE_IndicatorRadioButton, &o,
        &p);
    return true;
}

bool combo(QStyle* st, QPainter& p, const QRect& r, int part, int state) {
    if (part != CP_DROPDOWNBUTTON || state < 1 || state > 4) return false;
    QStyleOptionComboBox o;
    initOption(o, r, buttonState(state));
    o.editable = false;
    o.frame = false;
    o.subControls = QStyle::SC_ComboBoxArrow;
    o.activeSubControls = state == 3 || state == 2 ? QStyle::SC_ComboBoxArrow : QStyle::SC_None;
    st->drawComplexControl(QStyle::CC_ComboBox, &o, &p);
    return true;
}

bool spin(QStyle* st, QPainter& p, const QRect& r, int part, int state) {
    if ((part != SPNP_UP && part != SPNP_DOWN) || state < 1 || state > 4) return false;
    // Each half is a small push button with its arrow.
    QStyleOptionButton o;
    initOption(o, r, buttonState(state) | QStyle::State_Raised);
    st->drawPrimitive(QStyle::PE_PanelButtonCommand, &o, &p);
    st->drawPrimitive(part == SPNP_UP ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                      &o, &p);
    return true;
}

// The style that lays out and draws scroll-bar parts: the desktop's style
// (a fresh instance of it, by name) whose arrow buttons are as long as the
// extent given, so that the style's own button fills an arrow's rectangle
// whatever its length. Where the style cannot be made again by name, the
// style itself draws, with its own metrics.
class ScrollPartStyle : public QProxyStyle {
public:
    explicit ScrollPartStyle(const QString& key) : QProxyStyle(key) {}
    int extent = 0;
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        if (m == PM_ScrollBarExtent && extent > 0) return extent;
        return QProxyStyle::pixelMetric(m, o, w);
    }
};

QStyle* scrollStyle(QStyle* st, int extent) {
    // Made once for the style in use (again when the style changes), owned
    // by the application; tried once when the style has no name to make it by.
    static QPointer<ScrollPartStyle> made;
    static QPointer<QStyle> madeFor;
    if (madeFor != st) {
        delete made.data();
        madeFor = st;
        const QString name = st->name();
        if (QStyleFactory::keys().contains(name, Qt::CaseInsensitive)) {
            made = new ScrollPartStyle(name);
            made->setParent(QCoreApplication::instance());
            if (!made->baseStyle() ||
                made->baseStyle()->name().compare(name, Qt::CaseInsensitive) != 0)
                delete made.data();
        }
    }
    if (!made) return st;
    made->extent = extent;
    return made.data();
}

// A scroll-bar part is drawn as the style draws it inside a whole bar laid
// out so that the part falls on r, clipped to r: arrows 1-4 up, 5-8 down,
// 9-12 left, 13-16 right (normal, hot, pressed, disabled); the thumbs and
// tracks of both orientations in the same four states. The style's thumb
// carries its own grip: the grippers draw nothing more.
bool scrollbar(QStyle* appStyle, QPainter& p, const QRect& r, int part, int state) {
    bool horizontal = false;
    QStyle::SubControl sc = QStyle::SC_None;
    int inGroup = (state - 1) % 4 + 1;
    switch (part) {
    case SBP_ARROWBTN:
        if (state < 1 || state > 16) return false;
        horizontal = state > 8;
        sc = ((state - 1) / 4) % 2 == 0 ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine;
        break;
    case SBP_THUMBBTNHORZ:
    case SBP_THUMBBTNVERT:
        if (state < 1 || state > 4) return false;
        horizontal = part == SBP_THUMBBTNHORZ;
        sc = QStyle::SC_ScrollBarSlider;
        break;
    case SBP_LOWERTRACKHORZ:
    case SBP_UPPERTRACKHORZ:
    case SBP_LOWERTRACKVERT:
    case SBP_UPPERTRACKVERT:
        if (state < 1 || state > 4) return false;
        horizontal = part == SBP_LOWERTRACKHORZ || part == SBP_UPPERTRACKHORZ;
        sc = QStyle::SC_ScrollBarGroove;
        break;
    case SBP_GRIPPERHORZ:
    case SBP_GRIPPERVERT: return state >= 1 && state <= 4;
    default: return false;
    }
    const int length = horizontal ? r.width() : r.height();
    const int thickness = horizontal ? r.height() : r.width();
    // Arrows: buttons as long as r along a bar twice as long; the thumb and
    // the track: a bar whose groove is r.
    const bool arrow = part == SBP_ARROWBTN;
    QStyle* st = scrollStyle(appStyle, arrow ? length : thickness);
    QStyleOptionSlider o;
    initOption(o, r, buttonState(inGroup));
    o.orientation = horizontal ? Qt::Horizontal : Qt::Vertical;
    if (horizontal)
        o.state |= QStyle::State_Horizontal;
    else
        o.state &= ~QStyle::State_Horizontal;
    o.minimum = 0;
    o.maximum = 0;
    o.pageStep = 1;
    o.sliderPosition = o.sliderValue = 0;
    // The styles lay a bar's parts out from its own top-left corner: the
    // bar is laid out at the origin and drawn moved to where the part meets r.
    o.rect = arrow ? (horizontal ? QRect(0, 0, 2 * length, thickness)
                                 : QRect(0, 0, thickness, 2 * length))
                   : (horizontal ? QRect(0, 0, length + 2 * thickness, thickness)
                                 : QRect(0, 0, thickness, length + 2 * thickness));
    const QStyle::SubControl placed = arrow ? sc : QStyle::SC_ScrollBarGroove;
    QRect at = st->subControlRect(QStyle::CC_ScrollBar, &o, placed);
    if (!arrow && !at.isEmpty()) {
        // A style that keeps more (or less) than the buttons beside its groove.
        if (horizontal)
            o.rect.setWidth(o.rect.width() + r.width() - at.width());
        else
            o.rect.setHeight(o.rect.height() + r.height() - at.height());
        at = st->subControlRect(QStyle::CC_ScrollBar, &o, placed);
    }
    o.subControls = sc;
    o.activeSubControls = inGroup == 2 || inGroup == 3 ? sc : QStyle::SC_None;
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.translate(r.topLeft() - at.topLeft());
    st->drawComplexControl(QStyle::CC_ScrollBar, &o, &p);
    p.restore();
    return true;
}

bool drawWith(QStyle* st, QPainter& p, const QRect& r, std::string_view themeClass, int part,
              int state);

}  // namespace

QStyle* style() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::style()
                                                                     : nullptr;
}

bool appThemed() {
    if (probe()) probe()();
    return style() != nullptr;
}

bool themeActive() {
    if (probe()) probe()();
    return active_ && style() != nullptr;
}

void setActive(bool on) { active_ = on; }

void setProbeForTest(std::function<void()> f) { probe() = std::move(f); }

bool drawPart(QPainter& p, const QRect& r, std::string_view themeClass, int part, int state) {
    QStyle* st = style();
    if (!st || r.isEmpty()) return false;
    p.save();
    const bool drawn = drawWith(st, p, r, themeClass, part, state);
    p.restore();
    return drawn;
}

namespace {
bool drawWith(QStyle* st, QPainter& p, const QRect& r, std::string_view themeClass, int part,
              int state) {
    if (themeClass == "header") return header(st, p, r, part, state);
    if (themeClass == "treeview") return tree(st, p, r, part, state);
    if (themeClass == "listview")
        return part == LVP_FRAME && state == 0 && frame(st, p, r, QStyle::PE_Frame);
    if (themeClass == "edit")
        return part == EP_EDITTEXT && state == 0 && frame(st, p, r, QStyle::PE_FrameLineEdit);
    if (themeClass == "button") return button(st, p, r, part, state);
    if (themeClass == "combobox") return combo(st, p, r, part, state);
    if (themeClass == "spin") return spin(st, p, r, part, state);
    if (themeClass == "scrollbar") return scrollbar(st, p, r, part, state);
    return false;
}
}  // namespace

}  // namespace vz::themes
