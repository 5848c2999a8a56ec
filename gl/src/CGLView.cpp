/*
 * Draws a wireframe torus over a colour gradient in a Win32 window with fixed-function OpenGL. The
 * window handle has to be set first, then the context created, then the size given; after that the
 * scene can be rendered repeatedly. Sizing fixes the projection and stores the edges and far depth
 * of the view, which the background later uses as its corners. Sizing and rendering bind the
 * context on entry and unbind it on exit, so GL calls made elsewhere need a wglMakeCurrent of
 * their own.
 */
#include "kvgl/CGLView.h"

#include <cmath>

// after the layer's headers
#include <GL/gl.h>
#include <GL/glu.h>

namespace {

const double TORUS_PI = 3.141592653589793;
// The depth range in view sizes on either side of the eye.
const double DEPTH_RANGE = 10000.0;

} // namespace

CGLView::CGLView()
    : m_hWnd(nullptr), m_hDC(nullptr), m_hRC(nullptr), m_dViewSize(100.0), m_dRight(0), m_dLeft(0), m_dTop(0),
      m_dBottom(0), m_dDepth(0), m_dHeight(0), m_dWidth(0), m_bGradient(true), m_bAntialias(true),
      m_ucTopColor{77, 77, 77}, m_ucBottomColor{236, 233, 216}, m_fLightAmbient{0.3f, 0.3f, 0.3f, 1.0f},
      m_fLightDiffuse{0.7f, 0.7f, 0.7f, 1.0f}, m_fLightSpecular{1.0f, 1.0f, 1.0f, 1.0f}
{
}

CGLView::~CGLView()
{
    // The context goes before the device context it was created on. ReleaseDC needs the window as
    // well, so the view should be destroyed while its window still exists.
    if (m_hRC)
        wglDeleteContext(m_hRC);
    if (m_hWnd && m_hDC)
        ReleaseDC(m_hWnd, m_hDC);
}

void CGLView::SetWindow(HWND hWnd)
{
    m_hWnd = hWnd;
}

// Needs SetWindow first and returns false without a window. Pass false for setPixelFormat when the
// window already has a format, since Windows lets a window's format be set only once. On success
// the context stays current on the calling thread until Resize or RenderScene unbinds it.
bool CGLView::SetupGLContext(bool setPixelFormat)
{
    if (!m_hWnd)
        return false;
    m_hDC = GetDC(m_hWnd);
    // The result is not read here: a device context without a pixel format makes wglCreateContext
    // fail, and that failure is reported below.
    if (setPixelFormat)
        SetPixelFormat(m_hDC);
    // A second set-up replaces the first context.
    if (m_hRC)
        wglDeleteContext(m_hRC);
    m_hRC = wglCreateContext(m_hDC);
    if (!m_hRC) {
        MessageBoxA(m_hWnd, "Failed wglCreateContext", "Error!", MB_ICONERROR);
        return false;
    }
    if (!wglMakeCurrent(m_hDC, m_hRC)) {
        MessageBoxA(m_hWnd, "Failed wglMakeCurrent", "Error!", MB_ICONERROR);
        return false;
    }
    glClearColor(0, 0, 0, 1);
    InitDisplayLists();
    return true;
}

int CGLView::SetPixelFormat(HDC hDC)
{
    PIXELFORMATDESCRIPTOR objFormat{};
    objFormat.nSize = sizeof(PIXELFORMATDESCRIPTOR);
    objFormat.nVersion = 1;
    // The double buffer is what lets SwapBuffers in RenderScene show a finished frame at once.
    objFormat.dwFlags = PFD_SUPPORT_OPENGL | PFD_DRAW_TO_WINDOW | PFD_DOUBLEBUFFER;
    objFormat.iPixelType = PFD_TYPE_RGBA;
    objFormat.cColorBits = 24;
    objFormat.cDepthBits = 32;
    objFormat.iLayerType = PFD_MAIN_PLANE;
    // ChoosePixelFormat returns the nearest format the device offers, so the 24 colour and 32
    // depth bits are wishes, not guarantees.
    const int intFormat = ChoosePixelFormat(hDC, &objFormat);
    if (intFormat == 0) {
        MessageBoxA(m_hWnd, "ChoosePixelFormat Failed", nullptr, MB_ICONERROR);
        return 0;
    }
    // The leading :: picks the Win32 function; without it the name would resolve to this method.
    if (!::SetPixelFormat(hDC, intFormat, &objFormat)) {
        MessageBoxA(m_hWnd, "SetPixelFormat Failed", nullptr, MB_ICONERROR);
        return 0;
    }
    return 1;
}

