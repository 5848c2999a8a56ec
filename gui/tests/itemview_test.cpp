// The list, table and tree views: what they lay out and paint for small
// models, their selection and scroll signals, presses in window
// coordinates away from the origin, record churn, empty models, pixels on a
// memory canvas, and a round of real window messages on a headless dialog.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "ItemModels.h"
#include "WidgetProbe.h"
#include "WindowRoot.h"

#include "kvcore/KvEvent.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KvDialog.h"
#include "kvgui/KvListView.h"
#include "kvgui/KvTableView.h"
#include "kvgui/KvTreeView.h"
#include "kvplatform/testing.h"
#include "kvtest/PixelCanvas.h"
#include "kvtest/Watchdog.h"

using KV::KvCore::KvEvent;
using KV::KvCore::KvPoint3DI;
using KV::KvCore::KvRectI;
using KV::KvCore::KvWidget;
using KV::KvGui::KvListView;
using KV::KvGui::KvTableView;
using KV::KvGui::KvTreeView;
using kvguitest::BuiltTreeModel;
using kvguitest::CountedListModel;
using kvguitest::CountedTableModel;
using kvguitest::ItemRecorder;
using kvguitest::MouseEvent;
using kvguitest::ViewSignals;

namespace {

// The initialiser runs before main, so the headless display is registered by the time the tests
// start. GoogleTest takes ownership of the environment and hands back the same pointer. Do not
// delete it here.
const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new kvguitest::HeadlessDisplay);
// The list paints a selected row white on grey. The table paints a selected cell yellow on white,
// and the tree a selected row yellow on grey. Black serves for the expander triangles and as a
// canvas ground.
const COLORREF WHITE = RGB(255, 255, 255);
const COLORREF GREY = RGB(200, 200, 200);
const COLORREF YELLOW = RGB(255, 255, 0);
const COLORREF BLACK = RGB(0, 0, 0);

// Tops of the texts painted, with the texts.
std::vector<std::pair<std::string, long>> PaintedRows(KvWidget& objView)
{
    // The rows come back in the order they were painted, so a comparison checks the painting order
    // as well as the positions.
    ItemRecorder objPainter;
    objView.OnPaint(&objPainter);
    std::vector<std::pair<std::string, long>> arrOut;
    for (const auto& objCall : objPainter.Calls("Text"))
        arrOut.emplace_back(objCall.strText, objCall.lngYMin);
    return arrOut;
}

// Rows keep the order in which the selection holds them; nothing is sorted. Only the numbers are
// copied out, so the result stays valid after the model or the selection changes.
std::vector<long> SelectedRows(KV::KvCore::KvListSelection* ptrSelection)
{
    std::vector<long> arrOut;
    for (auto* ptrIndex : ptrSelection->GetSelIndexesPtr()->m_vecItems)
        arrOut.push_back(ptrIndex->m_lngRow);
    return arrOut;
}

// One entry for each selected cell, so a row with two selected cells would be listed twice. The
// callers use a one-column table or a single press, where cells and rows match one to one.
std::vector<long> SelectedRows(KV::KvCore::KvTableSelection* ptrSelection)
{
    std::vector<long> arrOut;
    for (auto* ptrIndex : ptrSelection->GetSelIndexesPtr()->m_vecItems)
        arrOut.push_back(ptrIndex->m_lngRow);
    return arrOut;
}

// The focus search from the window root, then the handler, as the loop runs
// them; Shift through the key state.
KvWidget* Press(KvWidget& objRoot, int x, int y, bool blnShift = false)
{
    // The key state is set before the focus search and stays set until the handler has run, so
    // both see the same Shift.
    kvp::testing::SetKeyState(VK_SHIFT, blnShift);
    // The widget found may be a child, such as a scroll bar, and not the view itself. It is null
    // when nothing is hit, and then no press is delivered. Callers get it back to check who took
    // the press.
    KvWidget* ptrHit = objRoot.SetFocusWidget(KvPoint3DI(x, y, 0));
    // The event carries the root's coordinates unchanged. A view placed inside a holder therefore
    // has to allow for its own offset when it looks for the row.
    KvEvent objPress = MouseEvent(KV::KvCore::MouseLeftPress, x, y);
    if (ptrHit)
        ptrHit->HandleEvent(&objPress);
    // Shift is released even after a press that hit nothing, so a later press or Escape does not
    // inherit it.
    kvp::testing::SetKeyState(VK_SHIFT, false);
    return ptrHit;
}

// The key goes straight to the view without a focus search, so this works whatever the last press
// hit.
void Escape(KvWidget& objView)
{
    KvEvent objKey = kvguitest::KeyEvent(KV::KvCore::KeyPress, 27);
    objView.HandleEvent(&objKey);
}

} // namespace

// Copies would share the records and the bars' connections.
static_assert(!std::is_copy_constructible_v<KvListView> && !std::is_copy_assignable_v<KvListView>);
static_assert(!std::is_copy_constructible_v<KvTableView> && !std::is_copy_assignable_v<KvTableView>);
static_assert(!std::is_copy_constructible_v<KvTreeView> && !std::is_copy_assignable_v<KvTreeView>);

