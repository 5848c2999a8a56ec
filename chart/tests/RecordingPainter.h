/*
 * Lets chart tests inspect drawing as data. A drawing override hands its coordinates to Add, which
 * stamps the current pen and brush on a new entry and appends it, and the override fills in any
 * further fields through the returned reference. Tests then read the log in call order, directly
 * or filtered by operation. Nothing here clears the log, so two draws on one painter add up.
 */
#pragma once
// A painter that draws nothing and records the calls the chart classes make
// (lines, texts, markers and fills), with the pen and brush current at each.

#include <string>
#include <vector>

#include "kvcore/KvPainter.h"

namespace kvcharttest {

// One logged call. The coordinates depend on the operation: two ends for a line, opposite corners
// for a rectangle, the same position twice for a text or point, a centre for pies, and zeros for a
// polygon or the end of a canvas.
struct ChartCall {
    // "Line", "Text", "TextBox", "Point", "Polygon", "TriangleUp", "FillRect", "Frame", "StartCanvas",
    // "EndCanvas", "Pie", "ArcPie"
    std::string strOp;
    long x0 = 0;
    long y0 = 0;
    long x1 = 0;
    long y1 = 0;
    // Also holds the margin of a triangle and the flags of a text box.
    int intArg = 0;  // point size, polygon corner count, outer radius
    float sngStart = 0;  // pie angles
    float sngSpan = 0;
    // For a polygon this is its corner list in order, such as "(1,2)(3,4)", so a whole shape
    // compares as one string.
    std::string strText;
    unsigned long ulngPen = 0;  // ToLongRGB of the pen
    unsigned long ulngBrush = 0;
    int intPenStyle = 0;
};

class RecordingPainter : public KV::KvCore::KvPainter {
public:
    std::vector<ChartCall> m_arrCalls;

    // The trailing bool of the drawing calls is not recorded, so a test cannot see which value was
    // passed.
    void KvDrawLine(int intX1, int intY1, int intX2, int intY2, bool) override { Add("Line", intX1, intY1, intX2, intY2); }
    void KvDrawLine(KV::KvCore::KvPoint3DI& objP1, KV::KvCore::KvPoint3DI& objP2, bool) override
    {
        Add("Line", objP1.x, objP1.y, objP2.x, objP2.y);
    }
    void KvDrawLine(KV::KvCore::KvLineI& objLine, bool) override
    {
        Add("Line", objLine.m_P0.x, objLine.m_P0.y, objLine.m_P1.x, objLine.m_P1.y);
    }
    void KvDrawText(std::string strText, KV::KvCore::KvPoint3DI& objPoint, bool) override
    {
        Add("Text", objPoint.x, objPoint.y, objPoint.x, objPoint.y).strText = strText;
    }
    void KvDrawPoint(KV::KvCore::KvPoint3DI& objPoint, int intSize, bool) override
    {
        Add("Point", objPoint.x, objPoint.y, objPoint.x, objPoint.y).intArg = intSize;
    }
    void KvDrawPolygon(KV::KvCore::KvPolylineI& objPoints, KV::KvCore::KvFillRule, bool) override
    {
        ChartCall& objCall = Add("Polygon", 0, 0, 0, 0);
        objCall.intArg = static_cast<int>(objPoints.Size());
        for (unsigned int i = 0; i < objPoints.Size(); ++i)
            objCall.strText += "(" + std::to_string(objPoints.At(i).x) + "," + std::to_string(objPoints.At(i).y) + ")";
    }
    void KvDrawTriangleUp(KV::KvCore::KvRectI& objRect, int intMargin, bool) override
    {
        Add("TriangleUp", objRect.xMin, objRect.yMin, objRect.xMax, objRect.yMax).intArg = intMargin;
    }
    void KvFillRect(KV::KvCore::KvRectI& objRect, bool) override
    {
        Add("FillRect", objRect.xMin, objRect.yMin, objRect.xMax, objRect.yMax);
    }

