/*
 * Keeps a row's number, its height and a list of the grid cells that carry that number. The list
 * is a snapshot taken by ResetCellMembers; the count, the column lookup and both brush calls read
 * just that snapshot, so it has to be rebuilt after the grid's cells change.
 */
#include "kvgui/KvGridRow.h"

#include "KvGridLines.h"

namespace KV {
namespace KvGui {

KvGridRow::KvGridRow(KvCore::KvObject* ptrParent) : KvObject(ptrParent), m_lngRow(-1), m_intHeight(25)
{
    m_strType = "KvGridRow";
}

KvGridRow::~KvGridRow() = default;

void KvGridRow::Set_lngRow(long lngRow)
{
    m_lngRow = lngRow;
    SetModified(true);
}

void KvGridRow::Set_intHeight(int intHeight)
{
    m_intHeight = intHeight;
    SetModified(true);
}

long KvGridRow::CountCells()
{
    return static_cast<long>(m_arrCells.size());
}

KvGridCell* KvGridRow::GetCellPtr(int intColumn)
{
    return FindListedCell(m_arrCells, &KvGridCell::Get_lngColumn, intColumn);
}

// Under a parent that is not a KvGridView the list ends up empty.
void KvGridRow::ResetCellMembers()
{
    ListGridCells(m_arrCells, Get_ptrParent(), &KvGridCell::Get_lngRow, m_lngRow);
}

void KvGridRow::SetBackggRound(KvCore::KvBrush& objBrush)
{
    BrushListedCells(m_arrCells, &KvCore::KvWidget::Set_objBackBrush, objBrush);
}

void KvGridRow::SetForeggRound(KvCore::KvBrush& objBrush)
{
    BrushListedCells(m_arrCells, &KvCore::KvWidget::Set_objForeBrush, objBrush);
}

} // namespace KvGui
} // namespace KV
