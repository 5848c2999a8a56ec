#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "kelbase/Kel1DIndex.h"
#include "kelbase/Kel2DIndex.h"
#include "kelbase/KelListMap.h"
#include "kelbase/KelObjectType.h"
#include "kvcore/KelSignal00.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvRectI.h"
#include "kvcore/KvSizeI.h"
#include "kvgui/KelSignal02.h"
#include "kvgui/KvFrame.h"
#include "kvgui/KvGridCell.h"
#include "kvgui/KvGridColumn.h"
#include "kvgui/KvGridRow.h"
#include "kvgui/KvGridSelection.h"
#include "kvgui/KvHorizScrollBar.h"
#include "kvgui/KvScrollBarPolicy.h"
#include "kvgui/KvVertScrollBar.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

// A grid of editable text cells with leading fixed (header) rows and
// columns, a height per row, a width per column and two embedded 25-pixel
// scroll bars. It owns its cells, rows and columns; they are not
// sub-widgets, and cell frames are relative to the grid's top-left corner.
// Scrolled-out rows and columns take no space; rows are laid out at least
// 25 pixels high and columns 25 wide, and only rows and columns that fit
// entirely are shown. The view cannot be copied: the copy and its source
// would own the same cells.
class KVGUI_EXPORT KvGridView : public KvFrame {
public:
    explicit KvGridView(KvCore::KvObject* ptrParent = nullptr);
    KvGridView(const KvGridView&) = delete;
    KvGridView& operator=(const KvGridView&) = delete;
    ~KvGridView() override;

    // A press selects the cell under it (with Shift held, the rectangle from
    // the anchor to it); Control with C, X or V moves the selection's text.
    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // Places the bars and the view frame and scrolls back to the origin.
    void Set_objFrame(const KvCore::KvRectI& objFrame) override;
    // The frame, the shown cells with the selected ones outlined, the bars.
    int OnPaint(KvCore::KvPainter* ptrPainter) override;
    // Lays the cells out again and repaints.
    void Update() override;
    // A bar, a shown cell or the grid itself; null outside the frame, for
    // an invisible grid, and for a grid without cells.
    KvCore::KvWidget* SetFocusWidget(const KvCore::KvPoint3DI& objPoint) override;

    // Exactly one cell for every row below lngRows and column below lngCols
    // afterwards (a negative count is 0); new rows are 25 high, new columns
    // 50 wide. Returns 1.
    int Resize(long lngRows, long lngCols);
    // 0 when there are none.
    int DeleteAllItems();
    // Not supported: 0.
    int InsertRow(std::wstring& strName, long lngRow);
    int InsertColumn(std::wstring& strName, unsigned int uintWidth, long lngColumn);
    int DeleteRow(long lngRow);
    int DeleteColumn(long lngColumn);
    int SetCellsToDefWidth(KvGridSelection& objSelection);
    int SetCellsToDefHeight(KvGridSelection& objSelection);

    long CountCells();
    long CountRows();
    long CountColumns();
    // In the order the cells were made; null outside.
    KvGridCell* AtCellPtr(long lngIndex);
    KvGridCell* GetCellPtr(long lngRow, long lngCol);
    KvGridRow* GetRowPtr(long lngRow);
    KvGridColumn* GetColumnPtr(long lngColumn);
    // 0 without a record.
    int GetRowHeight(long lngRow);
    int GetColumnWidth(long lngColumn);
    // 0 for a negative size or no record; else lays out, repaints, 1.
    int SetRowHeight(long lngRow, int intHeight);
    int SetColumnWidth(long lngColumn, int intWidth);
    // The first shown cell whose frame holds the grid-relative point.
    KvGridCell* GetCellFromPt(KvCore::KvPoint3DI objPoint);
    KvCore::KvRectI GetCellRect(int intRow, int intCol);
    KvCore::KvPoint3DI GetCellOrigin(long lngRow, long lngCol);
    std::string GetText(long lngRow, long lngCol);
    // Resets the cell's caret and selection; no repaint.
    void SetText(long lngRow, long lngCol, std::string strText);
    void SetIntValue(long lngRow, long lngCol, long lngValue);
    // "%6.6f": 2.5 is "2.500000".
    void SetDblValue(long lngRow, long lngCol, double dblValue);
    // The number the text begins with (a long saturates at 32 bits); 0
    // without a cell or a number.
    long GetIntValue(long lngRow, long lngCol);
    double GetDblValue(long lngRow, long lngCol);
    // Body cells are editable only while this is set (it is at first);
    // fixed cells never are. Kept for every later layout.
    void SetEditable(bool blnEditable);

    KvGridSelection* GetSelection() { return &m_objSelection; }
    KvHorizScrollBar* GetHorizScrollBar() { return &m_objHorizScrollBar; }
    KvVertScrollBar* GetVertScrollBar() { return &m_objVertScrollBar; }
    int GetScrollHorizMin() const { return m_objHorizScrollBar.Get_intMin(); }
    int GetScrollHorizMax() const { return m_objHorizScrollBar.Get_intMax(); }
    int GetScrollVertMin() const { return m_objVertScrollBar.Get_intMin(); }
    int GetScrollVertMax() const { return m_objVertScrollBar.Get_intMax(); }

