// The sheet view answering the user: presses that select, the in-cell editor
// opened by Enter or a double click and committed by its keys, and the
// clipboard shortcuts. One sheet view at the corner of a window root on the
// headless display serves the suite; events are handed to the handlers the
// way the window's loop does.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>
#include <tuple>
#include <vector>

#include "../../gui/tests/ClipboardProbe.h"
#include "../../gui/tests/WindowRoot.h"
#include "kvcalc/KvCalcCell.h"
#include "kvcalc/KvCellData.h"
#include "kvcalc/KvSheetView.h"
#include "kvgui/KvDialog.h"
#include "kvgui/KvSimpleTextEdit.h"
#include "kvplatform/testing.h"
#include "kvplatform/testing_services.h"
#include "kvtest/Watchdog.h"

using namespace KV::KvCalc;
using KV::KvCore::KvEvent;
using KV::KvCore::KvPoint3DI;
using KV::KvCore::KvRectI;
using KV::KvCore::KvWidget;
using kvguitest::KeyEvent;
using kvguitest::MouseEvent;

namespace {

const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new kvguitest::HeadlessDisplay);
constexpr int BAR = 25;

// A plain edit with the same parent, to compare carets with.
struct PlainEdit : KV::KvGui::KvSimpleTextEdit {
    using KvSimpleTextEdit::KvSimpleTextEdit;
    using KvSimpleTextEdit::RepositionCaret;
};

// The formula line, which only the view's own code reaches.
class InputSheet : public KvSheetView {
public:
    using KvSheetView::m_objFormulaEdit;
};

class SheetInput : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_ptrRoot = new kvguitest::WindowRoot(KvRectI(0, 799, 0, 599));
        s_ptrSheet = new InputSheet();
        s_ptrRoot->AddSubWidget(s_ptrSheet);
        s_ptrSheet->Set_objFrame(KvRectI(0, 799, 0, 599));
    }
    static void TearDownTestSuite()
    {
        delete s_ptrRoot;
        s_ptrRoot = nullptr;
        s_ptrSheet = nullptr;
    }
    void SetUp() override
    {
        ASSERT_EQ(s_ptrSheet->Resize(6, 6), 1);
        kvguitest::EmptyTheClipboard();
        kvp::testing::SetKeyState(VK_SHIFT, false);
    }
    void TearDown() override
    {
        kvp::testing::ResetInput();
        DestroyCaret();
    }

    static KvCellData* Cell(long r, long c) { return s_ptrSheet->GetCellPtr(r, c); }
    // A window point inside the cell as drawn, below the top bar.
    static KvPoint3DI Drawn(long r, long c, int intDX = 5)
    {
        const KvRectI objRect = Cell(r, c)->m_objRect;
        return KvPoint3DI(objRect.xMin + intDX, (objRect.yMin + objRect.yMax) / 2 + BAR, 0);
    }
    // The focus search, then the event to the widget it answers.
    static KvWidget* Press(long r, long c, bool blnShift = false, int intDX = 5)
    {
        kvp::testing::SetKeyState(VK_SHIFT, blnShift);
        const KvPoint3DI objAt = Drawn(r, c, intDX);
        KvWidget* ptrHit = s_ptrRoot->SetFocusWidget(objAt);
        KvEvent objPress = MouseEvent(KV::KvCore::MouseLeftPress, objAt.x, objAt.y);
        if (ptrHit)
            ptrHit->HandleEvent(&objPress);
        KvEvent objRelease = MouseEvent(KV::KvCore::MouseLeftRelease, objAt.x, objAt.y);
        if (ptrHit)
            ptrHit->HandleEvent(&objRelease);
        kvp::testing::SetKeyState(VK_SHIFT, false);
        return ptrHit;
    }
    static int Key(int intKey, int intModifiers = 0)
    {
        KvEvent objKey = KeyEvent(KV::KvCore::KeyPress, intKey, intModifiers);
        return s_ptrSheet->HandleEvent(&objKey);
    }
    // Keys for "=", digits, letters and the keypad's "+" and "*".
    static void Type(const std::string& strText)
    {
        for (char chr : strText) {
            if (chr == '=')
                Key(187);
            else if (chr == '+')
                Key(VK_ADD);
            else if (chr == '*')
                Key(VK_MULTIPLY);
            else
                Key(std::toupper(static_cast<unsigned char>(chr)));
        }
    }
    static void Select(long r1, long c1, long r2, long c2)
    {
        Press(r1, c1);
        Press(r2, c2, true);
    }
    static void Fill(long r, long c, const std::string& strData)
    {
        Cell(r, c)->m_strData = strData;
        Cell(r, c)->m_strFormula = strData;
    }

    static kvguitest::WindowRoot* s_ptrRoot;
    static InputSheet* s_ptrSheet;
};

