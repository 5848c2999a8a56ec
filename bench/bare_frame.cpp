// The reference start-up frame, apart from the framework's headers: Xlib
// defines names (KeyPress, None, ...) that the framework uses too.
#include "bare_frame.h"

#include <X11/Xlib.h>
#include <cairo-xlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>

namespace kvbench {

namespace {

// Names the environment variable that carries the pipe's descriptor number from TimeChildFrame to
// ReportFrame across the exec.
constexpr const char* s_szReadyFd = "KV_BENCH_READY_FD";

}  // namespace

int ShowBareFrame()
{
    Display* ptrDisplay = XOpenDisplay(nullptr);
    if (!ptrDisplay)
        return -1;
    int intScreen = DefaultScreen(ptrDisplay);
    Window objWindow = XCreateSimpleWindow(ptrDisplay, RootWindow(ptrDisplay, intScreen), 0, 0, 1000, 600, 0, 0,
                                           WhitePixel(ptrDisplay, intScreen));
    // Expose events must be selected before the window is mapped; otherwise the first one could be
    // missed and the wait below would not end.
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
    // Waits until the server has handled every request, so the frame is really drawn when the
    // function returns.
    XSync(ptrDisplay, False);
    return 1;
}

double TimeChildFrame(const char* szArgument)
{
    int arrPipe[2];
    if (pipe(arrPipe) != 0)
        return -1;
    // Taken before the fork, so the figure includes creating the process and loading the program.
    const auto objStart = std::chrono::steady_clock::now();
    const pid_t intChild = fork();
    if (intChild == 0) {
        close(arrPipe[0]);
        setenv(s_szReadyFd, std::to_string(arrPipe[1]).c_str(), 1);
        execl("/proc/self/exe", program_invocation_short_name, szArgument, static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit skips the exit handlers and buffers inherited from
        // the parent.
        _exit(127);
    }
    // The parent must drop its write end: if the child dies without reporting, read then returns 0
    // and does not block for good.
    close(arrPipe[1]);
    char chrByte = 0;
    const ssize_t intRead = intChild > 0 ? read(arrPipe[0], &chrByte, 1) : -1;
    const std::chrono::duration<double> objTook = std::chrono::steady_clock::now() - objStart;
    close(arrPipe[0]);
    int intStatus = 0;
    // Collects the finished child so that no zombie process is left.
    if (intChild > 0)
        waitpid(intChild, &intStatus, 0);
    return intRead == 1 ? objTook.count() : -1;
}

void ReportFrame()
{
    if (const char* szFd = std::getenv(s_szReadyFd)) {
        const char chrByte = 1;
        ssize_t intWritten = write(std::atoi(szFd), &chrByte, 1);
        (void)intWritten;
    }
    _exit(0);
}

}  // namespace kvbench
