/*
 * Shows a tree model as indented rows and lets the user scroll, expand and select them. Rows go by
 * position: the root and the nodes under expanded parents are counted from 1, parents before
 * children, and those after m_lngFirstRow up to m_lngLastRow are on screen. UpdateTreeGeometry
 * writes the rectangles of the shown nodes into the model's nodes, where painting and hit testing
 * read them, so it must run after a change of model, scroll position or expansion. On a model
 * change the counts come first, then the scroll bars, then the tree geometry.
 */
#include "kvgui/KvTreeView.h"

#include <algorithm>

#include "KvItemViewParts.h"

namespace KV {
namespace KvGui {

using KvCore::KvPoint3DI;
using KvCore::KvRectI;
using KvCore::KvTreeModelIndex;
using namespace ItemViewParts;

namespace {

// Used both to count the rows that fit and to place them; the two must agree, or nodes would be
// placed past the last fitting row.
const int kRowHeight = 25;
// Node rows end this far right of the frame's left edge.
const int kColumnWidth = 300;
const int kExpanderSize = 10;

// The model's listed nodes (the root is not among them) in creation order,
// walked along the list rather than by position, which would walk it again
// for every node; fnVisit returns false to stop.
template <class F>
void ForEachListed(KV::KvCore::KvTreeItemModel& objModel, F&& fnVisit)
{
    KV::KvCore::KvTreeItemModel::NodeList* ptrNodes = objModel.GetModelMapPtr();
    // The walk starts at the entry after begin(), and a null link ends it just as end() does.
    for (auto* ptrEntry = ptrNodes->begin()->m_ptrNext; ptrEntry && ptrEntry != ptrNodes->end();
         ptrEntry = ptrEntry->m_ptrNext) {
        // An entry without an item is stepped over and does not stop the walk.
        if (ptrEntry->m_objItem && !fnVisit(ptrEntry->m_objItem))
            return;
    }
}

} // namespace

KvTreeView::KvTreeView(KvCore::KvObject* ptrParent)
    : KvFrame(ptrParent), m_objSelColor(255, 255, 0, 255), m_horizScrollPolicy(ScrollBarAsNeeded),
      m_vertScrollPolicy(ScrollBarAsNeeded), m_viewMaxSize(0, 0), m_intTab(10), m_blnDrawGrid(false), m_blnMouseDown(false), m_blnShiftDown(false),
      m_ptrTreeModel(nullptr), m_objSelection(nullptr), m_objHorizScrollBar(this), m_objVertScrollBar(this),
      m_lngRowCount(0), m_lngColCount(0), m_lngFirstRow(0), m_lngLastRow(0), m_lngFirstCol(0), m_lngLastCol(0)
{
    m_strType = "KvTreeView";
    // A bar's value is taken as the index of the first column or row to show.
    m_objHorizScrollBar.m_sigValueChanged.SlotConnect(this, &KvTreeView::ScrollHorizontal);
    m_objVertScrollBar.m_sigValueChanged.SlotConnect(this, &KvTreeView::ScrollVertical);
    m_objHorizScrollBar.Set_intDelta(2);
    m_objVertScrollBar.Set_intDelta(2);
    // Column 0 has its record before there is a model, as wide as the node rows.
    KvTableColumn* ptrColumn = NewRecord(m_arrColumns, this, 0);
    ptrColumn->Set_intWidth(kColumnWidth);
    m_arrColumns.insert(RecordKey(0), ptrColumn);
}

KvTreeView::~KvTreeView()
{
    // The bars are cut off first, so that no scroll call can reach the view while its records are
    // being deleted.
    m_objHorizScrollBar.m_sigValueChanged.SlotDisconnect(this);
    m_objVertScrollBar.m_sigValueChanged.SlotDisconnect(this);
    // The model is let go, not deleted: it belongs to whoever passed it to SetTreeModel and must
    // outlive its use here.
    m_ptrTreeModel = nullptr;
    DeleteRecords(m_arrRows);
    DeleteRecords(m_arrColumns);
}

// ---- stored settings ----

void KvTreeView::Set_objSelColor(const KvCore::KvColor& objColor)
{
    StoreSetting(*this, m_objSelColor, objColor);
}

void KvTreeView::Set_horizScrollPolicy(KvScrollBarPolicy objPolicy)
{
    StoreSetting(*this, m_horizScrollPolicy, objPolicy);
}

void KvTreeView::Set_vertScrollPolicy(KvScrollBarPolicy objPolicy)
{
    StoreSetting(*this, m_vertScrollPolicy, objPolicy);
}

void KvTreeView::Set_viewMaxSize(const KvCore::KvSizeI& objSize)
{
    StoreSetting(*this, m_viewMaxSize, objSize);
}

void KvTreeView::Set_intTab(int intTab)
{
    StoreSetting(*this, m_intTab, intTab);
}

void KvTreeView::Set_blnDrawGrid(bool blnDrawGrid)
{
    StoreSetting(*this, m_blnDrawGrid, blnDrawGrid);
}

// ---- records ----

KvTableRow* KvTreeView::GetRowPtr(long lngRow)
{
    return FindRecord(m_arrRows, lngRow);
}

KvTableColumn* KvTreeView::GetColumnPtr(long lngColumn)
{
    return FindRecord(m_arrColumns, lngColumn);
}

int KvTreeView::GetRowHeight(long lngRow)
{
    return BandSize(GetRowPtr(lngRow));
}

int KvTreeView::GetColumnWidth(long lngColumn)
{
    return BandSize(GetColumnPtr(lngColumn));
}

int KvTreeView::SetRowHeight(long lngRow, int intHeight)
{
    return SetBandSize(*this, GetRowPtr(lngRow), intHeight, [this] { UpdateTreeGeometry(); });
}

int KvTreeView::SetColumnWidth(long lngColumn, int intWidth)
{
    return SetBandSize(*this, GetColumnPtr(lngColumn), intWidth, [this] { UpdateTreeGeometry(); });
}

// ---- nodes ----

KvTreeModelIndex* KvTreeView::GetCellPtr(unsigned int uintPosition)
{
    // The count is tested for being positive before the cast, since a negative one would become a
    // huge unsigned number and let every position through.
    if (!m_ptrTreeModel || m_ptrTreeModel->CountRows() <= 0 ||
        uintPosition >= static_cast<unsigned int>(m_ptrTreeModel->CountRows()))
        return nullptr;
    return m_ptrTreeModel->GetIndex(uintPosition, 0u);
}

KvTreeModelIndex* KvTreeView::GetCellPtr(long lngRow, long lngColumn)
{
    if (!m_ptrTreeModel)
        return nullptr;
    return m_ptrTreeModel->GetIndex(static_cast<unsigned int>(lngRow), static_cast<unsigned int>(lngColumn));
}

KvRectI KvTreeView::GetCellRect(int intRow, int intColumn)
{
    return ItemRect(GetCellPtr(static_cast<long>(intRow), static_cast<long>(intColumn)));
}

KvPoint3DI KvTreeView::GetCellOrigin(long lngRow, long lngColumn)
{
    return ItemOrigin(GetCellPtr(lngRow, lngColumn));
}

// Finds the node whose row or expander box holds the point, or null. The root is drawn but is not
// in the walked list, so a point on its row finds nothing.
KvTreeModelIndex* KvTreeView::GetCellFromPt(KvPoint3DI objPoint)
{
    if (!m_ptrTreeModel)
        return nullptr;
    KvTreeModelIndex* ptrHit = nullptr;
    ForEachListed(*m_ptrTreeModel, [&](KvTreeModelIndex* ptrNode) {
        if (HitsRect(ptrNode->m_objRect, objPoint) || HitsRect(ptrNode->m_objExpanderRect, objPoint))
            ptrHit = ptrNode;
        // Stops at the first hit, so where rectangles overlap the node created earlier wins.
        return ptrHit == nullptr;
    });
    return ptrHit;
}

// ---- model and geometry ----

void KvTreeView::SetTreeModel(KvCore::KvTreeItemModel* ptrModel)
{
    // A null model is ignored and the current one stays in place.
    if (!ptrModel)
        return;
    // The old scroll position means nothing in another model, so the view starts at its top left
    // again.
    m_lngFirstRow = 0;
    m_lngLastRow = 0;
    m_lngFirstCol = 0;
    m_lngLastCol = 0;
    m_ptrTreeModel = ptrModel;
    m_objSelection.ClearSelection();
    m_objSelection.Set_ptrModel(ptrModel);
    // The bars are placed from these counts, and the tree geometry uses them too, so they are
    // refreshed before both.
    UpdateRowColCount();
    UpdateScrollGeometry();
    UpdateTreeGeometry();
    PostPaint();
}

// Takes in changed content of the same model. Unlike SetTreeModel it keeps the first row and
// column, so the view does not jump to the top.
void KvTreeView::Reset()
{
    if (!m_ptrTreeModel)
        return;
    m_objSelection.Set_ptrModel(m_ptrTreeModel);
    m_objSelection.ClearSelection();
    UpdateRowColCount();
    UpdateScrollGeometry();
    UpdateTreeGeometry();
    PostPaint();
}

void KvTreeView::Set_objFrame(const KvRectI& objFrame)
{
    KvWidget::Set_objFrame(objFrame);
    UpdateScrollGeometry();
}

void KvTreeView::UpdateRowColCount()
{
    if (!m_ptrTreeModel)
        return;
    // The old counts are saved before they are overwritten, because ResizeRecords needs both to
    // bring the records from one number to the other.
    const uint32_t uintOldRows = m_lngRowCount;
    const uint32_t uintOldCols = m_lngColCount;
    // Clamped while still signed: a count of -1 would otherwise turn into 4294967295 rows.
    m_lngRowCount = static_cast<uint32_t>(std::max(m_ptrTreeModel->CountRows(), 0));
    m_lngColCount = static_cast<uint32_t>(std::max(m_ptrTreeModel->CountCols(), 0));
    ResizeRecords(m_arrRows, uintOldRows, m_lngRowCount, this);
    ResizeRecords(m_arrColumns, uintOldCols, m_lngColCount, this);
}

void KvTreeView::UpdateScrollGeometry()
{
    PlaceTwoBars(*this, m_objVertScrollBar, m_objHorizScrollBar, m_lngRowCount, m_lngColCount);
}

// Empties the rectangles of all listed nodes, on screen or not.
void KvTreeView::ClearGeometry()
{
    if (!m_ptrTreeModel)
        return;
    ForEachListed(*m_ptrTreeModel, [](KvTreeModelIndex* ptrNode) {
        ptrNode->m_objRect = KvRectI(0, 0, 0, 0);
        ptrNode->m_objExpanderRect = KvRectI(0, 0, 0, 0);
        return true;
    });
}

void KvTreeView::UpdateTreeGeometry()
{
    if (!m_ptrTreeModel)
        return;
    // The walk below does not enter collapsed nodes. Without this their children would keep the
    // rectangles of an earlier layout and still be hit by presses on rows that now show something
    // else.
    ClearGeometry();
    const KvRectI objArea = m_objViewFrame;
    // Every node's position is reachable, the root's included: the rows
    // shown start at position m_lngFirstRow + 1.
    const uint32_t uintPositions = m_lngRowCount + 1;
    // The last row is the position of the last one shown, not one past it. If four rows fit from
    // first row 2, it becomes 6 and positions 3 to 6 are shown.
    m_lngLastRow = m_lngFirstRow + FittingBands(m_lngFirstRow, uintPositions, objArea.Height(),
                                                [](uint32_t) { return kRowHeight; });
    m_lngLastCol = m_lngFirstCol + FittingBands(m_lngFirstCol, m_lngColCount, objArea.Width(),
                                                [this](uint32_t c) { return GetColumnWidth(static_cast<long>(c)); });
    // One counter is shared by the whole walk, so a node's next sibling goes on counting where the
    // node's last shown descendant left off.
    uint32_t uintPosition = 0;
    UpdateNodeGeometry(m_ptrTreeModel->GetRootNodePtr(), uintPosition);
}

// Counts the node, gives it its rectangles if its position is on screen, then does the same for
// its children when it is expanded. OnPaintNode counts in the same way, and the two must stay in
// step.
void KvTreeView::UpdateNodeGeometry(KvTreeModelIndex* ptrNode, uint32_t& uintPosition)
{
    if (!ptrNode || !m_ptrTreeModel)
        return;
    ++uintPosition;
    // A node scrolled out of view gets empty rectangles, but the walk goes on, since its children
    // may be on screen.
    if (uintPosition <= m_lngFirstRow || uintPosition > m_lngLastRow) {
        ptrNode->m_objRect = KvRectI(0, 0, 0, 0);
        ptrNode->m_objExpanderRect = KvRectI(0, 0, 0, 0);
    } else {
        const long lngFrameLeft = m_objFrame.xMin;
        // Positions count from 1, hence the extra 1 taken off: with first row 2, position 3 lands
        // at the very top and position 6 lies 75 pixels lower.
        const long lngTop = m_objViewFrame.yMin + static_cast<long>(uintPosition - m_lngFirstRow - 1) * kRowHeight;
        if (ptrNode == m_ptrTreeModel->GetRootNodePtr()) {
            ptrNode->m_objRect = KvRectI(lngFrameLeft, lngFrameLeft + kColumnWidth, lngTop, lngTop + kRowHeight);
        } else {
            long lngLeft = lngFrameLeft;
            // 64 bits: a deep level times the tab must not wrap into range.
            const int64_t lngIndent = int64_t{ptrNode->m_lngLevel} * m_intTab;
            // At level 2 with a tab of 10 the indent is 20, so the text starts 30 pixels from the
            // frame's left edge and the expander fills pixels 20 to 30. From level 30 on the
            // indent reaches 300 and the row starts at the left edge.
            if (lngIndent < kColumnWidth)
                lngLeft = lngFrameLeft + static_cast<long>(lngIndent) + kExpanderSize;
            ptrNode->m_objRect = KvRectI(lngLeft, lngFrameLeft + kColumnWidth, lngTop, lngTop + kRowHeight);
            // A leaf gets an empty box, which keeps it from being drawn with a triangle.
            ptrNode->m_objExpanderRect = ptrNode->HasChildren()
                                             ? KvRectI(lngLeft - kExpanderSize, lngLeft, lngTop, lngTop + kExpanderSize)
                                             : KvRectI(0, 0, 0, 0);
        }
    }
    if (!ptrNode->m_blnExpanded)
        return;
    // As in the model's list, the first child is the entry after begin().
    auto& arrChildren = ptrNode->m_arrChildren;
    for (auto* ptrChild = arrChildren.begin()->m_ptrNext; ptrChild && ptrChild != arrChildren.end();
         ptrChild = ptrChild->m_ptrNext)
        UpdateNodeGeometry(ptrChild->m_objItem, uintPosition);
}

// ---- painting ----

int KvTreeView::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter)
        return 0;
    // The view's own text is never drawn.
    m_blnDrawFrameText = false;
    // The lambda uses the model without a check of its own, so it may run only when the flag
    // passed to PaintView below is true.
    auto fnNodes = [&](KvCore::KvBrush&) {
        uint32_t uintPosition = 0;
        OnPaintNode(ptrPainter, m_ptrTreeModel->GetRootNodePtr(), uintPosition);
    };
    return PaintView(*this, *ptrPainter, m_ptrTreeModel != nullptr, fnNodes,
                     {&m_objVertScrollBar, &m_objHorizScrollBar});
}

