#pragma once
// A painter that draws nothing and records what it is asked: each drawing
// call with the pen and brush colours current at the call, translations,
// canvases and the threads they were opened on. For the tests where the call
// is the contract (which thread painted, how many canvases, the order of the
// parts); pixels are tested on kvtest::PixelCanvas.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "kvcore/KvBitmap.h"
#include "kvcore/KvCanvas.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvFillRule.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvPolylineF.h"
#include "kvcore/KvPolylineI.h"
#include "kvcore/KvRectI.h"

namespace kvtest {

struct PaintCall {
    // "FillRect", "DrawRect", "RoundedRect", "Ellipse", "Text" (at a point),
    // "BoxText" (in a rectangle), "Bitmap", "Translate", "Line", "Polygon",
    // "TriangleUp/Down/Left/Right", "HorizGrad", "Frame"
    std::string strOp;
    long lngXMin = 0;
    long lngXMax = 0;
    long lngYMin = 0;
    long lngYMax = 0;
    // Corner radius, pen width of a line, triangle margin, the flags of a
    // text in a rectangle, or the index of a polygon's points.
    int intArg = 0;
    std::string strText;
    unsigned long ulngPen = 0; // ToLongRGB of the pen (a gradient's first colour)
    unsigned long ulngBrush = 0; // ToLongRGB of the brush (a gradient's second colour)
    bool blnAddOffset = false;
};

// A ring sector's radii and angles, which a call's rectangle cannot hold.
struct Sector {
    int intInner;
    int intOuter;
    float sngStart;
    float sngSweep;
};

class RecordingPainter : public KV::KvCore::KvPainter {
public:
    using Points = std::vector<std::pair<long, long>>;
    using PointsF = std::vector<std::pair<double, double>>;

    std::vector<PaintCall> m_arrCalls;
    std::vector<Points> m_arrPolygons;
    // "PolygonF" and "Sector" calls keep the index of theirs in intArg; a
    // "Circle" keeps its radius there and its centre in the rectangle.
    std::vector<PointsF> m_arrPolygonsF;
    std::vector<Sector> m_arrSectors;
    std::vector<std::pair<int, int>> m_arrTranslations;

    void KvFillRect(KV::KvCore::KvRectI& objRect, bool blnAddOffset) override
    {
        Add("FillRect", objRect, blnAddOffset);
    }
    void KvDrawRect(KV::KvCore::KvRectI& objRect, bool blnAddOffset) override
    {
        Add("DrawRect", objRect, blnAddOffset);
    }
    void KvDrawRoundedRect(KV::KvCore::KvRectI& objRect, int intRadius, bool blnAddOffset) override
    {
        Add("RoundedRect", objRect, blnAddOffset, intRadius);
    }
    void KvDrawEllipse(KV::KvCore::KvRectI& objRect, bool blnAddOffset) override
    {
        Add("Ellipse", objRect, blnAddOffset);
    }
    void KvDrawText(std::string strText, KV::KvCore::KvRectI& objRect, int intFlags, bool blnAddOffset) override
    {
        Add("BoxText", objRect, blnAddOffset, intFlags, strText);
    }
    void KvDrawBitmap(KV::KvCore::KvRectI& objRect, KV::KvCore::KvBitmap&, bool blnAddOffset) override
    {
        Add("Bitmap", objRect, blnAddOffset);
    }
    void KvDrawStaticText(std::string strText, int intX, int intY, bool blnAddOffset) override
    {
        Add("Text", KV::KvCore::KvRectI(intX, intX, intY, intY), blnAddOffset, 0, strText);
    }
    void KvDrawLine(int intX1, int intY1, int intX2, int intY2, bool blnAddOffset) override
    {
        Add("Line", KV::KvCore::KvRectI(intX1, intX2, intY1, intY2), blnAddOffset,
            static_cast<int>(m_objPen.Get_sngWidth()));
    }
    void KvDrawPolygon(KV::KvCore::KvPolylineI& objPoints, KV::KvCore::KvFillRule, bool blnAddOffset) override
    {
        Points arrPoints;
        for (unsigned int i = 0; i < objPoints.Size(); ++i)
            arrPoints.emplace_back(objPoints.At(i).x, objPoints.At(i).y);
        std::lock_guard<std::mutex> objGuard(m_objMutex);
        m_arrPolygons.push_back(arrPoints);
        AddLocked("Polygon", KV::KvCore::KvRectI(), blnAddOffset, static_cast<int>(m_arrPolygons.size() - 1), "");
    }
    void KvDrawPolygon(KV::KvCore::KvPolylineF& objPoints, KV::KvCore::KvFillRule, bool blnAddOffset) override
    {
        PointsF arrPoints;
        for (unsigned int i = 0; i < objPoints.Size(); ++i)
            arrPoints.emplace_back(objPoints.At(i).x, objPoints.At(i).y);
        std::lock_guard<std::mutex> objGuard(m_objMutex);
        m_arrPolygonsF.push_back(arrPoints);
        AddLocked("PolygonF", KV::KvCore::KvRectI(), blnAddOffset, static_cast<int>(m_arrPolygonsF.size() - 1), "");
    }
    void KvDrawCircle(KV::KvCore::KvPoint3DI& objCentre, int intRadius, bool blnAddOffset) override
    {
        Add("Circle", KV::KvCore::KvRectI(objCentre.x, objCentre.x, objCentre.y, objCentre.y), blnAddOffset, intRadius);
    }
    void KvDrawArcPie(KV::KvCore::KvPoint3DI& objCentre, int intInner, int intOuter, float sngStart, float sngSweep,
                      bool blnAddOffset) override
    {
        std::lock_guard<std::mutex> objGuard(m_objMutex);
        m_arrSectors.push_back({intInner, intOuter, sngStart, sngSweep});
        AddLocked("Sector", KV::KvCore::KvRectI(objCentre.x, objCentre.x, objCentre.y, objCentre.y), blnAddOffset,
                  static_cast<int>(m_arrSectors.size() - 1), "");
    }
    void KvDrawTriangleUp(KV::KvCore::KvRectI& objRect, int intMargin, bool blnAddOffset) override
    {
        Add("TriangleUp", objRect, blnAddOffset, intMargin);
    }
    void KvDrawTriangleDown(KV::KvCore::KvRectI& objRect, int intMargin, bool blnAddOffset) override
    {
        Add("TriangleDown", objRect, blnAddOffset, intMargin);
    }
    void KvDrawTriangleLeft(KV::KvCore::KvRectI& objRect, int intMargin, bool blnAddOffset) override
    {
        Add("TriangleLeft", objRect, blnAddOffset, intMargin);
    }
    void KvDrawTriangleRight(KV::KvCore::KvRectI& objRect, int intMargin, bool blnAddOffset) override
    {
        Add("TriangleRight", objRect, blnAddOffset, intMargin);
    }
    void KvDrawRectHorizGrad(KV::KvCore::KvRectI& objRect, KV::KvCore::KvColor& objFrom,
                             KV::KvCore::KvColor& objTo) override
    {
        std::lock_guard<std::mutex> objGuard(m_objMutex);
        PaintCall& objCall = AddLocked("HorizGrad", objRect, false, 0, "");
        objCall.ulngPen = objFrom.ToLongRGB();
        objCall.ulngBrush = objTo.ToLongRGB();
    }
    void KvDrawFrame(KV::KvCore::KvRectI& objRect, bool blnAddOffset) override { Add("Frame", objRect, blnAddOffset); }