kvguitest::WindowRoot* SheetInput::s_ptrRoot = nullptr;
InputSheet* SheetInput::s_ptrSheet = nullptr;

} // namespace

TEST_F(SheetInput, PressSelectsTheCellUnderItAndShiftExtends)
{
    Cell(2, 3)->m_strFormula = "=1+2";
    EXPECT_EQ(Press(2, 3), s_ptrSheet);
    KvSheetSelection* ptrSel = s_ptrSheet->GetSelection();
    EXPECT_EQ(ptrSel->Get_ptrTopLeft(), Cell(2, 3));
    EXPECT_EQ(ptrSel->CountCells(), 1);
    EXPECT_EQ(s_ptrSheet->GetCellFromPt(Cell(2, 3)->m_objRect.Center()), Cell(2, 3));

    Select(1, 1, 2, 2);
    EXPECT_EQ(ptrSel->Get_ptrTopLeft(), Cell(1, 1));
    EXPECT_EQ(ptrSel->Get_ptrBottomRight(), Cell(2, 2));
    EXPECT_EQ(ptrSel->CountCells(), 4);
}

TEST_F(SheetInput, EnterOpensTheEditorAndTypedTextCommitsByTheEditingRule)
{
    struct {
        const char* szTyped;
        const char* szFormula;
        const char* szData;
    } arrCases[] = {
        {"=1+2", "=1+2", " 3.000"},
        {"abc", "abc", "abc"},
        {"", "", ""},
    };
    for (const auto& objCase : arrCases) {
        SCOPED_TRACE(objCase.szTyped);
        Fill(1, 1, "old");
        Press(1, 1);
        EXPECT_EQ(Key(VK_RETURN), 1);
        ASSERT_TRUE(s_ptrSheet->Get_blnCellEditing());
        EXPECT_EQ(s_ptrSheet->GetCellEditor()->GetTextString(), "old");
        EXPECT_EQ(kvp::testing::CaptureWindow(), nullptr) << "the opening press starts no drag";
        // Erase what the cell held, then type.
        for (int i = 0; i < 3; ++i)
            Key(VK_DELETE);
        Type(objCase.szTyped);
        EXPECT_EQ(Key(VK_RETURN), 1);
        EXPECT_FALSE(s_ptrSheet->Get_blnCellEditing());
        EXPECT_EQ(Cell(1, 1)->m_strFormula, objCase.szFormula);
        EXPECT_EQ(Cell(1, 1)->m_strData, objCase.szData);
        EXPECT_EQ(s_ptrSheet->GetCellEditor()->GetTextString(), "");
    }
}

TEST_F(SheetInput, FormulaLineShowsThePressedCellAndCommitsItsText)
{
    Cell(2, 2)->m_strFormula = "=1+2";
    Cell(2, 2)->m_strData = " 3.000";
    Fill(2, 3, "plain");
    Press(2, 3);
    EXPECT_EQ(s_ptrSheet->m_objFormulaEdit.GetTextString(), "plain");
    Press(2, 2);
    EXPECT_EQ(s_ptrSheet->m_objFormulaEdit.GetTextString(), "=1+2");
    s_ptrSheet->m_objFormulaEdit.SetTextString("=2*3");
    s_ptrSheet->m_objFormulaEdit.m_sigEditingFinished.Emit();
    EXPECT_EQ(Cell(2, 2)->m_strFormula, "=2*3");
    EXPECT_EQ(Cell(2, 2)->m_strData, " 6.000");
}

