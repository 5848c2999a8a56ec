/*
 * Keeps a row's number, its height and a list of the model cells that lie in it. ResetCellMembers
 * fills that list from the parent table view, and GetCellPtr searches it by column, so it must run
 * again after the number or the cells change.
 */
#include "kvgui/KvTableRow.h"

#include "kvgui/KvTableView.h"

namespace KV {
namespace KvGui {

KvTableRow::KvTableRow(KvCore::KvObject* ptrParent) : KvObject(ptrParent), m_lngRow(-1), m_intHeight(25)
{
    m_strType = "KvTableRow";
}

KvTableRow::~KvTableRow() = default;

void KvTableRow::Set_lngRow(long lngRow)
{
    m_lngRow = lngRow;
    SetModified(true);
}

void KvTableRow::Set_intHeight(int intHeight)
{
    m_intHeight = intHeight;
    SetModified(true);
}

long KvTableRow::CountCells()
{
    return static_cast<long>(m_arrCells.size());
}

KvCore::KvTableModelIndex* KvTableRow::GetCellPtr(int intColumn)
{
    // Starts past the head node and stops at end(); the first cell with that column wins.
    for (auto* ptrNode = m_arrCells.begin()->m_ptrNext; ptrNode && ptrNode != m_arrCells.end();
         ptrNode = ptrNode->m_ptrNext) {
        if (ptrNode->m_objItem && ptrNode->m_objItem->m_lngColumn == intColumn)
            return ptrNode->m_objItem;
    }
    return nullptr;
}

void KvTableRow::ResetCellMembers()
{
    // Only pointers are dropped and gathered here; the cells come from the view's model.
    m_arrCells.clear();
    auto* ptrView = dynamic_cast<KvTableView*>(Get_ptrParent());
    if (!ptrView)
        return;
    const long lngCount = ptrView->CountCells();
    for (long i = 0; i < lngCount; ++i) {
        KvCore::KvTableModelIndex* ptrCell = ptrView->GetCellPtr(static_cast<unsigned int>(i));
        if (ptrCell && ptrCell->m_lngRow == m_lngRow)
            m_arrCells.push_back(ptrCell);
    }
}

} // namespace KvGui
} // namespace KV
