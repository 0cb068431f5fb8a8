#include "platform/themes.h"

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QStyle>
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
    SBP_THUMBBTNVERT = 3,
    SBP_LOWERTRACKVERT = 6,
    SBP_UPPERTRACKVERT = 7,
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

void initOption(QStyleOption& o, const QRect& r, QStyle::State s) {
    o.rect = r;
    o.state = s;
    o.direction = Qt::LeftToRight;
    o.palette = QApplication::palette();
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
    QStyleOptionButton o;
    initOption(o, r, buttonState(state) | QStyle::State_Raised);
    st->drawPrimitive(QStyle::PE_PanelButtonBevel, &o, &p);
    st->drawPrimitive(part == SPNP_UP ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                      &o, &p);
    return true;
}

// A scroll-bar part is drawn as the style draws it inside a whole vertical
// bar laid out so that the part falls on r, clipped to r.
bool scrollbar(QStyle* st, QPainter& p, const QRect& r, int part, int state) {
    QStyleOptionSlider o;
    const int w = r.width();
    QStyle::SubControl sc = QStyle::SC_None;
    QRect bar = r;
    int inGroup = (state - 1) % 4 + 1;
    switch (part) {
    case SBP_ARROWBTN: {
        if (state < 1 || state > 8) return false;
        const bool up = state <= 4;
        sc = up ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine;
        // A tall bar whose top (bottom) button is r.
        bar = up ? QRect(r.left(), r.top(), w, r.height() * 4)
                 : QRect(r.left(), r.bottom() + 1 - r.height() * 4, w, r.height() * 4);
        break;
    }
    case SBP_THUMBBTNVERT:
    case SBP_GRIPPERVERT:
    case SBP_LOWERTRACKVERT:
    case SBP_UPPERTRACKVERT: {
        if (state < 1 || state > 4) return false;
        sc = part == SBP_THUMBBTNVERT || part == SBP_GRIPPERVERT ? QStyle::SC_ScrollBarSlider
                                                                 : QStyle::SC_ScrollBarGroove;
        if (part == SBP_GRIPPERVERT) inGroup = 1;
        break;
    }
    default: return false;
    }
    initOption(o, bar, buttonState(inGroup));
    o.orientation = Qt::Vertical;
    o.state &= ~QStyle::State_Horizontal;
    o.minimum = 0;
    o.maximum = 0;
    o.pageStep = 1;
    o.sliderPosition = o.sliderValue = 0;
    if (sc == QStyle::SC_ScrollBarSlider || sc == QStyle::SC_ScrollBarGroove) {
        // The groove between the style's own buttons is made to cover r.
        const QRect g = st->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarGroove);
        const int above = g.top() - bar.top(), below = bar.bottom() - g.bottom();
        o.rect = bar = QRect(r.left(), r.top() - above, w, r.height() + above + below);
    }
    o.subControls = sc;
    o.activeSubControls = inGroup == 2 || inGroup == 3 ? sc : QStyle::SC_None;
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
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
