/*
 * Shows a date and its weekday in two boxes with a "..." button beside them that opens a modal
 * date dialog. Set_objFrame places both boxes and the button, and OnPaint draws from those boxes.
 * The date comes in through the setters, which emit m_sigDateChanged, or through
 * OnSelDate_Clicked, which lends the dialog the current date and takes back the chosen one. The
 * ToString methods give the same three numbers in different orders.
 */
#include "kvgui/KvDateEdit.h"

#include <cstdio>

#include "KvDialogParts.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvPainterState.h"
#include "kvcore/KvPen.h"
#include "kvgui/KvDateDialog.h"

namespace KV {
namespace KvGui {

using KvCore::KvPoint3DI;
using KvCore::KvRectI;

namespace {

// The date and day boxes take 100 + 50 of the 200, which leaves the last 50 for the button.
const long kEditWidth = 200;
const long kEditHeight = 25;
const long kDateWidth = 100;
const long kDayWidth = 50;

std::string ThreeNumbers(int intFirst, int intSecond, int intThird)
{
    // Three ints of at most 11 characters, two separators of 3 and the terminator need 40 bytes,
    // so 48 holds any input.
    char szText[48];
    std::snprintf(szText, sizeof szText, "%d / %d / %d", intFirst, intSecond, intThird);
    return szText;
}

} // namespace

// Month and day start at 0, which their setters refuse, so an edit without a date paints as
// "0/00/00".
KvDateEdit::KvDateEdit(KvCore::KvObject* ptrParent)
    : KvFrame(ptrParent), m_intMonth(0), m_intDay(0), m_intYear(0), m_objDateRect(0, 0, 0, 0),
      m_objDayRect(0, 0, 0, 0)
{
    m_strType = "KvDateEdit";
    m_objSelButton.Set_ptrParent(this);
    m_objSelButton.Set_strText("...");
    m_objSelButton.Set_objBackBrush(SolidBrush(150, 220, 230));
    AddSubWidget(&m_objSelButton);
    m_objSelButton.m_sigClicked.SlotConnect(this, &KvDateEdit::OnSelDate_Clicked);
}

KvDateEdit::~KvDateEdit()
{
    m_intMonth = m_intDay = m_intYear = 0;
    // The connection holds a pointer to this object, so it is cut before the object goes.
    m_objSelButton.m_sigClicked.SlotDisconnect(this);
    // The button is a member: it leaves the list before it is destroyed.
    RemoveSubWidget(&m_objSelButton);
}

void KvDateEdit::Set_intDay(int intDay)
{
    // Only the day itself is checked: 31 passes whatever the month. A refused value changes
    // nothing and emits nothing.
    if (intDay < 1 || intDay > 31)
        return;
    m_intDay = intDay;
    m_sigDateChanged.Emit();
}

void KvDateEdit::Set_intMonth(int intMonth)
{
    if (intMonth < 1 || intMonth > 12)
        return;
    m_intMonth = intMonth;
    m_sigDateChanged.Emit();
}

void KvDateEdit::Set_intYear(int intYear)
{
    m_intYear = intYear;
    m_sigDateChanged.Emit();
}

std::string KvDateEdit::ToStringDMY() const
{
    return ThreeNumbers(m_intDay, m_intMonth, m_intYear);
}

std::string KvDateEdit::ToStringMDY() const
{
    return ThreeNumbers(m_intMonth, m_intDay, m_intYear);
}

std::string KvDateEdit::ToStringYMD() const
{
    return ThreeNumbers(m_intYear, m_intMonth, m_intDay);
}

// Only the corner (xMin, yMin) of the given frame counts; the size is fixed. The two boxes share
// the edit's own coordinates, while the button's frame starts from 0, relative to the edit.
void KvDateEdit::Set_objFrame(const KvRectI& objFrame)
{
    m_objFrame = KvRectI(objFrame.xMin, objFrame.xMin + kEditWidth, objFrame.yMin, objFrame.yMin + kEditHeight);
    m_objDateRect = KvRectI(m_objFrame.xMin, m_objFrame.xMin + kDateWidth, m_objFrame.yMin, m_objFrame.yMax);
    m_objDayRect = KvRectI(m_objFrame.xMin + kDateWidth, m_objFrame.xMin + kDateWidth + kDayWidth, m_objFrame.yMin,
                           m_objFrame.yMax);
    m_objSelButton.Set_objFrame(KvRectI(kDateWidth + kDayWidth, kEditWidth, 0, kEditHeight));
}

int KvDateEdit::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!m_blnVisible || !ptrPainter)
        return 0;
    KvCore::KvPainterState objKept(ptrPainter);
    KvCore::KvPen objPen = Get_objPen();
    KvCore::KvBrush objBrush = Get_objBackBrush();
    ptrPainter->Set_objPen(objPen);
    ptrPainter->Set_objBrush(objBrush);
    // The boxes are filled before the texts, which would otherwise be painted over.
    for (KvRectI* ptrRect : {&m_objDateRect, &m_objDayRect}) {
        ptrPainter->KvDrawRect(*ptrRect, false);
        ptrPainter->KvDrawFrame(*ptrRect, false);
    }
    char szDate[48];
    std::snprintf(szDate, sizeof szDate, "%d/%02d/%02d", m_intYear, m_intMonth, m_intDay);
    ptrPainter->KvDrawStaticText(szDate, static_cast<int>(m_objDateRect.xMin + 5),
                                 static_cast<int>(m_objDateRect.yMin + 2), false);
    ptrPainter->KvDrawStaticText(m_strDayOfWeek, static_cast<int>(m_objDayRect.xMin + 5),
                                 static_cast<int>(m_objDayRect.yMin + 2), false);
    KvWidget::OnPaint(ptrPainter);
    return 1;
}

