/*
 * Owns a grid of cells with its row and column records, and lays out, paints, scrolls and
 * evaluates it. Resize builds the cells row by row, and GetCellPtr relies on that order to find
 * one by arithmetic. UpdateSheetCellGeometry turns sizes and scroll position into a rectangle and
 * a visible flag per cell, which OnPaint then draws, so a change of either needs a new layout
 * before the repaint. The selection, line records, editor and visualizer borrow cell pointers, so
 * DropCellPointers must run before cells are deleted.
 */
#include "kvcalc/KvSheetView.h"

#include <algorithm>
#include <atomic>
#include <string>

#include "KvFormatFixed.h"
#include "kelbase/KelDebugPrinter.h"
#include "kvcalc/KvCalcCell.h"
#include "kvcalc/KvCellData.h"
#include "kvcalc/KvSheetColumn.h"
#include "kvcalc/KvSheetRow.h"
#include "kvcalc/KvSheetServer.h"
#include "kvcore/KvMath.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"
#include "kvcore/KvPen.h"
#include "kvgui/KvAction.h"

namespace KV {
namespace KvCalc {

using KvCore::KvBrush;
using KvCore::KvColor;
using KvCore::KvRectI;

namespace {

// Both the width of the vertical bar and the height of the horizontal one, taken off the view
// frame.
const int s_intBarThickness = 25;

// The row goes into X and the column into Y, the reverse of screen coordinates; mixing them up
// would file a cell under its mirrored place.
KEL::Kel2DIndex CellKey(long lngRow, long lngCol)
{
    KEL::Kel2DIndex objKey;
    objKey.m_lngX = lngRow;
    objKey.m_lngY = lngCol;
    return objKey;
}

KEL::Kel1DIndex LineKey(long lngIndex)
{
    KEL::Kel1DIndex objKey;
    objKey.m_lngX = lngIndex;
    return objKey;
}

KvBrush SolidBrush(int intRed, int intGreen, int intBlue)
{
    return KvBrush(KvColor(intRed, intGreen, intBlue, 255), KvCore::SolidPattern);
}

// A lone "=" is not a formula; at least one character must follow it.
bool IsFormula(const KvCellData* ptrCell) { return ptrCell->m_strFormula.size() > 1 && ptrCell->m_strFormula[0] == '='; }

} // namespace

KvSheetView::KvSheetView(KvCore::KvObject* ptrParent)
    : KvGui::KvFrame(ptrParent), m_intNumFixedRows(0), m_intNumFixedCols(0), m_intDefCellWidth(50),
      m_intDefCellHeight(25), m_blnEditable(true), m_blnFixedRowSel(false), m_blnFixedColSel(false),
      m_horizScrollPolicy(static_cast<KvGui::KvScrollBarPolicy>(0)),
      m_vertScrollPolicy(static_cast<KvGui::KvScrollBarPolicy>(0)), m_viewMaxSize(0, 0), m_objSelection(this),
      m_objHorizScrollBar(this), m_objVertScrollBar(this), m_blnCellEditing(false), m_objSheetMenu(this),
      m_objCellMenu(this), m_objFormulaLabel(this), m_objFormulaEdit(this), m_lngRowCount(0), m_lngColCount(0),
      m_blnShiftDown(false), m_lngFirstRow(0), m_lngLastRow(0), m_lngFirstCol(0), m_lngLastCol(0),
      m_intBarHeight(25), m_objScrollPos(0, 0, 0), m_ptrSaveAction(nullptr), m_ptrLoadAction(nullptr),
      m_ptrPrintAction(nullptr), m_ptrSheetPropAction(nullptr), m_ptrCellPropAction(nullptr),
      m_ptrBackgroundAction(nullptr), m_ptrCalcVisAction(nullptr), m_ptrCellEditor(nullptr), m_objVisualizer(nullptr)
{
    m_strType = "KvSheetView";
    m_objBackBrush = SolidBrush(200, 200, 200);
    m_objSheetMenu.Set_strText("Sheet");
    m_objSheetMenu.Set_objBackBrush(SolidBrush(200, 200, 200));
    m_objSheetMenu.Set_intWidth(150);
    m_objCellMenu.Set_strText("Cell");
    m_objCellMenu.Set_objBackBrush(SolidBrush(200, 200, 200));
    m_objCellMenu.Set_intWidth(150);
    m_objFormulaLabel.Set_strText("  F(x):");
    m_objFormulaLabel.Set_objBackBrush(SolidBrush(0, 0, 255));
    m_objFormulaEdit.Set_objBackBrush(SolidBrush(100, 150, 255));
    m_objFormulaEdit.m_sigEditingFinished.SlotConnect(this, &KvSheetView::EndFormulaEdit);
    m_objHorizScrollBar.m_sigValueChanged.SlotConnect(this, &KvSheetView::ScrollHorizontal);
    m_objVertScrollBar.m_sigValueChanged.SlotConnect(this, &KvSheetView::ScrollVertical);
    // The selection looks up cells through this pointer, so AddRangeCells would add nothing
    // without it.
    m_objSelection.Set_ptrSheet(this);
    m_objVisualizer.Set_blnModal(false);
    m_objVisualizer.Hide();
    InitializeControls();
    InitializeActions();
    // Registration comes last, because from here on other code can reach the sheet through the
    // server and must find its members and controls set up.
    KvSheetServer::GetServerPtr()->RegisterSheet(this);
}

KvSheetView::~KvSheetView()
{
    // Goes first, while the editor, the selection and the records still exist, because dropping
    // the cell pointers uses them all. The listeners of m_sigCellsGoing are also told while the
    // sheet is still registered.
    DeleteAllItems();
    m_objHorizScrollBar.m_sigValueChanged.SlotDisconnect(this);
    m_objVertScrollBar.m_sigValueChanged.SlotDisconnect(this);
    m_objFormulaEdit.m_sigEditingFinished.SlotDisconnect(this);
    KvSheetServer::GetServerPtr()->UnRegisterSheet(this);
    DeleteAllRecords();
    // The view made its editor; the menus own their entries.
    delete m_ptrCellEditor;
    m_ptrCellEditor = nullptr;
    m_objSheetMenu.Clear();
    m_objCellMenu.Clear();
    // These point at menu entries that went with the menus, so they are set to null and not
    // deleted.
    for (KvGui::KvAction** ptrAction : {&m_ptrSaveAction, &m_ptrLoadAction, &m_ptrPrintAction, &m_ptrSheetPropAction,
                                        &m_ptrCellPropAction, &m_ptrBackgroundAction, &m_ptrCalcVisAction})
        *ptrAction = nullptr;
}


// ---- the primary operations ----


void KvSheetView::Set_objFrame(const KvRectI& objFrame)
{
    // The frame is stored before the size test: a sheet 150 wide keeps that frame, while its
    // children stay where they were.
    KvCore::KvWidget::Set_objFrame(objFrame);
    const long lngWidth = objFrame.xMax - objFrame.xMin;
    if (lngWidth < 200 || objFrame.yMax - objFrame.yMin < 100)
        return;
    // The menus and the formula line are placed relative to the sheet's corner, whereas the scroll
    // bars get absolute frames; OnPaint shifts the painter to match.
    m_objSheetMenu.Set_objFrame(KvRectI(0, 100, 0, m_intBarHeight));
    m_objCellMenu.Set_objFrame(KvRectI(100, 150, 0, m_intBarHeight));
    m_objFormulaLabel.Set_objFrame(KvRectI(150, 200, 0, m_intBarHeight));
    m_objFormulaEdit.Set_objFrame(KvRectI(200, lngWidth - s_intBarThickness, 0, m_intBarHeight));
    UpdateScrollGeometry();
}

// Returns 1 after a full paint. It returns 0 when hidden, without a painter, or without cells, and
// in that last case the base frame has been painted but no menu or scroll bar.
int KvSheetView::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!m_blnVisible || !ptrPainter)
        return 0;
    KvCore::KvPainterState objKept(ptrPainter);
    const KvCore::KvPen objKeptPen = ptrPainter->Get_objPen();
    KvGui::KvFrame::OnPaint(ptrPainter);
    if (m_vecCellIndex.empty())
        return 0;
    const int intDX = gRound(static_cast<double>(m_objFrame.xMin));
    const int intDY = gRound(static_cast<double>(m_objFrame.yMin));
    ptrPainter->KvTranslate(intDX, intDY);
    // Cell rectangles start at 0, 0 below the menu bar, so the painter moves down by the bar's
    // height for the cells and the editor.
    ptrPainter->KvTranslate(0, m_intBarHeight);
    KvCore::KvPen objOutline(KvColor(255, 200, 15, 255), KvCore::SolidLine, 2.0f);
    for (KvCellData* ptrCell : m_vecCellIndex) {
        if (!ptrCell->m_blnVisible)
            continue;
        KvBrush objBrush(ptrCell->m_objColor, KvCore::SolidPattern);
        ptrPainter->Set_objBrush(objBrush);
        ptrPainter->KvFillRect(ptrCell->m_objRect, false);
        ptrPainter->KvDrawFrame(ptrCell->m_objRect, false);
        if (!ptrCell->m_strData.empty())
            ptrPainter->KvDrawText(ptrCell->m_strData, ptrCell->m_objRect, 0, false);
        if (m_objSelection.GetCell(static_cast<int>(ptrCell->m_lngRow), static_cast<int>(ptrCell->m_lngColumn))) {
            ptrPainter->Set_objPen(objOutline);
            ptrPainter->KvDrawFrame(ptrCell->m_objRect, false);
            // The outline pen would otherwise carry over to the frames of the cells that follow.
            KvCore::KvPen objPen = objKeptPen;
            ptrPainter->Set_objPen(objPen);
        }
    }
    // Painted after the cells so that the editor lies on top of the one it covers.
    if (m_blnCellEditing && m_ptrCellEditor) {
        m_ptrCellEditor->OnPaint(ptrPainter);
        KvRectI objEditorFrame = m_ptrCellEditor->Get_objFrame();
        ptrPainter->Set_objPen(objOutline);
        ptrPainter->KvDrawFrame(objEditorFrame, false);
        KvCore::KvPen objPen = objKeptPen;
        ptrPainter->Set_objPen(objPen);
    }
    // Takes back the bar's shift alone, as the menus and the formula line sit in the bar itself.
    ptrPainter->KvTranslate(0, -m_intBarHeight);
    m_objSheetMenu.OnPaint(ptrPainter);
    m_objCellMenu.OnPaint(ptrPainter);
    m_objFormulaLabel.OnPaint(ptrPainter);
    m_objFormulaEdit.OnPaint(ptrPainter);
    // The sheet's own shift must be gone before the scroll bars are painted, since their frames
    // already contain its position.
    ptrPainter->KvTranslate(-intDX, -intDY);
    m_objVertScrollBar.OnPaint(ptrPainter);
    m_objHorizScrollBar.OnPaint(ptrPainter);
    return 1;
}

