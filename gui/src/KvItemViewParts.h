#pragma once
// What the list, table and tree views share: stored settings, how many
// whole rows (columns) fit from the first shown one, the walk and hit test
// over the model's items, the press point in the view's own coordinates,
// the input, focus and paint frames around each view's own part, the bars,
// and the row and column records the table and tree views keep by number.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "kelbase/Kel1DIndex.h"
#include "kelbase/KelListMap.h"
#include "kelbase/KelObjectType.h"
#include "kvcore/KelSignal00.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvBrushStyle.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvEventType.h"
#include "kvcore/KvMath.h"
#include "kvcore/KvObject.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvRectI.h"
#include "kvcore/KvWidget.h"
#include "kvgui/KvAsyncKey.h"
#include "kvgui/KvFrame.h"
#include "kvgui/KvHorizScrollBar.h"
#include "kvgui/KvTableColumn.h"
#include "kvgui/KvTableRow.h"
#include "kvgui/KvVertScrollBar.h"

namespace KV {
namespace KvGui {
namespace ItemViewParts {

const int kBarThickness = 25;
// Rows are never laid out lower, nor columns narrower, than this.
const int kMinBandSize = 25;
const int kEscape = 27;

// A setting that is only stored: no layout, no repaint.
template <class T>
void StoreSetting(KvCore::KvObject& objView, T& objMember, const T& objValue)
{
    objMember = objValue;
    objView.SetModified(true);
}

// The number of bands from uintFirst on (below uintCount) that fit whole
// into lngExtent pixels, each as large as fnSize gives, raised to the
// minimum: exactly the bands the layout then places.
template <class F>
uint32_t FittingBands(uint32_t uintFirst, uint32_t uintCount, long lngExtent, F&& fnSize)
{
    int64_t lngUsed = 0;
    uint32_t uintFit = 0;
    for (uint64_t r = uintFirst; r < uintCount; ++r) {
        lngUsed += std::max(static_cast<int64_t>(fnSize(static_cast<uint32_t>(r))), int64_t{kMinBandSize});
        if (lngUsed > lngExtent)
            break;
        ++uintFit;
    }
    return uintFit;
}

// A value inside the bar's range becomes the first shown row (column) and
// sigMoved announces it; outside, nothing changes and false comes back.
template <class B>
bool MoveFirstBand(int intValue, const B& objBar, uint32_t& uintFirst, KEL::KelSignal00& sigMoved)
{
    if (intValue < objBar.Get_intMin() || intValue > objBar.Get_intMax())
        return false;
    uintFirst = static_cast<uint32_t>(intValue);
    sigMoved.Emit();
    return true;
}

// What hidden items and leaf expanders hold.
inline bool IsEmptyRect(const KvCore::KvRectI& objRect)
{
    return objRect.xMin == 0 && objRect.xMax == 0 && objRect.yMin == 0 && objRect.yMax == 0;
}

// The empty rectangle's corner must not take the press meant for what is
// drawn there.
inline bool HitsRect(const KvCore::KvRectI& objRect, const KvCore::KvPoint3DI& objPoint)
{
    return !IsEmptyRect(objRect) && objRect.Contains(objPoint);
}

// A window point in the coordinates of the view's frame (its parent's).
inline KvCore::KvPoint3DI LocalPoint(KvCore::KvWidget& objView, const KvCore::KvPoint3DI& objPoint)
{
    const KvCore::KvPoint3DI objOffset = objView.RequestOffset();
    return KvCore::KvPoint3DI(objPoint.x - objOffset.x, objPoint.y - objOffset.y, 0);
}

inline KvCore::KvPoint3DI EventPoint(KvCore::KvWidget& objView, const KvCore::KvEvent& objEvent)
{
    return LocalPoint(objView, KvCore::KvPoint3DI(gRound(objEvent.m_objPos.x), gRound(objEvent.m_objPos.y), 0));
}

// The model's first uintCount items by position, the missing ones passed
// over; fnVisit(position, item) returns false to stop. The item it stopped
// at, or null.
template <class M, class F>
auto ForEachItem(M& objModel, unsigned int uintCount, F&& fnVisit) -> decltype(objModel.GetIndex(0u))
{
    for (unsigned int i = 0; i < uintCount; ++i) {
        auto* ptrItem = objModel.GetIndex(i);
        if (ptrItem && !fnVisit(i, *ptrItem))
            return ptrItem;
    }
    return nullptr;
}

// The first of those items whose written rectangle holds the point.
template <class M>
auto ItemAtPoint(M& objModel, unsigned int uintCount, const KvCore::KvPoint3DI& objPoint)
{
    return ForEachItem(objModel, uintCount,
                       [&](unsigned int, const auto& objItem) { return !HitsRect(objItem.m_objRect, objPoint); });
}

// A plain press on ptrItem (the selection already cleared): it alone is
// selected and that is announced; nothing without an item.
template <class S, class I>
void SelectItem(S& objSelection, I* ptrItem, KEL::KelSignal00& sigChanged)
{
    if (!ptrItem)
        return;
    objSelection.Set_ptrTopLeft(ptrItem);
    objSelection.AddSelIndex(ptrItem);
    sigChanged.Emit();
}

// A Shift press on ptrItem: the range from the first selected item to it,
// announced; nothing without an item.
template <class S, class I>
void ExtendSelection(S& objSelection, I* ptrItem, KEL::KelSignal00& sigChanged)
{
    if (!ptrItem)
        return;
    objSelection.Set_ptrBottomRight(ptrItem);
    objSelection.GetSelectedRange();
    sigChanged.Emit();
}

// The input every view takes: Shift is read before anything; a left press
// (fnPress gets its point in the view's coordinates) and a release repaint;
// Esc clears the selection and announces it. Those return 1, the rest 0.
template <class S, class F>
int HandleViewInput(KvCore::KvWidget& objView, KvCore::KvEvent* ptrEvent, bool& blnShiftDown, bool& blnMouseDown,
                    S& objSelection, KEL::KelSignal00& sigSelectionChanged, F&& fnPress)
{
    blnShiftDown = IsAsyncKeyDown(VK_SHIFT);
    if (!ptrEvent)
        return 0;
    const KvCore::KvPoint3DI objPoint = EventPoint(objView, *ptrEvent);
    switch (ptrEvent->m_objType) {
    case KvCore::MouseLeftPress:
        blnMouseDown = true;
        fnPress(objPoint);
        objView.PostPaint();
        return 1;
    case KvCore::MouseLeftRelease:
        blnMouseDown = false;
        objView.PostPaint();
        return 1;
    case KvCore::KeyPress:
        if (static_cast<int>(ptrEvent->m_objKey) != kEscape)
            return 0;
        objSelection.ClearSelection();
        sigSelectionChanged.Emit();
        objView.PostPaint();
        return 1;
    default:
        return 0;
    }
}

// The painting every view shares, its own text already switched off: the
// frame on the back brush, then (with a model) fnItems(back brush) and the
// bars; the painter's state comes back as it was. 0 without a model.
template <class F>
int PaintView(KvFrame& objView, KvCore::KvPainter& objPainter, bool blnModel, F&& fnItems,
              std::initializer_list<KvCore::KvWidget*> arrBars)
{
    KvCore::KvPainterState objKept(&objPainter);
    KvCore::KvBrush objBackBrush = objView.Get_objBackBrush();
    objPainter.Set_objBrush(objBackBrush);
    objView.KvFrame::OnPaint(&objPainter);
    if (!blnModel)
        return 0;
    fnItems(objBackBrush);
    for (KvCore::KvWidget* ptrBar : arrBars)
        ptrBar->OnPaint(&objPainter);
    return 1;
}

// One shown item: the selection colour under it, its frame when asked for,
// its text; the back brush is left set.
inline void PaintItem(KvCore::KvPainter& objPainter, KvCore::KvRectI& objRect, const std::string& strText,
                      bool blnSelected, bool blnFrame, KvCore::KvBrush& objSelBrush, KvCore::KvBrush& objBackBrush)
{
    if (blnSelected) {
        objPainter.Set_objBrush(objSelBrush);
        objPainter.KvFillRect(objRect, false);
    }
    objPainter.Set_objBrush(objBackBrush);
    if (blnFrame)
        objPainter.KvDrawFrame(objRect, false);
    objPainter.KvDrawText(strText, objRect, 0, false);
}

// The right bar beside the bottom one, the corner square belonging to
// neither; returns the item area.
inline KvCore::KvRectI PlaceBars(const KvCore::KvRectI& objFrame, KvVertScrollBar& objVert,
                                 KvHorizScrollBar& objHoriz)
{
    const long lngRight = objFrame.xMax - kBarThickness;
    const long lngBottom = objFrame.yMax - kBarThickness;
    objVert.Set_objFrame(KvCore::KvRectI(lngRight, objFrame.xMax, objFrame.yMin, lngBottom));
    objHoriz.Set_objFrame(KvCore::KvRectI(objFrame.xMin, lngRight, lngBottom, objFrame.yMax));
    return KvCore::KvRectI(objFrame.xMin, lngRight, objFrame.yMin, lngBottom);
}

// A two-bar view laid out again: the bars placed, the item area set, the
// bars' ranges from the row and column counts; their value signals then
// scroll the view back to row 0, then column 0, and it repaints.
inline void PlaceTwoBars(KvFrame& objView, KvVertScrollBar& objVert, KvHorizScrollBar& objHoriz, uint32_t uintRows,
                         uint32_t uintColumns)
{
    objView.Set_objViewFrame(PlaceBars(objView.Get_objFrame(), objVert, objHoriz));
    objVert.Set_intMin(0);
    objVert.Set_intMax(static_cast<int>(uintRows));
    objHoriz.Set_intMin(0);
    objHoriz.Set_intMax(static_cast<int>(uintColumns));
    objVert.Set_intValue(0);
    objHoriz.Set_intValue(0);
    objView.PostPaint();
}

// An item's written rectangle and its top left corner; empty and the
// origin without an item.
template <class I>
KvCore::KvRectI ItemRect(const I* ptrItem)
{
    return ptrItem ? ptrItem->m_objRect : KvCore::KvRectI(0, 0, 0, 0);
}

template <class I>
KvCore::KvPoint3DI ItemOrigin(const I* ptrItem)
{
    return ptrItem ? KvCore::KvPoint3DI(ptrItem->m_objRect.xMin, ptrItem->m_objRect.yMin, 0)
                   : KvCore::KvPoint3DI(0, 0, 0);
}

// The focus search from a window point: null outside the shown frame (the
// view then drops its own focus flag); else the first bar under it with its
// focus flag set, the bars before it cleared, or the view with every bar's
// flag cleared.
inline KvCore::KvWidget* FocusTarget(KvCore::KvWidget& objView, const KvCore::KvPoint3DI& objPoint,
                                     std::initializer_list<KvCore::KvWidget*> arrBars)
{
    const KvCore::KvPoint3DI objLocal = LocalPoint(objView, objPoint);
    // Hidden, the view leaves presses to what lies under it.
    if (!objView.GetVisible() || !objView.Get_objFrame().Contains(objLocal))
        return nullptr;
    for (KvCore::KvWidget* ptrBar : arrBars) {
        if (ptrBar->Get_objFrame().Contains(objLocal)) {
            ptrBar->Set_blnFocus(true);
            return ptrBar;
        }
        ptrBar->Set_blnFocus(false);
    }
    return &objView;
}

// Row or column records by number, owned by the view that keeps the map.
template <class R>
using RecordMap = KEL::KelListMap<KEL::Kel1DIndex, KEL::KEL_BASE, R*, KEL::KEL_BASE_PTR>;

inline KEL::Kel1DIndex RecordKey(long lngNumber)
{
    KEL::Kel1DIndex objKey;
    objKey.m_lngX = lngNumber;
    return objKey;
}

template <class R>
R* FindRecord(RecordMap<R>& arrMap, long lngNumber)
{
    auto* ptrNode = arrMap.find(RecordKey(lngNumber));
    return ptrNode ? ptrNode->m_objValue : nullptr;
}

// A numbered record, its parent the view.
inline KvTableRow* NewRecord(RecordMap<KvTableRow>&, KvCore::KvObject* ptrView, long lngRow)
{
    auto* ptrRow = new KvTableRow(ptrView);
    ptrRow->Set_lngRow(lngRow);
    return ptrRow;
}

inline KvTableColumn* NewRecord(RecordMap<KvTableColumn>&, KvCore::KvObject* ptrView, long lngColumn)
{
    auto* ptrColumn = new KvTableColumn(ptrView);
    ptrColumn->Set_lngColumn(lngColumn);
    return ptrColumn;
}

// A row's height, a column's width: 0 without a record.
inline int BandSize(const KvTableRow* ptrRow)
{
    return ptrRow ? ptrRow->Get_intHeight() : 0;
}

inline int BandSize(const KvTableColumn* ptrColumn)
{
    return ptrColumn ? ptrColumn->Get_intWidth() : 0;
}

inline void StoreBandSize(KvTableRow& objRow, int intHeight)
{
    objRow.Set_intHeight(intHeight);
}

inline void StoreBandSize(KvTableColumn& objColumn, int intWidth)
{
    objColumn.Set_intWidth(intWidth);
}

// 0 for a negative size or no record; else the size is stored, fnLayout
// lays the view out again, it repaints, 1.
template <class R, class F>
int SetBandSize(KvCore::KvWidget& objView, R* ptrRecord, int intSize, F&& fnLayout)
{
    if (intSize < 0 || !ptrRecord)
        return 0;
    StoreBandSize(*ptrRecord, intSize);
    fnLayout();
    objView.PostPaint();
    return 1;
}

// Records (parent: the view) for every number from uintOld to uintNew - 1
// that has none when the count grew; the records of the numbers that fell
// away deleted when it shrank.
template <class R>
void ResizeRecords(RecordMap<R>& arrMap, uint32_t uintOld, uint32_t uintNew, KvCore::KvObject* ptrView)
{
    for (uint64_t n = uintOld; n < uintNew; ++n) {
        if (!FindRecord(arrMap, static_cast<long>(n)))
            arrMap.insert(RecordKey(static_cast<long>(n)), NewRecord(arrMap, ptrView, static_cast<long>(n)));
    }
    for (uint64_t n = uintNew; n < uintOld; ++n) {
        R* ptrRecord = FindRecord(arrMap, static_cast<long>(n));
        if (!ptrRecord)
            continue;
        arrMap.erase(RecordKey(static_cast<long>(n)));
        delete ptrRecord;
    }
}

template <class R>
void DeleteRecords(RecordMap<R>& arrMap)
{
    for (auto* ptrNode = arrMap.begin()->m_ptrNext; ptrNode && ptrNode != arrMap.end(); ptrNode = ptrNode->m_ptrNext)
        delete ptrNode->m_objValue;
    arrMap.clear();
}

} // namespace ItemViewParts
} // namespace KvGui
} // namespace KV
