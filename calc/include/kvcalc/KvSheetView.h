#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kelbase/Kel1DIndex.h"
#include "kelbase/Kel2DIndex.h"
#include "kelbase/KelListMap.h"
#include "kelbase/KelObjectType.h"
#include "kvcalc/KvCalcVisualizer.h"
#include "kvcalc/KvSheetSelection.h"
#include "kvcalc/kvcalc_export.h"
#include "kvcore/KelSignal00.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvSizeI.h"
#include "kvgui/KelSignal02.h"
#include "kvgui/KvFrame.h"
#include "kvgui/KvHorizScrollBar.h"
#include "kvgui/KvLabel.h"
#include "kvgui/KvMenu.h"
#include "kvgui/KvScrollBarPolicy.h"
#include "kvgui/KvSimpleTextEdit.h"
#include "kvgui/KvVertScrollBar.h"

namespace KV {
namespace KvGui {
class KvAction;
}
namespace KvCalc {

class KvCalcCell;
class KvCellData;
class KvSheetColumn;
class KvSheetRow;

// The spreadsheet widget: cells keyed by (row, column) with row 0 and
// column 0 as headers, a record per row and per column, one selection, two
// scroll bars, a top bar (two menus, a formula line), an in-cell editor and
// a formula visualiser. It owns its cells, records, editor and actions and
// is registered with the sheet server, by its identifier, while it lives.
class KVCALC_EXPORT KvSheetView : public KvGui::KvFrame {
public:
    // The most cells a sheet holds: larger sizes are refused. Compared with
    // 64-bit products, so no pair of 32-bit counts wraps below it.
    static constexpr int64_t MAX_CELLS = 65536;

    using CellMap = KEL::KelListMap<KEL::Kel2DIndex, KEL::KEL_BASE, KvCellData*, KEL::KEL_OBJECT_PTR>;
    using RowMap = KEL::KelListMap<KEL::Kel1DIndex, KEL::KEL_BASE, KvSheetRow*, KEL::KEL_OBJECT_PTR>;
    using ColumnMap = KEL::KelListMap<KEL::Kel1DIndex, KEL::KEL_BASE, KvSheetColumn*, KEL::KEL_OBJECT_PTR>;

    explicit KvSheetView(KvCore::KvObject* ptrParent = nullptr);
    // The view owns its cells, records and editor: a copy would free them twice.
    KvSheetView(const KvSheetView& objSrc) = delete;
    KvSheetView& operator=(const KvSheetView& objSrc) = delete;
    ~KvSheetView() override;

    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    void Set_objFrame(const KvCore::KvRectI& objFrame) override;
    int OnPaint(KvCore::KvPainter* ptrPainter) override;
    void Update() override;
    KvCore::KvWidget* SetFocusWidget(const KvCore::KvPoint3DI& objPoint) override;

    // At least 5 x 5 cells with one header row and column, every content and
    // size discarded; 0 and nothing changed when rows x columns would exceed
    // MAX_CELLS.
    int Resize(long lngRows, long lngCols);
    // 0 without cells. Rows and columns stay. m_sigCellsGoing is emitted
    // first, while the cells still exist.
    int DeleteAllItems();
    long CountCells();
    long CountRows() const { return m_lngRowCount; }
    long CountColumns() const { return m_lngColCount; }
    void UpdateRowColCount();
    KvCellData* GetCellPtr(long lngRow, long lngCol);
    // In map order; null outside.
    KvCellData* AtCellPtr(long lngIndex);
    KvSheetRow* GetRowPtr(long lngRow);
    KvSheetColumn* GetColumnPtr(long lngCol);
    // 0 without the record.
    int GetRowHeight(long lngRow);
    int GetColumnWidth(long lngCol);
    // 0 for a negative size or no record; else lays out, repaints, 1.
    int SetRowHeight(long lngRow, int intHeight);
    int SetColumnWidth(long lngCol, int intWidth);
    // Not supported: 0.
    int SetCellsToDefHeight(KvSheetSelection& objSelection);
    int SetCellsToDefWidth(KvSheetSelection& objSelection);
    int InsertRow(std::wstring& strName, long lngRow);
    int InsertColumn(std::wstring& strName, unsigned int uintWidth, long lngCol);
    int DeleteRow(long lngRow);
    int DeleteColumn(long lngCol);

