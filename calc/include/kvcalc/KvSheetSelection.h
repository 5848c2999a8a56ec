#pragma once

#include "kelbase/KelObjectType.h"
#include "kelbase/StlVector.h"
#include "kvcalc/kvcalc_export.h"
#include "kvcore/KvObject.h"

namespace KV {
namespace KvCalc {

class KvCellData;
class KvSheetView;

// The selected cells of one sheet in the order added (the same cell may be
// added twice), with the anchor (top-left) and the cell pressed with Shift
// (bottom-right), kept as pressed. Holds pointers only: the sheet owns the
// cells and clears the selection before its cells go.
class KVCALC_EXPORT KvSheetSelection : public KvCore::KvObject {
public:
    explicit KvSheetSelection(KvCore::KvObject* ptrParent = nullptr);
    // The sheet, the corners, the bounds and the cells; no parent.
    KvSheetSelection(const KvSheetSelection& objSrc);
    KvSheetSelection& operator=(const KvSheetSelection& objSrc);
    ~KvSheetSelection() override;

    KvSheetView* Get_ptrSheet() const { return m_ptrSheet; }
    void Set_ptrSheet(KvSheetView* ptrSheet);
    KvCellData* Get_ptrTopLeft() const { return m_ptrTopLeft; }
    void Set_ptrTopLeft(KvCellData* ptrCell);
    KvCellData* Get_ptrBottomRight() const { return m_ptrBottomRight; }
    void Set_ptrBottomRight(KvCellData* ptrCell);

    // Null is ignored.
    void AddSelIndex(KvCellData* ptrCell);
    // Erases the first entry that is this cell.
    void RemoveSelIndex(KvCellData* ptrCell);
    // The sheet's cells of the rectangle, rows outer; nothing without a
    // sheet or for a reversed or negative range.
    void AddRangeCells(int intRow1, int intRow2, int intCol1, int intCol2);
    void ClearSelection();
    long CountCells();
    // The span of the selected rows (columns); 0 when nothing is selected
    // or the first entry is null.
    long CountRows();
    long CountColumns();
    // Null outside or for an empty entry.
    KvCellData* GetCell(int intIndex);
    // The first selected cell at that place, or null.
    KvCellData* GetCell(int intRow, int intCol);
    // Largest row, smallest row, largest column, smallest column; all 0
    // when nothing is selected or the first entry is null.
    void GetRange(int& intMaxRow, int& intMinRow, int& intMaxCol, int& intMinCol);
    // Refills the cells with the corner rectangle, row by row; empty when
    // the bottom-right lies above or left of the top-left.
    void GetSelectedRange();
    void SortSelection();

protected:
    KvSheetView* m_ptrSheet;
    KvCellData* m_ptrTopLeft;
    KvCellData* m_ptrBottomRight;
    KEL::StlVector<KvCellData*, KEL::KEL_BASE_PTR> m_vecCells;
    long m_lngMaxRow;
    long m_lngMinRow;
    long m_lngMaxCol;
    long m_lngMinCol;
};

} // namespace KvCalc
} // namespace KV
