// Start-up: from starting a program to its first painted frame. Ours is a
// framework program showing a main window with one label; the reference is
// bare Xlib and cairo drawing one text. Each run starts this program again
// as the child of the given kind, which writes one byte to a pipe once its
// frame is on screen. Needs an X server (the benchmark script starts Xvfb).
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "kvcore/KvApplication.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KvLabel.h"
#include "kvgui/KvMainWindow.h"
#include "kvplatform/testing.h"

#include "bare_frame.h"
#include "bench_main.h"

using KV::KvCore::KvApplication;
using KV::KvCore::KvRectI;
using KV::KvGui::KvLabel;
using KV::KvGui::KvMainWindow;

namespace {

[[noreturn]] void ChildOurs(char* szProgram)
{
    KvApplication::KvApplicationInit(1, szProgram);
    auto* ptrWindow = new KvMainWindow();
    ptrWindow->InitializeDialog();
    auto* ptrLabel = new KvLabel();
    ptrLabel->Set_strText("Ready");
    ptrWindow->SetCentralWidget(ptrLabel);
    ptrWindow->Set_objFrame(KvRectI(0, 999, 0, 599));
    // Showing posts the first paint; idle means it is done and presented.
    kvp::testing::WaitForIdle(ptrWindow->Get_winID());
    kvbench::ReportFrame();
}

[[noreturn]] void ChildRef()
{
    if (kvbench::ShowBareFrame() != 1)
        _exit(1);
    kvbench::ReportFrame();
}

void StartUp(benchmark::State& state, const char* szKind)
{
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no X display");
        return;
    }
    for (auto _ : state) {
        const double dblTook = kvbench::TimeChildFrame(szKind);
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
    benchmark::RegisterBenchmark("StartUp/ours", StartUp, "--child-ours")
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(intRuns);
    benchmark::RegisterBenchmark("StartUp/ref", StartUp, "--child-ref")
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(intRuns);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--child-ours") == 0)
        ChildOurs(argv[0]);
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
