/*
 * Shows an integer as a row of KvDigit widgets, right-aligned and blank on the left. A change of
 * frame or digit count throws the row away and builds it anew through Initialize, which then puts
 * the current value back; a new value only changes the characters of the existing digits.
 */
#include "kvgui/KvDigitalMeter.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "KvDialFace.h"

#include "kvcore/KvPainter.h"
#include "kelbase/KelSpinLockScope.h"

namespace KV {
namespace KvGui {

using KvCore::KvRectI;

KvDigitalMeter::KvDigitalMeter(KvCore::KvObject* ptrParent)
    : KvFrame(ptrParent), m_intNumDigits(5), m_intValue(0), m_blnHasValue(false)
{
    Initialize();
}

KvDigitalMeter::~KvDigitalMeter()
{
    DeleteDigits();
}

void KvDigitalMeter::DeleteDigits()
{
    // The list is emptied under its lock and the digits are deleted after the lock is released. A
    // second call finds an empty list.
    std::vector<KvDigit*> arrDigits;
    {
        KEL::KelSpinLockScope objScope(m_vecDigits.Get_objLock());
        arrDigits.swap(m_vecDigits.m_vecItems);
    }
    for (KvDigit* ptrDigit : arrDigits)
        delete ptrDigit;
}

void KvDigitalMeter::Initialize()
{
    DeleteDigits();
    const float sngWidth = static_cast<float>(m_objFrame.Width()) / static_cast<float>(m_intNumDigits);
    float sngX = static_cast<float>(m_objFrame.xMin);
    // The edges are summed in floating point and cut only at use, so neighbours share an edge and
    // no width is lost to rounding: 103 units over 5 digits from 0 give 0 to 20, 20 to 41, 41 to
    // 61 and so on.
    for (int i = 0; i < m_intNumDigits; ++i) {
        auto* ptrDigit = new KvDigit(this);
        ptrDigit->Set_objFrame(
            KvRectI(TruncToIntClamped(sngX), TruncToIntClamped(sngX + sngWidth), m_objFrame.yMin, m_objFrame.yMax));
        ptrDigit->Set_objBackBrush(m_objBackBrush);
        ptrDigit->Set_objForeBrush(m_objForeBrush);
        m_vecDigits.push_back(ptrDigit);
        sngX += sngWidth;
    }
    // Before the first Set_intValue the new digits stay blank rather than show 0.
    if (m_blnHasValue)
        ShowValue();
}

void KvDigitalMeter::Set_objFrame(const KvRectI& objFrame)
{
    m_objFrame = objFrame;
    Initialize();
}

void KvDigitalMeter::Set_intNumDigits(int intNumDigits)
{
    // Counts outside 1 to 10 are ignored and the old row stays.
    if (intNumDigits <= 0 || intNumDigits >= 11)
        return;
    m_intNumDigits = intNumDigits;
    Initialize();
}

void KvDigitalMeter::ShowValue()
{
    // Room for INT_MIN.
    char arrText[16];
    std::snprintf(arrText, sizeof arrText, "%d", m_intValue);
    const int intLength = static_cast<int>(std::strlen(arrText));
    const int intCount = static_cast<int>(m_vecDigits.size());
    for (int i = 0; i < intCount; ++i) {
        // Lines up the last characters: 42 on five digits gives -3 to -1 for the first three,
        // which go blank, then 0 and 1 for '4' and '2'. A longer text keeps its end, so 123456
        // shows 23456.
        const int intChar = intLength - intCount + i;
        m_vecDigits.at(i)->m_chrDigit = intChar >= 0 ? arrText[intChar] : 0;
    }
}

void KvDigitalMeter::Set_intValue(int intValue)
{
    m_intValue = intValue;
    m_blnHasValue = true;
    ShowValue();
    PostPaint();
}

int KvDigitalMeter::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !GetVisible() || m_vecDigits.size() == 0)
        return 0;
    // Each digit keeps the painter's state itself, so the row hands it back
    // as it came.
    for (KvDigit* ptrDigit : m_vecDigits.m_vecItems)
        ptrDigit->OnPaint(ptrPainter);
    return 1;
}

} // namespace KvGui
} // namespace KV