    // The value accessors read and write the shown text only; no such
    // cell, nothing (or 0).
    std::string GetText(long lngRow, long lngCol);
    void SetText(long lngRow, long lngCol, std::string strText);
    long GetIntValue(long lngRow, long lngCol);
    void SetIntValue(long lngRow, long lngCol, long lngValue);
    double GetDblValue(long lngRow, long lngCol);
    void SetDblValue(long lngRow, long lngCol, double dblValue);

    // Passes over every formula cell until none changes, at most one more
    // pass than there are formula cells (a cycle ends there).
    void EvaluateSheet();
    // A pass number never handed out before in this process, never 0.
    static int NextPassID();

    KvSheetSelection* GetSelection() { return &m_objSelection; }
    KvGui::KvHorizScrollBar* GetHorizScrollBar() { return &m_objHorizScrollBar; }
    KvGui::KvVertScrollBar* GetVertScrollBar() { return &m_objVertScrollBar; }
    int GetScrollHorizMin() const { return m_objHorizScrollBar.Get_intMin(); }
    int GetScrollHorizMax() const { return m_objHorizScrollBar.Get_intMax(); }
    int GetScrollVertMin() const { return m_objVertScrollBar.Get_intMin(); }
    int GetScrollVertMax() const { return m_objVertScrollBar.Get_intMax(); }
    KvCalcCell* GetCellEditor() { return m_ptrCellEditor; }
    KvCalcVisualizer* GetVisualizer() { return &m_objVisualizer; }
    bool Get_blnCellEditing() const { return m_blnCellEditing; }

    int Get_intNumFixedRows() const { return m_intNumFixedRows; }
    void Set_intNumFixedRows(int intRows);
    int Get_intNumFixedCols() const { return m_intNumFixedCols; }
    void Set_intNumFixedCols(int intCols);
    int Get_intDefCellWidth() const { return m_intDefCellWidth; }
    void Set_intDefCellWidth(int intWidth);
    int Get_intDefCellHeight() const { return m_intDefCellHeight; }
    void Set_intDefCellHeight(int intHeight);
    bool Get_blnEditable() const { return m_blnEditable; }
    void Set_blnEditable(bool blnEditable);
    bool Get_blnFixedRowSel() const { return m_blnFixedRowSel; }
    void Set_blnFixedRowSel(bool blnValue);
    bool Get_blnFixedColSel() const { return m_blnFixedColSel; }
    void Set_blnFixedColSel(bool blnValue);
    KvGui::KvScrollBarPolicy Get_horizScrollPolicy() const { return m_horizScrollPolicy; }
    void Set_horizScrollPolicy(KvGui::KvScrollBarPolicy objPolicy);
    KvGui::KvScrollBarPolicy Get_vertScrollPolicy() const { return m_vertScrollPolicy; }
    void Set_vertScrollPolicy(KvGui::KvScrollBarPolicy objPolicy);
    KvCore::KvSizeI Get_viewMaxSize() const { return m_viewMaxSize; }
    void Set_viewMaxSize(const KvCore::KvSizeI& objSize);

    // Slots of the scroll bars and the formula line; a value outside the
    // bar's range, or a sheet without cells, changes nothing.
    void ScrollHorizontal(int intPos);
    void ScrollVertical(int intPos);
    void EndFormulaEdit();
    // The first cell in map order whose rectangle holds the point (grid
    // coordinates, bounds included); null without one.
    KvCellData* GetCellFromPt(KvCore::KvPoint3DI objPoint);
    // Commits the in-cell editor's text into the top-left selected cell and
    // closes the editor.
    void EndCellEdit();
    // Clipboard shortcuts on the selection: tab between columns, newline
    // after every row. Cut and delete re-evaluate and repaint; a cut clears
    // only what reached the clipboard.
    void OnCopy(KvCore::KvEvent* ptrEvent);
    void OnCut(KvCore::KvEvent* ptrEvent);
    void OnPaste(KvCore::KvEvent* ptrEvent);
    void OnDelete(KvCore::KvEvent* ptrEvent);
    // Moves the cells by whole rows and columns without moving the bars;
    // each direction only within its bar's range.
    void Scroll(int intDH, int intDV);
    // The zero rectangle (origin) without such a cell.
    KvCore::KvRectI GetCellRect(int intRow, int intCol);
    KvCore::KvPoint3DI GetCellOrigin(long lngRow, long lngCol);

