/*
 * Keeps one column's number, width and a list of cell pointers borrowed from the parent sheet.
 * Lookup and colouring work on that list alone, so they find nothing until ResetCellMembers has
 * run. The sheet empties the list before it deletes its cells.
 */
#include "kvcalc/KvSheetColumn.h"

#include "KvSheetLine.h"

namespace KV {
namespace KvCalc {

KvSheetColumn::KvSheetColumn(KvCore::KvObject* ptrParent) : KvObject(ptrParent), m_lngColumn(-1), m_intWidth(50)
{
    m_strType = "KvSheetColumn";
}

KvSheetColumn::~KvSheetColumn() = default;

void KvSheetColumn::Set_lngColumn(long lngColumn)
{
    m_lngColumn = lngColumn;
    SetModified(true);
}

void KvSheetColumn::Set_intWidth(int intWidth)
{
    m_intWidth = intWidth;
    SetModified(true);
}

long KvSheetColumn::CountCells() { return static_cast<long>(m_lstCells.size()); }

KvCellData* KvSheetColumn::GetCellPtr(int intRow) { return FindLineCell(m_lstCells, &KvCellData::m_lngRow, intRow); }

// Scans the sheet's whole cell index, so the column number must be set first; without a sheet as
// parent the list stays empty.
void KvSheetColumn::ResetCellMembers()
{
    m_lstCells.clear();
    auto* ptrSheet = dynamic_cast<KvSheetView*>(m_ptrParent);
    if (!ptrSheet)
        return;
    for (KvCellData* ptrCell : ptrSheet->m_vecCellIndex) {
        if (ptrCell->m_lngColumn == m_lngColumn)
            m_lstCells.push_back(ptrCell);
    }
}

void KvSheetColumn::ClearCellMembers() { m_lstCells.clear(); }

void KvSheetColumn::SetBackGround(KvCore::KvBrush& objBrush) { SetLineColor(m_lstCells, objBrush.Get_objColor()); }

void KvSheetColumn::SetForeGround(KvCore::KvBrush& /*objBrush*/) {}

} // namespace KvCalc
} // namespace KV