void KvSheetView::Update()
{
    UpdateSheetCellGeometry();
    PostPaint();
}

// ---- the model ----

void KvSheetView::DropCellPointers()
{
    if (m_blnCellEditing) {
        // Cleared before the editor is told, so whatever EndModify or Hide sets off finds editing
        // already over.
        m_blnCellEditing = false;
        if (m_ptrCellEditor) {
            m_ptrCellEditor->EndModify();
            m_ptrCellEditor->Hide();
        }
    }
    m_objSelection.ClearSelection();
    // The records themselves stay; just their lists of cells are emptied, as those pointers are
    // about to dangle.
    for (KvSheetRow* ptrRow : m_vecRowIndex)
        ptrRow->ClearCellMembers();
    for (KvSheetColumn* ptrColumn : m_vecColumnIndex)
        ptrColumn->ClearCellMembers();
    m_objVisualizer.Set_ptrCell(nullptr);
}

// Deletes the row and column records through the vectors, then empties the maps, which hold the
// same pointers and must not be used in between.
void KvSheetView::DeleteAllRecords()
{
    for (KvSheetRow* ptrRow : m_vecRowIndex)
        delete ptrRow;
    for (KvSheetColumn* ptrColumn : m_vecColumnIndex)
        delete ptrColumn;
    m_vecRowIndex.clear();
    m_vecColumnIndex.clear();
    m_mapRows.clear();
    m_mapColumns.clear();
}

