#pragma once
// Puts areas of a window's backing surface on screen: through a shared-memory
// image (MIT-SHM) when the server is local and offers it, else with XPutImage.

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <cairo.h>

#include "kvplatform/types.h"

namespace kvp {

class X11Image {
 public:
  // With shared false, always XPutImage.
  explicit X11Image(Display* display, bool shared = true);
  ~X11Image();
  X11Image(const X11Image&) = delete;
  X11Image& operator=(const X11Image&) = delete;

  // Puts the area (surface coordinates, already clipped) at the same place of the drawable.
  void Put(Drawable drawable, GC gc, cairo_surface_t* surface, const RECT& area);

  // For the process's X error handler: notes a failed shared-memory attach.
  static void NoteError(const XErrorEvent& error);

 private:
  bool EnsureShared(int width, int height);
  void FreeShared();
  void PutPlain(Drawable drawable, GC gc, cairo_surface_t* surface, const RECT& area);

  Display* m_display;
  bool m_shared;  // still worth trying
  XShmSegmentInfo m_info{};
  XImage* m_image = nullptr;
};

}  // namespace kvp
