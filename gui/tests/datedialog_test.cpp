// The date dialog: its date arithmetic and name tables, its widgets, the
// calendar it fills, the month buttons and a pick in the calendar as real
// input on the headless display, and the hand-over of OnUpdateData.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <type_traits>
#include <vector>

#include "DialogDriver.h"
#include "WindowRoot.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvgui/KvDateDialog.h"
#include "kvgui/KvGridCell.h"
#include "kvgui/KvGridView.h"
#include "kvgui/KvLabel.h"
#include "kvgui/KvSimpleTextEdit.h"

using KV::KvCore::KvColor;
using KV::KvCore::KvPoint3DI;
using KV::KvCore::KvRectI;
using KV::KvGui::KvDateDialog;
using KV::KvGui::KvGridCell;
using kvguitest::ClickAt;
using kvguitest::ExecRun;
using kvguitest::OnDialogThread;
using kvguitest::RunOnDialogThread;

namespace {

// Registered while the globals are initialised, so before the tests run. The framework takes
// ownership of the environment and deletes it; the pointer just gives the call a place to happen.
const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new kvguitest::HeadlessDisplay);

static_assert(!std::is_copy_constructible_v<KvDateDialog> && !std::is_copy_assignable_v<KvDateDialog>,
              "a copy would share and delete the dialog's widgets");

// Records the thread that sets its text.
class ThreadLabel : public KV::KvGui::KvLabel {
public:
    using KvLabel::KvLabel;
    // An override, so the dialog's calls through its plain label pointer arrive here. The thread
    // is noted first and the text is then passed on, so the label still shows it.
    void Set_strText(const std::string& strText) override
    {
        m_uintThread = GetCurrentThreadId();
        KvLabel::Set_strText(strText);
    }
    // Atomic because the dialog's thread writes it while the test's thread reads it.
    std::atomic<DWORD> m_uintThread{0};
};

// Reaches the dialog's protected parts without deriving an object: a
// derived dialog would still be constructing while the dialog's thread
// already paints the built base.
struct DateProbe : KvDateDialog {
    // Naming the member through DateProbe gives access to it, yet the resulting pointer to member
    // belongs to KvDateDialog and so fits a plain dialog. The result is a reference to the
    // dialog's own pointer, which lets a test put another widget in its place.
    static KV::KvGui::KvGridView*& Calendar(KvDateDialog& d) { return d.*(&DateProbe::m_ptrCalendar); }
    static KV::KvGui::KvSimpleTextEdit*& DayEdit(KvDateDialog& d) { return d.*(&DateProbe::m_ptrDayEdit); }
    static KV::KvGui::KvSimpleTextEdit*& MonthEdit(KvDateDialog& d) { return d.*(&DateProbe::m_ptrMonthEdit); }
    static KV::KvGui::KvSimpleTextEdit*& YearEdit(KvDateDialog& d) { return d.*(&DateProbe::m_ptrYearEdit); }
    static KV::KvGui::KvLabel*& MonthNameLabel(KvDateDialog& d) { return d.*(&DateProbe::m_ptrMonthNameLabel); }
    // The inner parentheses are needed because a call binds tighter than the member pointer
    // operator.
    static void MonthEdited(KvDateDialog& d) { (d.*(&DateProbe::OnMonthEdited))(); }
};

// The dialog's parts and what they show, read on the dialog's thread.
class DateView {
public:
    explicit DateView(KvDateDialog& objDialog) : m_objDialog(objDialog) {}

    // These accessors do not change threads by themselves. Use them inside a function given to
    // RunOnDialogThread or OnDialogThread, as the methods below do.
    KV::KvGui::KvGridView*& Calendar() { return DateProbe::Calendar(m_objDialog); }
    KV::KvGui::KvSimpleTextEdit*& DayEdit() { return DateProbe::DayEdit(m_objDialog); }
    KV::KvGui::KvSimpleTextEdit*& MonthEdit() { return DateProbe::MonthEdit(m_objDialog); }
    KV::KvGui::KvSimpleTextEdit*& YearEdit() { return DateProbe::YearEdit(m_objDialog); }
    KV::KvGui::KvLabel*& MonthNameLabel() { return DateProbe::MonthNameLabel(m_objDialog); }
    void OnMonthEdited() { DateProbe::MonthEdited(m_objDialog); }

