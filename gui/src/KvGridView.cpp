/*
 * Owns a grid of cells with their row and column records, lays out the part that fits the view,
 * and handles scrolling, selection, painting and the clipboard. Resize adds or removes cells, then
 * refreshes the counts, the scroll bars and the records' cell lists. A scroll bar's change stores
 * the new position and runs UpdateGridCellGeometry, which sets the frames and visibility that
 * painting and hit tests read. Mouse presses fill m_objSelection, and copy, cut and paste start
 * from its corner cells.
 */
#include "kvgui/KvGridView.h"

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "KvCLocale.h"
#include "KvClipboardText.h"

#include "kelbase/KelDebugPrinter.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvBrushStyle.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvEventType.h"
#include "kvcore/KvKeyboardModifier.h"
#include "kvcore/KvMath.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"
#include "kvcore/KvPen.h"
#include "kvgui/KvAsyncKey.h"

namespace KV {
namespace KvGui {

using KvCore::KvPoint3DI;
using KvCore::KvRectI;

namespace {

const int kBarThickness = 25;
// Lower limit for the layout only; the records keep the smaller size they were given.
const int kMinLaidOutSize = 25;

// One column (row) of a layout pass: shown or not, and where.
struct KvBand {
    bool blnShown;
    int64_t lngFrom;
    int64_t lngTo;
};

// Rows and columns are kept alike: in the ordered list under their number
// and in the index by it.
template <class Part, class List, class Index>
void AddPart(KvCore::KvObject* ptrGrid, List& arrParts, Index& mapIndex, long lngAt, void (Part::*fnNumber)(long))
{
    // The number must be free: a second part under it would replace the first one's pointer in the
    // index, and nothing would delete that one any more. Resize looks the number up before it
    // adds.
    auto* ptrPart = new Part(ptrGrid);
    (ptrPart->*fnNumber)(lngAt);
    KEL::Kel1DIndex objKey;
    objKey.m_lngX = lngAt;
    arrParts.insert(objKey, ptrPart);
    mapIndex[lngAt] = ptrPart;
}

// An unknown number is ignored. The pointer is taken out of the index first and the object deleted
// last, so neither container is left pointing at it.
template <class List, class Index>
void RemovePart(List& arrParts, Index& mapIndex, long lngAt)
{
    auto it = mapIndex.find(lngAt);
    if (it == mapIndex.end())
        return;
    auto* ptrPart = it->second;
    mapIndex.erase(it);
    KEL::Kel1DIndex objKey;
    objKey.m_lngX = lngAt;
    arrParts.erase(objKey);
    delete ptrPart;
}

// Uses find and not operator[], which would insert a null entry for each missed lookup;
// ResetAllCellMembers calls every entry without a null check.
template <class Index>
typename Index::mapped_type FindPart(Index& mapIndex, long lngAt)
{
    auto it = mapIndex.find(lngAt);
    return it == mapIndex.end() ? nullptr : it->second;
}

} // namespace

KvGridView::KvGridView(KvCore::KvObject* ptrParent)
    : KvFrame(ptrParent), m_intNumFixedRows(0), m_intNumFixedCols(0), m_intDefCellWidth(50), m_intDefCellHeight(25),
      m_blnFixedRowSel(false), m_blnFixedColSel(false), m_horizScrollPolicy(ScrollBarAsNeeded),
      m_vertScrollPolicy(ScrollBarAsNeeded), m_viewMaxSize(0, 0), m_objSelection(this), m_objHorizScrollBar(this),
      m_objVertScrollBar(this), m_lngRowCount(0), m_lngColCount(0), m_blnShiftDown(false), m_lngFirstRow(0),
      m_lngLastRow(0), m_lngFirstCol(0), m_lngLastCol(0), m_objScrollPos(0, 0, 0), m_blnCellsEditable(true)
{
    m_strType = "KvGridView";
    m_objBackBrush = KvCore::KvBrush(KvCore::KvColor(160, 160, 160, 255), KvCore::SolidPattern);
    // From here on a changed bar value scrolls the grid, also when UpdateScrollGeometry sets that
    // value itself.
    m_objHorizScrollBar.m_sigValueChanged.SlotConnect(this, &KvGridView::ScrollHorizontal);
    m_objVertScrollBar.m_sigValueChanged.SlotConnect(this, &KvGridView::ScrollVertical);
    // Without its grid the selection cannot look up cells, and its range methods return at once.
    m_objSelection.Set_ptrGrid(this);
}

KvGridView::~KvGridView()
{
    // The bars go before this object's receiver part, which would otherwise
    // reach their signals after them.
    m_objHorizScrollBar.m_sigValueChanged.SlotDisconnect(this);
    m_objVertScrollBar.m_sigValueChanged.SlotDisconnect(this);
    // The records go after the cells, because DeleteAllItems still calls ResetCellMembers on each
    // of them. It leaves the records alive, so the loops below have to delete them.
    DeleteAllItems();
    for (auto& [lngIndex, ptrRow] : m_mapRowIndex)
        delete ptrRow;
    for (auto& [lngIndex, ptrColumn] : m_mapColumnIndex)
        delete ptrColumn;
    m_arrRows.clear();
    m_arrColumns.clear();
}

// ---- the maps and their indexes ----

uint64_t KvGridView::CellKey(long lngRow, long lngCol)
{
    // The row fills the upper 32 bits and the column the lower: row 2, column 3 gives
    // 0x0000000200000003. The casts to uint32_t keep a negative column from spreading its sign
    // bits over the row's half.
    return (static_cast<uint64_t>(static_cast<uint32_t>(lngRow)) << 32) | static_cast<uint32_t>(lngCol);
}

// Every cell is entered in three containers: m_arrCells, the index by CellKey and the creation
// order. Whatever removes a cell has to clear all three. The position must be free, which Resize
// checks before calling.
void KvGridView::AddCell(long lngRow, long lngCol)
{
    auto* ptrCell = new KvGridCell(this);
    ptrCell->Set_lngRow(lngRow);
    ptrCell->Set_lngColumn(lngCol);
    KEL::Kel2DIndex objKey;
    objKey.m_lngX = lngRow;
    objKey.m_lngY = lngCol;
    m_arrCells.insert(objKey, ptrCell);
    m_mapCellIndex[CellKey(lngRow, lngCol)] = ptrCell;
    m_arrCellOrder.push_back(ptrCell);
}

// A position without a cell is ignored, which Resize relies on. The row and column records may
// still list the deleted cell afterwards, so the caller has to finish with ResetAllCellMembers.
void KvGridView::RemoveCell(long lngRow, long lngCol)
{
    auto it = m_mapCellIndex.find(CellKey(lngRow, lngCol));
    if (it == m_mapCellIndex.end())
        return;
    KvGridCell* ptrCell = it->second;
    m_mapCellIndex.erase(it);
    KEL::Kel2DIndex objKey;
    objKey.m_lngX = lngRow;
    objKey.m_lngY = lngCol;
    m_arrCells.erase(objKey);
    // The search result is erased unchecked: a cell found in the index is in the order list too,
    // since AddCell writes both.
    m_arrCellOrder.erase(std::find(m_arrCellOrder.begin(), m_arrCellOrder.end(), ptrCell));
    // The selection must never reach a deleted cell.
    m_objSelection.RemoveSelIndex(ptrCell);
    if (m_objSelection.Get_ptrTopLeft() == ptrCell)
        m_objSelection.Set_ptrTopLeft(nullptr);
    if (m_objSelection.Get_ptrBottomRight() == ptrCell)
        m_objSelection.Set_ptrBottomRight(nullptr);
    delete ptrCell;
}

void KvGridView::AddRow(long lngRow)
{
    AddPart(this, m_arrRows, m_mapRowIndex, lngRow, &KvGridRow::Set_lngRow);
}

void KvGridView::RemoveRow(long lngRow)
{
    RemovePart(m_arrRows, m_mapRowIndex, lngRow);
}

void KvGridView::AddColumn(long lngColumn)
{
    AddPart(this, m_arrColumns, m_mapColumnIndex, lngColumn, &KvGridColumn::Set_lngColumn);
}

void KvGridView::RemoveColumn(long lngColumn)
{
    RemovePart(m_arrColumns, m_mapColumnIndex, lngColumn);
}

void KvGridView::ResetAllCellMembers()
{
    // Every record, also those beyond the counts: none may list a deleted cell.
    for (auto& [lngIndex, ptrRow] : m_mapRowIndex)
        ptrRow->ResetCellMembers();
    for (auto& [lngIndex, ptrColumn] : m_mapColumnIndex)
        ptrColumn->ResetCellMembers();
}

// ---- sizing ----

void KvGridView::UpdateRowColCount()
{
    // The counts are derived from the cells, as highest index plus one, and not from the records.
    // A grid with row records but no cells therefore counts 0 rows and 0 columns.
    m_lngRowCount = 0;
    m_lngColCount = 0;
    if (m_arrCellOrder.empty() || !m_arrCellOrder.front())
        return;
    long lngMaxRow = -1;
    long lngMaxCol = -1;
    for (const KvGridCell* ptrCell : m_arrCellOrder) {
        lngMaxRow = std::max(lngMaxRow, ptrCell->Get_lngRow());
        lngMaxCol = std::max(lngMaxCol, ptrCell->Get_lngColumn());
    }
    m_lngRowCount = static_cast<unsigned long>(lngMaxRow + 1);
    m_lngColCount = static_cast<unsigned long>(lngMaxCol + 1);
}

int KvGridView::Resize(long lngRows, long lngCols)
{
    // A negative count is an empty grid, not a loop over two billion rows.
    lngRows = std::max(lngRows, 0L);
    lngCols = std::max(lngCols, 0L);
    // The old size has to be current, since both halves below work from the difference between old
    // and new.
    UpdateRowColCount();
    const long lngRows0 = static_cast<long>(m_lngRowCount);
    const long lngCols0 = static_cast<long>(m_lngColCount);

    if (lngRows > lngRows0) {
        // A record may already exist beyond the counted rows, for instance after DeleteAllItems,
        // and is then reused with its height.
        for (long r = lngRows0; r < lngRows; ++r) {
            if (!GetRowPtr(r))
                AddRow(r);
            for (long c = 0; c < lngCols; ++c)
                if (!GetCellPtr(r, c))
                    AddCell(r, c);
        }
    } else {
        // Whole old rows go, over the old column count. From 3x3 to 2x2 this removes row 2 with
        // its corner cell (2, 2), which leaves only rows 0 and 1 to the column half.
        for (long r = lngRows; r < lngRows0; ++r) {
            RemoveRow(r);
            for (long c = 0; c < lngCols0; ++c)
                RemoveCell(r, c);
        }
    }
    if (lngCols > lngCols0) {
        for (long c = lngCols0; c < lngCols; ++c) {
            if (!GetColumnPtr(c))
                AddColumn(c);
            // The row half has already filled new rows to the new width. From 2x2 to 3x3 it
            // created (2, 0) to (2, 2), so only (0, 2) and (1, 2) are added here.
            for (long r = 0; r < lngRows; ++r)
                if (!GetCellPtr(r, c))
                    AddCell(r, c);
        }
    } else {
        // Runs over the new row count, so it can meet positions that never had a cell. From 2x3 to
        // 4x2 the new rows 2 and 3 have no column 2, and RemoveCell passes over them.
        for (long c = lngCols; c < lngCols0; ++c) {
            RemoveColumn(c);
            for (long r = 0; r < lngRows; ++r)
                RemoveCell(r, c);
        }
    }
    // The counts come first because the scroll ranges are computed from them. The record lists are
    // rebuilt once at the end, when all cells are in their final state.
    UpdateRowColCount();
    UpdateScrollGeometry();
    ResetAllCellMembers();
    return 1;
}

int KvGridView::DeleteAllItems()
{
    if (m_arrCellOrder.empty())
        return 0;
    // Has to precede the deletion, as the selection holds pointers to these cells.
    m_objSelection.ClearSelection();
    for (KvGridCell* ptrCell : m_arrCellOrder)
        delete ptrCell;
    m_arrCellOrder.clear();
    m_mapCellIndex.clear();
    m_arrCells.clear();
    // Rebuilds the lists from the now empty cell order, so the surviving row and column records
    // drop their pointers to deleted cells.
    ResetAllCellMembers();
    UpdateRowColCount();
    return 1;
}

int KvGridView::InsertRow(std::wstring& /*strName*/, long /*lngRow*/)
{
    return 0;
}

int KvGridView::InsertColumn(std::wstring& /*strName*/, unsigned int /*uintWidth*/, long /*lngColumn*/)
{
    return 0;
}

int KvGridView::DeleteRow(long /*lngRow*/)
{
    return 0;
}

int KvGridView::DeleteColumn(long /*lngColumn*/)
{
    return 0;
}

int KvGridView::SetCellsToDefWidth(KvGridSelection& /*objSelection*/)
{
    return 0;
}

int KvGridView::SetCellsToDefHeight(KvGridSelection& /*objSelection*/)
{
    return 0;
}

// ---- lookups ----

long KvGridView::CountCells()
{
    return static_cast<long>(m_arrCellOrder.size());
}

long KvGridView::CountRows()
{
    return static_cast<long>(m_lngRowCount);
}

long KvGridView::CountColumns()
{
    return static_cast<long>(m_lngColCount);
}

// The index follows the order of creation, not the position. After growing from 2x2 to 3x3, index
// 4 is cell (2, 0) and index 7 is cell (0, 2). An index out of range gives null.
KvGridCell* KvGridView::AtCellPtr(long lngIndex)
{
    if (lngIndex < 0 || static_cast<size_t>(lngIndex) >= m_arrCellOrder.size())
        return nullptr;
    return m_arrCellOrder[static_cast<size_t>(lngIndex)];
}

KvGridCell* KvGridView::GetCellPtr(long lngRow, long lngCol)
{
    auto it = m_mapCellIndex.find(CellKey(lngRow, lngCol));
    return it == m_mapCellIndex.end() ? nullptr : it->second;
}

KvGridRow* KvGridView::GetRowPtr(long lngRow)
{
    return FindPart(m_mapRowIndex, lngRow);
}

KvGridColumn* KvGridView::GetColumnPtr(long lngColumn)
{
    return FindPart(m_mapColumnIndex, lngColumn);
}

int KvGridView::GetRowHeight(long lngRow)
{
    KvGridRow* ptrRow = GetRowPtr(lngRow);
    return ptrRow ? ptrRow->Get_intHeight() : 0;
}

int KvGridView::GetColumnWidth(long lngColumn)
{
    KvGridColumn* ptrColumn = GetColumnPtr(lngColumn);
    return ptrColumn ? ptrColumn->Get_intWidth() : 0;
}

int KvGridView::SetRowHeight(long lngRow, int intHeight)
{
    KvGridRow* ptrRow = GetRowPtr(lngRow);
    // A negative height or a row without a record changes nothing and returns 0. A height below 25
    // is stored as given but still laid out as 25.
    if (intHeight < 0 || !ptrRow)
        return 0;
    ptrRow->Set_intHeight(intHeight);
    UpdateGridCellGeometry();
    PostPaint();
    return 1;
}

int KvGridView::SetColumnWidth(long lngColumn, int intWidth)
{
    KvGridColumn* ptrColumn = GetColumnPtr(lngColumn);
    if (intWidth < 0 || !ptrColumn)
        return 0;
    ptrColumn->Set_intWidth(intWidth);
    UpdateGridCellGeometry();
    PostPaint();
    return 1;
}

KvGridCell* KvGridView::GetCellFromPt(KvPoint3DI objPoint)
{
    // A hidden cell's zero frame still holds (0, 0).
    for (KvGridCell* ptrCell : m_arrCellOrder) {
        if (ptrCell->GetVisible() && ptrCell->Get_objFrame().Contains(objPoint))
            return ptrCell;
    }
    return nullptr;
}

// A missing cell and a hidden one both give the zero rectangle.
KvRectI KvGridView::GetCellRect(int intRow, int intCol)
{
    KvGridCell* ptrCell = GetCellPtr(intRow, intCol);
    return ptrCell ? ptrCell->Get_objFrame() : KvRectI(0, 0, 0, 0);
}

KvPoint3DI KvGridView::GetCellOrigin(long lngRow, long lngCol)
{
    KvGridCell* ptrCell = GetCellPtr(lngRow, lngCol);
    return ptrCell ? ptrCell->Get_objPos() : KvPoint3DI(0, 0, 0);
}

// ---- texts and values ----

std::string KvGridView::GetText(long lngRow, long lngCol)
{
    KvGridCell* ptrCell = GetCellPtr(lngRow, lngCol);
    return ptrCell ? ptrCell->Get_strText() : std::string();
}

void KvGridView::SetText(long lngRow, long lngCol, std::string strText)
{
    // A position without a cell drops the text without notice; the number setters below go through
    // here as well.
    if (KvGridCell* ptrCell = GetCellPtr(lngRow, lngCol))
        ptrCell->Set_strText(strText);
}

void KvGridView::SetIntValue(long lngRow, long lngCol, long lngValue)
{
    char szText[32];
    // The value is cut to 32 bits before printing, so with a 64-bit long 4294967301 is written as
    // 5.
    snprintf(szText, sizeof szText, "%ld", static_cast<long>(static_cast<int32_t>(lngValue)));
    SetText(lngRow, lngCol, szText);
}

void KvGridView::SetDblValue(long lngRow, long lngCol, double dblValue)
{
    // Large values need more than 300 digits before the point.
    char szText[400];
    // The locale is switched for this thread around the one snprintf call and then put back, so
    // that other code on the thread keeps its own number format. The value 1.5 becomes "1.500000".
    locale_t objPrevious = uselocale(CLocale());
    snprintf(szText, sizeof szText, "%6.6f", dblValue);
    uselocale(objPrevious);
    SetText(lngRow, lngCol, szText);
}

long KvGridView::GetIntValue(long lngRow, long lngCol)
{
    KvGridCell* ptrCell = GetCellPtr(lngRow, lngCol);
    if (!ptrCell)
        return 0;
    const std::string strText = ptrCell->Get_strText();
    char* szEnd = nullptr;
    const long long llngValue = strtoll_l(strText.c_str(), &szEnd, 10, CLocale());
    // No digits were read, so the text counts as 0. Trailing text is accepted: "12abc" gives 12.
    if (szEnd == strText.c_str())
        return 0;
    // Out-of-range numbers stop at the 32-bit limits instead of wrapping: "3000000000" gives
    // 2147483647.
    return static_cast<long>(std::clamp<long long>(llngValue, INT32_MIN, INT32_MAX));
}

double KvGridView::GetDblValue(long lngRow, long lngCol)
{
    KvGridCell* ptrCell = GetCellPtr(lngRow, lngCol);
    return ptrCell ? ptrCell->Get_dblValue() : 0.0;
}

void KvGridView::SetEditable(bool blnEditable)
{
    // Kept as well as applied, because every layout sets the cells' flags anew from this member.
    m_blnCellsEditable = blnEditable;
    for (KvGridCell* ptrCell : m_arrCellOrder) {
        const bool blnFixed =
            ptrCell->Get_lngRow() < m_intNumFixedRows || ptrCell->Get_lngColumn() < m_intNumFixedCols;
        ptrCell->Set_blnEditable(blnEditable && !blnFixed);
    }
}

// ---- settings ----

void KvGridView::Set_intNumFixedRows(int intCount)
{
    // Only stores the count. The cells follow at the next UpdateGridCellGeometry, and the scroll
    // range at the next UpdateScrollGeometry.
    m_intNumFixedRows = intCount;
    SetModified(true);
}

void KvGridView::Set_intNumFixedCols(int intCount)
{
    m_intNumFixedCols = intCount;
    SetModified(true);
}

void KvGridView::Set_intDefCellWidth(int intWidth)
{
    m_intDefCellWidth = intWidth;
    SetModified(true);
}

void KvGridView::Set_intDefCellHeight(int intHeight)
{
    m_intDefCellHeight = intHeight;
    SetModified(true);
}

void KvGridView::Set_blnFixedRowSel(bool blnValue)
{
    m_blnFixedRowSel = blnValue;
    SetModified(true);
}

void KvGridView::Set_blnFixedColSel(bool blnValue)
{
    m_blnFixedColSel = blnValue;
    SetModified(true);
}

void KvGridView::Set_horizScrollPolicy(KvScrollBarPolicy objPolicy)
{
    m_horizScrollPolicy = objPolicy;
    SetModified(true);
}

void KvGridView::Set_vertScrollPolicy(KvScrollBarPolicy objPolicy)
{
    m_vertScrollPolicy = objPolicy;
    SetModified(true);
}

void KvGridView::Set_viewMaxSize(const KvCore::KvSizeI& objSize)
{
    m_viewMaxSize = objSize;
    SetModified(true);
}

// ---- geometry and scrolling ----

void KvGridView::Set_objFrame(const KvRectI& objFrame)
{
    // The frame has to be set first, as UpdateScrollGeometry reads m_objFrame. Moving or resizing
    // the grid also takes the scroll bars back to 0.
    KvWidget::Set_objFrame(objFrame);
    UpdateScrollGeometry();
}

void KvGridView::Update()
{
    UpdateGridCellGeometry();
    PostPaint();
}

void KvGridView::UpdateScrollGeometry()
{
    const KvRectI objFrame = m_objFrame;
    // KvRectI takes xMin, xMax, yMin, yMax. For a frame of x 0 to 400 and y 0 to 300 the vertical
    // bar gets x 375 to 400 and y 0 to 275, the horizontal one x 0 to 375 and y 275 to 300. The
    // cells keep x 0 to 375 and y 0 to 275, and the corner between the bars stays free.
    const KvRectI objVert(objFrame.xMax - kBarThickness, objFrame.xMax, objFrame.yMin, objFrame.yMax - kBarThickness);
    const KvRectI objHoriz(objFrame.xMin, objFrame.xMax - kBarThickness, objFrame.yMax - kBarThickness, objFrame.yMax);
    m_objVertScrollBar.Set_objFrame(objVert);
    m_objHorizScrollBar.Set_objFrame(objHoriz);
    Set_objViewFrame(KvRectI(objFrame.xMin, objVert.xMin, objFrame.yMin, objHoriz.yMin));
    m_objVertScrollBar.Set_intMin(0);
    // Scrolling counts whole rows, not pixels, and fixed rows do not scroll: 10 rows with 1 fixed
    // give the range 0 to 9. More fixed rows than rows give 0, not a negative maximum.
    m_objVertScrollBar.Set_intMax(static_cast<int>(std::max(CountRows() - m_intNumFixedRows, 0L)));
    m_objHorizScrollBar.Set_intMin(0);
    m_objHorizScrollBar.Set_intMax(static_cast<int>(std::max(CountColumns() - m_intNumFixedCols, 0L)));
    // Each value change scrolls this view back to the origin.
    m_objVertScrollBar.Set_intValue(0);
    m_objHorizScrollBar.Set_intValue(0);
    PostPaint();
}

// VisibleRange and UpdateGridCellGeometry both have to take sizes from here. With the raw height
// of one and the limited height of the other, rows counted as fitting would run out of the view.
int KvGridView::LaidOutRowHeight(long lngRow)
{
    return std::max(GetRowHeight(lngRow), kMinLaidOutSize);
}

int KvGridView::LaidOutColumnWidth(long lngColumn)
{
    return std::max(GetColumnWidth(lngColumn), kMinLaidOutSize);
}

// Finds the first and last scrolled row (column) that fits whole behind the fixed ones. Take a
// view of y 0 to 100, rows 25 high, 1 fixed row and scroll position 2: the room is 101, the first
// row is 3, and rows 3, 4 and 5 bring the used height to 100. Row 6 would make 125, so the last
// row is 5.
void KvGridView::VisibleRange(bool blnRows, long& lngFirst, long& lngLast)
{
    const long lngCount = blnRows ? CountRows() : CountColumns();
    const long lngFixed = std::clamp<long>(blnRows ? m_intNumFixedRows : m_intNumFixedCols, 0, lngCount);
    const KvRectI objView = m_objViewFrame;
    const int64_t lngRoom = blnRows ? int64_t{objView.yMax} - objView.yMin + 1 : int64_t{objView.xMax} - objView.xMin + 1;
    lngFirst = (blnRows ? m_objScrollPos.y : m_objScrollPos.x) + lngFixed;
    // The layout's own sizes, so that what counts as shown is what fits.
    int64_t lngUsed = 0;
    for (long i = 0; i < lngFixed; ++i)
        lngUsed += blnRows ? LaidOutRowHeight(i) : LaidOutColumnWidth(i);
    // If not even the first row fits, or the position lies past the end, last stays below first,
    // which the layout reads as an empty range.
    lngLast = lngFirst - 1;
    for (long i = lngFirst; i < lngCount; ++i) {
        lngUsed += blnRows ? LaidOutRowHeight(i) : LaidOutColumnWidth(i);
        if (lngUsed > lngRoom)
            break;
        lngLast = i;
    }
}

void KvGridView::UpdateGridCellGeometry()
{
    // Both ranges come before the frames, since they decide which rows and columns take up space.
    VisibleRange(true, m_lngFirstRow, m_lngLastRow);
    VisibleRange(false, m_lngFirstCol, m_lngLastCol);
    const long lngRows = CountRows();
    const long lngCols = CountColumns();

    // Shown rows (columns) follow one another from 0; the others take no space.
    std::vector<KvBand> arrColumns(static_cast<size_t>(lngCols));
    // With columns 50 wide, 1 fixed and column 3 the first scrolled one, column 0 gets 0 to 50,
    // columns 1 and 2 get no width, and column 3 gets 50 to 100. The bands are worked out once and
    // shared by all rows.
    int64_t lngX = 0;
    for (long j = 0; j < lngCols; ++j) {
        const bool blnShown = j < m_intNumFixedCols || (j >= m_lngFirstCol && j <= m_lngLastCol);
        const int64_t lngWidth = blnShown ? LaidOutColumnWidth(j) : 0;
        arrColumns[static_cast<size_t>(j)] = KvBand{blnShown, lngX, lngX + lngWidth};
        lngX += lngWidth;
    }
    const KvCore::KvBrush objFixedBrush(KvCore::KvColor(200, 200, 200, 255), KvCore::SolidPattern);
    int64_t lngY = 0;
    for (long i = 0; i < lngRows; ++i) {
        const bool blnRowShown = i < m_intNumFixedRows || (i >= m_lngFirstRow && i <= m_lngLastRow);
        const int64_t lngHeight = blnRowShown ? LaidOutRowHeight(i) : 0;
        for (long j = 0; j < lngCols; ++j) {
            KvGridCell* ptrCell = GetCellPtr(i, j);
            if (!ptrCell)
                continue;
            const KvBand& objColumn = arrColumns[static_cast<size_t>(j)];
            // A cell is shown only if both its row and its column are. The visibility flag matters
            // as much as the frame, because hit tests and painting check it.
            if (!blnRowShown || !objColumn.blnShown) {
                ptrCell->Set_objFrame(KvRectI(0, 0, 0, 0));
                ptrCell->SetVisible(false);
                ptrCell->Set_blnEditable(false);
                continue;
            }
            ptrCell->Set_objFrame(KvRectI(static_cast<long>(objColumn.lngFrom), static_cast<long>(objColumn.lngTo),
                                          static_cast<long>(lngY), static_cast<long>(lngY + lngHeight)));
            ptrCell->SetVisible(true);
            // Fixed cells are read-only whatever SetEditable says. Their background is set on
            // every layout, so another back brush given to a fixed cell lasts only until the next
            // one.
            if (i < m_intNumFixedRows || j < m_intNumFixedCols) {
                ptrCell->Set_blnEditable(false);
                ptrCell->Set_objBackBrush(objFixedBrush);
            } else {
                ptrCell->Set_blnEditable(m_blnCellsEditable);
            }
        }
        lngY += lngHeight;
    }
}

// Called with the horizontal bar's new value, which is the number of columns scrolled away behind
// the fixed ones. A value out of range is dropped, not clamped.
void KvGridView::ScrollHorizontal(int intPos)
{
    KEL::LocalDebugPrint("KvGridView.txt", "", "ScrollHorizontal reached\n");
    if (m_arrCellOrder.empty() || intPos < GetScrollHorizMin() || intPos > GetScrollHorizMax())
        return;
    // The position is stored before the signals, so a connected slot reads the new one; the cells
    // get their new frames only after the slots have run.
    m_objScrollPos.x = intPos;
    m_lngFirstCol = intPos + m_intNumFixedCols;
    m_sigHorizScrolled.Emit();
    m_sigScrolled.Emit(intPos, 0);
    UpdateGridCellGeometry();
    PostPaint();
}

void KvGridView::ScrollVertical(int intPos)
{
    KEL::LocalDebugPrint("KvGridView.txt", "", "ScrollVertical reached\n");
    if (m_arrCellOrder.empty() || intPos < GetScrollVertMin() || intPos > GetScrollVertMax())
        return;
    m_objScrollPos.y = intPos;
    m_lngFirstRow = intPos + m_intNumFixedRows;
    m_sigVertScrolled.Emit();
    m_sigScrolled.Emit(0, intPos);
    UpdateGridCellGeometry();
    PostPaint();
}

void KvGridView::Scroll(int intDH, int intDV)
{
    if (m_arrCellOrder.empty())
        return;
    // A step of 0 moves nothing, so it announces nothing either.
    bool blnMoved = false;
    // The sum is formed in 64 bits, so that a huge step cannot overflow before the range check.
    // Each axis is checked on its own: from 2 with a maximum of 4, a step of 3 is refused whole,
    // while the other axis may still move.
    const int64_t lngH = int64_t{m_objScrollPos.x} + intDH;
    if (intDH != 0 && lngH >= GetScrollHorizMin() && lngH <= GetScrollHorizMax()) {
        m_objScrollPos.x = static_cast<long>(lngH);
        m_lngFirstCol = static_cast<long>(lngH) + m_intNumFixedCols;
        m_sigHorizScrolled.Emit();
        blnMoved = true;
    }
    const int64_t lngV = int64_t{m_objScrollPos.y} + intDV;
    if (intDV != 0 && lngV >= GetScrollVertMin() && lngV <= GetScrollVertMax()) {
        m_objScrollPos.y = static_cast<long>(lngV);
        m_lngFirstRow = static_cast<long>(lngV) + m_intNumFixedRows;
        m_sigVertScrolled.Emit();
        blnMoved = true;
    }
    if (!blnMoved)
        return;
    m_sigScrolled.Emit(intDH, intDV);
    UpdateGridCellGeometry();
    PostPaint();
}

// ---- input ----

KvCore::KvWidget* KvGridView::SetFocusWidget(const KvPoint3DI& objPoint)
{
    // The point arrives in outer coordinates, and the frames of the grid and its bars are compared
    // after taking off the grid's offset.
    const KvPoint3DI objOffset = RequestOffset();
    const KvPoint3DI objLocal(objPoint.x - objOffset.x, objPoint.y - objOffset.y, 0);
    // Hidden, the grid must leave presses to what lies under it.
    if (!m_blnVisible || !m_objFrame.Contains(objLocal)) {
        m_blnFocus = false;
        return nullptr;
    }
    // The bars are asked before the cells, and a bar that was missed loses its focus flag on the
    // way.
    if (m_objVertScrollBar.Get_objFrame().Contains(objLocal)) {
        m_objVertScrollBar.Set_blnFocus(true);
        return &m_objVertScrollBar;
    }
    m_objVertScrollBar.Set_blnFocus(false);
    if (m_objHorizScrollBar.Get_objFrame().Contains(objLocal)) {
        m_objHorizScrollBar.Set_blnFocus(true);
        return &m_objHorizScrollBar;
    }
    m_objHorizScrollBar.Set_blnFocus(false);
    if (m_arrCellOrder.empty())
        return nullptr;
    for (KvGridCell* ptrCell : m_arrCellOrder) {
        if (!ptrCell->GetVisible())
            continue;
        // Cell frames start at the grid's corner, not at the outer origin, so each cell is tested
        // with its own offset. A press inside the grid but beside every cell goes to the grid
        // itself.
        const KvPoint3DI objCellOffset = ptrCell->RequestOffset();
        if (ptrCell->Get_objFrame().Contains(
                KvPoint3DI(objPoint.x - objCellOffset.x, objPoint.y - objCellOffset.y, 0)))
            return ptrCell;
    }
    return this;
}

int KvGridView::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    // Refreshed on every event, even a null one, because the press handling below reads this
    // member.
    m_blnShiftDown = IsAsyncKeyDown(VK_SHIFT);
    if (!ptrEvent)
        return 0;
    KvPoint3DI objPoint(gRound(ptrEvent->m_objPos.x), gRound(ptrEvent->m_objPos.y), 0);
    if (!m_arrCellOrder.empty()) {
        // Moves the point into the coordinates of the cell frames. The first cell's offset serves
        // for all, as every cell has this grid as its parent.
        const KvPoint3DI objOffset = m_arrCellOrder.front()->RequestOffset();
        objPoint = KvPoint3DI(objPoint.x - objOffset.x, objPoint.y - objOffset.y, 0);
    }
    if (ptrEvent->m_objType == KvCore::MouseLeftPress) {
        KvGridCell* ptrCell = GetCellFromPt(objPoint);
        if (m_blnShiftDown) {
            // A Shift-press beside every cell keeps the rectangle as it is.
            if (!ptrCell)
                return 1;
            // The top-left corner stays where the last plain press put it, so repeated
            // Shift-presses span anew from the same cell. From (1, 1) a Shift-press on (2, 3)
            // selects 6 cells.
            m_objSelection.Set_ptrBottomRight(ptrCell);
            m_objSelection.GetSelectedRange();
        } else {
            m_objSelection.ClearSelection();
            if (ptrCell) {
                // Only the top-left corner is set. ClearSelection left the bottom-right one null,
                // and copy and cut take that to mean a single cell.
                m_objSelection.Set_ptrTopLeft(ptrCell);
                m_objSelection.AddSelIndex(ptrCell);
            }
        }
        PostPaint();
        if (ptrCell)
            m_sigSelectionChanged.Emit();
        return 1;
    }
    // Only the press acts: a release with Control still held would copy,
    // cut or paste a second time.
    if (ptrEvent->m_objType == KvCore::KeyPress && (ptrEvent->m_intModifiers & KvCore::ControlModifier)) {
        switch (static_cast<int>(ptrEvent->m_objKey)) {
        case 'C':
            OnCopy(ptrEvent);
            return 1;
        case 'X':
            OnCut(ptrEvent);
            return 1;
        case 'V':
            OnPaste(ptrEvent);
            return 1;
        default:
            break;
        }
    }
    return 0;
}

// ---- painting ----

int KvGridView::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !m_blnVisible)
        return 0;
    KvCore::KvPainterState objKept(ptrPainter);
    // Kept to put the pen back after each selection outline, so that the next cell is not painted
    // with the outline's pen.
    const KvCore::KvPen objKeptPen = ptrPainter->Get_objPen();
    KvFrame::OnPaint(ptrPainter);
    if (m_arrCellOrder.empty())
        return 0;
    const int intDX = static_cast<int>(m_objFrame.xMin);
    const int intDY = static_cast<int>(m_objFrame.yMin);
    // Cell frames are relative to the grid's corner.
    ptrPainter->KvTranslate(intDX, intDY);
    KvCore::KvPen objOutline;
    objOutline.Set_sngWidth(2.0f);
    KvCore::KvColor objOrange(255, 200, 15, 255);
    objOutline.Set_objColor(objOrange);
    for (KvGridCell* ptrCell : m_arrCellOrder) {
        if (!ptrCell->GetVisible())
            continue;
        ptrCell->OnPaint(ptrPainter);
        // Looks the cell up by position in the whole selection list, so the cost of painting grows
        // with visible cells times selected cells.
        if (!m_objSelection.GetCell(static_cast<int>(ptrCell->Get_lngRow()), static_cast<int>(ptrCell->Get_lngColumn())))
            continue;
        ptrPainter->Set_objPen(objOutline);
        KvRectI objCellFrame = ptrCell->Get_objFrame();
        ptrPainter->KvDrawFrame(objCellFrame, false);
        KvCore::KvPen objPen = objKeptPen;
        ptrPainter->Set_objPen(objPen);
    }
    // Has to be undone before the bars are painted: their frames were built from m_objFrame and
    // already include the grid's position.
    ptrPainter->KvTranslate(-intDX, -intDY);
    m_objVertScrollBar.OnPaint(ptrPainter);
    m_objHorizScrollBar.OnPaint(ptrPainter);
    return 1;
}

