#include "kvcore/KvPainterState.h"

#include "kvcore/KvPainter.h"

namespace KV {
namespace KvCore {

KvPainterState::KvPainterState(KvPainter* ptrPainter) : m_ptrPainter(ptrPainter)
{
    if (!m_ptrPainter)
        return;
    m_objPen = m_ptrPainter->Get_objPen();
    m_objBrush = m_ptrPainter->Get_objBrush();
    m_objFont = m_ptrPainter->Get_objFont();
    m_ptOffset = m_ptrPainter->Get_ptOffset();
}

KvPainterState::~KvPainterState()
{
    if (!m_ptrPainter)
        return;
    m_ptrPainter->Set_objPen(m_objPen);
    m_ptrPainter->Set_objBrush(m_objBrush);
    m_ptrPainter->Set_objFont(m_objFont);
    // Translation moves the device origin too, so it is undone by the inverse
    // move rather than by storing the old offset.
    const KvPoint3DI ptNow = m_ptrPainter->Get_ptOffset();
    if (ptNow != m_ptOffset)
        m_ptrPainter->KvTranslate(m_ptOffset - ptNow);
}

} // namespace KvCore
} // namespace KV
