// WGL contexts on EGL: a context record per HGLRC, an off-screen buffer (pbuffer)
// per window DC, and the calling thread's current pair.
#include <EGL/egl.h>
#include <GL/gl.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "HandleTable.h"
#include "internal.h"
#include "kvplatform/kernel.h"
#include "kvplatform/wgl.h"
#include "wgl/EglDisplay.h"

namespace {

using kvp::wgl::EglDisplay;

// The pixels behind one window DC.
struct DCBuffer {
  EGLSurface surface = EGL_NO_SURFACE;
  int width = 0;
  int height = 0;
  int bound = 0;  // contexts current on it, on any thread
};

struct GLContext {
  EGLContext context = EGL_NO_CONTEXT;
  DWORD thread = 0;  // where it is current (0: nowhere)
  HDC dc = nullptr;  // the DC it is current with
};

// Guards the context records and the buffers.
std::mutex g_mutex;

kvp::HandleTable<GLContext>& Contexts() {
  static auto* table = new kvp::HandleTable<GLContext>(kvp::kKindGLContext);
  return *table;
}

std::map<HDC, DCBuffer>& Buffers() {
  static auto* buffers = new std::map<HDC, DCBuffer>;
  return *buffers;
}

thread_local HGLRC t_context = nullptr;
thread_local HDC t_dc = nullptr;

BOOL Fail(DWORD code) {
  SetLastError(code);
  return FALSE;
}

std::shared_ptr<GLContext> Find(HGLRC context) { return Contexts().Find(reinterpret_cast<uintptr_t>(context)); }

// Drops the buffers of DCs that are gone (their window destroyed) and unused.
void PurgeBuffers(EGLDisplay display) {
  for (auto it = Buffers().begin(); it != Buffers().end();) {
    if (it->second.bound == 0 && kvp::DCPixelFormat(it->first) == 0) {
      if (it->second.surface != EGL_NO_SURFACE) eglDestroySurface(display, it->second.surface);
      it = Buffers().erase(it);
    } else {
      ++it;
    }
  }
}

// The DC's buffer at the window's client size; null when the DC has no window.
DCBuffer* BufferFor(const EglDisplay& egl, HDC hdc) {
  int width = 0, height = 0;
  if (!kvp::WindowClientSize(kvp::DCWindow(hdc), &width, &height)) return nullptr;
  width = width > 0 ? width : 1;
  height = height > 0 ? height : 1;
  DCBuffer& buffer = Buffers()[hdc];
  bool resize = buffer.width != width || buffer.height != height;
  // A buffer in use on another thread keeps its size until it is free.
  if (buffer.surface != EGL_NO_SURFACE && resize && buffer.bound == 0) {
    eglDestroySurface(egl.Display(), buffer.surface);
    buffer.surface = EGL_NO_SURFACE;
  }
  if (buffer.surface == EGL_NO_SURFACE) {
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    buffer.surface = eglCreatePbufferSurface(egl.Display(), egl.Config(), size);
    if (buffer.surface == EGL_NO_SURFACE) return nullptr;
    buffer.width = width;
    buffer.height = height;
  }
  return &buffer;
}

// Unbinds the calling thread's context (lock held).
void ReleaseCurrent(const EglDisplay& egl) {
  if (!t_context) return;
  eglMakeCurrent(egl.Display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (auto record = Find(t_context)) {
    auto buffer = Buffers().find(record->dc);
    if (buffer != Buffers().end()) --buffer->second.bound;
    record->thread = 0;
    record->dc = nullptr;
  }
  t_context = nullptr;
  t_dc = nullptr;
}

// A thread that ends with a context current gives it up, as on Windows.
struct ReleaseAtThreadExit {
  ~ReleaseAtThreadExit() {
    EglDisplay* egl = EglDisplay::Get();
    if (!t_context || !egl) return;
    std::lock_guard<std::mutex> guard(g_mutex);
    ReleaseCurrent(*egl);
  }
};
thread_local ReleaseAtThreadExit t_releaseAtExit;

}  // namespace

HGLRC wglCreateContext(HDC hdc) {
  if (kvp::DCPixelFormat(hdc) == 0) {
    SetLastError(ERROR_INVALID_PIXEL_FORMAT);
    return nullptr;
  }
  if (!kvp::DCWindow(hdc)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  EglDisplay* egl = EglDisplay::Get();
  if (!egl) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return nullptr;
  }
  eglBindAPI(EGL_OPENGL_API);  // per thread; the default API is GLES
  const EGLint attributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
  auto record = std::make_shared<GLContext>();
  record->context = eglCreateContext(egl->Display(), egl->Config(), EGL_NO_CONTEXT, attributes);
  if (record->context == EGL_NO_CONTEXT) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return nullptr;
  }
  std::lock_guard<std::mutex> guard(g_mutex);
  PurgeBuffers(egl->Display());
  return reinterpret_cast<HGLRC>(Contexts().Insert(record));
}