    // Moves the offset as the painter's contract says, so that keepers of
    // the painter's state see the translation.
    void KvTranslate(int intDX, int intDY) override
    {
        std::lock_guard<std::mutex> objGuard(m_objMutex);
        AddLocked("Translate", KV::KvCore::KvRectI(intDX, intDX, intDY, intDY), false, 0, "");
        m_arrTranslations.emplace_back(intDX, intDY);
        m_ptOffset.x += intDX;
        m_ptOffset.y += intDY;
    }
    void KvTranslate(KV::KvCore::KvPoint3DI objDelta) override
    {
        KvTranslate(static_cast<int>(objDelta.x), static_cast<int>(objDelta.y));
    }

    void KvStartCanvas(KV::KvCore::KvCanvas& objCanvas) override
    {
        std::lock_guard<std::mutex> objGuard(m_objMutex);
        m_arrCanvasThreads.push_back(std::this_thread::get_id());
        m_arrCanvasRects.push_back(objCanvas.m_objSourceRect);
        ++m_intOpenCanvases;
        m_intCanvases.fetch_add(1);
    }
    void KvEndCanvas() override
    {
        std::lock_guard<std::mutex> objGuard(m_objMutex);
        --m_intOpenCanvases;
    }

    // The calls of one kind, in order.
    std::vector<PaintCall> Calls(const std::string& strOp)
    {
        std::lock_guard<std::mutex> objGuard(m_objMutex);
        std::vector<PaintCall> arrOut;
        for (const PaintCall& objCall : m_arrCalls)
            if (objCall.strOp == strOp)
                arrOut.push_back(objCall);
        return arrOut;
    }
    std::vector<std::string> Ops()
    {
        std::lock_guard<std::mutex> objGuard(m_objMutex);
        std::vector<std::string> arrOut;
        for (const PaintCall& objCall : m_arrCalls)
            arrOut.push_back(objCall.strOp);
        return arrOut;
    }

    int Canvases() const { return m_intCanvases.load(); }
    std::vector<std::thread::id> CanvasThreads()
    {
        std::lock_guard<std::mutex> objGuard(m_objMutex);
        return m_arrCanvasThreads;
    }
    std::vector<KV::KvCore::KvRectI> CanvasRects()
    {
        std::lock_guard<std::mutex> objGuard(m_objMutex);
        return m_arrCanvasRects;
    }
    int OpenCanvases()
    {
        std::lock_guard<std::mutex> objGuard(m_objMutex);
        return m_intOpenCanvases;
    }

private:
    void Add(const char* ptrOp, const KV::KvCore::KvRectI& objRect, bool blnAddOffset, int intArg = 0,
             const std::string& strText = "")
    {
        std::lock_guard<std::mutex> objGuard(m_objMutex);
        AddLocked(ptrOp, objRect, blnAddOffset, intArg, strText);
    }
    PaintCall& AddLocked(const char* ptrOp, const KV::KvCore::KvRectI& objRect, bool blnAddOffset, int intArg,
                         const std::string& strText)
    {
        PaintCall objCall;
        objCall.strOp = ptrOp;
        objCall.lngXMin = objRect.xMin;
        objCall.lngXMax = objRect.xMax;
        objCall.lngYMin = objRect.yMin;
        objCall.lngYMax = objRect.yMax;
        objCall.intArg = intArg;
        objCall.strText = strText;
        objCall.ulngPen = m_objPen.Get_objColor().ToLongRGB();
        objCall.ulngBrush = m_objBrush.Get_objColor().ToLongRGB();
        objCall.blnAddOffset = blnAddOffset;
        m_arrCalls.push_back(objCall);
        return m_arrCalls.back();
    }

    std::mutex m_objMutex;
    std::atomic<int> m_intCanvases{0};
    int m_intOpenCanvases = 0;
    std::vector<std::thread::id> m_arrCanvasThreads;
    std::vector<KV::KvCore::KvRectI> m_arrCanvasRects;
};

} // namespace kvtest
