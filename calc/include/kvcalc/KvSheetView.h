#pragma once

#include <string>

#include "kelbase/Kel2DIndex.h"
#include "kelbase/KelListMap.h"
#include "kelbase/KelObjectType.h"
#include "kvcalc/kvcalc_export.h"
#include "kvgui/KvFrame.h"

namespace KV {
namespace KvCalc {

class KvCellData;

// A sheet of cells keyed by (row, column), registered with the sheet server
// while it lives. Row 0 and column 0 are the header cells. It holds cells
// only: no row or column objects, selection, layout, painting, input,
// evaluation passes or documents yet.
class KVCALC_EXPORT KvSheetView : public KvGui::KvFrame {
public:
    using CellMap = KEL::KelListMap<KEL::Kel2DIndex, KEL::KEL_BASE, KvCellData*, KEL::KEL_OBJECT_PTR>;

    explicit KvSheetView(KvCore::KvObject* ptrParent = nullptr);
    // The view owns its cells: a memberwise copy would delete them twice.
    KvSheetView(const KvSheetView& objSrc) = delete;
    KvSheetView& operator=(const KvSheetView& objSrc) = delete;
    ~KvSheetView() override;

    // At least 5 x 5 cells, one header row and column; discards every cell.
    int Resize(long lngRows, long lngCols);
    int DeleteAllItems();
    long CountCells();
    long CountRows() const { return m_lngRowCount; }
    long CountColumns() const { return m_lngColCount; }
    void UpdateRowColCount();
    KvCellData* GetCellPtr(long lngRow, long lngCol);
    std::string GetText(long lngRow, long lngCol);
    // Sets the shown text only; no such cell, nothing.
    void SetText(long lngRow, long lngCol, std::string strText);

    int Get_intNumFixedRows() const { return m_intNumFixedRows; }
    void Set_intNumFixedRows(int intRows);
    int Get_intNumFixedCols() const { return m_intNumFixedCols; }
    void Set_intNumFixedCols(int intCols);

protected:
    int m_intNumFixedRows;
    int m_intNumFixedCols;
    CellMap m_mapCells;
    long m_lngRowCount;
    long m_lngColCount;
};

} // namespace KvCalc
} // namespace KV
