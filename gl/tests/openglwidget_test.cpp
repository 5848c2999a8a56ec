// The OpenGL widget without rendering: what it does with no painter or
// when hidden, the projection values a frame stores, input and copies.

#include <gtest/gtest.h>

#include "kvcore/KvEvent.h"
#include "kvcore/KvPainterGDI.h"
#include "kvcore/KvRectI.h"
#include "kvgl/KvOpenGLWidget.h"

using KV::KvCore::KvRectI;
using KV::KvOpenGL::KvOpenGLWidget;
using KV::KvOpenGL::KvViewpoint;

namespace {

// The three drawing hooks share one counter, so a count of zero shows that none of them ran.
// ResizeGL is made public for the tests to call directly.
class HookCounter : public KvOpenGLWidget {
public:
    using KvOpenGLWidget::ResizeGL;
    int m_intHooks = 0;

protected:
    void InitializeGL() override { ++m_intHooks; }
    void PaintGL() override { ++m_intHooks; }
    void PaintOverlayGL(KV::KvCore::KvPainter*) override { ++m_intHooks; }
};

} // namespace

TEST(OpenGLWidgetState, HiddenOrWithoutPainterPaintsNothing)
{
    HookCounter objView;
    EXPECT_EQ(objView.Get_strType(), "KvOpenGLWidget");
    EXPECT_EQ(objView.OnPaint(nullptr), 0);
    KV::KvCore::KvPainterGDI objPainter;
    // Hidden now, so that this call has a painter and is stopped by visibility alone.
    objView.Hide();
    EXPECT_EQ(objView.OnPaint(&objPainter), 0);
    EXPECT_EQ(objView.m_intHooks, 0);
    EXPECT_FALSE(objView.Get_blnInitialized());
    KV::KvCore::KvEvent objEvent;
    EXPECT_EQ(objView.HandleEvent(&objEvent), 0);
}

TEST(OpenGLWidgetState, FramesStoreTheProjectionAndTheirSize)
{
    struct Case {
        KvRectI objRect;
        float sngWidth;
        float sngHeight;
    };
    // The rectangle takes left, right, top, bottom, and both edges count: 100 to 300 is 201 wide,
    // 200 to 249 is 50 high. In the first case 9 - 10 + 1 gives a height of 0, which is raised to
    // 1.
    for (const Case& objCase : {Case{KvRectI(0, 99, 10, 9), 100, 1}, Case{KvRectI(50, 500, 50, 500), 451, 451},
                                Case{KvRectI(100, 300, 200, 249), 201, 50}}) {
        HookCounter objView;
        // Starts from values unlike the expected ones, so the checks show that ResizeGL overwrites
        // the field of view and both clipping distances.
        KvViewpoint objOdd;
        objOdd.m_sngFOV = 10;
        objOdd.m_sngNear = 5;
        objOdd.m_sngFar = 6;
        objView.Set_objCurrViewpoint(objOdd);
        KvRectI objRect = objCase.objRect;
        objView.ResizeGL(objRect);
        const KvViewpoint objView1 = objView.Get_objCurrViewpoint();
        EXPECT_EQ(objView1.m_sngFOV, 45.0f);
        EXPECT_EQ(objView1.m_sngNear, 0.1f);
        EXPECT_EQ(objView1.m_sngFar, 1000.0f);
        EXPECT_EQ(objView1.m_sngWidth, objCase.sngWidth);
        EXPECT_EQ(objView1.m_sngHeight, objCase.sngHeight);

        // A frame stores them at once, whoever calls.
        HookCounter objFramed;
        // Setting the frame is enough to store the size, with no ResizeGL call from the test and
        // no drawing hook run.
        objFramed.Set_objFrame(objCase.objRect);
        EXPECT_EQ(objFramed.Get_objCurrViewpoint().m_sngWidth, objCase.sngWidth);
        EXPECT_EQ(objFramed.Get_objCurrViewpoint().m_sngHeight, objCase.sngHeight);
        EXPECT_EQ(objFramed.m_intHooks, 0);
    }
}
