// Text through the clipboard: the single-line editor's copy, cut and paste
// and the grid's rectangle text, with the clipboard refused, out of memory,
// empty, or holding a block without its zero; nothing cut is ever lost and
// every path leaves the clipboard closed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClipboardProbe.h"
#include "WindowRoot.h"

#include "kvcore/KvEvent.h"
#include "kvcore/KvKeyboardModifier.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KvGridCell.h"
#include "kvgui/KvGridSelection.h"
#include "kvgui/KvGridView.h"
#include "kvgui/KvSimpleTextEdit.h"
#include "kvplatform/testing.h"

using KV::KvCore::KvEvent;
using KV::KvCore::KvRectI;
using KV::KvGui::KvGridCell;
using KV::KvGui::KvGridView;
using KV::KvGui::KvSimpleTextEdit;
using kvguitest::ClipboardHolder;
using kvguitest::ClipboardIsFree;
using kvguitest::ClipboardText;
using kvguitest::KeyEvent;
using kvguitest::MouseEvent;
using kvguitest::PutClipboardBytes;
using kvguitest::WindowRoot;

namespace {

// Runs before main, so GoogleTest knows the display environment before it starts the first test.
// GoogleTest takes ownership of the object; the pointer is here so that the call can be an
// initialiser.
const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new kvguitest::HeadlessDisplay);
const int CTRL = KV::KvCore::ControlModifier;

// Opens the clipboard handlers to direct calls, and counts repaint requests instead of carrying
// them out.
class ClipEdit : public KvSimpleTextEdit {
public:
    using KvSimpleTextEdit::OnCopy;
    using KvSimpleTextEdit::OnCut;
    using KvSimpleTextEdit::OnPaste;
    void PostPaint() override { ++m_intPaints; }
    int m_intPaints = 0;
};

class ClipboardFixture : public ::testing::Test {
protected:
    ClipboardFixture() : m_objRoot(KvRectI(0, 599, 0, 399))
    {
        m_ptrEdit = new ClipEdit;
        m_ptrEdit->Set_objFrame(KvRectI(10, 300, 10, 40));
        m_objRoot.AddSubWidget(m_ptrEdit);
    }
    void SetUp() override
    {
        kvp::testing::ResetInput();
        // A marker: a test that expects the clipboard untouched looks for "keep" afterwards.
        PutClipboardBytes("keep");
    }
    void TearDown() override
    {
        // Runs after each test, failed assertions included, so a handler that returns early
        // without closing the clipboard is caught here.
        EXPECT_TRUE(ClipboardIsFree());
        kvp::testing::ResetInput();
    }
    // Puts the editor into a given state without checks of its own: the selection may run
    // backwards, as 4 to 1, and the cursor may lie outside the text, as 99 or -3.
    void Edit(const std::string& strText, long lngCursor, long lngSelStart, long lngSelEnd)
    {
        m_ptrEdit->SetTextString(strText);
        m_ptrEdit->Set_lngCursor(lngCursor);
        m_ptrEdit->Set_lngSelStart(lngSelStart);
        m_ptrEdit->Set_lngSelEnd(lngSelEnd);
    }

    WindowRoot m_objRoot;
    ClipEdit* m_ptrEdit;
    // A press of C with Control. Direct calls of OnCut and OnPaste get it too; its key matters
    // when it goes through HandleEvent.
    KvEvent m_objEvent = KeyEvent(KV::KvCore::KeyPress, 'C', CTRL);
};

} // namespace

TEST_F(ClipboardFixture, EditorCopiesTheSpanOrTheWholeText)
{
    // The selection runs from 4 back to 1. Copy takes the characters from the lower bound up to
    // but not including the upper one, 1 to 3, which is "ell".
    Edit("hello", 1, 4, 1);
    m_ptrEdit->OnCopy(&m_objEvent);
    EXPECT_EQ(ClipboardText(), "ell");
    Edit("hello", 2, 2, 2);
    m_ptrEdit->OnCopy(&m_objEvent);
    EXPECT_EQ(ClipboardText(), "hello");
    // Through the key table, as a user copies.
    Edit("abc\tdef", 0, 0, 7);
    m_ptrEdit->HandleEvent(&m_objEvent);
    EXPECT_EQ(ClipboardText(), "abc\tdef");
    EXPECT_EQ(m_ptrEdit->m_intPaints, 0);
}

