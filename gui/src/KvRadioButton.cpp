/*
 * Keeps a list of option texts with one selected index and paints them as a column of round
 * buttons with the text at the right. AddOption lays the squares out anew through UpdateGeometry;
 * HandleEvent and OnPaint then work on those stored squares, matching square i to option i. A
 * press selects through SetIndex, which announces the change, and then asks for a repaint. An
 * index of -1 means that nothing is selected.
 */
#include "kvgui/KvRadioButton.h"

#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"
#include "kvcore/KvPen.h"

namespace KV {
namespace KvGui {

using KvCore::KvBrush;
using KvCore::KvColor;
using KvCore::KvPen;
using KvCore::KvPoint3DI;
using KvCore::KvRectI;

KvRadioButton::KvRadioButton(KvCore::KvObject* ptrParent) : KvButton(ptrParent), m_intIndex(-1) {}

KvRadioButton::KvRadioButton(const KvRadioButton& objSrc)
    : KvButton(objSrc), m_sigIndexChanged(objSrc.m_sigIndexChanged), m_intIndex(objSrc.m_intIndex),
      m_arrOptions(objSrc.m_arrOptions), m_arrOptionRects(objSrc.m_arrOptionRects)
{
}

KvRadioButton& KvRadioButton::operator=(const KvRadioButton& objSrc)
{
    if (this == &objSrc)
        return *this;
    KvButton::operator=(objSrc);
    m_sigIndexChanged = objSrc.m_sigIndexChanged;
    m_intIndex = objSrc.m_intIndex;
    m_arrOptions = objSrc.m_arrOptions;
    m_arrOptionRects = objSrc.m_arrOptionRects;
    return *this;
}

KvRadioButton::~KvRadioButton() = default;

void KvRadioButton::AddOption(const std::string& strOption)
{
    if (strOption.empty())
        return;
    // Equal texts are kept as separate options, since an option is known by its position.
    m_arrOptions.push_back(strOption);
    UpdateGeometry();
}

std::string KvRadioButton::AtOption(int intIndex)
{
    if (intIndex < 0 || intIndex >= CountOptions())
        return std::string();
    return m_arrOptions.at(static_cast<unsigned int>(intIndex));
}

void KvRadioButton::ClearOptions()
{
    m_arrOptions.clear();
}

int KvRadioButton::CountOptions()
{
    return static_cast<int>(m_arrOptions.size());
}

void KvRadioButton::SetIndex(int intIndex)
{
    if (intIndex < 0 || intIndex >= CountOptions())
        return;
    // The signal goes out before m_intIndex is stored: a slot gets the new index as its argument,
    // while the member still holds the old one. Selecting the same index again emits nothing. No
    // repaint is asked for here; HandleEvent does that itself.
    if (intIndex != m_intIndex)
        m_sigIndexChanged.Emit(intIndex);
    m_intIndex = intIndex;
}

void KvRadioButton::UpdateGeometry()
{
    m_arrOptionRects.clear();
    const int intCount = CountOptions();
    for (int i = 0; i < intCount; ++i) {
        // Rows are 30 apart with squares of 25, leaving a gap of 5. With yMin 10 and three options
        // the tops are 10, 40 and 70, and yMax becomes 100.
        long lngTop = m_objFrame.yMin + 30 * i;
        m_arrOptionRects.push_back(KvRectI(m_objFrame.xMin, m_objFrame.xMin + 25, lngTop, lngTop + 25));
    }
    m_objFrame.yMax = m_objFrame.yMin + 30 * intCount;
    m_objFrame.xMax = m_objFrame.xMin + 25;
}

int KvRadioButton::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    if (!ptrEvent || ptrEvent->m_objType != KvCore::MouseLeftPress)
        return 0;
    KvPoint3DI objLocal = LocalPoint(ptrEvent);
    const unsigned int uintCount = m_arrOptionRects.size();
    for (unsigned int i = 0; i < uintCount; ++i) {
        // The whole square counts as a hit, also the corners outside the circle.
        if (!m_arrOptionRects.at(i).Contains(objLocal))
            continue;
        if (static_cast<int>(i) == m_intIndex)
            return 0;
        SetIndex(static_cast<int>(i));
        PostPaint();
        return 1;
    }
    return 0;
}

int KvRadioButton::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !GetVisible())
        return 0;
    KvCore::KvPainterState objKept(ptrPainter);

    KvPen objPen = m_objPen;
    ptrPainter->Set_objPen(objPen);
    const unsigned int uintCount = m_arrOptionRects.size();
    for (unsigned int i = 0; i < uintCount; ++i) {
        KvRectI objSquare = m_arrOptionRects.at(i);
        if (static_cast<int>(i) == m_intIndex) {
            // The ring is painted first, as it would otherwise cover the dot: a square of 25
            // leaves a dot of 15.
            KvBrush objRing(KvColor(150, 150, 150, 255), KvCore::SolidPattern);
            ptrPainter->Set_objBrush(objRing);
            ptrPainter->KvDrawEllipse(objSquare, false);
            KvBrush objDot(KvColor(0, 0, 0, 255), KvCore::SolidPattern);
            KvRectI objInner(objSquare.xMin + 5, objSquare.xMax - 5, objSquare.yMin + 5, objSquare.yMax - 5);
            ptrPainter->Set_objBrush(objDot);
            ptrPainter->KvDrawEllipse(objInner, false);
        } else {
            KvBrush objEmpty(KvColor(255, 255, 255, 255), KvCore::SolidPattern);
            ptrPainter->Set_objBrush(objEmpty);
            ptrPainter->KvDrawEllipse(objSquare, false);
        }
        ptrPainter->KvDrawStaticText(AtOption(static_cast<int>(i)), static_cast<int>(objSquare.xMax + 5),
                                     static_cast<int>(objSquare.yMin + 5), false);
    }

    return 1;
}

} // namespace KvGui
} // namespace KV