TEST_F(SheetInput, EscUpAndDownCommitLikeEnterAndAPressOutsideDiscards)
{
    for (int intKey : {VK_ESCAPE, VK_UP, VK_DOWN}) {
        SCOPED_TRACE(intKey);
        Fill(1, 1, "");
        Press(1, 1);
        Key(VK_RETURN);
        Type("x");
        EXPECT_EQ(Key(intKey), 1);
        EXPECT_FALSE(s_ptrSheet->Get_blnCellEditing());
        EXPECT_EQ(Cell(1, 1)->m_strData, "x");
    }
    EXPECT_EQ(Key(VK_ESCAPE), 0) << "Esc with the editor closed";

    Fill(1, 1, "");
    Press(1, 1);
    Key(VK_RETURN);
    Type("y");
    Press(3, 3);
    EXPECT_FALSE(s_ptrSheet->Get_blnCellEditing());
    EXPECT_EQ(Cell(1, 1)->m_strData, "");
    Key(VK_RETURN);
    EXPECT_EQ(s_ptrSheet->GetCellEditor()->Get_objFrame().yMin, Cell(3, 3)->m_objRect.yMin);
    EXPECT_EQ(s_ptrSheet->GetCellEditor()->Get_objFrame().xMin, Cell(3, 3)->m_objRect.xMin);
    Key(VK_ESCAPE);
}

// The editor lies where it is drawn: a press right of its text puts the
// caret at the end, and the cell above keeps the view as its focus.
TEST_F(SheetInput, PressesInTheDrawnEditorReachItAndTheViewKeepsTheFocus)
{
    Fill(5, 1, "abc");
    Press(5, 1);
    Key(VK_RETURN);
    ASSERT_TRUE(s_ptrSheet->Get_blnCellEditing());
    EXPECT_EQ(s_ptrRoot->SetFocusWidget(Drawn(4, 1)), s_ptrSheet);
    EXPECT_EQ(Press(5, 1, false, Cell(5, 1)->m_objRect.Width() - 3), s_ptrSheet);
    EXPECT_TRUE(s_ptrSheet->Get_blnCellEditing());
    EXPECT_EQ(s_ptrSheet->GetCellEditor()->Get_lngCursor(), 3);
    EXPECT_EQ(kvp::testing::CaptureWindow(), nullptr);
    Type("d");
    Key(VK_RETURN);
    EXPECT_EQ(Cell(5, 1)->m_strData, "abcd");

    // Enter in the middle of a drag in the editor ends the drag too.
    Key(VK_RETURN);
    const KvPoint3DI objAt = Drawn(5, 1);
    KvEvent objPress = MouseEvent(KV::KvCore::MouseLeftPress, objAt.x, objAt.y);
    s_ptrSheet->HandleEvent(&objPress);
    ASSERT_NE(kvp::testing::CaptureWindow(), nullptr);
    Key(VK_RETURN);
    EXPECT_EQ(kvp::testing::CaptureWindow(), nullptr);
}

TEST_F(SheetInput, DoubleClickOpensTheEditorWithoutLeavingACapture)
{
    Fill(2, 2, "q");
    Press(2, 2);
    const KvPoint3DI objAt = Drawn(2, 2);
    KvEvent objDouble = MouseEvent(KV::KvCore::MouseLeftDoubleClick, objAt.x, objAt.y);
    EXPECT_EQ(s_ptrSheet->HandleEvent(&objDouble), 1);
    EXPECT_TRUE(s_ptrSheet->Get_blnCellEditing());
    KvEvent objRelease = MouseEvent(KV::KvCore::MouseLeftRelease, objAt.x, objAt.y);
    s_ptrSheet->HandleEvent(&objRelease);
    EXPECT_EQ(kvp::testing::CaptureWindow(), nullptr);
    Key(VK_ESCAPE);
    EXPECT_EQ(Cell(2, 2)->m_strData, "q");
}

