/*
 * Shows the cells of a table model in a scrolled window of rows and columns. UpdateRowColCount
 * derives the counts and the row and column records from the cells, and UpdateTableGeometry then
 * writes a rectangle and a visible flag into each cell of the model. Painting reads those values
 * back, so anything that moves or resizes a band has to lay out again before it repaints. The
 * scroll bars drive the first row and column through their value signals.
 */
#include "kvgui/KvTableView.h"

#include "KvItemViewParts.h"

namespace KV {
namespace KvGui {

using KvCore::KvPoint3DI;
using KvCore::KvRectI;
using KvCore::KvTableModelIndex;
using namespace ItemViewParts;

KvTableView::KvTableView(KvCore::KvObject* ptrParent)
    : KvFrame(ptrParent), m_objSelColor(255, 255, 0, 255), m_horizScrollPolicy(ScrollBarAsNeeded),
      m_vertScrollPolicy(ScrollBarAsNeeded), m_viewMaxSize(0, 0), m_blnMouseDown(false), m_blnShiftDown(false),
      m_ptrTableModel(nullptr), m_objSelection(nullptr), m_objHorizScrollBar(this), m_objVertScrollBar(this),
      m_lngRowCount(0), m_lngColCount(0), m_lngFirstRow(0), m_lngLastRow(0), m_lngFirstCol(0), m_lngLastCol(0)
{
    m_strType = "KvTableView";
    // The bars count in whole columns and rows, not pixels: their values arrive as the intColumn
    // and intRow of the scroll slots.
    m_objHorizScrollBar.m_sigValueChanged.SlotConnect(this, &KvTableView::ScrollHorizontal);
    m_objVertScrollBar.m_sigValueChanged.SlotConnect(this, &KvTableView::ScrollVertical);
    m_objBackBrush = KvCore::KvBrush(KvCore::KvColor(255, 255, 255, 255), KvCore::SolidPattern);
}

KvTableView::~KvTableView()
{
    m_objHorizScrollBar.m_sigValueChanged.SlotDisconnect(this);
    m_objVertScrollBar.m_sigValueChanged.SlotDisconnect(this);
    // The model is not deleted, as the view only borrows it; the row and column records are the
    // view's own and are deleted below.
    m_ptrTableModel = nullptr;
    DeleteRecords(m_arrRows);
    DeleteRecords(m_arrColumns);
}

// ---- stored settings ----

void KvTableView::Set_objSelColor(const KvCore::KvColor& objColor)
{
    StoreSetting(*this, m_objSelColor, objColor);
}

void KvTableView::Set_horizScrollPolicy(KvScrollBarPolicy objPolicy)
{
    StoreSetting(*this, m_horizScrollPolicy, objPolicy);
}

void KvTableView::Set_vertScrollPolicy(KvScrollBarPolicy objPolicy)
{
    StoreSetting(*this, m_vertScrollPolicy, objPolicy);
}

void KvTableView::Set_viewMaxSize(const KvCore::KvSizeI& objSize)
{
    StoreSetting(*this, m_viewMaxSize, objSize);
}

// ---- records ----

KvTableRow* KvTableView::GetRowPtr(long lngRow)
{
    return FindRecord(m_arrRows, lngRow);
}

KvTableColumn* KvTableView::GetColumnPtr(long lngColumn)
{
    return FindRecord(m_arrColumns, lngColumn);
}

int KvTableView::GetRowHeight(long lngRow)
{
    return BandSize(GetRowPtr(lngRow));
}

int KvTableView::GetColumnWidth(long lngColumn)
{
    return BandSize(GetColumnPtr(lngColumn));
}

int KvTableView::SetRowHeight(long lngRow, int intHeight)
{
    // The layout is passed as a callback because a new height moves the cells of the rows below it
    // as well.
    return SetBandSize(*this, GetRowPtr(lngRow), intHeight, [this] { UpdateTableGeometry(); });
}

int KvTableView::SetColumnWidth(long lngColumn, int intWidth)
{
    return SetBandSize(*this, GetColumnPtr(lngColumn), intWidth, [this] { UpdateTableGeometry(); });
}

// ---- cells ----

KvTableModelIndex* KvTableView::GetCellPtr(unsigned int uintPosition)
{
    // Checks a flat position, counted over all cells of the model. The row and column overload
    // leaves the range to the model's GetIndex.
    if (!m_ptrTableModel || uintPosition >= m_ptrTableModel->CountCells())
        return nullptr;
    return m_ptrTableModel->GetIndex(uintPosition);
}

KvTableModelIndex* KvTableView::GetCellPtr(long lngRow, long lngColumn)
{
    if (!m_ptrTableModel)
        return nullptr;
    return m_ptrTableModel->GetIndex(static_cast<unsigned int>(lngRow), static_cast<unsigned int>(lngColumn));
}

KvRectI KvTableView::GetCellRect(int intRow, int intColumn)
{
    return ItemRect(GetCellPtr(static_cast<long>(intRow), static_cast<long>(intColumn)));
}

KvPoint3DI KvTableView::GetCellOrigin(long lngRow, long lngColumn)
{
    return ItemOrigin(GetCellPtr(lngRow, lngColumn));
}

KvTableModelIndex* KvTableView::GetCellFromPt(KvPoint3DI objPoint)
{
    if (!m_ptrTableModel)
        return nullptr;
    return ItemAtPoint(*m_ptrTableModel, m_ptrTableModel->CountCells(), objPoint);
}

// ---- model and geometry ----

void KvTableView::SetTableModel(KvCore::KvTableItemModel* ptrModel)
{
    // Null is ignored and the present model stays; this call cannot detach a model.
    if (!ptrModel)
        return;
    // A scroll position from the old model may lie beyond the end of a smaller new one.
    m_lngFirstRow = 0;
    m_lngLastRow = 0;
    m_lngFirstCol = 0;
    m_lngLastCol = 0;
    // Only the pointer is kept, so the model must outlive its use by the view.
    m_ptrTableModel = ptrModel;
    m_objSelection.ClearSelection();
    m_objSelection.Set_ptrModel(ptrModel);
    // Counts come first, because both the scroll bars and the cell layout are worked out from
    // them.
    UpdateRowColCount();
    UpdateScrollGeometry();
    UpdateTableGeometry();
    PostPaint();
}

void KvTableView::Reset()
{
    if (!m_ptrTableModel)
        return;
    // The model refreshes before its cells are counted. Unlike SetTableModel, this keeps the first
    // row and column where they were.
    m_ptrTableModel->UpdateModel();
    m_objSelection.Set_ptrModel(m_ptrTableModel);
    m_objSelection.ClearSelection();
    UpdateRowColCount();
    UpdateScrollGeometry();
    UpdateTableGeometry();
    PostPaint();
}

void KvTableView::Set_objFrame(const KvRectI& objFrame)
{
    KvWidget::Set_objFrame(objFrame);
    UpdateScrollGeometry();
}

void KvTableView::UpdateRowColCount()
{
    if (!m_ptrTableModel)
        return;
    // Kept from before the reset below, so that ResizeRecords gets both the old and the new count.
    const uint32_t uintOldRows = m_lngRowCount;
    const uint32_t uintOldCols = m_lngColCount;
    m_lngRowCount = 0;
    m_lngColCount = 0;
    const unsigned int uintCells = m_ptrTableModel->CountCells();
    // An empty model leaves both counts at 0, so the layout loops do not run.
    if (uintCells == 0)
        return;
    KvTableModelIndex* ptrFirst = m_ptrTableModel->GetIndex(0u);
    if (!ptrFirst)
        return;
    // The largest row and column numbers set the size, not the number of cells. Cells at (0, 0)
    // and (4, 2) alone give 5 rows and 3 columns. The search starts from the first cell's numbers.
    uint32_t uintRow = static_cast<uint32_t>(ptrFirst->m_lngRow);
    uint32_t uintCol = static_cast<uint32_t>(ptrFirst->m_lngColumn);
    ForEachItem(*m_ptrTableModel, uintCells, [&](unsigned int, const KvTableModelIndex& objCell) {
        uintRow = std::max(uintRow, static_cast<uint32_t>(objCell.m_lngRow));
        uintCol = std::max(uintCol, static_cast<uint32_t>(objCell.m_lngColumn));
        return true;
    });
    m_lngRowCount = uintRow + 1;
    m_lngColCount = uintCol + 1;
    ResizeRecords(m_arrRows, uintOldRows, m_lngRowCount, this);
    ResizeRecords(m_arrColumns, uintOldCols, m_lngColCount, this);
    // Runs once the records are resized, since each one picks out its own cells by number. Each
    // record goes through all cells of the model: 100 rows over 1000 cells make 100000 lookups.
    for (unsigned int i = 0; i < m_arrRows.size(); ++i)
        m_arrRows.at(i)->ResetCellMembers();
    for (unsigned int i = 0; i < m_arrColumns.size(); ++i)
        m_arrColumns.at(i)->ResetCellMembers();
}

void KvTableView::UpdateScrollGeometry()
{
    PlaceTwoBars(*this, m_objVertScrollBar, m_objHorizScrollBar, m_lngRowCount, m_lngColCount);
}

void KvTableView::UpdateTableGeometry()
{
    if (!m_ptrTableModel)
        return;
    const KvRectI objArea = m_objViewFrame;
    // The last row and column are exclusive. With first row 2 and 4 fitting rows, the last is 6
    // and rows 2 to 5 are shown.
    m_lngLastRow = m_lngFirstRow + FittingBands(m_lngFirstRow, m_lngRowCount, objArea.Height(),
                                                [this](uint32_t r) { return GetRowHeight(static_cast<long>(r)); });
    m_lngLastCol = m_lngFirstCol + FittingBands(m_lngFirstCol, m_lngColCount, objArea.Width(),
                                                [this](uint32_t c) { return GetColumnWidth(static_cast<long>(c)); });
    long lngTop = objArea.yMin;
    for (uint32_t r = 0; r < m_lngRowCount; ++r) {
        const bool blnRowShown = r >= m_lngFirstRow && r < m_lngLastRow;
        // No row is laid out lower than kMinBandSize, even if its record gives less.
        const long lngHeight = std::max(GetRowHeight(static_cast<long>(r)), kMinBandSize);
        long lngLeft = objArea.xMin;
        for (uint32_t c = 0; c < m_lngColCount; ++c) {
            const bool blnShown = blnRowShown && c >= m_lngFirstCol && c < m_lngLastCol;
            const long lngWidth = std::max(GetColumnWidth(static_cast<long>(c)), kMinBandSize);
            KvTableModelIndex* ptrCell = m_ptrTableModel->GetIndex(r, c);
            // All cells are visited, not just those in the window, so that one scrolled out of
            // view loses its old rectangle and visible flag.
            if (ptrCell) {
                ptrCell->m_objRect =
                    blnShown ? KvRectI(lngLeft, lngLeft + lngWidth, lngTop, lngTop + lngHeight) : KvRectI(0, 0, 0, 0);
                ptrCell->m_blnVisible = blnShown;
            }
            // Only columns in the window move the left edge on. With first column 1, widths of 50
            // and the area starting at 0, column 1 spans 0 to 50 and column 2 spans 50 to 100.
            if (c >= m_lngFirstCol && c < m_lngLastCol)
                lngLeft += lngWidth;
        }
        if (blnRowShown)
            lngTop += lngHeight;
    }
}

// ---- painting ----

int KvTableView::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter)
        return 0;
    // The view's own text is never drawn.
    m_blnDrawFrameText = false;
    // The lambda uses the model without a check; PaintView is told through its third argument
    // whether there is one.
    auto fnCells = [&](KvCore::KvBrush& objBackBrush) {
        KvCore::KvBrush objSelBrush(m_objSelColor, KvCore::SolidPattern);
        // Just the rows and columns of the last layout are walked, so the cost follows the window
        // and not the table.
        for (uint32_t r = m_lngFirstRow; r < m_lngLastRow; ++r) {
            for (uint32_t c = m_lngFirstCol; c < m_lngLastCol; ++c) {
                KvTableModelIndex* ptrCell = m_ptrTableModel->GetIndex(r, c);
                if (ptrCell && ptrCell->m_blnVisible)
                    PaintItem(*ptrPainter, ptrCell->m_objRect, ptrCell->m_strText, m_objSelection.IsSelected(ptrCell),
                              true, objSelBrush, objBackBrush);
            }
        }
    };
    return PaintView(*this, *ptrPainter, m_ptrTableModel != nullptr, fnCells,
                     {&m_objVertScrollBar, &m_objHorizScrollBar});
}