TEST_F(ClipboardFixture, EditorCutsTheLeftwardSpanOnce)
{
    Edit("hello", 1, 4, 1);
    m_ptrEdit->OnCut(&m_objEvent);
    EXPECT_EQ(m_ptrEdit->GetTextString(), "ho");
    EXPECT_EQ(m_ptrEdit->Get_lngCursor(), 1);
    EXPECT_EQ(m_ptrEdit->Get_lngSelStart(), 1);
    EXPECT_EQ(m_ptrEdit->Get_lngSelEnd(), 1);
    EXPECT_EQ(ClipboardText(), "ell");
    KvEvent objCut = KeyEvent(KV::KvCore::KeyPress, 'X', CTRL);
    m_ptrEdit->HandleEvent(&objCut);
    EXPECT_EQ(m_ptrEdit->GetTextString(), "ho");
    // The second cut finds no selection. If it took the whole text, as a copy does, "ho" would
    // replace "ell" here.
    EXPECT_EQ(ClipboardText(), "ell");
    EXPECT_EQ(m_ptrEdit->m_intPaints, 0);
}

TEST_F(ClipboardFixture, EditorCutWithoutASelectionTouchesNothing)
{
    struct {
        const char* szWhat;
        long lngCursor, lngSelStart, lngSelEnd;
    } arrCases[] = {{"caret only", 2, 2, 2}, {"bounds beyond the text", 2, 7, 9}};
    for (const auto& objCase : arrCases) {
        SCOPED_TRACE(objCase.szWhat);
        Edit("hello", objCase.lngCursor, objCase.lngSelStart, objCase.lngSelEnd);
        m_ptrEdit->OnCut(&m_objEvent);
        EXPECT_EQ(m_ptrEdit->GetTextString(), "hello");
        EXPECT_EQ(ClipboardText(), "keep");
    }
    // An empty editor puts its empty text there.
    Edit("", 0, 0, 0);
    m_ptrEdit->OnCut(&m_objEvent);
    EXPECT_EQ(ClipboardText(), "");
}

TEST_F(ClipboardFixture, EditorKeepsItsTextWhenTheClipboardCannotTakeIt)
{
    struct {
        const char* szWhat;
        void (*fnBreak)();
    } arrCases[] = {{"open refused", [] { kvp::testing::FailOpenClipboard(1); }},
                    {"no memory", [] { kvp::testing::FailGlobalAlloc(1); }}};
    for (const auto& objCase : arrCases) {
        SCOPED_TRACE(objCase.szWhat);
        Edit("hello", 1, 1, 4);
        // Armed after Edit so that the cut meets the failure. With no memory, "keep" can survive
        // only if the block is allocated before the clipboard is emptied.
        objCase.fnBreak();
        m_ptrEdit->OnCut(&m_objEvent);
        EXPECT_EQ(m_ptrEdit->GetTextString(), "hello");
        EXPECT_EQ(m_ptrEdit->Get_lngSelEnd(), 4);
        EXPECT_EQ(ClipboardText(), "keep");
    }
    {
        Edit("hello", 1, 1, 4);
        // Holds the clipboard open against both calls. The braces end its life before
        // ClipboardText reads the clipboard below.
        ClipboardHolder objHolder;
        ASSERT_TRUE(objHolder.Opened());
        m_ptrEdit->OnCut(&m_objEvent);
        m_ptrEdit->OnCopy(&m_objEvent);
        EXPECT_EQ(m_ptrEdit->GetTextString(), "hello");
    }
    EXPECT_EQ(ClipboardText(), "keep");
    m_ptrEdit->OnCut(nullptr);
    EXPECT_EQ(m_ptrEdit->GetTextString(), "hello");
    // Without a root widget there is no window to own the clipboard.
    ClipEdit objLoose;
    objLoose.SetTextString("hello");
    objLoose.Set_lngSelEnd(3);
    objLoose.OnCut(&m_objEvent);
    EXPECT_EQ(objLoose.GetTextString(), "hello");
    EXPECT_EQ(ClipboardText(), "keep");
}