// ---- layout and painting ----

TEST(ItemViewLayoutTest, ListShowsTheRowsThatFitFromTheTopOfTheArea)
{
    // The painted list also tells how many slots are filled, which the loop over the rows below
    // relies on. The bar's maximum equals the row count: at 10 of 10 the first row to show would
    // be one past the last, so nothing is painted.
    struct {
        const char* szWhat;
        unsigned int uintRows;
        int intBar;
        std::vector<std::pair<std::string, long>> arrPainted;
    } arrCases[] = {
        {"10 rows", 10, 0, {{"Item 0", 0}, {"Item 1", 25}, {"Item 2", 50}, {"Item 3", 75}}},
        {"10 rows at bar 2", 10, 2, {{"Item 2", 0}, {"Item 3", 25}, {"Item 4", 50}, {"Item 5", 75}}},
        {"10 rows at bar 9", 10, 9, {{"Item 9", 0}}},
        {"10 rows at the bar's maximum", 10, 10, {}},
        {"3 rows", 3, 0, {{"Item 0", 0}, {"Item 1", 25}, {"Item 2", 50}}},
        {"no rows", 0, 0, {}},
    };
    for (const auto& objCase : arrCases) {
        SCOPED_TRACE(objCase.szWhat);
        CountedListModel objModel(objCase.uintRows);
        KvListView objView;
        // Frame bounds are inclusive, so this is 225 by 100. The bar takes 25 on the right, which
        // leaves rows from x 0 to 199 and room for four rows of 25.
        objView.Set_objFrame(KvRectI(0, 224, 0, 99));
        // Never drawn: only the rows' texts appear.
        objView.Set_strText("ListView");
        objView.SetListModel(&objModel);
        EXPECT_EQ(objView.GetScrollVertMax(), static_cast<int>(objCase.uintRows));
        // No Reset follows. Moving the bar must by itself lay the rows out again before the paint.
        objView.GetVertScrollBar()->Set_intValue(objCase.intBar);
        EXPECT_EQ(PaintedRows(objView), objCase.arrPainted);
        // Painted exactly where laid out; every other row hidden and empty.
        for (unsigned int r = 0; r < objCase.uintRows; ++r) {
            KV::KvCore::KvListModelIndex* ptrIndex = objModel.GetIndex(r);
            // The row is made signed before the subtraction, because rows above the bar get a
            // negative slot: row 0 at bar 2 is slot -2 and hidden. Row 4 at bar 2 is slot 2 and
            // lies at y 50 to 75.
            const long lngSlot = static_cast<long>(r) - objCase.intBar;
            const bool blnShown = lngSlot >= 0 && lngSlot < static_cast<long>(objCase.arrPainted.size());
            EXPECT_EQ(ptrIndex->m_blnVisible, blnShown) << r;
            const KvRectI objWant = blnShown ? KvRectI(0, 199, 25 * lngSlot, 25 * lngSlot + 25) : KvRectI(0, 0, 0, 0);
            EXPECT_EQ(ptrIndex->m_objRect.yMin, objWant.yMin) << r;
            EXPECT_EQ(ptrIndex->m_objRect.yMax, objWant.yMax) << r;
            EXPECT_EQ(ptrIndex->m_objRect.xMax, objWant.xMax) << r;
        }
    }
}

TEST(ItemViewLayoutTest, TableShowsTheColumnsAndRowsThatFitWhole)
{
    CountedTableModel objModel(10, 8);
    KvTableView objView;
    // 325 by 125, less 25 for the bar on the right and 25 for the one at the bottom, leaves 300 by
    // 100: six columns of 50 and four rows of 25.
    objView.Set_objFrame(KvRectI(0, 324, 0, 124));
    objView.Set_strText("ListView");
    objView.SetTableModel(&objModel);
    EXPECT_EQ(objView.CountRows(), 10);
    EXPECT_EQ(objView.CountColumns(), 8);
    EXPECT_EQ(objView.CountCells(), 0);
    // Expects a block of four rows and up to six columns starting at the given cell, painted row
    // by row. With 8 columns the limit matters only past column 2: from column 2 the block is
    // columns 2 to 7.
    auto fnExpectShown = [&](int intFirstRow, int intFirstCol, const char* szWhat) {
        SCOPED_TRACE(szWhat);
        ItemRecorder objPainter;
        objView.OnPaint(&objPainter);
        std::vector<std::string> arrWant;
        for (int r = intFirstRow; r < intFirstRow + 4; ++r)
            for (int c = intFirstCol; c < std::min(intFirstCol + 6, 8); ++c)
                arrWant.push_back(std::to_string(r) + "," + std::to_string(c));
        EXPECT_EQ(objPainter.Texts(), arrWant);
        for (const auto& objCall : objPainter.Calls("Text")) {
            EXPECT_GE(objCall.lngYMin, 0);
            EXPECT_LE(objCall.lngYMax, 100) << objCall.strText;
            EXPECT_LE(objCall.lngXMax, 300) << objCall.strText;
        }
        // The first cell shown must sit at the origin however far the table is scrolled. The cell
        // four rows further down is the first that no longer fits, so it must be hidden.
        KvRectI objFirst = objView.GetCellRect(intFirstRow, intFirstCol);
        EXPECT_EQ(objFirst.xMin, 0);
        EXPECT_EQ(objFirst.yMin, 0);
        EXPECT_EQ(objFirst.xMax, 50);
        EXPECT_EQ(objFirst.yMax, 25);
        EXPECT_FALSE(objView.GetCellPtr(static_cast<long>(intFirstRow + 4), static_cast<long>(intFirstCol))->m_blnVisible);
    };
    fnExpectShown(0, 0, "at the origin");
    // Rows lower than 25 are laid out 25 high: still four rows.
    for (long r = 0; r < 10; ++r)
        EXPECT_EQ(objView.SetRowHeight(r, 10), 1);
    fnExpectShown(0, 0, "rows of height 10");
    // Scroll takes the column first and then the row, the reverse of the helper's arguments below.
    objView.Scroll(2, 1);
    fnExpectShown(1, 2, "scrolled to column 2, row 1");

    // Records: bad sizes and missing records are refused.
    EXPECT_EQ(objView.SetColumnWidth(0, -1), 0);
    EXPECT_EQ(objView.SetColumnWidth(9, 80), 0);
    // The refused width of -1 leaves the old 50 in place. A row without a record reads as height
    // 0, not as the default 25.
    EXPECT_EQ(objView.GetColumnWidth(0), 50);
    EXPECT_EQ(objView.GetRowHeight(99), 0);
}

