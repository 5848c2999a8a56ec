// The grid view in the focus search, its press handling and selection
// signal, and what it paints: pixels on a memory canvas, and a whole round
// of real window messages on a headless dialog.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ClipboardProbe.h"
#include "WindowRoot.h"

#include "kelbase/KelHasSlots.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KvAsyncKey.h"
#include "kvgui/KvDialog.h"
#include "kvgui/KvGridCell.h"
#include "kvgui/KvGridSelection.h"
#include "kvgui/KvGridView.h"
#include "kvplatform/testing.h"
#include "kvtest/PixelCanvas.h"
#include "kvtest/Watchdog.h"

using KV::KvCore::KvEvent;
using KV::KvCore::KvPoint3DI;
using KV::KvCore::KvRectI;
using KV::KvCore::KvWidget;
using KV::KvGui::KvGridCell;
using KV::KvGui::KvGridView;
using kvguitest::MouseEvent;
using kvguitest::WindowRoot;

namespace {

// Drives a grid at three depths: the focus search alone, the search followed by the hit widget's
// handler, and injected mouse and key messages on a dialog. The fixture nests the grid in a parent
// under a root, so a window point is right only if all the offsets are added up. A slot counts
// selection signals, and pixel checks look for the orange selection outline. The headless display
// is registered during static initialisation, before any test can need it.
const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new kvguitest::HeadlessDisplay);
// The selection outline's colour. The tests expect it nowhere else in a grid, so counting it over
// the whole canvas finds stray outlines.
const COLORREF ORANGE = RGB(255, 200, 15);

// Derives from KelHasSlots so that a signal can be connected to its method. It counts emissions,
// which also shows when a press stays silent.
class SelectionCounter : public KEL::KelHasSlots {
public:
    void Changed() { ++m_intChanged; }
    int m_intChanged = 0;
};

// A 3 x 3 grid at (20, 10) inside a parent at (100, 50) under a window root:
// cells of 50 x 25, so cell (r, c) is centred at window (145 + 50 c, 72 + 25 r).
class GridInputFixture : public ::testing::Test {
protected:
    GridInputFixture() : m_objRoot(KvRectI(0, 599, 0, 399))
    {
        m_ptrParent = new KvWidget;
        // Child frames are relative to the parent: with the grid's (20, 10) added, the grid's
        // corner lies at window (120, 60).
        m_ptrParent->Set_objFrame(KvRectI(100, 590, 50, 390));
        m_objRoot.AddSubWidget(m_ptrParent);
        m_ptrGrid = new KvGridView;
        m_ptrGrid->Set_objFrame(KvRectI(20, 420, 10, 260));
        m_ptrParent->AddSubWidget(m_ptrGrid);
        // Resized after the frame is set, so there is room to lay the cells out. They take 150 x
        // 75 of the grid, and the rest is background.
        m_ptrGrid->Resize(3, 3);
        m_ptrGrid->m_sigSelectionChanged.SlotConnect(&m_objCounter, &SelectionCounter::Changed);
    }
    ~GridInputFixture() override
    {
        // Key states and the caret outlive a single test, so both are cleared for the next one.
        kvp::testing::ResetInput();
        DestroyCaret();
        // Deletes the grid while m_objCounter, connected to its signal, still exists; members are
        // destroyed after this body.
        m_ptrParent->DeleteAllSubWidgets();
    }
    // The focus search and the handler, as the window's loop runs them.
    KvWidget* Press(int intX, int intY, bool blnShift = false)
    {
        // Set before the search and the handler run, because Shift is read from the key state
        // while the press is handled.
        kvp::testing::SetKeyState(VK_SHIFT, blnShift);
        KvWidget* ptrHit = m_objRoot.SetFocusWidget(KvPoint3DI(intX, intY, 0));
        KvEvent objPress = MouseEvent(KV::KvCore::MouseLeftPress, intX, intY);
        // A point that hits nothing gives null, and the press is then dropped.
        if (ptrHit)
            ptrHit->HandleEvent(&objPress);
        kvp::testing::SetKeyState(VK_SHIFT, false);
        return ptrHit;
    }
    // Returned as KvWidget, the type Press returns, so the two can be compared directly.
    KvWidget* Cell(long r, long c) { return m_ptrGrid->GetCellPtr(r, c); }
    // Parent 100, grid 20 and half a 50-wide cell: 100 + 20 + 25 = 145.
    static int CellX(long c) { return 145 + 50 * static_cast<int>(c); }
    // Parent 50, grid 10 and half of 25 rounded down: 50 + 10 + 12 = 72.
    static int CellY(long r) { return 72 + 25 * static_cast<int>(r); }

