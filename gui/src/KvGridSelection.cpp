/*
 * Keeps the selected cells of a grid as plain pointers in the order they were added, beside two
 * corner cells that span a rectangle. The grid sets the corners on mouse presses, and
 * GetSelectedRange turns them into the cell list. The cells belong to the grid, which takes a cell
 * out of here before deleting it. The row and column limits are only refreshed by GetRange,
 * CountRows and CountColumns, so they can lag behind the list.
 */
#include "kvgui/KvGridSelection.h"

#include <algorithm>

#include "kvgui/KvGridCell.h"
#include "kvgui/KvGridView.h"

namespace KV {
namespace KvGui {

KvGridSelection::KvGridSelection(KvCore::KvObject* ptrParent)
    : KvObject(ptrParent), m_ptrGrid(nullptr), m_ptrTopLeft(nullptr), m_ptrBottomRight(nullptr), m_lngMaxRow(-1),
      m_lngMinRow(-1), m_lngMaxCol(-1), m_lngMinCol(-1)
{
    m_strType = "KvGridSelection";
}

// A copy starts empty and without a grid, so it needs its own Set_ptrGrid before ranges can be
// added.
KvGridSelection::KvGridSelection(const KvGridSelection& objSrc)
    : KvObject(objSrc), m_ptrGrid(nullptr), m_ptrTopLeft(nullptr), m_ptrBottomRight(nullptr), m_lngMaxRow(-1),
      m_lngMinRow(-1), m_lngMaxCol(-1), m_lngMinCol(-1)
{
    m_strType = "KvGridSelection";
}

// Assignment leaves the target's grid, corners and cells as they were.
KvGridSelection& KvGridSelection::operator=(const KvGridSelection& /*objSrc*/)
{
    return *this;
}

KvGridSelection::~KvGridSelection()
{
    ClearSelection();
    m_ptrGrid = nullptr;
}

void KvGridSelection::Set_ptrGrid(KvGridView* ptrGrid)
{
    m_ptrGrid = ptrGrid;
    SetModified(true);
}

void KvGridSelection::Set_ptrTopLeft(KvGridCell* ptrCell)
{
    m_ptrTopLeft = ptrCell;
    SetModified(true);
}

void KvGridSelection::Set_ptrBottomRight(KvGridCell* ptrCell)
{
    m_ptrBottomRight = ptrCell;
    SetModified(true);
}

// Null is skipped, but a cell added twice is listed twice and counts twice in CountCells.
void KvGridSelection::AddSelIndex(KvGridCell* ptrCell)
{
    if (ptrCell)
        m_arrCells.push_back(ptrCell);
}

// Both ends are included: rows 1 to 2 with columns 0 to 1 ask for four cells. The new cells join
// those already listed, and positions without a cell are dropped by AddSelIndex.
void KvGridSelection::AddRangeCells(int intRowFrom, int intRowTo, int intColFrom, int intColTo)
{
    if (!m_ptrGrid || intRowFrom < 0 || intRowTo < intRowFrom || intColFrom < 0 || intColTo < intColFrom)
        return;
    for (long r = intRowFrom; r <= intRowTo; ++r)
        for (long c = intColFrom; c <= intColTo; ++c)
            AddSelIndex(m_ptrGrid->GetCellPtr(r, c));
}

void KvGridSelection::ClearSelection()
{
    m_arrCells.clear();
    m_ptrTopLeft = nullptr;
    m_ptrBottomRight = nullptr;
    m_lngMaxRow = -1;
    m_lngMinRow = -1;
    m_lngMaxCol = -1;
    m_lngMinCol = -1;
}

long KvGridSelection::CountCells()
{
    return static_cast<long>(m_arrCells.size());
}

KvGridCell* KvGridSelection::GetCell(int intIndex)
{
    if (intIndex < 0 || static_cast<unsigned int>(intIndex) >= m_arrCells.size())
        return nullptr;
    return m_arrCells.at(static_cast<unsigned int>(intIndex));
}

// A linear search that skips null entries, which GetSelectedRange can leave in the list.
KvGridCell* KvGridSelection::GetCell(int intRow, int intCol)
{
    for (KvGridCell* ptrCell : m_arrCells.m_vecItems) {
        if (ptrCell && ptrCell->Get_lngRow() == intRow && ptrCell->Get_lngColumn() == intCol)
            return ptrCell;
    }
    return nullptr;
}

// Without cells all four results are 0, the same as for a single cell at (0, 0), so callers need
// CountCells to tell the two apart.
void KvGridSelection::GetRange(int& intMaxRow, int& intMinRow, int& intMaxCol, int& intMinCol)
{
    m_lngMaxRow = m_lngMinRow = m_lngMaxCol = m_lngMinCol = 0;
    intMaxRow = intMinRow = intMaxCol = intMinCol = 0;
    if (m_arrCells.m_vecItems.empty() || !m_arrCells.m_vecItems.front())
        return;
    const KvGridCell* ptrFirst = m_arrCells.m_vecItems.front();
    // The limits start from a real cell, because a start at 0 would hold both minimums at 0. Cells
    // (1, 4) and (3, 2) give rows 1 to 3 and columns 2 to 4.
    m_lngMaxRow = m_lngMinRow = ptrFirst->Get_lngRow();
    m_lngMaxCol = m_lngMinCol = ptrFirst->Get_lngColumn();
    for (const KvGridCell* ptrCell : m_arrCells.m_vecItems) {
        if (!ptrCell)
            continue;
        m_lngMaxRow = std::max(m_lngMaxRow, ptrCell->Get_lngRow());
        m_lngMinRow = std::min(m_lngMinRow, ptrCell->Get_lngRow());
        m_lngMaxCol = std::max(m_lngMaxCol, ptrCell->Get_lngColumn());
        m_lngMinCol = std::min(m_lngMinCol, ptrCell->Get_lngColumn());
    }
    intMaxRow = static_cast<int>(m_lngMaxRow);
    intMinRow = static_cast<int>(m_lngMinRow);
    intMaxCol = static_cast<int>(m_lngMaxCol);
    intMinCol = static_cast<int>(m_lngMinCol);
}

// Replaces the list by the rectangle between the corners. A bottom-right cell above or left of the
// top-left one leaves the loops without a pass and the list empty.
void KvGridSelection::GetSelectedRange()
{
    if (!m_ptrGrid || !m_ptrTopLeft || !m_ptrBottomRight)
        return;
    m_arrCells.clear();
    for (long r = m_ptrTopLeft->Get_lngRow(); r <= m_ptrBottomRight->Get_lngRow(); ++r)
        for (long c = m_ptrTopLeft->Get_lngColumn(); c <= m_ptrBottomRight->Get_lngColumn(); ++c)
            m_arrCells.push_back(m_ptrGrid->GetCellPtr(r, c));
}

namespace {

// The span of one index over the non-null entries, stored in the range
// members; 0 without any.
long CountSpan(const std::vector<KvGridCell*>& arrCells, long (KvGridCell::*fnIndex)() const, long& lngMax,
               long& lngMin)
{
    // The first cell overwrites whatever limits an earlier call left behind. The result is a span,
    // not a count of distinct indexes: rows 1 and 3 alone give 3 - 1 + 1 = 3.
    bool blnAny = false;
    for (const KvGridCell* ptrCell : arrCells) {
        if (!ptrCell)
            continue;
        const long lngIndex = (ptrCell->*fnIndex)();
        lngMax = blnAny ? std::max(lngMax, lngIndex) : lngIndex;
        lngMin = blnAny ? std::min(lngMin, lngIndex) : lngIndex;
        blnAny = true;
    }
    return blnAny ? lngMax - lngMin + 1 : 0;
}

} // namespace

long KvGridSelection::CountRows()
{
    return CountSpan(m_arrCells.m_vecItems, &KvGridCell::Get_lngRow, m_lngMaxRow, m_lngMinRow);
}

long KvGridSelection::CountColumns()
{
    return CountSpan(m_arrCells.m_vecItems, &KvGridCell::Get_lngColumn, m_lngMaxCol, m_lngMinCol);
}

// Removes every entry of the cell and keeps the order of the rest. The corner pointers are not
// touched, so a caller about to delete the cell has to reset them itself.
void KvGridSelection::RemoveSelIndex(KvGridCell* ptrCell)
{
    std::vector<KvGridCell*>& arrCells = m_arrCells.m_vecItems;
    arrCells.erase(std::remove(arrCells.begin(), arrCells.end(), ptrCell), arrCells.end());
}

void KvGridSelection::SortSelection() {}

} // namespace KvGui
} // namespace KV