TEST(ItemViewLayoutTest, TreeReachesEveryNodeAndStacksFromTheTop)
{
    // The bar's maximum is the number of leaves, without the root. At the maximum one row is
    // therefore still shown, unlike the list: with 5 leaves there are six rows, and bar 5 starts
    // at the sixth, Child 5.
    struct {
        const char* szWhat;
        int intLeaves;
        int intBar;
        std::vector<std::pair<std::string, long>> arrPainted;
    } arrCases[] = {
        {"root + 5 leaves", 5, 0, {{"ROOT", 0}, {"Child 1", 25}, {"Child 2", 50}, {"Child 3", 75}}},
        {"root + 5 leaves at bar 1", 5, 1, {{"Child 1", 0}, {"Child 2", 25}, {"Child 3", 50}, {"Child 4", 75}}},
        {"root + 5 leaves at bar 3", 5, 3, {{"Child 3", 0}, {"Child 4", 25}, {"Child 5", 50}}},
        {"root + 5 leaves at the bar's maximum", 5, 5, {{"Child 5", 0}}},
        {"root + 2 leaves", 2, 0, {{"ROOT", 0}, {"Child 1", 25}, {"Child 2", 50}}},
    };
    for (const auto& objCase : arrCases) {
        SCOPED_TRACE(objCase.szWhat);
        BuiltTreeModel objModel;
        BuiltTreeModel::Leaves(objModel, objCase.intLeaves);
        KvTreeView objView;
        objView.Set_objFrame(KvRectI(0, 324, 0, 124));
        objView.Set_strText("ListView");
        objView.SetTreeModel(&objModel);
        EXPECT_EQ(objView.GetScrollVertMax(), objCase.intLeaves);
        objView.GetVertScrollBar()->Set_intValue(objCase.intBar);
        EXPECT_EQ(PaintedRows(objView), objCase.arrPainted);
    }
}

