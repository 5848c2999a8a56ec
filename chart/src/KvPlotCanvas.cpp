/*
 * Owns a chart's plot items, draws them in list order over a white background and works out the
 * canvas size from their extents. Load chooses the item class from the class of the parent chart,
 * and the loaders for each kind all run through LoadItemsWith, differing only in how they make a
 * new item. The frame is shared with the chart: ResizeCanvas computes it, the chart's paint
 * methods may replace it through Set_objFrame, and Draw fills it.
 */
#include "kvchart/KvPlotCanvas.h"

#include <algorithm>

#include "kelbase/KelElementVal.h"
#include "kvchart/KvPlot2DBar.h"
#include "kvchart/KvPlot2DColumn.h"
#include "kvchart/KvPlot2DCurve.h"
#include "kvchart/KvPlot2DGeneric.h"
#include "kvchart/KvPlot2DPieChart.h"
#include "kvchart/KvPlot2DScatter.h"
#include "kvchart/KvPlotBar.h"
#include "kvchart/KvPlotColumn.h"
#include "kvchart/KvPlotCurve.h"
#include "kvchart/KvPlotPie.h"
#include "kvchart/KvPlotPointSet.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"

namespace KV {
namespace KvChart {

// The cast gives null when the parent is no chart. A chart creates its canvas while its base
// constructor runs, when it can be seen as a KvPlot2DBase but not yet as a derived kind, so Load
// asks for the kind only when it is called.
KvPlotCanvas::KvPlotCanvas(KvCore::KvObject* ptrParent)
    : KvObject(ptrParent), m_ptrPlot(dynamic_cast<KvPlot2DBase*>(ptrParent)), m_objFrame(0, 0, 0, 0), m_sigChanged(),
      m_arrItems()
{
}

KvPlotCanvas::~KvPlotCanvas()
{
    DeleteAllItems();
}

int KvPlotCanvas::Draw(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || m_arrItems.size() == 0)
        return 0;
    KvCore::KvPainterState objKeep(ptrPainter);
    KvCore::KvBrush objBrush(KvCore::KvColor(255, 255, 255, 255), KvCore::SolidPattern);
    ptrPainter->Set_objBrush(objBrush);
    // Fills the frame as last set, so the frame has to be set before drawing. Items come after the
    // fill, and later ones cover earlier ones.
    ptrPainter->KvFillRect(m_objFrame, false);
    const unsigned int uintCount = m_arrItems.size();
    for (unsigned int i = 0; i < uintCount; ++i) {
        if (KvPlotItem* ptrItem = m_arrItems.at(i))
            ptrItem->Draw(ptrPainter);
    }
    return 0;
}

// Takes over ownership, so the item must come from new and must not be added twice. Null is
// ignored.
void KvPlotCanvas::AddItem(KvPlotItem* ptrItem)
{
    if (!ptrItem)
        return;
    m_arrItems.push_back(ptrItem);
    ResizeCanvas();
}

KvPlotItem* KvPlotCanvas::AtItem(unsigned int uintIndex)
{
    if (uintIndex >= m_arrItems.size())
        return nullptr;
    return m_arrItems.at(uintIndex);
}

unsigned int KvPlotCanvas::CountItems()
{
    return m_arrItems.size();
}

// Leaves the frame as it is; PaintPlot computes it anew before it next draws.
void KvPlotCanvas::DeleteItem(unsigned int uintIndex)
{
    if (uintIndex >= m_arrItems.size())
        return;
    delete m_arrItems.at(uintIndex);
    m_arrItems.erase(uintIndex);
}

void KvPlotCanvas::DeleteAllItems()
{
    const unsigned int uintCount = m_arrItems.size();
    for (unsigned int i = 0; i < uintCount; ++i)
        delete m_arrItems.at(i);
    m_arrItems.clear();
}

// Sets the frame to start at 0, 0 and end 100 pixels past the furthest item edges. Without items
// it is all zero.
void KvPlotCanvas::ResizeCanvas()
{
    m_objFrame.Zero();
    const unsigned int uintCount = m_arrItems.size();
    if (uintCount == 0)
        return;
    m_objFrame = m_arrItems.at(0)->BoundingCanvasRect();
    for (unsigned int i = 0; i < uintCount; ++i) {
        const KvCore::KvRectI& objItem = m_arrItems.at(i)->BoundingCanvasRect();
        m_objFrame.xMin = std::min(m_objFrame.xMin, objItem.xMin);
        m_objFrame.yMin = std::min(m_objFrame.yMin, objItem.yMin);
        m_objFrame.xMax = std::max(m_objFrame.xMax, objItem.xMax);
        m_objFrame.yMax = std::max(m_objFrame.yMax, objItem.yMax);
        // An item may report its edges the wrong way round. A first item running from 300 to 100
        // leaves 300 as minimum and 100 as maximum; the swap makes 300 the right edge, where the
        // canvas would otherwise end at 200 instead of 400.
        if (m_objFrame.xMin > m_objFrame.xMax)
            std::swap(m_objFrame.xMin, m_objFrame.xMax);
        if (m_objFrame.yMin > m_objFrame.yMax)
            std::swap(m_objFrame.yMin, m_objFrame.yMax);
    }
    // The origin stays at 0 wherever the items lie: items from 40 to 300 give a canvas from 0 to
    // 400.
    m_objFrame.xMin = 0;
    m_objFrame.yMin = 0;
    m_objFrame.xMax += 100;
    m_objFrame.yMax += 100;
}

int KvPlotCanvas::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    KvObject::Save(ptrElement, strName, blnRecursive);
    // Any result other than 1 is reported as 0.
    return KEL::SetElementVal(ptrElement, "m_arrItems", m_arrItems, blnRecursive) == 1 ? 1 : 0;
}

