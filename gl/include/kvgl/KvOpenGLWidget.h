#pragma once

#include <atomic>
#include <cstdint>

#include "kvcore/KvRectI.h"
#include "kvcore/KvWidget.h"
#include "kvgl/KvViewpoint.h"
#include "kvgl/kvgl_export.h"
#include "kvplatform/win32.h"

namespace KV {
namespace KvOpenGL {

// Base of every 3-D view: a windowless widget that renders with OpenGL on
// the device context of the window it is given (normally its dialog's),
// reads its frame back and copies it into the painter's current context,
// so that GL output composes with the 2-D painting; then the derived class
// draws a 2-D overlay and the sub-widgets are painted.
//
// All GL work happens inside OnPaint, on the painting thread, with the
// widget's context current, and nothing is left current afterwards. The
// context is made by the first paint that finds the window's pixel format
// (the painter sets it when it begins painting), and again after a failure;
// a new context, and a new frame, get ResizeGL and InitializeGL before the
// next PaintGL. Set_objFrame from any thread only stores the frame and the
// viewpoint's size.
class KVGL_EXPORT KvOpenGLWidget : public KvCore::KvWidget {
public:
    explicit KvOpenGLWidget(KvCore::KvObject* ptrParent = nullptr, HWND winParent = nullptr);
    // The copy shares the window, not the rendering context: it makes its
    // own at its first paint, so each context has one owner.
    KvOpenGLWidget(const KvOpenGLWidget& objSrc);
    KvOpenGLWidget& operator=(const KvOpenGLWidget& objSrc);
    ~KvOpenGLWidget() override;

    // Input goes to derived classes: 0.
    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    void Set_objFrame(const KvCore::KvRectI& objFrame) override;
    // 1 painted, 0 invisible or no painter.
    int OnPaint(KvCore::KvPainter* ptrPainter) override;

    // Makes the rendering context (when there is none) on the window given
    // at construction and makes it current on the calling thread, where it
    // stays; false when either fails. The argument is not used.
    bool SetParentGL(HWND winParent);
    // Releases and deletes the context and records the render time.
    void EndGL();

    bool Get_blnInitialized() const { return m_blnInitialized; }
    void Set_blnInitialized(bool blnInitialized);
    KvViewpoint Get_objCurrViewpoint() const { return m_objCurrViewpoint; }
    KvViewpoint Get_objLastViewpoint() const { return m_objLastViewpoint; }
    void Set_objCurrViewpoint(KvViewpoint& objViewpoint);
    void Set_objLastViewpoint(KvViewpoint& objViewpoint);

protected:
    virtual void InitializeGL();
    // Stores the projection values and the frame size in the current
    // viewpoint; with the context current on this thread also sets the GL
    // viewport and the perspective projection.
    virtual void ResizeGL(KvCore::KvRectI& objRect);
    // Makes the context current; derived classes call it, then draw.
    virtual void PaintGL();
    virtual void PaintOverlayGL(KvCore::KvPainter* ptrPainter);
    // Sets a pixel format on the widget's device context (not the
    // argument's); true when it could be chosen and set.
    virtual bool SetupPixelFormat(HDC ptrHDC);

    KvViewpoint m_objLastViewpoint;
    KvViewpoint m_objCurrViewpoint;
    bool m_blnInitialized;
    HWND m_winParent;
    HGLRC m_ptrHGLRC;
    HDC m_ptrHDC;
    uint32_t m_lngStartTick;
    uint32_t m_lngRenderTime;

private:
    // Reads the frame back from GL and copies it into the painter's
    // current device context at the frame's corner.
    void CopyFrameToPainter(KvCore::KvPainter* ptrPainter);
    // True when a context exists, made now when there was none.
    bool EnsureContext();
    void StoreFrameSize(const KvCore::KvRectI& objRect);

    // A frame or context the GL state has not been set up for yet.
    std::atomic<bool> m_blnFramePending;
};

} // namespace KvOpenGL
} // namespace KV
