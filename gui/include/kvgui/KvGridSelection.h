#pragma once

#include "kelbase/KelObjectType.h"
#include "kelbase/StlVector.h"
#include "kvcore/KvObject.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

class KvGridCell;
class KvGridView;

// The selected cells of one grid, in the order added (duplicates allowed),
// with the anchor (top-left) and the opposite corner (bottom-right). Holds
// pointers only; the grid owns every cell and drops its deleted cells from
// here.
class KVGUI_EXPORT KvGridSelection : public KvCore::KvObject {
public:
    explicit KvGridSelection(KvCore::KvObject* ptrParent = nullptr);
    // An empty selection of no grid: nothing is copied.
    KvGridSelection(const KvGridSelection& objSrc);
    // Leaves this selection as it is: it keeps its own grid and cells.
    KvGridSelection& operator=(const KvGridSelection& objSrc);
    ~KvGridSelection() override;

    KvGridView* Get_ptrGrid() const { return m_ptrGrid; }
    void Set_ptrGrid(KvGridView* ptrGrid);
    KvGridCell* Get_ptrTopLeft() const { return m_ptrTopLeft; }
    void Set_ptrTopLeft(KvGridCell* ptrCell);
    KvGridCell* Get_ptrBottomRight() const { return m_ptrBottomRight; }
    void Set_ptrBottomRight(KvGridCell* ptrCell);

    // Null is ignored.
    void AddSelIndex(KvGridCell* ptrCell);
    // The grid's cells of the rectangle, both ends included; nothing for a
    // reversed or negative range or without a grid.
    void AddRangeCells(int intRowFrom, int intRowTo, int intColFrom, int intColTo);
    void ClearSelection();
    long CountCells();
    KvGridCell* GetCell(int intIndex);
    // The first entry at that row and column, or null.
    KvGridCell* GetCell(int intRow, int intCol);
    // Over the non-null entries; all 0 when the first entry is missing.
    void GetRange(int& intMaxRow, int& intMinRow, int& intMaxCol, int& intMinCol);
    // Refills the entries with the corner rectangle, row by row (a position
    // without a cell gives a null entry); empty when the bottom-right lies
    // above or left of the top-left.
    void GetSelectedRange();
    // How many rows (columns) the non-null entries span; 0 without any.
    long CountRows();
    long CountColumns();
    // Erases every entry that is this cell.
    void RemoveSelIndex(KvGridCell* ptrCell);
    void SortSelection();

protected:
    KvGridView* m_ptrGrid;
    KvGridCell* m_ptrTopLeft;
    KvGridCell* m_ptrBottomRight;
    KEL::StlVector<KvGridCell*, KEL::KEL_BASE_PTR> m_arrCells;
    long m_lngMaxRow;
    long m_lngMinRow;
    long m_lngMaxCol;
    long m_lngMinCol;
};

} // namespace KvGui
} // namespace KV
