#include "x11/X11Image.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <atomic>
#include <cstring>

namespace kvp {

namespace {

std::atomic<int> g_shmOpcode{-1};
std::atomic<bool> g_shmFailed{false};

// Shared memory only works when the server runs on this machine.
bool LocalServer(Display* display) {
  const char* name = DisplayString(display);
  return name && (name[0] == ':' || std::strncmp(name, "unix:", 5) == 0);
}

}  // namespace

X11Image::X11Image(Display* display, bool shared) : m_display(display) {
  int opcode, event, error;
  m_shared = shared && LocalServer(display) && XShmQueryExtension(display) &&
             XQueryExtension(display, "MIT-SHM", &opcode, &event, &error);
  if (m_shared) g_shmOpcode = opcode;
}

X11Image::~X11Image() { FreeShared(); }

void X11Image::NoteError(const XErrorEvent& error) {
  if (error.request_code == g_shmOpcode) g_shmFailed = true;
}

void X11Image::FreeShared() {
  if (!m_image) return;
  XShmDetach(m_display, &m_info);
  XSync(m_display, False);
  shmdt(m_info.shmaddr);
  m_image->data = nullptr;
  XDestroyImage(m_image);
  m_image = nullptr;
}

bool X11Image::EnsureShared(int width, int height) {
  if (m_image && m_image->width == width && m_image->height == height) return true;
  FreeShared();
  Visual* visual = DefaultVisual(m_display, DefaultScreen(m_display));
  XImage* image = XShmCreateImage(m_display, visual, 24, ZPixmap, nullptr, &m_info, width, height);
  if (!image) return false;
  m_info.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * height, IPC_CREAT | 0600);
  void* memory = m_info.shmid < 0 ? reinterpret_cast<void*>(-1) : shmat(m_info.shmid, nullptr, 0);
  if (memory == reinterpret_cast<void*>(-1)) {
    if (m_info.shmid >= 0) shmctl(m_info.shmid, IPC_RMID, nullptr);
    XDestroyImage(image);
    return false;
  }
  m_info.shmaddr = image->data = static_cast<char*>(memory);
  m_info.readOnly = False;
  g_shmFailed = false;
  bool attached = XShmAttach(m_display, &m_info);
  XSync(m_display, False);
  shmctl(m_info.shmid, IPC_RMID, nullptr);  // gone once both sides detach
  if (!attached || g_shmFailed) {
    shmdt(memory);
    image->data = nullptr;
    XDestroyImage(image);
    return false;
  }
  m_image = image;
  return true;
}

void X11Image::PutPlain(Drawable drawable, GC gc, cairo_surface_t* surface, const RECT& area) {
  Display* d = m_display;
  XImage* image = XCreateImage(d, DefaultVisual(d, DefaultScreen(d)), 24, ZPixmap, 0,
                               reinterpret_cast<char*>(cairo_image_surface_get_data(surface)),
                               cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), 32,
                               cairo_image_surface_get_stride(surface));
  if (!image) return;
  XPutImage(d, drawable, gc, image, area.left, area.top, area.left, area.top, area.right - area.left,
            area.bottom - area.top);
  image->data = nullptr;  // the surface owns the pixels
  XDestroyImage(image);
}

void X11Image::Put(Drawable drawable, GC gc, cairo_surface_t* surface, const RECT& area) {
  int width = cairo_image_surface_get_width(surface);
  int height = cairo_image_surface_get_height(surface);
  if (m_shared && !EnsureShared(width, height)) m_shared = false;
  if (!m_shared) {
    PutPlain(drawable, gc, surface, area);
    return;
  }
  const unsigned char* source = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  size_t bytes = static_cast<size_t>(area.right - area.left) * 4;
  for (int y = area.top; y < area.bottom; ++y)
    std::memcpy(m_image->data + static_cast<size_t>(y) * m_image->bytes_per_line + area.left * 4,
                source + static_cast<size_t>(y) * stride + area.left * 4, bytes);
  XShmPutImage(m_display, drawable, gc, m_image, area.left, area.top, area.left, area.top, area.right - area.left,
               area.bottom - area.top, False);
  XSync(m_display, False);  // the server has read the memory before it is written again
}

}  // namespace kvp