// The caret of the editor stands one bar lower than a plain edit's with the
// same frame, also while a drag moves it.
TEST_F(SheetInput, EditorCaretStandsOneBarBelowAPlainEditsAlsoDuringADrag)
{
    Fill(1, 1, "abcdef");
    Press(1, 1);
    Key(VK_RETURN);
    KvCalcCell* ptrEditor = s_ptrSheet->GetCellEditor();
    ptrEditor->Set_lngCursor(3);
    ptrEditor->RepositionCaret();
    POINT objEdited{};
    GetCaretPos(&objEdited);

    PlainEdit objPlainEdit(s_ptrSheet);
    PlainEdit* ptrPlain = &objPlainEdit;
    ptrPlain->Set_objFrame(ptrEditor->Get_objFrame());
    ptrPlain->SetTextString("abcdef");
    ptrPlain->Set_lngCursor(3);
    ptrPlain->RepositionCaret();
    POINT objPlain{};
    GetCaretPos(&objPlain);
    EXPECT_EQ(objEdited.x, objPlain.x);
    EXPECT_EQ(objEdited.y, objPlain.y + BAR);

    // A drag from the left edge: the caret keeps the editor's height.
    const KvRectI objCell = Cell(1, 1)->m_objRect;
    const int intY = (objCell.yMin + objCell.yMax) / 2 + BAR;
    KvEvent objPress = MouseEvent(KV::KvCore::MouseLeftPress, objCell.xMin + 1, intY);
    s_ptrSheet->HandleEvent(&objPress);
    KvEvent objMove = MouseEvent(KV::KvCore::MouseMove, objCell.xMax - 2, intY);
    s_ptrSheet->HandleEvent(&objMove);
    POINT objDragged{};
    GetCaretPos(&objDragged);
    EXPECT_EQ(objDragged.y, objEdited.y);
    KvEvent objRelease = MouseEvent(KV::KvCore::MouseLeftRelease, objCell.xMax - 2, intY);
    s_ptrSheet->HandleEvent(&objRelease);
    EXPECT_EQ(kvp::testing::CaptureWindow(), nullptr);
    Key(VK_ESCAPE);
}

TEST_F(SheetInput, CopyPutsDataTextsWithTabsAndNewlinesByteForByte)
{
    const char* arrData[2][3] = {{"a", "b", "c"}, {"d", "e", "f"}};
    for (long r = 0; r < 2; ++r)
        for (long c = 0; c < 3; ++c)
            Fill(r + 1, c + 1, arrData[r][c]);
    Select(1, 1, 2, 3);
    EXPECT_EQ(Key('C', KV::KvCore::ControlModifier), 1);
    EXPECT_EQ(kvguitest::ClipboardText(), "a\tb\tc\nd\te\tf\n");

    Fill(4, 4, "7");
    Press(4, 4);
    Key('C', KV::KvCore::ControlModifier);
    EXPECT_EQ(kvguitest::ClipboardText(), "7\n");
}

// Nothing to copy leaves another program's text on the clipboard.
TEST_F(SheetInput, CopyOfNothingOrAnInvertedRectangleLeavesTheClipboard)
{
    kvguitest::PutClipboardBytes("theirs");
    // A press beside every cell (right of the last column) selects nothing.
    const KvRectI objLast = Cell(1, 5)->m_objRect;
    const KvPoint3DI objBeside(objLast.xMax + 20, objLast.yMin + BAR + 5, 0);
    KvEvent objPress = MouseEvent(KV::KvCore::MouseLeftPress, objBeside.x, objBeside.y);
    s_ptrSheet->HandleEvent(&objPress);
    ASSERT_EQ(s_ptrSheet->GetSelection()->Get_ptrTopLeft(), nullptr);
    Key('C', KV::KvCore::ControlModifier);
    EXPECT_EQ(kvguitest::ClipboardText(), "theirs");

    Press(3, 3);
    Press(1, 1, true);
    Key('C', KV::KvCore::ControlModifier);
    EXPECT_EQ(kvguitest::ClipboardText(), "theirs");
}

TEST_F(SheetInput, PasteFillsFieldsByTheEditingRuleIncludingTheLastOne)
{
    struct {
        const char* szWhat;
        std::string strText;
        long lngRow, lngCol;
        std::vector<std::tuple<long, long, std::string, std::string>> vecWant; // row, col, formula, data
    } arrCases[] = {
        {"2 x 2 without a final newline", "a\tb\nc\td", 1, 1,
         {{1, 1, "a", "a"}, {1, 2, "b", "b"}, {2, 1, "c", "c"}, {2, 2, "d", "d"}}},
        {"no separator", "whole", 2, 2, {{2, 2, "whole", "whole"}}},
        {"x tab y", "x\ty", 1, 1, {{1, 1, "x", "x"}, {1, 2, "y", "y"}}},
        {"formula evaluated once", "=1+2\n", 3, 1, {{3, 1, "=1+2", " 3.000"}}},
        {"empty field clears", "\tq\n", 1, 1, {{1, 1, "", ""}, {1, 2, "q", "q"}}},
        {"last column drops the rest", "m\tn\no\tp\n", 1, 5, {{1, 5, "m", "m"}, {2, 5, "o", "o"}}},
        {"a carriage return stays", "r\r\n", 1, 1, {{1, 1, "r\r", "r\r"}}},
    };
    for (const auto& objCase : arrCases) {
        SCOPED_TRACE(objCase.szWhat);
        ASSERT_EQ(s_ptrSheet->Resize(6, 6), 1);
        Fill(1, 1, "=5");
        kvguitest::PutClipboardBytes(objCase.strText);
        Press(objCase.lngRow, objCase.lngCol);
        EXPECT_EQ(Key('V', KV::KvCore::ControlModifier), 1);
        for (const auto& [r, c, strFormula, strData] : objCase.vecWant) {
            EXPECT_EQ(Cell(r, c)->m_strFormula, strFormula) << r << "," << c;
            EXPECT_EQ(Cell(r, c)->m_strData, strData) << r << "," << c;
        }
    }
}

