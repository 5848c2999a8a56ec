/*
 * Paints one line of text in a framed bar and lets callers set it, either to stay or for a limited
 * time. SetMessage stores the text and asks for a repaint, and OnPaint draws whatever text is
 * stored then.
 */
#include "kvgui/KvStatusBar.h"

#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"
#include "kvplatform/win32.h"

namespace KV {
namespace KvGui {

KvStatusBar::KvStatusBar(KvCore::KvObject* ptrParent) : KvWidget(ptrParent)
{
    m_strType = "KvStatusBar";
}

// Memberwise, but the copy names this class whatever the source's type name.
KvStatusBar::KvStatusBar(const KvStatusBar& objSrc) : KvWidget(objSrc), m_sigMessageChanged(objSrc.m_sigMessageChanged)
{
    m_strType = "KvStatusBar";
}

KvStatusBar& KvStatusBar::operator=(const KvStatusBar& objSrc)
{
    if (this == &objSrc)
        return *this;
    KvWidget::operator=(objSrc);
    m_sigMessageChanged = objSrc.m_sigMessageChanged;
    return *this;
}

KvStatusBar::~KvStatusBar() = default;

// Takes no input: 0 reports each event as not handled.
int KvStatusBar::HandleEvent(KvCore::KvEvent*)
{
    return 0;
}

int KvStatusBar::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !GetVisible())
        return 0;
    KvCore::KvPainterState objKept(ptrPainter);
    KvCore::KvPen objPen = Get_objPen();
    KvCore::KvBrush objBackBrush = Get_objBackBrush();
    ptrPainter->Set_objPen(objPen);
    ptrPainter->Set_objBrush(objBackBrush);
    KvCore::KvRectI objFrame = Get_objFrame();
    ptrPainter->KvDrawRect(objFrame, false);
    ptrPainter->KvDrawStaticText(m_strText, static_cast<int>(objFrame.xMin + 5), static_cast<int>(objFrame.yMin + 2),
                                 false);
    return 1;
}

void KvStatusBar::SetMessage(std::string strText, int intMilliseconds)
{
    m_strText = strText;
    PostPaint();
    m_sigMessageChanged.Emit();
    // Zero or a negative time leaves the message standing until it is replaced.
    if (intMilliseconds <= 0)
        return;
    // Holds up the calling thread for the whole time, 2000 meaning two seconds, and only then
    // clears the text. The clearing sends no second signal.
    Sleep(static_cast<DWORD>(intMilliseconds));
    m_strText.clear();
    PostPaint();
}

} // namespace KvGui
} // namespace KV
