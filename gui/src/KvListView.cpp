#include "kvgui/KvListView.h"

#include "KvItemViewParts.h"

#include "kvcore/KvBrush.h"
#include "kvcore/KvBrushStyle.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvEventType.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"
#include "kvgui/KvAsyncKey.h"

namespace KV {
namespace KvGui {

using KvCore::KvListModelIndex;
using KvCore::KvPoint3DI;
using KvCore::KvRectI;
using namespace ItemViewParts;

namespace {

const int kRowHeight = 25;
const int kEscape = 27;

} // namespace

KvListView::KvListView(KvCore::KvObject* ptrParent)
    : KvFrame(ptrParent), m_objSelColor(255, 255, 255, 255), m_objVertScrollBar(this), m_lngRowCount(0),
      m_lngFirstRow(0), m_lngLastRow(0), m_blnMouseDown(false), m_blnShiftDown(false), m_ptrListModel(nullptr),
      m_objSelection(nullptr)
{
    m_strType = "KvListView";
    m_objVertScrollBar.m_sigValueChanged.SlotConnect(this, &KvListView::ScrollVertical);
}

KvListView::~KvListView()
{
    m_objVertScrollBar.m_sigValueChanged.SlotDisconnect(this);
    m_ptrListModel = nullptr;
}

void KvListView::Set_objSelColor(const KvCore::KvColor& objColor)
{
    m_objSelColor = objColor;
    SetModified(true);
}

// ---- model and geometry ----

void KvListView::SetListModel(KvCore::KvListItemModel* ptrModel)
{
    if (!ptrModel)
        return;
    m_lngFirstRow = 0;
    m_lngLastRow = 0;
    m_ptrListModel = ptrModel;
    m_objSelection.ClearSelection();
    m_objSelection.Set_ptrModel(ptrModel);
    UpdateRowCount();
    UpdateScrollGeometry();
    UpdateListGeometry();
    PostPaint();
}

void KvListView::Reset()
{
    if (!m_ptrListModel)
        return;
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
    UpdateScrollGeometry();
}

void KvListView::UpdateRowCount()
{
    m_lngRowCount = 0;
    if (!m_ptrListModel)
        return;
    const int intSize = m_ptrListModel->Size();
    if (intSize <= 0)
        return;
    KvListModelIndex* ptrFirst = m_ptrListModel->GetIndex(0);
    if (!ptrFirst)
        return;
    uint32_t uintLargest = static_cast<uint32_t>(ptrFirst->m_lngRow);
    for (int r = 0; r < intSize; ++r) {
        KvListModelIndex* ptrIndex = m_ptrListModel->GetIndex(static_cast<unsigned int>(r));
        if (ptrIndex && static_cast<uint32_t>(ptrIndex->m_lngRow) > uintLargest)
            uintLargest = static_cast<uint32_t>(ptrIndex->m_lngRow);
    }
    m_lngRowCount = uintLargest + 1;
}

void KvListView::UpdateScrollGeometry()
{
    const KvRectI objFrame = m_objFrame;
    m_objVertScrollBar.Set_objFrame(KvRectI(objFrame.xMax - kBarThickness, objFrame.xMax, objFrame.yMin, objFrame.yMax));
    Set_objViewFrame(KvRectI(objFrame.xMin, objFrame.xMax - kBarThickness, objFrame.yMin, objFrame.yMax));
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
    m_lngLastRow = m_lngFirstRow + uintFit;
    for (uint32_t r = 0; r < m_lngRowCount; ++r) {
        KvListModelIndex* ptrIndex = m_ptrListModel->GetIndex(r);
        if (!ptrIndex)
            continue;
        if (r < m_lngFirstRow || r >= m_lngLastRow) {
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
    KvCore::KvPainterState objKept(ptrPainter);
    // The view's own text is never drawn.
    m_blnDrawFrameText = false;
    KvCore::KvBrush objBackBrush = Get_objBackBrush();
    ptrPainter->Set_objBrush(objBackBrush);
    KvFrame::OnPaint(ptrPainter);
    if (!m_ptrListModel)
        return 0;
    KvCore::KvBrush objSelBrush(m_objSelColor, KvCore::SolidPattern);
    for (uint32_t r = m_lngFirstRow; r < m_lngLastRow; ++r) {
        KvListModelIndex* ptrIndex = m_ptrListModel->GetIndex(r);
        if (!ptrIndex)
            continue;
        if (m_objSelection.IsSelected(ptrIndex)) {
            ptrPainter->Set_objBrush(objSelBrush);
            ptrPainter->KvFillRect(ptrIndex->m_objRect, false);
        }
        ptrPainter->Set_objBrush(objBackBrush);
        ptrPainter->KvDrawFrame(ptrIndex->m_objRect, false);
        ptrPainter->KvDrawText(ptrIndex->m_strText, ptrIndex->m_objRect, 0, false);
    }
    m_objVertScrollBar.OnPaint(ptrPainter);
    return 1;
}

// ---- hit tests ----

KvListModelIndex* KvListView::GetIndexAtPt(const KvPoint3DI& objPoint)
{
    if (!m_ptrListModel)
        return nullptr;
    const int intSize = m_ptrListModel->Size();
    for (int r = 0; r < intSize; ++r) {
        KvListModelIndex* ptrIndex = m_ptrListModel->GetIndex(static_cast<unsigned int>(r));
        if (ptrIndex && HitsRect(ptrIndex->m_objRect, objPoint))
            return ptrIndex;
    }
    return nullptr;
}

KvRectI KvListView::GetItemRect(const KvListModelIndex& objIndex)
{
    if (!m_ptrListModel)
        return KvRectI(0, 0, 0, 0);
    const int intSize = m_ptrListModel->Size();
    for (int r = 0; r < intSize; ++r) {
        KvListModelIndex* ptrIndex = m_ptrListModel->GetIndex(static_cast<unsigned int>(r));
        if (ptrIndex && ptrIndex->m_lngRow == objIndex.m_lngRow)
            return ptrIndex->m_objRect;
    }
    return KvRectI(0, 0, 0, 0);
}

// ---- scrolling ----

void KvListView::ScrollVertical(int intRow)
{
    if (!m_ptrListModel || m_ptrListModel->Size() <= 0)
        return;
    if (intRow < GetScrollVertMin() || intRow > GetScrollVertMax())
        return;
    m_lngFirstRow = static_cast<uint32_t>(intRow);
    m_sigVertScrolled.Emit();
    UpdateListGeometry();
    PostPaint();
}

void KvListView::ScrollTo(const KvListModelIndex& objIndex)
{
    if (!m_ptrListModel)
        return;
    const int intSize = m_ptrListModel->Size();
    for (int r = 0; r < intSize; ++r) {
        KvListModelIndex* ptrIndex = m_ptrListModel->GetIndex(static_cast<unsigned int>(r));
        if (!ptrIndex || ptrIndex->m_lngRow != objIndex.m_lngRow)
            continue;
        m_lngFirstRow = static_cast<uint32_t>(r);
        UpdateListGeometry();
        PostPaint();
    }
}

// ---- input ----

int KvListView::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    m_blnShiftDown = IsAsyncKeyDown(VK_SHIFT);
    if (!ptrEvent)
        return 0;
    const KvPoint3DI objPoint = EventPoint(*this, *ptrEvent);
    switch (ptrEvent->m_objType) {
    case KvCore::MouseLeftPress: {
        m_blnMouseDown = true;
        if (m_blnShiftDown) {
            if (KvListModelIndex* ptrIndex = GetIndexAtPt(objPoint)) {
                m_objSelection.Set_ptrBottomRight(ptrIndex);
                m_objSelection.GetSelectedRange();
                m_sigSelectionChanged.Emit();
            }
        } else {
            m_objSelection.ClearSelection();
            if (KvListModelIndex* ptrIndex = GetIndexAtPt(objPoint)) {
                m_objSelection.Set_ptrTopLeft(ptrIndex);
                m_objSelection.AddSelIndex(ptrIndex);
                m_sigSelectionChanged.Emit();
            }
        }
        PostPaint();
        return 1;
    }
    case KvCore::MouseLeftRelease:
        m_blnMouseDown = false;
        PostPaint();
        return 1;
    case KvCore::KeyPress:
        if (static_cast<int>(ptrEvent->m_objKey) != kEscape)
            return 0;
        m_objSelection.ClearSelection();
        m_sigSelectionChanged.Emit();
        PostPaint();
        return 1;
    default:
        return 0;
    }
}

KvCore::KvWidget* KvListView::SetFocusWidget(const KvPoint3DI& objPoint)
{
    const KvPoint3DI objLocal = LocalPoint(*this, objPoint);
    // Hidden, the view leaves presses to what lies under it.
    if (!m_blnVisible || !m_objFrame.Contains(objLocal)) {
        m_blnFocus = false;
        return nullptr;
    }
    if (m_objVertScrollBar.Get_objFrame().Contains(objLocal)) {
        m_objVertScrollBar.Set_blnFocus(true);
        return &m_objVertScrollBar;
    }
    m_objVertScrollBar.Set_blnFocus(false);
    return this;
}

} // namespace KvGui
} // namespace KV
