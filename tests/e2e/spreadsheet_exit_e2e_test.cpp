// The spreadsheet programs end with status 0 however they are ended, run
// after run: by the window's close and by File, EXIT APP (whose Quit runs
// on the window's thread while the main thread leaves Execute). Clicks land
// while the window is still being built.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "kve2e/PrivateDisplay.h"
#include "kve2e/XDriver.h"

namespace {

namespace fs = std::filesystem;

enum class Ending { Close, ExitApp };

struct ExitRow {
    const char* szProgram;
    Ending objEnding;
};

std::string ReadAll(const std::string& strPath)
{
    std::ifstream objIn(strPath);
    std::stringstream objText;
    objText << objIn.rdbuf();
    return objText.str();
}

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
    const char* szBin = std::getenv("KV_BIN_DIR");
    const std::string strProgram = fs::absolute(szBin && *szBin ? szBin : ".").string() + "/" + objRow.szProgram;
    ASSERT_TRUE(fs::exists(strProgram)) << strProgram;
    const std::string strWork = fs::absolute(".").string() + "/" + objRow.szProgram +
                                (objRow.objEnding == Ending::Close ? "-close" : "-exit");
    fs::remove_all(strWork);
    fs::create_directories(strWork);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);

    kve2e::PrivateDisplay objServer;
    ASSERT_TRUE(objServer.Started());
    kve2e::XDriver objDriver;
    ASSERT_TRUE(objDriver.Connected());
    for (int intRun = 0; intRun < 20; ++intRun) {
        const std::string strErr = strWork + "/stderr-" + std::to_string(intRun) + ".txt";
        const pid_t pid = objDriver.Launch({strProgram}, strWork, strErr);
        ASSERT_GT(pid, 0);
        const unsigned long ulngWindow = objDriver.FindWindow(pid, 20000);
        ASSERT_NE(ulngWindow, 0u) << "run " << intRun << "\n" << ReadAll(strErr);
        // Into the view while it may still be built.
        objDriver.Click(ulngWindow, 500, 400);
        ASSERT_TRUE(objDriver.WaitPainted(ulngWindow)) << "run " << intRun;
        const auto objStart = std::chrono::steady_clock::now();
        if (objRow.objEnding == Ending::Close) {
            ASSERT_TRUE(objDriver.Close(ulngWindow));
        } else {
            ASSERT_TRUE(objDriver.Click(ulngWindow, 25, 12));
            ASSERT_TRUE(objDriver.WaitPainted(ulngWindow));
            EXPECT_EQ(objDriver.Pixel(ulngWindow, 140, 45), 0xbe8cc8) << "EXIT APP item, run " << intRun;
            ASSERT_TRUE(objDriver.Click(ulngWindow, 75, 37));
        }
        EXPECT_EQ(objDriver.WaitExit(pid, 5000), 0) << "run " << intRun << "\n" << ReadAll(strErr);
        const auto objTaken = std::chrono::steady_clock::now() - objStart;
        if (objRow.objEnding == Ending::ExitApp) {
            EXPECT_GE(objTaken, std::chrono::milliseconds(1900)) << "Quit's pause, run " << intRun;
        }
        const std::string strStderr = ReadAll(strErr);
        for (const char* szAlarm : {"Sanitizer", "runtime error", "core dumped", "Segmentation"})
            EXPECT_EQ(strStderr.find(szAlarm), std::string::npos) << szAlarm << " in\n" << strStderr;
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

} // namespace
