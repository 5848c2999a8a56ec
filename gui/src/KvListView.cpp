/*
 * Shows a list model's items as rows of fixed height beside a vertical scroll bar, with selection
 * by mouse. A new or refreshed model is counted first, then the bar gets its range, then
 * UpdateListGeometry writes a rectangle into each item. Painting and hit tests rely on those
 * stored rectangles, so whatever changes the first row, the model or the item area has to lead to
 * a new layout. The bar scrolls the view through its value signal, which is connected to
 * ScrollVertical.
 */
#include "kvgui/KvListView.h"

#include "KvItemViewParts.h"

namespace KV {
namespace KvGui {

using KvCore::KvListModelIndex;
using KvCore::KvPoint3DI;
using KvCore::KvRectI;
using namespace ItemViewParts;

namespace {

const int kRowHeight = 25;

// Size() may be negative: that is no item.
unsigned int CountItems(KvCore::KvListItemModel& objModel)
{
    // Without the clamp a size of -1 would turn into 4294967295 positions to walk.
    return static_cast<unsigned int>(std::max(objModel.Size(), 0));
}

} // namespace

KvListView::KvListView(KvCore::KvObject* ptrParent)
    : KvFrame(ptrParent), m_objSelColor(255, 255, 255, 255), m_objVertScrollBar(this), m_lngRowCount(0),
      m_lngFirstRow(0), m_lngLastRow(0), m_blnMouseDown(false), m_blnShiftDown(false), m_ptrListModel(nullptr),
      m_objSelection(nullptr)
{
    m_strType = "KvListView";
    // The model is still null here, so a value signal arriving before SetListModel is ignored by
    // ScrollVertical.
    m_objVertScrollBar.m_sigValueChanged.SlotConnect(this, &KvListView::ScrollVertical);
}

KvListView::~KvListView()
{
    // Disconnected while the view's members still exist, so the bar can no longer call into a view
    // being destroyed.
    m_objVertScrollBar.m_sigValueChanged.SlotDisconnect(this);
    // The pointer is only dropped: the view does not delete the model.
    m_ptrListModel = nullptr;
}

void KvListView::Set_objSelColor(const KvCore::KvColor& objColor)
{
    StoreSetting(*this, m_objSelColor, objColor);
}

// ---- model and geometry ----

void KvListView::SetListModel(KvCore::KvListItemModel* ptrModel)
{
    // Null is ignored, so the current model stays in place.
    if (!ptrModel)
        return;
    m_lngFirstRow = 0;
    m_lngLastRow = 0;
    m_ptrListModel = ptrModel;
    m_objSelection.ClearSelection();
    m_objSelection.Set_ptrModel(ptrModel);
    // The order matters: the bar's maximum is the row count, and the layout needs both that count
    // and the item area set by UpdateScrollGeometry.
    UpdateRowCount();
    UpdateScrollGeometry();
    UpdateListGeometry();
    PostPaint();
}

void KvListView::Reset()
{
    if (!m_ptrListModel)
        return;
    // Comes first so that the selection, row count and rectangles are worked out from the model as
    // it stands after the update.
    m_ptrListModel->UpdateModel();
    m_objSelection.Set_ptrModel(m_ptrListModel);
    m_objSelection.ClearSelection();
    UpdateRowCount();
    UpdateScrollGeometry();
    UpdateListGeometry();
    PostPaint();
}

void KvListView::Set_objFrame(const KvRectI& objFrame)
{
    KvWidget::Set_objFrame(objFrame);
    // Rows are not laid out directly here; that happens when the bar's value signal reaches
    // ScrollVertical.
    UpdateScrollGeometry();
}

void KvListView::UpdateRowCount()
{
    // Cleared first, so every early return below leaves an empty list.
    m_lngRowCount = 0;
    if (!m_ptrListModel)
        return;
    const int intSize = m_ptrListModel->Size();
    if (intSize <= 0)
        return;
    KvListModelIndex* ptrFirst = m_ptrListModel->GetIndex(0);
    // A model with nothing at position 0 counts as having no rows, whatever its size.
    if (!ptrFirst)
        return;
    uint32_t uintLargest = static_cast<uint32_t>(ptrFirst->m_lngRow);
    ForEachItem(*m_ptrListModel, CountItems(*m_ptrListModel), [&](unsigned int, const KvListModelIndex& objIndex) {
        uintLargest = std::max(uintLargest, static_cast<uint32_t>(objIndex.m_lngRow));
        return true;
    });
    // Derived from the highest row number, not the number of items: rows 0, 2 and 5 give 6.
    m_lngRowCount = uintLargest + 1;
}

void KvListView::UpdateScrollGeometry()
{
    const KvRectI objFrame = m_objFrame;
    // With a frame from x 0 to 200 the bar takes 175 to 200 and the rows 0 to 175. There is no
    // bottom bar, so both use the full height.
    m_objVertScrollBar.Set_objFrame(KvRectI(objFrame.xMax - kBarThickness, objFrame.xMax, objFrame.yMin, objFrame.yMax));
    Set_objViewFrame(KvRectI(objFrame.xMin, objFrame.xMax - kBarThickness, objFrame.yMin, objFrame.yMax));
    // The range is set before the value, because ScrollVertical checks the value it receives
    // against the bar's minimum and maximum.
    m_objVertScrollBar.Set_intMin(0);
    m_objVertScrollBar.Set_intMax(static_cast<int>(m_lngRowCount));
    // The value signal scrolls this view back to the first row.
    m_objVertScrollBar.Set_intValue(0);
    PostPaint();
}

void KvListView::UpdateListGeometry()
{
    if (!m_ptrListModel)
        return;
    const KvRectI objArea = m_objViewFrame;
    const uint32_t uintFit =
        FittingBands(m_lngFirstRow, m_lngRowCount, objArea.Height(), [](uint32_t) { return kRowHeight; });
    // One past the last whole row. With a height of 110, first row 2 and 10 rows, four rows fit
    // (100 pixels, a fifth would need 125), so this is 6 and rows 2 to 5 are shown.
    m_lngLastRow = m_lngFirstRow + uintFit;
    for (uint32_t r = 0; r < m_lngRowCount; ++r) {
        // r serves as the item's position in the model; the item's own m_lngRow plays no part in
        // where it is placed.
        KvListModelIndex* ptrIndex = m_ptrListModel->GetIndex(r);
        if (!ptrIndex)
            continue;
        if (r < m_lngFirstRow || r >= m_lngLastRow) {
            // Rows scrolled out lose their old rectangle, which would otherwise still catch
            // presses meant for the row now drawn there.
            ptrIndex->m_objRect = KvRectI(0, 0, 0, 0);
            ptrIndex->m_blnVisible = false;
            continue;
        }
        const long lngTop = objArea.yMin + static_cast<long>(r - m_lngFirstRow) * kRowHeight;
        ptrIndex->m_objRect = KvRectI(objArea.xMin, objArea.xMax, lngTop, lngTop + kRowHeight);
        ptrIndex->m_blnVisible = true;
    }
}

// ---- painting ----

int KvListView::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter)
        return 0;
    // The view's own text is never drawn.
    m_blnDrawFrameText = false;
    auto fnRows = [&](KvCore::KvBrush& objBackBrush) {
        KvCore::KvBrush objSelBrush(m_objSelColor, KvCore::SolidPattern);
        // Only draws what UpdateListGeometry stored; nothing is laid out while painting.
        for (uint32_t r = m_lngFirstRow; r < m_lngLastRow; ++r) {
            if (KvListModelIndex* ptrIndex = m_ptrListModel->GetIndex(r))
                PaintItem(*ptrPainter, ptrIndex->m_objRect, ptrIndex->m_strText, m_objSelection.IsSelected(ptrIndex),
                          true, objSelBrush, objBackBrush);
        }
    };
    return PaintView(*this, *ptrPainter, m_ptrListModel != nullptr, fnRows, {&m_objVertScrollBar});
}