// Rebuilds the sheet from scratch, so former texts, formulas, widths and heights are lost. Each
// side is raised to at least 5, so 3 by 4 becomes 5 by 5. Returns 1 when rebuilt and 0 when
// refused.
int KvSheetView::Resize(long lngRows, long lngCols)
{
    lngRows = std::max(lngRows, 5L);
    lngCols = std::max(lngCols, 5L);
    // Tested before anything is deleted, so a refused size leaves the present sheet whole. The
    // product is taken in 64 bits because long may have 32.
    if (static_cast<int64_t>(lngRows) * static_cast<int64_t>(lngCols) > MAX_CELLS)
        return 0;
    // Row 0 and column 0 become the headings, which are filled with numbers below.
    Set_intNumFixedRows(1);
    Set_intNumFixedCols(1);
    DeleteAllItems();
    DeleteAllRecords();
    m_vecCellIndex.reserve(static_cast<size_t>(lngRows * lngCols));
    // Every key is new, so the maps are filled without a search per cell.
    for (long lngRow = 0; lngRow < lngRows; ++lngRow) {
        for (long lngCol = 0; lngCol < lngCols; ++lngCol) {
            auto* ptrCell = new KvCellData(this);
            ptrCell->m_lngRow = lngRow;
            ptrCell->m_lngColumn = lngCol;
            // Row 0 shows column numbers and column 0 shows row numbers: cell 0, 3 reads "3" and
            // cell 4, 0 reads "4". Cell 0, 0 is written twice, both times as "0".
            if (lngRow == 0)
                ptrCell->m_strData = std::to_string(lngCol);
            if (lngCol == 0)
                ptrCell->m_strData = std::to_string(lngRow);
            m_mapCells.append(CellKey(lngRow, lngCol), ptrCell);
            // The order of these appends is what GetCellPtr computes with; inserting cells in
            // another order would make it return wrong ones.
            m_vecCellIndex.push_back(ptrCell);
        }
    }
    for (long lngRow = 0; lngRow < lngRows; ++lngRow) {
        auto* ptrRow = new KvSheetRow(this);
        ptrRow->Set_lngRow(lngRow);
        m_mapRows.append(LineKey(lngRow), ptrRow);
        m_vecRowIndex.push_back(ptrRow);
    }
    for (long lngCol = 0; lngCol < lngCols; ++lngCol) {
        auto* ptrColumn = new KvSheetColumn(this);
        ptrColumn->Set_lngColumn(lngCol);
        m_mapColumns.append(LineKey(lngCol), ptrColumn);
        m_vecColumnIndex.push_back(ptrColumn);
    }
    // The counts must be fresh before UpdateScrollGeometry, which derives the scroll ranges from
    // them.
    UpdateRowColCount();
    UpdateScrollGeometry();
    return 1;
}