    WindowRoot m_objRoot;
    KvWidget* m_ptrParent;
    KvGridView* m_ptrGrid;
    SelectionCounter m_objCounter;
};

} // namespace

TEST_F(GridInputFixture, FocusSearchFindsBarsCellsAndTheGridInWindowCoordinates)
{
    struct {
        const char* szWhat;
        int intX, intY;
        // A std::function gives the lambdas one result type, though they return a bar, a cell, the
        // grid or nullptr.
        std::function<KvWidget*()> fnWant;
    } arrCases[] = {
        {"vertical bar", 510, 150, [&] { return m_ptrGrid->GetVertScrollBar(); }},
        {"horizontal bar", 200, 300, [&] { return m_ptrGrid->GetHorizScrollBar(); }},
        {"cell (1, 1)", CellX(1), CellY(1), [&] { return Cell(1, 1); }},
        {"cell (2, 0)", CellX(0), CellY(2), [&] { return Cell(2, 0); }},
        {"background", 400, 250, [&] { return m_ptrGrid; }},
        {"left of the grid", 110, 150, [] { return nullptr; }},
        {"above the grid", 200, 55, [] { return nullptr; }},
    };
    for (const auto& objCase : arrCases) {
        SCOPED_TRACE(objCase.szWhat);
        // The call goes straight to the grid, yet the points are window coordinates. (110, 150)
        // and (200, 55) lie inside the parent but outside the grid, which starts at (120, 60).
        EXPECT_EQ(m_ptrGrid->SetFocusWidget(KvPoint3DI(objCase.intX, objCase.intY, 0)), objCase.fnWant());
    }
    // The table above hit the horizontal bar as well, so this also checks that focus does not stay
    // on both bars.
    m_ptrGrid->SetFocusWidget(KvPoint3DI(510, 150, 0));
    EXPECT_TRUE(m_ptrGrid->GetVertScrollBar()->Get_blnFocus());
    EXPECT_FALSE(m_ptrGrid->GetHorizScrollBar()->Get_blnFocus());
    // Scrolled-out cells keep a zero frame but are never hit.
    m_ptrGrid->ScrollVertical(1);
    // One pixel in from the grid's corner. With row 0 scrolled out, row 1 has moved up to the top,
    // so its first cell is found.
    EXPECT_EQ(m_ptrGrid->SetFocusWidget(KvPoint3DI(121, 61, 0)), Cell(1, 0));
    // Hidden, the grid leaves its area to what lies under it.
    m_ptrGrid->SetVisible(false);
    EXPECT_EQ(m_ptrGrid->SetFocusWidget(KvPoint3DI(CellX(1), CellY(1), 0)), nullptr);
    m_ptrGrid->SetVisible(true);
    m_ptrGrid->Resize(0, 0);
    // The same point found the grid itself while it had cells; with none, the search finds
    // nothing.
    EXPECT_EQ(m_ptrGrid->SetFocusWidget(KvPoint3DI(400, 250, 0)), nullptr);
}

