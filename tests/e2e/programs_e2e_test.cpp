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
#include <initializer_list>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kve2e/PrivateDisplay.h"
#include "kve2e/XDriver.h"
#include "kvtest/Watchdog.h"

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

std::string ReadAll(const std::string& strPath)
{
    std::ifstream objIn(strPath);
    std::stringstream objText;
    objText << objIn.rdbuf();
    return objText.str();
}

// A window rectangle with inclusive bounds, as the rows give their areas.
struct Area {
    int xMin, xMax, yMin, yMax;
};

// How long a dialog may take to come or go, and input to show its effect
// (longer in the sanitizer builds).
constexpr std::chrono::seconds kWindowLimit{5};
constexpr std::chrono::seconds kInputLimit{3};

// One running program, as its row's checks see it: its main window, or
// another window of it (a dialog it opened).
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
    // Each channel within the tolerance: scaled pictures blend their edges.
    void ExpectNear(int x, int y, uint32_t uintColor, int intTolerance, const std::string& strWhat)
    {
        const long lngPixel = Pixel(x, y);
        bool blnNear = lngPixel >= 0;
        for (int intShift = 0; blnNear && intShift <= 16; intShift += 8) {
            const int intHave = static_cast<int>((lngPixel >> intShift) & 0xFF);
            const int intWant = static_cast<int>((uintColor >> intShift) & 0xFF);
            blnNear = std::abs(intHave - intWant) <= intTolerance;
        }
        EXPECT_TRUE(blnNear) << strWhat << " at (" << x << ", " << y << "): " << Hex(lngPixel) << ", not within "
                             << intTolerance << " of " << Hex(uintColor);
    }
    // The window's pixels within the area, row by row.
    std::vector<uint32_t> Pixels(const Area& objArea)
    {
        return Region(objArea.xMin, objArea.xMax, objArea.yMin, objArea.yMax);
    }
    // Every pixel of the area has the colour.
    void ExpectFilled(const Area& objArea, uint32_t uintColor, const std::string& strWhat)
    {
        const std::vector<uint32_t> arrPixels = Pixels(objArea);
        const auto intOther = std::count_if(arrPixels.begin(), arrPixels.end(), [&](uint32_t p) { return p != uintColor; });
        EXPECT_EQ(intOther, 0) << strWhat << ": pixels not " << Hex(uintColor) << " of " << arrPixels.size() << " in "
                               << AreaText(objArea);
    }
    // Some pixel of the area has the colour.
    void ExpectHolds(const Area& objArea, uint32_t uintColor, const std::string& strWhat)
    {
        const std::vector<uint32_t> arrPixels = Pixels(objArea);
        EXPECT_NE(std::find(arrPixels.begin(), arrPixels.end(), uintColor), arrPixels.end())
            << strWhat << ": no " << Hex(uintColor) << " in " << AreaText(objArea);
    }
    // No pixel of the area has the colour.
    void ExpectLacks(const Area& objArea, uint32_t uintColor, const std::string& strWhat)
    {
        const std::vector<uint32_t> arrPixels = Pixels(objArea);
        EXPECT_EQ(std::find(arrPixels.begin(), arrPixels.end(), uintColor), arrPixels.end())
            << strWhat << ": " << Hex(uintColor) << " in " << AreaText(objArea);
    }
    // A left click, then the repaint it asked for.
    void Click(int x, int y)
    {
        const long lngBefore = m_objDriver.Frames(m_ulngWindow);
        ASSERT_TRUE(m_objDriver.Click(m_ulngWindow, x, y));
        WaitNewFrame(lngBefore);
    }
    // One wheel step away from the user, then the repaint it asked for.
    void Wheel(int x, int y)
    {
        const long lngBefore = m_objDriver.Frames(m_ulngWindow);
        ASSERT_TRUE(m_objDriver.Click(m_ulngWindow, x, y, 4));
        WaitNewFrame(lngBefore);
    }
    // Up to 2 s for a frame after lngBefore (longer in the sanitizer
    // builds), then until the frames have settled.
    void WaitNewFrame(long lngBefore)
    {
        kvtest::WaitUntil([&] { return m_objDriver.Frames(m_ulngWindow) > lngBefore; }, std::chrono::seconds(2));
        Settle();
    }
    // Until no frame has come for a while.
    void Settle() { ASSERT_TRUE(m_objDriver.WaitPainted(m_ulngWindow, 10000 * kvtest::TimeScale())); }
    // A key combination, then the repaint it asked for.
    void Press(const std::string& strCombination)
    {
        const long lngBefore = m_objDriver.Frames(m_ulngWindow);
        ASSERT_TRUE(m_objDriver.Key(strCombination));
        WaitNewFrame(lngBefore);
    }
    // As Expect, once the input before it has had its effect: a quiet
    // spell in the frames does not tell under a sanitizer's load.
    void ExpectSoon(int x, int y, uint32_t uintColor, const std::string& strWhat)
    {
        if (!WaitPixel(x, y, uintColor, kInputLimit))
            Expect(x, y, uintColor, strWhat);
    }
    // True once the pixel has the colour, within the time given (scaled in
    // the sanitizer builds).
    bool WaitPixel(int x, int y, uint32_t uintColor, std::chrono::milliseconds objLimit)
    {
        return kvtest::WaitUntil([&] { return Pixel(x, y) == static_cast<long>(uintColor); }, objLimit);
    }
    // Types into the window: keys go to the window under the pointer.
    void Type(int x, int y, const std::string& strText)
    {
        ASSERT_TRUE(m_objDriver.Move(m_ulngWindow, x, y));
        ASSERT_TRUE(m_objDriver.Type(strText));
    }
    void Key(const std::string& strCombination) { ASSERT_TRUE(m_objDriver.Key(strCombination)); }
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
        unsigned long ulngFound = 0;
        kvtest::WaitUntil(
            [&] {
                for (unsigned long ulngWindow : m_objDriver.Windows(m_pid))
                    if (ulngWindow != m_ulngWindow && m_objDriver.WaitPainted(ulngWindow))
                        ulngFound = ulngWindow;
                return ulngFound != 0;
            },
            kWindowLimit);
        return ulngFound ? std::make_unique<ProgramRun>(m_objDriver, ulngFound, m_strShots, m_pid) : nullptr;
    }
    // True once this window is no longer mapped.
    bool WaitGone()
    {
        return kvtest::WaitUntil(
            [&] {
                const std::vector<unsigned long> arrWindows = m_objDriver.Windows(m_pid);
                return std::find(arrWindows.begin(), arrWindows.end(), m_ulngWindow) == arrWindows.end();
            },
            kWindowLimit);
    }
    // True once this window is mapped again and has put a new frame on
    // screen since it had lngFrames.
    bool WaitShownAgain(long lngFrames)
    {
        return kvtest::WaitUntil(
                   [&] {
                       const std::vector<unsigned long> arrWindows = m_objDriver.Windows(m_pid);
                       return std::find(arrWindows.begin(), arrWindows.end(), m_ulngWindow) != arrWindows.end() &&
                              m_objDriver.Frames(m_ulngWindow) > lngFrames;
                   },
                   kWindowLimit) &&
               m_objDriver.WaitPainted(m_ulngWindow);
    }
    // True once this window is the program's only mapped one.
    bool WaitAlone(std::chrono::milliseconds objLimit = std::chrono::seconds(10))
    {
        return kvtest::WaitUntil(
            [&] { return m_objDriver.Windows(m_pid) == std::vector<unsigned long>{m_ulngWindow}; }, objLimit);
    }
    long Frames() { return m_objDriver.Frames(m_ulngWindow); }
    int Width() { return m_objDriver.Width(m_ulngWindow); }
    int Height() { return m_objDriver.Height(m_ulngWindow); }