// ---- hit tests ----

KvListModelIndex* KvListView::GetIndexAtPt(const KvPoint3DI& objPoint)
{
    if (!m_ptrListModel)
        return nullptr;
    // The point must be in the coordinates of the view's frame, as HandleViewInput supplies it,
    // since the item rectangles are written in them.
    return ItemAtPoint(*m_ptrListModel, CountItems(*m_ptrListModel), objPoint);
}

KvRectI KvListView::GetItemRect(const KvListModelIndex& objIndex)
{
    if (!m_ptrListModel)
        return KvRectI(0, 0, 0, 0);
    const KvListModelIndex* ptrFound =
        ForEachItem(*m_ptrListModel, CountItems(*m_ptrListModel), [&](unsigned int, const KvListModelIndex& objItem) {
            // False on a match ends the walk, so the first item with that row number is found. If
            // it is scrolled out, its rectangle is the empty one.
            return objItem.m_lngRow != objIndex.m_lngRow;
        });
    return ptrFound ? ptrFound->m_objRect : KvRectI(0, 0, 0, 0);
}

// ---- scrolling ----

void KvListView::ScrollVertical(int intRow)
{
    // MoveFirstBand stands last because it changes the first row and emits; the earlier tests keep
    // that from happening without items.
    if (!m_ptrListModel || m_ptrListModel->Size() <= 0 ||
        !MoveFirstBand(intRow, m_objVertScrollBar, m_lngFirstRow, m_sigVertScrolled))
        return;
    UpdateListGeometry();
    PostPaint();
}

void KvListView::ScrollTo(const KvListModelIndex& objIndex)
{
    if (!m_ptrListModel)
        return;
    // Every item of that row moves the view, the last one staying.
    ForEachItem(*m_ptrListModel, CountItems(*m_ptrListModel), [&](unsigned int r, const KvListModelIndex& objItem) {
        if (objItem.m_lngRow == objIndex.m_lngRow) {
            // The first row becomes the item's position, matching how UpdateListGeometry indexes.
            // The bar's value is not set and m_sigVertScrolled is not emitted here.
            m_lngFirstRow = static_cast<uint32_t>(r);
            UpdateListGeometry();
            PostPaint();
        }
        return true;
    });
}

// ---- input ----

int KvListView::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    auto fnPress = [this](const KvPoint3DI& objPoint) {
        // Current for this press, because HandleViewInput reads the Shift key before it calls
        // fnPress.
        if (m_blnShiftDown) {
            ExtendSelection(m_objSelection, GetIndexAtPt(objPoint), m_sigSelectionChanged);
        } else {
            // A plain press beside all items still clears the selection, but SelectItem then gets
            // null and emits nothing.
            m_objSelection.ClearSelection();
            SelectItem(m_objSelection, GetIndexAtPt(objPoint), m_sigSelectionChanged);
        }
    };
    return HandleViewInput(*this, ptrEvent, m_blnShiftDown, m_blnMouseDown, m_objSelection, m_sigSelectionChanged,
                           fnPress);
}

KvCore::KvWidget* KvListView::SetFocusWidget(const KvPoint3DI& objPoint)
{
    KvCore::KvWidget* ptrTarget = FocusTarget(*this, objPoint, {&m_objVertScrollBar});
    // The focus flag is dropped only when the point misses the view or the view is hidden; a hit
    // on the bar leaves it as it was.
    if (!ptrTarget)
        m_blnFocus = false;
    return ptrTarget;
}

} // namespace KvGui
} // namespace KV
