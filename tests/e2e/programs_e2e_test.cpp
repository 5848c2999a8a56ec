// Every program end to end, one row each: started on an X server of its own
// in a fresh working directory, its one window found and painted, its
// screenshot kept in <build>/e2e-shots/, the row's probes and clicks, then
// the close box and exit status 0, with nothing alarming on standard error.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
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
    ProgramRun(kve2e::XDriver& objDriver, unsigned long ulngWindow, const std::string& strShots, pid_t pid = 0)
        : m_objDriver(objDriver), m_ulngWindow(ulngWindow), m_strShots(strShots), m_pid(pid)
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

    // A left click that asks for no frame of this window (one that closes it).
    void ClickOnly(int x, int y) { ASSERT_TRUE(m_objDriver.Click(m_ulngWindow, x, y)); }
    // The pixels of x0..x1 x y0..y1 (inclusive), row by row.
    std::vector<uint32_t> Region(int x0, int x1, int y0, int y1)
    {
        std::vector<uint32_t> arrAll;
        int intWidth = 0;
        int intHeight = 0;
        std::vector<uint32_t> arrOut;
        if (!m_objDriver.Capture(m_ulngWindow, &arrAll, &intWidth, &intHeight))
            return arrOut;
        for (int y = y0; y <= y1 && y < intHeight; ++y)
            for (int x = x0; x <= x1 && x < intWidth; ++x)
                arrOut.push_back(arrAll[static_cast<size_t>(y) * intWidth + x]);
        return arrOut;
    }
    // Another window of the program once it is mapped and painted (the one
    // this run shows stays where it is); its run shares this one's driver.
    std::unique_ptr<ProgramRun> NewWindow()
    {
        for (int i = 0; i < 500; ++i) {
            for (unsigned long ulngWindow : m_objDriver.Windows(m_pid)) {
                if (ulngWindow != m_ulngWindow && m_objDriver.WaitPainted(ulngWindow))
                    return std::make_unique<ProgramRun>(m_objDriver, ulngWindow, m_strShots, m_pid);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return nullptr;
    }
    // True once this window is no longer mapped.
    bool WaitGone()
    {
        for (int i = 0; i < 500; ++i) {
            const std::vector<unsigned long> arrWindows = m_objDriver.Windows(m_pid);
            if (std::find(arrWindows.begin(), arrWindows.end(), m_ulngWindow) == arrWindows.end())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // True once this window is mapped again and has put a new frame on
    // screen since it had lngFrames.
    bool WaitShownAgain(long lngFrames)
    {
        for (int i = 0; i < 500; ++i) {
            const std::vector<unsigned long> arrWindows = m_objDriver.Windows(m_pid);
            if (std::find(arrWindows.begin(), arrWindows.end(), m_ulngWindow) != arrWindows.end() &&
                m_objDriver.Frames(m_ulngWindow) > lngFrames)
                return m_objDriver.WaitPainted(m_ulngWindow);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    long Frames() { return m_objDriver.Frames(m_ulngWindow); }
    int Width() { return m_objDriver.Width(m_ulngWindow); }
    int Height() { return m_objDriver.Height(m_ulngWindow); }

private:
    kve2e::XDriver& m_objDriver;
    unsigned long m_ulngWindow;
    std::string m_strShots;
    pid_t m_pid;
};

struct ProgramRow {
    const char* szName;
    int intWidth;
    int intHeight;
    std::function<void(ProgramRun&)> fnCheck;
};

const uint32_t kWindowBack = Rgb(140, 140, 180);


// The list, table and tree demonstrations share their window; each row
// gives the view's first item and how it shows selected.
void CheckModelView(ProgramRun& objRun, const std::string& strName, int intItemX, int intItemY, int intFillX,
                    int intFillY, uint32_t uintFill)
{
    objRun.Expect(990, 590, kWindowBack, "window background");
    objRun.Expect(58, 33, Rgb(150, 150, 150), "button 1");
    objRun.Expect(845, 170, Rgb(255, 255, 255), "name editor");
    auto fnView = [&] { return objRun.Region(205, 569, 55, 469); };
    auto fnName = [&] { return objRun.Region(651, 849, 151, 174); };
    // The panel's four editors, without the window between them.
    auto fnPanel = [&] {
        std::vector<uint32_t> arrOut;
        for (int intTop : {150, 230, 315, 385}) {
            const std::vector<uint32_t> arrEditor = objRun.Region(651, 849, intTop + 1, intTop + 24);
            arrOut.insert(arrOut.end(), arrEditor.begin(), arrEditor.end());
        }
        return arrOut;
    };
    const std::vector<uint32_t> arrEmptyView = fnView();
    const std::vector<uint32_t> arrFirstName = fnName();
    // Before any load there is nothing to select.
    objRun.Click(intItemX, intItemY);
    EXPECT_EQ(fnName(), arrFirstName) << "a press before any load changed the panel";
    objRun.Click(100, 62);
    EXPECT_NE(fnView(), arrEmptyView) << "Load List No. 01 shows nothing";
    objRun.Click(intItemX, intItemY);
    objRun.Shot(strName + "-selected");
    objRun.Expect(intFillX, intFillY, uintFill, "the selected first item");
    EXPECT_NE(fnName(), arrFirstName) << "the name editor did not follow the selection";
    const std::vector<uint32_t> arrPanel = fnPanel();
    // The same set again: the same Sprocket, the same values.
    objRun.Click(100, 62);
    objRun.Click(intItemX, intItemY);
    EXPECT_EQ(fnPanel(), arrPanel) << "a second load showed other values";
    objRun.Click(100, 362);
    EXPECT_EQ(fnView(), arrEmptyView) << "Clear List View left items";
    EXPECT_EQ(fnPanel(), arrPanel) << "Clear List View changed the panel";
    const std::vector<uint32_t> arrView = fnView();
    objRun.Click(100, 462);
    EXPECT_NE(objRun.Pixel(990, 590), static_cast<long>(kWindowBack)) << "Change Color";
    EXPECT_EQ(fnView(), arrView) << "Change Color recoloured the view";
    EXPECT_EQ(fnPanel(), arrPanel) << "Change Color recoloured the panel";
}

// demo_modal's dialogs: a fresh modal one per Modal, the same modeless one
// each Modeless.
void CheckModal(ProgramRun& objRun)
{
    const uint32_t uintFace = Rgb(150, 150, 150);
    objRun.Expect(490, 190, kWindowBack, "window background");
    objRun.Expect(58, 58, uintFace, "Modal");
    objRun.Expect(208, 58, uintFace, "Modeless");
    objRun.Expect(358, 58, uintFace, "Change");
    for (int intRound = 0; intRound < 2; ++intRound) {
        SCOPED_TRACE(intRound == 0 ? "Modal, Color, CANCEL" : "Modal, OK");
        objRun.ClickOnly(100, 75);
        std::unique_ptr<ProgramRun> ptrDialog = objRun.NewWindow();
        ASSERT_TRUE(ptrDialog) << "Modal opened no window";
        EXPECT_EQ(ptrDialog->Width(), 501);
        EXPECT_EQ(ptrDialog->Height(), 201);
        ptrDialog->Expect(490, 190, kWindowBack, "a fresh modal dialog");
        if (intRound == 0) {
            ptrDialog->Shot("demo_modal-modal");
            ptrDialog->Click(400, 75);
            EXPECT_NE(ptrDialog->Pixel(490, 190), static_cast<long>(kWindowBack)) << "Color";
            ptrDialog->ClickOnly(250, 75);
        } else {
            ptrDialog->ClickOnly(100, 75);
        }
        EXPECT_TRUE(ptrDialog->WaitGone()) << "the modal dialog stayed";
    }
    // Before the modeless dialog comes up over the window's buttons.
    objRun.Click(400, 75);
    EXPECT_NE(objRun.Pixel(490, 190), static_cast<long>(kWindowBack)) << "Change";
    objRun.ClickOnly(250, 75);
    std::unique_ptr<ProgramRun> ptrModeless = objRun.NewWindow();
    ASSERT_TRUE(ptrModeless) << "Modeless showed no window";
    ptrModeless->Click(400, 75);
    const long lngColor = ptrModeless->Pixel(490, 190);
    EXPECT_NE(lngColor, static_cast<long>(kWindowBack)) << "Color";
    const long lngFrames = ptrModeless->Frames();
    ptrModeless->ClickOnly(100, 75);
    EXPECT_TRUE(ptrModeless->WaitGone()) << "HIDE";
    objRun.ClickOnly(250, 75);
    ASSERT_TRUE(ptrModeless->WaitShownAgain(lngFrames)) << "the second Modeless showed no window";
    ptrModeless->Shot("demo_modal-modeless");
    EXPECT_EQ(Hex(ptrModeless->Pixel(490, 190)), Hex(lngColor)) << "the modeless dialog lost its colour";
}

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
    {"demo_listview", 1001, 601,
     [](ProgramRun& objRun) { CheckModelView(objRun, "demo_listview", 300, 62, 450, 70, Rgb(255, 255, 255)); }},
    {"demo_tableview", 1001, 601,
     [](ProgramRun& objRun) { CheckModelView(objRun, "demo_tableview", 225, 87, 240, 97, Rgb(255, 255, 0)); }},
    {"demo_treeview", 1001, 601,
     [](ProgramRun& objRun) { CheckModelView(objRun, "demo_treeview", 300, 87, 450, 97, Rgb(255, 255, 0)); }},
    {"demo_modal", 501, 201, CheckModal},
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

    ProgramRun objRun(objDriver, ulngWindow, strShots, pid);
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
