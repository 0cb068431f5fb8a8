// TGxDatePicker: the drop-down date editor whose popup is the month calendar
// (date_popup.h). Its text holds the date in the platform's form
// (dd/mm/yyyy); an empty or unreadable text reads as today, and leaving the
// editor writes the text back in that form. While the calendar is open the
// arrow and page keys move the date by days, weeks and months. The grid's
// date columns edit with it.
#pragma once
#include <QStringList>

#include "controls/grid/edit.h"

namespace vz {

class TGxDatePopup;

// The date n months on: the same day, cut to the month's length, the time
// of day kept.
double IncMonth(double date, int months);

class TGxDatePicker : public TGxPopupEdit {
public:
    explicit TGxDatePicker(QWidget* parent = nullptr);
    QStringList DayNames, MonthNames;
    QString EmptyText;  // kept only
    QString NoneCaption = "None";
    bool ShowNoneButton = true;
    TStartDayOfWeek StartDay = dwSunday;
    QString TodayCaption = "Today";
    TGxDatePopup* Calendar() const;

    double GetAsDateTime() override;
    void SetAsDateTime(double v) override;

protected:
    TGxPopupControlClass GetPopupClass() const override;  // TGxDatePopup
    void PreparePopup() override;
    void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void focusOutEvent(QFocusEvent* e) override;
};

}  // namespace vz
