/*
 * Keeps one row's number, height and a list of cell pointers borrowed from the parent sheet.
 * Lookup and colouring work on that list alone, so they find nothing until ResetCellMembers has
 * run. The sheet empties the list before it deletes its cells.
 */
#include "kvcalc/KvSheetRow.h"

#include "KvSheetLine.h"

namespace KV {
namespace KvCalc {

KvSheetRow::KvSheetRow(KvCore::KvObject* ptrParent) : KvObject(ptrParent), m_lngRow(-1), m_intHeight(25)
{
    m_strType = "KvSheetRow";
}

KvSheetRow::~KvSheetRow() = default;

void KvSheetRow::Set_lngRow(long lngRow)
{
    m_lngRow = lngRow;
    SetModified(true);
}

void KvSheetRow::Set_intHeight(int intHeight)
{
    m_intHeight = intHeight;
    SetModified(true);
}

long KvSheetRow::CountCells() { return static_cast<long>(m_lstCells.size()); }

KvCellData* KvSheetRow::GetCellPtr(int intColumn) { return FindLineCell(m_lstCells, &KvCellData::m_lngColumn, intColumn); }

// Scans the sheet's whole cell index, so the row number must be set first; without a sheet as
// parent the list stays empty.
void KvSheetRow::ResetCellMembers()
{
    m_lstCells.clear();
    auto* ptrSheet = dynamic_cast<KvSheetView*>(m_ptrParent);
    if (!ptrSheet)
        return;
    for (KvCellData* ptrCell : ptrSheet->m_vecCellIndex) {
        if (ptrCell->m_lngRow == m_lngRow)
            m_lstCells.push_back(ptrCell);
    }
}

void KvSheetRow::ClearCellMembers() { m_lstCells.clear(); }

void KvSheetRow::SetBackGround(KvCore::KvBrush& objBrush) { SetLineColor(m_lstCells, objBrush.Get_objColor()); }

void KvSheetRow::SetForeGround(KvCore::KvBrush& /*objBrush*/) {}

} // namespace KvCalc
} // namespace KV
