// The stand-alone GL view on an 800 x 600 headless window: set-up without
// a window or a context, the orthographic sizes, the rendered gradient,
// the torus's polygon mode and the context's end with the view.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <type_traits>

#include "GlWindow.h"
#include "kvgl/CGLView.h"
#include "kvplatform/testing.h"
#include "kvplatform/win32.h"
// after the layer's headers
#include <GL/gl.h>

using kvgltest::Near;

// The view deletes its context when it is destroyed, so a copy holding the same handle would
// delete it a second time.
static_assert(!std::is_copy_constructible_v<CGLView> && !std::is_copy_assignable_v<CGLView>);

namespace {

class GLView : public kvgltest::GlWindow {
protected:
    static constexpr int WIDTH = 800;
    static constexpr int HEIGHT = 600;

    void SetUp() override
    {
        // Comes first because it selects the headless display and registers the window class used
        // below.
        GlWindow::SetUp();
        m_hwndView = CreateWindowExA(0, "KvGlWidgetTest", "view", WS_POPUP, 0, 0, WIDTH, HEIGHT, nullptr, nullptr,
                                     nullptr, nullptr);
        ASSERT_NE(m_hwndView, nullptr);
        ShowWindow(m_hwndView, SW_SHOW);
        // Discards boxes left from earlier, so that a test counts only its own.
        kvp::testing::TakeMessageBoxes();
    }
    void TearDown() override
    {
        // The view goes before its window, while the device context its GL context was made for
        // still exists.
        m_ptrView.reset();
        if (m_hwndView)
            DestroyWindow(m_hwndView);
        GlWindow::TearDown();
    }

    // A view set up on the window; its context stays current.
    bool SetUpView()
    {
        m_ptrView = std::make_unique<CGLView>();
        m_ptrView->SetWindow(m_hwndView);
        return m_ptrView->SetupGLContext(true);
    }

    // The orthographic bounds the last Resize left, read from the context.
    void Bounds(HGLRC ptrContext, double& dblRight, double& dblTop, GLint (&arrViewport)[4])
    {
        // A failed ASSERT leaves only this helper. The caller's zeros then stay in place and its
        // comparisons fail too.
        ASSERT_TRUE(wglMakeCurrent(GetDC(m_hwndView), ptrContext));
        GLdouble arrProjection[16];
        glGetDoublev(GL_PROJECTION_MATRIX, arrProjection);
        glGetIntegerv(GL_VIEWPORT, arrViewport);
        // For bounds symmetric about zero the matrix holds 2 / (right - left) = 1 / right here,
        // and 1 / top in element 5. A value of 0.0075 gives 133.333.
        dblRight = 1 / arrProjection[0];
        dblTop = 1 / arrProjection[5];
        wglMakeCurrent(nullptr, nullptr);
    }

    HWND m_hwndView = nullptr;
    std::unique_ptr<CGLView> m_ptrView;
};

} // namespace

TEST_F(GLView, SetUpFailsWithoutAWindowOrAContext)
{
    // Checked before the skip, since this needs no OpenGL: without a window the set-up fails
    // quietly, with no message box.
    CGLView objNoWindow;
    EXPECT_FALSE(objNoWindow.SetupGLContext(true));
    EXPECT_TRUE(kvp::testing::TakeMessageBoxes().empty());

    GL_OR_SKIP();
    // Without a pixel format the window's DC can carry no context.
    CGLView objNoFormat;
    objNoFormat.SetWindow(m_hwndView);
    EXPECT_FALSE(objNoFormat.SetupGLContext(false));
    const auto arrBoxes = kvp::testing::TakeMessageBoxes();
    ASSERT_EQ(arrBoxes.size(), 1u);
    EXPECT_EQ(arrBoxes[0].text, "Failed wglCreateContext");
    EXPECT_EQ(arrBoxes[0].caption, "Error!");
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
}

