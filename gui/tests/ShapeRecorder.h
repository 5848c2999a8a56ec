#pragma once
// The recording painter with the shapes of the sliders, bars and spin box
// added: lines (with the pen width), polygons (with their points),
// triangles (with their margin), the horizontal gradient and the frame.

#include <utility>
#include <vector>

#include "RecordingPainter.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvPolylineI.h"

namespace kvguitest {

class ShapeRecorder : public RecordingPainter {
public:
    using Points = std::vector<std::pair<long, long>>;
    // Points of every polygon, in drawing order; a "Polygon" call's intArg
    // indexes this list.
    std::vector<Points> m_arrPolygons;

    void KvDrawLine(int intX1, int intY1, int intX2, int intY2, bool blnAddOffset) override
    {
        Record("Line", intX1, intX2, intY1, intY2, blnAddOffset).intArg = static_cast<int>(m_objPen.Get_sngWidth());
    }
    void KvDrawPolygon(KV::KvCore::KvPolylineI& objPoints, KV::KvCore::KvFillRule, bool blnAddOffset) override
    {
        Points arrPoints;
        for (unsigned int i = 0; i < objPoints.Size(); ++i)
            arrPoints.emplace_back(objPoints.At(i).x, objPoints.At(i).y);
        m_arrPolygons.push_back(arrPoints);
        Record("Polygon", 0, 0, 0, 0, blnAddOffset).intArg = static_cast<int>(m_arrPolygons.size() - 1);
    }
    void KvDrawTriangleUp(KV::KvCore::KvRectI& objRect, int intMargin, bool blnAddOffset) override
    {
        Record("TriangleUp", objRect, blnAddOffset).intArg = intMargin;
    }
    void KvDrawTriangleDown(KV::KvCore::KvRectI& objRect, int intMargin, bool blnAddOffset) override
    {
        Record("TriangleDown", objRect, blnAddOffset).intArg = intMargin;
    }
    void KvDrawTriangleLeft(KV::KvCore::KvRectI& objRect, int intMargin, bool blnAddOffset) override
    {
        Record("TriangleLeft", objRect, blnAddOffset).intArg = intMargin;
    }
    void KvDrawTriangleRight(KV::KvCore::KvRectI& objRect, int intMargin, bool blnAddOffset) override
    {
        Record("TriangleRight", objRect, blnAddOffset).intArg = intMargin;
    }
    // The pen field holds the first colour, the brush field the second.
    void KvDrawRectHorizGrad(KV::KvCore::KvRectI& objRect, KV::KvCore::KvColor& objFrom,
                             KV::KvCore::KvColor& objTo) override
    {
        PaintCall& objCall = Record("HorizGrad", objRect, false);
        objCall.ulngPen = objFrom.ToLongRGB();
        objCall.ulngBrush = objTo.ToLongRGB();
    }
    void KvDrawFrame(KV::KvCore::KvRectI& objRect, bool blnAddOffset) override
    {
        Record("Frame", objRect, blnAddOffset);
    }

private:
    PaintCall& Record(const char* ptrOp, const KV::KvCore::KvRectI& objRect, bool blnAddOffset)
    {
        return Record(ptrOp, objRect.xMin, objRect.xMax, objRect.yMin, objRect.yMax, blnAddOffset);
    }
    PaintCall& Record(const char* ptrOp, long x0, long x1, long y0, long y1, bool blnAddOffset)
    {
        PaintCall objCall;
        objCall.strOp = ptrOp;
        objCall.lngXMin = x0;
        objCall.lngXMax = x1;
        objCall.lngYMin = y0;
        objCall.lngYMax = y1;
        objCall.ulngPen = m_objPen.Get_objColor().ToLongRGB();
        objCall.ulngBrush = m_objBrush.Get_objColor().ToLongRGB();
        objCall.blnAddOffset = blnAddOffset;
        m_arrCalls.push_back(objCall);
        return m_arrCalls.back();
    }
};

} // namespace kvguitest