void CGLView::Resize(unsigned short width, unsigned short height)
{
    // The raw size is kept, zero included, while the clamped w and h below keep the aspect ratio
    // from dividing by zero when a window is minimised.
    m_dHeight = height;
    m_dWidth = width;
    const int w = width == 0 ? 1 : width;
    const int h = height == 0 ? 1 : height;
    wglMakeCurrent(m_hDC, m_hRC);
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The shorter side spans -s to s and the longer one is stretched by the aspect ratio, so
    // shapes keep their proportions. With s = 100 and a window of 800 x 600, x runs from about
    // -133.3 to 133.3 and y from -100 to 100.
    const double s = m_dViewSize;
    if (w <= h)
        glOrtho(-s, s, -s * h / w, s * h / w, -s * DEPTH_RANGE, s * DEPTH_RANGE);
    else
        glOrtho(-s * w / h, s * w / h, -s, s, -s * DEPTH_RANGE, s * DEPTH_RANGE);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    GLdouble arrModel[16];
    GLdouble arrProjection[16];
    GLint arrViewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, arrModel);
    glGetDoublev(GL_PROJECTION_MATRIX, arrProjection);
    glGetIntegerv(GL_VIEWPORT, arrViewport);
    // Window depth 1.0 is the far plane, so these two calls turn opposite window corners into
    // world corners at the very back. With a view size of 100 the depth comes out as -1,000,000.
    // The modelview matrix must be identity here, or the corners would be turned with it.
    gluUnProject(0, 0, 1.0, arrModel, arrProjection, arrViewport, &m_dLeft, &m_dBottom, &m_dDepth);
    gluUnProject(w, h, 1.0, arrModel, arrProjection, arrViewport, &m_dRight, &m_dTop, &m_dDepth);
    wglMakeCurrent(nullptr, nullptr);
}

void CGLView::RenderScene()
{
    wglMakeCurrent(m_hDC, m_hRC);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The order matters: the background switches the depth test off for itself, and the lights
    // must be placed before the scene's rotation.
    DrawGradientBackggRound();
    DoAntialiasing();
    Setup3DEnvironment();
    glPushMatrix();
    // GL applies the last rotation first, so the torus turns about its own z axis and is then
    // tilted about x. The push and pop around it keep the turn from adding up over frames.
    glRotatef(-45, 1, 0, 0);
    glRotatef(-45, 0, 0, 1);
    glColor4ub(125, 255, 255, 255);
    drawTorus(30, 20, 50.0f, 25.0f, false);
    glPopMatrix();
    SwapBuffers(m_hDC);
    wglMakeCurrent(nullptr, nullptr);
}

void CGLView::Refresh()
{
    // Only marks the window for repainting; FALSE leaves the old picture in place instead of
    // erasing it first, which avoids flicker.
    InvalidateRect(m_hWnd, nullptr, FALSE);
}

void CGLView::DrawGradientBackggRound()
{
    // Saves the enable flags only, so the depth test and lighting return after the polygon; shade
    // model and polygon mode do not.
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
    // The torus of the previous frame leaves line mode set, which would reduce the background to
    // an outline.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glBegin(GL_POLYGON);
    // A vertex takes the colour current at its call. The two upper corners get the top colour;
    // with the gradient off, the lower two keep it as well and the background is plain.
    glColor3ub(m_ucTopColor[0], m_ucTopColor[1], m_ucTopColor[2]);
    glVertex3d(m_dLeft, m_dTop, m_dDepth);
    glVertex3d(m_dRight, m_dTop, m_dDepth);
    if (m_bGradient)
        glColor3ub(m_ucBottomColor[0], m_ucBottomColor[1], m_ucBottomColor[2]);
    glVertex3d(m_dRight, m_dBottom, m_dDepth);
    glVertex3d(m_dLeft, m_dBottom, m_dDepth);
    glEnd();
    glPopAttrib();
}