TEST_F(ClipboardFixture, EditorPastesInFrontOfTheCaretWithoutMovingIt)
{
    // The two outlying cursors differ: 99 inserts at the end and stays stored as 99, while -3
    // inserts at the front and is stored as 0. Inside the text the cursor keeps its number and the
    // new text follows it.
    struct {
        const char* szText;
        long lngCursor;
        const char* szWant;
        long lngWantCursor;
    } arrCases[] = {{"hello", 2, "heXllo", 2}, {"hello", 5, "helloX", 5}, {"hello", 99, "helloX", 99},
                    {"hello", -3, "Xhello", 0},  {"", 0, "X", 0}};
    PutClipboardBytes("X");
    for (const auto& objCase : arrCases) {
        SCOPED_TRACE(objCase.szText + std::to_string(objCase.lngCursor));
        Edit(objCase.szText, objCase.lngCursor, 1, 1);
        m_ptrEdit->m_intPaints = 0;
        KvEvent objPaste = KeyEvent(KV::KvCore::KeyPress, 'V', CTRL);
        m_ptrEdit->HandleEvent(&objPaste);
        EXPECT_EQ(m_ptrEdit->GetTextString(), objCase.szWant);
        EXPECT_EQ(m_ptrEdit->Get_lngCursor(), objCase.lngWantCursor);
        EXPECT_EQ(m_ptrEdit->Get_lngSelStart(), 1);
        EXPECT_EQ(m_ptrEdit->m_intPaints, 1);
    }
    // Tabs, newlines and carriage returns go in as bytes.
    PutClipboardBytes("a\tb\r\nc");
    Edit("", 0, 0, 0);
    m_ptrEdit->OnPaste(&m_objEvent);
    EXPECT_EQ(m_ptrEdit->GetTextString(), "a\tb\r\nc");
}

TEST_F(ClipboardFixture, EditorPasteReadsNoFurtherThanTheBlock)
{
    // Passing false leaves out the closing zero, so the paste must take its limit from the size of
    // the block; searching for a zero would run past the end.
    PutClipboardBytes("abcde", false);
    Edit("", 0, 0, 0);
    m_ptrEdit->OnPaste(&m_objEvent);
    EXPECT_EQ(m_ptrEdit->GetTextString(), "abcde");
    // The length 5 is needed, as a string built from the pointer alone would stop at "ab". The
    // block thus holds bytes after a zero, and the paste must end at that zero.
    PutClipboardBytes(std::string("ab\0cd", 5));
    Edit("", 0, 0, 0);
    m_ptrEdit->OnPaste(&m_objEvent);
    EXPECT_EQ(m_ptrEdit->GetTextString(), "ab");
}

TEST_F(ClipboardFixture, EditorPasteOfNothingChangesNothing)
{
    Edit("hello", 2, 2, 2);
    kvguitest::EmptyTheClipboard();
    m_ptrEdit->OnPaste(&m_objEvent);
    EXPECT_EQ(m_ptrEdit->GetTextString(), "hello");
    EXPECT_EQ(m_ptrEdit->m_intPaints, 0);
    PutClipboardBytes("X");
    // The clipboard holds text but handing over the data fails. The editor's text stays as it was,
    // yet a repaint is requested, unlike with the empty clipboard above.
    kvp::testing::FailGetClipboardData(1);
    m_ptrEdit->OnPaste(&m_objEvent);
    EXPECT_EQ(m_ptrEdit->GetTextString(), "hello");
    EXPECT_EQ(m_ptrEdit->m_intPaints, 1);
    kvp::testing::FailOpenClipboard(1);
    m_ptrEdit->OnPaste(&m_objEvent);
    m_ptrEdit->OnPaste(nullptr);
    EXPECT_EQ(m_ptrEdit->GetTextString(), "hello");
    // The count is not reset, so 1 means that neither the refused open nor the null event asked
    // for another repaint.
    EXPECT_EQ(m_ptrEdit->m_intPaints, 1);
}