    void SetDate(int intYear, int intMonth, int intDay)
    {
        RunOnDialogThread(m_objDialog, [=, this] {
            m_objDialog.Set_intYear(intYear);
            m_objDialog.Set_intMonth(intMonth);
            m_objDialog.Set_intDay(intDay);
        });
        // Called from the test's thread on purpose: the dialog itself has to carry the update over
        // to its own thread.
        m_objDialog.OnUpdateData();
    }
    // Year, month and day edits and the month name.
    std::vector<std::string> Shown()
    {
        // The tests pick single entries by position, [2] for the day and [3] for the month name,
        // so the order is fixed. The strings come back as copies and can be compared off the
        // dialog's thread.
        return OnDialogThread(m_objDialog, [this] {
            return std::vector<std::string>{YearEdit()->GetTextString(), MonthEdit()->GetTextString(),
                                            DayEdit()->GetTextString(), MonthNameLabel()->Get_strText()};
        });
    }
    std::string CellText(long lngRow, long lngCol)
    {
        return OnDialogThread(m_objDialog, [=, this] { return Calendar()->GetText(lngRow, lngCol); });
    }
    bool Highlighted(long lngRow, long lngCol)
    {
        // Reads the brush the cell holds, not what is on the screen; painted pixels are checked
        // separately in the test of a pick.
        return OnDialogThread(m_objDialog, [=, this] {
            const KvColor objColor = Calendar()->GetCellPtr(lngRow, lngCol)->Get_objBackBrush().Get_objColor();
            return objColor == KvColor(150, 220, 230, 255);
        });
    }
    // The cells that show a day, as (row, column) pairs.
    std::vector<std::pair<long, long>> FilledCells()
    {
        return OnDialogThread(m_objDialog, [this] {
            std::vector<std::pair<long, long>> arrOut;
            // Row 0 holds the weekday headers, so the days start in row 1. Six rows are needed: a
            // month of 31 days that starts on a Saturday takes 6 + 31 = 37 places, more than the
            // 35 of five rows. Going row by row puts the last day at the end of the list.
            for (long r = 1; r < 7; ++r)
                for (long c = 0; c < 7; ++c)
                    if (!Calendar()->GetText(r, c).empty())
                        arrOut.emplace_back(r, c);
            return arrOut;
        });
    }
    // The middle of a cell in window coordinates.
    POINT CellCentre(long lngRow, long lngCol)
    {
        // The frame is relative to the offset the cell requests, so the two are added. With a
        // frame from 50 to 100 and an offset of 25, x becomes 25 + 75 = 100.
        return OnDialogThread(m_objDialog, [=, this] {
            KvGridCell* ptrCell = Calendar()->GetCellPtr(lngRow, lngCol);
            const KvRectI objFrame = ptrCell->Get_objFrame();
            const KvPoint3DI objOffset = ptrCell->RequestOffset();
            return POINT{static_cast<LONG>(objOffset.x + (objFrame.xMin + objFrame.xMax) / 2),
                         static_cast<LONG>(objOffset.y + (objFrame.yMin + objFrame.yMax) / 2)};
        });
    }
    std::string DayOfWeek()
    {
        return OnDialogThread(m_objDialog, [this] { return m_objDialog.Get_strDayOfWeek(); });
    }
    int Year() { return OnDialogThread(m_objDialog, [this] { return m_objDialog.Get_intYear(); }); }
    int Month() { return OnDialogThread(m_objDialog, [this] { return m_objDialog.Get_intMonth(); }); }
    int Day() { return OnDialogThread(m_objDialog, [this] { return m_objDialog.Get_intDay(); }); }

private:
    KvDateDialog& m_objDialog;
};

class DateDialogTest : public ::testing::Test {
protected:
    // Keeps mouse and key state left by one test from reaching the next.
    void TearDown() override { kvp::testing::ResetInput(); }
};

} // namespace

