// The GDI painter bound to a headless window: a repaint through a canvas
// reaches the window's pixels in one transfer.

#include <gtest/gtest.h>

#include "kvcore/KvPainterGDI.h"
#include "kvplatform/testing.h"
#include "kvplatform/win32.h"

using namespace KV::KvCore;

namespace {

// Leaves messages to the default handling, so the window draws no content of its own that could be
// taken for the painter's.
LRESULT CALLBACK PlainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND MakeWindow()
{
    // A class name can be registered only once in a process, so later calls skip the registration
    // and just create another window.
    static bool blnRegistered = false;
    if (!blnRegistered) {
        WNDCLASSA objClass{};
        // Gives the window one private device context, which keeps its pixel format and settings
        // between uses.
        objClass.style = CS_OWNDC;
        objClass.lpfnWndProc = PlainProc;
        objClass.hInstance = GetModuleHandleA(nullptr);
        objClass.lpszClassName = "PainterTestWindow";
        RegisterClassA(&objClass);
        blnRegistered = true;
    }
    return CreateWindowExA(0, "PainterTestWindow", "Windows App", WS_OVERLAPPEDWINDOW, 0, 0, 120, 100, nullptr,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
}

} // namespace

TEST(PainterWindow, CanvasIsCopiedToTheWindow)
{
    // The display must be chosen before the first window is made.
    ASSERT_TRUE(kvp::testing::UseHeadlessDisplay());
    HWND ptrWindow = MakeWindow();
    ASSERT_NE(ptrWindow, nullptr);
    {
        // The inner block destroys the painter before DestroyWindow takes away the window whose
        // context it uses.
        KvPainterGDI objPainter;
        objPainter.Set_winID(ptrWindow);
        ASSERT_TRUE(objPainter.KvBeginPainting());
        EXPECT_NE(objPainter.Get_ptrHDC(), nullptr);
        // GetPixelFormat returns 0 for a context without a format, so 1 shows that beginning to
        // paint has set one.
        EXPECT_EQ(GetPixelFormat(objPainter.Get_ptrHDC()), 1);

        // A widget frame of 30 x 20 painted at (10, 15).
        KvCanvas objCanvas;
        objCanvas.m_objSourceRect = KvRectI(0, 30, 0, 20);
        objCanvas.m_objTargetRect = objCanvas.m_objSourceRect;
        objCanvas.m_ptTarget = KvPoint3DI(10, 15, 0);
        objPainter.KvStartCanvas(objCanvas);
        EXPECT_EQ(objCanvas.m_ptrParentHDC, objPainter.Get_ptrHDC());
        KvColor objRed(255, 0, 0);
        KvPen objPen(objRed, SolidLine, 1.0f);
        objPainter.Set_objPen(objPen);
        objPainter.KvFillRect(0, 0, 30, 20, objRed, false);
        // Nothing reaches the window before the canvas ends.
        EXPECT_NE(kvp::testing::WindowPixel(ptrWindow, 10, 15), RGB(255, 0, 0));
        objPainter.KvEndCanvas();
        EXPECT_EQ(kvp::testing::WindowPixel(ptrWindow, 10, 15), RGB(255, 0, 0));
        // The last covered pixel is (10 + 30 - 1, 15 + 20 - 1) = (39, 34). The next two checks
        // look one step beyond opposite corners.
        EXPECT_EQ(kvp::testing::WindowPixel(ptrWindow, 39, 34), RGB(255, 0, 0));
        EXPECT_NE(kvp::testing::WindowPixel(ptrWindow, 40, 35), RGB(255, 0, 0));
        EXPECT_NE(kvp::testing::WindowPixel(ptrWindow, 9, 14), RGB(255, 0, 0));
        EXPECT_TRUE(objPainter.KvEndPainting());
        objCanvas.FreeMemory();
    }
    DestroyWindow(ptrWindow);
}

TEST(PainterWindow, NoWindowMeansNoPixelFormat)
{
    KvPainterGDI objPainter;
    // Without a window handle the start reports failure, yet KvEndPainting below still returns
    // true.
    EXPECT_FALSE(objPainter.KvBeginPainting());
    // The painter is used all the same: canvases work off-window.
    KvCanvas objCanvas;
    objCanvas.m_objSourceRect = KvRectI(0, 4, 0, 4);
    objPainter.KvStartCanvas(objCanvas);
    EXPECT_NE(objPainter.GetCurrHDC(), nullptr);
    objPainter.KvEndCanvas();
    EXPECT_TRUE(objPainter.KvEndPainting());
    objCanvas.FreeMemory();
}
