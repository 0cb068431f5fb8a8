/*
 * Draws a six-week month page and turns presses on it into a date. The page shown (Year, Month)
 * and the chosen date (selected_) are separate: the header arrows turn the page and leave the
 * choice alone, while a press or drag over the days moves the choice and leaves the page. Painting
 * and hit-testing both get their dates from DateAt, so a cell means the same day to both. A
 * clicked day, Today or None leaves as text through DoSelectText, None as an empty one.
 */
#include "controls/grid/date_popup.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "controls/canvas/blend.h"
#include "controls/canvas/classic.h"
#include "controls/canvas/draw.h"
#include "controls/grid/edit.h"
#include "platform/format/format_settings.h"

namespace vz {

namespace {
constexpr int kArrowZone = 18;    // the month arrows' press areas at the header's ends
constexpr int kHeaderStrip = 19;  // a release here never closes the calendar
constexpr int kButtonTop = 133, kButtonWidth = 47, kButtonHeight = 20;
constexpr int kTodayLeft = 20, kNoneLeft = 82;
// The chosen day's highlight and today's frame, with visual styles in use
// and without; the header's blend of the inactive caption's gradient colour
// over the window colour.
constexpr TColor kSelectedDay = 0xC0C0C0;        // RGB(192, 192, 192)
constexpr TColor kSelectedDayThemed = 0x94E6FB;  // RGB(251, 230, 148)
constexpr TColor kTodayFrameThemed = 0x000080;   // RGB(128, 0, 0)
constexpr int kHeaderBlend = 249;                // of 256, the rest clWindow
constexpr int BP_PUSHBUTTON = 1;
constexpr int PBS_NORMAL = 1, PBS_PRESSED = 3;

int daysIn(int year, int month) {
    const int ny = month == 12 ? year + 1 : year, nm = month == 12 ? 1 : month + 1;
    // The distance between two firsts of the month is the month's length, so leap years come from
    // EncodeDate and need no table.
    return int(EncodeDate(ny, nm, 1) - EncodeDate(year, month, 1));
}

void stepMonth(int& year, int& month, int delta) {
    // Counting in months carries the year by itself: January 2024 less 1 is 24287, which divides
    // into year 2023 and month 11 + 1 = 12.
    int m = year * 12 + (month - 1) + delta;
    year = m / 12;
    month = m % 12 + 1;
}
}  // namespace

bool WeekStartsMonday(TStartDayOfWeek s) {
    // The platform setting counts Monday as 0; any other value gives a Sunday-first week.
    if (s == dwAutomatic) return formatSettings().firstDayOfWeek == 0;
    return s == dwMonday;
}

int DayIndex(double date, bool mondayFirst) {
    // Day 0 (30 December 1899) was a Saturday.
    const long long d = (long long)std::floor(date);
    // Day 0 gives (0 + 6) % 7 = 6, Saturday. The second remainder keeps dates before day 0 in
    // range: for -8 the first one is -2, and adding 7 makes it 5, Friday.
    const int sundayBased = int(((d + 6) % 7 + 7) % 7);  // 0 Sunday .. 6 Saturday
    // For a Monday-first week Sunday (0) moves to column 7 and Monday (1) to column 1.
    return mondayFirst ? (sundayBased + 6) % 7 + 1 : sundayBased + 1;
}

double CalendarDateAt(int year, int month, int c, int r, bool mondayFirst) {
    // The first of the month stands in cell f - 1, counted from 0 along the rows. August 2010 in a
    // Monday-first week has f = 7, so cell 6 shows the 1st, cell 0 shows 0 + 31 - 6 + 1 = 26 July,
    // and the last cell, 41, shows 41 - 7 - 31 + 2 = 5 September.
    const int f = DayIndex(EncodeDate(year, month, 1), mondayFirst);
    const int d = c + 7 * r;
    const int days = daysIn(year, month);
    // This can hold in the top row alone, as f is at most 7; that is why c can stand for d below.
    if (d < f - 1) {
        int py = year, pm = month;
        stepMonth(py, pm, -1);
        const int pd = daysIn(py, pm);
        const int last = DayIndex(EncodeDate(py, pm, pd), mondayFirst);
        return EncodeDate(py, pm, c + pd - last + 1);
    }
    // The day would be d - f + 2, and the test asks whether that is still within the month.
    if (d + 2 <= f + days) return EncodeDate(year, month, d - f + 2);
    int ny = year, nm = month;
    stepMonth(ny, nm, 1);
    return EncodeDate(ny, nm, d - f - days + 2);
}

QString DayInitial(int column, bool mondayFirst, const QStringList& dayNames) {
    // Given names are taken by column, whichever day starts the week, so their order must match
    // the columns.
    if (dayNames.size() >= 7) return dayNames[column - 1].left(1);
    const double aSunday = EncodeDate(2010, 8, 1);
    // 1 August 2010 was a Sunday. Column 1 is that day in a Sunday-first week and the Monday after
    // it in a Monday-first one, whose column 7 reaches Sunday the 8th.
    const double day = aSunday + (mondayFirst ? column : column - 1);
    return QString::fromStdString(FormatDateTime("dddd", day)).left(1);
}

QString MonthName(int month, const QStringList& monthNames) {
    if (monthNames.size() >= 12) return monthNames[month - 1];
    // The year and day do not matter here; any date in the month yields its name.
    return QString::fromStdString(FormatDateTime("mmmm", EncodeDate(2000, month, 1)));
}

// ---- the mini button ----

// Not opaque: the calendar shows around the corners of the desktop's button.
TGxMiniButton::TGxMiniButton(QWidget* parent) : Control<QWidget>(parent) {
    // Taking the focus from the editor would make its focusOutEvent close the calendar.
    setFocusPolicy(Qt::NoFocus);
}

void TGxMiniButton::ReleaseAt() {
    // The button is put back up before the handler runs, since the handler may close the calendar
    // it sits on.
    pressed_ = false;
    update();
    callHandler(OnButtonUp, this);
}

void TGxMiniButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Canvas c(&p);
    const TRect r{0, 0, width(), height()};
    // The classic look also serves when the themed part cannot be drawn.
    if (!(ThemesInUse() &&
          DrawThemedPart(c, r, "button", BP_PUSHBUTTON, pressed_ ? PBS_PRESSED : PBS_NORMAL))) {
        FillRect(c, r, clBtnFace);
        DrawEdge(c, r, pressed_ ? EDGE_SUNKEN : EDGE_RAISED);
    }
    if (!Glyph.isNull())
        p.drawImage(width() / 2 - Glyph.width() / 2, height() / 2 - Glyph.height() / 2, Glyph);
    c.font.font = font();
    c.font.color = clBtnText;
    DrawTextAligned(c, r, false, Caption, 2);
}