TEST(DateArithmetic, WeekdaysLeapYearsAndMonthLengths)
{
    // Weekdays count from Sunday as 0, and a last argument of 1 asks for the Gregorian calendar.
    // The three dates are a Sunday, a Wednesday and a Saturday; the second comes right after a 29
    // February.
    EXPECT_EQ(KvDateDialog::DayOfWeek(2017, 1, 1, 1), 0);
    EXPECT_EQ(KvDateDialog::DayOfWeek(2000, 3, 1, 1), 3);
    EXPECT_EQ(KvDateDialog::DayOfWeek(2017, 7, 1, 1), 6);
    // Any other calendar counts Julian dates: 1 January 2017 there was the
    // Gregorian 14th, a Saturday.
    EXPECT_EQ(KvDateDialog::DayOfWeek(2017, 1, 1, 0), 6);
    // 1900 divides by 100 but not by 400, so it is no Gregorian leap year, while the Julian rule
    // takes every fourth year. 2000 divides by 400 and is one.
    EXPECT_FALSE(KvDateDialog::IsLeapYear(1900, 1));
    EXPECT_TRUE(KvDateDialog::IsLeapYear(1900, 0));
    EXPECT_TRUE(KvDateDialog::IsLeapYear(2000, 1));
    EXPECT_FALSE(KvDateDialog::IsLeapYear(2017, 1));
    const int arrDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int intMonth = 1; intMonth <= 12; ++intMonth)
        EXPECT_EQ(KvDateDialog::NumDaysInMonth(intMonth, 2017), arrDays[intMonth - 1]) << intMonth;
    // The month lengths take no calendar argument and follow the Gregorian rule, which these two
    // century years tell apart.
    EXPECT_EQ(KvDateDialog::NumDaysInMonth(2, 1900), 28);
    EXPECT_EQ(KvDateDialog::NumDaysInMonth(2, 2000), 29);
}

TEST(DateArithmetic, NamesComeFromTheirTablesAndAreEmptyOutsideThem)
{
    EXPECT_EQ(KvDateDialog::DayOfWeekString(2017, 1, 1, 1), "Sunday");
    // The short names are not cut to one length, "Tue" but "Thur", so they cannot be derived from
    // the long ones.
    EXPECT_EQ(KvDateDialog::DayOfWeekStrShort(2017, 1, 3, 1), "Tue");
    EXPECT_EQ(KvDateDialog::DayOfWeekStrShort(2017, 1, 5, 1), "Thur");
    EXPECT_EQ(KvDateDialog::DayOfWeekString(2017, 1, 5, 1), "Thursday");
    EXPECT_EQ(KvDateDialog::MonthName(1), "January");
    EXPECT_EQ(KvDateDialog::MonthName(12), "December");
    // 0 and 13 are the neighbours of the valid range. INT_MIN is there because taking 1 from it to
    // get a table index would overflow.
    for (int intMonth : {0, 13, -1, INT_MIN, INT_MAX})
        EXPECT_EQ(KvDateDialog::MonthName(intMonth), "") << intMonth;
    // The remainder keeps its sign: before the year 0 the weekday can be
    // negative, and has no name.
    EXPECT_EQ(KvDateDialog::DayOfWeek(-100, 1, 1, 1), -5);
    EXPECT_EQ(KvDateDialog::DayOfWeekString(-100, 1, 1, 1), "");
    EXPECT_EQ(KvDateDialog::DayOfWeekStrShort(-100, 1, 1, 1), "");
    // The ends of the int range neither overflow nor index outside.
    for (int intYear : {INT_MAX, INT_MIN})
        for (int intMonth : {1, 12, 0, 13, INT_MIN, INT_MAX})
            for (int intDay : {1, INT_MAX, INT_MIN}) {
                const int intWeekday = KvDateDialog::DayOfWeek(intYear, intMonth, intDay, 1);
                EXPECT_GT(intWeekday, -7);
                EXPECT_LT(intWeekday, 7);
                // The names are not compared here; the calls are made so that a weekday from such
                // a date is used to look up a name in both calendars.
                KvDateDialog::DayOfWeekString(intYear, intMonth, intDay, 0);
                KvDateDialog::DayOfWeekStrShort(intYear, intMonth, intDay, 1);
            }
}

