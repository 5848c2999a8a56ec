// The spreadsheet programs end with status 0 however they are ended, run
// after run: by the window's close and by File, EXIT APP (whose Quit runs
// on the window's thread while the main thread leaves Execute). Presses
// and keys that come while the window is still being built wait for it and
// are all handled, with nothing on standard error from the sanitizers.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "kve2e/PrivateDisplay.h"
#include "kve2e/XDriver.h"
#include "kvtest/Watchdog.h"

namespace {

namespace fs = std::filesystem;

const long kMenuFace = 0xb4b4b4;  // (180, 180, 180)
const long kItemFace = 0xbe8cc8;  // (190, 140, 200)

std::string ReadAll(const std::string& strPath)
{
    std::ifstream objIn(strPath);
    std::stringstream objText;
    objText << objIn.rdbuf();
    return objText.str();
}

std::string ProgramPath(const std::string& strName)
{
    const char* szBin = std::getenv("KV_BIN_DIR");
    return fs::absolute(szBin && *szBin ? szBin : ".").string() + "/" + strName;
}

// A fresh working directory of the test's own.
std::string FreshDirectory(const std::string& strName)
{
    const std::string strWork = fs::absolute(".").string() + "/" + strName;
    fs::remove_all(strWork);
    fs::create_directories(strWork);
    return strWork;
}

// The program's 1001 x 801 main window as soon as it is mapped, 0 on
// time-out: the sheet views flash a smaller window of their own at start.
unsigned long MainWindow(kve2e::XDriver& objDriver, pid_t pid)
{
    unsigned long ulngMain = 0;
    kvtest::WaitUntil(
        [&] {
            for (unsigned long ulngWindow : objDriver.Windows(pid))
                if (objDriver.Width(ulngWindow) == 1001 && objDriver.Height(ulngWindow) == 801)
                    ulngMain = ulngWindow;
            return ulngMain != 0;
        },
        std::chrono::seconds(20));
    return ulngMain;
}

// True once the window shows the colour at (x, y). A frame on screen does
// not tell: the window can put one before it has drawn anything (black),
// and a start-up pause can outlast any quiet time a frame counter waits.
bool WaitPixel(kve2e::XDriver& objDriver, unsigned long ulngWindow, int x, int y, long lngColor)
{
    return kvtest::WaitUntil([&] { return objDriver.Pixel(ulngWindow, x, y) == lngColor; });
}

void ExpectQuietStderr(const std::string& strStderr)
{
    for (const char* szAlarm : {"Sanitizer", "runtime error", "core dumped", "Segmentation"})
        EXPECT_EQ(strStderr.find(szAlarm), std::string::npos) << szAlarm << " in\n" << strStderr;
}

enum class Ending { Close, ExitApp };

struct ExitRow {
    const char* szProgram;
    Ending objEnding;
};

void PrintTo(const ExitRow& objRow, std::ostream* ptrOut)
{
    *ptrOut << objRow.szProgram << (objRow.objEnding == Ending::Close ? " closed" : " by EXIT APP");
}

class SpreadsheetExit : public ::testing::TestWithParam<ExitRow> {};

TEST_P(SpreadsheetExit, TwentyRunsAllEndWithStatusZero)
{
    const ExitRow& objRow = GetParam();
    const char* szDisplay = std::getenv("DISPLAY");
    if (!szDisplay || !*szDisplay)
        GTEST_SKIP() << "DISPLAY is not set: end-to-end tests need an X server";
    const std::string strProgram = ProgramPath(objRow.szProgram);
    ASSERT_TRUE(fs::exists(strProgram)) << strProgram;
    const std::string strWork =
        FreshDirectory(std::string(objRow.szProgram) + (objRow.objEnding == Ending::Close ? "-close" : "-exit"));
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);