private:
    static std::string AreaText(const Area& objArea)
    {
        std::ostringstream objOut;
        objOut << objArea.xMin << ".." << objArea.xMax << " x " << objArea.yMin << ".." << objArea.yMax;
        return objOut.str();
    }

    kve2e::XDriver& m_objDriver;
    unsigned long m_ulngWindow;
    std::string m_strShots;
    pid_t m_pid;
};

// Text and outlines: every channel dark.
bool IsDark(uint32_t uintPixel)
{
    return (uintPixel >> 16 & 0xFF) < 100 && (uintPixel >> 8 & 0xFF) < 100 && (uintPixel & 0xFF) < 100;
}

long CountDark(const std::vector<uint32_t>& arrPixels)
{
    return static_cast<long>(std::count_if(arrPixels.begin(), arrPixels.end(), IsDark));
}

const Area kWholeSpreadsheetWindow{0, 1000, 0, 800};

// Where two captures of the spreadsheet window differ: how many pixels, and
// the rectangle around them.
std::string Difference(const std::vector<uint32_t>& arrBefore, const std::vector<uint32_t>& arrAfter)
{
    if (arrBefore.size() != arrAfter.size())
        return "captures of " + std::to_string(arrBefore.size()) + " and " + std::to_string(arrAfter.size()) + " pixels";
    const int intWidth = kWholeSpreadsheetWindow.xMax + 1;
    Area objBox{intWidth, -1, 1 << 20, -1};
    long lngChanged = 0;
    for (size_t i = 0; i < arrBefore.size(); ++i) {
        if (arrBefore[i] == arrAfter[i])
            continue;
        const int x = static_cast<int>(i) % intWidth;
        const int y = static_cast<int>(i) / intWidth;
        ++lngChanged;
        objBox = {std::min(objBox.xMin, x), std::max(objBox.xMax, x), std::min(objBox.yMin, y), std::max(objBox.yMax, y)};
    }
    std::ostringstream objOut;
    objOut << lngChanged << " pixels changed";
    if (lngChanged)
        objOut << " within " << objBox.xMin << ".." << objBox.xMax << " x " << objBox.yMin << ".." << objBox.yMax;
    return objOut.str();
}

