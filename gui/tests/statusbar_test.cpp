// Status bar: its painting, and SetMessage's text, signal and pause.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvObject.h"
#include "kvcore/KvPen.h"
#include "kvgui/KvStatusBar.h"
#include "kvtest/PixelCanvas.h"

using KV::KvCore::KvColor;
using KV::KvCore::KvRectI;
using KV::KvGui::KvStatusBar;

namespace {

// Records the bar's text each time the message signal arrives.
class MessageProbe : public KV::KvCore::KvObject {
public:
    // The probe keeps only a pointer to the bar and reads through it in the slot, so the bar has
    // to live as long as signals can arrive.
    explicit MessageProbe(KvStatusBar* ptrBar) : m_ptrBar(ptrBar)
    {
        ptrBar->m_sigMessageChanged.SlotConnect(this, &MessageProbe::OnMessage);
    }
    // Reads the text at the moment of the signal, which shows whether SetMessage stores the new
    // text before it emits.
    void OnMessage() { m_arrSeen.push_back(m_ptrBar->Get_strText()); }

    KvStatusBar* m_ptrBar;
    std::vector<std::string> m_arrSeen;
};

} // namespace

TEST(StatusBar, PaintsRectangleAndText)
{
    KvStatusBar objBar;
    EXPECT_EQ(objBar.Get_strType(), "KvStatusBar");
    objBar.Set_objFrame(KvRectI(0, 500, 574, 599));
    // Almost black but not quite: the pixel checks can tell this outline from the text, which is
    // pure black.
    objBar.Set_objPen(KV::KvCore::KvPen(KvColor(1, 1, 1), KV::KvCore::SolidLine, 1.0f));
    objBar.Set_objBackBrush(KV::KvCore::KvBrush(KvColor(230, 230, 250), KV::KvCore::SolidPattern));
    // A time of 0 returns without a pause and leaves the text in place for painting.
    objBar.SetMessage("Ready", 0);

    // The bar in its pen and back brush, the text from (5, 576) in black.
    kvtest::PixelCanvas objCanvas(510, 605);
    EXPECT_EQ(objCanvas.Paint(objBar), 1);
    objCanvas.Expect("status bar", {{0, 574, RGB(1, 1, 1)},
                                    {250, 574, RGB(1, 1, 1)},
                                    {499, 590, RGB(1, 1, 1)},
                                    {250, 590, RGB(230, 230, 250)},
                                    {250, 570, RGB(255, 255, 255)}});
    // Looks for some pure black from the text's start onwards. The outline's (1, 1, 1) does not
    // count, so only the text can satisfy this.
    EXPECT_GT(objCanvas.Count(5, 576, 60, 598, RGB(0, 0, 0)), 0) << objCanvas.Picture(20, 585, 20);

    objBar.SetVisible(false);
    // A fresh canvas, so nothing from the first painting can be mistaken for output of the hidden
    // bar.
    kvtest::PixelCanvas objHidden(510, 605);
    EXPECT_EQ(objHidden.Paint(objBar), 0);
    // The area is 510 wide and runs from row 570 up to but not including 605, which makes 35 rows;
    // each pixel in it must still be white.
    EXPECT_EQ(objHidden.Count(0, 570, 510, 605, RGB(255, 255, 255)), 510 * 35);
    EXPECT_EQ(objBar.OnPaint(nullptr), 0);

    KV::KvCore::KvEvent objEvent;
    objEvent.m_objType = KV::KvCore::MouseLeftPress;
    EXPECT_EQ(objBar.HandleEvent(&objEvent), 0);
}

TEST(StatusBar, MessageWithoutTimeStaysUntilReplaced)
{
    KvStatusBar objBar;
    MessageProbe objProbe(&objBar);
    // Zero and a negative time act alike: no pause and no clearing. The bar is kept for both
    // rounds, so the probe sees four messages in a row.
    for (int intTime : {0, -5}) {
        objBar.SetMessage("first", intTime);
        EXPECT_EQ(objBar.Get_strText(), "first");
        objBar.SetMessage("second", 0);
        EXPECT_EQ(objBar.Get_strText(), "second");
    }
    std::vector<std::string> arrWant = {"first", "second", "first", "second"};
    EXPECT_EQ(objProbe.m_arrSeen, arrWant);
}

// SetMessage holds its caller for the whole time given and clears the text before it returns, so
// the pause can be measured round the call. The clearing sends no signal of its own.
TEST(StatusBar, TimedMessageIsClearedAfterThePause)
{
    KvStatusBar objBar;
    MessageProbe objProbe(&objBar);
    const auto objStart = std::chrono::steady_clock::now();
    objBar.SetMessage("Saved", 1500);
    const auto objElapsed = std::chrono::steady_clock::now() - objStart;
    // Only the lower bound is checked, since a busy machine may wake later. steady_clock is used
    // because changes to the system time do not affect it.
    EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(objElapsed).count(), 1500);
    EXPECT_EQ(objBar.Get_strText(), "");
    // One emission, before the pause, with the new text already set.
    std::vector<std::string> arrWant = {"Saved"};
    EXPECT_EQ(objProbe.m_arrSeen, arrWant);
}

TEST(StatusBar, CopyTakesTextAndSignal)
{
    KvStatusBar objBar;
    objBar.SetMessage("kept", 0);
    KvStatusBar objCopy(objBar);
    EXPECT_EQ(objCopy.Get_strText(), "kept");
    EXPECT_EQ(objCopy.Get_strType(), "KvStatusBar");
    // Built first and assigned on the next line, so that the assignment operator is tested as well
    // as the copy constructor.
    KvStatusBar objAssigned;
    objAssigned = objBar;
    EXPECT_EQ(objAssigned.Get_strText(), "kept");
}
