/*
 * Holds what the chart kinds share: an item canvas, a legend and two lists of axes, with painting,
 * saving and loading built on them. The derived OnPaint methods call PaintPlot or PaintPie, which
 * set the source and target rectangles of a scrolled canvas and hand over to PaintThrough to draw
 * the items. Only the first axis in each direction places the view and carries the grid. The chart
 * deletes its axes, canvas and legend. Items keep plain pointers to axes, so an axis is detached
 * from them before it is deleted.
 */
#include "kvchart/KvPlot2DBase.h"

#include <algorithm>

#include "KvDrawColours.h"
#include "KvPixel.h"
#include "kelbase/KelElementVal.h"
#include "kvchart/KvAxisHorizontal.h"
#include "kvchart/KvAxisVertical.h"
#include "kvchart/KvPlot2DLegend.h"
#include "kvchart/KvPlotCanvas.h"
#include "kvchart/KvScaleBase.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"

namespace KV {
namespace KvChart {

using KvCore::KvRectI;

namespace {

// The rectangle widened to take in the frame, then 100 pixels more to the
// right and below.
KvRectI WidenBy(KvRectI objRect, const KvRectI& objFrame)
{
    // An x range of 0 to 300 with a frame from 50 to 500 becomes 0 to 600: the smaller minimum,
    // and the larger maximum plus 100.
    objRect.xMin = std::min(objRect.xMin, objFrame.xMin);
    objRect.yMin = std::min(objRect.yMin, objFrame.yMin);
    objRect.xMax = std::max(objRect.xMax, objFrame.xMax) + 100;
    objRect.yMax = std::max(objRect.yMax, objFrame.yMax) + 100;
    return objRect;
}

// Null entries are skipped and a null canvas counts as empty, which the chart's destructor relies
// on. The count is read once, so fnVisit must not add or remove items.
template <class F>
void ForEachItem(KvPlotCanvas* ptrCanvas, F&& fnVisit)
{
    if (!ptrCanvas)
        return;
    const unsigned int uintCount = ptrCanvas->CountItems();
    for (unsigned int i = 0; i < uintCount; ++i)
        if (KvPlotItem* ptrItem = ptrCanvas->AtItem(i))
            fnVisit(ptrItem);
}

// Compares width and height but not position, so a rectangle that has only moved still counts as
// the same size.
bool SameSize(const KvRectI& objOne, const KvRectI& objOther)
{
    return objOne.xMax - objOne.xMin == objOther.xMax - objOther.xMin &&
           objOne.yMax - objOne.yMin == objOther.yMax - objOther.yMin;
}

// Reads each "IT_" sub-element of the list element into a new axis and hands
// it to the chart; 0 when one could not be read.
template <class A, class F>
int LoadAxes(KEL::KelElement* ptrList, KvPlot2DBase* ptrChart, F&& fnAdd)
{
    // A missing list element is no failure: the chart simply gets no axes from it.
    if (!ptrList)
        return 1;
    int intResult = 1;
    const long lngCount = ptrList->CountSubElements();
    for (long i = 0; i < lngCount; ++i) {
        const std::string strItem = ptrList->GetSubElement(static_cast<unsigned int>(i))->Get_strName();
        if (strItem.find("IT_") == std::string::npos)
            continue;
        A* ptrAxis = new A(ptrChart);
        intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrList, strItem, ptrAxis));
        // The axis is handed over even when its values could not be read, so the chart's list owns
        // it and deletes it later; the failure shows in the result alone.
        fnAdd(ptrAxis);
        // Only a linear fit follows the frame; any other scale keeps the
        // calibration its Load restored.
        if (ptrAxis->Get_ptrScale() && ptrAxis->Get_ptrScale()->Get_objScaleType() == ScaleLinear)
            ptrAxis->Update();
    }
    return intResult;
}

} // namespace

KvPlot2DBase::KvPlot2DBase(KvCore::KvObject* ptrParent)
    : KvWidget(ptrParent), m_blnShowGridXMajor(true), m_blnShowGridXMinor(false), m_blnShowGridYMajor(true),
      m_blnShowGridYMinor(false), m_strType(), m_strTitle(), m_scrollCanvas(), m_sigChanged(), m_ptrCanvas(nullptr),
      m_ptrLegend(nullptr), m_arrHorizAxis(), m_arrVertAxis(), m_objBitmapRect(0, 0, 0, 0)
{
    // The canvas takes this chart as its parent and later asks that parent's class which kind of
    // items to load.
    m_ptrCanvas = new KvPlotCanvas(this);
    m_ptrLegend = new KvPlot2DLegend(this);
    // UpdateLegend reaches the items through this pointer; without it the legend would stay empty.
    m_ptrLegend->Set_ptrPlot(this);
}

