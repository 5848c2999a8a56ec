#include "x11/X11Image.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace kvp {

namespace {

std::atomic<int> g_shmOpcode{-1};
std::atomic<bool> g_shmFailed{false};
std::atomic<int> g_segments{0};

// Shared memory only works when the server runs on this machine.
bool LocalServer(Display* display) {
  const char* name = DisplayString(display);
  return name && (name[0] == ':' || std::strncmp(name, "unix:", 5) == 0);
}

bool SharingAllowed() {
  const char* value = std::getenv("KV_X11_SHM");
  return !value || std::strcmp(value, "0") != 0;
}

// A surface's segment, kept as the surface's user data.
struct Segment {
  Display* display = nullptr;
  XShmSegmentInfo info{};
  XImage* image = nullptr;
  std::function<void()> afterSync;
};

const cairo_user_data_key_t kSegmentKey{};

Segment* SegmentOf(cairo_surface_t* surface) {
  return static_cast<Segment*>(cairo_surface_get_user_data(surface, &kSegmentKey));
}

void FreeSegment(void* data) {
  auto* segment = static_cast<Segment*>(data);
  XShmDetach(segment->display, &segment->info);
  XSync(segment->display, False);  // the server has let go of the memory before it is unmapped
  shmdt(segment->info.shmaddr);
  segment->image->data = nullptr;
  XDestroyImage(segment->image);
  --g_segments;
  if (segment->afterSync) segment->afterSync();
  delete segment;
}

}  // namespace

X11Image::X11Image(Display* display, bool shared, std::function<void()> afterSync)
    : m_display(display), m_afterSync(std::move(afterSync)) {
  int opcode, event, error;
  m_shared = shared && LocalServer(display) && XShmQueryExtension(display) &&
             XQueryExtension(display, "MIT-SHM", &opcode, &event, &error);
  if (m_shared) g_shmOpcode = opcode;
}

X11Image::X11Image(Display* display, std::function<void()> afterSync)
    : X11Image(display, SharingAllowed(), std::move(afterSync)) {}

void X11Image::NoteError(const XErrorEvent& error) {
  if (error.request_code == g_shmOpcode) g_shmFailed = true;
}

int X11Image::Segments() { return g_segments; }

cairo_surface_t* X11Image::NewSurface(int width, int height) {
  if (m_shared && width > 0 && height > 0)
    if (cairo_surface_t* surface = NewShared(width, height)) return surface;
  return cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
}

// Null when no segment could be had; a refused attach ends sharing for this
// image, a failed shmget (limits reached) only for this surface.
cairo_surface_t* X11Image::NewShared(int width, int height) {
  Visual* visual = DefaultVisual(m_display, DefaultScreen(m_display));
  // The image keeps a pointer to the segment's record, so the record lives as long as the image.
  auto segment = std::make_unique<Segment>();
  segment->display = m_display;
  segment->afterSync = m_afterSync;
  XShmSegmentInfo& info = segment->info;
  XImage* image = XShmCreateImage(m_display, visual, 24, ZPixmap, nullptr, &info, width, height);
  if (!image) return nullptr;
  // cairo reads the same rows: 32-bit pixels, no padding beyond its own.
  if (image->bits_per_pixel != 32 || image->bytes_per_line != cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width)) {
    XDestroyImage(image);
    m_shared = false;
    return nullptr;
  }
  info.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * height, IPC_CREAT | 0600);
  void* memory = info.shmid < 0 ? reinterpret_cast<void*>(-1) : shmat(info.shmid, nullptr, 0);
  if (memory == reinterpret_cast<void*>(-1)) {
    if (info.shmid >= 0) shmctl(info.shmid, IPC_RMID, nullptr);
    XDestroyImage(image);
    return nullptr;
  }
  info.shmaddr = image->data = static_cast<char*>(memory);
  info.readOnly = False;
  g_shmFailed = false;
  bool attached = XShmAttach(m_display, &info);
  XSync(m_display, False);
  if (m_afterSync) m_afterSync();
  shmctl(info.shmid, IPC_RMID, nullptr);  // gone once both sides detach
  if (!attached || g_shmFailed) {
    shmdt(memory);
    image->data = nullptr;
    XDestroyImage(image);
    m_shared = false;
    return nullptr;
  }
  segment->image = image;
  ++g_segments;
  // Fresh segments are zero-filled: black, as a new surface is.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(static_cast<unsigned char*>(memory),
                                                                 CAIRO_FORMAT_RGB24, width, height,
                                                                 image->bytes_per_line);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_set_user_data(surface, &kSegmentKey, segment.get(), FreeSegment) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    FreeSegment(segment.release());
    return nullptr;
  }
  segment.release();  // the surface owns it now
  return surface;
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

bool X11Image::Put(Drawable drawable, GC gc, cairo_surface_t* surface, const RECT& area) {
  Segment* segment = SegmentOf(surface);
  if (!segment) {
    PutPlain(drawable, gc, surface, area);
    return false;
  }
  XShmPutImage(segment->display, drawable, gc, segment->image, area.left, area.top, area.left, area.top,
               area.right - area.left, area.bottom - area.top, False);
  return true;
}

}  // namespace kvp
