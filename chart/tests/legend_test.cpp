/*
 * Checks how the legend turns the items of a chart's canvas into rows, places them in columns and
 * paints them. The flow is the same in the fixture tests: AddItems fills the canvas, the frame and
 * limits are set, UpdateLegend builds the rows, and Draw paints them into a RecordingPainter. Rows
 * are a snapshot, so changes to the canvas show up only after another UpdateLegend. The expected
 * positions follow from rows 150 wide and 25 high, starting at the frame's corner.
 */
#include <gtest/gtest.h>

#include <string>

#include "FixedItem.h"
#include "RecordingPainter.h"
#include "kvchart/KvPlot2DCurve.h"
#include "kvchart/KvPlot2DLegend.h"
#include "kvchart/KvPlotCanvas.h"

using namespace KV::KvChart;
using KV::KvCore::KvColor;
using KV::KvCore::KvRectI;
using kvcharttest::ChartCall;
using kvcharttest::FixedItem;
using kvcharttest::RecordingPainter;

namespace {

// Lists both x bounds before the y bounds, the same order in which the KvRectI constructor takes
// them.
std::string Text(const KvRectI& objRect)
{
    return std::to_string(objRect.xMin) + "," + std::to_string(objRect.xMax) + "," + std::to_string(objRect.yMin) +
           "," + std::to_string(objRect.yMax);
}

class LegendTest : public ::testing::Test {
protected:
    // Numbering restarts at 0 on each call, so a second call repeats the text "Curve 0". The line
    // colour is blue and the fill red, which lets the drawing test tell pen from brush. The legend
    // is not updated here.
    void AddItems(int intCount)
    {
        KvPlotCanvas* ptrCanvas = m_objChart.GetCanvasPtr();
        for (int i = 0; i < intCount; ++i) {
            FixedItem* ptrItem = new FixedItem(ptrCanvas, KvRectI(0, 10, 0, 10));
            ptrItem->Set_strText("Curve " + std::to_string(i));
            ptrItem->Set_objForeColor(KvColor(0, 0, 255, 255));
            ptrItem->Set_objBackColor(KvColor(255, 0, 0, 255));
            ptrCanvas->AddItem(ptrItem);
        }
    }
    KvPlot2DLegend& Legend() { return *m_objChart.GetLegendPtr(); }

    KvPlot2DCurve m_objChart;
};

} // namespace

TEST(Legend, FreshLegendDefaults)
{
    KvPlot2DLegend objLegend;
    EXPECT_TRUE(objLegend.Get_blnVisible());
    EXPECT_EQ(objLegend.CountItems(), 0u);
    EXPECT_EQ(Text(objLegend.Get_objFrame()), "0,0,0,0");
    EXPECT_EQ(objLegend.Get_objForeColor(), KvColor(0, 0, 0, 255));
    EXPECT_EQ(objLegend.Get_objBackColor(), KvColor(255, 255, 255, 255));
    EXPECT_EQ(objLegend.Get_intMaxHeight(), 400);
    EXPECT_EQ(objLegend.Get_intMaxWidth(), 400);
    // A legend that belongs to no plot has no canvas to read; the call must leave it empty.
    objLegend.UpdateLegend();  // no plot
    EXPECT_EQ(objLegend.CountItems(), 0u);
    RecordingPainter objPainter;
    EXPECT_EQ(objLegend.Draw(&objPainter), 0);

    KvPlot2DLegendItem objRow;
    EXPECT_EQ(objRow.m_objBackColor, KvColor(255, 0, 0, 255));
    EXPECT_EQ(objRow.m_objSymbol.Get_objSymType(), SymbolPoint);
    EXPECT_EQ(objRow.Draw(nullptr), 0);
}