// A block without its terminating zero is read no further than its size.
TEST_F(SheetInput, PasteOfAnUnterminatedBlockReadsItsSizeOnly)
{
    kvguitest::PutClipboardBytes("abcde", false);
    Press(1, 1);
    Key('V', KV::KvCore::ControlModifier);
    EXPECT_EQ(Cell(1, 1)->m_strData, "abcde");
}

TEST_F(SheetInput, CutAndDeleteEmptyFormulasAndReEvaluate)
{
    Fill(1, 1, "4");
    Cell(1, 2)->m_strFormula = "=R1C1*2";
    s_ptrSheet->EvaluateSheet();
    ASSERT_EQ(Cell(1, 2)->m_strData, " 8.000");
    Cell(1, 2)->m_objColor = KV::KvCore::KvColor(255, 0, 0, 255);
    Press(1, 2);
    Key('X', KV::KvCore::ControlModifier);
    EXPECT_EQ(kvguitest::ClipboardText(), " 8.000\n");
    EXPECT_EQ(Cell(1, 2)->m_strFormula, "");
    EXPECT_EQ(Cell(1, 2)->m_strData, "");
    EXPECT_EQ(Cell(1, 2)->m_objColor.m_intGreen, 0) << "a one-cell cut keeps the colour";

    Cell(2, 1)->m_strFormula = "=R1C1+1";
    s_ptrSheet->EvaluateSheet();
    ASSERT_EQ(Cell(2, 1)->m_strData, " 5.000");
    Press(1, 1);
    Key(VK_DELETE, KV::KvCore::ControlModifier);
    EXPECT_EQ(Cell(1, 1)->m_strData, "");
    EXPECT_EQ(Cell(1, 1)->m_strFormula, "");
    EXPECT_EQ(Cell(2, 1)->m_strData, " 1.000") << "the dependent formula sees the emptied cell";

    Fill(3, 1, "u");
    Fill(3, 2, "v");
    Cell(3, 2)->m_objColor = KV::KvCore::KvColor(255, 0, 0, 255);
    Select(3, 1, 3, 2);
    Key('X', KV::KvCore::ControlModifier);
    EXPECT_EQ(kvguitest::ClipboardText(), "u\tv\n");
    EXPECT_EQ(Cell(3, 2)->m_strFormula, "");
    EXPECT_TRUE(Cell(3, 2)->m_objColor.IsWhite());
}

// A cut whose copy placed nothing clears nothing.
TEST_F(SheetInput, CutKeepsTheCellsWhenTheClipboardTookNothing)
{
    Fill(1, 1, "keep");
    Press(1, 1);
    kvp::testing::FailGlobalAlloc(1);
    Key('X', KV::KvCore::ControlModifier);
    kvp::testing::FailGlobalAlloc(0);
    EXPECT_EQ(Cell(1, 1)->m_strData, "keep");

    kvguitest::PutClipboardBytes("theirs");
    {
        kvguitest::ClipboardHolder objHolder;
        ASSERT_TRUE(objHolder.Opened());
        Key('X', KV::KvCore::ControlModifier);
    }
    EXPECT_EQ(Cell(1, 1)->m_strData, "keep");
    EXPECT_EQ(kvguitest::ClipboardText(), "theirs");
}