KvPlot2DBase::~KvPlot2DBase()
{
    delete m_ptrLegend;
    m_ptrLegend = nullptr;
    // The canvas takes its items with it before the axes go, so no item outlives an axis it points
    // to.
    delete m_ptrCanvas;
    // Must be null before the axes are deleted, because ForgetAxis walks the items through this
    // pointer.
    m_ptrCanvas = nullptr;
    DeleteAllHorizAxis();
    DeleteAllVertAxis();
    m_scrollCanvas.FreeMemory();
}

int KvPlot2DBase::HandleEvent(KvCore::KvEvent*)
{
    return 0;
}

// Draws the frame and every axis, but no items, grid or legend; those are added by PaintPlot,
// which uses this as its first step.
int KvPlot2DBase::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !GetVisible())
        return 0;
    KvCore::KvPainterState objKeep(ptrPainter);
    UseFrameColours(ptrPainter);
    ptrPainter->KvDrawFrame(m_objFrame, false);
    const unsigned int uintHoriz = m_arrHorizAxis.size();
    for (unsigned int i = 0; i < uintHoriz; ++i)
        if (KvAxisHorizontal* ptrAxis = m_arrHorizAxis.at(i))
            ptrAxis->Draw(ptrPainter);
    const unsigned int uintVert = m_arrVertAxis.size();
    for (unsigned int i = 0; i < uintVert; ++i)
        if (KvAxisVertical* ptrAxis = m_arrVertAxis.at(i))
            ptrAxis->Draw(ptrPainter);
    return 1;
}

// Paints the frame and axes, then the items through the scrolled canvas, then the grid and, if
// asked, the legend, so each lies over the one before. Returns 0 when there is no painter or the
// chart is hidden, and also when items or an axis direction are missing; in that second case the
// frame and axes have already been drawn.
int KvPlot2DBase::PaintPlot(KvCore::KvPainter* ptrPainter, KvCore::KvCanvas& objScroll, KvRectI& objBitmapRect,
                            bool blnClearGridX, bool blnClearGridY, bool blnLegend)
{
    if (!ptrPainter || !GetVisible())
        return 0;
    // The qualified name matters: a virtual call would enter the derived OnPaint, which calls
    // PaintPlot again without end.
    KvPlot2DBase::OnPaint(ptrPainter);
    if (!m_ptrCanvas || m_ptrCanvas->CountItems() == 0 || m_arrHorizAxis.size() == 0 || m_arrVertAxis.size() == 0)
        return 0;
    objScroll.m_objTargetRect = m_objFrame;
    // From the items' extent, not from the frame the last paint stored, so
    // that every paint stores the same frame.
    m_ptrCanvas->ResizeCanvas();
    // Items reaching x = 300 give a canvas from 0 to 400; with a chart frame ending at 500,
    // WidenBy then moves the right edge to 600.
    const KvRectI objCanvasRect = WidenBy(m_ptrCanvas->Get_objFrame(), m_objFrame);
    m_ptrCanvas->Set_objFrame(objCanvasRect);
    objScroll.m_objSourceRect = objCanvasRect;

    float sngViewX = 0.0f;
    float sngViewY = 0.0f;
    // The lower bound of the horizontal axis and the upper bound of the vertical one give the
    // point of the canvas where the visible part starts.
    float sngLB = m_arrHorizAxis.at(0)->Get_sngLB();
    m_arrHorizAxis.at(0)->ModelToViewPt(sngLB, sngViewX);
    float sngUB = m_arrVertAxis.at(0)->Get_sngUB();
    m_arrVertAxis.at(0)->ModelToViewPt(sngUB, sngViewY);
    long lngSourceX = 0;
    long lngSourceY = 0;
    // A bound that maps to infinity, to NaN or beyond 32 bits makes the view start at 0. Others
    // are cut toward zero, so 12.9 gives 12 and -12.9 gives -12.
    if (!KvTruncPixel(sngViewX, lngSourceX))
        lngSourceX = 0;
    if (!KvTruncPixel(sngViewY, lngSourceY))
        lngSourceY = 0;
    objScroll.m_ptSource = KvCore::KvPoint3DI(lngSourceX, lngSourceY, 0);
    objScroll.m_ptTarget = KvCore::KvPoint3DI(m_objFrame.xMin, m_objFrame.yMin, 0);
    PaintThrough(ptrPainter, objScroll, objBitmapRect);

    // The flags are members, so the cleared state outlasts this paint and is what Save writes
    // afterwards.
    if (blnClearGridX) {
        m_blnShowGridXMajor = false;
        m_blnShowGridXMinor = false;
    }
    if (blnClearGridY) {
        m_blnShowGridYMajor = false;
        m_blnShowGridYMinor = false;
    }
    DrawGrid(ptrPainter);
    if (blnLegend)
        DrawLegend(ptrPainter);
    return 1;
}

