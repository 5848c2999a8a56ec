// Input to repaint: a button press posted to a dialog's window, through the
// message loop, the event manager, the button's handler, its repaint
// request, the canvas and the copy to the window, until the changed pixels
// can be read back; the reference is one 60 Hz frame. Runs on the X11
// display when there is one (the benchmark script starts Xvfb).
#include <vector>

#include "kvcore/KvRectI.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvDialog.h"
#include "kvplatform/testing.h"
#include "kvplatform/win32.h"

#include "bench_main.h"

using KV::KvCore::KvRectI;
using KV::KvGui::KvButton;
using KV::KvGui::KvDialog;

namespace {

class PressDialog : public KvDialog {
public:
    PressDialog()
    {
        InitializeDialog();
        m_ptrButton = new KvButton;
        m_ptrButton->Set_strText("Press");
        m_ptrButton->Set_objFrame(KvRectI(40, 240, 40, 100));
        AddSubWidget(m_ptrButton);
        Set_objFrame(KvRectI(0, 999, 0, 599));
    }
    ~PressDialog() override
    {
        // The loop paints the button: it must be gone before the button is.
        EndLoop();
        DeleteAllSubWidgets();
    }
    PressDialog(const PressDialog&) = delete;
    PressDialog& operator=(const PressDialog&) = delete;

    KvButton* m_ptrButton;
};

struct Pixels {
    std::vector<uint32_t> arrData;
    int intWidth = 0;
    int intHeight = 0;
};

Pixels Read(HWND hwnd)
{
    Pixels objPixels;
    kvp::testing::ReadWindowPixels(hwnd, &objPixels.arrData, &objPixels.intWidth, &objPixels.intHeight);
    return objPixels;
}

LPARAM At(int intX, int intY) { return MAKELPARAM(intX, intY); }

// Posts the message, waits until the window's thread has handled it and
// everything it queued (the repaint included), and reads the pixel back.
// Reading pixels copies the window under its lock, so it is done once, not
// polled while the painter works.
bool PressAndWait(HWND hwnd, UINT uintMessage, int intX, int intY, COLORREF objExpected)
{
    if (!PostMessageA(hwnd, uintMessage, uintMessage == WM_LBUTTONDOWN ? MK_LBUTTON : 0, At(150, 70)))
        return false;
    for (int i = 0; i < 100; ++i) {
        if (!kvp::testing::WaitForIdle(hwnd))
            return false;
        if (kvp::testing::WindowPixel(hwnd, intX, intY) == objExpected)
            return true;
    }
    return false;
}

void InputToRepaintOurs(benchmark::State& state)
{
    PressDialog objDialog;
    HWND hwnd = objDialog.Get_winID();
    kvp::testing::WaitForIdle(hwnd);
    // Find one pixel the pressed look changes.
    Pixels objUp = Read(hwnd);
    PostMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(150, 70));
    kvp::testing::WaitForIdle(hwnd);
    Pixels objDown = Read(hwnd);
    PostMessageA(hwnd, WM_LBUTTONUP, 0, At(150, 70));
    kvp::testing::WaitForIdle(hwnd);
    int intX = -1, intY = -1;
    for (int y = 40; y < 100 && intX < 0 && y < objUp.intHeight; ++y) {
        for (int x = 40; x < 240 && x < objUp.intWidth; ++x) {
            size_t i = static_cast<size_t>(y) * objUp.intWidth + x;
            if (objUp.arrData.size() > i && objDown.arrData.size() > i && objUp.arrData[i] != objDown.arrData[i]) {
                intX = x;
                intY = y;
                break;
            }
        }
    }
    if (intX < 0) {
        state.SkipWithError("the press changes no pixel");
        return;
    }
    auto fnRgb = [](uint32_t uintPixel) {
        return RGB((uintPixel >> 16) & 0xFF, (uintPixel >> 8) & 0xFF, uintPixel & 0xFF);
    };
    const COLORREF objDownColor = fnRgb(objDown.arrData[static_cast<size_t>(intY) * objDown.intWidth + intX]);
    const COLORREF objUpColor = fnRgb(objUp.arrData[static_cast<size_t>(intY) * objUp.intWidth + intX]);
    for (auto _ : state) {
        if (!PressAndWait(hwnd, WM_LBUTTONDOWN, intX, intY, objDownColor)) {
            state.SkipWithError("no repaint after the press");
            break;
        }
        // The release is part of the next press's set-up, not of the figure.
        state.PauseTiming();
        bool blnUp = PressAndWait(hwnd, WM_LBUTTONUP, intX, intY, objUpColor);
        kvp::testing::WaitForIdle(hwnd);
        state.ResumeTiming();
        if (!blnUp) {
            state.SkipWithError("no repaint after the release");
            break;
        }
    }
}

// One frame at 60 Hz, the time a user waits at most for the next picture.
void InputToRepaintRef(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(1.0 / 60.0);
}

void Register()
{
    benchmark::RegisterBenchmark("InputToRepaint/ours", InputToRepaintOurs)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("InputToRepaint/ref", InputToRepaintRef)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
}

} // namespace

KV_BENCH_MAIN(Register)