// ---- clipboard ----

bool KvGridView::SelectionText(std::string& strText)
{
    // Returns false when there is nothing to copy. With only a top-left cell the result is its
    // bare text.
    KvGridCell* ptrTopLeft = m_objSelection.Get_ptrTopLeft();
    if (!ptrTopLeft)
        return false;
    KvGridCell* ptrBottomRight = m_objSelection.Get_ptrBottomRight();
    if (!ptrBottomRight) {
        strText = ptrTopLeft->Get_strText();
        return true;
    }
    const long lngRow0 = ptrTopLeft->Get_lngRow();
    const long lngCol0 = ptrTopLeft->Get_lngColumn();
    const long lngRow1 = ptrBottomRight->Get_lngRow();
    const long lngCol1 = ptrBottomRight->Get_lngColumn();
    // An empty rectangle would only replace another program's text by nothing.
    if (lngRow1 < lngRow0 || lngCol1 < lngCol0)
        return false;
    // Columns are parted by tabs and rows by line feeds, with none at the end: a 2x2 selection of
    // a, b, c, d gives "a\tb\nc\td". A position without a selected cell still gets its separator,
    // so the later fields stay in their columns.
    strText.clear();
    for (long r = lngRow0; r <= lngRow1; ++r) {
        if (r > lngRow0)
            strText += '\n';
        for (long c = lngCol0; c <= lngCol1; ++c) {
            if (c > lngCol0)
                strText += '\t';
            if (KvGridCell* ptrCell = m_objSelection.GetCell(static_cast<int>(r), static_cast<int>(c)))
                strText += ptrCell->Get_strText();
        }
    }
    return true;
}

