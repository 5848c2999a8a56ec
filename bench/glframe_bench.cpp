// One frame of a 3-D view: the OpenGL widget's paint (context made current,
// a lit sphere rendered, read back into a DIB and copied into the painter's
// canvas) beside the same scene rendered by raw EGL on Mesa's surfaceless
// platform into a buffer of the frame's size and read back into memory.
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <vector>

#include "kvcore/KvCanvas.h"
#include "kvcore/KvPainterGDI.h"
#include "kvcore/KvRectI.h"
#include "kvgl/KvOpenGLWidget.h"
#include "kvplatform/testing.h"
#include "kvplatform/win32.h"
// after the layer's headers
#include <GL/gl.h>
#include <GL/glu.h>

#include "bench_main.h"

using namespace KV::KvCore;

namespace {

// Times a lit sphere drawn by the same GL calls on two paths, so what differs is the way to the
// context and back to memory. OurFrame opens window, painter and canvas once, then sends each
// frame through the widget's OnPaint, which reaches DrawScene by the PaintGL override. RefFrame
// makes its own context and pbuffer, must be made current with Begin before Paint, and is released
// with End. Either benchmark reports a skip when it gets no context.
constexpr int s_intWindow = 600;
constexpr int s_intOrigin = 50;
constexpr int s_intSide = 451;

// Serves as both slices and stacks: a full run draws 64 x 64 = 4096 facets a frame, a smoke run 8
// x 8 = 64.
int Slices() { return kvbench::Smoke() ? 8 : 64; }

// The scene both sides draw into the frame (x, y, side, side).
void DrawScene(int x, int y)
{
    glViewport(x, y, s_intSide, s_intSide);
    glClearColor(0.1f, 0.1f, 0.3f, 1.0f);
    // A clear is not confined by the viewport, only by a scissor box, so without one it covers the
    // whole bound buffer.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Aspect 1.0 matches the square viewport. Seen from 5 units away, the sphere of radius 1.5 has
    // a half-angle of about 17.5 degrees, inside the view's 22.5, so it is not cut off.
    gluPerspective(45.0, 1.0, 0.1, 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, 5, 0, 0, 0, 0, 1, 0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    // Makes the material follow glColor3f; with lighting on, the colour would otherwise be
    // ignored.
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    const GLfloat arrPosition[] = {0.0f, 0.0f, 10.0f, 0.0f};
    // GL transforms the position by the modelview matrix of this moment, hence after gluLookAt.
    // The last component 0 makes it a direction, here shining from behind the viewer.
    glLightfv(GL_LIGHT0, GL_POSITION, arrPosition);
    glColor3f(1.0f, 0.0f, 0.0f);
    GLUquadric* ptrSphere = gluNewQuadric();
    gluQuadricNormals(ptrSphere, GLU_SMOOTH);
    gluSphere(ptrSphere, 1.5, Slices(), Slices());
    gluDeleteQuadric(ptrSphere);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
}

class SphereView : public KV::KvOpenGL::KvOpenGLWidget {
public:
    explicit SphereView(HWND hwnd) : KvOpenGLWidget(nullptr, hwnd) {}
    bool HasContext() const { return m_ptrHGLRC != nullptr; }

protected:
    void PaintGL() override
    {
        // The base goes first, so the viewport, clear and matrices that hold are those of
        // DrawScene.
        KvOpenGLWidget::PaintGL();
        DrawScene(s_intOrigin, s_intOrigin);
    }
};

// A headless window of its own DC, its painter inside a paint and one
// canvas over the window, as the event manager paints.
class OurFrame {
public:
    OurFrame()
    {
        kvp::testing::UseHeadlessDisplay();
        WNDCLASSA objClass{};
        objClass.style = CS_OWNDC;
        objClass.lpfnWndProc = DefWindowProcA;
        objClass.lpszClassName = "KvGlFrameBench";
        RegisterClassA(&objClass);
        m_hwnd = CreateWindowExA(0, "KvGlFrameBench", "bench", WS_POPUP, 0, 0, s_intWindow, s_intWindow, nullptr,
                                 nullptr, nullptr, nullptr);
        ShowWindow(m_hwnd, SW_SHOW);
        m_objPainter.Set_winID(m_hwnd);
        m_objPainter.KvBeginPainting();
        m_ptrView = new SphereView(m_hwnd);
        // Both ends are inclusive: 50 to 50 + 451 - 1 = 500 gives the 451 pixels of the viewport.
        m_ptrView->Set_objFrame(KvRectI(s_intOrigin, s_intOrigin + s_intSide - 1, s_intOrigin,
                                        s_intOrigin + s_intSide - 1));
        m_objCanvas.m_objSourceRect = KvRectI(0, s_intWindow, 0, s_intWindow);
        m_objCanvas.m_objTargetRect = m_objCanvas.m_objSourceRect;
        // The canvas stays open until the destructor, so the timed paints do not include ending
        // it.
        m_objPainter.KvStartCanvas(m_objCanvas);
    }
    ~OurFrame()
    {
        m_objPainter.KvEndCanvas();
        m_objCanvas.FreeMemory();
        delete m_ptrView;
        m_objPainter.KvEndPainting();
        DestroyWindow(m_hwnd);
    }
    OurFrame(const OurFrame&) = delete;
    OurFrame& operator=(const OurFrame&) = delete;

    // False where no context can be made.
    bool Paint()
    {
        m_ptrView->OnPaint(&m_objPainter);
        return m_ptrView->HasContext();
    }

private:
    HWND m_hwnd = nullptr;
    KvPainterGDI m_objPainter;
    KvCanvas m_objCanvas;
    SphereView* m_ptrView = nullptr;
};

// A surfaceless EGL context with a pbuffer of the frame's size.
class RefFrame {
public:
    // Holds 451 x 451 x 4 = 813604 bytes. Each early return below leaves context and surface at
    // their "none" values, which Begin turns into false.
    RefFrame() : m_arrPixels(static_cast<size_t>(s_intSide) * s_intSide * 4)
    {
        auto fnGetDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!fnGetDisplay)
            return;
        m_ptrDisplay = fnGetDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint intMajor = 0;
        EGLint intMinor = 0;
        if (m_ptrDisplay == EGL_NO_DISPLAY || !eglInitialize(m_ptrDisplay, &intMajor, &intMinor))
            return;
        const EGLint arrWanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                    EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                    EGL_DEPTH_SIZE, 24, EGL_NONE};
        EGLConfig ptrConfig = nullptr;
        EGLint intCount = 0;
        if (!eglChooseConfig(m_ptrDisplay, arrWanted, &ptrConfig, 1, &intCount) || intCount < 1)
            return;
        // The bound API is thread state and starts as OpenGL ES; eglCreateContext makes a context
        // for whichever is bound.
        eglBindAPI(EGL_OPENGL_API);
        // DrawScene needs the matrix stacks and fixed lighting, which a core profile lacks.
        const EGLint arrCompat[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT,
                                    EGL_NONE};
        m_ptrContext = eglCreateContext(m_ptrDisplay, ptrConfig, EGL_NO_CONTEXT, arrCompat);
        const EGLint arrSize[] = {EGL_WIDTH, s_intSide, EGL_HEIGHT, s_intSide, EGL_NONE};
        m_ptrSurface = eglCreatePbufferSurface(m_ptrDisplay, ptrConfig, arrSize);
    }
    // The display stays initialised: the platform layer shares it.
    ~RefFrame()
    {
        if (m_ptrSurface != EGL_NO_SURFACE)
            eglDestroySurface(m_ptrDisplay, m_ptrSurface);
        if (m_ptrContext != EGL_NO_CONTEXT)
            eglDestroyContext(m_ptrDisplay, m_ptrContext);
    }
    RefFrame(const RefFrame&) = delete;
    RefFrame& operator=(const RefFrame&) = delete;

