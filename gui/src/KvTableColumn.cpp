/*
 * Keeps a column's number, its width and a list of the model cells that lie in it.
 * ResetCellMembers fills that list from the parent table view, and GetCellPtr searches it by row,
 * so it must run again after the number or the cells change.
 */
#include "kvgui/KvTableColumn.h"

#include "kvgui/KvTableView.h"

namespace KV {
namespace KvGui {

KvTableColumn::KvTableColumn(KvCore::KvObject* ptrParent) : KvObject(ptrParent), m_lngColumn(-1), m_intWidth(50)
{
    m_strType = "KvTableColumn";
}

KvTableColumn::~KvTableColumn() = default;

void KvTableColumn::Set_lngColumn(long lngColumn)
{
    m_lngColumn = lngColumn;
    SetModified(true);
}

void KvTableColumn::Set_intWidth(int intWidth)
{
    m_intWidth = intWidth;
    SetModified(true);
}

long KvTableColumn::CountCells()
{
    return static_cast<long>(m_arrCells.size());
}

KvCore::KvTableModelIndex* KvTableColumn::GetCellPtr(int intRow)
{
    // begin() is taken as a head marker without a cell, so the walk starts at the node after it.
    for (auto* ptrNode = m_arrCells.begin()->m_ptrNext; ptrNode && ptrNode != m_arrCells.end();
         ptrNode = ptrNode->m_ptrNext) {
        if (ptrNode->m_objItem && ptrNode->m_objItem->m_lngRow == intRow)
            return ptrNode->m_objItem;
    }
    return nullptr;
}

void KvTableColumn::ResetCellMembers()
{
    // Cleared before the parent check, so a column without a table view ends up empty.
    m_arrCells.clear();
    auto* ptrView = dynamic_cast<KvTableView*>(Get_ptrParent());
    if (!ptrView)
        return;
    const long lngCount = ptrView->CountCells();
    for (long i = 0; i < lngCount; ++i) {
        KvCore::KvTableModelIndex* ptrCell = ptrView->GetCellPtr(static_cast<unsigned int>(i));
        if (ptrCell && ptrCell->m_lngColumn == m_lngColumn)
            m_arrCells.push_back(ptrCell);
    }
}

} // namespace KvGui
} // namespace KV
