// Start-up: from starting a program to its first painted frame. Ours is a
// framework program showing a main window with one label; the reference is
// bare Xlib and cairo drawing one text. Each run starts this program again
// as the child of the given kind, which writes one byte to a pipe once its
// frame is on screen. Needs an X server (the benchmark script starts Xvfb).
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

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

constexpr const char* s_szReadyFd = "KV_BENCH_READY_FD";

[[noreturn]] void Ready()
{
    const char* szFd = std::getenv(s_szReadyFd);
    if (szFd) {
        const char chrByte = 1;
        ssize_t intWritten = write(std::atoi(szFd), &chrByte, 1);
        (void)intWritten;
    }
    // No clean-up: the figure ends at the frame, and the framework's quit
    // pause would only delay the next run.
    _exit(0);
}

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
    Ready();
}

[[noreturn]] void ChildRef()
{
    if (kvbench::ShowBareFrame() != 1)
        _exit(1);
    Ready();
}

void StartUp(benchmark::State& state, const char* szKind)
{
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no X display");
        return;
    }
    for (auto _ : state) {
        int arrPipe[2];
        if (pipe(arrPipe) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        const auto objStart = std::chrono::steady_clock::now();
        const pid_t intChild = fork();
        if (intChild == 0) {
            close(arrPipe[0]);
            setenv(s_szReadyFd, std::to_string(arrPipe[1]).c_str(), 1);
            execl("/proc/self/exe", "bench_startup", szKind, static_cast<char*>(nullptr));
            _exit(127);
        }
        close(arrPipe[1]);
        char chrByte = 0;
        const ssize_t intRead = intChild > 0 ? read(arrPipe[0], &chrByte, 1) : -1;
        const std::chrono::duration<double> objTook = std::chrono::steady_clock::now() - objStart;
        close(arrPipe[0]);
        int intStatus = 0;
        if (intChild > 0)
            waitpid(intChild, &intStatus, 0);
        if (intRead != 1) {
            state.SkipWithError("the child showed no frame");
            break;
        }
        state.SetIterationTime(objTook.count());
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
