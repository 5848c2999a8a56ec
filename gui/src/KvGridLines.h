#pragma once
// What a grid's row record and column record share: both list the grid's
// cells whose row (column) is their index.

#include "kelbase/Kel1DList.h"
#include "kelbase/KelObjectType.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvObject.h"
#include "kvgui/KvGridCell.h"
#include "kvgui/KvGridView.h"

namespace KV {
namespace KvGui {

typedef KEL::Kel1DList<KvGridCell*, KEL::KEL_BASE_PTR> KvGridCellList;
// The row or the column of a cell.
typedef long (KvGridCell::*KvGridCellIndex)() const;

inline KvGridCell* FindListedCell(KvGridCellList& arrCells, KvGridCellIndex fnIndex, long lngIndex)
{
    for (KvGridCellList::Node* ptrNode = arrCells.begin()->m_ptrNext; ptrNode && ptrNode != arrCells.end();
         ptrNode = ptrNode->m_ptrNext) {
        if (ptrNode->m_objItem && (ptrNode->m_objItem->*fnIndex)() == lngIndex)
            return ptrNode->m_objItem;
    }
    return nullptr;
}

inline void ListGridCells(KvGridCellList& arrCells, KvCore::KvObject* ptrParent, KvGridCellIndex fnIndex,
                          long lngIndex)
{
    arrCells.clear();
    KvGridView* ptrGrid = dynamic_cast<KvGridView*>(ptrParent);
    if (!ptrGrid)
        return;
    const long lngCount = ptrGrid->CountCells();
    for (long i = 0; i < lngCount; ++i) {
        KvGridCell* ptrCell = ptrGrid->AtCellPtr(i);
        if (ptrCell && (ptrCell->*fnIndex)() == lngIndex)
            arrCells.push_back(ptrCell);
    }
}

// Calls the cell's brush setter with the brush on every listed cell.
inline void BrushListedCells(KvGridCellList& arrCells, void (KvCore::KvWidget::*fnSet)(const KvCore::KvBrush&),
                             const KvCore::KvBrush& objBrush)
{
    for (KvGridCellList::Node* ptrNode = arrCells.begin()->m_ptrNext; ptrNode && ptrNode != arrCells.end();
         ptrNode = ptrNode->m_ptrNext) {
        if (ptrNode->m_objItem)
            (ptrNode->m_objItem->*fnSet)(objBrush);
    }
}

} // namespace KvGui
} // namespace KV