TEST_F(DateDialogTest, WidgetsAndTheCalendarHeader)
{
    KvDateDialog objDialog;
    DateView objView(objDialog);
    EXPECT_EQ(objDialog.Get_strType(), "KvDateDialog");
    EXPECT_FALSE(objDialog.Get_blnDrawFrameText());
    EXPECT_TRUE(objDialog.IsBuilt());
    const std::vector<std::string> arrTexts = {"<<", "YYYY",      "YYYY", "MM", "MM", "MonthName",
                                               "DD", "DD",        ">>",   "",   "OK", "Cancel"};
    RunOnDialogThread(objDialog, [&] {
        // An ASSERT leaves just this lambda, not the test. It keeps the loop from asking for
        // sub-widgets that do not exist when the count is wrong.
        ASSERT_EQ(objDialog.CountSubWidgets(), arrTexts.size());
        for (unsigned i = 0; i < arrTexts.size(); ++i) {
            // Place 9 is the calendar, which is checked below by its pointer instead of a text.
            if (i == 9)
                continue;
            EXPECT_EQ(objDialog.AtSubWidget(i)->Get_strText(), arrTexts[i]) << i;
        }
        EXPECT_EQ(objDialog.AtSubWidget(9u), objView.Calendar());
        const KvRectI objFrame = objView.Calendar()->Get_objFrame();
        // The outer parentheses are needed because the macro would otherwise split its arguments
        // at the commas inside the braces.
        EXPECT_EQ((std::vector<long>{objFrame.xMin, objFrame.xMax, objFrame.yMin, objFrame.yMax}),
                  (std::vector<long>{25, 475, 125, 350}));
        // One row of headers and six for the weeks.
        EXPECT_EQ(objView.Calendar()->CountRows(), 7);
        EXPECT_EQ(objView.Calendar()->CountColumns(), 7);
        for (long c = 0; c < 7; ++c) {
            EXPECT_EQ(objView.Calendar()->GetColumnWidth(c), 50);
            EXPECT_FALSE(objView.Calendar()->GetCellPtr(3, c)->Get_blnEditable());
        }
    });
    // Short weekday names and the calendar's headers differ on Tuesday.
    const std::vector<std::string> arrHeaders = {"Sun", "Mon", "Tues", "Wed", "Thur", "Fri", "Sat"};
    for (long c = 0; c < 7; ++c)
        EXPECT_EQ(objView.CellText(0, c), arrHeaders[c]);
    EXPECT_EQ(objView.Shown(), (std::vector<std::string>{"YYYY", "MM", "DD", "MonthName"}));
}

TEST_F(DateDialogTest, TheCalendarShowsTheMonthFromItsWeekday)
{
    KvDateDialog objDialog;
    DateView objView(objDialog);
    objView.SetDate(2017, 1, 1);
    EXPECT_EQ(objView.Shown(), (std::vector<std::string>{"2017", "1", "1", "January"}));
    EXPECT_EQ(objView.CellText(1, 0), "01");
    EXPECT_TRUE(objView.Highlighted(1, 0));
    EXPECT_FALSE(objView.Highlighted(1, 1));
    // January 2017 starts on a Sunday, so the 31st is 30 places after row 1, column 0: 30 / 7 = 4
    // rows further down, and 30 % 7 = 2 gives the column.
    EXPECT_EQ(objView.CellText(5, 2), "31");
    EXPECT_EQ(objView.FilledCells().size(), 31u);
    EXPECT_EQ(objView.DayOfWeek(), "Sunday");

    // July 2017 starts on a Saturday and ends in row 6.
    objView.SetDate(2017, 7, 4);
    EXPECT_EQ(objView.CellText(1, 6), "01");
    // The 1st sits in column 6, so the 31st is at place 6 + 30 = 36, which is row 1 + 5 and column
    // 1. In the same way the 4th is at place 9, row 2 and column 2.
    EXPECT_EQ(objView.CellText(6, 1), "31");
    EXPECT_EQ(objView.FilledCells().back(), (std::pair<long, long>{6, 1}));
    EXPECT_TRUE(objView.Highlighted(2, 2));

    // The 31st of a 30-day month marks no cell.
    objView.SetDate(2017, 4, 31);
    EXPECT_EQ(objView.FilledCells().size(), 30u);
    for (long r = 1; r < 7; ++r)
        for (long c = 0; c < 7; ++c)
            EXPECT_FALSE(objView.Highlighted(r, c)) << r << ", " << c;
}