void KvGridView::OnCopy(KvCore::KvEvent* ptrEvent)
{
    std::string strText;
    // The window is stored before m_winID is used, and without a selected text the clipboard is
    // left alone.
    if (!ptrEvent || !StoreRootWindow(*this) || !SelectionText(strText))
        return;
    WriteClipboardText(m_winID, strText);
}

void KvGridView::OnCut(KvCore::KvEvent* ptrEvent)
{
    std::string strText;
    if (!ptrEvent || !StoreRootWindow(*this) || !SelectionText(strText))
        return;
    // The cells keep their texts unless the clipboard took them.
    if (WriteClipboardText(m_winID, strText) != 1)
        return;
    // No null check is needed for the top-left cell, because SelectionText has returned true only
    // if there is one.
    KvGridCell* ptrTopLeft = m_objSelection.Get_ptrTopLeft();
    KvGridCell* ptrBottomRight = m_objSelection.Get_ptrBottomRight();
    if (!ptrBottomRight) {
        ptrTopLeft->SetTextString("");
        return;
    }
    // Walks the same rectangle and the same selection lookup as SelectionText, so exactly the
    // cells whose texts were copied are emptied.
    for (long r = ptrTopLeft->Get_lngRow(); r <= ptrBottomRight->Get_lngRow(); ++r)
        for (long c = ptrTopLeft->Get_lngColumn(); c <= ptrBottomRight->Get_lngColumn(); ++c)
            if (KvGridCell* ptrCell = m_objSelection.GetCell(static_cast<int>(r), static_cast<int>(c)))
                ptrCell->SetTextString("");
}

