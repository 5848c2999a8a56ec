#pragma once
// How the parts of the layer meet: the window core, the GDI on cairo, the
// kernel services and the GL, clipboard and dialog services. Private to the
// layer; no X11, EGL or cairo type leaks out of src/.

#include <cairo.h>

#include <functional>
#include <string>

#include "kvplatform/types.h"

namespace kvp {

// ---- provided by the window core (src/window/) ----

// Runs fn with the window's backing surface (CAIRO_FORMAT_RGB24, the client
// size) while no other thread draws into or presents it. Returns false, without
// calling fn, for a window that does not exist.
bool WithWindowSurface(HWND hwnd, const std::function<void(cairo_surface_t*)>& fn);
// Tells the window core that pixels of the window's surface changed (client
// coordinates); the X11 display puts them on screen.
void WindowSurfaceChanged(HWND hwnd, const RECT& area);
// Client size of a window; false for a window that does not exist.
bool WindowClientSize(HWND hwnd, int* width, int* height);

// ---- provided by the GDI (src/gdi/) ----

// The window's own device context (class style CS_OWNDC): made on first use,
// the same handle for the window's whole life.
HDC WindowOwnDC(HWND hwnd);
// Releases the window's own DC when the window is destroyed.
void ReleaseWindowOwnDC(HWND hwnd);
// The window a DC draws into (null for memory and screen DCs or a stale DC).
HWND DCWindow(HDC hdc);
// The pixel format set on a DC (0 when none).
int DCPixelFormat(HDC hdc);

// ---- provided by the kernel (src/kernel/) ----

// The module handle of a named module, made on first registration. Names are
// matched without regard to case; "" is the program itself.
HMODULE RegisterModule(const std::string& name);
// The registered name of a module handle ("" for the program, for a null or
// unknown handle).
std::string ModuleName(HMODULE module);

// ---- provided by the GL (src/wgl/) ----

// SwapBuffers on a window DC: copies the frame of the calling thread's current
// GL context, which must be current with that DC, into the window's surface.
// False when there is nothing to copy.
bool PresentGLFrame(HDC hdc);

}  // namespace kvp
