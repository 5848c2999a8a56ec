/*
 * Turns calls for circles, arc pies, polygons and boxed text into entries of the inherited call
 * log and draws nothing. Data that does not fit a PaintCall goes into a side list first, and the
 * entry's intArg then holds its index there, so the log and the lists must be cleared or kept
 * together. Integer polygons still take the base class's path and its list.
 */
#pragma once
// The shape recorder with what the instruments draw added: circles, ring
// sectors, floating-point polygons and boxed text. A circle's intArg is its
// radius, its x and y range the centre; a sector keeps its radii in intArg
// (inner) and m_arrSectors (start and sweep); boxed text keeps its flags.

#include <string>
#include <utility>
#include <vector>

#include "ShapeRecorder.h"

namespace kvguitest {

struct Sector {
    int intInner;
    int intOuter;
    float sngStart;
    float sngSweep;
};

class InstrumentPainter : public ShapeRecorder {
public:
    using PointsF = std::vector<std::pair<double, double>>;
    std::vector<PointsF> m_arrPolygonsF;
    std::vector<Sector> m_arrSectors;

    void KvDrawCircle(KV::KvCore::KvPoint3DI& objCentre, int intRadius, bool blnAddOffset) override
    {
        Add("Circle", KV::KvCore::KvRectI(objCentre.x, objCentre.x, objCentre.y, objCentre.y), blnAddOffset).intArg =
            intRadius;
    }
    void KvDrawArcPie(KV::KvCore::KvPoint3DI& objCentre, int intInner, int intOuter, float sngStart, float sngSweep,
                      bool blnAddOffset) override
    {
        // Stored before Add so that size() - 1 is this sector's own index: three sectors get 0, 1
        // and 2.
        m_arrSectors.push_back({intInner, intOuter, sngStart, sngSweep});
        Add("Sector", KV::KvCore::KvRectI(objCentre.x, objCentre.x, objCentre.y, objCentre.y), blnAddOffset).intArg =
            static_cast<int>(m_arrSectors.size() - 1);
    }
    void KvDrawPolygon(KV::KvCore::KvPolylineI& objPoints, KV::KvCore::KvFillRule objRule, bool blnAddOffset) override
    {
        // Overriding one KvDrawPolygon hides the base overloads from calls made through this
        // class, so the integer one is declared again and passed on.
        ShapeRecorder::KvDrawPolygon(objPoints, objRule, blnAddOffset);
    }
    void KvDrawPolygon(KV::KvCore::KvPolylineF& objPoints, KV::KvCore::KvFillRule, bool blnAddOffset) override
    {
        PointsF arrPoints;
        for (unsigned int i = 0; i < objPoints.Size(); ++i)
            arrPoints.emplace_back(objPoints.At(i).x, objPoints.At(i).y);
        m_arrPolygonsF.push_back(arrPoints);
        Add("PolygonF", KV::KvCore::KvRectI(), blnAddOffset).intArg = static_cast<int>(m_arrPolygonsF.size() - 1);
    }
    void KvDrawText(std::string strText, KV::KvCore::KvRectI& objRect, int intFlags, bool blnAddOffset) override
    {
        // Logged under a name of its own, so Calls("Text") does not return boxed text.
        PaintCall& objCall = Add("BoxText", objRect, blnAddOffset);
        objCall.intArg = intFlags;
        objCall.strText = strText;
    }

private:
    // The base classes keep their own helpers private, hence this one. The returned reference
    // points into m_arrCalls and holds only until the next push_back, which may move the entries.
    PaintCall& Add(const char* ptrOp, const KV::KvCore::KvRectI& objRect, bool blnAddOffset)
    {
        PaintCall objCall;
        objCall.strOp = ptrOp;
        objCall.lngXMin = objRect.xMin;
        objCall.lngXMax = objRect.xMax;
        objCall.lngYMin = objRect.yMin;
        objCall.lngYMax = objRect.yMax;
        objCall.ulngPen = m_objPen.Get_objColor().ToLongRGB();
        objCall.ulngBrush = m_objBrush.Get_objColor().ToLongRGB();
        objCall.blnAddOffset = blnAddOffset;
        m_arrCalls.push_back(objCall);
        return m_arrCalls.back();
    }
};

} // namespace kvguitest
