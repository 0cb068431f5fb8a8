// The number, spin and date editors and the month calendar, offscreen.
#include <QMimeData>
#include <QTest>

#include "controls/grid/date_picker.h"
#include "controls/grid/date_popup.h"
#include "controls/grid/number_edit.h"
#include "grid_fixture.h"
#include "platform/services.h"

using namespace vz;

namespace {
class EditorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testkit::reset();
        setDateSource([] { return EncodeDate(2010, 8, 17); });
    }
    void TearDown() override { setDateSource(nullptr); }
};

QString dateText(int y, int m, int d) {
    return QString::fromStdString(DateToStr(EncodeDate(y, m, d)));
}
}  // namespace

TEST_F(EditorsTest, FilteringKeepsWhatMakesANumber) {
    struct Case {
        const char* text;
        bool decimals, signs;
        double min, max;
        char separator;
        const char* result;
    } cases[] = {
        {"-12.5.3", true, true, 0, 0, '.', "-12.53"},
        {"-12,5,3", true, true, 0, 0, ',', "-12,53"},
        {"1-2-3", true, true, 0, 0, ',', "123"},
        {"-", true, true, 0, 0, ',', "0"},
        {"+", true, true, 0, 0, ',', "0"},
        {"R$ 4,50", true, true, 0, 0, ',', "4,5"},
        {"-7", true, false, 0, 0, ',', "7"},
        {"1,5", false, true, 0, 0, ',', "15"},
        {"", true, true, 3, 9, ',', "3"},
        {"25", true, true, 1, 10, ',', "10"},
        {"-4", true, true, 1, 10, ',', "1"},
        // A lone separator is no number: it comes back as it was filtered.
        {",", true, true, 0, 0, ',', ","},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FilterNumber(c.text, c.decimals, c.signs, c.min, c.max, QChar(c.separator)),
                  QString(c.result))
            << c.text;
}

TEST_F(EditorsTest, ANumberEditShowsAndReadsItsValue) {
    TGxCustomNumberEdit e;
    EXPECT_EQ(e.text(), "0,00");
    e.SetTextBefore("R$");
    e.SetValue(3);
    EXPECT_EQ(e.text(), "R$3,00");
    EXPECT_EQ(e.Value(), 3);
    // Out of range on reading, shown within it after the focus leaves.
    e.SetTextBefore("");
    e.SetMin(1);
    e.SetMax(10);
    e.setText("25");
    EXPECT_EQ(e.Value(), 10);
    e.RefreshDisplay();
    EXPECT_EQ(e.text(), "10,00");
    // A text that does not read gives the last good value.
    e.setText(",");
    EXPECT_EQ(e.Value(), 10);
    // A null text shows for 0; an empty text reads as Min.
    e.SetNullText("-");
    EXPECT_EQ(e.text(), "-");
    EXPECT_EQ(e.Value(), 0);
    e.setText("");
    EXPECT_EQ(e.Value(), 1);
    // Whole numbers only without eoAllowFloat.
    e.SetOptions(eoAllowSigns);
    e.SetValue(7.6);
    EXPECT_EQ(e.text(), "8");
}

TEST_F(EditorsTest, TypingIntoANumberEditKeepsItANumber) {
    TGxCustomNumberEdit e;
    e.setText("");
    QTest::keyClicks(&e, "1-2a-3");
    EXPECT_EQ(e.text(), "123");
    QTest::keyClicks(&e, ",5,");  // one separator only
    EXPECT_EQ(e.text(), "123,5");
    e.setCursorPosition(0);
    QTest::keyClicks(&e, "-");  // a sign in front
    EXPECT_EQ(e.text(), "-123,5");
    e.setCursorPosition(0);
    QTest::keyClicks(&e, "+");  // but only one
    EXPECT_EQ(e.text(), "-123,5");
    e.setSelection(0, 1);
    QTest::keyClicks(&e, "+");  // in place of the selected sign
    EXPECT_EQ(e.text(), "+123,5");
    // Delete is a key, not a character the filter drops: it deletes.
    e.setCursorPosition(0);
    QTest::keyClick(&e, Qt::Key_Delete);
    EXPECT_EQ(e.text(), "123,5");
    // A sign goes in front when the selection starts there.
    e.setSelection(0, 2);
    QTest::keyClicks(&e, "-");
    EXPECT_EQ(e.text(), "-3,5");
    e.SetOptions(eoDisableTyping);
    QTest::keyClicks(&e, "9");
    QTest::keyClick(&e, Qt::Key_Backspace);
    e.setCursorPosition(0);
    QTest::keyClick(&e, Qt::Key_Delete);
    EXPECT_EQ(e.text(), "-3,5");
}

