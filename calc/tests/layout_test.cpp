// Where the sheet view puts its top bar, bars and cells, and how it scrolls.
// One view serves the suite (each view is a dialog window with a thread).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalcTestSupport.h"
#include "kelbase/KelHasSlots.h"
#include "kvcalc/KvCellData.h"
#include "kvcalc/KvSheetView.h"

using namespace KV::KvCalc;
using KV::KvCore::KvRectI;

namespace {

// The top-bar widgets, which only the view itself lays out.
class OpenSheet : public KvSheetView {
public:
    KvRectI SheetMenu() const { return m_objSheetMenu.Get_objFrame(); }
    KvRectI CellMenu() const { return m_objCellMenu.Get_objFrame(); }
    KvRectI Label() const { return m_objFormulaLabel.Get_objFrame(); }
    KvRectI FormulaLine() const { return m_objFormulaEdit.Get_objFrame(); }
    const KV::KvGui::KvMenu& Menu(bool blnSheet) const { return blnSheet ? m_objSheetMenu : m_objCellMenu; }
    const KV::KvGui::KvLabel& FormulaLabel() const { return m_objFormulaLabel; }
    const KV::KvGui::KvSimpleTextEdit& FormulaEdit() const { return m_objFormulaEdit; }
    // Row 0 and column 0 hold the headers and stay in place, so an unscrolled view has 1 as its
    // first row and column.
    long FirstRow() const { return m_lngFirstRow; }
    long LastRow() const { return m_lngLastRow; }
    long FirstCol() const { return m_lngFirstCol; }
    long LastCol() const { return m_lngLastCol; }
};

// Counts what the view emits. It derives from KelHasSlots so that its methods can be connected to
// the view's signals.
struct SignalCounter : public KEL::KelHasSlots {
    int intHoriz = 0;
    int intVert = 0;
    std::vector<std::pair<int, int>> vecScrolled;
    void OnHoriz() { ++intHoriz; }
    void OnVert() { ++intVert; }
    void OnScrolled(int intH, int intV) { vecScrolled.emplace_back(intH, intV); }
};

// The order is that of the KvRectI constructor, both x edges before both y edges. As a vector, a
// failed comparison prints all four numbers.
std::vector<long> Edges(const KvRectI& objRect) { return {objRect.xMin, objRect.xMax, objRect.yMin, objRect.yMax}; }

std::vector<long> Brush(const KV::KvCore::KvBrush& objBrush)
{
    const KV::KvCore::KvColor objColor = objBrush.Get_objColor();
    return {objColor.m_intRed, objColor.m_intGreen, objColor.m_intBlue, objColor.m_intAlpha};
}

// Shares one view between the tests, so whatever a test leaves behind in it reaches the next one.
// SetUp restores only the sheet size, the scroll position and the frame.
class SheetLayout : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_ptrSheet = new OpenSheet(); }
    static void TearDownTestSuite()
    {
        delete s_ptrSheet;
        s_ptrSheet = nullptr;
    }
    void SetUp() override
    {
        // Resize also scrolls back to the first row and column, which undoes the scrolling of an
        // earlier test. The 21 rows and columns include the headers, leaving 1 to 20 for cells.
        ASSERT_EQ(s_ptrSheet->Resize(21, 21), 1);
        // The frame has to be set again because tests change it; the row and column numbers
        // expected below depend on this size.
        s_ptrSheet->Set_objFrame(KvRectI(0, 999, 0, 324));
    }
    static OpenSheet* s_ptrSheet;
};

OpenSheet* SheetLayout::s_ptrSheet = nullptr;

} // namespace

