// The reference start-up frame, apart from the framework's headers: Xlib
// defines names (KeyPress, None, ...) that the framework uses too.
#include "bare_frame.h"

#include <X11/Xlib.h>
#include <cairo-xlib.h>

namespace kvbench {

int ShowBareFrame()
{
    Display* ptrDisplay = XOpenDisplay(nullptr);
    if (!ptrDisplay)
        return -1;
    int intScreen = DefaultScreen(ptrDisplay);
    Window objWindow = XCreateSimpleWindow(ptrDisplay, RootWindow(ptrDisplay, intScreen), 0, 0, 1000, 600, 0, 0,
                                           WhitePixel(ptrDisplay, intScreen));
    XSelectInput(ptrDisplay, objWindow, ExposureMask);
    XMapWindow(ptrDisplay, objWindow);
    XEvent objEvent;
    XWindowEvent(ptrDisplay, objWindow, ExposureMask, &objEvent);
    cairo_surface_t* ptrSurface =
        cairo_xlib_surface_create(ptrDisplay, objWindow, DefaultVisual(ptrDisplay, intScreen), 1000, 600);
    cairo_t* cr = cairo_create(ptrSurface);
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
    cairo_paint(cr);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 17);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, 20, 40);
    cairo_show_text(cr, "Ready");
    cairo_destroy(cr);
    cairo_surface_flush(ptrSurface);
    XSync(ptrDisplay, False);
    return 1;
}

}  // namespace kvbench