namespace {

// A grid of 5 x 5 cells of 50 x 25 under the window root, no fixed rows.
class GridClipboardFixture : public ClipboardFixture {
protected:
    GridClipboardFixture()
    {
        m_ptrGrid = new KvGridView;
        m_ptrGrid->Set_objFrame(KvRectI(0, 400, 100, 350));
        m_objRoot.AddSubWidget(m_ptrGrid);
        m_ptrGrid->Resize(5, 5);
    }
    // A press at the centre of cell (r, c), with Shift held or not.
    void PressCell(long r, long c, bool blnShift = false)
    {
        // Shift is passed through the key state, not in the event, so it must be set before the
        // event is handled and cleared afterwards, or it would still be held for later events. For
        // cell (1, 2) the point is (125, 137).
        kvp::testing::SetKeyState(VK_SHIFT, blnShift);
        KvEvent objPress = MouseEvent(KV::KvCore::MouseLeftPress, 50 * c + 25, 100 + 25 * r + 12);
        m_ptrGrid->GetCellPtr(r, c)->HandleEvent(&objPress);
        kvp::testing::SetKeyState(VK_SHIFT, false);
    }
    void PressBackground(bool blnShift = false)
    {
        kvp::testing::SetKeyState(VK_SHIFT, blnShift);
        // (300, 320) is inside the grid's frame but beyond the cells, which end at x 250 and y
        // 225. Without Shift the press drops the selection, with Shift it keeps it.
        KvEvent objPress = MouseEvent(KV::KvCore::MouseLeftPress, 300, 320);
        m_ptrGrid->HandleEvent(&objPress);
        kvp::testing::SetKeyState(VK_SHIFT, false);
    }
    void Fill(const std::vector<std::vector<std::string>>& arrRows, long lngRow0, long lngCol0)
    {
        for (size_t r = 0; r < arrRows.size(); ++r)
            for (size_t c = 0; c < arrRows[r].size(); ++c)
                m_ptrGrid->SetText(lngRow0 + static_cast<long>(r), lngCol0 + static_cast<long>(c), arrRows[r][c]);
    }
    std::vector<std::string> Texts(long lngRow0, long lngCol0, long lngRows, long lngCols)
    {
        std::vector<std::string> arrTexts;
        for (long r = lngRow0; r < lngRow0 + lngRows; ++r)
            for (long c = lngCol0; c < lngCol0 + lngCols; ++c)
                arrTexts.push_back(m_ptrGrid->GetText(r, c));
        return arrTexts;
    }
    void Key(int intKey, KV::KvCore::KvEventType objType = KV::KvCore::KeyPress)
    {
        KvEvent objKey = KeyEvent(objType, intKey, CTRL);
        m_ptrGrid->HandleEvent(&objKey);
    }

    KvGridView* m_ptrGrid;
};

} // namespace

TEST_F(GridClipboardFixture, RectangleCopiesAsTabsAndNewlinesAndPastesBack)
{
    Fill({{"a", "b", "c"}, {"d", "e", "f"}}, 1, 1);
    PressCell(1, 1);
    PressCell(2, 3, true);
    ASSERT_EQ(m_ptrGrid->GetSelection()->CountCells(), 6);
    Key('C');
    EXPECT_EQ(ClipboardText(), "a\tb\tc\nd\te\tf");
    PressCell(3, 0);
    Key('V');
    EXPECT_EQ(Texts(3, 0, 2, 3), std::vector<std::string>({"a", "b", "c", "d", "e", "f"}));
    EXPECT_EQ(m_ptrGrid->GetText(3, 3), "");
    // A position without a selected cell gives an empty field.
    m_ptrGrid->GetSelection()->ClearSelection();
    m_ptrGrid->GetSelection()->Set_ptrTopLeft(m_ptrGrid->GetCellPtr(1, 1));
    m_ptrGrid->GetSelection()->Set_ptrBottomRight(m_ptrGrid->GetCellPtr(2, 3));
    // Corners (1, 1) and (2, 3) span 6 positions, but 5 cells get selected: (2, 2) is left out.
    // Copy writes an empty field there instead of closing the gap, so "f" stays in its column.
    m_ptrGrid->GetSelection()->AddRangeCells(1, 1, 1, 3);
    m_ptrGrid->GetSelection()->AddSelIndex(m_ptrGrid->GetCellPtr(2, 1));
    m_ptrGrid->GetSelection()->AddSelIndex(m_ptrGrid->GetCellPtr(2, 3));
    Key('C');
    EXPECT_EQ(ClipboardText(), "a\tb\tc\nd\t\tf");
}