TEST_F(SheetLayout, TopBarAndBarsFollowTheFrame)
{
    // Both scroll bars are 25 thick: the vertical one starts at 999 - 25 = 974, the horizontal one
    // at 799 - 25 = 774. The formula line takes the width left between the label and the vertical
    // bar.
    s_ptrSheet->Set_objFrame(KvRectI(0, 999, 0, 799));
    EXPECT_EQ(Edges(s_ptrSheet->SheetMenu()), (std::vector<long>{0, 100, 0, 25}));
    EXPECT_EQ(Edges(s_ptrSheet->CellMenu()), (std::vector<long>{100, 150, 0, 25}));
    EXPECT_EQ(Edges(s_ptrSheet->Label()), (std::vector<long>{150, 200, 0, 25}));
    EXPECT_EQ(Edges(s_ptrSheet->FormulaLine()), (std::vector<long>{200, 974, 0, 25}));
    EXPECT_EQ(Edges(s_ptrSheet->GetVertScrollBar()->Get_objFrame()), (std::vector<long>{974, 999, 0, 774}));
    EXPECT_EQ(Edges(s_ptrSheet->GetHorizScrollBar()->Get_objFrame()), (std::vector<long>{0, 974, 774, 799}));
    EXPECT_EQ(Edges(s_ptrSheet->Get_objViewFrame()), (std::vector<long>{0, 974, 0, 774}));

    EXPECT_EQ(s_ptrSheet->Menu(true).Get_strText(), "Sheet");
    EXPECT_EQ(s_ptrSheet->Menu(false).Get_strText(), "Cell");
    // The menu width is a value of its own, not the width of the frames above, which are 100 and
    // 50.
    EXPECT_EQ(s_ptrSheet->Menu(true).Get_intWidth(), 150);
    EXPECT_EQ(s_ptrSheet->Menu(false).Get_intWidth(), 150);
    EXPECT_EQ(Brush(s_ptrSheet->Menu(true).Get_objBackBrush()), (std::vector<long>{200, 200, 200, 255}));
    EXPECT_EQ(Brush(s_ptrSheet->Menu(false).Get_objBackBrush()), (std::vector<long>{200, 200, 200, 255}));
    EXPECT_EQ(s_ptrSheet->FormulaLabel().Get_strText(), "  F(x):");
    EXPECT_EQ(Brush(s_ptrSheet->FormulaLabel().Get_objBackBrush()), (std::vector<long>{0, 0, 255, 255}));
    EXPECT_EQ(Brush(s_ptrSheet->FormulaEdit().Get_objBackBrush()), (std::vector<long>{100, 150, 255, 255}));
    EXPECT_EQ(s_ptrSheet->FormulaEdit().Get_ptrParent(), s_ptrSheet);

    // Too narrow or too low: stored, nothing laid out.
    for (const KvRectI& objSmall : {KvRectI(10, 209, 0, 500), KvRectI(0, 500, 10, 109)}) {
        // The edges lie 199 apart in x for the first frame and 99 apart in y for the second, each
        // just under a round limit.
        s_ptrSheet->Set_objFrame(objSmall);
        EXPECT_EQ(Edges(s_ptrSheet->Get_objFrame()), Edges(objSmall));
        // These are still the numbers of the 999 by 799 frame, which shows that the widgets were
        // left where they were.
        EXPECT_EQ(Edges(s_ptrSheet->FormulaLine()), (std::vector<long>{200, 974, 0, 25}));
        EXPECT_EQ(Edges(s_ptrSheet->GetVertScrollBar()->Get_objFrame()), (std::vector<long>{974, 999, 0, 774}));
    }
}