// Returns 0 and sends no signal when there are no cells. The row and column records are left in
// place, with their cell lists emptied.
int KvSheetView::DeleteAllItems()
{
    if (m_vecCellIndex.empty())
        return 0;
    // Listeners are told while the cells still exist, so they can let go of their pointers before
    // the deletes.
    m_sigCellsGoing.Emit();
    DropCellPointers();
    for (KvCellData* ptrCell : m_vecCellIndex)
        delete ptrCell;
    m_vecCellIndex.clear();
    m_mapCells.clear();
    // Brings both counts to 0, after which GetCellPtr refuses each position.
    UpdateRowColCount();
    return 1;
}

long KvSheetView::CountCells() { return static_cast<long>(m_vecCellIndex.size()); }

// Derives the counts from the highest indices found, plus 1 because they start at 0: a last cell
// at 24, 49 gives 25 rows and 50 columns.
void KvSheetView::UpdateRowColCount()
{
    m_lngRowCount = 0;
    m_lngColCount = 0;
    for (const KvCellData* ptrCell : m_vecCellIndex) {
        m_lngRowCount = std::max(m_lngRowCount, ptrCell->m_lngRow + 1);
        m_lngColCount = std::max(m_lngColCount, ptrCell->m_lngColumn + 1);
    }
}

KvCellData* KvSheetView::GetCellPtr(long lngRow, long lngCol)
{
    // The column needs its own test, not just the final index: in a sheet 10 columns wide, row 1
    // and column 12 would give index 22, which is the cell at row 2, column 2.
    if (lngRow < 0 || lngCol < 0 || lngRow >= m_lngRowCount || lngCol >= m_lngColCount)
        return nullptr;
    // Cells lie row by row: with 10 columns, row 2 and column 3 give 2 * 10 + 3 = 23.
    const size_t uintIndex = static_cast<size_t>(lngRow) * static_cast<size_t>(m_lngColCount) + static_cast<size_t>(lngCol);
    return uintIndex < m_vecCellIndex.size() ? m_vecCellIndex[uintIndex] : nullptr;
}

KvCellData* KvSheetView::AtCellPtr(long lngIndex)
{
    if (lngIndex < 0 || lngIndex >= CountCells())
        return nullptr;
    return m_vecCellIndex[static_cast<size_t>(lngIndex)];
}

