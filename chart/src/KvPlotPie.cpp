/*
 * Draws value records as filled slices or ring segments around a centre given in pixels. Values
 * become angles only in UpdateData, which has to run after records are added or their values
 * change, because Draw uses the stored angles as they are. The bounds come from the centre and the
 * largest outer radius. Axes play no part in drawing, but the canvas bounds stay zero until both
 * are set.
 */
#include "kvchart/KvPlotPie.h"

#include <algorithm>
#include <cmath>

#include "KvPixel.h"
#include "KvRecordSeriesCommon.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"

namespace KV {
namespace KvChart {

using Common = KvRecordSeriesCommon<KvPlotPie>;

KvPlotPie::KvPlotPie(KvCore::KvObject* ptrParent)
    : KvPlotItem(ptrParent), m_objCenterPos(0, 0, 0), m_arrObjPoints(), m_objSpareRecord()
{
    m_strType = "KvPlotPie";
}

KvPlotPie::KvPlotPie(const KvPlotPie& objSrc)
    : KvPlotItem(objSrc), m_objCenterPos(objSrc.m_objCenterPos), m_arrObjPoints(objSrc.m_arrObjPoints),
      m_objSpareRecord(objSrc.m_objSpareRecord)
{
    m_strType = "KvPlotPie";
}

// The centre is not taken over, so the bounds are worked out again from the new records around the
// target's own centre.
KvPlotPie& KvPlotPie::operator=(const KvPlotPie& objSrc)
{
    if (this == &objSrc)
        return *this;
    m_objType = objSrc.m_objType;
    m_strType = "KvPlotPie";
    Common::CopyRecords(*this, objSrc);
    RefreshBounds();
    return *this;
}

KvPlotPie::~KvPlotPie() = default;

// An empty pie gives 0, unlike an empty curve, which gives 1. With records the result is 1 even if
// every slice was left out.
int KvPlotPie::Draw(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter)
        return 0;
    if (m_arrObjPoints.size() == 0)
        return 0;
    KvCore::KvPainterState objKeep(ptrPainter);
    for (const KvPieItem& objRecord : m_arrObjPoints.m_vecItems) {
        KvCore::KvBrush objBrush(objRecord.m_objColor, KvCore::SolidPattern);
        ptrPainter->Set_objBrush(objBrush);
        // Shares of a zero or near-zero sum give angles the painter cannot
        // walk: such slices are left out, and no slice goes round more than
        // once.
        long lngOuter = 0;
        if (!std::isfinite(objRecord.m_sngStartDeg) || !std::isfinite(objRecord.m_sngSpanDeg) ||
            !KvTruncPixel(objRecord.m_sngOutRad, lngOuter))
            continue;
        // Mixed signs can give spans beyond a full turn: values 5 and -4 sum to 1, so UpdateData
        // stores 1800 and -1440 degrees, which become 360 and -360 here.
        const float sngSpan = std::clamp(objRecord.m_sngSpanDeg, -360.0f, 360.0f);
        // An inner radius of practically zero, or a negative one, means a full slice from the
        // centre; anything larger is drawn as a ring segment.
        if (static_cast<double>(objRecord.m_sngInRad) <= 0.001) {
            ptrPainter->KvDrawPie(m_objCenterPos, static_cast<int>(lngOuter), objRecord.m_sngStartDeg, sngSpan, false);
            continue;
        }
        long lngInner = 0;
        if (!KvTruncPixel(objRecord.m_sngInRad, lngInner))
            continue;
        ptrPainter->KvDrawArcPie(m_objCenterPos, static_cast<int>(lngInner), static_cast<int>(lngOuter),
                                 objRecord.m_sngStartDeg, sngSpan, false);
    }
    return 1;
}

KvCore::KvRectI& KvPlotPie::BoundingModelRect()
{
    m_objModelRect.Zero();
    if (m_arrObjPoints.size() == 0)
        return m_objModelRect;
    // Starting at 0 leaves out negative and NaN radii. With the centre at (100, 80) and outer
    // radii 40 and 50, the rectangle is x 50 to 150 and y 30 to 130.
    float r = 0.0f;
    for (const KvPieItem& objRecord : m_arrObjPoints.m_vecItems)
        if (objRecord.m_sngOutRad > r)
            r = objRecord.m_sngOutRad;
    const float cx = static_cast<float>(m_objCenterPos.x);
    const float cy = static_cast<float>(m_objCenterPos.y);
    KvTruncPixel(cx - r, m_objModelRect.xMin);
    KvTruncPixel(cx + r, m_objModelRect.xMax);
    KvTruncPixel(cy - r, m_objModelRect.yMin);
    KvTruncPixel(cy + r, m_objModelRect.yMax);
    return m_objModelRect;
}

// Edges left of or above the canvas are pulled to 0: centre x 30 with radius 50 gives -20 to 80 in
// the model rectangle but 0 to 80 here.
KvCore::KvRectI& KvPlotPie::BoundingCanvasRect()
{
    m_objCanvasRect.Zero();
    if (!m_ptrXAxis || !m_ptrYAxis)
        return m_objCanvasRect;
    // The pie lives in pixels already.
    m_objCanvasRect = BoundingModelRect();
    for (long* ptrEdge : {&m_objCanvasRect.xMin, &m_objCanvasRect.xMax, &m_objCanvasRect.yMin, &m_objCanvasRect.yMax})
        if (*ptrEdge < 0)
            *ptrEdge = 0;
    return m_objCanvasRect;
}

// The centre is written with its content even when blnRecursive is false.
int KvPlotPie::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    const int intResult = Common::Save(*this, ptrElement, strName, blnRecursive);
    // The centre too, so that a reloaded pie stays where it was.
    return KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, "m_objCenterPos", m_objCenterPos, true));
}