// Dates the calendar cannot show leave it empty and give the names "",
// wherever the numbers come from.
TEST_F(DateDialogTest, DatesOutsideTheTablesShowNoNames)
{
    KvDateDialog objDialog;
    DateView objView(objDialog);
    objView.SetDate(0, 0, 0);
    EXPECT_EQ(objView.Shown(), (std::vector<std::string>{"0", "0", "0", ""}));
    EXPECT_TRUE(objView.FilledCells().empty());

    objView.SetDate(2017, 1, 1);
    RunOnDialogThread(objDialog, [&] {
        // Goes through the edit's text and the handler instead of the setters, so the number takes
        // the path of one typed by a user.
        objView.MonthEdit()->SetTextString("13");
        objView.OnMonthEdited();
    });
    EXPECT_EQ(objView.Shown()[3], "");
    // The month is kept as it was entered, although it has no name and no days to show.
    EXPECT_EQ(objView.Month(), 13);
    EXPECT_TRUE(objView.FilledCells().empty());
    // The weekday of the last date shown stays.
    EXPECT_EQ(objView.DayOfWeek(), "Sunday");

    RunOnDialogThread(objDialog, [&] {
        objView.MonthEdit()->SetTextString("MM");
        objView.OnMonthEdited();
    });
    // A text that is no number, such as the placeholder, counts as 0.
    EXPECT_EQ(objView.Month(), 0);

    objView.SetDate(-100, -5, -3);
    EXPECT_EQ(objView.Shown(), (std::vector<std::string>{"-100", "-5", "-3", ""}));
    EXPECT_TRUE(objView.FilledCells().empty());

    // Numbers past the int range stop at its ends.
    RunOnDialogThread(objDialog, [&] {
        objView.YearEdit()->SetTextString("99999999999");
        objView.MonthEdit()->SetTextString("12");
        objView.DayEdit()->SetTextString("-99999999999");
        // Reads the three edits back into the date, which is why the year and the day can be
        // checked right after it.
        objDialog.OnPopulateCalendar();
    });
    EXPECT_EQ(objView.Year(), INT_MAX);
    EXPECT_EQ(objView.Day(), INT_MIN);
    // The largest year still gets a full December.
    objView.SetDate(INT_MAX, 12, 31);
    EXPECT_EQ(objView.FilledCells().size(), 31u);
}

TEST_F(DateDialogTest, OnUpdateDataFromAnotherThreadRunsOnTheDialogsThread)
{
    KvDateDialog objDialog;
    DateView objView(objDialog);
    HWND hwnd = objDialog.Get_winID();
    const DWORD uintDialogThread = GetWindowThreadProcessId(hwnd, nullptr);
    // If both threads were the same, the check at the end could not tell whether the update was
    // handed over.
    ASSERT_NE(uintDialogThread, GetCurrentThreadId());
    ThreadLabel* ptrLabel = nullptr;
    RunOnDialogThread(objDialog, [&] {
        ptrLabel = new ThreadLabel(&objDialog);
        objDialog.AddSubWidget(ptrLabel);
        // From here on the dialog writes the month name into the recording label. The swap runs on
        // the dialog's thread, which also uses this pointer.
        objView.MonthNameLabel() = ptrLabel;
        // Wipes a thread recorded while the label was being added, so that what is read later
        // comes from the update.
        ptrLabel->m_uintThread = 0;
    });
    objView.SetDate(2017, 3, 9);
    EXPECT_EQ(objView.Shown()[3], "March");
    EXPECT_EQ(ptrLabel->m_uintThread.load(), uintDialogThread);
}

TEST_F(DateDialogTest, MonthButtonsStepAndStopAt1900)
{
    KvDateDialog objDialog;
    DateView objView(objDialog);
    HWND hwnd = objDialog.Get_winID();
    ExecRun objRun(objDialog);
    objView.SetDate(1900, 1, 15);
    kvguitest::Settle(objDialog);
    ClickAt(hwnd, 50, 50);
    // One step back from January 1900 wraps the month to December but holds the year at 1900,
    // where in 2018 below the year goes down as well.
    EXPECT_EQ(objView.Shown(), (std::vector<std::string>{"1900", "12", "15", "December"}));
    objView.SetDate(2017, 12, 15);
    ClickAt(hwnd, 450, 50);
    EXPECT_EQ(objView.Shown(), (std::vector<std::string>{"2018", "1", "15", "January"}));
    // 1 January 2018 is a Monday, hence column 1: the button refills the calendar as well as the
    // edits.
    EXPECT_EQ(objView.CellText(1, 1), "01");
    ClickAt(hwnd, 50, 50);
    EXPECT_EQ(objView.Shown(), (std::vector<std::string>{"2017", "12", "15", "December"}));
    kvguitest::ClickToClose(hwnd, 400, 380);
    EXPECT_EQ(objRun.Result(), 0);
}