// A record's place in the vector equals its row number, because Resize adds them in order from 0.
KvSheetRow* KvSheetView::GetRowPtr(long lngRow)
{
    if (lngRow < 0 || static_cast<size_t>(lngRow) >= m_vecRowIndex.size())
        return nullptr;
    return m_vecRowIndex[static_cast<size_t>(lngRow)];
}

KvSheetColumn* KvSheetView::GetColumnPtr(long lngCol)
{
    if (lngCol < 0 || static_cast<size_t>(lngCol) >= m_vecColumnIndex.size())
        return nullptr;
    return m_vecColumnIndex[static_cast<size_t>(lngCol)];
}

int KvSheetView::GetRowHeight(long lngRow)
{
    KvSheetRow* ptrRow = GetRowPtr(lngRow);
    // An unknown row counts as 0 high, so the layout can sum over it without a test.
    return ptrRow ? ptrRow->Get_intHeight() : 0;
}

int KvSheetView::GetColumnWidth(long lngCol)
{
    KvSheetColumn* ptrColumn = GetColumnPtr(lngCol);
    return ptrColumn ? ptrColumn->Get_intWidth() : 0;
}

// A height of 0 is accepted and collapses the row, while a negative one or an unknown row returns
// 0 and changes nothing. The layout is redone here because a new height moves all rows shown below
// it.
int KvSheetView::SetRowHeight(long lngRow, int intHeight)
{
    KvSheetRow* ptrRow = GetRowPtr(lngRow);
    if (intHeight < 0 || !ptrRow)
        return 0;
    ptrRow->Set_intHeight(intHeight);
    UpdateSheetCellGeometry();
    PostPaint();
    return 1;
}

// Works as SetRowHeight does, for the columns shown to the right.
int KvSheetView::SetColumnWidth(long lngCol, int intWidth)
{
    KvSheetColumn* ptrColumn = GetColumnPtr(lngCol);
    if (intWidth < 0 || !ptrColumn)
        return 0;
    ptrColumn->Set_intWidth(intWidth);
    UpdateSheetCellGeometry();
    PostPaint();
    return 1;
}

int KvSheetView::SetCellsToDefHeight(KvSheetSelection& /*objSelection*/) { return 0; }
int KvSheetView::SetCellsToDefWidth(KvSheetSelection& /*objSelection*/) { return 0; }
int KvSheetView::InsertRow(std::wstring& /*strName*/, long /*lngRow*/) { return 0; }
int KvSheetView::InsertColumn(std::wstring& /*strName*/, unsigned int /*uintWidth*/, long /*lngCol*/) { return 0; }
int KvSheetView::DeleteRow(long /*lngRow*/) { return 0; }
int KvSheetView::DeleteColumn(long /*lngCol*/) { return 0; }

// Returns a copy of the shown text; a position outside the sheet gives an empty string, the same
// as an empty cell.
std::string KvSheetView::GetText(long lngRow, long lngCol)
{
    KvCellData* ptrCell = GetCellPtr(lngRow, lngCol);
    return ptrCell ? ptrCell->m_strData : std::string();
}

// Replaces the shown text alone: the cell's formula stays, no repaint is posted, and a position
// outside the sheet is ignored.
void KvSheetView::SetText(long lngRow, long lngCol, std::string strText)
{
    if (KvCellData* ptrCell = GetCellPtr(lngRow, lngCol))
        ptrCell->m_strData = std::move(strText);
}

// A position outside the sheet reads as 0, so the result does not tell it from a cell that holds
// 0.
long KvSheetView::GetIntValue(long lngRow, long lngCol)
{
    KvCellData* ptrCell = GetCellPtr(lngRow, lngCol);
    return ptrCell ? ReadLeadingLong(ptrCell->m_strData) : 0;
}

void KvSheetView::SetIntValue(long lngRow, long lngCol, long lngValue)
{
    if (KvCellData* ptrCell = GetCellPtr(lngRow, lngCol))
        ptrCell->m_strData = std::to_string(lngValue);
}

double KvSheetView::GetDblValue(long lngRow, long lngCol)
{
    KvCellData* ptrCell = GetCellPtr(lngRow, lngCol);
    return ptrCell ? ReadLeadingDouble(ptrCell->m_strData) : 0.0;
}

void KvSheetView::SetDblValue(long lngRow, long lngCol, double dblValue)
{
    if (KvCellData* ptrCell = GetCellPtr(lngRow, lngCol))
        ptrCell->m_strData = FormatFixed(dblValue, 6, 6);
}