void KvTreeView::OnPaintNode(KvCore::KvPainter* ptrPainter, KvTreeModelIndex* ptrNode, uint32_t& uintPosition)
{
    // When no row fits, the two bounds are equal and the whole walk is spared.
    if (!ptrPainter || !ptrNode || !m_ptrTreeModel || m_lngLastRow == m_lngFirstRow)
        return;
    ++uintPosition;
    // An invisible node is not drawn but has been counted, so its row stays blank and the rows
    // below do not move up. Its children are still walked if it is expanded.
    if (uintPosition > m_lngFirstRow && uintPosition <= m_lngLastRow && ptrNode->m_blnVisible) {
        KvCore::KvBrush objBackBrush = Get_objBackBrush();
        // The root has no expander box to draw into.
        if (ptrNode->HasChildren() && !IsEmptyRect(ptrNode->m_objExpanderRect)) {
            KvCore::KvBrush objBlack(KvCore::KvColor(0, 0, 0, 255), KvCore::SolidPattern);
            ptrPainter->Set_objBrush(objBlack);
            if (ptrNode->m_blnExpanded)
                ptrPainter->KvDrawTriangleDown(ptrNode->m_objExpanderRect, 0, false);
            else
                ptrPainter->KvDrawTriangleRight(ptrNode->m_objExpanderRect, 0, false);
        }
        KvCore::KvBrush objSelBrush(m_objSelColor, KvCore::SolidPattern);
        PaintItem(*ptrPainter, ptrNode->m_objRect, ptrNode->m_strText, m_objSelection.IsSelected(ptrNode),
                  m_blnDrawGrid, objSelBrush, objBackBrush);
    }
    if (!ptrNode->m_blnExpanded)
        return;
    auto& arrChildren = ptrNode->m_arrChildren;
    for (auto* ptrChild = arrChildren.begin()->m_ptrNext; ptrChild && ptrChild != arrChildren.end();
         ptrChild = ptrChild->m_ptrNext)
        OnPaintNode(ptrPainter, ptrChild->m_objItem, uintPosition);
}