const uint32_t kMenuFace = Rgb(180, 180, 180);
const uint32_t kItemFace = Rgb(190, 140, 200);

// The spreadsheet window shows the capture again, once the input before has
// had its effect.
void ExpectWindowAgain(ProgramRun& objRun, const std::vector<uint32_t>& arrBefore, const std::string& strWhat)
{
    std::vector<uint32_t> arrNow;
    kvtest::WaitUntil(
        [&] {
            arrNow = objRun.Pixels(kWholeSpreadsheetWindow);
            return arrNow == arrBefore;
        },
        kInputLimit);
    EXPECT_EQ(Difference(arrBefore, arrNow), "0 pixels changed") << strWhat;
}

// What both spreadsheet windows share: the marble, only grey in several
// levels in the lower right band, and the File and Test menus; File shows
// its EXIT APP item, and a second press on File puts it away again.
void CheckSpreadsheetWindow(ProgramRun& objRun, const std::string& strName)
{
    std::set<uint32_t> setLevels;
    long lngColoured = 0;
    for (uint32_t uintPixel : objRun.Pixels({960, 995, 710, 795})) {
        const uint32_t uintRed = uintPixel >> 16 & 0xFF;
        lngColoured += uintRed != (uintPixel >> 8 & 0xFF) || uintRed != (uintPixel & 0xFF);
        setLevels.insert(uintRed);
    }
    EXPECT_EQ(lngColoured, 0) << "pixels not grey in the marble band";
    EXPECT_GE(setLevels.size(), 4u) << "grey levels in the marble band";
    objRun.Expect(45, 22, kMenuFace, "File menu");
    objRun.Expect(97, 22, kMenuFace, "Test menu");

    const std::vector<uint32_t> arrClosed = objRun.Pixels(kWholeSpreadsheetWindow);
    objRun.Click(25, 12);
    objRun.ExpectSoon(140, 45, kItemFace, "File's EXIT APP item");
    objRun.Shot(strName + "-file");
    EXPECT_GT(CountDark(objRun.Pixels({0, 150, 25, 50})), 0) << "EXIT APP's caption";
    // Apart from the first press, so that it is no double click.
    objRun.Click(40, 12);
    ExpectWindowAgain(objRun, arrClosed, "File pressed twice");
}