int KvSheetView::NextPassID()
{
    // Process-wide, so no cell ever meets a number it kept from another
    // pass (or its initial 0).
    static std::atomic<unsigned int> s_uintLastPass(0);
    unsigned int uintPass = 0;
    do {
        // Relaxed order is enough, as the numbers just have to differ and guard no other data.
        // After the largest unsigned value the sum wraps to 0, and the loop then takes the next
        // number, 1.
        uintPass = s_uintLastPass.fetch_add(1, std::memory_order_relaxed) + 1;
    } while (static_cast<int>(uintPass) == 0);
    return static_cast<int>(uintPass);
}

// Evaluates the formula cells in passes until a pass changes nothing. Cells are visited in index
// order, so a formula that reads a later one may need a further pass to see its new value.
void KvSheetView::EvaluateSheet()
{
    // A sheet with a single row or column holds nothing but headings.
    if (m_lngRowCount <= 1 || m_lngColCount <= 1)
        return;
    std::vector<KvCellData*> vecFormulas;
    // Gathered once, so the passes do not scan the plain cells again.
    for (KvCellData* ptrCell : m_vecCellIndex) {
        if (IsFormula(ptrCell))
            vecFormulas.push_back(ptrCell);
    }
    // Each pass settles at least one more link of every chain, so a sheet
    // without a cycle settles within one pass per formula cell; a cycle
    // stops there with the last pass's values.
    const size_t uintMaxPasses = vecFormulas.size() + 1;
    for (size_t uintPass = 0; uintPass < uintMaxPasses; ++uintPass) {
        // Each pass needs its own number, as it is what Evaluate gets to tell one pass from
        // another.
        const int intPass = NextPassID();
        bool blnChanged = false;
        for (KvCellData* ptrCell : vecFormulas) {
            // A result of 2 is the one that counts as a change here and calls for another pass.
            if (ptrCell->Evaluate(intPass) == 2)
                blnChanged = true;
        }
        if (!blnChanged)
            return;
    }
}

// ---- accessors ----

#define KV_SHEET_SETTER(TYPE, NAME)                                                                               \
    void KvSheetView::Set_##NAME(TYPE value)                                                                      \
    {                                                                                                             \
        m_##NAME = value;                                                                                         \
        SetModified(true);                                                                                        \
    }

// Each setter stores its value and marks the sheet modified; it neither lays out nor repaints, so
// a new number of fixed lines shows after the next geometry update.
KV_SHEET_SETTER(int, intNumFixedRows)
KV_SHEET_SETTER(int, intNumFixedCols)
KV_SHEET_SETTER(int, intDefCellWidth)
KV_SHEET_SETTER(int, intDefCellHeight)
KV_SHEET_SETTER(bool, blnEditable)
KV_SHEET_SETTER(bool, blnFixedRowSel)
KV_SHEET_SETTER(bool, blnFixedColSel)
KV_SHEET_SETTER(KvGui::KvScrollBarPolicy, horizScrollPolicy)
KV_SHEET_SETTER(KvGui::KvScrollBarPolicy, vertScrollPolicy)
KV_SHEET_SETTER(const KvCore::KvSizeI&, viewMaxSize)

#undef KV_SHEET_SETTER

// ---- geometry and scrolling ----

void KvSheetView::UpdateScrollGeometry()
{
    const KvRectI objFrame = m_objFrame;
    // The bars leave the lower right corner free: in a frame of 400 by 300 at the origin, the
    // vertical bar covers x 375 to 400 and y 0 to 275, and the view frame is 375 by 275.
    m_objVertScrollBar.Set_objFrame(
        KvRectI(objFrame.xMax - s_intBarThickness, objFrame.xMax, objFrame.yMin, objFrame.yMax - s_intBarThickness));
    m_objHorizScrollBar.Set_objFrame(
        KvRectI(objFrame.xMin, objFrame.xMax - s_intBarThickness, objFrame.yMax - s_intBarThickness, objFrame.yMax));
    Set_objViewFrame(
        KvRectI(objFrame.xMin, objFrame.xMax - s_intBarThickness, objFrame.yMin, objFrame.yMax - s_intBarThickness));
    // A scroll value counts the scrolled lines passed over, so fixed lines are left out: 25 rows
    // with 1 fixed give 0 to 24. With more fixed lines than rows the range is held at 0.
    m_objVertScrollBar.SetRange(0, static_cast<int>(std::max(0L, m_lngRowCount - m_intNumFixedRows)));
    m_objHorizScrollBar.SetRange(0, static_cast<int>(std::max(0L, m_lngColCount - m_intNumFixedCols)));
    m_objVertScrollBar.Set_intValue(0);
    m_objHorizScrollBar.Set_intValue(0);
    PostPaint();
}