TEST_F(GLView, ResizeKeepsTheShorterSideAtTwiceTheViewSize)
{
    GL_OR_SKIP();
    ASSERT_TRUE(SetUpView());
    // Taken while the set-up still leaves it current; after the first Resize there is no current
    // context to ask for.
    const HGLRC ptrContext = wglGetCurrentContext();
    ASSERT_NE(ptrContext, nullptr);
    struct Case {
        unsigned short w;
        unsigned short h;
        double dblRight;
        double dblTop;
        GLint intViewW;
        GLint intViewH;
    };
    // The shorter side spans -100 to 100 and the longer one grows in proportion: 100 * 800 / 600 =
    // 133.333. A zero side counts as 1, which avoids a division by zero: 800 x 0 gives 100 * 800 /
    // 1 = 80000.
    for (const Case& c : {Case{800, 600, 133.333, 100, 800, 600}, Case{600, 800, 100, 133.333, 600, 800},
                          Case{800, 0, 80000, 100, 800, 1}, Case{0, 600, 100, 60000, 1, 600},
                          Case{0, 0, 100, 100, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        m_ptrView->Resize(c.w, c.h);
        EXPECT_EQ(wglGetCurrentContext(), nullptr);
        double dblRight = 0;
        double dblTop = 0;
        GLint arrViewport[4] = {};
        Bounds(ptrContext, dblRight, dblTop, arrViewport);
        EXPECT_NEAR(dblRight, c.dblRight, 0.01);
        EXPECT_NEAR(dblTop, c.dblTop, 0.01);
        EXPECT_EQ(arrViewport[2], c.intViewW);
        EXPECT_EQ(arrViewport[3], c.intViewH);
    }
}

TEST_F(GLView, RenderedFrameHasTheGradientAndTheTorus)
{
    GL_OR_SKIP();
    ASSERT_TRUE(SetUpView());
    // Before any Resize the background has no extent: the clear colour shows.
    m_ptrView->RenderScene();
    EXPECT_TRUE(Near(kvp::testing::WindowPixel(m_hwndView, 5, 5), 0, 0, 0));

    m_ptrView->Resize(WIDTH, HEIGHT);
    m_ptrView->RenderScene();
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    // Over 600 rows the gradient changes a channel by less than 0.3 a row, so the outermost rows
    // match the end colours well within the tolerance of Near.
    for (int x : {0, 10, 400, 790})
        EXPECT_TRUE(Near(kvp::testing::WindowPixel(m_hwndView, x, 0), 77, 77, 77)) << x;
    for (int x : {0, 10, 790})
        EXPECT_TRUE(Near(kvp::testing::WindowPixel(m_hwndView, x, HEIGHT - 1), 236, 233, 216)) << x;
    // The wire-frame torus crosses the middle in its cyan.
    int intCyan = 0;
    // Halfway down, the gradient is a grey near (156, 155, 146), with red about equal to green and
    // blue below 150, so it fails both conditions and only the torus's lines are counted.
    for (int x = 250; x < 550; ++x) {
        const COLORREF c = kvp::testing::WindowPixel(m_hwndView, x, HEIGHT / 2);
        intCyan += GetRValue(c) < GetGValue(c) - 40 && GetBValue(c) > 150;
    }
    EXPECT_GT(intCyan, 0);
}

TEST_F(GLView, UnfilledTorusLeavesLinesAndTheContextEndsWithTheView)
{
    GL_OR_SKIP();
    ASSERT_TRUE(SetUpView());
    const HGLRC ptrContext = wglGetCurrentContext();
    // Draws into whatever context is current, here the one the set-up left.
    drawTorus(8, 6, 5, 1, true);
    GLint arrMode[2] = {};
    glGetIntegerv(GL_POLYGON_MODE, arrMode);
    EXPECT_EQ(arrMode[0], GL_FILL);
    // The line mode stays set after the call, so whatever is drawn next in this context is
    // outlined too until the mode changes. The query returns the front and the back mode, and both
    // are lines.
    drawTorus(8, 6, 5, 1, false);
    glGetIntegerv(GL_POLYGON_MODE, arrMode);
    EXPECT_EQ(arrMode[0], GL_LINE);
    EXPECT_EQ(arrMode[1], GL_LINE);

    m_ptrView.reset();
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    // The handle is dead: it can be neither made current nor deleted again, so the view's
    // destructor has already deleted the context.
    EXPECT_FALSE(wglMakeCurrent(GetDC(m_hwndView), ptrContext));
    EXPECT_FALSE(wglDeleteContext(ptrContext));
}