TEST(ItemViewLayoutTest, TreeIndentsByLevelAndTogglesOnTheExpander)
{
    BuiltTreeModel objModel;
    auto* ptrParent = objModel.Add("Parent");
    auto* ptrChild = objModel.Add("Child", ptrParent);
    objModel.Add("Grandchild", ptrChild);
    // Collapsed before the model is attached, so the very first layout must already leave out
    // Child and Grandchild.
    ptrParent->m_blnExpanded = false;
    objModel.Number();
    KvTreeView objView;
    objView.Set_objFrame(KvRectI(0, 324, 0, 124));
    objView.SetTreeModel(&objModel);
    // A level 1 row starts its text at x 20 and has its box in the 10 pixels before that. The box
    // is 10 high and sits at the top of the row, here y 25 to 35 of a row from 25 to 50.
    EXPECT_EQ(ptrParent->m_objRect.xMin, 20);
    EXPECT_EQ(ptrParent->m_objRect.xMax, 300);
    EXPECT_EQ(ptrParent->m_objExpanderRect.xMin, 10);
    EXPECT_EQ(ptrParent->m_objExpanderRect.xMax, 20);
    EXPECT_EQ(ptrParent->m_objExpanderRect.yMin, 25);
    EXPECT_EQ(ptrParent->m_objExpanderRect.yMax, 35);
    EXPECT_EQ(PaintedRows(objView), (std::vector<std::pair<std::string, long>>{{"ROOT", 0}, {"Parent", 25}}));

    // A press on the collapsed node's box expands it, selecting nothing.
    ViewSignals objSignals;
    objView.m_sigSelectionChanged.SlotConnect(&objSignals, &ViewSignals::Selection);
    // The point (15, 30) lies inside the box at x 10 to 20, y 25 to 35. A press further right, on
    // the text, would select the node.
    Press(objView, 15, 30);
    EXPECT_TRUE(ptrParent->m_blnExpanded);
    EXPECT_TRUE(objSignals.m_arrLog.empty());
    EXPECT_FALSE(objView.GetSelection()->HasSelection());
    // Level 2: text from 30, box from 20 to 30.
    EXPECT_EQ(ptrChild->m_objRect.xMin, 30);
    EXPECT_EQ(ptrChild->m_objExpanderRect.xMin, 20);
    EXPECT_EQ(ptrChild->m_objExpanderRect.xMax, 30);
    EXPECT_EQ(PaintedRows(objView).size(), 4u);

    // Triangles point down when expanded, right when collapsed; outlines
    // only with the grid flag. The bars' arrows lie beyond x 299.
    auto fnBoxes = [](ItemRecorder& objPainter, const char* szOp) {
        size_t uintCount = 0;
        for (const auto& objCall : objPainter.Calls(szOp))
            uintCount += objCall.lngXMax <= 300 && objCall.lngYMax <= 100;
        return uintCount;
    };
    ItemRecorder objPainter;
    objView.OnPaint(&objPainter);
    // Parent and Child have one each. The root and the leaf Grandchild get none, although the leaf
    // is painted as a row.
    EXPECT_EQ(fnBoxes(objPainter, "TriangleDown"), 2u);
    EXPECT_TRUE(objPainter.Calls("Frame").empty());
    // The flag is set on the node directly and not by a press, so Reset has to lay the tree out
    // again before it is painted. Three rows remain, ROOT, Parent and Child, and three outlines
    // are expected.
    ptrChild->m_blnExpanded = false;
    objView.Set_blnDrawGrid(true);
    objView.Reset();
    ItemRecorder objGridPainter;
    objView.OnPaint(&objGridPainter);
    EXPECT_EQ(fnBoxes(objGridPainter, "TriangleDown"), 1u);
    EXPECT_EQ(fnBoxes(objGridPainter, "TriangleRight"), 1u);
    EXPECT_EQ(objGridPainter.Calls("Frame").size(), 3u);
}

// ---- selection and scroll signals ----

TEST(ItemViewSignalTest, ListAndTableFollowTheShiftScript)
{
    // Row r of the list (column 0 of the table) is at y 25 r + 12.
    struct Step {
        const char* szWhat;
        int y;
        bool blnShift;
        bool blnEscape;
        std::vector<long> arrWant;
    };
    // The steps build on each other, so their order matters. A Shift press extends downwards: from
    // row 1 to row 3 it selects 1, 2 and 3, while row 0 above the anchor leaves nothing selected.
    // After Esc there is no anchor, so Shift alone selects nothing.
    const std::vector<Step> arrSteps = {
        {"row 1", 37, false, false, {1}},
        {"Shift row 3", 87, true, false, {1, 2, 3}},
        {"Shift row 0", 12, true, false, {}},
        {"Esc", 0, false, true, {}},
        {"Shift row 2 without an anchor", 62, true, false, {}},
    };
    CountedListModel objListModel(4);
    KvListView objList;
    objList.Set_objFrame(KvRectI(0, 224, 0, 199));
    objList.SetListModel(&objListModel);
    // A single column makes each selected cell stand for one row, so the same expected rows serve
    // for both views.
    CountedTableModel objTableModel(4, 1);
    KvTableView objTable;
    objTable.Set_objFrame(KvRectI(0, 224, 0, 199));
    objTable.SetTableModel(&objTableModel);
    ViewSignals objListSignals;
    ViewSignals objTableSignals;
    objList.m_sigSelectionChanged.SlotConnect(&objListSignals, &ViewSignals::Selection);
    objTable.m_sigSelectionChanged.SlotConnect(&objTableSignals, &ViewSignals::Selection);
    size_t uintSteps = 0;
    for (const Step& objStep : arrSteps) {
        SCOPED_TRACE(objStep.szWhat);
        ++uintSteps;
        if (objStep.blnEscape) {
            Escape(objList);
            Escape(objTable);
        } else {
            Press(objList, 20, objStep.y, objStep.blnShift);
            Press(objTable, 20, objStep.y, objStep.blnShift);
        }
        EXPECT_EQ(SelectedRows(objList.GetSelection()), objStep.arrWant);
        EXPECT_EQ(SelectedRows(objTable.GetSelection()), objStep.arrWant);
        // Each step sends exactly one signal, also when the selection ends up empty or was empty
        // before. The log is therefore as long as the number of steps run.
        EXPECT_EQ(objListSignals.m_arrLog.size(), uintSteps);
        EXPECT_EQ(objTableSignals.m_arrLog.size(), uintSteps);
    }
    // A press on no row clears without a signal.
    Press(objList, 20, 37);
    Press(objTable, 20, 37);
    // Four rows end at y 100, so y 150 is inside the view but on no row. Of the two presses on
    // each view only the first, on row 1, adds to the log.
    Press(objList, 20, 150);
    Press(objTable, 20, 150);
    EXPECT_FALSE(objList.GetSelection()->HasSelection());
    EXPECT_FALSE(objTable.GetSelection()->HasSelection());
    EXPECT_EQ(objListSignals.m_arrLog.size(), uintSteps + 1);
    EXPECT_EQ(objTableSignals.m_arrLog.size(), uintSteps + 1);
}

