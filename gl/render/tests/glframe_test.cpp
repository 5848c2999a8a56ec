// The OpenGL widget rendering into a headless window: context made on the
// painting thread, frames set from other threads, a dialog painting it on
// its own thread, odd frames, copies and the render time.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GlWindow.h"
#include "kvcore/KvRectI.h"
#include "kvgl/KvOpenGLWidget.h"
#include "kvgui/KvDialog.h"
#include "kvplatform/testing.h"
#include "kvplatform/win32.h"
// after the layer's headers
#include <GL/gl.h>

using KV::KvCore::KvRectI;
using KV::KvOpenGL::KvOpenGLWidget;
using kvgltest::Near;

namespace {

// Clears to red (set once, in InitializeGL) and fills the top quarter of
// its viewport green.
class QuarterView : public KvOpenGLWidget {
public:
    QuarterView(KV::KvCore::KvObject* ptrParent, HWND winParent) : KvOpenGLWidget(ptrParent, winParent) {}
    // Written out because std::atomic members cannot be copied. The counters of a copy start from
    // their initialisers, so they count only the copy's own paints.
    QuarterView(const QuarterView& objSrc) : KvOpenGLWidget(objSrc) {}
    // Copies the base part only; the target keeps the counts it had before the assignment.
    QuarterView& operator=(const QuarterView& objSrc)
    {
        KvOpenGLWidget::operator=(objSrc);
        return *this;
    }

    HGLRC Context() const { return m_ptrHGLRC; }
    uint32_t RenderTime() const { return m_lngRenderTime; }

    // Atomic because a dialog paints the view on its own thread while the test thread reads these.
    std::atomic<int> m_intInits{0};
    std::atomic<int> m_intPaints{0};
    std::atomic<bool> m_blnCurrentInInit{false};

protected:
    void InitializeGL() override
    {
        ++m_intInits;
        // The second operand matters: with no context at all both handles are null and would
        // compare equal.
        m_blnCurrentInInit = wglGetCurrentContext() == m_ptrHGLRC && m_ptrHGLRC;
        // The clear colour is state of the context and is set nowhere else, so a frame painted in
        // a context that skipped this would not come out red.
        glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    }
    void PaintGL() override
    {
        KvOpenGLWidget::PaintGL();
        ++m_intPaints;
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // Both matrices become the identity, so the rectangle below is given in clip coordinates
        // and covers the same share of the viewport whatever projection was set. The old matrices
        // are pushed and come back afterwards.
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glColor3f(0.0f, 1.0f, 0.0f);
        // Clip y runs from -1 to 1, so 0.5 to 1 is a quarter of the height: about 113 of the 451
        // rows of a 50 to 500 frame.
        glRectf(-1.0f, 0.5f, 1.0f, 1.0f);
        glPopMatrix();
        // A pop acts on the stack of the current matrix mode, so the mode is switched before it,
        // then set back to modelview.
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
    }
};

class OpenGLWidget : public kvgltest::GlWindow {
protected:
    // Green in the frame's top quarter, red below, the canvas around it.
    void ExpectFrame(long x0, long x1, long y0, long y1)
    {
        const long xMid = (x0 + x1) / 2;
        const long yMid = (y0 + y1) / 2;
        // Ten rows down is inside the green quarter and fifty rows up from the bottom is well
        // below it, even in the smallest frame checked here: for rows 200 to 400 the samples are
        // 210 and 350, and green ends near 250.
        EXPECT_TRUE(Near(Pixel(xMid, y0 + 10), 0, 255, 0)) << "top quarter";
        EXPECT_TRUE(Near(Pixel(xMid, y1 - 50), 255, 0, 0)) << "below it";
        // The frame's bounds are inclusive, so one pixel beyond each of them must already be
        // canvas. An image one row or column too large fails here.
        EXPECT_EQ(Pixel(x0 - 1, yMid), CANVAS) << "left";
        EXPECT_EQ(Pixel(x1 + 1, yMid), CANVAS) << "right";
        EXPECT_EQ(Pixel(xMid, y0 - 1), CANVAS) << "above";
        EXPECT_EQ(Pixel(xMid, y1 + 1), CANVAS) << "below";
    }
    void ExpectStandardFrame() { ExpectFrame(50, 500, 50, 500); }
};

} // namespace

TEST_F(OpenGLWidget, PaintsItsFrameAndLeavesNoContextCurrent)
{
    GL_OR_SKIP();
    QuarterView objView(nullptr, m_hwnd);
    objView.Set_objFrame(KvRectI(50, 500, 50, 500));
    EXPECT_EQ(Paint(objView), 1);
    ExpectStandardFrame();
    // A context can be current on one thread at a time, so each paint has to let go of it before
    // another thread can use it.
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_TRUE(objView.m_blnCurrentInInit);
    EXPECT_TRUE(objView.Get_blnInitialized());

    // Later paints initialise nothing more; a new frame initialises again.
    EXPECT_EQ(Paint(objView), 1);
    EXPECT_EQ(objView.m_intInits, 1);
    // The same bounds as before: setting a frame is enough to initialise again, even when nothing
    // in it changed.
    objView.Set_objFrame(KvRectI(50, 500, 50, 500));
    EXPECT_EQ(Paint(objView), 1);
    EXPECT_EQ(objView.m_intInits, 2);
    EXPECT_EQ(objView.m_intPaints, 3);
    ExpectStandardFrame();
}