TEST_F(SheetLayout, CellsThatFitAreShownAndTheRestHidden)
{
    EXPECT_EQ(s_ptrSheet->GetScrollVertMin(), 0);
    // The highest scroll value is the row count less one: 21 - 1 = 20.
    EXPECT_EQ(s_ptrSheet->GetScrollVertMax(), 20);
    EXPECT_EQ(s_ptrSheet->GetScrollHorizMax(), 20);
    EXPECT_EQ(s_ptrSheet->FirstRow(), 1);
    EXPECT_EQ(s_ptrSheet->FirstCol(), 1);
    // Rows are 25 high and columns 50 wide. Row 11 spans 275 to 300 and is still shown, while row
    // 12 would begin at 300. Column 18 ends at 950; column 19 would need 1000, past the vertical
    // bar at 974.
    EXPECT_EQ(s_ptrSheet->LastRow(), 11);
    EXPECT_EQ(s_ptrSheet->LastCol(), 18);
    EXPECT_EQ(Edges(s_ptrSheet->GetCellRect(11, 1)), (std::vector<long>{50, 100, 275, 300}));
    // A hidden cell reports an all-zero rectangle, and so does a position outside the sheet, such
    // as 99, 99 below. The rectangle alone cannot tell the two apart.
    EXPECT_EQ(Edges(s_ptrSheet->GetCellRect(12, 1)), (std::vector<long>{0, 0, 0, 0}));
    EXPECT_FALSE(s_ptrSheet->GetCellPtr(12, 1)->m_blnVisible);
    EXPECT_EQ(Edges(s_ptrSheet->GetCellRect(1, 18)), (std::vector<long>{900, 950, 25, 50}));
    EXPECT_FALSE(s_ptrSheet->GetCellPtr(1, 19)->m_blnVisible);
    EXPECT_EQ(Edges(s_ptrSheet->GetCellRect(0, 0)), (std::vector<long>{0, 50, 0, 25}));
    EXPECT_EQ(Edges(s_ptrSheet->GetCellRect(99, 99)), (std::vector<long>{0, 0, 0, 0}));
    const KV::KvCore::KvPoint3DI objOrigin = s_ptrSheet->GetCellOrigin(11, 1);
    EXPECT_EQ(std::vector<long>({objOrigin.x, objOrigin.y}), std::vector<long>({50, 275}));

    // Row 4 moves to the place of row 1, directly under the header row, which does not scroll.
    s_ptrSheet->ScrollVertical(3);
    EXPECT_EQ(s_ptrSheet->FirstRow(), 4);
    EXPECT_EQ(Edges(s_ptrSheet->GetCellRect(4, 1)), (std::vector<long>{50, 100, 25, 50}));
    EXPECT_EQ(Edges(s_ptrSheet->GetCellRect(0, 1)), (std::vector<long>{50, 100, 0, 25}));
    for (long lngRow = 1; lngRow <= 3; ++lngRow)
        EXPECT_FALSE(s_ptrSheet->GetCellPtr(lngRow, 1)->m_blnVisible) << lngRow;
    // The bar's own value did not take part: the view moved.
    s_ptrSheet->ScrollVertical(21);
    // 21 is above the maximum of 20, so the request is ignored rather than cut down to 20.
    EXPECT_EQ(s_ptrSheet->FirstRow(), 4);
}

TEST_F(SheetLayout, HeadersTurnGreyAndZeroWidthsStayVisible)
{
    KvCellData* ptrHeader = s_ptrSheet->GetCellPtr(0, 2);
    KvCellData* ptrBody = s_ptrSheet->GetCellPtr(2, 2);
    // Header and body cell start out in the same red, so a difference afterwards comes from the
    // new layout that SetColumnWidth causes.
    ptrHeader->m_objColor = KV::KvCore::KvColor(255, 0, 0, 255);
    ptrBody->m_objColor = KV::KvCore::KvColor(255, 0, 0, 255);
    ASSERT_EQ(s_ptrSheet->SetColumnWidth(2, 0), 1);
    // Layout paints headers in grey 200 over any colour set before; body cells keep theirs.
    EXPECT_EQ(ptrHeader->m_objColor.m_intRed, 200);
    EXPECT_EQ(ptrHeader->m_objColor.m_intGreen, 200);
    EXPECT_EQ(ptrBody->m_objColor.m_intGreen, 0);
    const KvRectI objRect = s_ptrSheet->GetCellRect(2, 2);
    // The width is zero, but the cell still counts as shown. Hidden cells have equal edges too, so
    // m_blnVisible is what separates the cases.
    EXPECT_EQ(objRect.xMin, objRect.xMax);
    EXPECT_TRUE(ptrBody->m_blnVisible);
    // An empty column takes no room: column 3 begins at the same x as column 2.
    EXPECT_EQ(s_ptrSheet->GetCellRect(2, 3).xMin, objRect.xMax);
}