TEST_F(DateDialogTest, APickMovesTheHighlightRepaintsAndOkAccepts)
{
    KvDateDialog objDialog;
    DateView objView(objDialog);
    HWND hwnd = objDialog.Get_winID();
    ExecRun objRun(objDialog);
    objView.SetDate(2017, 1, 1);
    kvguitest::Settle(objDialog);
    const POINT objSeventh = objView.CellCentre(1, 6);
    const POINT objFirst = objView.CellCentre(1, 0);
    // A spot of the cell's back, below its text.
    const int intBackY = objSeventh.y + 9;
    // The highlight as painted: the window's thread may still be on the
    // paint the new date asked for when the loop first goes idle.
    auto Backs = [&](COLORREF objFirstBack, COLORREF objSeventhBack) {
        // Both cells lie in row 1, so one height serves for both. The 15 pixels to the side stay
        // inside a column 50 wide, whose middle is 25 from its edges. The wait gives back whether
        // both colours were seen together.
        return kvguitest::WaitFor([&] {
            return kvp::testing::WindowPixel(hwnd, objFirst.x + 15, intBackY) == objFirstBack &&
                   kvp::testing::WindowPixel(hwnd, objSeventh.x + 15, intBackY) == objSeventhBack;
        });
    };
    // Fixes the painted starting state; without it the check after the click could not show that
    // the highlight moved.
    ASSERT_TRUE(Backs(RGB(150, 220, 230), RGB(255, 255, 255)));

    ClickAt(hwnd, objSeventh.x, objSeventh.y);
    // A pick takes over the cell's text with its leading zero, while a date set by number shows as
    // "1".
    EXPECT_EQ(objView.Shown()[2], "07");
    EXPECT_TRUE(objView.Highlighted(1, 6));
    EXPECT_FALSE(objView.Highlighted(1, 0));
    EXPECT_TRUE(Backs(RGB(255, 255, 255), RGB(150, 220, 230)));
    EXPECT_EQ(objView.DayOfWeek(), "Saturday");

    // The header row is no day.
    const POINT objHeader = objView.CellCentre(0, 3);
    ClickAt(hwnd, objHeader.x, objHeader.y);
    EXPECT_EQ(objView.Shown()[2], "07");
    EXPECT_TRUE(objView.Highlighted(1, 6));

    kvguitest::ClickToClose(hwnd, 60, 380);
    // The OK button ends the run with 1, where the other button and the close box give 0 in the
    // tests around this one.
    EXPECT_EQ(objRun.Result(), 1);
    EXPECT_EQ(objDialog.Get_intDay(), 7);
    EXPECT_EQ(objDialog.Get_intMonth(), 1);
    EXPECT_EQ(objDialog.Get_intYear(), 2017);
    // OK sets the dialog's flag, not the class's own.
    EXPECT_FALSE(objDialog.Get_blnAccepted());
}

// The calendar's cells stay read-only across its layouts: keys typed on a
// picked day leave its text alone.
TEST_F(DateDialogTest, KeysOnADayCellLeaveItAfterTheCalendarsUpdate)
{
    KvDateDialog objDialog;
    DateView objView(objDialog);
    HWND hwnd = objDialog.Get_winID();
    ExecRun objRun(objDialog);
    objView.SetDate(2017, 1, 1);
    // Runs the grid's own update after the days are filled in, so that the cells are tested in the
    // state it leaves them in.
    RunOnDialogThread(objDialog, [&] { objView.Calendar()->Update(); });
    kvguitest::Settle(objDialog);
    const POINT objCell = objView.CellCentre(2, 3);
    ClickAt(hwnd, objCell.x, objCell.y);
    // The month starts in column 0, so row 2, column 3 is place 7 + 3 = 10 and shows the 11th.
    EXPECT_EQ(objView.CellText(2, 3), "11");
    // A digit, a letter and both deleting keys, so that inserting and removing are each tried. The
    // casts give the list a single type, since the key codes are ints and the characters are not.
    for (int intKey : {int('7'), VK_BACK, VK_DELETE, int('A')})
        kvguitest::TypeKey(hwnd, intKey);
    EXPECT_EQ(objView.CellText(2, 3), "11");
    // The day edit still has what the click put there, so the keys did not end up in it either.
    EXPECT_EQ(objView.Shown()[2], "11");
    ASSERT_TRUE(kvp::testing::PressCloseBox(hwnd));
    EXPECT_EQ(objRun.Result(), 0);
}