// A text dropped on a number edit goes through the paste filter, at the
// place it lands: a sign only at the front.
TEST_F(EditorsTest, ADroppedTextIsPastedThroughTheFilter) {
    TGxCustomNumberEdit e;
    e.resize(120, 20);
    e.show();
    auto drop = [&](const QString& text, int at) {
        QMimeData data;
        data.setText(text);
        // The first point that puts the caret at `at`; the caret itself
        // elsewhere.
        int x = 0;
        while (x < e.width() && e.cursorPositionAt({x, 10}) != at) ++x;
        const QPointF p(x, 10);
        e.setCursorPosition(at == 0 ? int(e.text().size()) : 0);
        // The drag comes in, then lets go.
        QDragEnterEvent in(p.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&e, &in);
        QDropEvent ev(p, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&e, &ev);
    };
    e.setText("12");
    drop("-3x4", 2);
    EXPECT_EQ(e.text(), "1234");
    drop("-5", 0);
    EXPECT_EQ(e.text(), "-51234");
    e.SetOptions(eoAllowFloat | eoDisablePaste);
    drop("7", 0);
    EXPECT_EQ(e.text(), "-51234");
}

// A setter given the value it holds leaves the text alone (the text typed
// stays as typed).
TEST_F(EditorsTest, NumberSettersOfTheValueHeldChangeNothing) {
    TGxCustomNumberEdit e;
    e.setText("5,5");
    e.SetNullText("");
    e.SetPrecision(2);
    e.SetTextAfter("");
    e.SetTextBefore("");
    EXPECT_EQ(e.text(), "5,5");
    e.SetPrecision(1);
    EXPECT_EQ(e.text(), "5,5");
    e.SetPrecision(3);
    EXPECT_EQ(e.text(), "5,500");
    e.SetNullText("-");
    EXPECT_EQ(e.text(), "-");
}

TEST_F(EditorsTest, ASpinEditStepsWithinItsRange) {
    TGxSpinEdit s;
    std::vector<unsigned> spins;
    s.OnSpin = [&](TSpinButtonSet b) { spins.push_back(b); };
    s.SetPrecision(1);
    s.SetMax(10);
    s.SetValue(9.5);
    s.DoSpin(sbUp);  // 10,5 would leave the range
    EXPECT_EQ(s.Value(), 9.5);
    EXPECT_TRUE(spins.empty());
    s.DoSpin(sbDown);
    EXPECT_EQ(s.Value(), 8.5);
    EXPECT_EQ(spins, (std::vector<unsigned>{sbDown}));
    // At 0 without signs it does not go below.
    TGxSpinEdit z;
    z.SetOptions(eoAllowFloat);
    z.DoSpin(sbDown);
    EXPECT_EQ(z.Value(), 0);
    z.SetOptions(eoAllowFloat | eoAllowSigns);
    z.DoSpin(sbDown);
    EXPECT_EQ(z.Value(), -1);
    EXPECT_EQ(z.GetAsInteger(), -1);
}