void KvGridView::OnPaste(KvCore::KvEvent* ptrEvent)
{
    if (!ptrEvent || !StoreRootWindow(*this))
        return;
    std::string strText;
    const int intRead = ReadClipboardText(m_winID, strText);
    if (intRead == 0)
        return;
    KvGridCell* ptrTopLeft = m_objSelection.Get_ptrTopLeft();
    // The text goes in from the top-left cell on, whatever the size of the selection. Without such
    // a cell the grid is only repainted.
    if (intRead == 1 && ptrTopLeft) {
        const long lngCol0 = ptrTopLeft->Get_lngColumn();
        long lngRow = ptrTopLeft->Get_lngRow();
        long lngCol = lngCol0;
        size_t uintStart = 0;
        bool blnSeparated = false;
        // Positions without a cell (beyond the grid) drop their segment.
        auto fnPut = [&](size_t uintEnd) {
            // The captures are by reference, so each call uses the current row, column and segment
            // start.
            if (KvGridCell* ptrCell = GetCellPtr(lngRow, lngCol))
                ptrCell->SetTextString(strText.substr(uintStart, uintEnd - uintStart));
        };
        for (size_t i = 0; i < strText.size(); ++i) {
            if (strText[i] != '\t' && strText[i] != '\n')
                continue;
            // Each separator first stores the segment before it and then moves on. "a\tb\nc"
            // pasted at (2, 1) puts a in (2, 1) and b in (2, 2); the line feed returns to column
            // 1, so c lands in (3, 1).
            fnPut(i);
            uintStart = i + 1;
            blnSeparated = true;
            if (strText[i] == '\t') {
                ++lngCol;
            } else {
                ++lngRow;
                lngCol = lngCol0;
            }
        }
        // The last segment has no separator behind it and is stored here. A text without
        // separators goes whole into the top-left cell.
        if (blnSeparated)
            fnPut(strText.size());
        else
            ptrTopLeft->SetTextString(strText);
    }
    PostPaint();
}

} // namespace KvGui
} // namespace KV
