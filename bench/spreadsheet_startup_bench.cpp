// Start-up of the two spreadsheet programs, from exec to their first
// painted content, each launched through the end-to-end driver: kvworkbook
// until its ribbon's FILE page (100, 150, 255) shows at (600, 100), kvsheet
// until R1C1 is painted white at (130, 118). The reference is bare Xlib and
// cairo drawing one text (this program started again as that child), as in
// the start-up row. Needs an X server (the benchmark script starts Xvfb).
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "bare_frame.h"
#include "bench_main.h"
#include "kve2e/XDriver.h"

namespace {

struct Target {
    const char* szProgram;
    int x, y;
    long lngColour;
};

const Target kWorkbook{"kvworkbook", 600, 100, 0x6496ff};
const Target kSheet{"kvsheet", 130, 118, 0xffffff};

void Program(benchmark::State& state, const Target* ptrTarget)
{
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no X display");
        return;
    }
    kve2e::XDriver objDriver;
    if (!objDriver.Connected()) {
        state.SkipWithError("no X connection");
        return;
    }
    const std::string strProgram = std::string(KV_PROGRAM_DIR) + "/" + ptrTarget->szProgram;
    for (auto _ : state) {
        const auto objStart = std::chrono::steady_clock::now();
        const pid_t pid = objDriver.Launch({strProgram}, "/tmp", "/dev/null");
        const unsigned long ulngWindow = pid > 0 ? objDriver.FindWindow(pid, 20000) : 0;
        bool blnShown = false;
        // A window shows its first frame only once painted: before that its
        // pixels say nothing.
        for (int i = 0; ulngWindow && i < 20000 && !blnShown; ++i) {
            blnShown = objDriver.Frames(ulngWindow) > 0 &&
                       objDriver.Pixel(ulngWindow, ptrTarget->x, ptrTarget->y) == ptrTarget->lngColour;
            if (!blnShown)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const std::chrono::duration<double> objTook = std::chrono::steady_clock::now() - objStart;
        if (ulngWindow)
            objDriver.Close(ulngWindow);
        if (pid > 0)
            objDriver.WaitExit(pid, 5000);
        if (!blnShown) {
            state.SkipWithError("the program showed no painted content");
            break;
        }
        state.SetIterationTime(objTook.count());
    }
}

[[noreturn]] void ChildRef()
{
    if (kvbench::ShowBareFrame() != 1)
        _exit(1);
    kvbench::ReportFrame();
}

void Reference(benchmark::State& state)
{
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no X display");
        return;
    }
    for (auto _ : state) {
        const double dblTook = kvbench::TimeChildFrame("--child-ref");
        if (dblTook < 0) {
            state.SkipWithError("the child showed no frame");
            break;
        }
        state.SetIterationTime(dblTook);
    }
}

void Register()
{
    const int intRuns = kvbench::Smoke() ? 1 : 3;
    for (const char* szRow : {"WorkbookStartUp", "SheetStartUp"}) {
        const Target* ptrTarget = std::strcmp(szRow, "WorkbookStartUp") == 0 ? &kWorkbook : &kSheet;
        benchmark::RegisterBenchmark((std::string(szRow) + "/ours").c_str(), Program, ptrTarget)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(intRuns);
        benchmark::RegisterBenchmark((std::string(szRow) + "/ref").c_str(), Reference)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(intRuns);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--child-ref") == 0)
        ChildRef();
    Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