    kve2e::PrivateDisplay objServer;
    ASSERT_TRUE(objServer.Started());
    kve2e::XDriver objDriver;
    ASSERT_TRUE(objDriver.Connected());
    for (int intRun = 0; intRun < 20; ++intRun) {
        const std::string strErr = strWork + "/stderr-" + std::to_string(intRun) + ".txt";
        const pid_t pid = objDriver.Launch({strProgram}, strWork, strErr);
        ASSERT_GT(pid, 0);
        const unsigned long ulngWindow = MainWindow(objDriver, pid);
        ASSERT_NE(ulngWindow, 0u) << "run " << intRun << "\n" << ReadAll(strErr);
        // Into the view while it may still be built.
        objDriver.Click(ulngWindow, 500, 400);
        ASSERT_TRUE(WaitPixel(objDriver, ulngWindow, 45, 22, kMenuFace)) << "File menu, run " << intRun << "\n"
                                                                          << ReadAll(strErr);
        auto objStart = std::chrono::steady_clock::now();
        if (objRow.objEnding == Ending::Close) {
            ASSERT_TRUE(objDriver.Close(ulngWindow));
        } else {
            ASSERT_TRUE(objDriver.Click(ulngWindow, 25, 12));
            EXPECT_TRUE(WaitPixel(objDriver, ulngWindow, 140, 45, kItemFace))
                << "EXIT APP item, run " << intRun << ": " << objDriver.Pixel(ulngWindow, 140, 45);
            objStart = std::chrono::steady_clock::now();
            ASSERT_TRUE(objDriver.Click(ulngWindow, 75, 37));
        }
        EXPECT_EQ(objDriver.WaitExit(pid, 5000 * kvtest::TimeScale()), 0) << "run " << intRun << "\n"
                                                                          << ReadAll(strErr);
        // The close pauses 1000 ms before the process ends, Quit 2000 ms.
        const auto objTaken = std::chrono::steady_clock::now() - objStart;
        EXPECT_GE(objTaken, std::chrono::milliseconds(objRow.objEnding == Ending::Close ? 1000 : 2000))
            << "the pause before the end, run " << intRun;
        ExpectQuietStderr(ReadAll(strErr));
    }
}

const ExitRow kRows[] = {{"kvworkbook", Ending::Close},
                         {"kvworkbook", Ending::ExitApp},
                         {"kvsheet", Ending::Close},
                         {"kvsheet", Ending::ExitApp}};

INSTANTIATE_TEST_SUITE_P(Each, SpreadsheetExit, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ExitRow>& objInfo) {
                             return std::string(objInfo.param.szProgram) +
                                    (objInfo.param.objEnding == Ending::Close ? "_close" : "_exitapp");
                         });

// Input posted the moment the main window is mapped, and what it must have
// done once the window shows.
struct StartUpRow {
    const char* szProgram;
    void (*fnPost)(kve2e::XDriver&, unsigned long);
    void (*fnCheck)(kve2e::XDriver&, unsigned long);
};

void PrintTo(const StartUpRow& objRow, std::ostream* ptrOut)
{
    *ptrOut << objRow.szProgram;
}

// The ribbon's SHEET tab, then its Add.
void PostWorkbookPresses(kve2e::XDriver& objDriver, unsigned long ulngWindow)
{
    EXPECT_TRUE(objDriver.Click(ulngWindow, 300, 62));
    EXPECT_TRUE(objDriver.Click(ulngWindow, 100, 100));
}

void CheckWorkbookPresses(kve2e::XDriver& objDriver, unsigned long ulngWindow)
{
    EXPECT_TRUE(WaitPixel(objDriver, ulngWindow, 300, 68, 0xfafa78)) << "the SHEET tab is not open";
    EXPECT_TRUE(WaitPixel(objDriver, ulngWindow, 130, 218, 0xffffff)) << "Add gave no sheet";
    EXPECT_EQ(objDriver.Pixel(ulngWindow, 200, 143), 0xfafa78) << "the NewSheet tab";
}

