// Presenting: a finished 1000 x 600 canvas copied into a shown window and put
// on screen by the platform layer, beside the two things it cannot avoid,
// measured in the same run: bare Xlib putting the same frame with
// XShmPutImage, and a bare copy of the canvas's pixels. Needs an X server
// (the benchmark script starts Xvfb).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstring>
#include <vector>

#include "kvplatform/win32.h"

#include "bench_main.h"

namespace {

constexpr int s_intWidth = 1000;
constexpr int s_intHeight = 600;

LRESULT CALLBACK FrameProc(HWND hwnd, UINT uintMessage, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hwnd, uintMessage, wParam, lParam);
}

void Pump(DWORD dwMilliseconds)
{
    DWORD dwEnd = GetTickCount() + dwMilliseconds;
    MSG objMsg;
    while (GetTickCount() < dwEnd) {
        while (PeekMessageA(&objMsg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&objMsg);
            DispatchMessageA(&objMsg);
        }
        Sleep(5);
    }
}

HWND FrameWindow()
{
    static HWND s_hwnd = [] {
        WNDCLASSA objClass{};
        objClass.lpfnWndProc = FrameProc;
        objClass.hInstance = GetModuleHandleA(nullptr);
        objClass.lpszClassName = "KvBenchFrame";
        RegisterClassA(&objClass);
        // A pop-up window: its client area is the whole window.
        HWND hwnd = CreateWindowExA(0, "KvBenchFrame", "present", WS_POPUP, 0, 0, s_intWidth, s_intHeight, nullptr,
                                    nullptr, objClass.hInstance, nullptr);
        ShowWindow(hwnd, SW_SHOW);
        Pump(300);
        return hwnd;
    }();
    return s_hwnd;
}

// BitBlt of a memory canvas into the window's context: the copy into the
// window's surface (the shared-memory segment where the server offers
// MIT-SHM) and the put on screen.
void PresentOurs(benchmark::State& state)
{
    if (!getenv("DISPLAY")) {
        state.SkipWithError("no X display");
        return;
    }
    HWND hwnd = FrameWindow();
    RECT objClient{};
    GetClientRect(hwnd, &objClient);
    state.counters["client_w"] = objClient.right;
    state.counters["client_h"] = objClient.bottom;
    HDC ptrWindowDC = GetDC(hwnd);
    HDC ptrCanvas = CreateCompatibleDC(ptrWindowDC);
    HBITMAP ptrBitmap = CreateCompatibleBitmap(ptrWindowDC, s_intWidth, s_intHeight);
    HGDIOBJ ptrOld = SelectObject(ptrCanvas, ptrBitmap);
    RECT objAll{0, 0, s_intWidth, s_intHeight};
    HBRUSH ptrBrush = CreateSolidBrush(RGB(40, 120, 200));
    FillRect(ptrCanvas, &objAll, ptrBrush);
    for (auto _ : state) {
        if (!BitBlt(ptrWindowDC, 0, 0, s_intWidth, s_intHeight, ptrCanvas, 0, 0, SRCCOPY))
            state.SkipWithError("BitBlt failed");
    }
    DeleteObject(ptrBrush);
    SelectObject(ptrCanvas, ptrOld);
    DeleteObject(ptrBitmap);
    DeleteDC(ptrCanvas);
    ReleaseDC(hwnd, ptrWindowDC);
}

// The bare road: the frame in a shared-memory image, put and synced; with
// boolCopy, first copied into the image from a canvas of its own (what one
// copy costs when the server has just read the memory it goes to).
void BareShm(benchmark::State& state, bool boolCopy)
{
    Display* ptrDisplay = XOpenDisplay(nullptr);
    if (!ptrDisplay || !XShmQueryExtension(ptrDisplay)) {
        state.SkipWithError("no X display with MIT-SHM");
        if (ptrDisplay)
            XCloseDisplay(ptrDisplay);
        return;
    }
    int intScreen = DefaultScreen(ptrDisplay);
    Window objWindow = XCreateSimpleWindow(ptrDisplay, RootWindow(ptrDisplay, intScreen), 0, 0, s_intWidth, s_intHeight,
                                           0, 0, 0);
    XSelectInput(ptrDisplay, objWindow, ExposureMask);
    XMapWindow(ptrDisplay, objWindow);
    XEvent objEvent;
    XWindowEvent(ptrDisplay, objWindow, ExposureMask, &objEvent);
    GC objGC = XCreateGC(ptrDisplay, objWindow, 0, nullptr);
    XShmSegmentInfo objInfo{};
    XImage* ptrImage = XShmCreateImage(ptrDisplay, DefaultVisual(ptrDisplay, intScreen), 24, ZPixmap, nullptr, &objInfo,
                                       s_intWidth, s_intHeight);
    objInfo.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(ptrImage->bytes_per_line) * s_intHeight, IPC_CREAT | 0600);
    objInfo.shmaddr = ptrImage->data = static_cast<char*>(shmat(objInfo.shmid, nullptr, 0));
    objInfo.readOnly = False;
    XShmAttach(ptrDisplay, &objInfo);
    XSync(ptrDisplay, False);
    shmctl(objInfo.shmid, IPC_RMID, nullptr);
    std::memset(ptrImage->data, 0x60, static_cast<size_t>(ptrImage->bytes_per_line) * s_intHeight);
    std::vector<char> vecCanvas(static_cast<size_t>(ptrImage->bytes_per_line) * s_intHeight, 0x60);
    for (auto _ : state) {
        if (boolCopy)
            std::memcpy(ptrImage->data, vecCanvas.data(), vecCanvas.size());
        XShmPutImage(ptrDisplay, objWindow, objGC, ptrImage, 0, 0, 0, 0, s_intWidth, s_intHeight, False);
        XSync(ptrDisplay, False);
    }
    XShmDetach(ptrDisplay, &objInfo);
    XSync(ptrDisplay, False);
    shmdt(objInfo.shmaddr);
    ptrImage->data = nullptr;
    XDestroyImage(ptrImage);
    XFreeGC(ptrDisplay, objGC);
    XDestroyWindow(ptrDisplay, objWindow);
    XCloseDisplay(ptrDisplay);
}

void PresentRef(benchmark::State& state)
{
    BareShm(state, false);
}

void PresentFloor(benchmark::State& state)
{
    BareShm(state, true);
}

// The bare canvas copy: the frame's pixels copied once with memcpy.
void PresentCopy(benchmark::State& state)
{
    const size_t uintPixels = static_cast<size_t>(s_intWidth) * s_intHeight;
    std::vector<uint32_t> vecFrom(uintPixels, 0x2878C8), vecTo(uintPixels);
    for (auto _ : state) {
        std::memcpy(vecTo.data(), vecFrom.data(), uintPixels * sizeof(uint32_t));
        benchmark::DoNotOptimize(vecTo.data());
        benchmark::ClobberMemory();
    }
}

void Register()
{
    benchmark::RegisterBenchmark("Present/ours", PresentOurs)->Unit(benchmark::kMicrosecond)->UseRealTime();
    benchmark::RegisterBenchmark("Present/ref", PresentRef)->Unit(benchmark::kMicrosecond)->UseRealTime();
    benchmark::RegisterBenchmark("Present/copy", PresentCopy)->Unit(benchmark::kMicrosecond)->UseRealTime();
    benchmark::RegisterBenchmark("Present/floor", PresentFloor)->Unit(benchmark::kMicrosecond)->UseRealTime();
}

} // namespace

KV_BENCH_MAIN(Register)