void TGxMiniButton::mousePressEvent(QMouseEvent* e) {
    Control<QWidget>::mousePressEvent(e);
    PressAt();
}

void TGxMiniButton::mouseReleaseEvent(QMouseEvent* e) {
    Control<QWidget>::mouseReleaseEvent(e);
    ReleaseAt();
}

// ---- the calendar ----

TGxDatePopup::TGxDatePopup(TGxPopupEdit* edit) : TGxPopupControl(edit) {
    resize(kCalendarWidth, kCalendarHeight);
    today_ = new TGxMiniButton(this);
    // ButtonMouseUp tells the two buttons apart by this tag: 0 chooses today, 1 the empty text.
    today_->tag = 0;
    today_->setGeometry(kTodayLeft, kButtonTop, kButtonWidth, kButtonHeight);
    none_ = new TGxMiniButton(this);
    none_->tag = 1;
    none_->setGeometry(kNoneLeft, kButtonTop, kButtonWidth, kButtonHeight);
    for (TGxMiniButton* b : {today_, none_}) {
        b->OnButtonUp = [this](TGxMiniButton* btn) { ButtonMouseUp(btn); };
        b->show();
    }
}

void TGxDatePopup::SetDate(double d) {
    // The time of day is dropped, so that selected_ compares equal to the whole days the cells
    // give.
    selected_ = std::floor(d);
    DecodeDate(selected_, Year, Month, Day);
    update();
}

