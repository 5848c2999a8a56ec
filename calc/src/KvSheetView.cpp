#include "kvcalc/KvSheetView.h"

#include <cstdio>

#include "kvcalc/KvCellData.h"
#include "kvcalc/KvSheetServer.h"

namespace KV {
namespace KvCalc {

namespace {

KEL::Kel2DIndex CellKey(long lngRow, long lngCol)
{
    KEL::Kel2DIndex objKey;
    objKey.m_lngX = lngRow;
    objKey.m_lngY = lngCol;
    return objKey;
}

} // namespace

KvSheetView::KvSheetView(KvCore::KvObject* ptrParent)
    : KvGui::KvFrame(ptrParent), m_intNumFixedRows(0), m_intNumFixedCols(0), m_lngRowCount(0), m_lngColCount(0)
{
    m_strType = "KvSheetView";
    KvSheetServer::GetServerPtr()->RegisterSheet(this);
}

KvSheetView::~KvSheetView()
{
    DeleteAllItems();
    KvSheetServer::GetServerPtr()->UnRegisterSheet(this);
}

void KvSheetView::Set_intNumFixedRows(int intRows)
{
    m_intNumFixedRows = intRows;
    SetModified(true);
}

void KvSheetView::Set_intNumFixedCols(int intCols)
{
    m_intNumFixedCols = intCols;
    SetModified(true);
}

int KvSheetView::Resize(long lngRows, long lngCols)
{
    Set_intNumFixedRows(1);
    Set_intNumFixedCols(1);
    DeleteAllItems();
    if (lngRows < 5)
        lngRows = 5;
    if (lngCols < 5)
        lngCols = 5;
    char szNumber[16];
    for (long lngRow = 0; lngRow < lngRows; ++lngRow) {
        for (long lngCol = 0; lngCol < lngCols; ++lngCol) {
            auto* ptrCell = new KvCellData(this);
            ptrCell->m_lngRow = lngRow;
            ptrCell->m_lngColumn = lngCol;
            if (lngRow == 0) {
                std::snprintf(szNumber, sizeof(szNumber), "%d", static_cast<int>(lngCol));
                ptrCell->m_strData = szNumber;
            }
            if (lngCol == 0) {
                std::snprintf(szNumber, sizeof(szNumber), "%d", static_cast<int>(lngRow));
                ptrCell->m_strData = szNumber;
            }
            m_mapCells.insert(CellKey(lngRow, lngCol), ptrCell);
        }
    }
    UpdateRowColCount();
    return 1;
}

int KvSheetView::DeleteAllItems()
{
    if (m_mapCells.isEmpty())
        return 0;
    m_mapCells.begin();
    for (auto* ptrNode = m_mapCells.next(); ptrNode && ptrNode != m_mapCells.end(); ptrNode = m_mapCells.next())
        delete ptrNode->m_objValue;
    m_mapCells.clear();
    UpdateRowColCount();
    return 1;
}

long KvSheetView::CountCells() { return static_cast<long>(m_mapCells.size()); }

void KvSheetView::UpdateRowColCount()
{
    m_lngRowCount = 0;
    m_lngColCount = 0;
    m_mapCells.begin();
    for (auto* ptrNode = m_mapCells.next(); ptrNode && ptrNode != m_mapCells.end(); ptrNode = m_mapCells.next()) {
        if (ptrNode->m_objValue->m_lngRow + 1 > m_lngRowCount)
            m_lngRowCount = ptrNode->m_objValue->m_lngRow + 1;
        if (ptrNode->m_objValue->m_lngColumn + 1 > m_lngColCount)
            m_lngColCount = ptrNode->m_objValue->m_lngColumn + 1;
    }
}

KvCellData* KvSheetView::GetCellPtr(long lngRow, long lngCol)
{
    auto* ptrNode = m_mapCells.find(CellKey(lngRow, lngCol));
    return ptrNode ? ptrNode->m_objValue : nullptr;
}

std::string KvSheetView::GetText(long lngRow, long lngCol)
{
    KvCellData* ptrCell = GetCellPtr(lngRow, lngCol);
    return ptrCell ? ptrCell->m_strData : std::string();
}

void KvSheetView::SetText(long lngRow, long lngCol, std::string strText)
{
    if (KvCellData* ptrCell = GetCellPtr(lngRow, lngCol))
        ptrCell->m_strData = std::move(strText);
}

} // namespace KvCalc
} // namespace KV
