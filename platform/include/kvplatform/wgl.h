#pragma once
// WGL: OpenGL contexts on window and memory DCs, pixel formats and buffer swaps. OpenGL and GLU themselves are Mesa's <GL/gl.h> and <GL/glu.h>.
//
// Contexts are desktop GL compatibility contexts of EGL on Mesa's surfaceless
// platform: no X server is involved. Each window DC gets one off-screen buffer
// (RGBA8, depth 24, stencil 8) of the window's client size, shared by every
// context made current on that DC and resized with the window when made
// current again. GL rows count from the bottom of the client area, as on
// Windows; glReadPixels reads the frame back. Differs from Windows: only
// window DCs can carry a context (memory DCs fail with ERROR_INVALID_PARAMETER),
// and the buffer is single: drawing and reading use the same pixels.
// ChoosePixelFormat, SetPixelFormat and SwapBuffers are in gdi.h.

#include "kvplatform/kvplatform_export.h"
#include "kvplatform/types.h"

// NULL (ERROR_INVALID_PIXEL_FORMAT) unless the DC has a pixel format;
// NULL (ERROR_NOT_SUPPORTED) where no EGL device exists.
KVPLATFORM_EXPORT HGLRC wglCreateContext(HDC hdc);
// Fails quietly for NULL or deleted contexts, and with ERROR_BUSY for a context
// current on another thread; a context current on the calling thread is
// released first.
KVPLATFORM_EXPORT BOOL wglDeleteContext(HGLRC context);
// A NULL context releases the calling thread's context (hdc is then ignored).
// Fails with ERROR_BUSY while the context is current on another thread; a
// thread that ends gives its current context up.
KVPLATFORM_EXPORT BOOL wglMakeCurrent(HDC hdc, HGLRC context);
KVPLATFORM_EXPORT HGLRC wglGetCurrentContext();
KVPLATFORM_EXPORT HDC wglGetCurrentDC();