void TGxDatePopup::PriorMonth() {
    stepMonth(Year, Month, -1);
    update();
}

void TGxDatePopup::NextMonth() {
    stepMonth(Year, Month, 1);
    update();
}

TRect TGxDatePopup::cellRect(int c, int r) const {
    const int x = kCalendarLeft + kCalendarCellWidth * c,
              y = kCalendarDaysTop + kCalendarCellHeight * r;
    return {x, y, x + kCalendarCellWidth, y + kCalendarCellHeight};
}

double TGxDatePopup::DateAt(int c, int r) const {
    return CalendarDateAt(Year, Month, c, r, WeekStartsMonday(StartDay));
}

double TGxDatePopup::DateAtPoint(int x, int y) const {
    // The day area reaches a little past the six weeks: the edges count as
    // the nearest cell, never a date the page does not show.
    const int c = std::clamp((x - 14) / kCalendarCellWidth, 0, 6);
    // The clamp matters at the right and bottom edges: in a calendar 151 wide, x = 135 gives 121 /
    // 17 = 7, cut to column 6, and y = 140 gives 104 / 15 = 6, cut to row 5.
    const int r = std::clamp((y - 36) / kCalendarCellHeight, 0, 5);
    return DateAt(c, r);
}

void TGxDatePopup::HoverSelect(int x, int y) {
    const double d = DateAtPoint(x, y);
    // A drag within one cell causes no repainting.
    if (d == selected_) return;
    // Paint records where it last drew the highlight. Several moves before the next paint
    // therefore still clear the right cell, because those in between were never drawn.
    const TRect old = selectedRect_;
    selected_ = d;
    const int c = std::clamp((x - 14) / kCalendarCellWidth, 0, 6);
    const int r = std::clamp((y - 36) / kCalendarCellHeight, 0, 5);
    InvalidateRectangle(old);
    InvalidateRectangle(cellRect(c, r));
}

void TGxDatePopup::ClickAt(int x, int y) {
    if (!DayArea().contains(x, y)) return;
    // A click takes its row from the top of the day cells (the hover takes
    // it from the line above them); the edges count as the nearest cell.
    const int c = std::clamp((x - 14) / kCalendarCellWidth, 0, 6);
    const int r = std::clamp((y - kCalendarDaysTop) / kCalendarCellHeight, 0, 5);
    // The date comes from the clicked cell, not from selected_, so a click does not depend on a
    // hover before it.
    DoSelectText(QString::fromStdString(DateToStr(DateAt(c, r))));
}

void TGxDatePopup::ButtonMouseUp(TGxMiniButton* b) {
    if (b->tag == 0)
        DoSelectText(QString::fromStdString(DateToStr(vz::Date())));
    else
        DoSelectText(QString());
}

TGxMiniButton* TGxDatePopup::buttonAt(int x, int y) const {
    // Visibility is asked relative to the popup, so a None button switched off by the editor takes
    // no clicks.
    for (TGxMiniButton* b : {today_, none_})
        if (b->isVisibleTo(this) && b->geometry().contains(x, y)) return b;
    return nullptr;
}

void TGxDatePopup::MouseDown(Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y, bool dbl) {
    // While the popup holds the mouse its buttons get their clicks from here.
    if (TGxMiniButton* btn = buttonAt(x, y)) {
        // MouseUp releases the button remembered here, even if the mouse has left it by then.
        pressedButton_ = btn;
        btn->PressAt();
        return;
    }
    TGxControl::MouseDown(b, s, x, y, dbl);
    const int cw = ClientWidth();
    if (TRect{0, 0, kArrowZone, kArrowZone}.contains(x, y))
        PriorMonth();
    else if (TRect{cw - kArrowZone, 0, cw, kArrowZone}.contains(x, y))
        NextMonth();
    else if (DayArea().contains(x, y)) {
        // From now on MouseMove carries the choice along, until the release.
        dragging_ = true;
        HoverSelect(x, y);
    }
}