TEST_F(GridInputFixture, PressesSelectACellOrARectangle)
{
    KV::KvGui::KvGridSelection* ptrSelection = m_ptrGrid->GetSelection();
    // A Shift-press first: the corner without an anchor selects nothing.
    EXPECT_EQ(Press(CellX(1), CellY(1), true), Cell(1, 1));
    // The pressed cell is stored as bottom-right corner and the signal fires, but without a
    // top-left cell there is no rectangle to fill.
    EXPECT_EQ(ptrSelection->CountCells(), 0);
    EXPECT_EQ(ptrSelection->Get_ptrBottomRight(), Cell(1, 1));
    EXPECT_EQ(m_objCounter.m_intChanged, 1);

    // A plain press makes its cell the new anchor and drops the bottom-right corner left by the
    // Shift-press.
    Press(CellX(1), CellY(0));
    EXPECT_EQ(ptrSelection->CountCells(), 1);
    EXPECT_EQ(ptrSelection->Get_ptrTopLeft(), Cell(0, 1));
    EXPECT_EQ(ptrSelection->Get_ptrBottomRight(), nullptr);
    EXPECT_EQ(m_objCounter.m_intChanged, 2);

    Press(CellX(2), CellY(2), true);
    // From anchor (0, 1) to (2, 2): rows 0 to 2 and columns 1 to 2, so 3 x 2 = 6 cells.
    EXPECT_EQ(ptrSelection->CountCells(), 6);
    EXPECT_EQ(ptrSelection->CountRows(), 3);
    EXPECT_EQ(ptrSelection->CountColumns(), 2);
    EXPECT_EQ(m_objCounter.m_intChanged, 3);

    // A press on a bar goes to the bar, and the selection stays.
    EXPECT_EQ(Press(510, 200), m_ptrGrid->GetVertScrollBar());
    EXPECT_EQ(ptrSelection->CountCells(), 6);

    EXPECT_EQ(Press(400, 250), m_ptrGrid);
    EXPECT_EQ(ptrSelection->CountCells(), 0);
    EXPECT_EQ(ptrSelection->Get_ptrTopLeft(), nullptr);
    // Still 3: clearing through the background empties the selection without emitting the signal.
    EXPECT_EQ(m_objCounter.m_intChanged, 3);
    EXPECT_EQ(m_ptrGrid->HandleEvent(nullptr), 0);
    // Shift is the key state at the event, not the event's modifiers.
    kvp::testing::SetKeyState(VK_SHIFT, true);
    EXPECT_TRUE(KV::KvGui::IsAsyncKeyDown(VK_SHIFT));
    kvp::testing::SetKeyState(VK_SHIFT, false);
    EXPECT_FALSE(KV::KvGui::IsAsyncKeyDown(VK_SHIFT));
}

namespace {

// Orange within a pixel of (x, y) across the edge.
bool OrangeNear(const kvtest::PixelCanvas& objCanvas, int x, int y, bool blnHorizontalEdge)
{
    // Looks at three pixels across the edge, because a line drawn on a cell boundary may fall on
    // either side of it.
    for (int d = -1; d <= 1; ++d) {
        if (objCanvas.At(blnHorizontalEdge ? x : x + d, blnHorizontalEdge ? y + d : y) == ORANGE)
            return true;
    }
    return false;
}

} // namespace

TEST(GridPaintTest, PaintsFixedAndBodyCellsAndOutlinesTheSelection)
{
    KvGridView objGrid;
    objGrid.Set_objFrame(KvRectI(0, 300, 0, 200));
    {
        kvtest::PixelCanvas objCanvas(320, 220);
        // Paint returns 0 without cells, although the background is filled all the same.
        EXPECT_EQ(objCanvas.Paint(objGrid), 0);
        objCanvas.Expect("grid without cells", {{150, 100, RGB(160, 160, 160)}});
    }
    // Fixed counts are set before Resize, which lays the cells out.
    objGrid.Set_intNumFixedRows(1);
    objGrid.Set_intNumFixedCols(1);
    objGrid.Resize(4, 3);
    objGrid.SetText(1, 1, "x");
    KV::KvGui::KvGridSelection* ptrSelection = objGrid.GetSelection();
    // Selects cell (1, 1) without a press, by setting the anchor and adding the entry by hand.
    ptrSelection->Set_ptrTopLeft(objGrid.GetCellPtr(1, 1));
    ptrSelection->AddSelIndex(objGrid.GetCellPtr(1, 1));

    kvtest::PixelCanvas objCanvas(320, 220);
    EXPECT_EQ(objCanvas.Paint(objGrid), 1);
    // With cells of 50 x 25, (75, 12) is in cell (0, 1), (25, 37) in (1, 0) and (125, 62) in (2,
    // 2). Three columns end at x 150, so (200, 40) is background.
    objCanvas.Expect("grid", {
                                 {200, 40, RGB(160, 160, 160)},  // right of the last column
                                 {75, 12, RGB(200, 200, 200)},   // fixed row
                                 {25, 37, RGB(200, 200, 200)},   // fixed column
                                 {125, 62, RGB(255, 255, 255)},  // body cell
                             });
    // Cell (1, 1) spans x 50 to 100 and y 25 to 50; the four checks take the middle of each side.
    EXPECT_TRUE(OrangeNear(objCanvas, 75, 25, true)) << objCanvas.Picture(75, 25);
    EXPECT_TRUE(OrangeNear(objCanvas, 75, 50, true)) << objCanvas.Picture(75, 50);
    EXPECT_TRUE(OrangeNear(objCanvas, 50, 37, false)) << objCanvas.Picture(50, 37);
    EXPECT_TRUE(OrangeNear(objCanvas, 100, 37, false)) << objCanvas.Picture(100, 37);
    // The box is the cell with a few pixels of margin. Equal counts mean no orange lies outside
    // it.
    EXPECT_EQ(objCanvas.Count(0, 0, 320, 220, ORANGE), objCanvas.Count(45, 20, 106, 56, ORANGE));

    // Scrolled out, the selected cell is not outlined.
    objGrid.ScrollVertical(1);
    // The canvas still holds the first picture, so it is wiped before the repaint. With one fixed
    // row, scrolling by 1 takes row 1 away, and the selected cell with it.
    objCanvas.Fill(RGB(255, 255, 255));
    objCanvas.Paint(objGrid);
    EXPECT_EQ(objCanvas.Count(0, 0, 320, 220, ORANGE), 0) << objCanvas.Picture();
}