namespace {

// The edges of the shown lines of one axis: the fixed lines, then the
// scrolled ones from lngFirst while they fit in lngRoom. lngLast becomes
// the last scrolled line whose far edge lies within the room.
template <class SizeOf>
std::vector<int64_t> LineEdges(long lngFixed, long lngFirst, long lngCount, int64_t lngRoom, long& lngLast,
                               SizeOf fnSize)
{
    // Summed in 64 bits: many large lines would overflow 32.
    std::vector<int64_t> vecEdges{0};
    // With 1 fixed line, lngFirst 1, 10 lines of 25 each and a room of 110, the edges become 0,
    // 25, 50, 75, 100, 125 and lngLast becomes 3.
    int64_t lngSum = 0;
    for (long i = 0; i < lngFixed; ++i) {
        lngSum += fnSize(i);
        vecEdges.push_back(lngSum);
    }
    // During the loop lngLast stands one past the last line that fits; the decrement at the end
    // brings it back.
    lngLast = lngFirst;
    for (long i = lngFirst; i < lngCount; ++i) {
        lngSum += fnSize(i);
        vecEdges.push_back(lngSum);
        // The edge that crosses the room is stored before the loop stops, but its line is not
        // counted, so a partly fitting line is not shown.
        if (lngSum > lngRoom)
            break;
        ++lngLast;
    }
    // If not even the first scrolled line fits, this gives lngFirst - 1, an empty range.
    --lngLast;
    return vecEdges;
}

} // namespace

// Computes the edges of the shown rows and columns once, then gives each cell the rectangle
// between two neighbouring edges on each axis. The calls also set m_lngLastRow and m_lngLastCol,
// which the loop below relies on.
void KvSheetView::UpdateSheetCellGeometry()
{
    const long lngFixedRows = m_intNumFixedRows;
    const long lngFixedCols = m_intNumFixedCols;
    const KvRectI objView = Get_objViewFrame();
    const std::vector<int64_t> vecY = LineEdges(lngFixedRows, m_lngFirstRow, m_lngRowCount, objView.Height(),
                                             m_lngLastRow, [this](long i) { return GetRowHeight(i); });
    const std::vector<int64_t> vecX = LineEdges(lngFixedCols, m_lngFirstCol, m_lngColCount, objView.Width(),
                                             m_lngLastCol, [this](long i) { return GetColumnWidth(i); });
    const KvColor objFixedColor(200, 200, 200, 255);
    // The edge index of a line, or -1 when it is not shown.
    const auto fnSlot = [](long lngLine, long lngFixed, long lngFirst, long lngLast) -> long {
        // Fixed lines come first and keep their slot wherever the sheet is scrolled.
        if (lngLine < lngFixed)
            return lngLine;
        if (lngLine >= lngFirst && lngLine <= lngLast)
            return lngFixed + lngLine - lngFirst;
        return -1;
    };
    for (KvCellData* ptrCell : m_vecCellIndex) {
        const long lngRowSlot = fnSlot(ptrCell->m_lngRow, lngFixedRows, m_lngFirstRow, m_lngLastRow);
        const long lngColSlot = fnSlot(ptrCell->m_lngColumn, lngFixedCols, m_lngFirstCol, m_lngLastCol);
        // A slot needs its far edge too, hence the + 1; this keeps the reads below inside the edge
        // lists.
        if (lngRowSlot < 0 || lngColSlot < 0 || static_cast<size_t>(lngRowSlot + 1) >= vecY.size() ||
            static_cast<size_t>(lngColSlot + 1) >= vecX.size()) {
            // Cells out of view lose their old rectangle, so GetCellRect does not report a place
            // they have scrolled away from.
            ptrCell->m_objRect = KvRectI(0, 0, 0, 0);
            ptrCell->m_blnVisible = false;
            continue;
        }
        const auto uintRow = static_cast<size_t>(lngRowSlot);
        const auto uintCol = static_cast<size_t>(lngColSlot);
        ptrCell->m_objRect = KvRectI(static_cast<long>(vecX[uintCol]), static_cast<long>(vecX[uintCol + 1]),
                                     static_cast<long>(vecY[uintRow]), static_cast<long>(vecY[uintRow + 1]));
        ptrCell->m_blnVisible = true;
        // Headings get their grey again at each layout, so another colour set on a fixed cell
        // lasts until the next one.
        if (ptrCell->m_lngRow < lngFixedRows || ptrCell->m_lngColumn < lngFixedCols)
            ptrCell->m_objColor = objFixedColor;
    }
}

