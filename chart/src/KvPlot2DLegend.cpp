/*
 * Keeps one row for each item on the plot's canvas and draws the rows inside a box. UpdateLegend
 * rebuilds the rows and places them column by column from the box's top left corner, and Draw
 * paints them where they were placed. The rows hold copied texts and colours, so UpdateLegend has
 * to run again after the items, the box or the maximum height change. The legend owns its rows.
 */
#include "kvchart/KvPlot2DLegend.h"

#include "KvDrawColours.h"
#include "kvchart/KvPlot2DBase.h"
#include "kvchart/KvPlotCanvas.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"

namespace KV {
namespace KvChart {

KvPlot2DLegend::KvPlot2DLegend(KvCore::KvObject* ptrParent)
    : KvObject(ptrParent), m_blnVisible(true), m_intMaxHeight(400), m_intMaxWidth(400), m_objPos(0, 0, 0),
      m_intZOrder(0), m_ptrPlot(nullptr), m_objFrame(0, 0, 0, 0), m_objForeColor(0, 0, 0, 255),
      m_objBackColor(255, 255, 255, 255), m_sigChanged(), m_arrItems()
{
}

KvPlot2DLegend::~KvPlot2DLegend()
{
    DeleteAllItems();
}

void KvPlot2DLegend::UpdateLegend()
{
    // The old rows go first, so a legend without a plot, or with an empty canvas, ends up empty
    // and Draw then paints nothing.
    DeleteAllItems();
    KvPlotCanvas* ptrCanvas = m_ptrPlot ? m_ptrPlot->GetCanvasPtr() : nullptr;
    if (!ptrCanvas || ptrCanvas->CountItems() == 0)
        return;
    long x = m_objFrame.xMin;
    long y = m_objFrame.yMin;
    const unsigned int uintCount = ptrCanvas->CountItems();
    for (unsigned int i = 0; i < uintCount; ++i) {
        KvPlotItem* ptrItem = ptrCanvas->AtItem(i);
        if (!ptrItem)
            continue;
        KvPlot2DLegendItem* ptrRow = new KvPlot2DLegendItem();
        ptrRow->m_strText = ptrItem->Get_strText();
        ptrRow->m_objSymbol = ptrItem->Get_objSymbol();
        ptrRow->m_objForeColor = ptrItem->Get_objForeColor();
        ptrRow->m_objBackColor = ptrItem->Get_objBackColor();
        // The arguments run xMin, xMax, yMin, yMax, so each row is 150 wide and 25 high.
        ptrRow->m_objFrame = KvCore::KvRectI(x, x + 150, y, y + 25);
        AddItem(ptrRow);
        y += 25;
        // Tested after the step down: with a maximum of 400 the offset is 400 after 16 rows, which
        // still passes, and 425 after 17, so the 18th row starts the next column.
        if (y - m_objFrame.yMin > m_intMaxHeight) {
            x += 150;
            y = m_objFrame.yMin;
        }
    }
}

// Returns 0 without painting when the legend is hidden, has no rows or gets no painter. While the
// box is still all zero, the rows UpdateLegend makes reach past it and are left out.
int KvPlot2DLegend::Draw(KvCore::KvPainter* ptrPainter)
{
    if (!m_blnVisible || !ptrPainter || m_arrItems.size() == 0)
        return 0;
    KvCore::KvPainterState objKeep(ptrPainter);
    UseDrawColours(ptrPainter, m_objForeColor, m_objBackColor);
    ptrPainter->KvFillRect(m_objFrame, false);
    const unsigned int uintCount = m_arrItems.size();
    for (unsigned int i = 0; i < uintCount; ++i) {
        KvPlot2DLegendItem* ptrRow = m_arrItems.at(i);
        // Rows reaching past the box are left out whole.
        if (ptrRow && ptrRow->m_objFrame.xMax <= m_objFrame.xMax && ptrRow->m_objFrame.yMax <= m_objFrame.yMax)
            ptrRow->Draw(ptrPainter);
    }
    return 1;
}

KvPlot2DLegendItem* KvPlot2DLegend::AtItem(unsigned int uintIndex)
{
    return uintIndex < m_arrItems.size() ? m_arrItems.at(uintIndex) : nullptr;
}

unsigned int KvPlot2DLegend::CountItems()
{
    return m_arrItems.size();
}

// Takes over ownership, so the row must come from new and must not be added twice.
void KvPlot2DLegend::AddItem(KvPlot2DLegendItem* ptrItem)
{
    if (ptrItem)
        m_arrItems.push_back(ptrItem);
}

// The remaining rows keep their places, which leaves a gap until UpdateLegend lays them out again.
void KvPlot2DLegend::DeleteItem(unsigned int uintIndex)
{
    if (uintIndex >= m_arrItems.size())
        return;
    delete m_arrItems.at(uintIndex);
    m_arrItems.erase(uintIndex);
}

void KvPlot2DLegend::DeleteAllItems()
{
    const unsigned int uintCount = m_arrItems.size();
    for (unsigned int i = 0; i < uintCount; ++i)
        delete m_arrItems.at(i);
    m_arrItems.clear();
}

void KvPlot2DLegend::Set_blnVisible(bool blnVisible)
{
    m_blnVisible = blnVisible;
    SetModified(true);
}

void KvPlot2DLegend::Set_intMaxHeight(int intMaxHeight)
{
    m_intMaxHeight = intMaxHeight;
    SetModified(true);
}

void KvPlot2DLegend::Set_intMaxWidth(int intMaxWidth)
{
    m_intMaxWidth = intMaxWidth;
    SetModified(true);
}

void KvPlot2DLegend::Set_objPos(KvCore::KvPoint3DI objPos)
{
    m_objPos = objPos;
    SetModified(true);
}

void KvPlot2DLegend::Set_intZOrder(int intZOrder)
{
    m_intZOrder = intZOrder;
    SetModified(true);
}

void KvPlot2DLegend::Set_ptrPlot(KvPlot2DBase* ptrPlot)
{
    m_ptrPlot = ptrPlot;
    SetModified(true);
}

// Moves the box alone; the rows keep their old places until UpdateLegend runs.
void KvPlot2DLegend::Set_objFrame(const KvCore::KvRectI& objFrame)
{
    m_objFrame = objFrame;
    SetModified(true);
}

void KvPlot2DLegend::Set_objForeColor(const KvCore::KvColor& objColor)
{
    m_objForeColor = objColor;
    SetModified(true);
}

void KvPlot2DLegend::Set_objBackColor(const KvCore::KvColor& objColor)
{
    m_objBackColor = objColor;
    SetModified(true);
}

} // namespace KvChart
} // namespace KV
