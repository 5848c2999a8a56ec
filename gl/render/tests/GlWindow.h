#pragma once
// A 600 x 600 headless window of its own DC, painted on the test thread the
// way a dialog's event manager paints: the painter begins (and so sets the
// pixel format), one canvas over the window, the widget's OnPaint, the
// canvas copied back. Tests skip visibly where EGL has no device.

#include <gtest/gtest.h>

#include <cstdlib>

#include "kvcore/KvCanvas.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvPainterGDI.h"
#include "kvcore/KvWidget.h"
#include "kvplatform/testing.h"
#include "kvplatform/win32.h"

namespace kvgltest {

// Colour channels of a COLORREF within a tolerance.
inline ::testing::AssertionResult Near(COLORREF uintActual, int r, int g, int b, int intTolerance = 3)
{
    const int dr = GetRValue(uintActual) - r;
    const int dg = GetGValue(uintActual) - g;
    const int db = GetBValue(uintActual) - b;
    if (std::abs(dr) <= intTolerance && std::abs(dg) <= intTolerance && std::abs(db) <= intTolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(GetRValue(uintActual)) << "," << int(GetGValue(uintActual))
                                         << "," << int(GetBValue(uintActual)) << "), want (" << r << "," << g << ","
                                         << b << ")";
}

class GlWindow : public ::testing::Test {
protected:
    static constexpr int SIZE = 600;
    // What the canvas holds where no widget painted.
    static constexpr COLORREF CANVAS = RGB(0, 0, 255);

    void SetUp() override
    {
        ASSERT_TRUE(kvp::testing::UseHeadlessDisplay());
        WNDCLASSA objClass{};
        objClass.style = CS_OWNDC;
        objClass.lpfnWndProc = DefWindowProcA;
        objClass.lpszClassName = "KvGlWidgetTest";
        RegisterClassA(&objClass);
        m_hwnd = CreateWindowExA(0, "KvGlWidgetTest", "gl", WS_POPUP, 0, 0, SIZE, SIZE, nullptr, nullptr, nullptr,
                                 nullptr);
        ASSERT_NE(m_hwnd, nullptr);
        ShowWindow(m_hwnd, SW_SHOW);
        m_hdc = GetDC(m_hwnd);
    }
    void TearDown() override
    {
        wglMakeCurrent(nullptr, nullptr);
        if (m_hwnd)
            DestroyWindow(m_hwnd);
    }

    // True where OpenGL runs; tests skip otherwise (GL_OR_SKIP). Asked on a
    // window of its own, so the test's window has no pixel format before
    // its first paint.
    bool GlAvailable()
    {
        HWND hwndProbe = CreateWindowExA(0, "KvGlWidgetTest", "probe", WS_POPUP, 0, 0, 8, 8, nullptr, nullptr,
                                         nullptr, nullptr);
        EXPECT_NE(hwndProbe, nullptr);
        KV::KvCore::KvPainterGDI objPainter;
        objPainter.Set_winID(hwndProbe);
        EXPECT_TRUE(objPainter.KvBeginPainting());
        objPainter.KvEndPainting();
        HGLRC ptrContext = wglCreateContext(GetDC(hwndProbe));
        const DWORD uintError = GetLastError();
        if (ptrContext)
            wglDeleteContext(ptrContext);
        DestroyWindow(hwndProbe);
        if (!ptrContext) {
            EXPECT_EQ(uintError, static_cast<DWORD>(ERROR_NOT_SUPPORTED));
        }
        return ptrContext != nullptr;
    }

    // One paint of the widget over a canvas filled with CANVAS; OnPaint's result.
    int Paint(KV::KvCore::KvWidget& objWidget)
    {
        KV::KvCore::KvPainterGDI objPainter;
        objPainter.Set_winID(m_hwnd);
        objPainter.KvBeginPainting();
        KV::KvCore::KvCanvas objCanvas;
        objCanvas.m_objTargetRect = KV::KvCore::KvRectI(0, SIZE, 0, SIZE);
        objCanvas.m_objSourceRect = objCanvas.m_objTargetRect;
        objPainter.KvStartCanvas(objCanvas);
        KV::KvCore::KvColor objBlue(0, 0, 255, 255);
        objPainter.KvFillRect(0, 0, SIZE, SIZE, objBlue, false);
        const int intResult = objWidget.OnPaint(&objPainter);
        objPainter.KvEndCanvas();
        objCanvas.FreeMemory();
        objPainter.KvEndPainting();
        return intResult;
    }

    COLORREF Pixel(int x, int y) { return kvp::testing::WindowPixel(m_hwnd, x, y); }

    HWND m_hwnd = nullptr;
    HDC m_hdc = nullptr;
};

} // namespace kvgltest

#define GL_OR_SKIP()                                              \
    do {                                                          \
        if (!GlAvailable()) {                                     \
            if (HasFailure())                                     \
                return;                                           \
            GTEST_SKIP() << "no EGL device for OpenGL on this machine"; \
        }                                                         \
    } while (0)
