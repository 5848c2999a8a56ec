// Every program end to end, one row each: started on an X server of its own
// in a fresh working directory, its one window found and painted, its
// screenshot kept in <build>/e2e-shots/, the row's probes and clicks, then
// the close box and exit status 0, with nothing alarming on standard error.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kve2e/PrivateDisplay.h"
#include "kve2e/XDriver.h"

namespace {

namespace fs = std::filesystem;

std::string EnvOr(const char* szName, const std::string& strDefault)
{
    const char* szValue = std::getenv(szName);
    return szValue && *szValue ? szValue : strDefault;
}

uint32_t Rgb(int r, int g, int b)
{
    return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
}

std::string Hex(long lngPixel)
{
    std::ostringstream objOut;
    objOut << "0x" << std::hex << lngPixel;
    return objOut.str();
}

// One running program, as its row's checks see it.
class ProgramRun {
public:
    ProgramRun(kve2e::XDriver& objDriver, unsigned long ulngWindow, const std::string& strShots)
        : m_objDriver(objDriver), m_ulngWindow(ulngWindow), m_strShots(strShots)
    {
    }

    long Pixel(int x, int y) { return m_objDriver.Pixel(m_ulngWindow, x, y); }
    void Expect(int x, int y, uint32_t uintColor, const std::string& strWhat)
    {
        EXPECT_EQ(Hex(Pixel(x, y)), Hex(uintColor)) << strWhat << " at (" << x << ", " << y << ")";
    }
    // A left click, then the repaint it asked for.
    void Click(int x, int y)
    {
        const long lngBefore = m_objDriver.Frames(m_ulngWindow);
        ASSERT_TRUE(m_objDriver.Click(m_ulngWindow, x, y));
        WaitNewFrame(lngBefore);
    }
    void WaitNewFrame(long lngBefore)
    {
        for (int i = 0; i < 200 && m_objDriver.Frames(m_ulngWindow) <= lngBefore; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(m_objDriver.WaitPainted(m_ulngWindow));
    }
    void Shot(const std::string& strName) { m_objDriver.Screenshot(m_ulngWindow, m_strShots + "/" + strName + ".png"); }

private:
    kve2e::XDriver& m_objDriver;
    unsigned long m_ulngWindow;
    std::string m_strShots;
};

// The spreadsheet programs' marble: the lower right band only grey, in
// several levels.
void ExpectMarbleBand(ProgramRun& objRun)
{
    std::set<long> setLevels;
    for (int y = 710; y <= 795; y += 5)
        for (int x = 960; x <= 995; x += 5) {
            const long lngPixel = objRun.Pixel(x, y);
            const long lngRed = lngPixel >> 16 & 0xFF, lngGreen = lngPixel >> 8 & 0xFF, lngBlue = lngPixel & 0xFF;
            EXPECT_TRUE(lngRed == lngGreen && lngGreen == lngBlue) << Hex(lngPixel) << " at (" << x << ", " << y << ")";
            setLevels.insert(lngRed);
        }
    EXPECT_GE(setLevels.size(), 4u);
}

struct ProgramRow {
    const char* szName;
    int intWidth;
    int intHeight;
    std::function<void(ProgramRun&)> fnCheck;
};

const uint32_t kWindowBack = Rgb(140, 140, 180);

const ProgramRow kPrograms[] = {
    {"demo_scrollarea", 1001, 601,
     [](ProgramRun& objRun) {
         objRun.Expect(700, 300, kWindowBack, "window background");
         objRun.Expect(80, 80, Rgb(255, 50, 50), "the button grid");
         objRun.Expect(425, 435, Rgb(160, 160, 160), "button FOUR");
         objRun.Expect(487, 300, Rgb(200, 200, 200), "vertical bar's track");
         // Paging down the vertical bar moves the grid up under the area.
         for (int i = 0; i < 4; ++i)
             objRun.Click(487, 400);
         objRun.Shot("demo_scrollarea-scrolled");
         objRun.Expect(425, 435, Rgb(255, 50, 50), "grid where FOUR was");
     }},
    {"kvworkbook", 1001, 801,
     [](ProgramRun& objRun) {
         ExpectMarbleBand(objRun);
         objRun.Expect(45, 22, Rgb(180, 180, 180), "File menu");
         objRun.Expect(97, 22, Rgb(180, 180, 180), "Test menu");
         objRun.Expect(150, 68, Rgb(250, 250, 120), "selected ribbon tab FILE");
         objRun.Expect(300, 68, Rgb(200, 200, 200), "ribbon tab SHEET");
         objRun.Expect(600, 100, Rgb(100, 150, 255), "FILE page");
         objRun.Click(300, 62);
         objRun.Expect(150, 68, Rgb(200, 200, 200), "ribbon tab FILE once SHEET is chosen");
         objRun.Expect(300, 68, Rgb(250, 250, 120), "selected ribbon tab SHEET");
         objRun.Click(100, 100);
         // The new sheet starts its visualiser first: up to 5 s.
         for (int i = 0; i < 50 && objRun.Pixel(130, 218) != Rgb(255, 255, 255); ++i) {
             std::this_thread::sleep_for(std::chrono::milliseconds(100));
         }
         objRun.Shot("kvworkbook-sheet");
         objRun.Expect(200, 143, Rgb(250, 250, 120), "the NewSheet tab");
         objRun.Expect(130, 218, Rgb(255, 255, 255), "the new sheet's R1C1");
     }},
    {"kvsheet", 1001, 801,
     [](ProgramRun& objRun) {
         ExpectMarbleBand(objRun);
         objRun.Expect(45, 22, Rgb(180, 180, 180), "File menu");
         objRun.Expect(97, 22, Rgb(180, 180, 180), "Test menu");
         objRun.Expect(145, 70, Rgb(200, 200, 200), "the sheet's Sheet menu");
         objRun.Expect(900, 70, Rgb(100, 150, 255), "formula line");
         objRun.Expect(130, 118, Rgb(255, 255, 255), "R1C1");
         objRun.Expect(145, 97, Rgb(200, 200, 200), "column heading");
         objRun.Expect(95, 122, Rgb(200, 200, 200), "row heading");
     }},
};

void PrintTo(const ProgramRow& objRow, std::ostream* ptrOut)
{
    *ptrOut << objRow.szName;
}

class Programs : public ::testing::TestWithParam<ProgramRow> {};

// The window that stayed the program's only mapped one for a second: a
// window that flashes at start-up is not the main window.
unsigned long SettledWindow(kve2e::XDriver& objDriver, pid_t pid)
{
    using Clock = std::chrono::steady_clock;
    const auto objDeadline = Clock::now() + std::chrono::seconds(20);
    unsigned long ulngLast = 0;
    auto objSince = Clock::now();
    while (Clock::now() < objDeadline) {
        const std::vector<unsigned long> arrWindows = objDriver.Windows(pid);
        const unsigned long ulngNow = arrWindows.size() == 1 ? arrWindows.front() : 0;
        if (ulngNow != ulngLast) {
            ulngLast = ulngNow;
            objSince = Clock::now();
        } else if (ulngNow && Clock::now() - objSince >= std::chrono::seconds(1)) {
            return ulngNow;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
}

std::string ReadAll(const std::string& strPath)
{
    std::ifstream objIn(strPath);
    std::stringstream objText;
    objText << objIn.rdbuf();
    return objText.str();
}

} // namespace

TEST_P(Programs, StartsPaintsAnswersAndClosesWithStatusZero)
{
    const ProgramRow& objRow = GetParam();
    if (EnvOr("DISPLAY", "").empty())
        GTEST_SKIP() << "DISPLAY is not set: end-to-end tests need an X server";
    const std::string strBin = fs::absolute(EnvOr("KV_BIN_DIR", ".")).string();
    const std::string strProgram = strBin + "/" + objRow.szName;
    ASSERT_TRUE(fs::exists(strProgram)) << strProgram;
    const std::string strShots = fs::path(strBin).parent_path().string() + "/e2e-shots";
    fs::create_directories(strShots);
    const std::string strWork = fs::absolute(EnvOr("KV_TEST_WORKDIR", ".")).string() + "/" + objRow.szName;
    fs::remove_all(strWork);
    fs::create_directories(strWork);
    const std::string strErr = strWork + "/stderr.txt";
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);

    kve2e::PrivateDisplay objServer;
    ASSERT_TRUE(objServer.Started());
    kve2e::XDriver objDriver;
    ASSERT_TRUE(objDriver.Connected());
    const pid_t pid = objDriver.Launch({strProgram}, strWork, strErr);
    ASSERT_GT(pid, 0);
    unsigned long ulngWindow = objDriver.FindWindow(pid, 20000);
    if (ulngWindow)
        ulngWindow = SettledWindow(objDriver, pid);
    if (!ulngWindow) {
        const int intStatus = objDriver.WaitExit(pid, 100);
        FAIL() << objRow.szName << " showed no window that stayed (status " << intStatus << ")\n" << ReadAll(strErr);
    }
    ASSERT_TRUE(objDriver.WaitPainted(ulngWindow));
    EXPECT_EQ(objDriver.Width(ulngWindow), objRow.intWidth);
    EXPECT_EQ(objDriver.Height(ulngWindow), objRow.intHeight);
    EXPECT_TRUE(objDriver.Screenshot(ulngWindow, strShots + "/" + objRow.szName + ".png"));

    ProgramRun objRun(objDriver, ulngWindow, strShots);
    objRow.fnCheck(objRun);

    ASSERT_TRUE(objDriver.Close(ulngWindow));
    EXPECT_EQ(objDriver.WaitExit(pid, 5000), 0);
    const std::string strStderr = ReadAll(strErr);
    for (const char* szAlarm : {"Sanitizer", "runtime error", "core dumped", "Segmentation"})
        EXPECT_EQ(strStderr.find(szAlarm), std::string::npos) << szAlarm << " in\n" << strStderr;
}

INSTANTIATE_TEST_SUITE_P(Each, Programs, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<ProgramRow>& objInfo) {
                             return std::string(objInfo.param.szName);
                         });
