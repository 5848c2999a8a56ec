// End to end on the X display: the main-road program shows its main
// window; a click on the button, a click on the menu's action and a drag of
// the slider each show up on screen (label and status texts, thumb and
// progress fill), and closing the window ends the program with status 0.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "kve2e/PrivateDisplay.h"
#include "kve2e/XDriver.h"

namespace {

std::string InDir(const char* ptrVariable, const std::string& strName)
{
    const char* ptrDir = std::getenv(ptrVariable);
    return std::string(ptrDir ? ptrDir : ".") + "/" + strName;
}

// Where the program lays its parts out (window 600 x 400).
const uint32_t kWindowBack = 0x8C8CB4;
const uint32_t kBarGrey = 0xC8C8C8;
struct Box {
    int x0, x1, y0, y1;
};
const Box kLabel{20, 320, 101, 124};
// Left of the progress bar's thumb line, which is 4 pixels wide at x 300.
const Box kStatusText{2, 295, 376, 397};

class Screen {
public:
    bool Take(kve2e::XDriver& objDriver, unsigned long ulngWindow)
    {
        return objDriver.Capture(ulngWindow, &m_arrPixels, &m_intWidth, &m_intHeight);
    }
    uint32_t At(int x, int y) const { return m_arrPixels[static_cast<size_t>(y) * m_intWidth + x] & 0xFFFFFF; }
    // The rightmost column inside the box holding a pixel other than the
    // background: how far a left-aligned text reaches; -1 for none.
    int RightmostInk(const Box& objBox, uint32_t uintBackground) const
    {
        int intRight = -1;
        for (int y = objBox.y0; y <= objBox.y1; ++y)
            for (int x = objBox.x0; x <= objBox.x1; ++x)
                if (At(x, y) != uintBackground && x > intRight)
                    intRight = x;
        return intRight;
    }

private:
    std::vector<uint32_t> m_arrPixels;
    int m_intWidth = 0;
    int m_intHeight = 0;
};

class MainWindowDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* ptrDisplay = std::getenv("DISPLAY");
        if (!ptrDisplay || !*ptrDisplay)
            GTEST_SKIP() << "DISPLAY is not set: end-to-end tests need an X server";
        m_ptrServer = std::make_unique<kve2e::PrivateDisplay>();
        m_ptrDriver = std::make_unique<kve2e::XDriver>();
        ASSERT_TRUE(m_ptrDriver->Connected());
        m_pid = m_ptrDriver->Launch({InDir("KV_BIN_DIR", "e2e_mainwindow_demo")});
        ASSERT_GT(m_pid, 0);
        m_ulngWindow = m_ptrDriver->FindWindow(m_pid);
        ASSERT_NE(m_ulngWindow, 0u);
        ASSERT_TRUE(m_ptrDriver->WaitPainted(m_ulngWindow));
    }
    void TearDown() override
    {
        if (m_pid > 0 && m_ulngWindow)
            m_ptrDriver->Close(m_ulngWindow);
        if (m_pid > 0)
            m_ptrDriver->WaitExit(m_pid);
        m_ptrDriver.reset();
        m_ptrServer.reset();
    }
    // Waits for the repaint an input asked for, then captures and saves it.
    void Settle(Screen& objScreen, const std::string& strShot, long lngFramesBefore)
    {
        ASSERT_TRUE(m_ptrDriver->WaitPainted(m_ulngWindow));
        EXPECT_GT(m_ptrDriver->Frames(m_ulngWindow), lngFramesBefore);
        ASSERT_TRUE(objScreen.Take(*m_ptrDriver, m_ulngWindow));
        ASSERT_TRUE(m_ptrDriver->Screenshot(m_ulngWindow, InDir("KV_TEST_WORKDIR", strShot)));
    }

    std::unique_ptr<kve2e::PrivateDisplay> m_ptrServer;
    std::unique_ptr<kve2e::XDriver> m_ptrDriver;
    pid_t m_pid = -1;
    unsigned long m_ulngWindow = 0;
};

} // namespace

