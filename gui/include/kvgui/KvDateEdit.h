#pragma once

#include <string>

#include "kvcore/KelSignal00.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvFrame.h"

namespace KV {
namespace KvGui {

// A date shown as year/month/day beside the short name of its weekday, 200
// by 25 pixels, with a button "..." that opens a date dialog; a date
// accepted there is taken over (without the setters' checks or their
// signal) and repainted. It cannot be copied: the button is a sub-widget
// held by value, which a copy's sub-widget list would still name.
class KvDateEdit : public KvFrame {
public:
    explicit KvDateEdit(KvCore::KvObject* ptrParent = nullptr);
    KvDateEdit(const KvDateEdit&) = delete;
    KvDateEdit& operator=(const KvDateEdit&) = delete;
    ~KvDateEdit() override;

    // Keeps the corner of the rectangle; the size stays 200 x 25.
    void Set_objFrame(const KvCore::KvRectI& objFrame) override;
    int OnPaint(KvCore::KvPainter* ptrPainter) override;
    // The button, the date edit, or null outside its frame.
    KvCore::KvWidget* SetFocusWidget(const KvCore::KvPoint3DI& objPoint) override;

    int Get_intDay() const { return m_intDay; }
    int Get_intMonth() const { return m_intMonth; }
    int Get_intYear() const { return m_intYear; }
    // Days 1 to 31 and months 1 to 12 are stored and announced, others
    // ignored; every year is. No repaint.
    void Set_intDay(int intDay);
    void Set_intMonth(int intMonth);
    void Set_intYear(int intYear);

    // "day / month / year" and the other two orders.
    std::string ToStringDMY() const;
    std::string ToStringMDY() const;
    std::string ToStringYMD() const;

    // Runs a date dialog for the date, modally on this widget's thread.
    void OnSelDate_Clicked();

    KEL::KelSignal00 m_sigDateChanged;

protected:
    int m_intMonth;
    int m_intDay;
    int m_intYear;
    std::string m_strDayOfWeek;
    KvCore::KvRectI m_objDateRect;
    KvCore::KvRectI m_objDayRect;
    KvButton m_objSelButton;
};

} // namespace KvGui
} // namespace KV
