/*
 * Gives a window an OpenGL context and copies each frame into the painter's target, so GL output
 * and GDI drawing share one surface. Reframing stores the size and raises m_blnFramePending; the
 * next OnPaint makes the context current, applies the size, initialises, draws, reads the pixels
 * back and releases the context. EnsureContext creates the context on demand and EndGL destroys
 * it. A context is current per thread, so GL calls must stay between making it current and
 * releasing it.
 */
#include "kvgl/KvOpenGLWidget.h"

#include <cstdint>

#include "kvcore/KvPainter.h"
// after the layer's headers
#include <GL/gl.h>
#include <GL/glu.h>

using KV::KvCore::KvPainter;
using KV::KvCore::KvRectI;

namespace KV {
namespace KvOpenGL {

namespace {

// Stored when a context lived less than a millisecond.
const uint32_t MIN_RENDER_TIME = 10;

// Perspective projection the widget starts every frame size with.
const float DEFAULT_FOV = 45.0f;
// gluPerspective needs a near distance above 0.
const float DEFAULT_NEAR = 0.1f;
const float DEFAULT_FAR = 1000.0f;

// Larger read-backs overflow the bitmap's 32-bit image size.
const uint64_t MAX_FRAME_BYTES = 0x7FFFFFFF;

} // namespace

KvOpenGLWidget::KvOpenGLWidget(KvCore::KvObject* ptrParent, HWND winParent)
    : KvWidget(ptrParent), m_blnInitialized(false), m_winParent(winParent), m_ptrHGLRC(nullptr),
      m_ptrHDC(GetDC(winParent)), m_lngStartTick(0), m_lngRenderTime(0), m_blnFramePending(true)
{
    m_strType = "KvOpenGLWidget";
    // Made, not made current: the painting thread must be able to make it
    // current. Without the window's pixel format yet this fails, and the
    // first paint makes the context.
    EnsureContext();
}

// The copy shares the window and device context but not the GL context, which has one owner and
// would otherwise be deleted twice. Its first paint creates its own.
KvOpenGLWidget::KvOpenGLWidget(const KvOpenGLWidget& objSrc)
    : KvWidget(objSrc), m_objLastViewpoint(objSrc.m_objLastViewpoint),
      m_objCurrViewpoint(objSrc.m_objCurrViewpoint), m_blnInitialized(false), m_winParent(objSrc.m_winParent),
      m_ptrHGLRC(nullptr), m_ptrHDC(objSrc.m_ptrHDC), m_lngStartTick(0), m_lngRenderTime(0),
      m_blnFramePending(true)
{
    m_strType = "KvOpenGLWidget";
}

KvOpenGLWidget& KvOpenGLWidget::operator=(const KvOpenGLWidget& objSrc)
{
    if (this == &objSrc)
        return *this;
    // Ends the old context while m_ptrHDC still holds the device context it was used with.
    EndGL();
    KvWidget::operator=(objSrc);
    m_objLastViewpoint = objSrc.m_objLastViewpoint;
    m_objCurrViewpoint = objSrc.m_objCurrViewpoint;
    m_blnInitialized = false;
    m_winParent = objSrc.m_winParent;
    m_ptrHDC = objSrc.m_ptrHDC;
    m_lngStartTick = 0;
    m_lngRenderTime = 0;
    m_blnFramePending.store(true);
    return *this;
}

KvOpenGLWidget::~KvOpenGLWidget()
{
    EndGL();
}

int KvOpenGLWidget::HandleEvent(KvCore::KvEvent* /*ptrEvent*/)
{
    return 0;
}

void KvOpenGLWidget::Set_objFrame(const KvRectI& objFrame)
{
    KvWidget::Set_objFrame(objFrame);
    const HWND winID = Get_winID();
    if (winID)
        SetWindowPos(winID, nullptr, static_cast<int>(objFrame.xMin), static_cast<int>(objFrame.yMin),
                     static_cast<int>(objFrame.Width()), static_cast<int>(objFrame.Height()), SWP_SHOWWINDOW);
    // The GL side follows at the next paint, on the painting thread.
    StoreFrameSize(objFrame);
    // Raised after the new frame is stored: OnPaint clears the flag first and reads the frame
    // second, so the reverse order could lose a size.
    m_blnFramePending.store(true);
    if (winID)
        ShowWindow(winID, SW_SHOW);
    PostPaint();
}

// Returns 0 when invisible or without a painter, otherwise 1, even if no context could be made;
// the overlay and the base painting still run then.
int KvOpenGLWidget::OnPaint(KvPainter* ptrPainter)
{
    if (!m_blnVisible || !ptrPainter)
        return 0;
    KvRectI objFrame = m_objFrame;
    ptrPainter->KvDrawFrame(objFrame, false);
    if (EnsureContext() && wglMakeCurrent(m_ptrHDC, m_ptrHGLRC)) {
        if (m_blnFramePending.exchange(false)) {
            objFrame = m_objFrame;
            ResizeGL(objFrame);
            // A new size calls for InitializeGL again, after ResizeGL has set the projection.
            m_blnInitialized = false;
        }
        if (!m_blnInitialized) {
            InitializeGL();
            m_blnInitialized = true;
        }
        PaintGL();
        CopyFrameToPainter(ptrPainter);
        // Released after the paint so that another thread can make the context current; the
        // read-back above still needs it.
        wglMakeCurrent(nullptr, nullptr);
    }
    PaintOverlayGL(ptrPainter);
    KvWidget::OnPaint(ptrPainter);
    return 1;
}

// On success the context stays current on the calling thread, unlike after OnPaint, and the start
// tick is renewed.
bool KvOpenGLWidget::SetParentGL(HWND /*winParent*/)
{
    m_ptrHDC = GetDC(m_winParent);
    RECT objRect = {static_cast<LONG>(m_objFrame.xMin), static_cast<LONG>(m_objFrame.yMin),
                    static_cast<LONG>(m_objFrame.xMax), static_cast<LONG>(m_objFrame.yMax)};
    InvalidateRect(m_winParent, &objRect, FALSE);
    wglMakeCurrent(m_ptrHDC, nullptr);
    if (!EnsureContext())
        return false;
    if (!wglMakeCurrent(m_ptrHDC, m_ptrHGLRC))
        return false;
    m_lngStartTick = GetTickCount();
    return true;
}

// Can be called repeatedly, since a null m_ptrHGLRC skips the release and deletion.
void KvOpenGLWidget::EndGL()
{
    if (m_ptrHGLRC) {
        // Only this widget's own context is released, never another one
        // the thread has current.
        if (wglGetCurrentContext() == m_ptrHGLRC) {
            glFlush();
            wglMakeCurrent(m_ptrHDC, nullptr);
        }
        wglDeleteContext(m_ptrHGLRC);
        m_ptrHGLRC = nullptr;
    }
    // Unsigned subtraction is right across the counter's wrap.
    const uint32_t uintElapsed = static_cast<uint32_t>(GetTickCount()) - m_lngStartTick;
    m_lngRenderTime = uintElapsed != 0 ? uintElapsed : MIN_RENDER_TIME;
}

void KvOpenGLWidget::Set_blnInitialized(bool blnInitialized)
{
    m_blnInitialized = blnInitialized;
    SetModified(true);
}

void KvOpenGLWidget::Set_objCurrViewpoint(KvViewpoint& objViewpoint)
{
    m_objCurrViewpoint = objViewpoint;
    SetModified(true);
}

void KvOpenGLWidget::Set_objLastViewpoint(KvViewpoint& objViewpoint)
{
    m_objLastViewpoint = objViewpoint;
    SetModified(true);
}

void KvOpenGLWidget::InitializeGL() {}

// The stored size is updated even when this widget's context is not current; the GL calls are then
// skipped. An 800 by 600 frame gives an aspect ratio of about 1.33.
void KvOpenGLWidget::ResizeGL(KvRectI& objRect)
{
    StoreFrameSize(objRect);
    if (!m_ptrHGLRC || wglGetCurrentContext() != m_ptrHGLRC)
        return;
    const GLsizei intWidth = static_cast<GLsizei>(m_objCurrViewpoint.m_sngWidth);
    const GLsizei intHeight = static_cast<GLsizei>(m_objCurrViewpoint.m_sngHeight);
    glViewport(static_cast<GLint>(objRect.xMin), static_cast<GLint>(objRect.yMin), intWidth, intHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(m_objCurrViewpoint.m_sngFOV, static_cast<double>(intWidth) / static_cast<double>(intHeight),
                   m_objCurrViewpoint.m_sngNear, m_objCurrViewpoint.m_sngFar);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void KvOpenGLWidget::PaintGL()
{
    wglMakeCurrent(m_ptrHDC, m_ptrHGLRC);
}

void KvOpenGLWidget::PaintOverlayGL(KvPainter* /*ptrPainter*/) {}

// ChoosePixelFormat returns 0 on failure. Windows lets a window's pixel format be set only once,
// and wglCreateContext fails until it has been set, so EnsureContext depends on this step.
bool KvOpenGLWidget::SetupPixelFormat(HDC /*ptrHDC*/)
{
    PIXELFORMATDESCRIPTOR objFormat{};
    objFormat.nSize = sizeof(PIXELFORMATDESCRIPTOR);
    objFormat.nVersion = 1;
    objFormat.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_GDI | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    objFormat.iPixelType = PFD_TYPE_RGBA;
    objFormat.cColorBits = 32;
    objFormat.cDepthBits = 24;
    objFormat.iLayerType = PFD_MAIN_PLANE;
    const int intFormat = ChoosePixelFormat(m_ptrHDC, &objFormat);
    if (intFormat == 0)
        return false;
    return SetPixelFormat(m_ptrHDC, intFormat, &objFormat) != FALSE;
}

// Must run while this widget's context is current, since glReadPixels reads from the current one.
void KvOpenGLWidget::CopyFrameToPainter(KvPainter* ptrPainter)
{
    HDC ptrTarget = ptrPainter->GetCurrHDC();
    HBITMAP ptrTargetBitmap = ptrPainter->GetCurrBitmap();
    // One reading of the frame, however another thread reframes meanwhile.
    const KvRectI objFrame = m_objFrame;
    const long lngWidth = objFrame.Width();
    const long lngHeight = objFrame.Height();
    // Widening to 64 bits before multiplying keeps the test itself from overflowing: 16384 by
    // 32768 pixels need 2147483648 bytes, one over the limit, and are not copied.
    if (!ptrTarget || lngWidth <= 0 || lngHeight <= 0 ||
        static_cast<uint64_t>(lngWidth) * static_cast<uint64_t>(lngHeight) * 4 > MAX_FRAME_BYTES)
        return;
    BITMAPINFO objInfo{};
    objInfo.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    objInfo.bmiHeader.biWidth = lngWidth;
    // Bottom-up rows, as GL reads them.
    objInfo.bmiHeader.biHeight = lngHeight;
    objInfo.bmiHeader.biPlanes = 1;
    // At 32 bits a pixel the rows need no padding, so the bitmap's layout agrees with GL's default
    // packing, and GL_BGRA matches its byte order.
    objInfo.bmiHeader.biBitCount = 32;
    objInfo.bmiHeader.biCompression = BI_RGB;
    objInfo.bmiHeader.biSizeImage = static_cast<DWORD>(lngWidth * lngHeight * 4);
    HDC ptrMemHDC = CreateCompatibleDC(ptrTarget);
    void* ptrBits = nullptr;
    HBITMAP ptrDIB = CreateDIBSection(nullptr, &objInfo, DIB_RGB_COLORS, &ptrBits, nullptr, 0);
    // A frame the bitmap cannot hold is not copied.
    if (ptrMemHDC && ptrDIB && ptrBits) {
        const int intX = static_cast<int>(objFrame.xMin);
        const int intY = static_cast<int>(objFrame.yMin);
        glReadPixels(intX, intY, static_cast<GLsizei>(lngWidth), static_cast<GLsizei>(lngHeight), GL_BGRA,
                     GL_UNSIGNED_BYTE, ptrBits);
        HGDIOBJ ptrOld = SelectObject(ptrMemHDC, ptrDIB);
        if (ptrTargetBitmap)
            SelectObject(ptrTarget, ptrTargetBitmap);
        BitBlt(ptrTarget, intX, intY, static_cast<int>(lngWidth), static_cast<int>(lngHeight), ptrMemHDC, 0, 0,
               SRCCOPY);
        // A bitmap still selected into a device context cannot be deleted, so the old one goes
        // back first.
        SelectObject(ptrMemHDC, ptrOld);
    }
    if (ptrDIB)
        DeleteObject(ptrDIB);
    if (ptrMemHDC)
        DeleteDC(ptrMemHDC);
}

// Returns at once if a context exists. On failure the handle stays null and the next paint tries
// again; on success the frame is marked pending, because a new context has neither the projection
// nor the initialised state.
bool KvOpenGLWidget::EnsureContext()
{
    if (m_ptrHGLRC)
        return true;
    m_ptrHDC = GetDC(m_winParent);
    m_ptrHGLRC = wglCreateContext(m_ptrHDC);
    if (!m_ptrHGLRC)
        return false;
    m_lngStartTick = GetTickCount();
    m_blnFramePending.store(true);
    return true;
}

// Puts the field of view and clip distances back to the defaults each time, so values from
// Set_objCurrViewpoint last only until the next resize. A height of 0 becomes 1, which keeps
// ResizeGL's aspect division defined.
void KvOpenGLWidget::StoreFrameSize(const KvRectI& objRect)
{
    const long lngWidth = objRect.Width();
    long lngHeight = objRect.Height();
    if (lngHeight == 0)
        lngHeight = 1;
    m_objCurrViewpoint.m_sngFOV = DEFAULT_FOV;
    m_objCurrViewpoint.m_sngHeight = static_cast<float>(lngHeight);
    m_objCurrViewpoint.m_sngWidth = static_cast<float>(lngWidth);
    m_objCurrViewpoint.m_sngNear = DEFAULT_NEAR;
    m_objCurrViewpoint.m_sngFar = DEFAULT_FAR;
}

} // namespace KvOpenGL
} // namespace KV