    bool Begin()
    {
        if (m_ptrContext == EGL_NO_CONTEXT || m_ptrSurface == EGL_NO_SURFACE)
            return false;
        eglBindAPI(EGL_OPENGL_API);
        return eglMakeCurrent(m_ptrDisplay, m_ptrSurface, m_ptrSurface, m_ptrContext) == EGL_TRUE;
    }
    void Paint()
    {
        DrawScene(0, 0);
        // Reading into client memory waits for the rendering, so the sphere's full cost falls
        // inside the timing. Rows of 451 x 4 = 1804 bytes already meet the default 4-byte pack
        // alignment and fill the buffer without padding.
        glReadPixels(0, 0, s_intSide, s_intSide, GL_BGRA, GL_UNSIGNED_BYTE, m_arrPixels.data());
    }
    // EGL puts off destroying a context or surface that is still current, so this comes before the
    // destructor.
    void End() { eglMakeCurrent(m_ptrDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT); }

private:
    EGLDisplay m_ptrDisplay = EGL_NO_DISPLAY;
    EGLContext m_ptrContext = EGL_NO_CONTEXT;
    EGLSurface m_ptrSurface = EGL_NO_SURFACE;
    std::vector<unsigned char> m_arrPixels;
};

void BM_Ours(benchmark::State& objState)
{
    OurFrame objFrame;
    // This untimed first paint also keeps one-time setup out of the loop.
    if (!objFrame.Paint()) {
        objState.SkipWithError("skipped: no EGL device for OpenGL");
        return;
    }
    for (auto _ : objState)
        objFrame.Paint();
}

void BM_Ref(benchmark::State& objState)
{
    RefFrame objFrame;
    if (!objFrame.Begin()) {
        objState.SkipWithError("skipped: no EGL device for OpenGL");
        return;
    }
    for (auto _ : objState)
        objFrame.Paint();
    objFrame.End();
}

void Register()
{
    benchmark::RegisterBenchmark("GLFrame/ours", BM_Ours)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("GLFrame/ref", BM_Ref)->Unit(benchmark::kMillisecond);
}

} // namespace

KV_BENCH_MAIN(Register)
