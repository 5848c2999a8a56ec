#pragma once
// Widgets painted through the GDI painter into a memory canvas, and probes of
// the pixels they leave. A failed probe prints the picture around it, each
// colour as a letter, so the test output shows what was drawn instead.
//
//   kvtest::PixelCanvas objCanvas(200, 100);
//   objCanvas.Paint(objButton);
//   objCanvas.Expect("pressed button", {{5, 5, RGB(0, 0, 0)}, {50, 20, RGB(200, 200, 200)}});

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "kvcore/KvCanvas.h"
#include "kvcore/KvPainterGDI.h"
#include "kvcore/KvRectI.h"
#include "kvcore/KvWidget.h"
#include "kvplatform/win32.h"

namespace kvtest {

struct PixelProbe {
    int x;
    int y;
    COLORREF expected;
};

inline std::string ColorText(COLORREF objColor)
{
    char szText[32];
    std::snprintf(szText, sizeof szText, "(%d, %d, %d)", GetRValue(objColor), GetGValue(objColor),
                  GetBValue(objColor));
    return szText;
}

class PixelCanvas {
public:
    // An open canvas of the given size, filled with the background, with
    // the painter drawing into it.
    explicit PixelCanvas(int intWidth, int intHeight, COLORREF objBackground = RGB(255, 255, 255))
        : m_intWidth(intWidth), m_intHeight(intHeight)
    {
        m_objCanvas.m_objSourceRect = KV::KvCore::KvRectI(0, intWidth, 0, intHeight);
        m_objCanvas.m_objTargetRect = m_objCanvas.m_objSourceRect;
        m_objPainter.KvStartCanvas(m_objCanvas);
        m_ptrDC = m_objPainter.GetCurrHDC();
        Fill(objBackground);
    }
    ~PixelCanvas()
    {
        m_objPainter.KvEndCanvas();
        m_objCanvas.FreeMemory();
    }
    PixelCanvas(const PixelCanvas&) = delete;
    PixelCanvas& operator=(const PixelCanvas&) = delete;

    KV::KvCore::KvPainterGDI& Painter() { return m_objPainter; }
    HDC DC() const { return m_ptrDC; }
    int Width() const { return m_intWidth; }
    int Height() const { return m_intHeight; }

    // What the widget's OnPaint returned.
    int Paint(KV::KvCore::KvWidget& objWidget) { return objWidget.OnPaint(&m_objPainter); }

    // Fills the whole canvas, outside the painter.
    void Fill(COLORREF objColor)
    {
        POINT objOrigin{0, 0};
        SetViewportOrgEx(m_ptrDC, 0, 0, &objOrigin);
        RECT objAll{0, 0, m_intWidth, m_intHeight};
        HBRUSH ptrBrush = CreateSolidBrush(objColor);
        FillRect(m_ptrDC, &objAll, ptrBrush);
        DeleteObject(ptrBrush);
        SetViewportOrgEx(m_ptrDC, objOrigin.x, objOrigin.y, nullptr);
    }

    // The pixel at device coordinates, whatever translation the painter
    // left on the context (GetPixel reads through the viewport origin).
    COLORREF At(int x, int y) const
    {
        POINT objOrigin{0, 0};
        SetViewportOrgEx(m_ptrDC, 0, 0, &objOrigin);
        const COLORREF objColor = GetPixel(m_ptrDC, x, y);
        SetViewportOrgEx(m_ptrDC, objOrigin.x, objOrigin.y, nullptr);
        return objColor;
    }

    // How many pixels of the rectangle [x0, x1) x [y0, y1) have the colour.
    int Count(int x0, int y0, int x1, int y1, COLORREF objColor) const
    {
        int intCount = 0;
        for (int y = std::max(0, y0); y < std::min(m_intHeight, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(m_intWidth, x1); ++x)
                intCount += At(x, y) == objColor;
        return intCount;
    }

    // The part of the canvas within reach of (cx, cy), or all of it for a
    // negative cx: one letter a colour, '*' at the probe, and the key.
    std::string Picture(int cx = -1, int cy = -1, int intReach = 8) const
    {
        if (cx < 0)
            intReach = 1 << 20;
        std::map<COLORREF, char> mapLetters;
        std::string strOut;
        for (int y = std::max(0, cy - intReach); y < std::min(m_intHeight, cy + intReach + 1); ++y) {
            for (int x = std::max(0, cx - intReach); x < std::min(m_intWidth, cx + intReach + 1); ++x) {
                const COLORREF objColor = At(x, y);
                auto it = mapLetters.find(objColor);
                if (it == mapLetters.end())
                    it = mapLetters.emplace(objColor, static_cast<char>('a' + mapLetters.size() % 26)).first;
                strOut += (x == cx && y == cy) ? '*' : it->second;
            }
            strOut += '\n';
        }
        for (const auto& [objColor, chLetter] : mapLetters)
            strOut += std::string(1, chLetter) + " = " + ColorText(objColor) + "\n";
        return strOut;
    }

    void Expect(const std::string& strWhat, const std::vector<PixelProbe>& arrProbes) const
    {
        for (const PixelProbe& objProbe : arrProbes) {
            const COLORREF objSeen = At(objProbe.x, objProbe.y);
            EXPECT_EQ(ColorText(objSeen), ColorText(objProbe.expected))
                << strWhat << " at (" << objProbe.x << ", " << objProbe.y << ")\n"
                << Picture(objProbe.x, objProbe.y);
        }
    }

private:
    int m_intWidth;
    int m_intHeight;
    KV::KvCore::KvPainterGDI m_objPainter;
    KV::KvCore::KvCanvas m_objCanvas;
    HDC m_ptrDC = nullptr;
};

} // namespace kvtest
