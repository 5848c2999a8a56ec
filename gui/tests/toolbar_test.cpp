// Tool bar painting through a recording painter: the rounded panel, the
// 5-pixel grip strip and the tool widgets, without the frame's own painting.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvPen.h"
#include "kvgui/KvLabel.h"
#include "kvgui/KvToolBar.h"
#include "kvtest/PixelCanvas.h"
#include "kvtest/RecordingPainter.h"

using KV::KvCore::KvBrush;
using KV::KvCore::KvColor;
using KV::KvCore::KvPen;
using KV::KvCore::KvRectI;
using KV::KvGui::KvLabel;
using KV::KvGui::KvToolBar;
using kvtest::PaintCall;
using kvtest::RecordingPainter;

TEST(ToolBar, KeepsTheFrameTypeName)
{
    KvToolBar objBar;
    // The bar reports its base's type name, so code that compares type names cannot tell a tool
    // bar from a frame. A press on a bar without tools is not taken.
    EXPECT_EQ(objBar.Get_strType(), "KvFrame");
    KV::KvCore::KvEvent objEvent;
    objEvent.m_objType = KV::KvCore::MouseLeftPress;
    EXPECT_EQ(objBar.HandleEvent(&objEvent), 0);
}

TEST(ToolBar, PanelGripThenToolsWhateverTheWidth)
{
    const KvColor objPenColor(10, 20, 30);
    const KvColor objBackColor(130, 130, 200);
    // The first bar is just 5 wide, no more than its grip; the others are an ordinary and a very
    // long one. The sequence of paint calls must be the same for all three.
    for (long lngXMax : {105L, 350L, 2000L}) {
        SCOPED_TRACE(lngXMax);
        KvToolBar objBar;
        objBar.Set_objFrame(KvRectI(100, lngXMax, 150, 200));
        objBar.Set_objPen(KvPen(objPenColor, KV::KvCore::SolidLine, 1.0f));
        objBar.Set_objBackBrush(KvBrush(objBackColor, KV::KvCore::SolidPattern));
        // Set to show that it is left out: the one Text call expected below is the tool's.
        objBar.Set_strText("never a caption");
        auto* ptrTool = new KvLabel;
        ptrTool->Set_objFrame(KvRectI(10, 40, 5, 20));
        ptrTool->Set_strText("Tool");
        objBar.AddSubWidget(ptrTool);

        RecordingPainter objPainter;
        EXPECT_EQ(objBar.OnPaint(&objPainter), 1);
        // The panel comes first so that the grip lies on top of it. The first Translate moves to
        // the bar's corner for the tools, the second moves back.
        std::vector<std::string> arrWant = {"RoundedRect", "RoundedRect", "Translate", "Text", "Translate"};
        EXPECT_EQ(objPainter.Ops(), arrWant);

        // The panel in the bar's pen and back brush with rounded corners, the
        // grey grip over its first five pixels.
        kvtest::PixelCanvas objCanvas(static_cast<int>(lngXMax) + 10, 210);
        objBar.OnPaint(&objCanvas.Painter());
        // The bar's outermost corner stays white because the rounding leaves it uncovered.
        objCanvas.Expect("grip", {{102, 175, RGB(160, 160, 160)}, {100, 150, RGB(255, 255, 255)}});
        // On the narrowest bar x 190 would be off both the panel and its 115-pixel canvas.
        if (lngXMax > 200) {
            objCanvas.Expect("panel", {{190, 150, RGB(10, 20, 30)}, {190, 190, RGB(130, 130, 200)}});
            // The tool's text, in the bar's coordinates.
            EXPECT_GT(objCanvas.Count(115, 157, 150, 175, RGB(0, 0, 0)), 0) << objCanvas.Picture(125, 165, 14);
        }
        EXPECT_EQ(objBar.Get_objGripRect().xMax, 105);

        // The tool is painted in the bar's coordinates, after a translation
        // to the bar's corner.
        std::vector<PaintCall> arrMoves = objPainter.Calls("Translate");
        EXPECT_EQ(arrMoves[0].lngXMin, 100);
        EXPECT_EQ(arrMoves[0].lngYMin, 150);
        std::vector<PaintCall> arrTexts = objPainter.Calls("Text");
        ASSERT_EQ(arrTexts.size(), 1u);
        // In the bar's coordinates: the label's corner 10, 5 plus a text inset of 5, 2.
        EXPECT_EQ(arrTexts[0].lngXMin, 15);
        EXPECT_EQ(arrTexts[0].lngYMin, 7);
        // The painter has to come back with its offset undone, or whatever is painted next would
        // be shifted.
        EXPECT_EQ(objPainter.Get_ptOffset().x, 0);
        // The tool was made with new and is freed here, once for each width.
        objBar.DeleteAllSubWidgets();
    }
}

TEST(ToolBar, InvisibleOrWithoutPainterPaintsNothing)
{
    KvToolBar objBar;
    objBar.Set_objFrame(KvRectI(0, 100, 0, 30));
    EXPECT_EQ(objBar.OnPaint(nullptr), 0);
    objBar.SetVisible(false);
    RecordingPainter objPainter;
    EXPECT_EQ(objBar.OnPaint(&objPainter), 0);
    EXPECT_TRUE(objPainter.m_arrCalls.empty());
}

TEST(ToolBar, CopyTakesFrameAndGrip)
{
    KvToolBar objBar;
    objBar.Set_objFrame(KvRectI(7, 70, 0, 30));
    objBar.Set_intFrameWidth(3);
    RecordingPainter objPainter;
    objBar.OnPaint(&objPainter);
    // Neither the copy nor the assigned bar is painted, so their grip, from 7 to 7 + 5 = 12, is
    // there without a paint of their own.
    KvToolBar objCopy(objBar);
    EXPECT_EQ(objCopy.Get_objGripRect().xMin, 7);
    EXPECT_EQ(objCopy.Get_objGripRect().xMax, 12);
    EXPECT_EQ(objCopy.Get_intFrameWidth(), 3);
    KvToolBar objAssigned;
    objAssigned = objBar;
    EXPECT_EQ(objAssigned.Get_objGripRect().xMax, 12);
    EXPECT_EQ(objAssigned.Get_strType(), "KvFrame");
}
