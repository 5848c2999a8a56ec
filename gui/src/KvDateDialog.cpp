/*
 * Lets the user choose a date by typing year, month and day, stepping through months or picking a
 * cell in a month grid. The three edits and the members m_intYear, m_intMonth and m_intDay hold
 * the same date: UpdateDataHere writes members to edits, and PopulateCalendarHere reads the edits
 * back and redraws the grid. Code that changes a member must therefore go through UpdateDataHere,
 * or the old text wins. OnUpdateData and OnPopulateCalendar post this work to the dialog's event
 * manager, while the slots run it directly.
 */
#include "kvgui/KvDateDialog.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "KvDateText.h"
#include "KvDialogParts.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KvGridCell.h"
#include "kvgui/KvGridSelection.h"

namespace KV {
namespace KvGui {

using KvCore::KvBrush;
using KvCore::KvPoint3DI;
using KvCore::KvRectI;

namespace {

const char* const kFullDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kShortDayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thur", "Fri", "Sat"};
const char* const kHeaderTexts[7] = {"Sun", "Mon", "Tues", "Wed", "Thur", "Fri", "Sat"};
const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

// One header row and six weeks: a 31-day month starting on Saturday needs 6 + 31 = 37 cells, more
// than five weeks hold.
const int kCalendarRows = 7;
const int kCalendarColumns = 7;
const int kFirstCalendarYear = 1900;

std::string TableEntry(const char* const* arrTable, int intSize, int intIndex)
{
    // An index outside the table gives an empty text. DayOfWeek can return a negative remainder
    // for years far below zero, and this catches it.
    return intIndex >= 0 && intIndex < intSize ? arrTable[intIndex] : "";
}

} // namespace

KvDateDialog::KvDateDialog(KvCore::KvObject* ptrParent)
    : KvDialog(ptrParent), m_blnOwnAccepted(false), m_intYear(0), m_intMonth(0), m_intDay(0),
      m_ptrDayLabel(nullptr), m_ptrMonthLabel(nullptr), m_ptrMonthNameLabel(nullptr), m_ptrYearLabel(nullptr),
      m_ptrDayEdit(nullptr), m_ptrMonthEdit(nullptr), m_ptrYearEdit(nullptr), m_ptrNextMonthButton(nullptr),
      m_ptrPrevMonthButton(nullptr), m_ptrCalendar(nullptr), m_ptrOkButton(nullptr), m_ptrCancelButton(nullptr)
{
    m_strType = "KvDateDialog";
    m_blnDrawFrameText = false;
    InitializeDialog();
    PostPaint();
}

KvDateDialog::~KvDateDialog()
{
    // The loop paints and hit-tests the widgets: it ends before they go.
    EndLoop();
    DeleteAllSubWidgets();
}

// ---- date arithmetic ----

int KvDateDialog::DayOfWeek(int intYear, int intMonth, int intDay, int intCalendar)
{
    // Summed in 64 bits: years and months near the int range's ends would
    // overflow the terms.
    const int64_t d = intDay;
    // Is 1 for January and February and 0 from March on: (14 - 2) / 12 is 1, (14 - 3) / 12 is 0.
    const int64_t a = (14 - static_cast<int64_t>(intMonth)) / 12;
    const int64_t y = intYear - a;
    // The year is counted from March, so February becomes month 12 of the year before and a leap
    // day falls at its end.
    const int64_t m = intMonth + 12 * a - 2;
    // Gregorian rule, with 0 for Sunday. For 29 February 2024, y is 2023 and m is 12: 29 + 2023 +
    // 505 - 20 + 5 + 31 = 2573, and 2573 % 7 is 4, Thursday.
    if (intCalendar == 1)
        return static_cast<int>((d + y + y / 4 - y / 100 + y / 400 + (31 * m) / 12) % 7);
    // Any other calendar value counts by the Julian rule, without the century terms and with its
    // own offset of 5.
    return static_cast<int>((5 + d + y + y / 4 + (31 * m) / 12) % 7);
}

std::string KvDateDialog::DayOfWeekString(int intYear, int intMonth, int intDay, int intCalendar)
{
    return TableEntry(kFullDayNames, 7, DayOfWeek(intYear, intMonth, intDay, intCalendar));
}

std::string KvDateDialog::DayOfWeekStrShort(int intYear, int intMonth, int intDay, int intCalendar)
{
    return TableEntry(kShortDayNames, 7, DayOfWeek(intYear, intMonth, intDay, intCalendar));
}

bool KvDateDialog::IsLeapYear(int intYear, int intCalendar)
{
    // In the Gregorian case 2000 is a leap year and 1900 is not; the Julian rule below accepts
    // both.
    if (intCalendar == 1)
        return intYear % 400 == 0 || (intYear % 4 == 0 && intYear % 100 != 0);
    return intYear % 4 == 0;
}

int KvDateDialog::NumDaysInMonth(int intMonth, int intYear)
{
    // February always follows the Gregorian rule here, the one the month grid uses as well.
    if (intMonth == 2)
        return IsLeapYear(intYear, 1) ? 29 : 28;
    // Long months are the odd ones up to July and the even ones from August, so 7 and 8 both give
    // 31. The month is not checked: the caller has to pass 1 to 12.
    if (intMonth <= 7)
        return intMonth % 2 != 0 ? 31 : 30;
    return intMonth % 2 == 0 ? 31 : 30;
}

std::string KvDateDialog::MonthName(int intMonth)
{
    // The range test guards the table access; a month such as 0 or 13 gives an empty name.
    return intMonth >= 1 && intMonth <= 12 ? kMonthNames[intMonth - 1] : "";
}

// ---- accessors ----

void KvDateDialog::Set_intYear(int intYear)
{
    m_intYear = intYear;
    SetModified(true);
}

void KvDateDialog::Set_intMonth(int intMonth)
{
    m_intMonth = intMonth;
    SetModified(true);
}

void KvDateDialog::Set_intDay(int intDay)
{
    m_intDay = intDay;
    SetModified(true);
}

void KvDateDialog::Set_strDayOfWeek(const std::string& strDayOfWeek)
{
    m_strDayOfWeek = strDayOfWeek;
    SetModified(true);
}

void KvDateDialog::Set_blnAccepted(bool blnAccepted)
{
    m_blnOwnAccepted = blnAccepted;
    SetModified(true);
}

// ---- building ----

void KvDateDialog::InitializeControls()
{
    const KvBrush objGrey = SolidBrush(200, 200, 200);
    const KvBrush objWhite = SolidBrush(255, 255, 255);
    const KvBrush objGreen = SolidBrush(0, 255, 0);

    Set_objFrame(KvRectI(0, 500, 0, 450));
    Set_objBackBrush(objGrey);

    m_ptrPrevMonthButton = AddPart<KvButton>(this, KvRectI(25, 75, 25, 75), "<<", &objGrey);
    m_ptrYearLabel = AddPart<KvLabel>(this, KvRectI(100, 200, 25, 50), "YYYY");
    m_ptrYearEdit = AddPart<KvSimpleTextEdit>(this, KvRectI(100, 200, 50, 75), "YYYY", &objWhite);
    m_ptrMonthLabel = AddPart<KvLabel>(this, KvRectI(225, 300, 25, 50), "MM");
    m_ptrMonthEdit = AddPart<KvSimpleTextEdit>(this, KvRectI(225, 300, 50, 75), "MM", &objWhite);
    m_ptrMonthNameLabel = AddPart<KvLabel>(this, KvRectI(175, 400, 100, 125), "MonthName");
    m_ptrDayLabel = AddPart<KvLabel>(this, KvRectI(325, 400, 25, 50), "DD");
    m_ptrDayEdit = AddPart<KvSimpleTextEdit>(this, KvRectI(325, 400, 50, 75), "DD", &objWhite);
    m_ptrNextMonthButton = AddPart<KvButton>(this, KvRectI(425, 475, 25, 75), ">>", &objGrey);

    m_ptrCalendar = new KvGridView(this);
    m_ptrCalendar->Set_objFrame(KvRectI(25, 475, 125, 350));
    // The weekday names occupy row 0 as a fixed row, so days start in row 1. The filling and the
    // selection code both rely on that.
    m_ptrCalendar->Set_intNumFixedRows(1);
    m_ptrCalendar->Set_intNumFixedCols(0);
    // The grid gets its size before widths and header texts are set, since those address its
    // columns.
    m_ptrCalendar->Resize(kCalendarRows, kCalendarColumns);
    for (int intColumn = 0; intColumn < kCalendarColumns; ++intColumn) {
        m_ptrCalendar->SetColumnWidth(intColumn, 50);
        m_ptrCalendar->SetText(0, intColumn, kHeaderTexts[intColumn]);
    }
    m_ptrCalendar->SetEditable(false);
    AddSubWidget(m_ptrCalendar);

    m_ptrOkButton = AddPart<KvButton>(this, KvRectI(25, 100, 360, 400), "OK", &objGreen);
    m_ptrCancelButton = AddPart<KvButton>(this, KvRectI(350, 450, 360, 400), "Cancel", &objGrey);
}

void KvDateDialog::InitializeActions()
{
    if (m_ptrNextMonthButton)
        m_ptrNextMonthButton->m_sigClicked.SlotConnect(this, &KvDateDialog::OnMonthIncrement_Clicked);
    if (m_ptrPrevMonthButton)
        m_ptrPrevMonthButton->m_sigClicked.SlotConnect(this, &KvDateDialog::OnMonthDecrement_Clicked);
    if (m_ptrOkButton)
        m_ptrOkButton->m_sigClicked.SlotConnect(static_cast<KvDialog*>(this), &KvDialog::Accept);
    if (m_ptrCancelButton)
        m_ptrCancelButton->m_sigClicked.SlotConnect(static_cast<KvDialog*>(this), &KvDialog::Reject);
    if (m_ptrYearEdit)
        m_ptrYearEdit->m_sigEditingFinished.SlotConnect(this, &KvDateDialog::OnYearEdited);
    if (m_ptrMonthEdit)
        m_ptrMonthEdit->m_sigEditingFinished.SlotConnect(this, &KvDateDialog::OnMonthEdited);
    if (m_ptrDayEdit)
        m_ptrDayEdit->m_sigEditingFinished.SlotConnect(this, &KvDateDialog::OnDayEdited);
    if (m_ptrCalendar)
        m_ptrCalendar->m_sigSelectionChanged.SlotConnect(this, &KvDateDialog::OnDaySelected);
}

KvCore::KvWidget* KvDateDialog::SetFocusWidget(const KvPoint3DI& objPoint)
{
    if (!m_objFrame.Contains(objPoint)) {
        // A point outside the dialog takes the focus flag away and reaches no widget.
        m_blnFocus = false;
        return nullptr;
    }
    return KvWidget::SetFocusWidget(objPoint);
}

// ---- the date shown ----

void KvDateDialog::HandToDialogThread(void (KvDateDialog::*ptrWork)())
{
    // The posted work keeps a plain pointer to this dialog, so the dialog must still exist when it
    // runs.
    GetEventManager()->PostWork([this, ptrWork] { (this->*ptrWork)(); });
}

void KvDateDialog::OnUpdateData()
{
    HandToDialogThread(&KvDateDialog::UpdateDataHere);
}

void KvDateDialog::OnPopulateCalendar()
{
    HandToDialogThread(&KvDateDialog::PopulateCalendarHere);
}

void KvDateDialog::UpdateDataHere()
{
    // All edits are written before the grid is filled, because PopulateCalendarHere reloads the
    // members from them and would otherwise bring back the old date.
    if (m_ptrDayEdit)
        m_ptrDayEdit->SetTextString(DecimalText(m_intDay));
    if (m_ptrMonthEdit) {
        m_ptrMonthEdit->SetTextString(DecimalText(m_intMonth));
        if (m_ptrMonthNameLabel)
            m_ptrMonthNameLabel->Set_strText(MonthName(m_intMonth));
    }
    if (m_ptrYearEdit)
        m_ptrYearEdit->SetTextString(DecimalText(m_intYear));
    PopulateCalendarHere();
}

void KvDateDialog::PopulateCalendarHere()
{
    // The date is read from the edits and shown in the grid, so nothing is touched unless all four
    // controls exist.
    if (!m_ptrDayEdit || !m_ptrMonthEdit || !m_ptrYearEdit || !m_ptrCalendar)
        return;
    m_intDay = NumberText(m_ptrDayEdit->GetTextString());
    m_intMonth = NumberText(m_ptrMonthEdit->GetTextString());
    m_intYear = NumberText(m_ptrYearEdit->GetTextString());
    const KvBrush objWhite = SolidBrush(255, 255, 255);
    // Starts at 1 to keep the header. Text and background are both reset, or days and the
    // highlight of the previous month would remain.
    for (int intRow = 1; intRow < kCalendarRows; ++intRow) {
        for (int intColumn = 0; intColumn < kCalendarColumns; ++intColumn) {
            if (KvGridCell* ptrCell = m_ptrCalendar->GetCellPtr(intRow, intColumn)) {
                ptrCell->Set_strText("");
                ptrCell->Set_objBackBrush(objWhite);
            }
        }
    }
    // One repaint once the calendar is whole: a paint between the clearing
    // and the filling (on the dialog's own thread it runs at once) would show
    // an empty month and no highlight.
    if (m_intYear < kFirstCalendarYear || m_intMonth < 1 || m_intMonth > 12 || m_intDay < 1 || m_intDay > 31) {
        // A date out of range leaves the grid blank, but the clearing still has to be shown.
        PostPaint();
        return;
    }
    // The weekday of the first is also its column, as both count from Sunday as 0.
    const int intFirst = DayOfWeek(m_intYear, m_intMonth, 1, 1);
    m_strDayOfWeek = DayOfWeekString(m_intYear, m_intMonth, m_intDay, 1);
    const int intDays = NumDaysInMonth(m_intMonth, m_intYear);
    const KvBrush objHighlight = SolidBrush(150, 220, 230);
    int intRow = 1;
    int intColumn = intFirst;
    // February 2024 starts in column 4: days 1 to 3 fill row 1, day 4 opens row 2 at column 0, and
    // day 29 lands in row 5, column 4.
    for (int k = 1; k <= intDays; ++k) {
        if (KvGridCell* ptrCell = m_ptrCalendar->GetCellPtr(intRow, intColumn)) {
            char szDay[16];
            // Two digits, so day 5 reads "05"; OnDaySelected copies this text into the day edit as
            // it stands.
            std::snprintf(szDay, sizeof szDay, "%02d", k);
            ptrCell->Set_strText(szDay);
            if (k == m_intDay)
                ptrCell->Set_objBackBrush(objHighlight);
        }
        if (++intColumn == kCalendarColumns) {
            intColumn = 0;
            intRow = intRow < kCalendarRows - 1 ? intRow + 1 : intRow;
        }
    }
    PostPaint();
}

// ---- slots ----

void KvDateDialog::OnYearEdited()
{
    if (m_ptrYearEdit)
        m_intYear = NumberText(m_ptrYearEdit->GetTextString());
    PopulateCalendarHere();
}

void KvDateDialog::OnMonthEdited()
{
    if (m_ptrMonthEdit)
        m_intMonth = NumberText(m_ptrMonthEdit->GetTextString());
    // PopulateCalendarHere does not touch the month's name, so it is refreshed here; a month out
    // of range empties it.
    if (m_ptrMonthNameLabel)
        m_ptrMonthNameLabel->Set_strText(MonthName(m_intMonth));
    PopulateCalendarHere();
}

void KvDateDialog::OnDayEdited()
{
    if (m_ptrDayEdit)
        m_intDay = NumberText(m_ptrDayEdit->GetTextString());
    PopulateCalendarHere();
}

void KvDateDialog::OnDaySelected()
{
    if (!m_ptrCalendar)
        return;
    KvGridCell* ptrCell = m_ptrCalendar->GetSelection()->Get_ptrTopLeft();
    // Header cells and the blank cells around the month are not days, so picking one leaves the
    // date alone.
    if (ptrCell && ptrCell->Get_lngRow() >= 1 && !ptrCell->GetTextString().empty()) {
        // The pick travels through the edit: PopulateCalendarHere then reads it into m_intDay and
        // moves the highlight.
        if (m_ptrDayEdit)
            m_ptrDayEdit->SetTextString(ptrCell->GetTextString());
        PopulateCalendarHere();
    }
    // The day edit and the highlight now show the pick.
    PostPaint();
}

void KvDateDialog::OnMonthIncrement_Clicked()
{
    if (m_intMonth >= 12) {
        // December of the last representable year has no next month.
        if (m_intYear == INT32_MAX)
            return;
        // December 2024 becomes January 2025. The day is kept as it is.
        m_intMonth = 1;
        ++m_intYear;
    } else {
        ++m_intMonth;
    }
    UpdateDataHere();
}

void KvDateDialog::OnMonthDecrement_Clicked()
{
    if (m_intMonth <= 1) {
        m_intMonth = 12;
        // January 2024 becomes December 2023; the year is not taken below 1900, the first one the
        // grid fills.
        m_intYear = m_intYear > kFirstCalendarYear ? m_intYear - 1 : kFirstCalendarYear;
    } else {
        --m_intMonth;
    }
    UpdateDataHere();
}

} // namespace KvGui
} // namespace KV
