// The workbook view: its ribbon and sheet bar, the ribbon's pictures and the
// sheet commands (add, delete, copy, paste). Each sheet starts a visualiser
// thread, so the tests keep their sheet counts small.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../gui/tests/ClipboardProbe.h"
#include "../../gui/tests/WindowRoot.h"
#include "kelbase/KelElement.h"
#include "kvcalc/KvCellData.h"
#include "kvcalc/KvSheetServer.h"
#include "kvcalc/KvSheetView.h"
#include "kvcalc/KvWorkbookView.h"
#include "kvcore/KvBitmap.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvTabBar.h"
#include "kvgui/KvTabPage.h"
#include "kvplatform/testing_services.h"
#include "kvtest/PixelCanvas.h"
#include "kvtest/Watchdog.h"

namespace {

using namespace KV::KvCalc;
using KV::KvCore::KvColor;
using KV::KvCore::KvRectI;
using KV::KvGui::KvTabBar;
using KV::KvGui::KvTabPage;

// Being initialised at namespace scope registers the environment before main() starts the tests.
// GoogleTest owns it from then on, so it must not be deleted here.
const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new kvguitest::HeadlessDisplay);

// Both x edges come before both y edges: "0,500,0,75" is 500 wide and 75 high, not a pair of
// corners.
std::string FrameText(const KvRectI& r)
{
    return std::to_string(r.xMin) + "," + std::to_string(r.xMax) + "," + std::to_string(r.yMin) + "," +
           std::to_string(r.yMax);
}

// Red is in the highest of the four bytes and alpha in the lowest, so 200,200,200,255 is packed as
// 0xC8C8C8FF. The shift binds tighter than the &, so each byte is moved down before it is masked.
std::string ColourText(const KvColor& c)
{
    const unsigned long lngRGBA = c.ToLongRGBA();
    return std::to_string(lngRGBA >> 24 & 0xFF) + "," + std::to_string(lngRGBA >> 16 & 0xFF) + "," +
           std::to_string(lngRGBA >> 8 & 0xFF) + "," + std::to_string(lngRGBA & 0xFF);
}

// Each test gets a new workbook without a parent, and the unique_ptr destroys it together with its
// sheets when the test ends. No test inherits tabs, keys or a copy buffer from another.
class Workbook : public ::testing::Test {
protected:
    void SetUp() override { m_ptrBook = std::make_unique<KvWorkbookView>(); }

    KvTabBar* Sheets() { return m_ptrBook->GetSheetBar(); }
    // Lists the keys in the map's own order, so a comparison checks order and gaps as well as the
    // number of sheets.
    std::vector<long> Keys()
    {
        std::vector<long> vecKeys;
        for (unsigned int i = 0; i < m_ptrBook->GetSheetMap()->size(); ++i)
            vecKeys.push_back(m_ptrBook->GetSheetMap()->atKey(i).m_lngX);
        return vecKeys;
    }
    // Selects a rectangle by its two corner cells, row before column. The old selection is cleared
    // first, and GetSelectedRange() comes last because both corners must be set by then; its
    // result is not needed. Giving the same cell twice selects just that cell.
    static void Select(KvSheetView* ptrSheet, long lngRow1, long lngCol1, long lngRow2, long lngCol2)
    {
        KvSheetSelection* ptrSelection = ptrSheet->GetSelection();
        ptrSelection->ClearSelection();
        ptrSelection->Set_ptrTopLeft(ptrSheet->GetCellPtr(lngRow1, lngCol1));
        ptrSelection->Set_ptrBottomRight(ptrSheet->GetCellPtr(lngRow2, lngCol2));
        ptrSelection->GetSelectedRange();
    }

    std::unique_ptr<KvWorkbookView> m_ptrBook;
};

