/*
 * Holds the selected cells of a sheet as borrowed pointers, in the order they were added. Cells
 * come in singly, as an index range, or from the two corner cells through GetSelectedRange. The
 * row and column bounds are not kept up to date as cells change; counting or GetRange recomputes
 * them. The sheet clears the selection before it deletes cells, since nothing here would notice a
 * freed one.
 */
#include "kvcalc/KvSheetSelection.h"

#include <algorithm>

#include "kvcalc/KvCellData.h"
#include "kvcalc/KvSheetView.h"

namespace KV {
namespace KvCalc {

KvSheetSelection::KvSheetSelection(KvCore::KvObject* ptrParent)
    : KvObject(ptrParent), m_ptrSheet(nullptr), m_ptrTopLeft(nullptr), m_ptrBottomRight(nullptr), m_lngMaxRow(-1),
      m_lngMinRow(-1), m_lngMaxCol(-1), m_lngMinCol(-1)
{
    m_strType = "KvSheetSelection";
}

// The copy has no parent and shares the cell pointers, so it too must be cleared before the sheet
// frees its cells.
KvSheetSelection::KvSheetSelection(const KvSheetSelection& objSrc)
    : KvObject(nullptr), m_ptrSheet(objSrc.m_ptrSheet), m_ptrTopLeft(objSrc.m_ptrTopLeft),
      m_ptrBottomRight(objSrc.m_ptrBottomRight), m_lngMaxRow(objSrc.m_lngMaxRow), m_lngMinRow(objSrc.m_lngMinRow),
      m_lngMaxCol(objSrc.m_lngMaxCol), m_lngMinCol(objSrc.m_lngMinCol)
{
    m_strType = "KvSheetSelection";
    m_vecCells.m_vecItems = objSrc.m_vecCells.m_vecItems;
}

KvSheetSelection& KvSheetSelection::operator=(const KvSheetSelection& objSrc)
{
    if (this != &objSrc) {
        m_ptrSheet = objSrc.m_ptrSheet;
        m_ptrTopLeft = objSrc.m_ptrTopLeft;
        m_ptrBottomRight = objSrc.m_ptrBottomRight;
        m_lngMaxRow = objSrc.m_lngMaxRow;
        m_lngMinRow = objSrc.m_lngMinRow;
        m_lngMaxCol = objSrc.m_lngMaxCol;
        m_lngMinCol = objSrc.m_lngMinCol;
        m_vecCells.m_vecItems = objSrc.m_vecCells.m_vecItems;
    }
    return *this;
}

KvSheetSelection::~KvSheetSelection()
{
    ClearSelection();
    m_ptrSheet = nullptr;
}

void KvSheetSelection::Set_ptrSheet(KvSheetView* ptrSheet)
{
    m_ptrSheet = ptrSheet;
    SetModified(true);
}

void KvSheetSelection::Set_ptrTopLeft(KvCellData* ptrCell)
{
    m_ptrTopLeft = ptrCell;
    SetModified(true);
}

void KvSheetSelection::Set_ptrBottomRight(KvCellData* ptrCell)
{
    m_ptrBottomRight = ptrCell;
    SetModified(true);
}

// Null is ignored but duplicates are not, so a cell added twice is also counted twice.
void KvSheetSelection::AddSelIndex(KvCellData* ptrCell)
{
    if (ptrCell)
        m_vecCells.m_vecItems.push_back(ptrCell);
}

// Takes out the first match alone; a cell that was added twice stays selected once.
void KvSheetSelection::RemoveSelIndex(KvCellData* ptrCell)
{
    std::vector<KvCellData*>& vecCells = m_vecCells.m_vecItems;
    const auto itFound = std::find(vecCells.begin(), vecCells.end(), ptrCell);
    if (itFound != vecCells.end())
        vecCells.erase(itFound);
}

// Adds to what is selected already, with both ends included: rows 1 to 2 and columns 1 to 3 add up
// to six cells. Reversed or negative bounds add nothing, and positions outside the sheet are
// skipped.
void KvSheetSelection::AddRangeCells(int intRow1, int intRow2, int intCol1, int intCol2)
{
    if (!m_ptrSheet || intRow1 < 0 || intRow2 < intRow1 || intCol1 < 0 || intCol2 < intCol1)
        return;
    for (long lngRow = intRow1; lngRow <= intRow2; ++lngRow)
        for (long lngCol = intCol1; lngCol <= intCol2; ++lngCol)
            AddSelIndex(m_ptrSheet->GetCellPtr(lngRow, lngCol));
}

// The sheet pointer survives, so the selection can be filled again without another Set_ptrSheet.
void KvSheetSelection::ClearSelection()
{
    m_vecCells.m_vecItems.clear();
    m_ptrTopLeft = nullptr;
    m_ptrBottomRight = nullptr;
    m_lngMaxRow = -1;
    m_lngMinRow = -1;
    m_lngMaxCol = -1;
    m_lngMinCol = -1;
}

long KvSheetSelection::CountCells() { return static_cast<long>(m_vecCells.m_vecItems.size()); }

namespace {

// The span of one index over the selected cells (empty entries skipped),
// its bounds stored; 0 when nothing is selected or the first entry is null.
long CountSpan(const std::vector<KvCellData*>& vecCells, long KvCellData::*ptrIndex, long& lngMax, long& lngMin)
{
    if (vecCells.empty() || !vecCells.front())
        return 0;
    // Starting from a real cell rather than from -1 keeps the minimum right.
    lngMax = lngMin = vecCells.front()->*ptrIndex;
    for (const KvCellData* ptrCell : vecCells) {
        if (!ptrCell)
            continue;
        lngMax = std::max(lngMax, ptrCell->*ptrIndex);
        lngMin = std::min(lngMin, ptrCell->*ptrIndex);
    }
    return lngMax - lngMin + 1;
}

} // namespace

// Gives the span, not the number of distinct rows: cells in rows 2 and 7 give 6. It also stores
// the bounds, which keep their former values when the result is 0.
long KvSheetSelection::CountRows()
{
    return CountSpan(m_vecCells.m_vecItems, &KvCellData::m_lngRow, m_lngMaxRow, m_lngMinRow);
}

long KvSheetSelection::CountColumns()
{
    return CountSpan(m_vecCells.m_vecItems, &KvCellData::m_lngColumn, m_lngMaxCol, m_lngMinCol);
}

KvCellData* KvSheetSelection::GetCell(int intIndex)
{
    if (intIndex < 0 || intIndex >= CountCells())
        return nullptr;
    return m_vecCells.m_vecItems[static_cast<size_t>(intIndex)];
}

// Searches the list from the front, so the cost grows with the selection; OnPaint of the sheet
// asks this for each visible cell.
KvCellData* KvSheetSelection::GetCell(int intRow, int intCol)
{
    for (KvCellData* ptrCell : m_vecCells.m_vecItems) {
        if (ptrCell && ptrCell->m_lngRow == intRow && ptrCell->m_lngColumn == intCol)
            return ptrCell;
    }
    return nullptr;
}

// The outputs are set to zero first, so an empty selection reads the same as cell 0, 0 alone;
// CountCells tells them apart.
void KvSheetSelection::GetRange(int& intMaxRow, int& intMinRow, int& intMaxCol, int& intMinCol)
{
    intMaxRow = intMinRow = intMaxCol = intMinCol = 0;
    const std::vector<KvCellData*>& vecCells = m_vecCells.m_vecItems;
    if (CountSpan(vecCells, &KvCellData::m_lngRow, m_lngMaxRow, m_lngMinRow) == 0)
        return;
    CountSpan(vecCells, &KvCellData::m_lngColumn, m_lngMaxCol, m_lngMinCol);
    intMaxRow = static_cast<int>(m_lngMaxRow);
    intMinRow = static_cast<int>(m_lngMinRow);
    intMaxCol = static_cast<int>(m_lngMaxCol);
    intMinCol = static_cast<int>(m_lngMinCol);
}

// Replaces the selection with the rectangle between the corners, row by row. If the second corner
// lies above or left of the first, the loops do not run and the selection ends empty.
void KvSheetSelection::GetSelectedRange()
{
    if (!m_ptrSheet || !m_ptrTopLeft || !m_ptrBottomRight)
        return;
    m_vecCells.m_vecItems.clear();
    for (long lngRow = m_ptrTopLeft->m_lngRow; lngRow <= m_ptrBottomRight->m_lngRow; ++lngRow)
        for (long lngCol = m_ptrTopLeft->m_lngColumn; lngCol <= m_ptrBottomRight->m_lngColumn; ++lngCol)
            m_vecCells.m_vecItems.push_back(m_ptrSheet->GetCellPtr(lngRow, lngCol));
}

void KvSheetSelection::SortSelection() {}

} // namespace KvCalc
} // namespace KV
