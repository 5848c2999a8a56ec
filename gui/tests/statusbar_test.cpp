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
#include "kvtest/RecordingPainter.h"

using KV::KvCore::KvColor;
using KV::KvCore::KvRectI;
using KV::KvGui::KvStatusBar;
using kvtest::PaintCall;
using kvtest::RecordingPainter;

namespace {

// Records the bar's text each time the message signal arrives.
class MessageProbe : public KV::KvCore::KvObject {
public:
    explicit MessageProbe(KvStatusBar* ptrBar) : m_ptrBar(ptrBar)
    {
        ptrBar->m_sigMessageChanged.SlotConnect(this, &MessageProbe::OnMessage);
    }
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
    objBar.Set_objPen(KV::KvCore::KvPen(KvColor(1, 1, 1), KV::KvCore::SolidLine, 1.0f));
    objBar.Set_objBackBrush(KV::KvCore::KvBrush(KvColor(255, 255, 255), KV::KvCore::SolidPattern));
    objBar.SetMessage("Ready", 0);

    RecordingPainter objPainter;
    EXPECT_EQ(objBar.OnPaint(&objPainter), 1);
    std::vector<std::string> arrWant = {"DrawRect", "Text"};
    ASSERT_EQ(objPainter.Ops(), arrWant);
    const PaintCall& objRect = objPainter.m_arrCalls[0];
    EXPECT_EQ(objRect.lngXMax, 500);
    EXPECT_EQ(objRect.lngYMin, 574);
    EXPECT_EQ(objRect.ulngPen, KvColor(1, 1, 1).ToLongRGB());
    EXPECT_EQ(objRect.ulngBrush, KvColor(255, 255, 255).ToLongRGB());
    const PaintCall& objText = objPainter.m_arrCalls[1];
    EXPECT_EQ(objText.strText, "Ready");
    EXPECT_EQ(objText.lngXMin, 5);
    EXPECT_EQ(objText.lngYMin, 576);
    EXPECT_FALSE(objText.blnAddOffset);

    objBar.SetVisible(false);
    RecordingPainter objHidden;
    EXPECT_EQ(objBar.OnPaint(&objHidden), 0);
    EXPECT_TRUE(objHidden.m_arrCalls.empty());
    EXPECT_EQ(objBar.OnPaint(nullptr), 0);

    KV::KvCore::KvEvent objEvent;
    objEvent.m_objType = KV::KvCore::MouseLeftPress;
    EXPECT_EQ(objBar.HandleEvent(&objEvent), 0);
}

TEST(StatusBar, MessageWithoutTimeStaysUntilReplaced)
{
    KvStatusBar objBar;
    MessageProbe objProbe(&objBar);
    for (int intTime : {0, -5}) {
        objBar.SetMessage("first", intTime);
        EXPECT_EQ(objBar.Get_strText(), "first");
        objBar.SetMessage("second", 0);
        EXPECT_EQ(objBar.Get_strText(), "second");
    }
    std::vector<std::string> arrWant = {"first", "second", "first", "second"};
    EXPECT_EQ(objProbe.m_arrSeen, arrWant);
}

TEST(StatusBar, TimedMessageIsClearedAfterThePause)
{
    KvStatusBar objBar;
    MessageProbe objProbe(&objBar);
    const auto objStart = std::chrono::steady_clock::now();
    objBar.SetMessage("Saved", 1500);
    const auto objElapsed = std::chrono::steady_clock::now() - objStart;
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
    KvStatusBar objAssigned;
    objAssigned = objBar;
    EXPECT_EQ(objAssigned.Get_strText(), "kept");
}