TEST_F(Workbook, RibbonAndSheetBarAsLaidDown)
{
    EXPECT_EQ(m_ptrBook->Get_strType(), "KvWorkbookView");
    KvTabBar* ptrRibbon = m_ptrBook->GetRibbonBar();
    ASSERT_NE(ptrRibbon, nullptr);
    ASSERT_NE(Sheets(), nullptr);
    // The ribbon ends at 75 and the sheet bar starts at 100, so a new workbook has a gap of 25
    // between them. It closes once a frame is set, as the last test shows.
    EXPECT_EQ(FrameText(ptrRibbon->Get_objFrame()), "0,500,0,75");
    EXPECT_EQ(FrameText(Sheets()->Get_objFrame()), "0,500,100,500");
    for (KvTabBar* ptrBar : {ptrRibbon, Sheets()}) {
        EXPECT_EQ(ColourText(ptrBar->Get_objBackBrush().Get_objColor()), "200,200,200,255");
        EXPECT_EQ(ptrBar->Get_intTabWidth(), 150);
    }
    EXPECT_EQ(Sheets()->CountTabs(), 0);
    // Frames are listed in the order of the page's subwidgets. Comparing whole vectors also checks
    // the number of buttons, so CHART must have none.
    const struct {
        const char* szPage;
        std::vector<std::string> vecFrames;
    } arrPages[] = {
        {"FILE", {"0,50,0,50", "50,100,0,50", "100,150,0,50", "150,200,0,50", "200,250,0,50"}},
        {"SHEET", {"0,100,0,50", "100,200,0,50", "225,275,0,50", "275,325,0,50", "325,375,0,50"}},
        {"CHART", {}},
    };
    ASSERT_EQ(ptrRibbon->CountTabs(), 3);
    for (int i = 0; i < 3; ++i) {
        KvTabPage* ptrPage = ptrRibbon->AtTabPage(i);
        ASSERT_NE(ptrPage, nullptr);
        EXPECT_EQ(ptrPage->Get_strText(), arrPages[i].szPage);
        EXPECT_EQ(ColourText(ptrPage->Get_objBackBrush().Get_objColor()), "100,150,255,255");
        std::vector<std::string> vecFrames;
        for (unsigned int j = 0; j < ptrPage->CountSubWidgets(); ++j) {
            // The cast gives null for any other kind of widget, and the assertion stops the test
            // before the pointer is used.
            auto* ptrButton = dynamic_cast<KV::KvGui::KvButton*>(ptrPage->AtSubWidget(j));
            ASSERT_NE(ptrButton, nullptr);
            EXPECT_EQ(ColourText(ptrButton->Get_objBackBrush().Get_objColor()), "200,200,200,255");
            vecFrames.push_back(FrameText(ptrButton->Get_objFrame()));
        }
        EXPECT_EQ(vecFrames, arrPages[i].vecFrames) << arrPages[i].szPage;
    }
}

TEST(WorkbookPictures, TenLoadFromTheLibraryAtTheirSizes)
{
    // Each entry is a resource number with the width and height in pixels. The list skips 9104,
    // which serves below as the number without a picture.
    const struct {
        unsigned int uintId;
        long lngWidth, lngHeight;
    } arrCases[] = {{9101, 105, 99},  {9102, 109, 109}, {9103, 103, 108}, {9105, 103, 108}, {9106, 105, 103},
                    {9107, 259, 169}, {9108, 260, 169}, {9109, 137, 124}, {9110, 128, 127}, {9111, 141, 127}};
    for (const auto& objCase : arrCases) {
        KV::KvCore::KvBitmap objBitmap;
        // The number must be set before Load(), which receives only the name of the library.
        objBitmap.m_intResourceID = objCase.uintId;
        objBitmap.Load("kvcalc.dll");
        ASSERT_TRUE(objBitmap.IsLoaded()) << objCase.uintId;
        EXPECT_EQ(objBitmap.m_objBmpInfo.bmWidth, objCase.lngWidth) << objCase.uintId;
        EXPECT_EQ(objBitmap.m_objBmpInfo.bmHeight, objCase.lngHeight) << objCase.uintId;
    }
    KV::KvCore::KvBitmap objMissing;
    objMissing.m_intResourceID = 9104;
    objMissing.Load("kvcalc.dll");
    // Load() reports nothing that this test reads; IsLoaded() is how a missing picture is noticed.
    EXPECT_FALSE(objMissing.IsLoaded());
}

