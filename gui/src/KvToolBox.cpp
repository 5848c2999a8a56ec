/*
 * Stacks pages under full-width headers, with one page open at a time between its own header and
 * those that follow. Adding, removing or selecting a page runs UpdateGeometry, which places the
 * headers and the open page from the frame and m_intSelTab. Painting, presses and focus then read
 * the stored header rectangles and m_objViewFrame, so these must be current before any of them
 * runs. The work on the page list itself is shared through the TabPages helpers.
 */
#include "kvgui/KvToolBox.h"

#include "KvTabPages.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvMath.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"
#include "kvcore/KvPen.h"
#include "kvgui/KvTabPage.h"

namespace KV {
namespace KvGui {

using KvCore::KvBrush;
using KvCore::KvPen;
using KvCore::KvPoint3DI;
using KvCore::KvRectI;

namespace {
const long kHeaderHeight = 25;
} // namespace

KvToolBox::KvToolBox(KvCore::KvObject* ptrParent) : KvFrame(ptrParent), m_intSelTab(0)
{
    m_strType = "KvToolBox";
}

KvToolBox::KvToolBox(const KvToolBox& objSrc)
    : KvFrame(objSrc), m_sigSelTabChanged(objSrc.m_sigSelTabChanged), m_intSelTab(objSrc.m_intSelTab)
{
    m_strType = "KvToolBox";
}

KvToolBox& KvToolBox::operator=(const KvToolBox& objSrc)
{
    if (this == &objSrc)
        return *this;
    KvFrame::operator=(objSrc);
    m_strType = "KvToolBox";
    m_sigSelTabChanged = objSrc.m_sigSelTabChanged;
    m_intSelTab = objSrc.m_intSelTab;
    // The target's own pages stay its own; it takes none of the source's.
    return *this;
}

KvToolBox::~KvToolBox() = default;

void KvToolBox::AddTabPage(KvTabPage* ptrPage)
{
    // The layout is redone only when the page was really taken into the list.
    if (TabPages::Add(m_arrTabPages, ptrPage))
        UpdateGeometry();
}

KvTabPage* KvToolBox::AtTabPage(int intIndex)
{
    return TabPages::At(m_arrTabPages, intIndex);
}

KvTabPage* KvToolBox::AtTabPage(const std::string& strName)
{
    return TabPages::Named(m_arrTabPages, strName);
}

KvRectI KvToolBox::AtTabPageRect(int intIndex)
{
    return TabPages::RectAt(m_arrHeaderRects, intIndex);
}

// An index outside the list is ignored without a signal. Selecting the page already open still
// announces it and lays it out again.
void KvToolBox::SetSelTab(int intIndex)
{
    if (intIndex < 0 || intIndex >= TabPages::Count(m_arrTabPages))
        return;
    m_intSelTab = intIndex;
    TabPages::ShowOnly(m_arrTabPages, intIndex);
    // Slots run before the headers move: the selection is already the new one, but AtTabPageRect
    // still gives the old places.
    m_sigSelTabChanged.Emit();
    UpdateGeometry();
}

void KvToolBox::RemoveTabPage(int intIndex)
{
    TabPages::Remove(m_arrTabPages, intIndex);
    UpdateGeometry();
}

void KvToolBox::RemoveAllTabPages()
{
    // With no pages there is nothing to reset, and the header rectangles and selection are left
    // untouched.
    if (TabPages::Count(m_arrTabPages) == 0)
        return;
    TabPages::RemoveAll(m_arrTabPages);
    m_arrHeaderRects.clear();
    m_intSelTab = 0;
}

void KvToolBox::UpdateGeometry()
{
    const int intCount = TabPages::Count(m_arrTabPages);
    if (intCount == 0)
        return;
    const KvRectI& F = m_objFrame;
    m_arrHeaderRects.clear();
    // y runs down the frame. For a frame from y 20 to 320 with three pages and the second open,
    // the headers start at 20, 45 and 295, and the page area spans 70 to 295.
    long y = F.yMin;
    for (int i = 0; i < intCount; ++i) {
        m_arrHeaderRects.push_back(KvRectI(F.xMin, F.xMax, y, y + kHeaderHeight));
        y += kHeaderHeight;
        if (i != m_intSelTab)
            continue;
        // Room is left for the headers that follow the open page.
        m_objViewFrame = KvRectI(F.xMin, F.xMax, y, F.yMax - (intCount - i - 1) * kHeaderHeight);
        if (KvTabPage* ptrPage = AtTabPage(i)) {
            const long lngTop = m_objViewFrame.yMin - F.yMin;
            // The page's frame is relative to the box, and the last value is its bottom edge, not
            // its height. In the same example lngTop is 50 and the bottom is 300 + 50 - 75 = 275,
            // which is 295 less the frame's top of 20.
            ptrPage->Set_objFrame(KvRectI(m_objViewFrame.xMin - F.xMin, m_objViewFrame.Width(), lngTop,
                                          F.Height() + lngTop - intCount * kHeaderHeight));
        }
        // The next header continues below the open page.
        y = m_objViewFrame.yMax;
    }
}

// Every left press is reported as handled once there are pages, even one that hits no header.
int KvToolBox::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    const int intCount = TabPages::Count(m_arrTabPages);
    if (!ptrEvent || ptrEvent->m_objType != KvCore::MouseLeftPress || intCount == 0)
        return 0;
    const KvPoint3DI objPoint(gRound(ptrEvent->m_objPos.x), gRound(ptrEvent->m_objPos.y), 0);
    // The scan goes on after a selection, over the headers as the new
    // layout placed them.
    for (int i = 0; i < intCount; ++i) {
        if (AtTabPageRect(i).Contains(objPoint)) {
            SetSelTab(i);
            PostPaint();
        }
    }
    return 1;
}

int KvToolBox::OnPaint(KvCore::KvPainter* ptrPainter)
{
    const int intCount = TabPages::Count(m_arrTabPages);
    if (intCount == 0 || !GetVisible() || !ptrPainter)
        return 0;
    KvCore::KvPainterState objKeep(ptrPainter);
    KvPen objPen = Get_objPen();
    KvBrush objBackBrush = Get_objBackBrush();
    for (int i = 0; i < intCount; ++i) {
        KvRectI objHeader = AtTabPageRect(i);
        KvTabPage* ptrPage = AtTabPage(i);
        const bool blnOpen = i == m_intSelTab;
        TabPages::UseTabColours(ptrPainter, blnOpen, objPen, objBackBrush);
        TabPages::PaintTab(ptrPainter, objHeader, ptrPage);
        if (!ptrPage)
            continue;
        // Visibility is set again at each paint, so a page shown or hidden from outside falls back
        // in line with the selection. The page is painted straight after its own header, before
        // the headers below it.
        ptrPage->SetVisible(blnOpen);
        if (blnOpen)
            TabPages::PaintPage(ptrPainter, *ptrPage, m_objFrame);
    }
    return 1;
}

// A point in the page area is passed on to the open page, which may decline it with null.
// Elsewhere in the frame, on the headers, the box takes the focus itself.
KvCore::KvWidget* KvToolBox::SetFocusWidget(const KvPoint3DI& objPoint)
{
    if (TabPages::Count(m_arrTabPages) == 0)
        return nullptr;
    if (m_objViewFrame.Contains(objPoint)) {
        KvTabPage* ptrPage = AtTabPage(m_intSelTab);
        return ptrPage ? ptrPage->SetFocusWidget(objPoint) : nullptr;
    }
    return m_objFrame.Contains(objPoint) ? this : nullptr;
}

} // namespace KvGui
} // namespace KV