TEST_F(EditorsTest, AHeldSpinButtonRepeatsAfterItsDelay) {
    TGxSpinEdit s;
    TGxSpinButtons* b = s.Buttons();
    b->Press(sbUp);  // one step at once
    EXPECT_EQ(s.Value(), 1);
    testkit::advance(TGxSpinButtons::kDelay - 1);
    EXPECT_EQ(s.Value(), 1);
    testkit::advance(1 + 3 * TGxSpinButtons::kRepeat);  // then a step every 20 ms
    EXPECT_EQ(s.Value(), 4);
    b->Press(0);
    testkit::advance(200);
    EXPECT_EQ(s.Value(), 4);
    // The keyboard presses the buttons of a spin edit on a form.
    QTest::keyPress(&s, Qt::Key_Down);
    EXPECT_EQ(b->PressedButtons(), unsigned(sbDown));
    QTest::keyRelease(&s, Qt::Key_Down);
    EXPECT_EQ(b->PressedButtons(), 0u);
    EXPECT_EQ(s.Value(), 3);
    // A held key sends repeats (a press and a release each): it keeps
    // repeating until it is let go.
    QTest::keyPress(&s, Qt::Key_Up);
    EXPECT_EQ(s.Value(), 4);
    for (int i = 0; i < 3; ++i) {
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(&s, &up);
        EXPECT_EQ(b->PressedButtons(), unsigned(sbUp));
        testkit::advance(TGxSpinButtons::kRepeat);
    }
    testkit::advance(TGxSpinButtons::kDelay + 2 * TGxSpinButtons::kRepeat);
    const double held = s.Value();
    EXPECT_GT(held, 5);
    QTest::keyRelease(&s, Qt::Key_Up);
    testkit::advance(200);
    EXPECT_EQ(s.Value(), held);
    // The wheel steps once a turn; a sideways turn is none.
    turnWheel(&s, {0, -120}, {5, 5});
    EXPECT_EQ(s.Value(), held - 1);
    turnWheel(&s, {120, 0}, {5, 5});
    turnWheel(&s, {-120, 0}, {5, 5});
    EXPECT_EQ(s.Value(), held - 1);
}

