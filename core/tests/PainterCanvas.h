#pragma once
// A GDI painter drawing into one open 40 x 40 canvas on a memory context,
// for pixel tests of the painter's operations.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kvcore/KvPainterGDI.h"
#include "kvplatform/testing_gdi.h"
#include "kvplatform/win32.h"

namespace kvcoretest {

using Pixel = std::pair<int, int>;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class PainterCanvas : public ::testing::Test {
protected:
    static constexpr int kSize = 40;

    void SetUp() override
    {
        m_objCanvas.m_objSourceRect = KV::KvCore::KvRectI(0, kSize, 0, kSize);
        m_objCanvas.m_objTargetRect = m_objCanvas.m_objSourceRect;
        m_objPainter.KvStartCanvas(m_objCanvas);
        m_ptrDC = m_objPainter.GetCurrHDC();
        ASSERT_NE(m_ptrDC, nullptr);
        Paint(kWhite);
        kvp::testing::SetGdiCallLog(m_ptrDC, true);
    }

    void TearDown() override
    {
        m_objPainter.KvEndCanvas();
        m_objCanvas.FreeMemory();
    }

    // Fills the whole canvas, outside the painter.
    void Paint(COLORREF objColor)
    {
        RECT objAll{0, 0, kSize, kSize};
        HBRUSH ptrBrush = CreateSolidBrush(objColor);
        FillRect(m_ptrDC, &objAll, ptrBrush);
        DeleteObject(ptrBrush);
    }

    COLORREF At(int x, int y) { return GetPixel(m_ptrDC, x, y); }

    // The pixels that differ from the background.
    std::set<Pixel> Marked(COLORREF objBackground = kWhite)
    {
        std::set<Pixel> arrMarked;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (At(x, y) != objBackground)
                    arrMarked.insert({x, y});
        return arrMarked;
    }

    // The logged calls of one operation name.
    std::vector<kvp::testing::GdiCall> Calls(const std::string& strOp)
    {
        std::vector<kvp::testing::GdiCall> arrOut;
        for (const kvp::testing::GdiCall& objCall : kvp::testing::GdiCallLog(m_ptrDC))
            if (objCall.op == strOp)
                arrOut.push_back(objCall);
        return arrOut;
    }

    // Red pen and red solid brush.
    void UseRed()
    {
        KV::KvCore::KvPen objPen(KV::KvCore::KvColor(255, 0, 0), KV::KvCore::SolidLine, 1.0f);
        KV::KvCore::KvBrush objBrush(KV::KvCore::KvColor(255, 0, 0), KV::KvCore::SolidPattern);
        m_objPainter.Set_objPen(objPen);
        m_objPainter.Set_objBrush(objBrush);
    }

    KV::KvCore::KvPainterGDI m_objPainter;
    KV::KvCore::KvCanvas m_objCanvas;
    HDC m_ptrDC = nullptr;
};

} // namespace kvcoretest