// ---- scrolling ----

void KvTreeView::ScrollHorizontal(int intColumn)
{
    if (!m_ptrTreeModel || m_ptrTreeModel->CountRows() <= 0 ||
        !MoveFirstBand(intColumn, m_objHorizScrollBar, m_lngFirstCol, m_sigHorizScrolled))
        return;
    // The 0 says that the rows did not move; it is not the row now at the top. Slots run before
    // the nodes are laid out again, so they still find the old rectangles.
    m_sigScrolled.Emit(intColumn, 0);
    UpdateTreeGeometry();
    PostPaint();
}

void KvTreeView::ScrollVertical(int intRow)
{
    if (!m_ptrTreeModel || m_ptrTreeModel->CountRows() <= 0 ||
        !MoveFirstBand(intRow, m_objVertScrollBar, m_lngFirstRow, m_sigVertScrolled))
        return;
    m_sigScrolled.Emit(0, intRow);
    UpdateTreeGeometry();
    PostPaint();
}

void KvTreeView::Scroll(int intColumn, int intRow)
{
    if (!m_ptrTreeModel || m_ptrTreeModel->CountRows() <= 0)
        return;
    // Both moves are made before either result is tested. Joined in one condition, a moved column
    // would keep the row from being moved at all.
    const bool blnColumnMoved = MoveFirstBand(intColumn, m_objHorizScrollBar, m_lngFirstCol, m_sigHorizScrolled);
    const bool blnRowMoved = MoveFirstBand(intRow, m_objVertScrollBar, m_lngFirstRow, m_sigVertScrolled);
    if (!blnColumnMoved && !blnRowMoved)
        return;
    // One signal, one layout and one paint cover both directions.
    m_sigScrolled.Emit(intColumn, intRow);
    UpdateTreeGeometry();
    PostPaint();
}