TEST_F(EditorsTest, CalendarPagesStartOnTheRightDay) {
    // August 2010 starts on a Sunday.
    EXPECT_EQ(DayIndex(EncodeDate(2010, 8, 1), false), 1);
    EXPECT_EQ(DayIndex(EncodeDate(2010, 8, 1), true), 7);
    EXPECT_EQ(DayIndex(0, false), 7);  // 30 December 1899, a Saturday
    auto at = [](int c, int r, bool mondayFirst) {
        int y, m, d;
        DecodeDate(CalendarDateAt(2010, 8, c, r, mondayFirst), y, m, d);
        return QString("%1/%2").arg(d).arg(m);
    };
    // Sunday first: the 1st in the first cell.
    EXPECT_EQ(at(0, 0, false), "1/8");
    EXPECT_EQ(at(2, 4, false), "31/8");
    EXPECT_EQ(at(3, 4, false), "1/9");
    EXPECT_EQ(at(6, 5, false), "11/9");
    // Monday first: the first six cells are July's last six days.
    for (int c = 0; c < 6; ++c) EXPECT_EQ(at(c, 0, true), QString("%1/7").arg(26 + c));
    EXPECT_EQ(at(6, 0, true), "1/8");
    // A month starting on a Wednesday, Sunday first: Sunday is the 28th.
    int y, m, d;
    DecodeDate(CalendarDateAt(2010, 12, 0, 0, false), y, m, d);
    EXPECT_EQ(QString("%1/%2/%3").arg(d).arg(m).arg(y), "28/11/2010");
    // The platform's week starts on Sunday; the initials are its day names'.
    EXPECT_FALSE(WeekStartsMonday(dwAutomatic));
    EXPECT_EQ(DayInitial(1, false, {}), "d");
    EXPECT_EQ(DayInitial(1, true, {}), "s");
    EXPECT_EQ(DayInitial(2, false, {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sab"}), "S");
    EXPECT_EQ(MonthName(3, {}), "março");
}

TEST_F(EditorsTest, TheCalendarChoosesNavigatesAndCloses) {
    TGxDatePicker picker;
    std::vector<std::string> log;
    picker.OnSelect = [&] { log.push_back("select"); };
    picker.OnCloseUp = [&] { log.push_back("closeup"); };
    EXPECT_EQ(picker.text(), dateText(2010, 8, 17));  // made on today's date
    picker.setText("0");
    EXPECT_EQ(picker.GetAsDateTime(), EncodeDate(2010, 8, 17));
    picker.setText("xx");
    EXPECT_EQ(picker.GetAsDateTime(), 0);
    picker.SetAsDateTime(EncodeDate(2011, 1, 31));
    picker.DropDown();
    TGxDatePopup* cal = picker.Calendar();
    ASSERT_TRUE(picker.Dropped());
    EXPECT_EQ(cal->size(), QSize(kCalendarWidth, kCalendarHeight));
    EXPECT_EQ(cal->Month, 1);
    EXPECT_EQ(cal->Year, 2011);
    // Keys move the date while the calendar is open; Shift+Right a month.
    QTest::keyClick(&picker, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(picker.text(), dateText(2011, 2, 28));
    EXPECT_EQ(cal->Month, 2);
    QTest::keyClick(&picker, Qt::Key_Up);
    EXPECT_EQ(picker.text(), dateText(2011, 2, 21));
    QTest::keyClick(&picker, Qt::Key_PageUp);
    EXPECT_EQ(picker.text(), dateText(2011, 1, 21));
    // The header's arrows page back across the year; a release on the
    // header never closes the calendar.
    cal->ReleaseAt(Qt::LeftButton, -5, -5);  // the opening click's release
    cal->PressAt(Qt::LeftButton, 8, 10);
    cal->ReleaseAt(Qt::LeftButton, 8, 10);
    EXPECT_EQ(cal->Month, 12);
    EXPECT_EQ(cal->Year, 2010);
    EXPECT_TRUE(picker.Dropped());
    // A day clicked is chosen (December 2010, row 2, Wednesday: the 15th).
    const int x = kCalendarLeft + 3 * kCalendarCellWidth + 5, y = kCalendarDaysTop + 2 * 15 + 5;
    cal->PressAt(Qt::LeftButton, x, y);
    cal->ReleaseAt(Qt::LeftButton, x, y);
    EXPECT_FALSE(picker.Dropped());
    EXPECT_EQ(picker.text(), dateText(2010, 12, 15));
    EXPECT_EQ(log, (std::vector<std::string>{"select", "closeup"}));
    // None gives an empty text, Today today's date.
    picker.DropDown();
    cal->NoneButton()->ReleaseAt();
    EXPECT_EQ(picker.text(), "");
    picker.DropDown();
    cal->TodayButton()->ReleaseAt();
    EXPECT_EQ(picker.text(), dateText(2010, 8, 17));
    // Without the None button, Today stands in the middle.
    // Leaving the picker reads its text as a date: a date and a time, or no
    // date at all, become today.
    auto leave = [&](const QString& t) {
        picker.setText(t);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(&picker, &out);
        return picker.text();
    };
    EXPECT_EQ(leave("5/3/2011"), dateText(2011, 3, 5));
    EXPECT_EQ(leave(dateText(2011, 3, 5) + " 10:00:00"), dateText(2010, 8, 17));
    EXPECT_EQ(leave("xx"), dateText(2010, 8, 17));
    EXPECT_EQ(leave(""), "");
    picker.ShowNoneButton = false;
    picker.DropDown();
    EXPECT_FALSE(cal->NoneButton()->isVisibleTo(cal));
    EXPECT_EQ(cal->TodayButton()->x(), kCalendarWidth / 2 - 47 / 2);
    picker.SetDropped(false);
}

// A click on a day picks that day, from the top of its cell to its bottom:
// the click takes its row from the top of the day cells (the hover takes its
// own from the line above them). December 2010, the Wednesdays: 1, 8, 15,
// 22 and 29 December and 5 January.
TEST_F(EditorsTest, AClickAnywhereInADayPicksThatDay) {
    TGxDatePicker picker;
    const int x = kCalendarLeft + 3 * kCalendarCellWidth + 5;
    struct Case {
        int row, dy, year, month, day;
    } cases[] = {{0, 0, 2010, 12, 1},  {0, 14, 2010, 12, 1},  {1, 14, 2010, 12, 8},
                 {2, 1, 2010, 12, 15}, {3, 14, 2010, 12, 22}, {4, 13, 2010, 12, 29},
                 {5, 0, 2011, 1, 5},   {5, 14, 2011, 1, 5}};
    for (const Case& c : cases) {
        picker.SetAsDateTime(EncodeDate(2010, 12, 31));
        picker.DropDown();
        TGxDatePopup* cal = picker.Calendar();
        cal->ReleaseAt(Qt::LeftButton, -5, -5);  // the opening click's release
        const int y = kCalendarDaysTop + c.row * 15 + c.dy;
        cal->PressAt(Qt::LeftButton, x, y);
        cal->ReleaseAt(Qt::LeftButton, x, y);
        EXPECT_EQ(picker.text(), dateText(c.year, c.month, c.day)) << c.row << " " << c.dy;
    }
}