// Needs items but no axes. The view is never scrolled, and neither frame, grid nor legend is
// drawn.
int KvPlot2DBase::PaintPie(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !GetVisible() || !m_ptrCanvas || m_ptrCanvas->CountItems() == 0)
        return 0;
    // The arguments run xMin, xMax, yMin, yMax. A frame width of 400 gives a canvas from 0 to 500,
    // and the WidenBy call below adds its margin to the source rectangle only.
    const KvRectI objCanvasFrame(0, m_objFrame.Width() + 100, 0, m_objFrame.Height() + 100);
    m_ptrCanvas->Set_objFrame(objCanvasFrame);
    m_scrollCanvas.m_objTargetRect = m_objFrame;
    m_scrollCanvas.m_objSourceRect = WidenBy(objCanvasFrame, m_objFrame);
    m_scrollCanvas.m_ptSource = KvCore::KvPoint3DI(0, 0, 0);
    m_scrollCanvas.m_ptTarget = KvCore::KvPoint3DI(m_objFrame.xMin, m_objFrame.yMin, 0);
    PaintThrough(ptrPainter, m_scrollCanvas, m_objBitmapRect);
    return 1;
}

// Draws the items into objScroll's bitmap. The two references belong together: objBitmapRect
// records the source rectangle the kept bitmap was last used with, so a caller must pass the same
// pair on each paint. The painter and m_ptrCanvas must not be null, which both callers check.
void KvPlot2DBase::PaintThrough(KvCore::KvPainter* ptrPainter, KvCore::KvCanvas& objScroll, KvRectI& objBitmapRect)
{
    // The painter keeps a bitmap whatever its size: one made for another
    // size would cut the plot area off or leave it part unpainted.
    if (objScroll.m_ptrBitmap && !SameSize(objScroll.m_objSourceRect, objBitmapRect))
        objScroll.FreeMemory();
    // Recorded on every paint, since the next one compares its size with this to decide whether
    // the bitmap can be kept.
    objBitmapRect = objScroll.m_objSourceRect;
    ptrPainter->KvStartCanvas(objScroll);
    m_ptrCanvas->Draw(ptrPainter);
    ptrPainter->KvEndCanvas();
}

int KvPlot2DBase::DrawGrid(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter)
        return 0;
    KvCore::KvPainterState objKeep(ptrPainter);
    UseFrameColours(ptrPainter);
    // OnPaint has drawn this frame already, but PaintPlot has since painted the canvas into the
    // same rectangle, so the edge is drawn again on top.
    ptrPainter->KvDrawFrame(m_objFrame, false);
    // AtHorizAxis gives null when the list is empty, so a chart with axes in one direction gets
    // just that grid.
    if (KvAxisHorizontal* ptrAxis = AtHorizAxis(0)) {
        // Minor lines come first so that the major ones lie over them where both fall on the same
        // place.
        if (m_blnShowGridXMinor)
            ptrAxis->DrawMinorGrid(m_objFrame, ptrPainter);
        if (m_blnShowGridXMajor)
            ptrAxis->DrawMajorGrid(m_objFrame, ptrPainter);
    }
    if (KvAxisVertical* ptrAxis = AtVertAxis(0)) {
        if (m_blnShowGridYMinor)
            ptrAxis->DrawMinorGrid(m_objFrame, ptrPainter);
        if (m_blnShowGridYMajor)
            ptrAxis->DrawMajorGrid(m_objFrame, ptrPainter);
    }
    return 1;
}

int KvPlot2DBase::DrawLegend(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !m_ptrLegend)
        return 0;
    return m_ptrLegend->Draw(ptrPainter);
}