// The open editor passes the shortcuts on to the sheet's selection.
TEST_F(SheetInput, ShortcutsInTheOpenEditorActOnTheSelection)
{
    Fill(1, 1, "sel");
    Press(1, 1);
    Key(VK_RETURN);
    KvEvent objCopy = KeyEvent(KV::KvCore::KeyPress, 'C', KV::KvCore::ControlModifier);
    EXPECT_EQ(s_ptrSheet->GetCellEditor()->HandleEvent(&objCopy), 1);
    EXPECT_EQ(kvguitest::ClipboardText(), "sel\n");
    Key(VK_ESCAPE);

    // With nothing typed the editor copies nothing, and still takes the key.
    kvguitest::PutClipboardBytes("theirs");
    Fill(1, 1, "");
    Key(VK_RETURN);
    EXPECT_EQ(s_ptrSheet->GetCellEditor()->HandleEvent(&objCopy), 1);
    EXPECT_EQ(kvguitest::ClipboardText(), "theirs");
    Key(VK_ESCAPE);
}

// A whole round of real window messages on a headless dialog: a double
// click on R1C1, typed keys, Enter, and the outline of the selection drawn.
TEST(SheetWindow, DoubleClickTypeAndEnterThroughRealMessages)
{
    kvtest::RunWithWatchdog([] {
        KV::KvGui::KvDialog objDialog;
        objDialog.Set_objFrame(KvRectI(0, 599, 0, 399));
        auto* ptrSheet = new KvSheetView(&objDialog);
        ptrSheet->Set_objFrame(KvRectI(0, 599, 0, 399));
        ptrSheet->Resize(6, 6);
        objDialog.AddSubWidget(ptrSheet);
        HWND hwnd = objDialog.Get_winID();
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));

        const KvRectI objCell = ptrSheet->GetCellRect(1, 1);
        const KvPoint3DI objCentre = objCell.Center();
        POINT objPoint{static_cast<LONG>(objCentre.x), static_cast<LONG>(objCentre.y + BAR)};
        ASSERT_TRUE(ClientToScreen(hwnd, &objPoint));
        ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONDOWN, objPoint.x, objPoint.y));
        ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONUP, objPoint.x, objPoint.y));
        ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONDBLCLK, objPoint.x, objPoint.y));
        ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONUP, objPoint.x, objPoint.y));
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        for (int intKey : {187, int('1'), VK_ADD, int('2'), VK_RETURN}) {
            // Posted to the dialog itself: the visualiser's hidden window may
            // hold the display's focus.
            ASSERT_TRUE(PostMessageA(hwnd, WM_KEYDOWN, static_cast<WPARAM>(intKey), 0));
            ASSERT_TRUE(PostMessageA(hwnd, WM_KEYUP, static_cast<WPARAM>(intKey), 0));
        }
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));

        std::string strData;
        std::string strFormula;
        objDialog.GetEventManager()->SendWork([&] {
            strData = ptrSheet->GetCellPtr(1, 1)->m_strData;
            strFormula = ptrSheet->GetCellPtr(1, 1)->m_strFormula;
        });
        EXPECT_EQ(strFormula, "=1+2");
        EXPECT_EQ(strData, " 3.000");
        EXPECT_EQ(kvp::testing::CaptureWindow(), nullptr);
        auto Orange = [hwnd](const KvRectI& objRect) {
            int intOrange = 0;
            for (int y = objRect.yMin + BAR - 2; y <= objRect.yMax + BAR + 2; ++y)
                for (int x = objRect.xMin - 2; x <= objRect.xMax + 2; ++x)
                    intOrange += kvp::testing::WindowPixel(hwnd, x, y) == RGB(255, 200, 15);
            return intOrange;
        };
        EXPECT_GT(Orange(objCell), 100);

        // A plain press moves the outline at once.
        const KvRectI objOther = ptrSheet->GetCellRect(3, 3);
        POINT objAt{static_cast<LONG>(objOther.Center().x), static_cast<LONG>(objOther.Center().y + BAR)};
        ASSERT_TRUE(ClientToScreen(hwnd, &objAt));
        ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONDOWN, objAt.x, objAt.y));
        ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONUP, objAt.x, objAt.y));
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        EXPECT_GT(Orange(objOther), 100);
        EXPECT_EQ(Orange(objCell), 0);
        kvp::testing::ResetInput();
        objDialog.Close();
        objDialog.DeleteAllSubWidgets();
    });
}