struct ProgramRow {
    const char* szName;
    int intWidth;
    int intHeight;
    std::function<void(ProgramRun&)> fnCheck;
    // What the program left in its working directory, once it has ended.
    std::function<void(const std::string&)> fnAfterExit = nullptr;
};

const uint32_t kWindowBack = Rgb(140, 140, 180);

// Every colour shows somewhere in the window.
void ExpectWindowHolds(ProgramRun& objRun, std::initializer_list<uint32_t> arrColors, const std::string& strWhat)
{
    const Area objWindow{0, objRun.Width() - 1, 0, objRun.Height() - 1};
    for (uint32_t uintColor : arrColors)
        objRun.ExpectHolds(objWindow, uintColor, strWhat);
}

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

// The leftmost column of black text inside the "Date" button's face, or
// past its right edge when there is none: a longer caption starts further
// left.
int LeftmostText(ProgramRun& objRun)
{
    const Area objFace{32, 118, 60, 90};
    const int intWidth = objFace.xMax - objFace.xMin + 1;
    const std::vector<uint32_t> arrPixels = objRun.Pixels(objFace);
    int intLeftmost = objFace.xMax + 1;
    for (size_t i = 0; i < arrPixels.size(); ++i)
        if (arrPixels[i] == Rgb(0, 0, 0))
            intLeftmost = std::min(intLeftmost, objFace.xMin + static_cast<int>(i % intWidth));
    return intLeftmost;
}

// kvworkbook: the ribbon's FILE tab open over its page, SHEET beside it;
// SHEET swaps them, and its Add gives the first sheet in its own tab.
void CheckWorkbook(ProgramRun& objRun)
{
    CheckSpreadsheetWindow(objRun, "kvworkbook");
    const uint32_t kOpenTab = Rgb(250, 250, 120);
    const uint32_t kClosedTab = Rgb(200, 200, 200);
    const Area objFileTab{90, 210, 66, 71};
    const Area objSheetTab{240, 360, 66, 71};
    const Area objFirstSheetTab{90, 210, 141, 146};
    objRun.ExpectHolds(objFileTab, kOpenTab, "the open ribbon tab FILE");
    objRun.ExpectLacks(objFileTab, kClosedTab, "the open ribbon tab FILE");
    objRun.ExpectHolds(objSheetTab, kClosedTab, "the ribbon tab SHEET");
    objRun.ExpectLacks(objSheetTab, kOpenTab, "the ribbon tab SHEET");
    objRun.Expect(600, 100, Rgb(100, 150, 255), "FILE page");
    const Area objFirstCaption{80, 220, 128, 148};
    objRun.ExpectLacks(objFirstSheetTab, kOpenTab, "a sheet tab before any Add");
    EXPECT_EQ(CountDark(objRun.Pixels(objFirstCaption)), 0) << "a sheet tab's caption before any Add";

    objRun.Click(300, 62);
    objRun.ExpectSoon(300, 68, kOpenTab, "the open ribbon tab SHEET");
    objRun.ExpectHolds(objFileTab, kClosedTab, "ribbon tab FILE once SHEET is chosen");
    objRun.ExpectLacks(objFileTab, kOpenTab, "ribbon tab FILE once SHEET is chosen");
    objRun.ExpectHolds(objSheetTab, kOpenTab, "the open ribbon tab SHEET");
    objRun.ExpectLacks(objSheetTab, kClosedTab, "the open ribbon tab SHEET");

    // The new sheet starts its visualiser first, which flashes a window of
    // its own over this one.
    objRun.ClickOnly(100, 100);
    EXPECT_TRUE(kvtest::WaitUntil(
        [&] { return objRun.WaitAlone(std::chrono::milliseconds(0)) && objRun.Pixel(130, 218) == Rgb(255, 255, 255); },
        std::chrono::seconds(5)))
        << "no white R1C1 of a new sheet at (130, 218) within 5 s: " << Hex(objRun.Pixel(130, 218));
    objRun.Settle();
    objRun.Shot("kvworkbook-sheet");
    objRun.ExpectHolds(objFirstSheetTab, kOpenTab, "the NewSheet tab");
    EXPECT_GT(CountDark(objRun.Pixels(objFirstCaption)), 0) << "the NewSheet tab's caption";
    objRun.Expect(130, 218, Rgb(255, 255, 255), "the new sheet's R1C1");
}