int KvPlot2DBase::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    KvObject::Save(ptrElement, strName, blnRecursive);
    std::string strWidgetName = Get_strName();
    int intResult = 1;
    // Folds each step's result into one, so a step that fails does not keep the later ones from
    // running.
    auto fnStep = [&](int intStep) { intResult = KEL::CombineResult(intResult, intStep); };
    fnStep(KEL::SetElementVal(ptrElement, "m_strName", strWidgetName, blnRecursive));
    // The quoted names are the keys Load looks up, so a name changed here must be changed there as
    // well.
    fnStep(KEL::SetElementVal(ptrElement, "m_strType", m_strType, blnRecursive));
    fnStep(KEL::SetElementVal(ptrElement, "m_strTitle", m_strTitle, blnRecursive));
    fnStep(KEL::SetElementVal(ptrElement, "m_blnShowGridXMajor", m_blnShowGridXMajor, blnRecursive));
    fnStep(KEL::SetElementVal(ptrElement, "m_blnShowGridXMinor", m_blnShowGridXMinor, blnRecursive));
    fnStep(KEL::SetElementVal(ptrElement, "m_blnShowGridYMajor", m_blnShowGridYMajor, blnRecursive));
    fnStep(KEL::SetElementVal(ptrElement, "m_blnShowGridYMinor", m_blnShowGridYMinor, blnRecursive));
    // Canvas and legend are always written in full.
    fnStep(KEL::SetElementVal(ptrElement, "m_ptrCanvas", m_ptrCanvas, true));
    fnStep(KEL::SetElementVal(ptrElement, "m_ptrLegend", m_ptrLegend, true));
    fnStep(KEL::SetElementVal(ptrElement, "m_arrHorizAxis", m_arrHorizAxis, blnRecursive));
    fnStep(KEL::SetElementVal(ptrElement, "m_arrVertAxis", m_arrVertAxis, blnRecursive));
    return intResult;
}

int KvPlot2DBase::Load(KEL::KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    KvObject::Load(ptrElement, strName);
    int intResult = 1;
    auto fnStep = [&](int intStep) { intResult = KEL::CombineResult(intResult, intStep); };
    try {
        std::string strWidgetName = Get_strName();
        fnStep(KEL::GetElementVal(ptrElement, "m_strName", strWidgetName));
        Set_strName(strWidgetName);
        fnStep(KEL::GetElementVal(ptrElement, "m_strType", m_strType));
        fnStep(KEL::GetElementVal(ptrElement, "m_strTitle", m_strTitle));
        fnStep(KEL::GetElementVal(ptrElement, "m_blnShowGridXMajor", m_blnShowGridXMajor));
        fnStep(KEL::GetElementVal(ptrElement, "m_blnShowGridXMinor", m_blnShowGridXMinor));
        fnStep(KEL::GetElementVal(ptrElement, "m_blnShowGridYMajor", m_blnShowGridYMajor));
        fnStep(KEL::GetElementVal(ptrElement, "m_blnShowGridYMinor", m_blnShowGridYMinor));
        fnStep(KEL::GetElementVal(ptrElement, "m_ptrCanvas", m_ptrCanvas));
        fnStep(KEL::GetElementVal(ptrElement, "m_ptrLegend", m_ptrLegend));
        // Loaded axes are appended to those the chart already holds; nothing is deleted first.
        fnStep(LoadAxes<KvAxisHorizontal>(ptrElement->GetSubElement(std::string("m_arrHorizAxis")), this,
                                          [this](KvAxisHorizontal* ptrAxis) { AddHorizAxis(ptrAxis); }));
        fnStep(LoadAxes<KvAxisVertical>(ptrElement->GetSubElement(std::string("m_arrVertAxis")), this,
                                        [this](KvAxisVertical* ptrAxis) { AddVertAxis(ptrAxis); }));
    } catch (...) {
        // An exception is told apart from a failed step by -1. Whatever was read before it stays
        // in the chart.
        return -1;
    }
    return intResult;
}

// Takes over ownership: the axis is deleted by the chart, so it must come from new and must not be
// added twice. Null is ignored.
void KvPlot2DBase::AddHorizAxis(KvAxisHorizontal* ptrAxis)
{
    if (ptrAxis)
        m_arrHorizAxis.push_back(ptrAxis);
}

void KvPlot2DBase::AddVertAxis(KvAxisVertical* ptrAxis)
{
    if (ptrAxis)
        m_arrVertAxis.push_back(ptrAxis);
}

// Gives null for an index out of range. The chart keeps ownership, so callers must not delete the
// result.
KvAxisHorizontal* KvPlot2DBase::AtHorizAxis(unsigned int uintIndex)
{
    return uintIndex < m_arrHorizAxis.size() ? m_arrHorizAxis.at(uintIndex) : nullptr;
}