// ---- scrolling ----

void KvTableView::ScrollHorizontal(int intColumn)
{
    // The order of the tests matters: MoveFirstBand changes m_lngFirstCol, so it must not run
    // without a model that has cells.
    if (!m_ptrTableModel || m_ptrTableModel->CountCells() == 0 ||
        !MoveFirstBand(intColumn, m_objHorizScrollBar, m_lngFirstCol, m_sigHorizScrolled))
        return;
    // The row argument is 0 here whatever row is on top; a slot that needs the position must not
    // take it from this signal.
    m_sigScrolled.Emit(intColumn, 0);
    UpdateTableGeometry();
    PostPaint();
}

void KvTableView::ScrollVertical(int intRow)
{
    if (!m_ptrTableModel || m_ptrTableModel->CountCells() == 0 ||
        !MoveFirstBand(intRow, m_objVertScrollBar, m_lngFirstRow, m_sigVertScrolled))
        return;
    m_sigScrolled.Emit(0, intRow);
    UpdateTableGeometry();
    PostPaint();
}

void KvTableView::Scroll(int intColumn, int intRow)
{
    if (!m_ptrTableModel || m_ptrTableModel->CountCells() == 0)
        return;
    // Both moves run before the results are tested; joined in one condition, a move of the column
    // could skip the row. One signal, one layout and one repaint then serve both directions.
    const bool blnColumnMoved = MoveFirstBand(intColumn, m_objHorizScrollBar, m_lngFirstCol, m_sigHorizScrolled);
    const bool blnRowMoved = MoveFirstBand(intRow, m_objVertScrollBar, m_lngFirstRow, m_sigVertScrolled);
    if (!blnColumnMoved && !blnRowMoved)
        return;
    // Carries the values asked for, also for a direction that did not move.
    m_sigScrolled.Emit(intColumn, intRow);
    UpdateTableGeometry();
    PostPaint();
}