// A position outside the bar's range, or a sheet without cells, is ignored.
void KvSheetView::ScrollHorizontal(int intPos)
{
    KEL::LocalDebugPrint("KvSheetView.txt", "", "ScrollHorizontal reached\n");
    if (m_vecCellIndex.empty() || intPos < m_objHorizScrollBar.Get_intMin() || intPos > m_objHorizScrollBar.Get_intMax())
        return;
    m_objScrollPos.x = intPos;
    // Position 0 shows the first column after the fixed ones: with 1 fixed column, position 4
    // starts at column 5.
    m_lngFirstCol = intPos + m_intNumFixedCols;
    // The signals go out before the new layout, so a listener that reads cell rectangles still
    // sees the former ones.
    m_sigHorizScrolled.Emit();
    m_sigScrolled.Emit(intPos, 0);
    UpdateSheetCellGeometry();
    PostPaint();
}

// Mirrors ScrollHorizontal for the rows; m_sigScrolled gets the position as its second argument
// and 0 for the other axis.
void KvSheetView::ScrollVertical(int intPos)
{
    KEL::LocalDebugPrint("KvSheetView.txt", "", "ScrollVertical reached\n");
    if (m_vecCellIndex.empty() || intPos < m_objVertScrollBar.Get_intMin() || intPos > m_objVertScrollBar.Get_intMax())
        return;
    m_objScrollPos.y = intPos;
    m_lngFirstRow = intPos + m_intNumFixedRows;
    m_sigVertScrolled.Emit();
    m_sigScrolled.Emit(0, intPos);
    UpdateSheetCellGeometry();
    PostPaint();
}

// Moves by steps from the present position. Each axis is tested by itself, and a step that would
// leave the range is dropped whole, not shortened: from 3 with a maximum of 24, a step of 30 stays
// at 3 while the other axis may still move.
void KvSheetView::Scroll(int intDH, int intDV)
{
    if (m_vecCellIndex.empty())
        return;
    bool blnChanged = false;
    const int intH = static_cast<int>(m_objScrollPos.x) + intDH;
    if (intH >= m_objHorizScrollBar.Get_intMin() && intH <= m_objHorizScrollBar.Get_intMax()) {
        m_objScrollPos.x = intH;
        m_lngFirstCol = intH + m_intNumFixedCols;
        m_sigHorizScrolled.Emit();
        blnChanged = true;
    }
    const int intV = static_cast<int>(m_objScrollPos.y) + intDV;
    if (intV >= m_objVertScrollBar.Get_intMin() && intV <= m_objVertScrollBar.Get_intMax()) {
        m_objScrollPos.y = intV;
        m_lngFirstRow = intV + m_intNumFixedRows;
        m_sigVertScrolled.Emit();
        blnChanged = true;
    }
    // When neither axis moved there is no signal, layout or repaint.
    if (!blnChanged)
        return;
    m_sigScrolled.Emit(intDH, intDV);
    UpdateSheetCellGeometry();
    PostPaint();
}

// The rectangle is measured from below the menu bar, as the cells are painted. Cells out of view
// and positions outside the sheet both give four zeros.
KvRectI KvSheetView::GetCellRect(int intRow, int intCol)
{
    KvCellData* ptrCell = GetCellPtr(intRow, intCol);
    return ptrCell ? ptrCell->m_objRect : KvRectI(0, 0, 0, 0);
}

// The origin is the upper left corner of the same rectangle, so 0, 0 stands for the first shown
// cell as well as for a hidden or unknown one.
KvCore::KvPoint3DI KvSheetView::GetCellOrigin(long lngRow, long lngCol)
{
    KvCellData* ptrCell = GetCellPtr(lngRow, lngCol);
    if (!ptrCell)
        return KvCore::KvPoint3DI(0, 0, 0);
    return KvCore::KvPoint3DI(ptrCell->m_objRect.xMin, ptrCell->m_objRect.yMin, 0);
}


} // namespace KvCalc
} // namespace KV