TEST_F(SheetLayout, ScrollingEmitsItsSignals)
{
    SignalCounter objCounter;
    s_ptrSheet->m_sigHorizScrolled.SlotConnect(&objCounter, &SignalCounter::OnHoriz);
    s_ptrSheet->m_sigVertScrolled.SlotConnect(&objCounter, &SignalCounter::OnVert);
    s_ptrSheet->m_sigScrolled.SlotConnect(&objCounter, &SignalCounter::OnScrolled);

    // A scroll by nothing is valid and still emits all three signals once.
    s_ptrSheet->Scroll(0, 0);
    EXPECT_EQ(objCounter.intHoriz, 1);
    EXPECT_EQ(objCounter.intVert, 1);
    EXPECT_EQ(objCounter.vecScrolled, (std::vector<std::pair<int, int>>{{0, 0}}));

    // One amount out of range rejects the whole call, so the valid half does not move and no
    // signal goes out. The horizontal amount comes first.
    s_ptrSheet->Scroll(-1, 21);
    s_ptrSheet->Scroll(21, -1);
    EXPECT_EQ(objCounter.intHoriz, 1);
    EXPECT_EQ(objCounter.intVert, 1);
    EXPECT_EQ(objCounter.vecScrolled.size(), 1u);

    // Scrolling one way emits that direction's signal and the combined one, with 0 for the other
    // direction.
    s_ptrSheet->ScrollVertical(3);
    EXPECT_EQ(objCounter.intVert, 2);
    EXPECT_EQ(objCounter.intHoriz, 1);
    EXPECT_EQ(objCounter.vecScrolled.back(), std::make_pair(0, 3));

    // Scroll moves the cells only.
    s_ptrSheet->Scroll(2, 1);
    // Amounts add to the present position: column 1 + 2 = 3, and row 4, reached by the scroll
    // before, + 1 = 5.
    EXPECT_EQ(s_ptrSheet->FirstCol(), 3);
    EXPECT_EQ(s_ptrSheet->FirstRow(), 5);
    EXPECT_EQ(s_ptrSheet->GetVertScrollBar()->Get_intValue(), 0);
    EXPECT_EQ(s_ptrSheet->GetHorizScrollBar()->Get_intValue(), 0);
    EXPECT_EQ(objCounter.vecScrolled.back(), std::make_pair(2, 1));
    // The view outlives objCounter, so the connections are cut before the counter goes out of
    // scope. The checks above use EXPECT, which lets a failing test still get here.
    s_ptrSheet->m_sigHorizScrolled.SlotDisconnect(&objCounter);
    s_ptrSheet->m_sigVertScrolled.SlotDisconnect(&objCounter);
    s_ptrSheet->m_sigScrolled.SlotDisconnect(&objCounter);
}

TEST_F(SheetLayout, ResizeScrollsBothBarsBackAndTracesIt)
{
    // Created before the first traced call, since the trace is read back by its bare file name.
    // The Resize in SetUp ran earlier and is not among the expected lines.
    kvcalctest::FreshDirectory objDirectory;
    ASSERT_TRUE(objDirectory.Ready());
    s_ptrSheet->ScrollVertical(3);
    ASSERT_EQ(s_ptrSheet->Resize(8, 8), 1);
    EXPECT_EQ(s_ptrSheet->FirstRow(), 1);
    EXPECT_EQ(s_ptrSheet->GetScrollVertMax(), 7);
    // The first line comes from the direct ScrollVertical(3), the other two from Resize, which
    // scrolls vertically first and then horizontally.
    EXPECT_EQ(kvcalctest::FileLines("KvSheetView.txt"),
              (std::vector<std::string>{"ScrollVertical reached", "ScrollVertical reached", "ScrollHorizontal reached"}));
}