// ---- input ----

int KvTableView::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    auto fnPress = [this](const KvPoint3DI& objPoint) {
        // With shift down the top left cell stays as the anchor, and only the far corner is
        // dropped and set anew from the cell under the point. A plain press drops the anchor too
        // and starts a new selection.
        if (m_blnShiftDown) {
            m_objSelection.Set_ptrBottomRight(nullptr);
            ExtendSelection(m_objSelection, GetCellFromPt(objPoint), m_sigSelectionChanged);
        } else {
            m_objSelection.ClearSelection();
            m_objSelection.Set_ptrTopLeft(nullptr);
            SelectItem(m_objSelection, GetCellFromPt(objPoint), m_sigSelectionChanged);
        }
    };
    // The flags and the selection go in with the press handler, which reads m_blnShiftDown from
    // the view when it is called.
    return HandleViewInput(*this, ptrEvent, m_blnShiftDown, m_blnMouseDown, m_objSelection, m_sigSelectionChanged,
                           fnPress);
}

KvCore::KvWidget* KvTableView::SetFocusWidget(const KvPoint3DI& objPoint)
{
    KvCore::KvWidget* ptrTarget = FocusTarget(*this, objPoint, {&m_objVertScrollBar, &m_objHorizScrollBar});
    // With no target for the point, the view gives up its own focus flag.
    if (!ptrTarget)
        m_blnFocus = false;
    return ptrTarget;
}

} // namespace KvGui
} // namespace KV