void CGLView::DoAntialiasing()
{
    if (m_bAntialias) {
        glEnable(GL_POINT_SMOOTH);
        glEnable(GL_LINE_SMOOTH);
        glEnable(GL_BLEND);
        // Smoothed lines and points carry their edge coverage in alpha, so they need this blending
        // to look smooth.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
        glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
        glLineWidth(1.5125f);
        // This depth function holds only until drawTorus sets GL_LESS.
        glDepthFunc(GL_ALWAYS);
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_LINE_SMOOTH);
        glLineWidth(1.2125f);
        glDepthFunc(GL_LESS);
        glDisable(GL_BLEND);
    }
}

void CGLView::Setup3DEnvironment()
{
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    // The fourth component of 0 makes this a directional light, shining from +z towards the scene.
    // GL transforms it by the current modelview matrix, so setting it before the rotations in
    // RenderScene keeps it fixed to the viewer.
    const GLfloat arrPosition[4] = {0.0f, 0.0f, 3.0f, 0.0f};
    const GLfloat arrModelAmbient[4] = {0.2f, 0.2f, 0.2f, 1.0f};
    glLightfv(GL_LIGHT0, GL_AMBIENT, m_fLightAmbient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, m_fLightDiffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, m_fLightSpecular);
    glLightfv(GL_LIGHT0, GL_POSITION, arrPosition);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, arrModelAmbient);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 0);
    glEnable(GL_LIGHT0);
    glShadeModel(GL_SMOOTH);
}

void CGLView::InitDisplayLists() {}

// Builds the torus around the z axis from one triangle strip per side. Called with 30 sides and 20
// rings, the angles step by 12 and 18 degrees, and radii 50 and 25 put points between 25 and 75
// from the axis. Both counts must be above zero. Unfilled drawing leaves GL_LINE set on return.
void drawTorus(int sides, int rings, float majorRadius, float minorRadius, bool filled)
{
    const double a = 2 * TORUS_PI / sides;
    const double b = 2 * TORUS_PI / rings;
    // Ambient and diffuse now follow the current glColor, which RenderScene sets just before the
    // call.
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_AUTO_NORMAL);
    glEnable(GL_NORMALIZE);
    glDepthFunc(GL_LESS);
    const GLfloat arrAmbient[4] = {0.2f, 0.5f, 0.7f, 255.0f};
    const GLfloat arrDiffuse[4] = {0.7f, 0.7f, 0.7f, 255.0f};
    const GLfloat arrSpecular[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, arrAmbient);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, arrDiffuse);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, arrSpecular);
    glMateriali(GL_FRONT_AND_BACK, GL_SHININESS, 128);
    if (!filled)
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    for (int i = 0; i < sides; ++i) {
        const double theta = i * a;
        const double theta2 = theta + a;
        glBegin(GL_TRIANGLE_STRIP);
        // The ring count is included so that the last pair of vertices meets the first and closes
        // the tube: 20 rings give 21 pairs.
        for (int j = 0; j <= rings; ++j) {
            const double phi = j * b;
            const double rho = majorRadius + minorRadius * std::cos(phi);
            const double z = minorRadius * std::sin(phi);
            for (int k = 0; k < 2; ++k) {
                const double t = k == 0 ? theta : theta2;
                // The normal points from the centre of the tube outwards and already has length 1.
                glNormal3d(std::cos(t) * std::cos(phi), std::sin(t) * std::cos(phi), std::sin(phi));
                glTexCoord2d(static_cast<double>(i + k) / sides, static_cast<double>(j) / rings);
                glVertex3d(std::cos(t) * rho, std::sin(t) * rho, z);
            }
        }
        glEnd();
    }
}