int KvPlotPie::Load(KEL::KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    const int intResult = Common::Load(*this, ptrElement, strName);
    // Older files have no centre: that is no failure.
    if (KEL::GetElementVal(ptrElement, "m_objCenterPos", m_objCenterPos) < 0)
        return -1;
    return intResult;
}

// Moves the pie without recomputing the rectangles; the next call for the bounds does that.
void KvPlotPie::Set_objCenterPos(const KvCore::KvPoint3DI& objCenter)
{
    m_objCenterPos = objCenter;
    SetModified(true);
}

// The record's angles are stored as given. Call UpdateData once all records are in, since each new
// value changes every share.
void KvPlotPie::PushBack(const KvPieItem& objRecord)
{
    m_arrObjPoints.push_back(objRecord);
    RefreshBounds();
}

KvPieItem& KvPlotPie::At(unsigned int uintIndex)
{
    return Common::At(*this, uintIndex);
}

unsigned int KvPlotPie::Size()
{
    return m_arrObjPoints.size();
}

void KvPlotPie::Clear()
{
    m_arrObjPoints.clear();
}

// Reaches only the slices present now; records added later keep their own radius.
void KvPlotPie::SetInnerRadius(float sngRadius)
{
    for (KvPieItem& objRecord : m_arrObjPoints.m_vecItems)
        objRecord.m_sngInRad = sngRadius;
    RefreshBounds();
}

void KvPlotPie::SetOuterRadius(float sngRadius)
{
    for (KvPieItem& objRecord : m_arrObjPoints.m_vecItems)
        objRecord.m_sngOutRad = sngRadius;
    RefreshBounds();
}

// Values 1, 1 and 2 sum to 4, giving shares 0.25, 0.25 and 0.5, spans 90, 90 and 180 degrees, and
// starts 0, 90 and 180. m_dblPercent is thus a fraction, not a number out of 100.
void KvPlotPie::UpdateData()
{
    auto& arrRecords = m_arrObjPoints.m_vecItems;
    if (arrRecords.empty())
        return;
    double dblSum = 0;
    for (const KvPieItem& objRecord : arrRecords)
        dblSum += objRecord.m_dblVal;
    for (KvPieItem& objRecord : arrRecords)
        objRecord.m_dblPercent = objRecord.m_dblVal / dblSum;
    double dblTotal = 0;
    for (KvPieItem& objRecord : arrRecords) {
        objRecord.m_sngStartDeg = static_cast<float>(dblTotal);
        objRecord.m_sngSpanDeg = static_cast<float>(objRecord.m_dblPercent * 360);
        // Adds the span as stored in float, so the next slice starts where this one ends.
        dblTotal += objRecord.m_sngSpanDeg;
    }
}

// Only the values are rounded; shares and angles stay as they were until UpdateData runs again.
void KvPlotPie::Round(int intDigits)
{
    Common::Round(*this, intDigits);
}

void KvPlotPie::RefreshBounds()
{
    // Needed although BoundingCanvasRect asks for the model rectangle too: without both axes that
    // method returns early and would leave the model rectangle stale.
    BoundingModelRect();
    BoundingCanvasRect();
}

} // namespace KvChart
} // namespace KV
