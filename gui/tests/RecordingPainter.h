#pragma once
// A painter that draws nothing and records every call the widgets of this
// library make, with the pen and brush colours current at the call.

#include <string>
#include <vector>

#include "kvcore/KvPainter.h"

namespace kvguitest {

struct PaintCall {
    std::string strOp;  // "FillRect", "DrawRect", "RoundedRect", "Text", "Bitmap", "Translate"
    long lngXMin = 0;
    long lngXMax = 0;
    long lngYMin = 0;
    long lngYMax = 0;
    int intArg = 0;  // corner radius of a rounded rectangle
    std::string strText;
    unsigned long ulngPen = 0;    // ToLongRGB of the painter's pen
    unsigned long ulngBrush = 0;  // ToLongRGB of the painter's brush
    bool blnAddOffset = false;
};

class RecordingPainter : public KV::KvCore::KvPainter {
public:
    std::vector<PaintCall> m_arrCalls;

    void KvFillRect(KV::KvCore::KvRectI& objRect, bool blnAddOffset) override { Add("FillRect", objRect, blnAddOffset); }
    void KvDrawRect(KV::KvCore::KvRectI& objRect, bool blnAddOffset) override { Add("DrawRect", objRect, blnAddOffset); }
    void KvDrawRoundedRect(KV::KvCore::KvRectI& objRect, int intRadius, bool blnAddOffset) override
    {
        Add("RoundedRect", objRect, blnAddOffset).intArg = intRadius;
    }
    void KvDrawBitmap(KV::KvCore::KvRectI& objRect, KV::KvCore::KvBitmap&, bool blnAddOffset) override
    {
        Add("Bitmap", objRect, blnAddOffset);
    }
    void KvDrawStaticText(std::string strText, int intX, int intY, bool blnAddOffset) override
    {
        PaintCall& objCall = Add("Text", KV::KvCore::KvRectI(intX, intX, intY, intY), blnAddOffset);
        objCall.strText = strText;
    }
    void KvTranslate(int intDX, int intDY) override
    {
        Add("Translate", KV::KvCore::KvRectI(intDX, intDX, intDY, intDY), false);
        m_intDX += intDX;
        m_intDY += intDY;
    }
    void KvTranslate(KV::KvCore::KvPoint3DI objDelta) override
    {
        KvTranslate(static_cast<int>(objDelta.x), static_cast<int>(objDelta.y));
    }

    // The calls of one kind, in order.
    std::vector<PaintCall> Calls(const std::string& strOp) const
    {
        std::vector<PaintCall> arrOut;
        for (const PaintCall& objCall : m_arrCalls)
            if (objCall.strOp == strOp)
                arrOut.push_back(objCall);
        return arrOut;
    }
    std::vector<std::string> Ops() const
    {
        std::vector<std::string> arrOut;
        for (const PaintCall& objCall : m_arrCalls)
            arrOut.push_back(objCall.strOp);
        return arrOut;
    }

    int m_intDX = 0;
    int m_intDY = 0;

private:
    PaintCall& Add(const std::string& strOp, const KV::KvCore::KvRectI& objRect, bool blnAddOffset)
    {
        PaintCall objCall;
        objCall.strOp = strOp;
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