TEST_F(GridClipboardFixture, PasteSplitsOnlyAtTabsAndNewlines)
{
    // arrWant lists (1, 3), (1, 4), (2, 3), (2, 4), and "old" waits at (2, 3). With "a\tb" at
    // column 4, "b" would need column 5, which does not exist, and it does not wrap to the next
    // row. "p\n" splits into "p" and an empty field, and that field overwrites "old".
    struct {
        const char* szWhat;
        std::string strText;
        long lngRow, lngCol;
        std::vector<std::string> arrWant; // rows lngRow, lngRow + 1 at columns 3 and 4
    } arrCases[] = {
        {"no separator, carriage return is text", "x\ry", 1, 3, {"x\ry", "", "old", ""}},
        {"tab at the last column drops the rest", "a\tb", 1, 4, {"", "a", "old", ""}},
        {"ending newline empties the next row's first field", "p\n", 1, 3, {"p", "", "", ""}},
    };
    for (const auto& objCase : arrCases) {
        SCOPED_TRACE(objCase.szWhat);
        m_ptrGrid->Resize(0, 0);
        m_ptrGrid->Resize(5, 5);
        m_ptrGrid->SetText(2, 3, "old");
        PutClipboardBytes(objCase.strText);
        PressCell(objCase.lngRow, objCase.lngCol);
        Key('V');
        EXPECT_EQ(Texts(1, 3, 2, 2), objCase.arrWant);
    }
    // Beyond the last row nothing is written.
    m_ptrGrid->SetText(4, 0, "z");
    // From row 3 the lines go to rows 3 and 4; "3" would need row 5. "2" replaces the "z" already
    // there.
    PutClipboardBytes("1\n2\n3");
    PressCell(3, 0);
    Key('V');
    EXPECT_EQ(Texts(3, 0, 2, 1), std::vector<std::string>({"1", "2"}));
    // Without an anchor nothing is applied.
    PressBackground();
    Key('V');
    EXPECT_EQ(m_ptrGrid->GetText(3, 0), "1");
}

