#pragma once
// What a row record and a column record share: finding a gathered cell by
// its place across the line, and gathering the sheet's cells of the line.

#include "kvcalc/KvCellData.h"
#include "kvcalc/KvSheetView.h"

namespace KV {
namespace KvCalc {

template <class List>
KvCellData* FindLineCell(List& lstCells, long KvCellData::*ptrAcross, long lngIndex)
{
    lstCells.begin();
    for (auto* ptrNode = lstCells.next(); ptrNode && ptrNode != lstCells.end(); ptrNode = lstCells.next()) {
        KvCellData* ptrCell = ptrNode->m_objItem;
        if (ptrCell && ptrCell->*ptrAcross == lngIndex)
            return ptrCell;
    }
    return nullptr;
}

template <class List>
void SetLineColor(List& lstCells, const KvCore::KvColor& objColor)
{
    lstCells.begin();
    for (auto* ptrNode = lstCells.next(); ptrNode && ptrNode != lstCells.end(); ptrNode = lstCells.next()) {
        if (ptrNode->m_objItem)
            ptrNode->m_objItem->m_objColor = objColor;
    }
}

} // namespace KvCalc
} // namespace KV
