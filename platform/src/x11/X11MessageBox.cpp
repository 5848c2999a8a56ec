/*
 * Shows a modal message box with plain Xlib and cairo, on a display connection of its own, and
 * blocks until a button is chosen. The text is first measured into a layout, which then fixes the
 * window size, the drawing and the hit testing, so all three agree on where the buttons are. An
 * event loop repaints on exposure and turns clicks, keys and a close request into a button index.
 * The result is that index, or -1 when the box could not be shown.
 */
#include "x11/X11MessageBox.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <cairo.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "clipboard/TextCoding.h"
#include "gdi/Font.h"

namespace kvp::comdlg {

namespace {

constexpr int kMargin = 16, kLine = 18, kButtonWidth = 80, kButtonHeight = 26, kGap = 10;

// Filled once by Arrange and only read afterwards; positions are in window pixels, and buttonLeft
// has one entry per label.
struct Layout {
  std::vector<std::string> lines;
  int width = 0, height = 0;
  // Left edges of the buttons; they sit on one row at buttonTop.
  std::vector<int> buttonLeft;
  int buttonTop = 0;
};

// The GDI's own font, so the box looks like the framework's text.
void UseFont(cairo_t* cr) {
  // Created on the first call and kept for the life of the process. Without a font the context
  // keeps cairo's default, and since Arrange and Paint both come through here, text is measured
  // and drawn in the same face.
  static std::shared_ptr<kvp::gdi::Font> font = kvp::gdi::Font::Create(-13, FW_NORMAL, false, "Arial");
  if (font) cairo_set_scaled_font(cr, font->Scaled());
}

// With one line of short text and two buttons, the row is 2 * 80 + 10 = 170 wide; adding margins
// gives 202, which the minimum raises to 240. The buttons then start at (240 - 170) / 2 = 35 and
// at 125, their top is 16 + 18 + 16 = 50, and the height is 50 + 26 + 16 = 92.
Layout Arrange(const std::string& text, size_t buttons) {
  Layout layout;
  std::stringstream in(kvp::clipboard::Cp1252ToUtf8(text));  // cairo draws UTF-8
  for (std::string line; std::getline(in, line);) layout.lines.push_back(line);
  // Empty text yields no line at all from getline; one blank line keeps the usual space above the
  // buttons.
  if (layout.lines.empty()) layout.lines.push_back("");
  // Measuring needs a cairo context, and a context needs a surface; one pixel will do, as nothing
  // is drawn.
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  cairo_t* cr = cairo_create(scratch);
  UseFont(cr);
  double widest = 0;
  for (const std::string& line : layout.lines) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, line.c_str(), &extents);
    widest = std::max(widest, extents.x_advance);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(scratch);
  int row = static_cast<int>(buttons) * kButtonWidth + (static_cast<int>(buttons) - 1) * kGap;
  layout.width = std::max(static_cast<int>(widest) + 1, row) + 2 * kMargin;
  layout.width = std::max(layout.width, 240);
  layout.buttonTop = kMargin + static_cast<int>(layout.lines.size()) * kLine + kMargin;
  layout.height = layout.buttonTop + kButtonHeight + kMargin;
  int left = (layout.width - row) / 2;
  for (size_t i = 0; i < buttons; ++i) layout.buttonLeft.push_back(left + static_cast<int>(i) * (kButtonWidth + kGap));
  return layout;
}

// Draws the whole box off screen and sends it in one request, so no half-drawn state shows. Needs
// a 24-bit default visual, which RunX11MessageBox has checked.
void Paint(Display* d, Window w, GC gc, const Layout& layout, const std::vector<std::string>& labels) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, layout.width, layout.height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.94, 0.94, 0.94);
  cairo_paint(cr);
  UseFont(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    cairo_move_to(cr, kMargin, kMargin + 13 + static_cast<double>(i) * kLine);
    cairo_show_text(cr, layout.lines[i].c_str());
  }
  for (size_t i = 0; i < labels.size(); ++i) {
    double x = layout.buttonLeft[i], y = layout.buttonTop;
    // The half-pixel offset puts the one-pixel outline on pixel centres, where it stays sharp;
    // with the size reduced by 1, the outline covers exactly the button's 80 by 26 pixels.
    cairo_rectangle(cr, x + .5, y + .5, kButtonWidth - 1, kButtonHeight - 1);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // Keeps the path, so the stroke below can outline the same rectangle.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, labels[i].c_str(), &extents);
    cairo_move_to(cr, x + (kButtonWidth - extents.x_advance) / 2, y + 17);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_show_text(cr, labels[i].c_str());
  }
  cairo_destroy(cr);
  // Cairo must finish pending drawing before the pixels are read directly.
  cairo_surface_flush(surface);
  XImage* image = XCreateImage(d, DefaultVisual(d, DefaultScreen(d)), 24, ZPixmap, 0,
                               reinterpret_cast<char*>(cairo_image_surface_get_data(surface)), layout.width,
                               layout.height, 32, cairo_image_surface_get_stride(surface));
  if (image) {
    XPutImage(d, w, gc, image, 0, 0, 0, 0, layout.width, layout.height);
    image->data = nullptr;  // cairo owns the pixels
    XDestroyImage(image);
  }
  cairo_surface_destroy(surface);
  XFlush(d);
}