// kvsheet: R1C1 chosen, given =1+2 and showing its value; Test, EVALUATE
// change nothing.
void CheckSheet(ProgramRun& objRun)
{
    CheckSpreadsheetWindow(objRun, "kvsheet");
    const uint32_t kOutline = Rgb(255, 200, 15);
    // Inside R1C1's outline: its fill draws the right and bottom edges one
    // pixel in, beside the frame's (100..150 x 100..125).
    const Area objR1C1Inside{101, 148, 101, 123};
    objRun.Expect(145, 70, Rgb(200, 200, 200), "the sheet's Sheet menu");
    objRun.Expect(900, 70, Rgb(100, 150, 255), "formula line");
    objRun.Expect(130, 118, Rgb(255, 255, 255), "R1C1");
    objRun.Expect(145, 97, Rgb(200, 200, 200), "column heading");
    objRun.Expect(95, 122, Rgb(200, 200, 200), "row heading");
    EXPECT_NE(Hex(objRun.Pixel(100, 112)), Hex(kOutline)) << "R1C1 outlined before any click";
    EXPECT_EQ(CountDark(objRun.Pixels(objR1C1Inside)), 0) << "R1C1 holds text before any edit";

    objRun.Click(125, 112);
    objRun.ExpectSoon(100, 112, kOutline, "R1C1's outline once chosen");
    objRun.Press("Return");
    objRun.Type(125, 112, "=1+2");
    std::vector<uint32_t> arrEditing;
    EXPECT_TRUE(kvtest::WaitUntil(
        [&] {
            arrEditing = objRun.Pixels(objR1C1Inside);
            return CountDark(arrEditing) > 0;
        },
        kInputLimit))
        << "the typed formula is not shown";
    objRun.Settle();
    arrEditing = objRun.Pixels(objR1C1Inside);
    objRun.Shot("kvsheet-editing");
    objRun.Press("Return");
    std::vector<uint32_t> arrValue;
    EXPECT_TRUE(kvtest::WaitUntil(
        [&] {
            arrValue = objRun.Pixels(objR1C1Inside);
            return CountDark(arrValue) > 0 && arrValue != arrEditing;
        },
        kInputLimit))
        << "R1C1 shows no value, or still its formula";
    objRun.Settle();
    objRun.Shot("kvsheet-value");

    const std::vector<uint32_t> arrBefore = objRun.Pixels(kWholeSpreadsheetWindow);
    objRun.Click(75, 12);
    objRun.ExpectSoon(190, 45, kItemFace, "Test's EVALUATE item");
    EXPECT_GT(CountDark(objRun.Pixels({50, 200, 25, 50})), 0) << "EVALUATE's caption";
    objRun.Click(125, 37);
    ExpectWindowAgain(objRun, arrBefore, "Test, EVALUATE");
}

// The sheet's traces: its server's and its view's, whose set-up scrolls
// down before across.
void CheckSheetTraces(const std::string& strWork)
{
    EXPECT_TRUE(fs::exists(strWork + "/KvSheetServer.txt"));
    const std::string strView = ReadAll(strWork + "/KvSheetView.txt");
    const size_t uintVertical = strView.find("ScrollVertical reached");
    const size_t uintHorizontal = strView.find("ScrollHorizontal reached");
    EXPECT_NE(uintVertical, std::string::npos) << strView;
    EXPECT_NE(uintHorizontal, std::string::npos) << strView;
    EXPECT_LT(uintVertical, uintHorizontal) << strView;
}