BOOL wglDeleteContext(HGLRC context) {
  EglDisplay* egl = EglDisplay::Get();
  std::lock_guard<std::mutex> guard(g_mutex);
  auto record = Find(context);
  if (!record || !egl) return Fail(ERROR_INVALID_HANDLE);
  if (record->thread != 0 && record->thread != GetCurrentThreadId()) return Fail(ERROR_BUSY);
  if (context == t_context) ReleaseCurrent(*egl);
  eglDestroyContext(egl->Display(), record->context);
  Contexts().Remove(reinterpret_cast<uintptr_t>(context));
  return TRUE;
}

BOOL wglMakeCurrent(HDC hdc, HGLRC context) {
  EglDisplay* egl = EglDisplay::Get();
  std::lock_guard<std::mutex> guard(g_mutex);
  if (!context) {
    if (egl) ReleaseCurrent(*egl);
    return TRUE;
  }
  auto record = Find(context);
  if (!record || !egl) return Fail(ERROR_INVALID_HANDLE);
  if (record->thread != 0 && record->thread != GetCurrentThreadId()) return Fail(ERROR_BUSY);
  if (kvp::DCPixelFormat(hdc) == 0) return Fail(ERROR_INVALID_PIXEL_FORMAT);
  if (context == t_context && hdc == t_dc) {
    // Already current: still follow a change of the window's size.
    auto found = Buffers().find(hdc);
    int width = 0, height = 0;
    if (found == Buffers().end() || !kvp::WindowClientSize(kvp::DCWindow(hdc), &width, &height) ||
        (found->second.width == (width > 0 ? width : 1) && found->second.height == (height > 0 ? height : 1)))
      return TRUE;
  }
  ReleaseCurrent(*egl);
  PurgeBuffers(egl->Display());
  DCBuffer* buffer = BufferFor(*egl, hdc);
  if (!buffer) return Fail(ERROR_INVALID_PARAMETER);
  eglBindAPI(EGL_OPENGL_API);
  if (!eglMakeCurrent(egl->Display(), buffer->surface, buffer->surface, record->context))
    return Fail(eglGetError() == EGL_BAD_ACCESS ? ERROR_BUSY : ERROR_INVALID_PARAMETER);
  ++buffer->bound;
  (void)&t_releaseAtExit;  // constructed on first use, so its destructor runs at thread exit
  record->thread = GetCurrentThreadId();
  record->dc = hdc;
  t_context = context;
  t_dc = hdc;
  return TRUE;
}

HGLRC wglGetCurrentContext() { return t_context; }

HDC wglGetCurrentDC() { return t_dc; }

namespace kvp {

bool PresentGLFrame(HDC hdc) {
  HWND window = DCWindow(hdc);
  if (!window || hdc != t_dc || !t_context) return false;
  int width = 0, height = 0;
  {
    std::lock_guard<std::mutex> guard(g_mutex);
    auto found = Buffers().find(hdc);
    if (found == Buffers().end()) return false;
    width = found->second.width;
    height = found->second.height;
  }
  std::vector<unsigned char> frame(static_cast<size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, frame.data());
  bool drawn = WithWindowSurface(window, [&](cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    int w = std::min(width, cairo_image_surface_get_width(surface));
    int h = std::min(height, cairo_image_surface_get_height(surface));
    int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // GL row 0 is the bottom row of the window.
    for (int y = 0; y < h; ++y)
      std::memcpy(data + static_cast<size_t>(y) * stride, &frame[static_cast<size_t>(height - 1 - y) * width * 4],
                  static_cast<size_t>(w) * 4);
    cairo_surface_mark_dirty(surface);
  });
  if (drawn) WindowSurfaceChanged(window, RECT{0, 0, width, height});
  return drawn;
}

}  // namespace kvp