TEST(ItemViewSignalTest, TreeShiftPressOnlyAnnouncesAndTheRootIsNeverHit)
{
    BuiltTreeModel objModel;
    BuiltTreeModel::Leaves(objModel, 3);
    KvTreeView objView;
    objView.Set_objFrame(KvRectI(0, 324, 0, 124));
    objView.SetTreeModel(&objModel);
    ViewSignals objSignals;
    objView.m_sigSelectionChanged.SlotConnect(&objSignals, &ViewSignals::Selection);
    Press(objView, 100, 37);
    // Stops the test unless one node is selected, so the text below is read only from an index
    // that exists.
    ASSERT_EQ(objView.GetSelection()->Count(), 1);
    EXPECT_EQ(objView.GetSelection()->Get_ptrTopLeft()->m_strText, "Child 1");
    // y 87 is on Child 3, but the tree does not build a range: Child 1 stays the only selected
    // node, and the signal is sent all the same.
    Press(objView, 100, 87, true);
    EXPECT_EQ(objView.GetSelection()->Count(), 1);
    EXPECT_EQ(objSignals.m_arrLog.size(), 2u);
    // The root's row: cleared, no signal.
    Press(objView, 100, 12);
    EXPECT_FALSE(objView.GetSelection()->HasSelection());
    EXPECT_EQ(objSignals.m_arrLog.size(), 2u);
    // The selection is already empty here, and Escape still sends its signal, unlike the press on
    // the root's row.
    Escape(objView);
    EXPECT_EQ(objSignals.m_arrLog.size(), 3u);
}

TEST(ItemViewSignalTest, TableAnnouncesAttachAndScroll)
{
    CountedTableModel objModel(5, 3);
    KvTableView objView;
    objView.Set_objFrame(KvRectI(0, 324, 0, 124));
    ViewSignals objSignals;
    // Connected before the model is attached, because attaching already sends signals. Each scroll
    // logs its direction first and then the combined signal with the column and row.
    objView.m_sigVertScrolled.SlotConnect(&objSignals, &ViewSignals::Vertical);
    objView.m_sigHorizScrolled.SlotConnect(&objSignals, &ViewSignals::Horizontal);
    objView.m_sigScrolled.SlotConnect(&objSignals, &ViewSignals::Scrolled);
    objView.SetTableModel(&objModel);
    EXPECT_EQ(objSignals.m_arrLog, (std::vector<std::string>{"vertical", "(0, 0)", "horizontal", "(0, 0)"}));
    objSignals.m_arrLog.clear();
    // With 3 columns and 5 rows, column 2 exists and row 99 does not. Only the horizontal signal
    // comes, and the combined one reports the pair as it was passed in.
    objView.Scroll(2, 99);
    EXPECT_EQ(objSignals.m_arrLog, (std::vector<std::string>{"horizontal", "(2, 99)"}));
    objSignals.m_arrLog.clear();
    objView.Scroll(-1, -1);
    EXPECT_TRUE(objSignals.m_arrLog.empty());
}

// ---- presses away from the window origin ----

class ItemViewOffsetTest : public ::testing::Test {
protected:
    ItemViewOffsetTest() : m_objRoot(KvRectI(0, 799, 0, 599))
    {
        // The holder shifts its children by (100, 50). A view that mistook window coordinates for
        // its own would look for window y 87 in row 3 instead of row 1.
        m_ptrHolder = new KV::KvGui::KvFrame;
        m_ptrHolder->Set_objFrame(KvRectI(100, 700, 50, 550));
        m_objRoot.AddSubWidget(m_ptrHolder);
        BuiltTreeModel::Leaves(m_objTreeModel, 8);
    }
    // Input state is shared by the whole process, so it is reset to keep it out of the next test.
    ~ItemViewOffsetTest() override { kvp::testing::ResetInput(); }
    template <class V>
    V* Place(V* ptrView, const KvRectI& objFrame)
    {
        ptrView->Set_objFrame(objFrame);
        m_ptrHolder->AddSubWidget(ptrView);
        return ptrView;
    }

    // Declared before the models and so destroyed after them. The test empties the holder in its
    // own body, which keeps a view from outliving the model it shows.
    kvguitest::WindowRoot m_objRoot;
    KV::KvGui::KvFrame* m_ptrHolder;
    CountedListModel m_objListModel{10};
    CountedTableModel m_objTableModel{10, 3};
    BuiltTreeModel m_objTreeModel;
};