TEST_F(Workbook, ButtonsShowTheirPictures)
{
    // A plain grey button would paint its face in one colour: a picture
    // gives it several, among them darker ink.
    for (int intPage = 0; intPage < 2; ++intPage) {
        // Only FILE and SHEET are visited, because CHART has no buttons.
        KvTabPage* ptrPage = m_ptrBook->GetRibbonBar()->AtTabPage(intPage);
        for (unsigned int j = 0; j < ptrPage->CountSubWidgets(); ++j) {
            KV::KvCore::KvWidget* ptrButton = ptrPage->AtSubWidget(j);
            // Shown explicitly, so that the result does not depend on which ribbon page is
            // selected.
            ptrButton->Show();
            const KvRectI objFrame = ptrButton->Get_objFrame();
            // The button is painted at its place within the page, so the canvas must reach past
            // the furthest edges, 375 across and 50 down.
            kvtest::PixelCanvas objCanvas(400, 60);
            objCanvas.Paint(*ptrButton);
            int intDark = 0;
            int intOther = 0;
            // Five pixels are left out on each side so that the button's border does not count as
            // picture. A button of 50 by 50 leaves 40 by 40, or 1600 pixels.
            for (long y = objFrame.yMin + 5; y < objFrame.yMax - 5; ++y)
                for (long x = objFrame.xMin + 5; x < objFrame.xMax - 5; ++x) {
                    const COLORREF c = GetPixel(objCanvas.DC(), static_cast<int>(x), static_cast<int>(y));
                    // The grey face adds up to 600, so a sum below 300 is clearly darker than it.
                    // Such a pixel also counts as other than grey below.
                    if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 300)
                        ++intDark;
                    if (c != RGB(200, 200, 200))
                        ++intOther;
                }
            EXPECT_GT(intDark, 20) << ptrPage->Get_strText() << " button " << j;
            EXPECT_GT(intOther, 200) << ptrPage->Get_strText() << " button " << j;
        }
    }
}

TEST_F(Workbook, AddsKeysSheetsAndTabs)
{
    // The click handlers are called directly, so no mouse event or window is needed.
    for (int i = 0; i < 3; ++i)
        m_ptrBook->OnSheetAdd_Click();
    EXPECT_EQ(Keys(), (std::vector<long>{0, 1, 2}));
    EXPECT_EQ(m_ptrBook->CountSheets(), 3);
    ASSERT_EQ(Sheets()->CountTabs(), 3);
    for (int i = 0; i < 3; ++i) {
        KvTabPage* ptrPage = Sheets()->AtTabPage(i);
        EXPECT_EQ(ptrPage->Get_strText(), "NewSheet");
        EXPECT_EQ(ptrPage->Get_strType(), "KvTabSheetView");
        KvSheetView* ptrSheet = m_ptrBook->GetSheetPtr(static_cast<unsigned int>(i));
        ASSERT_NE(ptrSheet, nullptr);
        // The sheet found by its index sits in the tab page of the same index; the map and the tab
        // bar must stay in step for this to hold.
        EXPECT_EQ(ptrSheet->Get_ptrParent(), ptrPage);
        EXPECT_EQ(ptrSheet->CountRows(), 50);
        EXPECT_EQ(ptrSheet->CountColumns(), 25);
        EXPECT_EQ(FrameText(ptrSheet->Get_objFrame()), "0,501,0,376");
    }
    // The middle one goes: keys close up, the next Add takes the next key.
    Sheets()->SetSelTab(1);
    // Delete acts on the selected tab, here the middle of three.
    m_ptrBook->OnSheetDelete_Click();
    // The sheet that had key 2 now has key 1, so keys still match tab positions. The next Add can
    // then use the number of sheets as its key without meeting one already in use.
    EXPECT_EQ(Keys(), (std::vector<long>{0, 1}));
    EXPECT_EQ(Sheets()->GetSelTab(), 1) << "a Delete before the last tab keeps the index";
    m_ptrBook->OnSheetAdd_Click();
    EXPECT_EQ(Keys(), (std::vector<long>{0, 1, 2}));
    EXPECT_EQ(Sheets()->CountTabs(), 3);
    // A renamed sheet's tab shows the name at the next paint.
    m_ptrBook->GetSheetPtr(0)->Set_strName("Alpha");
    // The canvas can be far smaller than the workbook, because only the effect of painting on the
    // tab text matters and no pixel is read.
    kvtest::PixelCanvas objCanvas(20, 20);
    EXPECT_EQ(objCanvas.Paint(*m_ptrBook), 1);
    EXPECT_EQ(Sheets()->AtTabPage(0)->Get_strText(), "Alpha");
}