int KvPlotCanvas::Load(KEL::KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    KvObject::Load(ptrElement, strName);
    // The owning chart's kind decides the item class, not the document.
    KvCore::KvObject* ptrParent = Get_ptrParent();
    if (dynamic_cast<KvPlot2DBar*>(ptrParent))
        return LoadBarItems(ptrElement, strName);
    if (dynamic_cast<KvPlot2DColumn*>(ptrParent))
        return LoadColumnItems(ptrElement, strName);
    if (dynamic_cast<KvPlot2DCurve*>(ptrParent))
        return LoadCurveItems(ptrElement, strName);
    if (dynamic_cast<KvPlot2DPieChart*>(ptrParent))
        return LoadPieItems(ptrElement, strName);
    if (dynamic_cast<KvPlot2DScatter*>(ptrParent))
        return LoadScatterItems(ptrElement, strName);
    // A generic chart holds items of several kinds: each element names its own.
    if (dynamic_cast<KvPlot2DGeneric*>(ptrParent))
        return LoadNamedItems(ptrElement);
    // A parent of any other kind gets no items, which still counts as success.
    return 1;
}

// Makes an item with fnMake for each list entry and reads its values. Returns 1 when all went
// well, 0 when at least one item could not be made or read, and -1 after an exception; items
// loaded before that stay. New items are added to those already present.
template <class F>
int KvPlotCanvas::LoadItemsWith(KEL::KelElement* ptrElement, F&& fnMake)
{
    if (!ptrElement)
        return 0;
    try {
        KEL::KelElement* ptrItems = ptrElement->GetSubElement(std::string("m_arrItems"));
        // A document without an item list is an empty canvas, not a failure.
        if (!ptrItems)
            return 1;
        int intResult = 1;
        const long lngCount = ptrItems->CountSubElements();
        for (long i = 0; i < lngCount; ++i) {
            KEL::KelElement* ptrItemElement = ptrItems->GetSubElement(static_cast<unsigned int>(i));
            const std::string strItem = ptrItemElement->Get_strName();
            if (strItem.find("IT_") == std::string::npos)
                continue;
            KvPlotItem* ptrItem = fnMake(ptrItemElement);
            // Skips this entry alone; the ones after it are still loaded.
            if (!ptrItem) {
                intResult = 0;
                continue;
            }
            if (KEL::GetElementVal(ptrItems, strItem, ptrItem) != 1)
                intResult = 0;
            // An item that was read only in part is kept too, and the canvas owns it. The frame is
            // not recomputed here as AddItem would do.
            m_arrItems.push_back(ptrItem);
        }
        return intResult;
    } catch (...) {
        return -1;
    }
}

template <class I>
int KvPlotCanvas::LoadItemsOf(KEL::KelElement* ptrElement)
{
    return LoadItemsWith(ptrElement, [this](KEL::KelElement*) -> KvPlotItem* { return new I(this); });
}

int KvPlotCanvas::LoadNamedItems(KEL::KelElement* ptrElement)
{
    // The name is read from the item's "m_strType" sub-element, which XDL
    // text keeps (it drops the type attribute); unknown kinds are skipped.
    return LoadItemsWith(ptrElement, [this](KEL::KelElement* ptrItemElement) -> KvPlotItem* {
        std::string strType;
        KEL::GetElementVal(ptrItemElement, "m_strType", strType);
        // The strings have to match the m_strType an item class sets, as KvPlotBar's constructor
        // does. A new item class needs its own branch here before a generic chart can load it.
        if (strType == "KvPlotBar")
            return new KvPlotBar(this);
        if (strType == "KvPlotColumn")
            return new KvPlotColumn(this);
        if (strType == "KvPlotCurve")
            return new KvPlotCurve(this);
        if (strType == "KvPlotPie")
            return new KvPlotPie(this);
        if (strType == "KvPlotPointSet")
            return new KvPlotPointSet(this);
        return nullptr;
    });
}

int KvPlotCanvas::LoadBarItems(KEL::KelElement* ptrElement, std::string)
{
    return LoadItemsOf<KvPlotBar>(ptrElement);
}

int KvPlotCanvas::LoadColumnItems(KEL::KelElement* ptrElement, std::string)
{
    return LoadItemsOf<KvPlotColumn>(ptrElement);
}

int KvPlotCanvas::LoadPieItems(KEL::KelElement* ptrElement, std::string)
{
    return LoadItemsOf<KvPlotPie>(ptrElement);
}

int KvPlotCanvas::LoadCurveItems(KEL::KelElement* ptrElement, std::string)
{
    return LoadItemsOf<KvPlotCurve>(ptrElement);
}

int KvPlotCanvas::LoadScatterItems(KEL::KelElement* ptrElement, std::string)
{
    return LoadItemsOf<KvPlotPointSet>(ptrElement);
}

// The next ResizeCanvas overwrites this frame, so a frame meant for drawing has to be set after
// that call, as PaintPlot does.
void KvPlotCanvas::Set_objFrame(KvCore::KvRectI objFrame)
{
    m_objFrame = objFrame;
    SetModified(true);
}

void KvPlotCanvas::Set_ptrPlot(KvPlot2DBase* ptrPlot)
{
    m_ptrPlot = ptrPlot;
    SetModified(true);
}

} // namespace KvChart
} // namespace KV