    void KvDrawLine(KV::KvCore::KvLineF& objLine, bool) override
    {
        // Float ends are cut toward zero, 99.9 to 99, and logged under the same name as integer
        // lines.
        Add("Line", static_cast<long>(objLine.m_P0.x), static_cast<long>(objLine.m_P0.y),
            static_cast<long>(objLine.m_P1.x), static_cast<long>(objLine.m_P1.y));
    }
    // Logged apart from plain texts, so Texts() does not return it.
    void KvDrawText(std::string strText, KV::KvCore::KvRectI& objRect, int intFlags, bool) override
    {
        ChartCall& objCall = Add("TextBox", objRect.xMin, objRect.yMin, objRect.xMax, objRect.yMax);
        objCall.strText = strText;
        objCall.intArg = intFlags;
    }
    void KvDrawFrame(KV::KvCore::KvRectI& objRect, bool) override
    {
        Add("Frame", objRect.xMin, objRect.yMin, objRect.xMax, objRect.yMax);
    }
    // The canvas rectangle, then the source and target positions.
    void KvStartCanvas(KV::KvCore::KvCanvas& objCanvas) override
    {
        const KV::KvCore::KvRectI& objRect = objCanvas.m_objSourceRect;
        Add("StartCanvas", objRect.xMin, objRect.yMin, objRect.xMax, objRect.yMax);
        m_arrCanvases.push_back(objCanvas);
    }
    void KvEndCanvas() override { Add("EndCanvas", 0, 0, 0, 0); }
    // Centre, then the inner radius in x1 (0 for a full slice).
    void KvDrawPie(KV::KvCore::KvPoint3DI& objCentre, int intRadius, float sngStart, float sngSpan, bool) override
    {
        ChartCall& objCall = Add("Pie", objCentre.x, objCentre.y, 0, 0);
        objCall.intArg = intRadius;
        objCall.sngStart = sngStart;
        objCall.sngSpan = sngSpan;
    }
    void KvDrawArcPie(KV::KvCore::KvPoint3DI& objCentre, int intInner, int intOuter, float sngStart, float sngSpan,
                      bool) override
    {
        ChartCall& objCall = Add("ArcPie", objCentre.x, objCentre.y, intInner, 0);
        objCall.intArg = intOuter;
        objCall.sngStart = sngStart;
        objCall.sngSpan = sngSpan;
    }

    // Copies in starting order: entry k belongs to the k-th "StartCanvas" call.
    std::vector<KV::KvCore::KvCanvas> m_arrCanvases;

    // Returns copies, which stay valid while more is drawn. An operation that never happened, or a
    // misspelt name, gives an empty list and no error.
    std::vector<ChartCall> Calls(const std::string& strOp) const
    {
        std::vector<ChartCall> arrOut;
        for (const ChartCall& objCall : m_arrCalls)
            if (objCall.strOp == strOp)
                arrOut.push_back(objCall);
        return arrOut;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> arrOut;
        for (const ChartCall& objCall : Calls("Text"))
            arrOut.push_back(objCall.strText);
        return arrOut;
    }

private:
    // The reference points into the vector, so it must be used before the next Add, which may move
    // the entries.
    ChartCall& Add(const std::string& strOp, long x0, long y0, long x1, long y1)
    {
        ChartCall objCall;
        objCall.strOp = strOp;
        objCall.x0 = x0;
        objCall.y0 = y0;
        objCall.x1 = x1;
        objCall.y1 = y1;
        // Colours are taken as numbers at the time of the call, so changing the pen afterwards
        // does not alter earlier entries.
        objCall.ulngPen = m_objPen.Get_objColor().ToLongRGB();
        objCall.ulngBrush = m_objBrush.Get_objColor().ToLongRGB();
        objCall.intPenStyle = static_cast<int>(m_objPen.Get_objStyle());
        m_arrCalls.push_back(objCall);
        return m_arrCalls.back();
    }
};

} // namespace kvcharttest