TEST_F(Workbook, DeletingTheLastTabSelectsTheNewLast)
{
    for (int i = 0; i < 3; ++i)
        m_ptrBook->OnSheetAdd_Click();
    // Kept from before the deletion, to show that the remaining sheet is the same object and not a
    // rebuilt one.
    KvSheetView* ptrSecond = m_ptrBook->GetSheetPtr(1);
    Sheets()->SetSelTab(2);
    m_ptrBook->OnSheetDelete_Click();
    EXPECT_EQ(Sheets()->CountTabs(), 2);
    // Index 2 no longer exists with two tabs left, so the selection moves to 1, and that page must
    // also be made visible.
    EXPECT_EQ(Sheets()->GetSelTab(), 1);
    EXPECT_TRUE(Sheets()->AtTabPage(1)->GetVisible());
    EXPECT_EQ(ptrSecond->Get_ptrParent(), Sheets()->AtTabPage(1));
    // The remaining two, then nothing: no tab, no crash.
    m_ptrBook->OnSheetDelete_Click();
    m_ptrBook->OnSheetDelete_Click();
    EXPECT_EQ(Sheets()->CountTabs(), 0);
    EXPECT_EQ(m_ptrBook->CountSheets(), 0);
    // No sheet is selected any more, so each handler has nothing to work on and must simply
    // return.
    m_ptrBook->OnSheetDelete_Click();
    m_ptrBook->OnSheetCopy_Click();
    m_ptrBook->OnSheetPaste_Click();
}

TEST_F(Workbook, DeletedSheetLeavesTheServer)
{
    KvSheetServer* ptrServer = KvSheetServer::GetServerPtr();
    // Taken before the sheet is added, so threads that were already running are part of the
    // baseline.
    const size_t uintThreads = kvp::testing::ThreadHandleCount();
    m_ptrBook->OnSheetAdd_Click();
    ASSERT_GT(kvp::testing::ThreadHandleCount(), uintThreads) << "the sheet's visualiser runs a thread";
    // The server finds sheets by name, and new sheets all start as NewSheet, so a name of its own
    // is needed to follow this one.
    m_ptrBook->GetSheetPtr(0)->Set_strName("GoneSheet");
    ASSERT_TRUE(ptrServer->DoesSheetExist("GoneSheet"));
    Sheets()->SetSelTab(0);
    m_ptrBook->OnSheetDelete_Click();
    EXPECT_FALSE(ptrServer->DoesSheetExist("GoneSheet"));
    EXPECT_EQ(ptrServer->GetSheetPtr("GoneSheet"), nullptr);
    // The count may fall a moment after the deletion returns, so the test waits for it instead of
    // comparing once.
    EXPECT_TRUE(kvtest::WaitUntil([&] { return kvp::testing::ThreadHandleCount() == uintThreads; }))
        << "its thread has ended";
}

