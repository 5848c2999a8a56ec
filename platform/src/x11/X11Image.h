#pragma once
// A window's backing surface as the X server reads it. Where the server runs
// on this machine and offers MIT-SHM, the surface's pixels are a shared-memory
// segment the server reads in place, so putting an area is XShmPutImage alone;
// else (a remote server, no MIT-SHM, a refused attach, no segment to be had)
// they are ordinary memory, put with XPutImage.
//
// KV_X11_SHM=0 in the environment, read when a window is made, keeps that
// window's surfaces in ordinary memory (for tests, and for servers that accept
// the attach but cannot read the memory).

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <cairo.h>

#include <functional>

#include "kvplatform/types.h"

namespace kvp {

class X11Image {
 public:
  // With shared false, always ordinary memory. afterSync runs after each
  // round trip that makes or frees a segment (the owner of the connection may
  // have to look at events read meanwhile).
  X11Image(Display* display, bool shared, std::function<void()> afterSync = {});
  // Shared unless KV_X11_SHM=0.
  X11Image(Display* display, std::function<void()> afterSync);
  X11Image(const X11Image&) = delete;
  X11Image& operator=(const X11Image&) = delete;

  // A new black RGB24 surface of this size, in a segment of its own when
  // sharing works. The segment goes with the surface: when the surface is
  // destroyed it is detached, the server is synced and only then is the memory
  // unmapped. Each surface has its own, so the old surface of a resize stays
  // whole until it is destroyed.
  cairo_surface_t* NewSurface(int width, int height);

  // Puts the area (surface coordinates, already clipped) at the same place of
  // the drawable: from the surface's segment when it has one, else with
  // XPutImage (which has taken the pixels when it returns). True for a
  // segment: the server reads it later, so the caller syncs the connection
  // before the surface is drawn into again.
  bool Put(Drawable drawable, GC gc, cairo_surface_t* surface, const RECT& area);

  // For the process's X error handler: notes a failed shared-memory attach.
  static void NoteError(const XErrorEvent& error);
  // Segments attached now, in the whole process (for tests: none may outlive its surface).
  static int Segments();

 private:
  cairo_surface_t* NewShared(int width, int height);
  void PutPlain(Drawable drawable, GC gc, cairo_surface_t* surface, const RECT& area);

  Display* m_display;
  bool m_shared;  // still worth trying
  std::function<void()> m_afterSync;
};

}  // namespace kvp
