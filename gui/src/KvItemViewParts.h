#pragma once
// What the list, table and tree views share: how many whole rows (columns)
// fit from the first shown one, the hit test on written rectangles, the
// press point in the view's own coordinates, the bar strips, and the row
// and column records the table and tree views keep by number.

#include <algorithm>
#include <cstdint>

#include "kelbase/Kel1DIndex.h"
#include "kelbase/KelListMap.h"
#include "kelbase/KelObjectType.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvMath.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvRectI.h"
#include "kvcore/KvWidget.h"
#include "kvgui/KvHorizScrollBar.h"
#include "kvgui/KvVertScrollBar.h"

namespace KV {
namespace KvGui {
namespace ItemViewParts {

const int kBarThickness = 25;
// Rows are never laid out lower, nor columns narrower, than this.
const int kMinBandSize = 25;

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

// The focus search inside a two-bar view's frame (a local point): the bar
// under it with its focus flag set, else the view with both flags cleared.
inline KvCore::KvWidget* RouteToBars(KvCore::KvWidget& objView, const KvCore::KvPoint3DI& objLocal,
                                     KvVertScrollBar& objVert, KvHorizScrollBar& objHoriz)
{
    if (objVert.Get_objFrame().Contains(objLocal)) {
        objVert.Set_blnFocus(true);
        return &objVert;
    }
    objVert.Set_blnFocus(false);
    if (objHoriz.Get_objFrame().Contains(objLocal)) {
        objHoriz.Set_blnFocus(true);
        return &objHoriz;
    }
    objHoriz.Set_blnFocus(false);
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

// Records for every number from uintOld to uintNew - 1 that has none when
// the count grew; the records of the numbers that fell away deleted when it
// shrank. fnMake makes a numbered record.
template <class R, class F>
void ResizeRecords(RecordMap<R>& arrMap, uint32_t uintOld, uint32_t uintNew, F&& fnMake)
{
    for (uint64_t n = uintOld; n < uintNew; ++n) {
        if (!FindRecord(arrMap, static_cast<long>(n)))
            arrMap.insert(RecordKey(static_cast<long>(n)), fnMake(static_cast<long>(n)));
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