TEST_F(ItemViewOffsetTest, EachViewSelectsRowOneAndStepsItsBarFromWindowCoordinates)
{
    // Views at (0, 0) of the holder, 225 x 150: row 1 at window y 50 + 37,
    // the right bar's down arrow near its bottom end.
    auto* ptrList = Place(new KvListView, KvRectI(0, 224, 0, 149));
    ptrList->SetListModel(&m_objListModel);
    EXPECT_EQ(Press(m_objRoot, 150, 87), ptrList);
    EXPECT_EQ(SelectedRows(ptrList->GetSelection()), std::vector<long>{1});
    // The x of 212 is the middle of the bar at 200 to 224, and 143 is 7 above the list's lower end
    // at 150. The table and the tree also have a bottom bar of 25, so their right bar ends at 125
    // and the press goes to 118.
    EXPECT_EQ(Press(m_objRoot, 100 + 212, 50 + 143), ptrList->GetVertScrollBar());
    EXPECT_EQ(ptrList->GetVertScrollBar()->Get_intValue(), 1);
    // Empties the holder, so the next view takes the same place with no older one under the press.
    // The old pointer must not be used after this.
    m_ptrHolder->DeleteAllSubWidgets();

    auto* ptrTable = Place(new KvTableView, KvRectI(0, 224, 0, 149));
    ptrTable->SetTableModel(&m_objTableModel);
    EXPECT_EQ(Press(m_objRoot, 120, 87), ptrTable);
    EXPECT_EQ(SelectedRows(ptrTable->GetSelection()), std::vector<long>{1});
    EXPECT_EQ(Press(m_objRoot, 100 + 212, 50 + 118), ptrTable->GetVertScrollBar());
    EXPECT_EQ(ptrTable->GetVertScrollBar()->Get_intValue(), 1);
    m_ptrHolder->DeleteAllSubWidgets();

    auto* ptrTree = Place(new KvTreeView, KvRectI(0, 324, 0, 149));
    ptrTree->SetTreeModel(&m_objTreeModel);
    EXPECT_EQ(Press(m_objRoot, 150, 87), ptrTree);
    ASSERT_EQ(ptrTree->GetSelection()->Count(), 1);
    EXPECT_EQ(ptrTree->GetSelection()->Get_ptrTopLeft()->m_strText, "Child 1");
    EXPECT_EQ(Press(m_objRoot, 100 + 312, 50 + 118), ptrTree->GetVertScrollBar());
    // One press brings the tree's bar to 2, where the list and the table reach 1.
    EXPECT_EQ(ptrTree->GetVertScrollBar()->Get_intValue(), 2);
    m_ptrHolder->DeleteAllSubWidgets();
}

TEST(ItemViewOriginTest, APressOnTheOriginHitsWhatIsDrawnThere)
{
    CountedListModel objListModel(10);
    KvListView objList;
    objList.Set_objFrame(KvRectI(0, 224, 0, 99));
    objList.SetListModel(&objListModel);
    // Rows scrolled off have the rectangle (0, 0, 0, 0), whose one point is the origin. A hit test
    // that did not skip hidden rows would find row 0 here instead of row 2.
    objList.ScrollVertical(2);
    Press(objList, 0, 0);
    EXPECT_EQ(SelectedRows(objList.GetSelection()), std::vector<long>{2});

    CountedTableModel objTableModel(10, 8);
    KvTableView objTable;
    objTable.Set_objFrame(KvRectI(0, 324, 0, 124));
    objTable.SetTableModel(&objTableModel);
    // Column 1 and row 3 become the first shown, so the cell at the origin is the one with the
    // text "3,1", row before column.
    objTable.Scroll(1, 3);
    Press(objTable, 0, 0);
    ASSERT_EQ(objTable.GetSelection()->Count(), 1);
    EXPECT_EQ(objTable.GetSelection()->Get_ptrTopLeft()->m_strText, "3,1");

    // The root's row holds (0, 0): nothing is hit, no leaf toggles.
    BuiltTreeModel objTreeModel;
    BuiltTreeModel::Leaves(objTreeModel, 5);
    KvTreeView objTree;
    objTree.Set_objFrame(KvRectI(0, 324, 0, 124));
    objTree.SetTreeModel(&objTreeModel);
    Press(objTree, 0, 0);
    EXPECT_FALSE(objTree.GetSelection()->HasSelection());
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(objTreeModel.AtIndex(static_cast<unsigned int>(i))->m_blnExpanded);
    // Scrolled, the first shown child's row starts right of its indent.
    objTree.ScrollVertical(2);
    Press(objTree, 0, 0);
    EXPECT_FALSE(objTree.GetSelection()->HasSelection());
    Press(objTree, 20, 0);
    ASSERT_EQ(objTree.GetSelection()->Count(), 1);
    EXPECT_EQ(objTree.GetSelection()->Get_ptrTopLeft()->m_strText, "Child 2");
}

// ---- records, empty models ----