KvCore::KvWidget* KvDateEdit::SetFocusWidget(const KvPoint3DI& objPoint)
{
    const KvPoint3DI objOffset = RequestOffset();
    // The point is shifted by the edit's offset into the coordinates of m_objFrame. A miss also
    // drops the focus.
    if (!m_objFrame.Contains(KvPoint3DI(objPoint.x - objOffset.x, objPoint.y - objOffset.y, 0))) {
        m_blnFocus = false;
        return nullptr;
    }
    // The button has its own offset, so the original point is shifted afresh for it.
    const KvPoint3DI objButtonOffset = m_objSelButton.RequestOffset();
    if (m_objSelButton.Contains(KvPoint3DI(objPoint.x - objButtonOffset.x, objPoint.y - objButtonOffset.y, 0)))
        return &m_objSelButton;
    return this;
}

void KvDateEdit::OnSelDate_Clicked()
{
    KvDateDialog objDialog;
    // The built dialog's thread owns its members: the preset goes there.
    const int intDay = m_intDay;
    const int intMonth = m_intMonth;
    const int intYear = m_intYear;
    // The numbers are captured by value, so the dialog's thread does not read this widget's
    // fields. OnUpdateData comes last, when all three are set.
    objDialog.GetEventManager()->PostWork([&objDialog, intDay, intMonth, intYear] {
        objDialog.Set_intDay(intDay);
        objDialog.Set_intMonth(intMonth);
        objDialog.Set_intYear(intYear);
        objDialog.OnUpdateData();
    });
    // Without acceptance the old date and weekday stay.
    if (objDialog.Exec() != 1)
        return;
    m_intYear = objDialog.Get_intYear();
    m_intMonth = objDialog.Get_intMonth();
    m_intDay = objDialog.Get_intDay();
    // Worked out from the fields just stored, so it must follow them.
    m_strDayOfWeek = KvDateDialog::DayOfWeekStrShort(m_intYear, m_intMonth, m_intDay, 1);
    PostPaint();
}

} // namespace KvGui
} // namespace KV