TEST_F(LegendTest, RowsUnderEachOtherAndDrawnWhenTheyFit)
{
    AddItems(2);
    Legend().Set_objFrame(KvRectI(350, 600, 50, 125));
    Legend().UpdateLegend();
    Legend().UpdateLegend();  // rebuilt, not doubled
    ASSERT_EQ(Legend().CountItems(), 2u);
    // Row 0 takes 350 to 500 and 50 to 75; row 1 starts where it ends, at 50 + 25 = 75.
    EXPECT_EQ(Text(Legend().AtItem(0)->m_objFrame), "350,500,50,75");
    EXPECT_EQ(Text(Legend().AtItem(1)->m_objFrame), "350,500,75,100");
    EXPECT_EQ(Legend().AtItem(1)->m_strText, "Curve 1");
    EXPECT_EQ(Legend().AtItem(2), nullptr);

    RecordingPainter objPainter;
    EXPECT_EQ(Legend().Draw(&objPainter), 1);
    const std::vector<ChartCall> arrTexts = objPainter.Calls("TextBox");
    ASSERT_EQ(arrTexts.size(), 2u);
    EXPECT_EQ(arrTexts[0].strText, "Curve 0");
    // The text box begins 30 right of the row's edge, 350 + 30 = 380, and leaves the room before
    // it to the line sample.
    EXPECT_EQ(arrTexts[0].x0, 380);
    EXPECT_EQ(arrTexts[0].y0, 50);
    EXPECT_EQ(arrTexts[0].x1, 500);
    EXPECT_EQ(arrTexts[0].intArg, 0);
    const std::vector<ChartCall> arrLines = objPainter.Calls("Line");
    ASSERT_EQ(arrLines.size(), 2u);
    EXPECT_EQ(arrLines[1].x0, 350);
    // The sample runs at mid-height of the row: 75 + 25 / 2 in whole numbers is 75 + 12 = 87.
    EXPECT_EQ(arrLines[1].y0, 87);
    EXPECT_EQ(arrLines[1].x1, 375);
    EXPECT_EQ(arrLines[1].ulngPen, 0x0000FFu);
    const std::vector<ChartCall> arrMarks = objPainter.Calls("Point");
    ASSERT_EQ(arrMarks.size(), 2u);
    // The marker sits in the middle of the 25 wide sample: 350 + 12 = 362, and 50 + 12 = 62 down.
    EXPECT_EQ(arrMarks[0].x0, 362);
    EXPECT_EQ(arrMarks[0].y0, 62);
    EXPECT_EQ(arrMarks[0].ulngBrush, 0xFF0000u);
    EXPECT_EQ(objPainter.Calls("FillRect")[0].ulngBrush, 0xFFFFFFu);

    // Shrinks the frame without rebuilding the rows. Row 0 ends at 75 and fits above 90, row 1
    // ends at 100 and is left out whole.
    Legend().Set_objFrame(KvRectI(350, 600, 50, 90));
    RecordingPainter objShort;
    Legend().Draw(&objShort);
    EXPECT_EQ(objShort.Calls("TextBox").size(), 1u);
}

TEST_F(LegendTest, ColumnsBreakPastTheMaximumHeight)
{
    AddItems(3);
    Legend().Set_objFrame(KvRectI(10, 600, 20, 500));
    // The limit is compared with where a row starts, not where it ends. Row 1 starts 25 below the
    // top and stays although it ends at 50; row 2 would start at 50, past 40, so it opens a column
    // at 10 + 150 = 160.
    Legend().Set_intMaxHeight(40);
    Legend().UpdateLegend();
    ASSERT_EQ(Legend().CountItems(), 3u);
    EXPECT_EQ(Legend().AtItem(0)->m_objFrame.yMin, 20);
    EXPECT_EQ(Legend().AtItem(1)->m_objFrame.yMin, 45);
    EXPECT_EQ(Legend().AtItem(2)->m_objFrame.xMin, 160);
    EXPECT_EQ(Legend().AtItem(2)->m_objFrame.yMin, 20);

    AddItems(15);
    Legend().Set_intMaxHeight(400);
    Legend().UpdateLegend();
    ASSERT_EQ(Legend().CountItems(), 18u);
    // Row 16 starts exactly 16 * 25 = 400 below the top. Equal to the limit still stays; row 17 at
    // 425 breaks.
    EXPECT_EQ(Legend().AtItem(16)->m_objFrame.xMin, 10);
    EXPECT_EQ(Legend().AtItem(16)->m_objFrame.yMin, 420);
    EXPECT_EQ(Legend().AtItem(17)->m_objFrame.xMin, 160);
    EXPECT_EQ(Legend().AtItem(17)->m_objFrame.yMin, 20);
}

TEST_F(LegendTest, HideShowAndStaleRows)
{
    AddItems(1);
    Legend().Set_objFrame(KvRectI(350, 600, 50, 125));
    Legend().UpdateLegend();
    AddItems(1);
    // The second item is on the canvas by now, but the row list still dates from the update before
    // it.
    EXPECT_EQ(Legend().CountItems(), 1u);
    RecordingPainter objPainter;
    // Cleared first, so the check after Hide shows that visibility does not count as a
    // modification.
    Legend().SetModified(false);
    Legend().Hide();
    EXPECT_FALSE(Legend().IsModified());
    EXPECT_EQ(Legend().Draw(&objPainter), 0);
    EXPECT_TRUE(objPainter.m_arrCalls.empty());
    Legend().Show();
    EXPECT_EQ(Legend().Draw(&objPainter), 1);
    EXPECT_EQ(Legend().Draw(nullptr), 0);
}