void TGxDatePopup::MouseMove(Qt::KeyboardModifiers s, int x, int y) {
    TGxControl::MouseMove(s, x, y);
    if (dragging_ && DayArea().contains(x, y)) HoverSelect(x, y);
}

void TGxDatePopup::MouseUp(Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
    if (TGxMiniButton* btn = pressedButton_) {
        // Both states are cleared before ReleaseAt, whose handler chooses a text and may close the
        // popup.
        pressedButton_ = nullptr;
        dragging_ = false;
        btn->ReleaseAt();
        return;
    }
    // A release on the header (the month arrows) never closes the calendar.
    if (!TRect{0, 0, ClientWidth(), kHeaderStrip}.contains(x, y))
        TGxPopupControl::MouseUp(b, s, x, y);
    dragging_ = false;
}

void TGxDatePopup::Paint(Canvas& c, const TRect& clip) {
    TGxControl::Paint(c, clip);
    const int cw = ClientWidth(), ch = ClientHeight();
    const bool themed = ThemesInUse();
    FillRect(c, {0, 0, cw, ch}, Color);
    FrameRect(c, {0, 0, cw, ch}, clGrayText);

    // The header: month and year between the two arrows.
    const TRect header{5, 5, cw - 5, 21};
    FillRect(c, header,
             themed ? BlendColors(clGradientInactiveCaption, clWindow, kHeaderBlend) : clBtnFace);
    c.font = font;
    c.font.color = clWindowText;
    DrawTextAligned(c, header, false, MonthName(Month, MonthNames) + " " + QString::number(Year),
                    2);
    const int m = (header.top + header.bottom) / 2;
    c.pen.color = clWindowText;
    c.brush.color = clWindowText;
    c.brush.style = BrushStyle::Solid;
    c.polygon(QPolygon({QPoint(15, m - 4), QPoint(15, m + 4), QPoint(11, m)}));
    c.polygon(QPolygon({QPoint(cw - 15, m - 4), QPoint(cw - 15, m + 4), QPoint(cw - 11, m)}));

    const bool mondayFirst = WeekStartsMonday(StartDay);
    for (int col = 1; col <= 7; ++col) {
        const int x = kCalendarLeft + kCalendarCellWidth * (col - 1);
        DrawTextAligned(c, {x, 22, x + 15, 36}, false, DayInitial(col, mondayFirst, DayNames), 1);
    }
    DrawLine(c, 15, 36, cw - 17, 36, clGrayText);
    DrawLine(c, 15, 128, cw - 17, 128, clGrayText);

    const double today = std::floor(vz::Date());
    for (int r = 0; r < 6; ++r)
        for (int col = 0; col < 7; ++col) {
            const double d = DateAt(col, r);
            int y, mo, day;
            DecodeDate(d, y, mo, day);
            const TRect high = cellRect(col, r);
            // SetSelectedDate stores its value unrounded, so the time of day is cut off here.
            if (d == std::floor(selected_)) {
                FillRect(c, high, themed ? kSelectedDayThemed : kSelectedDay);
                // HoverSelect needs this place to repaint the cell the highlight leaves.
                selectedRect_ = high;
            }
            // The frame comes after the fill, so today shows it even when it is also the chosen
            // day.
            if (d == today) FrameRect(c, high, themed ? kTodayFrameThemed : clHighlight);
            // The year is compared too, as the page's month number alone does not fix the page.
            c.font.color = mo == Month && y == Year ? clWindowText : clGrayText;
            DrawTextAligned(c, {high.left, high.top, high.left + 15, high.bottom}, false,
                            QString::number(day), 1);
        }
}

}  // namespace vz
