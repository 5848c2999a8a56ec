/*
 * Holds a grid column's number, width and list of cells, and applies work to those cells through
 * shared helpers. Lookups, counts and brushes use the list as it stands, so ResetCellMembers has
 * to run first.
 */
#include "kvgui/KvGridColumn.h"

#include "KvGridLines.h"

namespace KV {
namespace KvGui {

KvGridColumn::KvGridColumn(KvCore::KvObject* ptrParent) : KvObject(ptrParent), m_lngColumn(-1), m_intWidth(50)
{
    m_strType = "KvGridColumn";
}

KvGridColumn::~KvGridColumn() = default;

void KvGridColumn::Set_lngColumn(long lngColumn)
{
    m_lngColumn = lngColumn;
    SetModified(true);
}

void KvGridColumn::Set_intWidth(int intWidth)
{
    m_intWidth = intWidth;
    SetModified(true);
}

long KvGridColumn::CountCells()
{
    return static_cast<long>(m_arrCells.size());
}

KvGridCell* KvGridColumn::GetCellPtr(int intRow)
{
    // The list is searched by each cell's own row number, not by its position.
    return FindListedCell(m_arrCells, &KvGridCell::Get_lngRow, intRow);
}

void KvGridColumn::ResetCellMembers()
{
    // Works from the parent and this column's number, which starts at -1, so both must be set
    // beforehand.
    ListGridCells(m_arrCells, Get_ptrParent(), &KvGridCell::Get_lngColumn, m_lngColumn);
}

void KvGridColumn::SetBackggRound(KvCore::KvBrush& objBrush)
{
    BrushListedCells(m_arrCells, &KvCore::KvWidget::Set_objBackBrush, objBrush);
}

void KvGridColumn::SetForeggRound(KvCore::KvBrush& objBrush)
{
    BrushListedCells(m_arrCells, &KvCore::KvWidget::Set_objForeBrush, objBrush);
}

} // namespace KvGui
} // namespace KV