TEST(GridWindowTest, ClickAndControlCCopyTheCellThroughRealMessages)
{
    // A message loop that never goes idle would otherwise hang the whole run.
    kvtest::RunWithWatchdog([] {
        // Known content put there first, so "two-one" at the end can only come from the copy.
        kvguitest::PutClipboardBytes("keep");
        KV::KvGui::KvDialog objDialog;
        objDialog.Set_objFrame(KvRectI(0, 399, 0, 299));
        auto* ptrGrid = new KvGridView(&objDialog);
        ptrGrid->Set_objFrame(KvRectI(10, 360, 20, 270));
        ptrGrid->Resize(4, 4);
        ptrGrid->SetText(2, 1, "two-one");
        objDialog.AddSubWidget(ptrGrid);
        HWND hwnd = objDialog.Get_winID();
        // Waits for the window's first messages to be handled before input is injected.
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));

        // Cell (2, 1) spans x 60..110, y 70..95 of the window.
        POINT objPoint{85, 82};
        // Mouse input is injected in screen coordinates, so the client point is converted first.
        ASSERT_TRUE(ClientToScreen(hwnd, &objPoint));
        ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONDOWN, objPoint.x, objPoint.y));
        ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONUP, objPoint.x, objPoint.y));
        ASSERT_TRUE(kvp::testing::InjectKey(WM_KEYDOWN, VK_CONTROL));
        // 67 is the virtual key code of C.
        ASSERT_TRUE(kvp::testing::InjectKey(WM_KEYDOWN, 67));
        ASSERT_TRUE(kvp::testing::InjectKey(WM_KEYUP, 67));
        // The loop reads Control from the key state when it takes the key.
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        // Released only after the loop has gone idle; earlier, C could be handled with Control
        // already up.
        ASSERT_TRUE(kvp::testing::InjectKey(WM_KEYUP, VK_CONTROL));
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));

        EXPECT_EQ(kvguitest::ClipboardText(), "two-one");
        EXPECT_EQ(ptrGrid->GetSelection()->Get_ptrTopLeft(), ptrGrid->GetCellPtr(2, 1));
        int intOrange = 0;
        for (int y = 66; y < 100; ++y)
            for (int x = 56; x < 115; ++x)
                intOrange += kvp::testing::WindowPixel(hwnd, x, y) == ORANGE;
        // A 50 x 25 outline is about 150 pixels long, so 100 leaves slack for how its corners and
        // edges fall.
        EXPECT_GT(intOrange, 100);
        EXPECT_EQ(kvp::testing::WindowPixel(hwnd, 85, 70) == ORANGE ||
                      kvp::testing::WindowPixel(hwnd, 85, 69) == ORANGE ||
                      kvp::testing::WindowPixel(hwnd, 85, 71) == ORANGE,
                  true);
        kvp::testing::ResetInput();
        // Closed before the grid is deleted, so the dialog is no longer open when its sub-widgets
        // go.
        objDialog.Close();
        objDialog.DeleteAllSubWidgets();
    });
}
