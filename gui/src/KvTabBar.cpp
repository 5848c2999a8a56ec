/*
 * Shows one page at a time under a strip of tabs with a scroll arrow at each end. Page and tab
 * rectangle lists run in parallel by index, and UpdateGeometry rebuilds the rectangles after pages
 * are added or removed or the strip is scrolled. HandleEvent tests a press against those
 * rectangles and either scrolls or calls SetSelTab, which switches the visible page and emits the
 * signal. Scrolling moves m_intFirstVisibleTab alone and leaves the selection as it is.
 */
#include "kvgui/KvTabBar.h"

#include "KvTabPages.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvMath.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"
#include "kvcore/KvPen.h"
#include "kvgui/KvTabPage.h"

namespace KV {
namespace KvGui {

using KvCore::KvBrush;
using KvCore::KvColor;
using KvCore::KvPen;
using KvCore::KvPoint3DI;
using KvCore::KvRectI;

namespace {
// Also the top of each page's frame, so that pages begin right below the strip.
const long kStripHeight = 25;
const long kArrowWidth = 25;
} // namespace

KvTabBar::KvTabBar(KvCore::KvObject* ptrParent)
    : KvFrame(ptrParent), m_intTabWidth(50), m_intSelTab(0), m_intFirstVisibleTab(0),
      m_objRightArrowRect(0, 0, 0, 0), m_objLeftArrowRect(0, 0, 0, 0), m_objTabStripRect(0, 0, 0, 0)
{
    m_strType = "KvTabBar";
}

// The page list is not copied: Remove and RemoveAll delete the pages they hold, so two bars with
// the same pointers would delete them twice. The selected index is copied, and GetSelTabPage gives
// null until the copy has a page at that index.
KvTabBar::KvTabBar(const KvTabBar& objSrc)
    : KvFrame(objSrc), m_intTabWidth(objSrc.m_intTabWidth), m_sigSelTabChanged(objSrc.m_sigSelTabChanged),
      m_intSelTab(objSrc.m_intSelTab), m_intFirstVisibleTab(objSrc.m_intFirstVisibleTab),
      m_objRightArrowRect(objSrc.m_objRightArrowRect), m_objLeftArrowRect(objSrc.m_objLeftArrowRect),
      m_objTabStripRect(objSrc.m_objTabStripRect)
{
    m_strType = "KvTabBar";
}

KvTabBar& KvTabBar::operator=(const KvTabBar& objSrc)
{
    if (this == &objSrc)
        return *this;
    KvFrame::operator=(objSrc);
    m_strType = "KvTabBar";
    m_intTabWidth = objSrc.m_intTabWidth;
    m_sigSelTabChanged = objSrc.m_sigSelTabChanged;
    // This index now refers to the target's own pages; GetSelTabPage gives null if there are fewer
    // of them.
    m_intSelTab = objSrc.m_intSelTab;
    m_intFirstVisibleTab = objSrc.m_intFirstVisibleTab;
    m_objRightArrowRect = objSrc.m_objRightArrowRect;
    m_objLeftArrowRect = objSrc.m_objLeftArrowRect;
    m_objTabStripRect = objSrc.m_objTabStripRect;
    // The target's own pages stay its own; it takes none of the source's.
    return *this;
}

KvTabBar::~KvTabBar() = default;

void KvTabBar::AddTabPage(KvTabPage* ptrPage)
{
    // A null page is refused and needs no new layout. Adding does not change the selected index,
    // which starts at 0, the place of the first page added.
    if (TabPages::Add(m_arrTabPages, ptrPage))
        UpdateGeometry();
}

KvTabPage* KvTabBar::AtTabPage(int intIndex)
{
    return TabPages::At(m_arrTabPages, intIndex);
}

KvTabPage* KvTabBar::AtTabPage(const std::string& strName)
{
    return TabPages::Named(m_arrTabPages, strName);
}

KvRectI KvTabBar::AtTabPageRect(int intIndex)
{
    return TabPages::RectAt(m_arrTabRects, intIndex);
}

int KvTabBar::CountTabs()
{
    return TabPages::Count(m_arrTabPages);
}

KvTabPage* KvTabBar::GetSelTabPage()
{
    return AtTabPage(m_intSelTab);
}

void KvTabBar::Set_intTabWidth(int intTabWidth)
{
    // Tab rectangles are not rebuilt here; the next UpdateGeometry applies the width.
    m_intTabWidth = intTabWidth;
    SetModified(true);
}

void KvTabBar::SetSelTab(int intIndex)
{
    // An index without a page changes nothing and emits nothing.
    if (intIndex < 0 || intIndex >= CountTabs())
        return;
    m_intSelTab = intIndex;
    TabPages::ShowOnly(m_arrTabPages, intIndex);
    // Emitted after the index and the visible page have changed, so a slot that calls
    // GetSelTabPage gets the new page.
    m_sigSelTabChanged.Emit();
    PostPaint();
}

void KvTabBar::IncrementTabVisible()
{
    const int intCount = CountTabs();
    if (intCount == 0) {
        // The first visible tab stays within the pages: with 3 of them, going on from index 2
        // gives 3, which is set back to 2. The last tab can therefore stand alone at the left.
        m_intFirstVisibleTab = 0;
    } else if (++m_intFirstVisibleTab >= intCount) {
        m_intFirstVisibleTab = intCount - 1;
    }
    UpdateGeometry();
    PostPaint();
}

void KvTabBar::DecrementTabVisible()
{
    // Stepping back from 2 gives 1 and is kept; from 1 or 0 the result is below 1 and becomes 0.
    if (CountTabs() == 0 || --m_intFirstVisibleTab < 1)
        m_intFirstVisibleTab = 0;
    UpdateGeometry();
    PostPaint();
}

void KvTabBar::RemoveTabPage(int intIndex)
{
    TabPages::Remove(m_arrTabPages, intIndex);
    // Rectangles are matched to pages by index, so they must be rebuilt once an entry is gone.
    UpdateGeometry();
}

void KvTabBar::RemoveAllTabPages()
{
    if (CountTabs() == 0)
        return;
    TabPages::RemoveAll(m_arrTabPages);
    UpdateGeometry();
}

void KvTabBar::UpdateGeometry()
{
    const KvRectI& F = m_objFrame;
    // Rectangles take xMin, xMax, yMin, yMax. A frame from x 0 to 400 gives the left arrow 0 to
    // 25, the right arrow 375 to 400 and the strip 25 to 375 between them.
    m_objRightArrowRect = KvRectI(F.xMax - kArrowWidth, F.xMax, F.yMin, F.yMin + kStripHeight);
    m_objLeftArrowRect = KvRectI(F.xMin, F.xMin + kArrowWidth, F.yMin, F.yMin + kStripHeight);
    m_objTabStripRect = KvRectI(m_objLeftArrowRect.xMax, m_objRightArrowRect.xMin, F.yMin, F.yMin + kStripHeight);
    m_objViewFrame = KvRectI(F.xMin, F.xMax, m_objTabStripRect.yMax, F.yMax);

    m_arrTabRects.clear();
    long k = 0;
    const long lngStart = m_objTabStripRect.xMin;
    for (int i = 0; i < CountTabs(); ++i) {
        KvRectI objTab(0, 0, 0, 0);
        // Tabs before the first visible one keep an all-zero rectangle as a placeholder, so index
        // i still means page i. With the strip starting at 25, width 50 and first visible tab 1,
        // tab 1 spans 25 to 75 and tab 2 spans 75 to 125.
        if (i >= m_intFirstVisibleTab) {
            objTab = KvRectI(lngStart + k * m_intTabWidth, lngStart + (k + 1) * m_intTabWidth, m_objTabStripRect.yMin,
                             m_objTabStripRect.yMax);
            ++k;
        }
        m_arrTabRects.push_back(objTab);
        // The whole area under the strip, in the bar's own coordinates.
        if (KvTabPage* ptrPage = AtTabPage(i))
            ptrPage->Set_objFrame(
                KvRectI(0, m_objViewFrame.Width(), kStripHeight, m_objViewFrame.Height() + kStripHeight));
    }
}

int KvTabBar::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    if (!ptrEvent || ptrEvent->m_objType != KvCore::MouseLeftPress)
        return 0;
    const KvPoint3DI objOffset = RequestOffset();
    // The rectangles lie in the same coordinates as m_objFrame, so the offset is taken off the
    // event position before any test.
    const KvPoint3DI objPoint(gRound(ptrEvent->m_objPos.x) - objOffset.x, gRound(ptrEvent->m_objPos.y) - objOffset.y,
                              0);
    // Arrows are tested before tabs because tab rectangles are not cut off at the right arrow; a
    // press where both overlap must scroll.
    if (m_objLeftArrowRect.Contains(objPoint)) {
        DecrementTabVisible();
        return 1;
    }
    if (m_objRightArrowRect.Contains(objPoint)) {
        IncrementTabVisible();
        return 1;
    }
    for (int i = 0; i < static_cast<int>(m_arrTabRects.size()); ++i) {
        // A press on the tab already selected is not handled and emits no signal.
        if (AtTabPageRect(i).Contains(objPoint) && i != m_intSelTab) {
            SetSelTab(i);
            return 1;
        }
    }
    return 0;
}

int KvTabBar::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!GetVisible() || !ptrPainter)
        return 0;
    KvCore::KvPainterState objKeep(ptrPainter);
    KvPen objPen = Get_objPen();
    KvBrush objBackBrush = Get_objBackBrush();
    ptrPainter->Set_objPen(objPen);
    ptrPainter->Set_objBrush(objBackBrush);
    ptrPainter->KvDrawRect(m_objTabStripRect, false);
    ptrPainter->KvDrawRect(m_objLeftArrowRect, false);
    ptrPainter->KvDrawRect(m_objRightArrowRect, false);
    KvBrush objBlack(KvColor(0, 0, 0, 255), KvCore::SolidPattern);
    ptrPainter->Set_objBrush(objBlack);
    ptrPainter->KvDrawTriangleLeft(m_objLeftArrowRect, 5, false);
    ptrPainter->KvDrawTriangleRight(m_objRightArrowRect, 5, false);

    for (int i = 0; i < CountTabs(); ++i) {
        KvTabPage* ptrPage = AtTabPage(i);
        if (i >= m_intFirstVisibleTab) {
            // Set again for each tab, since the selected one would otherwise pass its blue pen and
            // yellow brush on to the next.
            TabPages::UseTabColours(ptrPainter, i == m_intSelTab, objPen, objBackBrush);
            KvRectI objTab = AtTabPageRect(i);
            // Tabs that run into the right button are not drawn.
            if (objTab.xMax < m_objRightArrowRect.xMin)
                TabPages::PaintTab(ptrPainter, objTab, ptrPage);
        }
        // The selected page shows even when its tab is scrolled away.
        if (i == m_intSelTab && ptrPage)
            TabPages::PaintPage(ptrPainter, *ptrPage, m_objFrame);
    }
    return 1;
}

KvCore::KvWidget* KvTabBar::SetFocusWidget(const KvPoint3DI& objPoint)
{
    const KvPoint3DI objOffset = RequestOffset();
    const KvPoint3DI objLocal(objPoint.x - objOffset.x, objPoint.y - objOffset.y, 0);
    KvTabPage* ptrPage = GetSelTabPage();
    // Only the test uses the local point; the page is given the point as it came in.
    if (m_objViewFrame.Contains(objLocal) && ptrPage)
        return ptrPage->SetFocusWidget(objPoint);
    // Covers the bar's full height, so the arrows, the strip and an area without a selected page
    // all give the bar itself.
    if (KvRectI(m_objLeftArrowRect.xMin, m_objRightArrowRect.xMax, m_objFrame.yMin, m_objFrame.yMax).Contains(objLocal))
        return this;
    return KvWidget::SetFocusWidget(objPoint);
}

} // namespace KvGui
} // namespace KV