const ProgramRow kPrograms[] = {
    {"demo_scrollarea", 1001, 601,
     [](ProgramRun& objRun) {
         objRun.Expect(75, 300, Rgb(255, 50, 50), "the button grid");
         objRun.Expect(108, 140, Rgb(160, 160, 160), "button ONE's face");
         objRun.Expect(425, 435, Rgb(160, 160, 160), "button FOUR, in view at scroll 0");
         objRun.Expect(487, 300, Rgb(200, 200, 200), "vertical bar's track");
         // A page down on the track moves the grid up by 18 under the area.
         objRun.Click(487, 400);
         objRun.Shot("demo_scrollarea-scrolled");
         objRun.Expect(108, 140, Rgb(255, 50, 50), "grid where ONE's face was");
         objRun.Expect(108, 120, Rgb(160, 160, 160), "button ONE's face, 18 higher");
     }},
    {"demo_toolbox", 1001, 601,
     [](ProgramRun& objRun) {
         const uint32_t kOpenHeader = Rgb(250, 250, 120);
         objRun.ExpectHolds({40, 280, 66, 71}, kOpenHeader, "the open first header");
         objRun.Expect(280, 300, Rgb(120, 120, 200), "PageOne");
         objRun.Click(160, 437);
         objRun.Shot("demo_toolbox-pagefour");
         objRun.Expect(280, 300, Rgb(160, 160, 160), "PageFour");
         objRun.ExpectHolds({40, 280, 141, 146}, kOpenHeader, "the open fourth header");
         objRun.ExpectLacks({40, 280, 66, 71}, kOpenHeader, "the closed first header");
         objRun.ExpectNear(100, 300, Rgb(230, 120, 30), 3, "the picture's field");
         objRun.ExpectNear(53, 253, Rgb(20, 30, 90), 3, "the picture's border");
     }},
    {"demo_tabview", 1001, 601,
     [](ProgramRun& objRun) {
         const uint32_t kOpenTab = Rgb(250, 250, 120);
         const Area objPageCorner{555, 594, 280, 294};
         const Area objFirstTab{90, 210, 66, 71};
         objRun.ExpectHolds(objFirstTab, kOpenTab, "PageOne's open tab");
         objRun.ExpectFilled(objPageCorner, Rgb(120, 120, 200), "PageOne");
         objRun.Expect(890, 290, Rgb(255, 255, 255), "the multi-line editor");
         // The fourth tab is not drawn, yet this part of the strip selects it.
         objRun.Click(550, 62);
         objRun.Shot("demo_tabview-pagefour");
         objRun.ExpectFilled(objPageCorner, Rgb(160, 160, 160), "PageFour");
         objRun.ExpectLacks(objFirstTab, kOpenTab, "PageOne's closed tab");
         objRun.ExpectHolds({455, 499, 127, 172}, Rgb(255, 0, 0), "the digital meter's red segments of 150");
     }},
    {"demo_simple", 1001, 601,
     [](ProgramRun& objRun) {
         objRun.Expect(33, 58, Rgb(160, 160, 160), "the Date button's face");
         objRun.Expect(75, 52, Rgb(210, 210, 210), "the Date button's top bevel");
         objRun.Expect(133, 58, Rgb(50, 220, 100), "ColorButton's face");
         objRun.Expect(412, 212, Rgb(255, 255, 255), "Option One's free centre");
         objRun.Expect(412, 242, Rgb(0, 0, 0), "Option Two's chosen centre");
         objRun.Expect(412, 272, Rgb(255, 255, 255), "Option Three's free centre");
         objRun.ExpectNear(420, 420, Rgb(40, 110, 220), 3, "the picture's blue field");
         objRun.ExpectNear(420, 490, Rgb(60, 170, 60), 3, "the picture's green band");
         const int intCaptionBefore = LeftmostText(objRun);

         // Cancelled: the caption stays.
         objRun.ClickOnly(75, 75);
         std::unique_ptr<ProgramRun> ptrDialog = objRun.NewWindow();
         ASSERT_TRUE(ptrDialog) << "Date opened no window";
         EXPECT_EQ(ptrDialog->Width(), 501);
         EXPECT_EQ(ptrDialog->Height(), 451);
         ptrDialog->Shot("demo_simple-date");
         ptrDialog->Expect(33, 368, Rgb(0, 255, 0), "the dialog's OK face");
         ptrDialog->ClickOnly(400, 380);
         ASSERT_TRUE(ptrDialog->WaitGone()) << "Cancel left the dialog";
         objRun.Click(187, 75);
         EXPECT_EQ(LeftmostText(objRun), intCaptionBefore) << "the caption changed on Cancel";

         // Accepted: "01/01/2017", shown at the next paint, wider than "Date".
         objRun.ClickOnly(75, 75);
         ptrDialog = objRun.NewWindow();
         ASSERT_TRUE(ptrDialog) << "Date opened no window";
         ptrDialog->ClickOnly(62, 380);
         ASSERT_TRUE(ptrDialog->WaitGone()) << "OK left the dialog";
         objRun.Click(187, 75);
         objRun.Shot("demo_simple-accepted");
         const int intCaptionAccepted = LeftmostText(objRun);
         EXPECT_LT(intCaptionAccepted, intCaptionBefore - 10) << "the caption did not grow to a date";

         // The lowest int in every edit: a 35-character caption, no overrun.
         objRun.ClickOnly(75, 75);
         ptrDialog = objRun.NewWindow();
         ASSERT_TRUE(ptrDialog) << "Date opened no window";
         for (const int intEditX : {180, 292, 392}) {
             ptrDialog->ClickOnly(intEditX, 62);
             for (int i = 0; i < 6; ++i)
                 ptrDialog->Key("BackSpace");
             ptrDialog->Type(intEditX, 62, "-2147483648");
             ptrDialog->Key("Return");
         }
         ptrDialog->ClickOnly(62, 380);
         ASSERT_TRUE(ptrDialog->WaitGone()) << "OK left the dialog";
         objRun.Click(187, 75);
         objRun.Shot("demo_simple-lowest");
         EXPECT_LE(LeftmostText(objRun), intCaptionAccepted) << "the long caption is not shown";
     }},
    {"demo_simplechart", 1201, 801,
     [](ProgramRun& objRun) {
         ExpectWindowHolds(objRun, {Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255), Rgb(255, 0, 255)},
                           "a colour of the curves");
     }},
    {"demo_multiplot", 1001, 801,
     [](ProgramRun& objRun) {
         ExpectWindowHolds(objRun, {Rgb(255, 0, 0), Rgb(255, 100, 0)}, "a colour of the series");
         objRun.Expect(33, 33, Rgb(160, 160, 160), "PLOT's face");
         // PLOT only repaints: the data and so every pixel stay.
         const Area objWindow{0, 1000, 0, 800};
         const std::vector<uint32_t> arrBefore = objRun.Pixels(objWindow);
         objRun.Click(60, 50);
         EXPECT_TRUE(objRun.Pixels(objWindow) == arrBefore) << "the window changed on PLOT";
     }},
    {"demo_logchart", 1001, 801,
     [](ProgramRun& objRun) {
         ExpectWindowHolds(objRun, {Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255), Rgb(255, 0, 255)},
                           "a colour of the curves");
     }},
    {"demo_piechart", 1201, 801,
     [](ProgramRun& objRun) {
         ExpectWindowHolds(objRun,
                           {Rgb(0, 255, 0), Rgb(255, 0, 0), Rgb(130, 130, 130), Rgb(0, 0, 255), Rgb(255, 130, 190),
                            Rgb(140, 240, 240), Rgb(255, 0, 255), Rgb(0, 130, 0), Rgb(255, 110, 0),
                            Rgb(130, 130, 190), Rgb(255, 255, 0)},
                           "a slice colour");
     }},
    {"demo_listview", 1001, 601,
     [](ProgramRun& objRun) { CheckModelView(objRun, "demo_listview", 300, 62, 450, 70, Rgb(255, 255, 255)); }},
    {"demo_tableview", 1001, 601,
     [](ProgramRun& objRun) { CheckModelView(objRun, "demo_tableview", 225, 87, 240, 97, Rgb(255, 255, 0)); }},
    {"demo_treeview", 1001, 601,
     [](ProgramRun& objRun) { CheckModelView(objRun, "demo_treeview", 300, 87, 450, 97, Rgb(255, 255, 0)); }},
    {"demo_modal", 501, 201, CheckModal},
    {"demo_opengl", 1001, 601,
     [](ProgramRun& objRun) {
         objRun.Expect(990, 590, kWindowBack, "window background");
         // The text edit is never shown: its area is the window's.
         objRun.Expect(225, 537, kWindowBack, "the hidden text edit's area");
         // The viewport's pixels, every 10th in each direction.
         auto fnViewport = [&objRun] {
             std::vector<long> arrPixels;
             for (int y = 55; y <= 494; y += 10)
                 for (int x = 55; x <= 494; x += 10)
                     arrPixels.push_back(objRun.Pixel(x, y));
             return arrPixels;
         };
         const std::vector<long> arrBefore = fnViewport();
         std::vector<long> arrColours = arrBefore;
         std::sort(arrColours.begin(), arrColours.end());
         arrColours.erase(std::unique(arrColours.begin(), arrColours.end()), arrColours.end());
         EXPECT_GE(arrColours.size(), 16u) << "gradient, grid, boxes and axis icon";
         objRun.Click(275, 60);
         objRun.Wheel(275, 275);
         objRun.Shot("demo_opengl-zoomed");
         EXPECT_NE(fnViewport(), arrBefore) << "the viewport after a pick and a wheel step";
     }},
    {"kvworkbook", 1001, 801, CheckWorkbook},
    {"kvsheet", 1001, 801, CheckSheet, CheckSheetTraces},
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
    const auto objDeadline = Clock::now() + std::chrono::seconds(20) * kvtest::TimeScale();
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
    unsigned long ulngWindow = objDriver.FindWindow(pid, 20000 * kvtest::TimeScale());
    if (ulngWindow)
        ulngWindow = SettledWindow(objDriver, pid);
    if (!ulngWindow) {
        const int intStatus = objDriver.WaitExit(pid, 100);
        FAIL() << objRow.szName << " showed no window that stayed (status " << intStatus << ")\n" << ReadAll(strErr);
    }
    ProgramRun objRun(objDriver, ulngWindow, strShots, pid);
    // A window can put a frame on screen before it has drawn anything (it
    // shows black then), and the spreadsheet views flash a window of their
    // own over it at start: wait for the window's own pixels, alone.
    const bool blnDemo = std::string(objRow.szName).rfind("demo_", 0) == 0;
    const int intReadyX = blnDemo ? objRow.intWidth - 11 : 45;
    const int intReadyY = blnDemo ? objRow.intHeight - 11 : 22;
    ASSERT_TRUE(objRun.WaitPixel(intReadyX, intReadyY, blnDemo ? kWindowBack : kMenuFace, std::chrono::seconds(20)))
        << "the window never showed its content: " << Hex(objRun.Pixel(intReadyX, intReadyY)) << " at ("
        << intReadyX << ", " << intReadyY << ")";
    ASSERT_TRUE(objRun.WaitAlone()) << "another window stayed over the main window";
    ASSERT_TRUE(objDriver.WaitPainted(ulngWindow, 10000 * kvtest::TimeScale()));
    EXPECT_EQ(objDriver.Width(ulngWindow), objRow.intWidth);
    EXPECT_EQ(objDriver.Height(ulngWindow), objRow.intHeight);
    EXPECT_TRUE(objDriver.Screenshot(ulngWindow, strShots + "/" + objRow.szName + ".png"));

    // The demonstrations share the window background; the spreadsheet
    // applications show their marble picture instead.
    if (blnDemo)
        objRun.Expect(objRow.intWidth - 11, objRow.intHeight - 11, kWindowBack, "window background");
    objRow.fnCheck(objRun);

    ASSERT_TRUE(objDriver.Close(ulngWindow));
    EXPECT_EQ(objDriver.WaitExit(pid, 5000 * kvtest::TimeScale()), 0);
    const std::string strStderr = ReadAll(strErr);
    for (const char* szAlarm : {"Sanitizer", "runtime error", "core dumped", "Segmentation"})
        EXPECT_EQ(strStderr.find(szAlarm), std::string::npos) << szAlarm << " in\n" << strStderr;
    if (objRow.fnAfterExit)
        objRow.fnAfterExit(strWork);
}

INSTANTIATE_TEST_SUITE_P(Each, Programs, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<ProgramRow>& objInfo) {
                             return std::string(objInfo.param.szName);
                         });