// Right and bottom edges are exclusive and the gaps belong to no button: with buttons at 35 and
// 125, x = 114 hits the first, 115 to 124 give -1.
int ButtonAt(const Layout& layout, int x, int y) {
  if (y < layout.buttonTop || y >= layout.buttonTop + kButtonHeight) return -1;
  for (size_t i = 0; i < layout.buttonLeft.size(); ++i)
    if (x >= layout.buttonLeft[i] && x < layout.buttonLeft[i] + kButtonWidth) return static_cast<int>(i);
  return -1;
}

}  // namespace

int RunX11MessageBox(const std::string& display, const std::string& text, const std::string& caption,
                     const std::vector<std::string>& labels) {
  if (labels.empty()) return -1;
  Display* d = XOpenDisplay(display.c_str());
  if (!d) return -1;
  if (DefaultDepth(d, DefaultScreen(d)) != 24) {  // the pixels are put as 24-bit TrueColor
    XCloseDisplay(d);
    return -1;
  }
  Layout layout = Arrange(text, labels.size());
  int screenWidth = DisplayWidth(d, DefaultScreen(d)), screenHeight = DisplayHeight(d, DefaultScreen(d));
  Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), (screenWidth - layout.width) / 2,
                                 (screenHeight - layout.height) / 2, layout.width, layout.height, 0, 0, 0xF0F0F0);
  XStoreName(d, w, kvp::clipboard::Cp1252ToLatin1(caption).c_str());  // WM_NAME is Latin-1
  Atom deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
  // Makes the window manager send a close request as a ClientMessage instead of cutting the
  // connection.
  XSetWMProtocols(d, w, &deleteWindow, 1);
  XSizeHints hints{};
  // Equal minimum and maximum sizes ask the window manager for a fixed size, as the layout is
  // never computed again.
  hints.flags = PMinSize | PMaxSize;
  hints.min_width = hints.max_width = layout.width;
  hints.min_height = hints.max_height = layout.height;
  XSetWMNormalHints(d, w, &hints);
  // Must come before the window is mapped, or the first Expose could be missed and the box stay
  // unpainted.
  XSelectInput(d, w, ExposureMask | ButtonPressMask | ButtonReleaseMask | KeyPressMask | StructureNotifyMask);
  GC gc = XCreateGC(d, w, 0, nullptr);
  XMapRaised(d, w);
  XFlush(d);

  const int last = static_cast<int>(labels.size()) - 1;
  int chosen = -1, pressed = -1;
  while (chosen < 0) {
    XEvent event;
    XNextEvent(d, &event);
    switch (event.type) {
      case Expose:
        // A count above 0 means more exposures follow; painting everything once at the last one is
        // enough.
        if (event.xexpose.count == 0) Paint(d, w, gc, layout, labels);
        break;
      case ButtonPress: pressed = ButtonAt(layout, event.xbutton.x, event.xbutton.y); break;
      case ButtonRelease: {
        int at = ButtonAt(layout, event.xbutton.x, event.xbutton.y);
        // A click counts only when press and release hit the same button, so sliding off before
        // letting go cancels it.
        if (at >= 0 && at == pressed) chosen = at;
        pressed = -1;
        break;
      }
      case KeyPress: {
        KeySym key = XLookupKeysym(&event.xkey, 0);
        if (key == XK_Return || key == XK_KP_Enter || key == XK_space) chosen = 0;
        // Escape and closing the window both answer with the last label, so callers put the
        // cancelling choice there; with a single label it is also the first.
        if (key == XK_Escape) chosen = last;
        break;
      }
      case ClientMessage:
        if (static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow) chosen = last;
        break;
      default: break;
    }
  }
  XFreeGC(d, gc);
  XDestroyWindow(d, w);
  XCloseDisplay(d);
  return chosen;
}

}  // namespace kvp::comdlg