// ---- input ----

int KvTreeView::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    auto fnPress = [this](const KvPoint3DI& objPoint) {
        if (m_blnShiftDown) {
            // Announced only: the selection stays as it is.
            if (GetCellFromPt(objPoint))
                m_sigSelectionChanged.Emit();
            return;
        }
        // Cleared before the hit is known, so a press on an expander drops the selection too, and
        // does so without emitting m_sigSelectionChanged here.
        m_objSelection.ClearSelection();
        KvTreeModelIndex* ptrNode = GetCellFromPt(objPoint);
        // GetCellFromPt also answers for the row, so the expander box is tested again to tell a
        // toggle from a selection.
        if (ptrNode && HitsRect(ptrNode->m_objExpanderRect, objPoint)) {
            ptrNode->m_blnExpanded = !ptrNode->m_blnExpanded;
            // The nodes below have changed position, and the next press must find them in their
            // new places.
            UpdateTreeGeometry();
            return;
        }
        SelectItem(m_objSelection, ptrNode, m_sigSelectionChanged);
    };
    return HandleViewInput(*this, ptrEvent, m_blnShiftDown, m_blnMouseDown, m_objSelection, m_sigSelectionChanged,
                           fnPress);
}

KvCore::KvWidget* KvTreeView::SetFocusWidget(const KvPoint3DI& objPoint)
{
    KvCore::KvWidget* ptrTarget = FocusTarget(*this, objPoint, {&m_objVertScrollBar, &m_objHorizScrollBar});
    // When neither the view nor one of its bars takes the point, the view gives up its own focus
    // flag.
    if (!ptrTarget)
        m_blnFocus = false;
    return ptrTarget;
}

} // namespace KvGui
} // namespace KV