// R1C1 chosen, given =1+2.
void PostSheetInput(kve2e::XDriver& objDriver, unsigned long ulngWindow)
{
    EXPECT_TRUE(objDriver.Click(ulngWindow, 125, 112));
    EXPECT_TRUE(objDriver.Key("Return"));
    EXPECT_TRUE(objDriver.Type("=1+2"));
    EXPECT_TRUE(objDriver.Key("Return"));
}

void CheckSheetInput(kve2e::XDriver& objDriver, unsigned long ulngWindow)
{
    EXPECT_TRUE(WaitPixel(objDriver, ulngWindow, 100, 112, 0xffc80f)) << "R1C1 is not outlined";
    // The value's text, inside the cell's outline.
    EXPECT_TRUE(kvtest::WaitUntil([&] {
        std::vector<uint32_t> arrPixels;
        int intWidth = 0;
        int intHeight = 0;
        if (!objDriver.Capture(ulngWindow, &arrPixels, &intWidth, &intHeight) || intHeight < 124)
            return false;
        for (int y = 101; y <= 123; ++y)
            for (int x = 101; x <= 148; ++x)
                if ((arrPixels[static_cast<size_t>(y) * intWidth + x] & 0x808080) == 0)
                    return true;
        return false;
    })) << "R1C1 shows no value";
}

class SpreadsheetStartUp : public ::testing::TestWithParam<StartUpRow> {};

TEST_P(SpreadsheetStartUp, InputBeforeTheFirstFrameIsHandledWithoutReports)
{
    const StartUpRow& objRow = GetParam();
    const char* szDisplay = std::getenv("DISPLAY");
    if (!szDisplay || !*szDisplay)
        GTEST_SKIP() << "DISPLAY is not set: end-to-end tests need an X server";
    const std::string strProgram = ProgramPath(objRow.szProgram);
    ASSERT_TRUE(fs::exists(strProgram)) << strProgram;
    const std::string strWork = FreshDirectory(std::string(objRow.szProgram) + "-startup");
    const std::string strErr = strWork + "/stderr.txt";
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);

    kve2e::PrivateDisplay objServer;
    ASSERT_TRUE(objServer.Started());
    kve2e::XDriver objDriver;
    ASSERT_TRUE(objDriver.Connected());
    const pid_t pid = objDriver.Launch({strProgram}, strWork, strErr);
    ASSERT_GT(pid, 0);
    const unsigned long ulngWindow = MainWindow(objDriver, pid);
    ASSERT_NE(ulngWindow, 0u) << ReadAll(strErr);
    objRow.fnPost(objDriver, ulngWindow);
    const bool blnBeforeContent = objDriver.Pixel(ulngWindow, 45, 22) != kMenuFace;
    RecordProperty("InputBeforeContent", blnBeforeContent ? "yes" : "no");
    if (!blnBeforeContent)
        std::printf("note: %s showed its window before the input was posted\n", objRow.szProgram);

    ASSERT_TRUE(WaitPixel(objDriver, ulngWindow, 45, 22, kMenuFace)) << "the window never showed its menus\n"
                                                                      << ReadAll(strErr);
    objRow.fnCheck(objDriver, ulngWindow);
    ASSERT_TRUE(objDriver.Close(ulngWindow));
    EXPECT_EQ(objDriver.WaitExit(pid, 5000 * kvtest::TimeScale()), 0) << ReadAll(strErr);
    ExpectQuietStderr(ReadAll(strErr));
}

const StartUpRow kStartUpRows[] = {{"kvworkbook", PostWorkbookPresses, CheckWorkbookPresses},
                                   {"kvsheet", PostSheetInput, CheckSheetInput}};

INSTANTIATE_TEST_SUITE_P(Each, SpreadsheetStartUp, ::testing::ValuesIn(kStartUpRows),
                         [](const ::testing::TestParamInfo<StartUpRow>& objInfo) {
                             return std::string(objInfo.param.szProgram);
                         });

} // namespace