TEST_F(Workbook, CopyAndPasteBetweenSheets)
{
    // Sheets created directly also get their tabs, in order of creation: tab 0 is ptrFrom and tab
    // 1 is ptrTo.
    KvSheetView* ptrFrom = m_ptrBook->CreateSheet();
    KvSheetView* ptrTo = m_ptrBook->CreateSheet();
    ptrFrom->SetText(10, 1, "p");
    ptrFrom->SetText(10, 2, "q");
    ptrFrom->SetText(11, 1, "r");
    ptrFrom->SetText(11, 2, "s");
    // One coloured cell shows that a paste carries the colour along with the text.
    ptrFrom->GetCellPtr(11, 2)->m_objColor = KvColor(255, 0, 0, 255);
    Select(ptrFrom, 10, 1, 11, 2);
    Sheets()->SetSelTab(0);
    m_ptrBook->OnSheetCopy_Click();
    EXPECT_EQ(m_ptrBook->GetCopySelection()->CountCells(), 4);
    // The buffer refers to the cells: an edit before the paste is pasted.
    ptrFrom->SetText(10, 1, "P");
    // One selected cell is enough as a target: it takes the top left of the block and the rest
    // keeps its offsets. The source cell 11,2 lies one row down and one column right of 10,1, so
    // it lands at 4,4.
    Select(ptrTo, 3, 3, 3, 3);
    Sheets()->SetSelTab(1);
    m_ptrBook->OnSheetPaste_Click();
    EXPECT_EQ(ptrTo->GetText(3, 3), "P");
    EXPECT_EQ(ptrTo->GetText(3, 4), "q");
    EXPECT_EQ(ptrTo->GetText(4, 3), "r");
    EXPECT_EQ(ptrTo->GetText(4, 4), "s");
    EXPECT_EQ(ColourText(ptrTo->GetCellPtr(4, 4)->m_objColor), "255,0,0,255");
    // The source cell is in row 10, so copying every field of it would have put 10 here.
    EXPECT_EQ(ptrTo->GetCellPtr(3, 3)->m_lngRow, 3) << "the cell keeps its place";

    // A block pasted over its own source reads the block before writing.
    ptrFrom->SetText(10, 1, "p");
    Sheets()->SetSelTab(0);
    // The selection in ptrFrom has not changed since the first copy, so the same four cells are
    // taken again.
    m_ptrBook->OnSheetCopy_Click();
    // The target 11,2 is also the last cell of the source. Writing cell by cell would put p there
    // before its s had been read, and 12,3 would then receive p.
    Select(ptrFrom, 11, 2, 11, 2);
    m_ptrBook->OnSheetPaste_Click();
    EXPECT_EQ(ptrFrom->GetText(11, 2), "p");
    EXPECT_EQ(ptrFrom->GetText(11, 3), "q");
    EXPECT_EQ(ptrFrom->GetText(12, 2), "r");
    EXPECT_EQ(ptrFrom->GetText(12, 3), "s");

    // Only the rows that fit land at the last row.
    Select(ptrTo, 49, 1, 49, 1);
    // A new sheet has 50 rows counted from 0, so 49 is the last one, and the second row of the
    // block, r and s, has nowhere to go.
    Sheets()->SetSelTab(1);
    m_ptrBook->OnSheetPaste_Click();
    EXPECT_EQ(ptrTo->GetText(49, 1), "p");
    EXPECT_EQ(ptrTo->GetText(49, 2), "q");

    // Any Delete empties the buffer.
    m_ptrBook->OnSheetDelete_Click();
    // The deleted sheet was ptrTo, while the buffer's cells belong to ptrFrom and still exist; the
    // buffer is emptied all the same.
    EXPECT_EQ(m_ptrBook->GetCopySelection()->CountCells(), 0);
}