TEST_F(MainWindowDemo, ButtonMenuAndSliderShowOnScreenAndCloseEndsWithStatusZero)
{
    kve2e::XDriver& objDriver = *m_ptrDriver;
    ASSERT_EQ(objDriver.Width(m_ulngWindow), 600);
    ASSERT_EQ(objDriver.Height(m_ulngWindow), 400);

    Screen objStart;
    ASSERT_TRUE(objStart.Take(objDriver, m_ulngWindow));
    ASSERT_TRUE(objDriver.Screenshot(m_ulngWindow, InDir("KV_TEST_WORKDIR", "mainwindow-start.png")));
    EXPECT_EQ(objStart.At(400, 300), kWindowBack);
    // The slider's thumb at value 0, its grey bar, the status bar's grey.
    EXPECT_EQ(objStart.At(22, 155), 0x0000FFu);
    EXPECT_EQ(objStart.At(120, 155), 0x969696u);
    EXPECT_EQ(objStart.At(250, 390), kBarGrey);
    const int intLabelStart = objStart.RightmostInk(kLabel, kWindowBack);
    const int intStatusStart = objStart.RightmostInk(kStatusText, kBarGrey);
    ASSERT_GT(intLabelStart, kLabel.x0) << "\"Nothing yet\" is shown";
    ASSERT_GT(intStatusStart, kStatusText.x0) << "\"Ready\" is shown";

    // The button: "Button clicked" and "Button pressed", both longer.
    long lngFrames = objDriver.Frames(m_ulngWindow);
    ASSERT_TRUE(objDriver.Click(m_ulngWindow, 80, 65));
    Screen objButton;
    Settle(objButton, "mainwindow-button.png", lngFrames);
    const int intLabelButton = objButton.RightmostInk(kLabel, kWindowBack);
    const int intStatusButton = objButton.RightmostInk(kStatusText, kBarGrey);
    EXPECT_GT(intLabelButton, intLabelStart);
    EXPECT_GT(intStatusButton, intStatusStart);

    // The "File" menu opens below its row; its action "Greet" is the first row.
    lngFrames = objDriver.Frames(m_ulngWindow);
    ASSERT_TRUE(objDriver.Click(m_ulngWindow, 30, 12));
    Screen objOpen;
    Settle(objOpen, "mainwindow-menu-open.png", lngFrames);
    EXPECT_NE(objOpen.At(50, 40), kWindowBack) << "the action's row is painted";
    lngFrames = objDriver.Frames(m_ulngWindow);
    ASSERT_TRUE(objDriver.Click(m_ulngWindow, 50, 37));
    Screen objMenu;
    Settle(objMenu, "mainwindow-menu.png", lngFrames);
    // "Hello from the menu" is longer still, "Menu action" shorter than "Button pressed".
    EXPECT_GT(objMenu.RightmostInk(kLabel, kWindowBack), intLabelButton);
    const int intStatusMenu = objMenu.RightmostInk(kStatusText, kBarGrey);
    EXPECT_LT(intStatusMenu, intStatusButton);
    EXPECT_GT(intStatusMenu, intStatusStart);
    EXPECT_EQ(objMenu.At(50, 40), kWindowBack) << "the menu closed";

    // The slider: from its thumb at x 20 to x 120, the middle of 20..220.
    lngFrames = objDriver.Frames(m_ulngWindow);
    ASSERT_TRUE(objDriver.Move(m_ulngWindow, 20, 160));
    ASSERT_TRUE(objDriver.Button(1, true));
    ASSERT_TRUE(objDriver.Move(m_ulngWindow, 70, 160));
    ASSERT_TRUE(objDriver.Move(m_ulngWindow, 120, 160));
    ASSERT_TRUE(objDriver.Button(1, false));
    Screen objSlider;
    Settle(objSlider, "mainwindow-slider.png", lngFrames);
    EXPECT_EQ(objSlider.At(117, 155), 0x0000FFu) << "thumb at 50";
    EXPECT_EQ(objSlider.At(22, 155), 0x969696u) << "no thumb at 0";
    // "Slider at 50" is shorter than the menu's greeting; the status stays.
    EXPECT_LT(objSlider.RightmostInk(kLabel, kWindowBack), objMenu.RightmostInk(kLabel, kWindowBack));
    EXPECT_EQ(objSlider.RightmostInk(kStatusText, kBarGrey), intStatusMenu);
    // The progress bar (300..599 in the bottom band) filled to x 450.
    EXPECT_NE(objSlider.At(400, 386), objStart.At(400, 386));
    EXPECT_EQ(objSlider.At(500, 386), objStart.At(500, 386));

    ASSERT_TRUE(objDriver.Close(m_ulngWindow));
    EXPECT_EQ(objDriver.WaitExit(m_pid), 0);
    m_pid = -1;
}