    // The sheet element: name, text, counts, flags, back brush and (deep)
    // every cell. 0 for a null element, else 1.
    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    // 0 for a null element. -1 and nothing changed for an element without
    // both counts, with a count outside 32 bits, more cells than MAX_CELLS
    // or more items than cells; else a fresh sheet of the stored size (at
    // least 5 x 5, one fixed row and column) holding the stored cells as
    // saved, unevaluated, and 1.
    int Load(KEL::KelElement* ptrElement, std::string strName) override;
    // Whether Load would take the element, asked without a sheet (a
    // workbook checks every stored sheet before it makes one); false with
    // the reason.
    static bool CheckElement(KEL::KelElement* ptrElement, std::string& strReason);

    // The menus' handlers. The file commands report a failure in a message
    // box and then leave the file (save) or the sheet (load) as it was.
    void OnSheetSave_Triggered();
    void OnSheetLoad_Triggered();
    void OnSheetPrint_Triggered();
    void OnSheetProps_Triggered();
    void OnCellProps_Triggered();
    void OnCellBackgnd_Triggered();
    void OnCellCalcVis_Triggered();

    // The top-bar and editor widgets and the seven menu actions.
    virtual void InitializeControls();
    virtual void InitializeActions();

protected:
    // Bar frames, view frame and bar ranges; both bars back to 0.
    void UpdateScrollGeometry();
    // Every cell's rectangle and visibility for the scroll position.
    void UpdateSheetCellGeometry();
    // Closes the editor without committing and forgets every pointer to the
    // cells (selection, gathered rows and columns, visualiser), which are
    // about to go.
    void DropCellPointers();
    void DeleteAllRecords();
    // Puts the editor over the cell with its formula and hands it the
    // opening event (a press at the cell's corner for Enter).
    void OpenCellEditor(KvCellData* ptrCell, KvCore::KvEvent* ptrEvent);

    int m_intNumFixedRows;
    int m_intNumFixedCols;
    int m_intDefCellWidth;
    int m_intDefCellHeight;
    bool m_blnEditable;
    bool m_blnFixedRowSel;
    bool m_blnFixedColSel;
    KvGui::KvScrollBarPolicy m_horizScrollPolicy;
    KvGui::KvScrollBarPolicy m_vertScrollPolicy;
    KvCore::KvSizeI m_viewMaxSize;

public:
    KEL::KelSignal00 m_sigSelectionChanged;
    KEL::KelSignal00 m_sigHorizScrolled;
    KEL::KelSignal00 m_sigVertScrolled;
    KEL::KelSignal02<int, int> m_sigScrolled;
    // Emitted while the old cells still exist, before they go (Resize,
    // DeleteAllItems, destruction): a holder of cell pointers outside the
    // view drops them here.
    KEL::KelSignal00 m_sigCellsGoing;

protected:
    CellMap m_mapCells;
    RowMap m_mapRows;
    ColumnMap m_mapColumns;
    KvSheetSelection m_objSelection;
    KvGui::KvHorizScrollBar m_objHorizScrollBar;
    KvGui::KvVertScrollBar m_objVertScrollBar;
    bool m_blnCellEditing;
    KvGui::KvMenu m_objSheetMenu;
    KvGui::KvMenu m_objCellMenu;
    KvGui::KvLabel m_objFormulaLabel;
    KvGui::KvSimpleTextEdit m_objFormulaEdit;
    long m_lngRowCount;
    long m_lngColCount;
    bool m_blnShiftDown;
    long m_lngFirstRow;
    long m_lngLastRow;
    long m_lngFirstCol;
    long m_lngLastCol;
    int m_intBarHeight;
    KvCore::KvPoint3DI m_objScrollPos;
    KvGui::KvAction* m_ptrSaveAction;
    KvGui::KvAction* m_ptrLoadAction;
    KvGui::KvAction* m_ptrPrintAction;
    KvGui::KvAction* m_ptrSheetPropAction;
    KvGui::KvAction* m_ptrCellPropAction;
    KvGui::KvAction* m_ptrBackgroundAction;
    KvGui::KvAction* m_ptrCalcVisAction;
    KvCalcCell* m_ptrCellEditor;
    KvCalcVisualizer m_objVisualizer;

private:
    friend class KvSheetRow;
    friend class KvSheetColumn;

    // Beside the list map: the cells row by row for lookups by place (a
    // Resize fills every place) and the records by index.
    std::vector<KvCellData*> m_vecCellIndex;
    std::vector<KvSheetRow*> m_vecRowIndex;
    std::vector<KvSheetColumn*> m_vecColumnIndex;
};

} // namespace KvCalc
} // namespace KV