// The copy buffer refers to the source cells: when they go (a resize, a
// load, the sheet's end) it forgets them and Paste does nothing.
TEST_F(Workbook, CopyBufferForgetsCellsThatGo)
{
    KvSheetView* ptrFrom = m_ptrBook->CreateSheet();
    KvSheetView* ptrTo = m_ptrBook->CreateSheet();
    // Copies one cell, runs the given step, then pastes into the other sheet. The target text is
    // written after the step, so "before" remains only if the paste wrote nothing.
    auto CopyThenPaste = [&](const std::function<void()>& fnBetween) {
        ptrFrom->SetText(1, 1, "from");
        Select(ptrFrom, 1, 1, 1, 1);
        Sheets()->SetSelTab(0);
        m_ptrBook->OnSheetCopy_Click();
        // A failed assertion leaves only the lambda, so the checks after the call still run.
        ASSERT_EQ(m_ptrBook->GetCopySelection()->CountCells(), 1);
        fnBetween();
        ptrTo->SetText(2, 2, "before");
        Select(ptrTo, 2, 2, 2, 2);
        Sheets()->SetSelTab(1);
        m_ptrBook->OnSheetPaste_Click();
    };
    // Cell 1,1 would still fit in a sheet of 6 by 6, but the resize counts as the end of the old
    // cells, so the buffer must not hold on to them.
    CopyThenPaste([&] { ptrFrom->Resize(6, 6); });
    EXPECT_EQ(m_ptrBook->GetCopySelection()->CountCells(), 0);
    EXPECT_EQ(ptrTo->GetText(2, 2), "before");

    // Loading replaces the contents of ptrFrom with those of a separate sheet. Save() and Load()
    // must use the same element name for the sheet to be found.
    CopyThenPaste([&] {
        KEL::KelElement objRoot;
        KvSheetView objOther;
        objOther.Resize(7, 7);
        objOther.SetText(1, 1, "loaded");
        objOther.Save(&objRoot, "m_objSheet", true);
        ASSERT_EQ(ptrFrom->Load(&objRoot, "m_objSheet"), 1);
    });
    EXPECT_EQ(m_ptrBook->GetCopySelection()->CountCells(), 0);
    EXPECT_EQ(ptrTo->GetText(2, 2), "before");

    // A copy from the other sheet stops listening to the first.
    CopyThenPaste([] {});
    // With nothing in between the paste does arrive, so the two results above come from the
    // emptied buffer and not from a mistake in the helper.
    EXPECT_EQ(ptrTo->GetText(2, 2), "from");
    Select(ptrTo, 3, 3, 3, 3);
    // The helper left tab 1 selected, so this copy takes cell 3,3 of ptrTo and replaces the cell
    // of ptrFrom in the buffer.
    m_ptrBook->OnSheetCopy_Click();
    // The buffer now holds a cell of the other sheet, so a resize here must not empty it.
    ptrFrom->Resize(5, 5);
    EXPECT_EQ(m_ptrBook->GetCopySelection()->CountCells(), 1);
    // The workbook ends with a full buffer: its sheets go first.
}

// Cut goes through the sheet to the clipboard; the copy buffer keeps what
// the last Copy took.
TEST_F(Workbook, CutLeavesTheCopyBuffer)
{
    // The clipboard is reached through the window of the root.
    kvguitest::WindowRoot objRoot(KvRectI(0, 599, 0, 599));
    // The fixture's workbook has no parent and therefore no window, so this test builds a second
    // one under the root.
    auto* ptrBook = new KvWorkbookView(&objRoot);
    objRoot.AddSubWidget(ptrBook);
    // No tab is selected by hand before the copy below, so the first sheet must become the current
    // one when it is created.
    KvSheetView* ptrSheet = ptrBook->CreateSheet();
    ptrSheet->SetText(1, 1, "copied");
    ptrSheet->SetText(2, 1, "cut");
    Select(ptrSheet, 1, 1, 1, 1);
    ptrBook->OnSheetCopy_Click();
    Select(ptrSheet, 2, 1, 2, 1);
    ptrBook->OnSheetCut_Click();
    // A single cell arrives on the clipboard as its text followed by a line feed.
    EXPECT_EQ(kvguitest::ClipboardText(), "cut\n");
    EXPECT_EQ(ptrSheet->GetText(2, 1), "");
    EXPECT_EQ(ptrBook->GetCopySelection()->CountCells(), 1);
    Select(ptrSheet, 3, 1, 3, 1);
    // The clipboard holds "cut" at this point, so getting "copied" shows that Paste reads the
    // workbook's own buffer.
    ptrBook->OnSheetPaste_Click();
    EXPECT_EQ(ptrSheet->GetText(3, 1), "copied");
}

TEST_F(Workbook, FrameNeverBelowItsMinimum)
{
    m_ptrBook->Set_objFrame(KvRectI(0, 300, 0, 200));
    // The requested 300 by 200 is too small in both directions, and both are raised to 500.
    EXPECT_EQ(FrameText(m_ptrBook->Get_objFrame()), "0,500,0,500");
    EXPECT_EQ(FrameText(m_ptrBook->GetRibbonBar()->Get_objFrame()), "0,500,0,75");
    // The bars are laid out from the raised size: the sheet bar starts where the ribbon ends and
    // fills the height down to 500, not to the requested 200.
    EXPECT_EQ(FrameText(Sheets()->Get_objFrame()), "0,500,75,500");
}

} // namespace