TEST(ItemViewRecordTest, RecordsFollowTheCountsThroughChurn)
{
    CountedTableModel objModel(5, 3);
    auto* ptrView = new KvTableView;
    ptrView->Set_objFrame(KvRectI(0, 324, 0, 124));
    ptrView->SetTableModel(&objModel);
    ASSERT_NE(ptrView->GetRowPtr(4), nullptr);
    EXPECT_EQ(ptrView->GetRowPtr(4)->Get_lngRow(), 4);
    EXPECT_EQ(ptrView->GetRowHeight(4), 25);
    EXPECT_EQ(ptrView->GetColumnWidth(2), 50);
    EXPECT_EQ(ptrView->GetColumnPtr(3), nullptr);
    // One changed row will be dropped and the other kept. Row 4 loses its record when the count
    // falls to 3 and comes back with the default 25, while row 1 keeps its 40 throughout.
    ptrView->SetRowHeight(4, 40);
    ptrView->SetRowHeight(1, 40);
    // The count is changed behind the view's back. Reset is what makes it read the model again and
    // drop or add records.
    objModel.m_uintRows = 3;
    ptrView->Reset();
    EXPECT_EQ(ptrView->CountRows(), 3);
    EXPECT_EQ(ptrView->GetRowPtr(3), nullptr);
    EXPECT_EQ(ptrView->GetRowPtr(4), nullptr);
    objModel.m_uintRows = 5;
    ptrView->Reset();
    EXPECT_EQ(ptrView->GetRowHeight(4), 25);
    EXPECT_EQ(ptrView->GetRowHeight(1), 40);
    delete ptrView;

    BuiltTreeModel objTreeModel;
    BuiltTreeModel::Leaves(objTreeModel, 5);
    auto* ptrTree = new KvTreeView;
    EXPECT_EQ(ptrTree->GetColumnWidth(0), 300);
    ptrTree->Set_objFrame(KvRectI(0, 324, 0, 124));
    ptrTree->SetTreeModel(&objTreeModel);
    EXPECT_EQ(ptrTree->GetRowPtr(4)->Get_lngRow(), 4);
    // The view learns of the new nodes only through Reset, so nothing is painted or pressed
    // between the deletion and that call.
    objTreeModel.DeleteAllIndexes();
    BuiltTreeModel::Leaves(objTreeModel, 3);
    ptrTree->Reset();
    // Records are kept for the leaves and not for the root: three leaves give records 0 to 2,
    // although four rows are painted. The column's 300 does not depend on the model and is there
    // before one is attached.
    EXPECT_EQ(ptrTree->GetRowPtr(3), nullptr);
    EXPECT_EQ(ptrTree->GetColumnWidth(0), 300);
    delete ptrTree;
}

TEST(ItemViewRecordTest, EmptyModelsFinish)
{
    // Run under the watchdog because a layout loop with no rows or columns to step over could fail
    // to end.
    kvtest::RunWithWatchdog([] {
        // The models are declared before the views and so outlive them when the block ends.
        CountedListModel objListModel(0);
        CountedTableModel objTableModel(0, 0);
        BuiltTreeModel objTreeModel;
        KvListView objList;
        KvTableView objTable;
        KvTreeView objTree;
        std::vector<KvWidget*> arrViews = {&objList, &objTable, &objTree};
        for (KvWidget* ptrView : arrViews)
            ptrView->Set_objFrame(KvRectI(0, 324, 0, 124));
        objList.SetListModel(&objListModel);
        objTable.SetTableModel(&objTableModel);
        objTree.SetTreeModel(&objTreeModel);
        objList.ScrollVertical(0);
        objTable.Scroll(0, 0);
        objTree.Scroll(0, 0);
        for (KvWidget* ptrView : arrViews) {
            Press(*ptrView, 10, 10);
            // A tree without nodes still paints its root, hence one text where the other two paint
            // none.
            EXPECT_EQ(PaintedRows(*ptrView).size(), ptrView == &objTree ? 1u : 0u);
        }
        EXPECT_EQ(objList.GetScrollVertMax(), 0);
        EXPECT_EQ(objTable.CountRows(), 0);
    });
}

// ---- pixels ----

