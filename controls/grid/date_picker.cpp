/*
 * Ties a date editor's text to a month calendar that drops down from it. The text is the one store
 * of the date: opening the calendar reads it, and the arrow and page keys read it, step it, and
 * write text and calendar together. Losing the focus rewrites the text in normal form.
 */
#include "controls/grid/date_picker.h"

#include <QKeyEvent>
#include <cmath>

#include "controls/grid/date_popup.h"
#include "platform/format/format_settings.h"

namespace vz {

double IncMonth(double date, int months) {
    const double day = std::floor(date);
    int y, m, d;
    DecodeDate(day, y, m, d);
    // Months are counted from year 0, so a step over New Year needs no special case. 31 January
    // 2023 plus 1 gives 24277, which is year 2023 and month 2; the day is then cut to 28.
    int total = y * 12 + (m - 1) + months;
    y = total / 12;
    m = total % 12 + 1;
    const int ny = m == 12 ? y + 1 : y, nm = m == 12 ? 1 : m + 1;
    const int last = int(EncodeDate(ny, nm, 1) - EncodeDate(y, m, 1));
    return EncodeDate(y, m, std::min(d, last)) + (date - day);
}

TGxDatePicker::TGxDatePicker(QWidget* parent) : TGxPopupEdit(parent, PartsLater{}) {
    // The parts are made here, since a virtual call in a base constructor would not reach this
    // class's GetPopupClass.
    CreateParts();
    SetAsDateTime(vz::Date());
}

TGxPopupControlClass TGxDatePicker::GetPopupClass() const {
    return [](TGxPopupEdit* edit) -> TGxPopupControl* { return new TGxDatePopup(edit); };
}

TGxDatePopup* TGxDatePicker::Calendar() const { return static_cast<TGxDatePopup*>(PopupControl()); }

double TGxDatePicker::GetAsDateTime() {
    const QString t = text();
    if (t.isEmpty() || t == "0") return vz::Date();
    double d;
    // Unreadable text gives 0, which PreparePopup replaces with today.
    return TryStrToDateTime(t.toStdString(), d) ? d : 0;
}

void TGxDatePicker::SetAsDateTime(double v) { SetText(QString::fromStdString(DateTimeToStr(v))); }

void TGxDatePicker::PreparePopup() {
    TGxDatePopup* p = Calendar();
    p->NoneButton()->Caption = NoneCaption;
    const double d = GetAsDateTime();
    p->SetDate(d != 0 ? d : vz::Date());
    p->DayNames = DayNames;
    p->StartDay = StartDay;
    p->MonthNames = MonthNames;
    p->TodayButton()->Caption = TodayCaption;
    for (TGxMiniButton* b : {p->TodayButton(), p->NoneButton()}) b->setFont(Font().font);
    p->resize(kCalendarWidth, kCalendarHeight);
    p->NoneButton()->setVisible(ShowNoneButton);
    TGxMiniButton* today = p->TodayButton();
    // Without None beside it, Today is centred: a client width of 151 and a button of 47 put it at
    // 75 - 23 = 52.
    today->move(ShowNoneButton ? 20 : p->ClientWidth() / 2 - today->width() / 2, today->y());
}

void TGxDatePicker::KeyDown(int& key, Qt::KeyboardModifiers shift) {
    // The base goes first: it may close the calendar or clear the key, and then no date is
    // stepped.
    TGxPopupEdit::KeyDown(key, shift);
    // Alt with an arrow opens or closes the calendar (above), nothing more.
    if (!Dropped() || key == 0 || (shift & Qt::AltModifier)) return;
    const double d = GetAsDateTime();
    const bool byMonth = shift & Qt::ShiftModifier;
    double next;
    switch (key) {
    case Qt::Key_Left: next = byMonth ? IncMonth(d, -1) : d - 1; break;
    case Qt::Key_Right: next = byMonth ? IncMonth(d, 1) : d + 1; break;
    case Qt::Key_Up: next = d - 7; break;
    case Qt::Key_Down: next = d + 7; break;
    case Qt::Key_PageUp: next = IncMonth(d, -1); break;
    case Qt::Key_PageDown: next = IncMonth(d, 1); break;
    default:
        if (Style() == dsDropDownList) key = 0;
        return;
    }
    // A cleared key stops keyPressEvent, so the caret does not move as well.
    key = 0;
    SetAsDateTime(next);
    Calendar()->SetDate(next);
}

void TGxDatePicker::focusOutEvent(QFocusEvent* e) {
    // OnExit runs in here, so its handler still sees the text as typed.
    TGxPopupEdit::focusOutEvent(e);
    // The text is read as a date and written back in the platform's form;
    // what does not read as one becomes today.
    if (!text().isEmpty()) SetAsDateTime(StrToDateDef(text().toStdString(), vz::Date()));
}

}  // namespace vz