    // Setters store only: they take effect at the next layout.
    int Get_intNumFixedRows() const { return m_intNumFixedRows; }
    void Set_intNumFixedRows(int intCount);
    int Get_intNumFixedCols() const { return m_intNumFixedCols; }
    void Set_intNumFixedCols(int intCount);
    int Get_intDefCellWidth() const { return m_intDefCellWidth; }
    void Set_intDefCellWidth(int intWidth);
    int Get_intDefCellHeight() const { return m_intDefCellHeight; }
    void Set_intDefCellHeight(int intHeight);
    bool Get_blnFixedRowSel() const { return m_blnFixedRowSel; }
    void Set_blnFixedRowSel(bool blnValue);
    bool Get_blnFixedColSel() const { return m_blnFixedColSel; }
    void Set_blnFixedColSel(bool blnValue);
    KvScrollBarPolicy Get_horizScrollPolicy() const { return m_horizScrollPolicy; }
    void Set_horizScrollPolicy(KvScrollBarPolicy objPolicy);
    KvScrollBarPolicy Get_vertScrollPolicy() const { return m_vertScrollPolicy; }
    void Set_vertScrollPolicy(KvScrollBarPolicy objPolicy);
    KvCore::KvSizeI Get_viewMaxSize() const { return m_viewMaxSize; }
    void Set_viewMaxSize(const KvCore::KvSizeI& objSize);

    // The scroll operations do nothing without cells or outside the bars'
    // ranges. The first two write a trace line to "KvGridView.txt" on
    // every call; Scroll moves no bar.
    void ScrollHorizontal(int intPos);
    void ScrollVertical(int intPos);
    void Scroll(int intDH, int intDV);

    // The selection as clipboard text: rows joined by newlines, cells by
    // tabs, a single cell as its text. Without a selected cell, or for a
    // rectangle whose corner lies above or left of its anchor, the
    // clipboard is not touched.
    void OnCopy(KvCore::KvEvent* ptrEvent);
    // The copy, then, once the clipboard holds the text, the selected cells
    // are emptied.
    void OnCut(KvCore::KvEvent* ptrEvent);
    // Spreads the clipboard text from the anchor cell on, a cell per tab
    // and a row per newline, past the selection too; what falls beyond the
    // grid is dropped.
    void OnPaste(KvCore::KvEvent* ptrEvent);

protected:
    void UpdateRowColCount();
    // Bar frames, view frame and bar ranges; both bars back to 0.
    void UpdateScrollGeometry();
    // The shown range and every cell's frame, visibility and editability.
    void UpdateGridCellGeometry();

    int m_intNumFixedRows;
    int m_intNumFixedCols;
    int m_intDefCellWidth;
    int m_intDefCellHeight;
    bool m_blnFixedRowSel;
    bool m_blnFixedColSel;
    KvScrollBarPolicy m_horizScrollPolicy;
    KvScrollBarPolicy m_vertScrollPolicy;
    KvCore::KvSizeI m_viewMaxSize;

public:
    KEL::KelSignal00 m_sigSelectionChanged;
    KEL::KelSignal00 m_sigHorizScrolled;
    KEL::KelSignal00 m_sigVertScrolled;
    KEL::KelSignal02<int, int> m_sigScrolled;

protected:
    KEL::KelListMap<KEL::Kel2DIndex, KEL::KEL_BASE, KvGridCell*, KEL::KEL_BASE_PTR> m_arrCells;
    KEL::KelListMap<KEL::Kel1DIndex, KEL::KEL_BASE, KvGridRow*, KEL::KEL_BASE_PTR> m_arrRows;
    KEL::KelListMap<KEL::Kel1DIndex, KEL::KEL_BASE, KvGridColumn*, KEL::KEL_BASE_PTR> m_arrColumns;
    KvGridSelection m_objSelection;
    KvHorizScrollBar m_objHorizScrollBar;
    KvVertScrollBar m_objVertScrollBar;
    unsigned long m_lngRowCount;
    unsigned long m_lngColCount;
    bool m_blnShiftDown;
    // Signed: a range that holds no row ends one before it starts.
    long m_lngFirstRow;
    long m_lngLastRow;
    long m_lngFirstCol;
    long m_lngLastCol;
    KvCore::KvPoint3DI m_objScrollPos;

private:
    static uint64_t CellKey(long lngRow, long lngCol);
    // Every change of the three maps goes through these, which keep the
    // lookup indexes and the creation order beside the list maps.
    void AddCell(long lngRow, long lngCol);
    void RemoveCell(long lngRow, long lngCol);
    void AddRow(long lngRow);
    void RemoveRow(long lngRow);
    void AddColumn(long lngColumn);
    void RemoveColumn(long lngColumn);
    void ResetAllCellMembers();
    // The shown range of one axis: sizes from 0 with the fixed ones first.
    void VisibleRange(bool blnRows, long& lngFirst, long& lngLast);
    // False when the selection has nothing to give.
    bool SelectionText(std::string& strText);
    int LaidOutRowHeight(long lngRow);
    int LaidOutColumnWidth(long lngColumn);

    bool m_blnCellsEditable;
    std::unordered_map<uint64_t, KvGridCell*> m_mapCellIndex;
    std::vector<KvGridCell*> m_arrCellOrder;
    std::unordered_map<long, KvGridRow*> m_mapRowIndex;
    std::unordered_map<long, KvGridColumn*> m_mapColumnIndex;
};

} // namespace KvGui
} // namespace KV
