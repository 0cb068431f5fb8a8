// The month calendar of the date editor (TGxDatePopup) and its small push
// buttons (TGxMiniButton, "Today" and "None"). The calendar shows six weeks
// of seven days: the month's days in black, the neighbouring months' in
// grey, the chosen day highlighted and today framed (in warmer colours, and
// under a header tinted like an inactive caption, while the desktop's visual
// styles are in use); the arrows of its header page through the months. The
// date arithmetic (where a month starts, which date a cell shows) is plain
// functions, tested on their own.
#pragma once
#include <QStringList>

#include "controls/grid/popup_control.h"

namespace vz {

// Layout of the calendar (the date editor makes it 151 x 163).
constexpr int kCalendarWidth = 151, kCalendarHeight = 163;
constexpr int kCalendarLeft = 15, kCalendarCellWidth = 17, kCalendarCellHeight = 15;
constexpr int kCalendarDaysTop = 38;

// Whether weeks start on Monday for this setting (automatic follows the
// platform's first day of the week).
bool WeekStartsMonday(TStartDayOfWeek s);
// The column (1..7) of a date in a Monday-first or Sunday-first week.
int DayIndex(double date, bool mondayFirst);
// The date shown in cell (c, r) (both from 0) of a month's page.
double CalendarDateAt(int year, int month, int c, int r, bool mondayFirst);
// The initial of column 1..7: from dayNames when it has 7 entries or more,
// else from the platform's day names.
QString DayInitial(int column, bool mondayFirst, const QStringList& dayNames);
// The month's name: from monthNames when it has 12 entries or more, else
// the platform's.
QString MonthName(int month, const QStringList& monthNames);

// A small push button, the desktop's with visual styles in use, else the
// classic raised (sunken while pressed) button, with a glyph and a caption.
class TGxMiniButton : public Control<QWidget> {
public:
    explicit TGxMiniButton(QWidget* parent);
    QString Caption;
    QImage Glyph;
    bool Pressed() const { return pressed_; }
    std::function<void(TGxMiniButton*)> OnButtonUp;
    void PressAt() {
        pressed_ = true;
        update();
    }
    void ReleaseAt();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool pressed_ = false;
};

class TGxDatePopup : public TGxPopupControl {
public:
    explicit TGxDatePopup(TGxPopupEdit* edit);
    double Date() const { return selected_; }
    // Sets the chosen date and shows its month.
    void SetDate(double d);
    int Day = 1, Month = 1, Year = 1;  // the page shown (setters only store)
    QStringList DayNames, MonthNames;
    double SelectedDate() const { return selected_; }
    void SetSelectedDate(double d) { selected_ = d; }
    TStartDayOfWeek StartDay = dwSunday;
    TGxMiniButton* TodayButton() const { return today_; }
    TGxMiniButton* NoneButton() const { return none_; }
    TRect SelectedRect() const { return selectedRect_; }
    bool Dragging() const { return dragging_; }

    void PriorMonth();
    void NextMonth();
    // The cell under (x, y) becomes the chosen date (the press and drag in
    // the day area).
    void HoverSelect(int x, int y);
    // The date of the cell under (x, y) of the day area.
    double DateAtPoint(int x, int y) const;
    // The date of the day cell in column c and row r of the page shown.
    double DateAt(int c, int r) const;
    void ClickAt(int x, int y) override;
    // A mini button's release: Today chooses today's date, None an empty
    // text.
    void ButtonMouseUp(TGxMiniButton* b);
    TRect DayArea() const {
        return {14, kCalendarDaysTop, ClientWidth() - 14, ClientHeight() - 20};
    }

protected:
    void Paint(Canvas& c, const TRect& clip) override;
    void MouseDown(Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y, bool dbl) override;
    void MouseMove(Qt::KeyboardModifiers s, int x, int y) override;
    void MouseUp(Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) override;

private:
    TGxMiniButton* buttonAt(int x, int y) const;
    TRect cellRect(int c, int r) const;
    double selected_ = 0;
    bool dragging_ = false;
    TRect selectedRect_;
    TGxMiniButton* today_;
    TGxMiniButton* none_;
    TGxMiniButton* pressedButton_ = nullptr;
};

}  // namespace vz