TEST_F(GridClipboardFixture, CutEmptiesExactlyTheSelectedCells)
{
    Fill({{"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}}, 0, 0);
    PressCell(0, 1);
    PressCell(1, 2, true);
    Key('X');
    EXPECT_EQ(ClipboardText(), "b\tc\ne\tf");
    EXPECT_EQ(Texts(0, 0, 3, 3), std::vector<std::string>({"a", "", "", "d", "", "", "g", "h", "i"}));
    // A single cell: its text alone.
    PressCell(2, 2);
    Key('X');
    EXPECT_EQ(ClipboardText(), "i");
    EXPECT_EQ(m_ptrGrid->GetText(2, 2), "");
}

TEST_F(GridClipboardFixture, NothingSelectedLeavesTheClipboardAlone)
{
    m_ptrGrid->SetText(1, 1, "x");
    PressBackground();
    Key('C');
    Key('X');
    EXPECT_EQ(ClipboardText(), "keep");
    // The corner above and left of the anchor: an empty rectangle.
    PressCell(2, 2);
    // The grid does not swap the corners when the second press lies above and left of the first:
    // no cell is selected. The editor, in contrast, accepts a backward selection.
    PressCell(1, 1, true);
    EXPECT_EQ(m_ptrGrid->GetSelection()->CountCells(), 0);
    Key('C');
    Key('X');
    EXPECT_EQ(ClipboardText(), "keep");
    EXPECT_EQ(m_ptrGrid->GetText(1, 1), "x");
}

TEST_F(GridClipboardFixture, CutKeepsTheCellsWhenTheClipboardCannotTakeThem)
{
    Fill({{"a", "b"}}, 0, 0);
    PressCell(0, 0);
    PressCell(0, 1, true);
    // The three failures and the null event are checked together at the end: a cut that emptied
    // the cells in one of the steps would leave them blank there.
    kvp::testing::FailGlobalAlloc(1);
    Key('X');
    kvp::testing::FailOpenClipboard(1);
    Key('X');
    {
        ClipboardHolder objHolder;
        ASSERT_TRUE(objHolder.Opened());
        Key('X');
    }
    m_ptrGrid->OnCut(nullptr);
    EXPECT_EQ(Texts(0, 0, 1, 2), std::vector<std::string>({"a", "b"}));
    EXPECT_EQ(ClipboardText(), "keep");
}

TEST_F(GridClipboardFixture, OnlyKeyPressesMoveText)
{
    Fill({{"a", "b"}}, 0, 0);
    PressCell(0, 0);
    PressCell(0, 1, true);
    Key('X');
    // If the release cut as well, it would find the cells already emptied and could put their
    // blank text over "a\tb".
    Key('X', KV::KvCore::KeyRelease);
    EXPECT_EQ(ClipboardText(), "a\tb");
    // On a cell: a release of V with Control held pastes nothing.
    PutClipboardBytes("p");
    PressCell(1, 1);
    KvEvent objRelease = KeyEvent(KV::KvCore::KeyRelease, 'V', CTRL);
    m_ptrGrid->GetCellPtr(1, 1)->HandleEvent(&objRelease);
    EXPECT_EQ(m_ptrGrid->GetText(1, 1), "");
    KvEvent objPress = KeyEvent(KV::KvCore::KeyPress, 'V', CTRL);
    m_ptrGrid->GetCellPtr(1, 1)->HandleEvent(&objPress);
    EXPECT_EQ(m_ptrGrid->GetText(1, 1), "p");
}

TEST_F(GridClipboardFixture, ACellHandsTheClipboardKeysToTheGridWhenItHasText)
{
    m_ptrGrid->SetText(2, 2, "t");
    PressCell(2, 2);
    KvGridCell* ptrEmpty = m_ptrGrid->GetCellPtr(3, 3);
    KvEvent objCopy = KeyEvent(KV::KvCore::KeyPress, 'C', CTRL);
    // (2, 2) is selected and has text, but the key arrives at the empty cell (3, 3), and nothing
    // is copied. The result is 1 here and below, so it does not tell whether a copy took place.
    EXPECT_EQ(ptrEmpty->HandleEvent(&objCopy), 1);
    EXPECT_EQ(ClipboardText(), "keep");
    KvGridCell* ptrCell = m_ptrGrid->GetCellPtr(2, 2);
    ptrCell->Set_blnEditable(false);
    EXPECT_EQ(ptrCell->HandleEvent(&objCopy), 1);
    EXPECT_EQ(ClipboardText(), "t");
}

TEST_F(GridClipboardFixture, AShiftPressBesideTheCellsKeepsTheRectangle)
{
    Fill({{"a", "b"}, {"c", "d"}}, 1, 1);
    PressCell(1, 1);
    PressCell(2, 2, true);
    PressBackground(true);
    // Had the press moved the corner or cleared the selection, as a press without Shift does, the
    // copy below would not give all four cells.
    EXPECT_EQ(m_ptrGrid->GetSelection()->Get_ptrBottomRight(), m_ptrGrid->GetCellPtr(2, 2));
    Key('C');
    EXPECT_EQ(ClipboardText(), "a\tb\nc\td");
}