// Built on another thread, before the window's first paint set its pixel
// format, or after it (the constructor then makes a context there).
TEST_F(OpenGLWidget, BuiltOnAnotherThreadPaintsOnThePaintingThread)
{
    GL_OR_SKIP();
    // The order matters: the window gets its pixel format at its first paint and keeps it, so the
    // case without a format has to run first.
    for (bool blnFormatFirst : {false, true}) {
        SCOPED_TRACE(blnFormatFirst ? "format set first" : "no format yet");
        QuarterView objFormatter(nullptr, m_hwnd);
        if (blnFormatFirst)
            Paint(objFormatter);
        std::unique_ptr<QuarterView> ptrView;
        HGLRC ptrLeftCurrent = nullptr;
        std::thread objBuilder([&] {
            ptrView = std::make_unique<QuarterView>(nullptr, m_hwnd);
            ptrView->Set_objFrame(KvRectI(50, 500, 50, 500));
            ptrLeftCurrent = wglGetCurrentContext();
        });
        // The join also orders the memory accesses: ptrView and ptrLeftCurrent are read here only
        // after the builder has finished writing them.
        objBuilder.join();
        // Had the builder kept the context current, the painting thread could not have made it
        // current.
        EXPECT_EQ(ptrLeftCurrent, nullptr);
        EXPECT_EQ(Paint(*ptrView), 1);
        ExpectStandardFrame();
        EXPECT_TRUE(ptrView->m_blnCurrentInInit);
    }
}

TEST_F(OpenGLWidget, FrameSetFromAnotherThreadTakesEffectAtTheNextPaint)
{
    GL_OR_SKIP();
    QuarterView objView(nullptr, m_hwnd);
    objView.Set_objFrame(KvRectI(50, 500, 50, 500));
    Paint(objView);
    std::thread objOther([&] { objView.Set_objFrame(KvRectI(100, 300, 200, 400)); });
    objOther.join();
    // The viewpoint follows at once, before any paint: the bounds are inclusive, so 100 to 300
    // gives 300 - 100 + 1 = 201.
    EXPECT_EQ(objView.Get_objCurrViewpoint().m_sngWidth, 201.0f);
    EXPECT_EQ(objView.Get_objCurrViewpoint().m_sngHeight, 201.0f);
    EXPECT_EQ(Paint(objView), 1);
    ExpectFrame(100, 300, 200, 400);
    // One initialisation for the first paint and one for the new frame, done at the paint and not
    // on the thread that set it.
    EXPECT_EQ(objView.m_intInits, 2);
}

TEST_F(OpenGLWidget, DialogPaintsItOnItsOwnThread)
{
    GL_OR_SKIP();
    auto ptrDialog = std::make_unique<KV::KvGui::KvDialog>();
    const HWND hwnd = ptrDialog->Get_winID();
    ASSERT_NE(hwnd, nullptr);
    ptrDialog->Set_blnModal(false);
    ptrDialog->Set_objFrame(KvRectI(0, 599, 0, 599));
    // Locals are destroyed in reverse order, so without the explicit reset at the end the view
    // would go before the dialog that paints it.
    auto ptrView = std::make_unique<QuarterView>(ptrDialog.get(), hwnd);
    ptrView->Set_objFrame(KvRectI(50, 500, 50, 500));
    ptrDialog->AddSubWidget(ptrView.get());
    ptrDialog->Show();
    // The painting happens on another thread; pixels read before it is idle could be those of an
    // unfinished frame.
    ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
    ptrDialog->PostPaint();
    ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
    // A point outside the view gives the dialog's own background, which the pixels just around the
    // frame are compared with.
    const COLORREF uintBack = kvp::testing::WindowPixel(hwnd, 30, 30);
    EXPECT_TRUE(Near(kvp::testing::WindowPixel(hwnd, 275, 60), 0, 255, 0));
    EXPECT_TRUE(Near(kvp::testing::WindowPixel(hwnd, 275, 450), 255, 0, 0));
    EXPECT_EQ(kvp::testing::WindowPixel(hwnd, 49, 275), uintBack);
    EXPECT_EQ(kvp::testing::WindowPixel(hwnd, 501, 275), uintBack);
    EXPECT_EQ(kvp::testing::WindowPixel(hwnd, 275, 49), uintBack);
    EXPECT_EQ(kvp::testing::WindowPixel(hwnd, 275, 501), uintBack);
    // How often the dialog paints is left open, so only a lower bound is checked.
    EXPECT_GE(ptrView->m_intPaints, 1);
    // The dialog's thread ends before the view goes.
    ptrDialog.reset();
}