TEST(ItemViewPixelTest, FillsAndSelectionColours)
{
    CountedListModel objListModel(3);
    KvListView objList;
    objList.Set_objFrame(KvRectI(0, 224, 0, 99));
    objList.SetListModel(&objListModel);
    Press(objList, 20, 37);
    {
        kvtest::PixelCanvas objCanvas(240, 110);
        EXPECT_EQ(objCanvas.Paint(objList), 1);
        // Row 1 spans y 25 to 50 and is white. The other points are the unselected row 0 and the
        // ground below the third row, which ends at 75.
        objCanvas.Expect("list", {{100, 37, WHITE}, {100, 12, GREY}, {100, 90, GREY}});
    }
    CountedTableModel objTableModel(3, 2);
    KvTableView objTable;
    objTable.Set_objFrame(KvRectI(0, 324, 0, 124));
    objTable.SetTableModel(&objTableModel);
    Press(objTable, 75, 37);
    {
        // Started in black, so the white expected beside and below the cells must have been filled
        // in by the table. Two columns and three rows cover only 100 by 75, and (200, 90) lies
        // outside them.
        kvtest::PixelCanvas objCanvas(340, 130, BLACK);
        objCanvas.Paint(objTable);
        objCanvas.Expect("table", {{90, 45, YELLOW}, {40, 45, WHITE}, {200, 90, WHITE}});
    }
    BuiltTreeModel objTreeModel;
    auto* ptrParent = objTreeModel.Add("Parent");
    objTreeModel.Add("Child", ptrParent);
    objTreeModel.Number();
    KvTreeView objTree;
    objTree.Set_objFrame(KvRectI(0, 424, 0, 124));
    objTree.SetTreeModel(&objTreeModel);
    Press(objTree, 200, 62);
    {
        kvtest::PixelCanvas objCanvas(440, 130);
        objCanvas.Paint(objTree);
        // The selected row is filled up to x 300, the fixed column width, although the view is 425
        // wide. At x 310 the ground is grey again.
        objCanvas.Expect("tree", {{200, 62, YELLOW}, {290, 62, YELLOW}, {200, 37, GREY}, {310, 62, GREY}});
        // The expanded parent's triangle in its box at x 10..20, y 25..35.
        EXPECT_GT(objCanvas.Count(10, 25, 21, 36, BLACK), 10) << objCanvas.Picture(15, 30);
        // The leaf below it has none; its text starts at x 30.
        EXPECT_EQ(objCanvas.Count(2, 51, 29, 75, BLACK), 0) << objCanvas.Picture(15, 60);
    }
}

// ---- real window messages ----

TEST(ItemViewWindowTest, PressShiftPressAndEscapeThroughRealMessages)
{
    kvtest::RunWithWatchdog([] {
        // Declared before the dialog, so the model is still there when the list is taken down.
        CountedListModel objModel(6);
        KV::KvGui::KvDialog objDialog;
        objDialog.Set_objFrame(KvRectI(0, 399, 0, 299));
        auto* ptrHolder = new KV::KvGui::KvFrame(&objDialog);
        ptrHolder->Set_objFrame(KvRectI(100, 390, 50, 290));
        objDialog.AddSubWidget(ptrHolder);
        auto* ptrList = new KvListView(ptrHolder);
        ptrList->Set_objFrame(KvRectI(0, 224, 0, 199));
        ptrList->SetListModel(&objModel);
        ptrHolder->AddSubWidget(ptrList);
        ViewSignals objSignals;
        ptrList->m_sigSelectionChanged.SlotConnect(&objSignals, &ViewSignals::Selection);
        objDialog.Show();
        HWND hwnd = objDialog.Get_winID();
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));

        // Injected mouse input takes screen coordinates, so the client point is converted first.
        // The wait lets the messages be handled before the caller looks at the result. A failed
        // ASSERT in here leaves only this lambda, and the test body goes on.
        auto fnClick = [&](int x, int y) {
            POINT objPoint{x, y};
            ASSERT_TRUE(ClientToScreen(hwnd, &objPoint));
            ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONDOWN, objPoint.x, objPoint.y));
            ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONUP, objPoint.x, objPoint.y));
            ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        };
        // Row r is at window y 50 + 25 r .. 75 + 25 r.
        fnClick(200, 87);
        EXPECT_EQ(SelectedRows(ptrList->GetSelection()), std::vector<long>{1});
        EXPECT_EQ(kvp::testing::WindowPixel(hwnd, 200, 87), WHITE);
        EXPECT_EQ(kvp::testing::WindowPixel(hwnd, 200, 137), GREY);
        // Shift is held by a real key message this time. The wait makes sure it has been handled
        // before the click, which would otherwise select row 3 alone.
        ASSERT_TRUE(kvp::testing::InjectKey(WM_KEYDOWN, VK_SHIFT));
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        fnClick(200, 137);
        ASSERT_TRUE(kvp::testing::InjectKey(WM_KEYUP, VK_SHIFT));
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        EXPECT_EQ(SelectedRows(ptrList->GetSelection()), (std::vector<long>{1, 2, 3}));
        EXPECT_EQ(kvp::testing::WindowPixel(hwnd, 200, 137), WHITE);
        ASSERT_TRUE(kvp::testing::InjectKey(WM_KEYDOWN, 27));
        ASSERT_TRUE(kvp::testing::InjectKey(WM_KEYUP, 27));
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        EXPECT_FALSE(ptrList->GetSelection()->HasSelection());
        EXPECT_EQ(kvp::testing::WindowPixel(hwnd, 200, 87), GREY);
        // One signal each for the click, the Shift click and Esc. Pressing and releasing Shift
        // adds none.
        EXPECT_EQ(objSignals.m_arrLog.size(), 3u);
        kvp::testing::ResetInput();
        objDialog.Close();
        // The window is closed first, then the widgets go from the inside out. The holder has to
        // be emptied while its pointer is still good, before the dialog lets go of it.
        ptrHolder->DeleteAllSubWidgets();
        objDialog.DeleteAllSubWidgets();
    });
}
