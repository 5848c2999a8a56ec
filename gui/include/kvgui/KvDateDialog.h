#pragma once

#include <string>

#include "kvcore/KvPoint3DI.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvDialog.h"
#include "kvgui/KvGridView.h"
#include "kvgui/KvLabel.h"
#include "kvgui/KvSimpleTextEdit.h"

namespace KV {
namespace KvGui {

// A modal date picker: year, month and day edits, "<<" and ">>" stepping the
// month, the month's name, a month calendar on which a click picks the day,
// "OK" and "Cancel"; and the date arithmetic (weekdays, leap years, month
// lengths). Preset the date with the setters, call OnUpdateData, run Exec
// and read the date back when it returned 1.
//
// The constructor builds the dialog on the calling thread; the window opens
// once it is built. OnUpdateData and OnPopulateCalendar asked on another
// thread are handed to the dialog's thread. The dialog deletes its widgets
// after its loop has ended; it cannot be copied, as a copy would share (and
// delete) them.
class KvDateDialog : public KvDialog {
public:
    explicit KvDateDialog(KvCore::KvObject* ptrParent = nullptr);
    KvDateDialog(const KvDateDialog&) = delete;
    KvDateDialog& operator=(const KvDateDialog&) = delete;
    ~KvDateDialog() override;

    // Null outside the dialog's frame.
    KvCore::KvWidget* SetFocusWidget(const KvCore::KvPoint3DI& objPoint) override;
    void InitializeControls() override;
    void InitializeActions() override;

    // 0 Sunday .. 6 Saturday for calendar 1 (Gregorian), else Julian; the
    // remainder keeps the sign, so years before 0 may give -6 .. -1.
    static int DayOfWeek(int intYear, int intMonth, int intDay, int intCalendar);
    // The full or short weekday name; "" outside 0 .. 6.
    static std::string DayOfWeekString(int intYear, int intMonth, int intDay, int intCalendar);
    static std::string DayOfWeekStrShort(int intYear, int intMonth, int intDay, int intCalendar);
    static bool IsLeapYear(int intYear, int intCalendar);
    // February follows the Gregorian rule.
    static int NumDaysInMonth(int intMonth, int intYear);
    // "January" .. "December"; "" outside 1 .. 12.
    static std::string MonthName(int intMonth);

    // The date into the edits and the month name, then the calendar.
    void OnUpdateData();
    // The date from the edits, then the calendar: the month's days from its
    // weekday on, the date's day highlighted, nothing for a year before
    // 1900, a month outside 1 .. 12 or a day outside 1 .. 31.
    void OnPopulateCalendar();

    int Get_intYear() const { return m_intYear; }
    int Get_intMonth() const { return m_intMonth; }
    int Get_intDay() const { return m_intDay; }
    std::string Get_strDayOfWeek() const { return m_strDayOfWeek; }
    // Store only: neither the edits nor the calendar change.
    void Set_intYear(int intYear);
    void Set_intMonth(int intMonth);
    void Set_intDay(int intDay);
    void Set_strDayOfWeek(const std::string& strDayOfWeek);
    // This class's own flag: Accept and Reject set the dialog's.
    bool Get_blnAccepted() const { return m_blnOwnAccepted; }
    void Set_blnAccepted(bool blnAccepted);

protected:
    void OnDayEdited();
    void OnMonthEdited();
    void OnYearEdited();
    // A picked body cell's day into the day edit.
    void OnDaySelected();
    void OnMonthIncrement_Clicked();
    // Never below the year 1900.
    void OnMonthDecrement_Clicked();

    bool m_blnOwnAccepted;
    int m_intYear;
    int m_intMonth;
    int m_intDay;
    std::string m_strDayOfWeek;
    KvLabel* m_ptrDayLabel;
    KvLabel* m_ptrMonthLabel;
    KvLabel* m_ptrMonthNameLabel;
    KvLabel* m_ptrYearLabel;
    KvSimpleTextEdit* m_ptrDayEdit;
    KvSimpleTextEdit* m_ptrMonthEdit;
    KvSimpleTextEdit* m_ptrYearEdit;
    KvButton* m_ptrNextMonthButton;
    KvButton* m_ptrPrevMonthButton;
    KvGridView* m_ptrCalendar;
    KvButton* m_ptrOkButton;
    KvButton* m_ptrCancelButton;

private:
    // On the dialog's thread: runs at once there, else handed over.
    void HandToDialogThread(void (KvDateDialog::*ptrWork)());
    void UpdateDataHere();
    void PopulateCalendarHere();
};

} // namespace KvGui
} // namespace KV