TEST_F(OpenGLWidget, FramesNoBitmapCanHoldPaintWithoutACopy)
{
    GL_OR_SKIP();
    // The first frame has a width of 200 - 300 + 1 = -99. The second is extreme in width alone,
    // with 4 million pixels; the third has 10^10, more than a 32-bit count can hold.
    const std::vector<std::pair<std::string, KvRectI>> arrFrames = {
        {"x-max below x-min", KvRectI(300, 200, 50, 500)},
        {"40000 x 100", KvRectI(0, 39999, 0, 99)},
        {"100000 x 100000", KvRectI(0, 99999, 0, 99999)},
    };
    for (const auto& [strWhat, objFrame] : arrFrames) {
        SCOPED_TRACE(strWhat);
        QuarterView objView(nullptr, m_hwnd);
        objView.Set_objFrame(objFrame);
        // Taken after the view is built, so the comparison covers just what the paint itself
        // creates and must release.
        const kvp::testing::GdiCensus objBefore = kvp::testing::TakeGdiCensus();
        EXPECT_EQ(Paint(objView), 1);
        EXPECT_EQ(kvp::testing::TakeGdiCensus(), objBefore);
        EXPECT_EQ(wglGetCurrentContext(), nullptr);
    }
}

// Each copy owns a context of its own: destroying either leaves the other
// painting with a live one.
TEST_F(OpenGLWidget, CopiesMakeTheirOwnContexts)
{
    GL_OR_SKIP();
    for (bool blnSourceFirst : {true, false}) {
        SCOPED_TRACE(blnSourceFirst ? "source destroyed first" : "copy destroyed first");
        auto ptrSource = std::make_unique<QuarterView>(nullptr, m_hwnd);
        ptrSource->Set_objFrame(KvRectI(50, 500, 50, 500));
        Paint(*ptrSource);
        // Copied after the source has painted, so there is a live context that the copy could
        // wrongly share.
        auto ptrCopy = std::make_unique<QuarterView>(*ptrSource);
        EXPECT_EQ(ptrCopy->Context(), nullptr);
        EXPECT_EQ(Paint(*ptrCopy), 1);
        ASSERT_NE(ptrCopy->Context(), nullptr);
        EXPECT_NE(ptrCopy->Context(), ptrSource->Context());

        std::unique_ptr<QuarterView>& ptrGone = blnSourceFirst ? ptrSource : ptrCopy;
        std::unique_ptr<QuarterView>& ptrKept = blnSourceFirst ? ptrCopy : ptrSource;
        // Only the handle's value outlives the widget; it is kept to show that the context behind
        // it is gone.
        const HGLRC ptrGoneContext = ptrGone->Context();
        ptrGone.reset();
        EXPECT_FALSE(wglMakeCurrent(m_hdc, ptrGoneContext)) << "deleted with its widget";
        EXPECT_TRUE(wglMakeCurrent(m_hdc, ptrKept->Context()));
        // Released again so that the paint below starts with no context current.
        wglMakeCurrent(nullptr, nullptr);
        EXPECT_EQ(Paint(*ptrKept), 1);
        ExpectStandardFrame();
    }

    // Assignment gives up the target's own context and makes a new one.
    QuarterView objSource(nullptr, m_hwnd);
    objSource.Set_objFrame(KvRectI(50, 500, 50, 500));
    QuarterView objTarget(nullptr, m_hwnd);
    // Deliberately not the source's frame: the standard frame checked at the end can then only
    // have come with the assignment.
    objTarget.Set_objFrame(KvRectI(0, 10, 0, 10));
    Paint(objTarget);
    const HGLRC ptrOld = objTarget.Context();
    ASSERT_NE(ptrOld, nullptr);
    objTarget = objSource;
    EXPECT_EQ(objTarget.Context(), nullptr);
    EXPECT_FALSE(wglMakeCurrent(m_hdc, ptrOld));
    EXPECT_EQ(Paint(objTarget), 1);
    ExpectStandardFrame();
    EXPECT_NE(objTarget.Context(), objSource.Context());
}

TEST_F(OpenGLWidget, RenderTimeCountsAcrossTheTickWrap)
{
    GL_OR_SKIP();
    // This paint gives the window its pixel format, without which the views built below would get
    // no context in their constructor.
    QuarterView objFormatter(nullptr, m_hwnd);
    Paint(objFormatter);
    struct Case {
        DWORD uintStart;
        DWORD uintEnd;
        uint32_t uintExpected;
    };
    // No elapsed time counts as 10. Across the wrap the unsigned difference still holds: 0x10 -
    // 0xFFFFFFF0 is 32 modulo 2^32. The last case is a plain 250 - 100.
    for (const Case& objCase : {Case{5000, 5000, 10}, Case{0xFFFFFFF0u, 0x10, 32}, Case{100, 250, 150}}) {
        kvp::testing::FreezeTickCount(objCase.uintStart);
        QuarterView objView(nullptr, m_hwnd);
        EXPECT_NE(objView.Context(), nullptr);
        kvp::testing::FreezeTickCount(objCase.uintEnd);
        objView.EndGL();
        EXPECT_EQ(objView.RenderTime(), objCase.uintExpected) << objCase.uintStart;
        EXPECT_EQ(objView.Context(), nullptr);
    }
    // The loop uses only EXPECT checks, which do not return, so the clock runs again even after a
    // failed case.
    kvp::testing::ThawTickCount();
}