KvAxisVertical* KvPlot2DBase::AtVertAxis(unsigned int uintIndex)
{
    return uintIndex < m_arrVertAxis.size() ? m_arrVertAxis.at(uintIndex) : nullptr;
}

unsigned int KvPlot2DBase::CountHorizAxis()
{
    return m_arrHorizAxis.size();
}

unsigned int KvPlot2DBase::CountVertAxis()
{
    return m_arrVertAxis.size();
}

void KvPlot2DBase::DeleteHorizAxis(unsigned int uintIndex)
{
    DeleteAxisAt(m_arrHorizAxis, uintIndex);
}

void KvPlot2DBase::DeleteVertAxis(unsigned int uintIndex)
{
    DeleteAxisAt(m_arrVertAxis, uintIndex);
}

void KvPlot2DBase::DeleteAllHorizAxis()
{
    DeleteAxes(m_arrHorizAxis);
}

void KvPlot2DBase::DeleteAllVertAxis()
{
    DeleteAxes(m_arrVertAxis);
}

// An index out of range is ignored. Later axes move down by one, so deleting index 0 makes the old
// index 1 the axis that places the view and carries the grid.
template <class A>
void KvPlot2DBase::DeleteAxisAt(KEL::Kel1DList<A*, KEL::KEL_BASE_PTR>& arrAxes, unsigned int uintIndex)
{
    if (uintIndex >= arrAxes.size())
        return;
    A* ptrAxis = arrAxes.at(uintIndex);
    ForgetAxis(ptrAxis);
    delete ptrAxis;
    arrAxes.erase(uintIndex);
}

// The list is cleared only after the loop, so the indexes stay valid while the axes are deleted.
template <class A>
void KvPlot2DBase::DeleteAxes(KEL::Kel1DList<A*, KEL::KEL_BASE_PTR>& arrAxes)
{
    const unsigned int uintCount = arrAxes.size();
    for (unsigned int i = 0; i < uintCount; ++i) {
        A* ptrAxis = arrAxes.at(i);
        ForgetAxis(ptrAxis);
        delete ptrAxis;
    }
    arrAxes.clear();
}

// Has to run while the axis still exists and before its delete, or items would keep a pointer to
// freed memory. Several items may share one axis, so the search does not stop at the first match.
void KvPlot2DBase::ForgetAxis(KvAxisHorizontal* ptrAxis)
{
    ForEachItem(m_ptrCanvas, [ptrAxis](KvPlotItem* ptrItem) {
        if (ptrItem->Get_ptrXAxis() == ptrAxis)
            ptrItem->Set_ptrXAxis(nullptr);
    });
}

void KvPlot2DBase::ForgetAxis(KvAxisVertical* ptrAxis)
{
    ForEachItem(m_ptrCanvas, [ptrAxis](KvPlotItem* ptrItem) {
        if (ptrItem->Get_ptrYAxis() == ptrAxis)
            ptrItem->Set_ptrYAxis(nullptr);
    });
}

// Marks the chart as modified even when the value stays the same. PaintPlot clears these flags
// directly and so does not set that mark.
void KvPlot2DBase::Set_blnShowGridXMajor(bool blnShow)
{
    m_blnShowGridXMajor = blnShow;
    SetModified(true);
}

void KvPlot2DBase::Set_blnShowGridXMinor(bool blnShow)
{
    m_blnShowGridXMinor = blnShow;
    SetModified(true);
}

void KvPlot2DBase::Set_blnShowGridYMajor(bool blnShow)
{
    m_blnShowGridYMajor = blnShow;
    SetModified(true);
}

void KvPlot2DBase::Set_blnShowGridYMinor(bool blnShow)
{
    m_blnShowGridYMinor = blnShow;
    SetModified(true);
}

// Does not change which items are loaded: the canvas goes by the chart's class, not by this
// string.
void KvPlot2DBase::Set_strType(const std::string& strType)
{
    m_strType = strType;
    SetModified(true);
}

void KvPlot2DBase::Set_strTitle(const std::string& strTitle)
{
    m_strTitle = strTitle;
    SetModified(true);
}

void KvPlot2DBase::Set_scrollCanvas(KvCore::KvCanvas& objCanvas)
{
    m_scrollCanvas = objCanvas;
    SetModified(true);
}

} // namespace KvChart
} // namespace KV
