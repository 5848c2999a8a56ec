// The single-line editor: construction and its font, measuring, the hit
// test and caret, the key table (with its bad indexes and leftward
// selections), the painted highlight and the capture of a drag on a headless
// dialog, real key messages, and copies that each hold their own font.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WindowRoot.h"

#include "kelbase/KelHasSlots.h"
#include "kvcore/KvBrushStyle.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvKeyboardModifier.h"
#include "kvcore/KvPen.h"
#include "kvcore/KvPenStyle.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KvDialog.h"
#include "kvgui/KvSimpleTextEdit.h"
#include "kvplatform/testing.h"
#include "kvplatform/win32.h"
#include "kvtest/Watchdog.h"

using KV::KvCore::KvColor;
using KV::KvCore::KvEvent;
using KV::KvCore::KvRectI;
using KV::KvCore::KvWidget;
using KV::KvGui::KvDialog;
using KV::KvGui::KvSimpleTextEdit;
using kvguitest::KeyEvent;
using kvguitest::MouseEvent;
using kvguitest::WindowRoot;

namespace {

// Registered before main runs, so the display is set up ahead of the first test. Google Test owns
// the environment and deletes it; the pointer exists just to give the call a place at namespace
// scope.
const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new kvguitest::HeadlessDisplay);

// Widths of the editor's default face, measured on the screen as the layer
// measures them.
class ArialMetrics {
public:
    ArialMetrics()
        : m_ptrFont(CreateFontA(20, 0, 0, 0, 400, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_ROMAN, "Arial")),
          m_ptrDC(GetDC(nullptr)), m_ptrOld(SelectObject(m_ptrDC, m_ptrFont))
    {
        GetTextMetricsA(m_ptrDC, &m_objMetrics);
    }
    ~ArialMetrics()
    {
        // The old font goes back first, because a font must not be deleted while a device context
        // has it selected.
        SelectObject(m_ptrDC, m_ptrOld);
        ReleaseDC(nullptr, m_ptrDC);
        DeleteObject(m_ptrFont);
    }
    int Extent(const std::string& strText) const
    {
        SIZE objSize{0, 0};
        GetTextExtentPoint32A(m_ptrDC, strText.data(), static_cast<int>(strText.size()), &objSize);
        return objSize.cx;
    }
    int Average() const { return m_objMetrics.tmAveCharWidth; }
    HDC DC() const { return m_ptrDC; }

private:
    // Members are initialised in this order, and m_ptrOld needs both the font and the context, so
    // it must stay after them.
    HFONT m_ptrFont;
    HDC m_ptrDC;
    HGDIOBJ m_ptrOld;
    TEXTMETRICA m_objMetrics{};
};

// Opens the protected parts and counts repaints and clipboard calls.
class ProbeEdit : public KvSimpleTextEdit {
public:
    using KvSimpleTextEdit::CalcCtrlCharWidth;
    using KvSimpleTextEdit::CalcStringWidth;
    using KvSimpleTextEdit::CalcTabWidth;
    using KvSimpleTextEdit::m_blnMouseDown;
    using KvSimpleTextEdit::m_intCaretHeight;
    using KvSimpleTextEdit::m_intCharWidth;
    using KvSimpleTextEdit::m_objWinFont;
    using KvSimpleTextEdit::RepositionCaret;
    using KvSimpleTextEdit::ScrollDir;

    // The overrides count and do not call the base. No repaint is posted and the clipboard is not
    // touched, so Ctrl+X in the key table leaves the text as it was.
    void PostPaint() override { ++m_intPaints; }
    void OnCopy(KvEvent*) override { ++m_intCopies; }
    void OnCut(KvEvent*) override { ++m_intCuts; }
    void OnPaste(KvEvent*) override { ++m_intPastes; }

    int m_intPaints = 0;
    int m_intCopies = 0;
    int m_intCuts = 0;
    int m_intPastes = 0;
};

class SignalCounter : public KEL::KelHasSlots {
public:
    void Finished() { ++m_intFinished; }
    void Started() { ++m_intStarted; }
    // Atomic because a slot may run on a dialog's thread while the test thread reads the count.
    std::atomic<int> m_intFinished{0};
    std::atomic<int> m_intStarted{0};
};

void Press(KvWidget& objWidget, double dblX, double dblY)
{
    KvEvent objEvent = MouseEvent(KV::KvCore::MouseLeftPress, dblX, dblY);
    objWidget.HandleEvent(&objEvent);
}

void Release(KvWidget& objWidget, double dblX, double dblY)
{
    KvEvent objEvent = MouseEvent(KV::KvCore::MouseLeftRelease, dblX, dblY);
    objWidget.HandleEvent(&objEvent);
}

// Sends the press without a release. A release has effects of its own: it sets the selection to
// the caret and repaints, which would disturb the counts.
void Key(KvWidget& objWidget, int intKey, int intModifiers = 0)
{
    KvEvent objEvent = KeyEvent(KV::KvCore::KeyPress, intKey, intModifiers);
    objWidget.HandleEvent(&objEvent);
}

} // namespace

TEST(SimpleTextEditTest, ConstructsWithItsFontAndColours)
{
    ProbeEdit objEdit;
    EXPECT_EQ(objEdit.Get_strType(), "KvSimpleTextEdit");
    EXPECT_EQ(objEdit.Get_objBackBrush().Get_objStyle(), KV::KvCore::SolidPattern);
    EXPECT_EQ(objEdit.Get_objBackBrush().Get_objColor(), KvColor(255, 255, 255, 255));
    EXPECT_EQ(objEdit.Get_objHighColor(), KvColor(255, 255, 0, 255));
    EXPECT_EQ(objEdit.Get_objFont().Get_strFontFamily(), L"Arial");
    EXPECT_EQ(objEdit.Get_objFont().Get_intPoint(), 20);
    ASSERT_NE(objEdit.m_objWinFont.m_ptrFont, nullptr);
    EXPECT_EQ(objEdit.m_objWinFont.m_objMetrics.tmHeight, 20);
    EXPECT_EQ(kvp::testing::FontFamily(objEdit.m_objWinFont.m_ptrFont), "Liberation Sans");
    EXPECT_EQ(objEdit.m_intCharWidth, objEdit.m_objWinFont.m_objMetrics.tmAveCharWidth);
    EXPECT_GT(objEdit.m_intCharWidth, 0);
    EXPECT_EQ(objEdit.CalcTabWidth(), 3 * objEdit.m_intCharWidth);
    EXPECT_EQ(objEdit.m_intCaretHeight, 20);
    EXPECT_EQ(objEdit.Get_lngCursor(), 0);
    EXPECT_EQ(objEdit.GetTextString(), "");

    // The caret height follows the frame only when the font is converted.
    KvRectI objFrame(0, 199, 0, 39);
    objEdit.Set_objFrame(objFrame);
    EXPECT_EQ(objEdit.m_intCaretHeight, 20);
    // Setting the same font again is enough to convert it, and the caret height then follows the
    // frame: 34 for its 40 rows.
    objEdit.Set_objFont(objEdit.Get_objFont());
    EXPECT_EQ(objEdit.m_intCaretHeight, 34);
}

TEST(SimpleTextEditTest, MeasuresTabsControlBytesAndHighLetters)
{
    ArialMetrics objArial;
    ProbeEdit objEdit;
    const int intTab = 3 * objArial.Average();
    ASSERT_EQ(objEdit.CalcTabWidth(), intTab);
    for (int intStartX : {0, 5}) {
        SCOPED_TRACE(intStartX);
        int intStop = intStartX;
        // Tab stops are counted from the start position, and the tab goes to the first one
        // strictly past the text. If a tab were 27 wide and the a 11, a start of 0 would give 27
        // and a start of 5 would give 32. The <= means that text ending exactly on a stop moves on
        // to the next.
        while (intStop <= objArial.Extent("a"))
            intStop += intTab;
        EXPECT_EQ(objEdit.CalcStringWidth(objArial.DC(), "a\tb", 3, intStartX), intStop + objArial.Extent("b"));
    }
    EXPECT_EQ(objEdit.CalcStringWidth(objArial.DC(), "\t", 1, 0), intTab);
    const char szBell[] = {'x', 7, 'y'};
    // A control byte is shown by its name, with 4 pixels added to the width of the letters.
    EXPECT_EQ(objEdit.CalcCtrlCharWidth(objArial.DC(), 7, &objEdit.m_objWinFont), objArial.Extent("BEL") + 4);
    EXPECT_EQ(objEdit.CalcStringWidth(objArial.DC(), szBell, 3, 0),
              objArial.Extent("x") + objArial.Extent("BEL") + 4 + objArial.Extent("y"));
    // Windows-1252 letters are glyphs, not control names.
    const std::string strCafe = "caf\xE9";
    EXPECT_EQ(objEdit.CalcStringWidth(objArial.DC(), strCafe.data(), 4, 0), objArial.Extent(strCafe));
    EXPECT_EQ(objEdit.CalcStringWidth(objArial.DC(), "", 0, 0), 0);

    // The caret after the last letter stands where the glyphs end.
    WindowRoot objRoot(KvRectI(0, 399, 0, 99));
    auto* ptrEdit = new ProbeEdit;
    ptrEdit->Set_objFrame(KvRectI(10, 300, 5, 40));
    objRoot.AddSubWidget(ptrEdit);
    ptrEdit->SetTextString(strCafe);
    Press(*ptrEdit, 390, 20);
    Release(*ptrEdit, 390, 20);
    EXPECT_EQ(ptrEdit->Get_lngCursor(), 4);
    const kvp::testing::CaretState objCaret = kvp::testing::WindowThreadCaret(objRoot.Get_winID());
    EXPECT_EQ(objCaret.x, 10 + objArial.Extent("caf") + objArial.Extent("\xE9"));
    // A caret belongs to the thread's message queue and not to the editor, so it is removed here
    // before the next test looks for one.
    DestroyCaret();
}

TEST(SimpleTextEditTest, ZeroTabWidthStopsNothing)
{
    ArialMetrics objArial;
    ProbeEdit objEdit;
    KV::KvCore::KvFont objFont = objEdit.Get_objFont();
    objEdit.Set_objFont(objFont);
    // Zeroed after the font is set, so the setter cannot replace it. With a tab width of 0 a
    // search for the next stop would never advance; the tab must add nothing instead.
    objEdit.m_intCharWidth = 0;
    EXPECT_EQ(objEdit.CalcStringWidth(objArial.DC(), "a\tb", 3, 0), objArial.Extent("a") + objArial.Extent("b"));
}

TEST(SimpleTextEditTest, ScrollDirectionStepsSlowerForShortDistances)
{
    ProbeEdit objEdit;
    // The sign of the distance gives the direction, its size decides how often a step is taken. At
    // 10 and 15 the counts 8 and 16 step and 7 does not; at 20 and 47 the count 3 steps and 4 does
    // not; at 48 and 100 the counts 5 and 1 both step.
    struct {
        int intCount;
        int intDistance;
        int intWant;
    } arrCases[] = {{8, 10, 1}, {7, 10, 0}, {16, -15, -1}, {3, 20, 1}, {4, -47, 0}, {5, 48, 1}, {1, -100, -1}};
    for (const auto& objCase : arrCases)
        EXPECT_EQ(objEdit.ScrollDir(objCase.intCount, objCase.intDistance), objCase.intWant)
            << objCase.intCount << ", " << objCase.intDistance;
}

// An editor at (20, 10) inside a parent at (100, 50) under a window root.
class HitTestFixture : public ::testing::Test {
protected:
    // The frames are relative to their parents, so the editor's left top corner is at (100 + 20,
    // 50 + 10) = (120, 60) in the window. Events and caret positions use window coordinates, which
    // is where the 120 and 60 in these tests come from.
    HitTestFixture() : m_objRoot(KvRectI(0, 499, 0, 299))
    {
        m_ptrParent = new KvWidget;
        m_ptrParent->Set_objFrame(KvRectI(100, 450, 50, 250));
        m_objRoot.AddSubWidget(m_ptrParent);
        m_ptrEdit = new ProbeEdit;
        m_ptrEdit->Set_objFrame(KvRectI(20, 219, 10, 34));
        m_ptrParent->AddSubWidget(m_ptrEdit);
    }
    ~HitTestFixture() override
    {
        // The editor is deleted while its parent and the window root still exist, and the caret is
        // taken from the thread before that.
        DestroyCaret();
        m_ptrParent->DeleteAllSubWidgets();
    }

    // Presses and releases at a point in window coordinates.
    void Click(int intX, int intY = 60)
    {
        // The release belongs to the click: without it the capture and m_blnMouseDown would stay
        // set and later moves would select text.
        Press(*m_ptrEdit, intX, intY);
        Release(*m_ptrEdit, intX, intY);
    }

    ArialMetrics m_objArial;
    WindowRoot m_objRoot;
    KvWidget* m_ptrParent;
    ProbeEdit* m_ptrEdit;
};

TEST_F(HitTestFixture, PressPutsTheCaretInFrontOfTheCharacterUnderIt)
{
    // A last letter wider than half an average character has a left part.
    const std::string strText = "abcdem";
    m_ptrEdit->SetTextString(strText);
    // Half an average character, rounded up: an average of 9 gives 5. A press nearer to the left
    // edge than that still counts as in front of the first letter.
    const int intHalf = (m_objArial.Average() + 1) / 2;
    const int intLeft = 120;
    const int intLastLeft = intLeft + m_objArial.Extent("abcde");
    const int intEnd = intLeft + m_objArial.Extent(strText);
    struct {
        const char* szWhat;
        int intX;
        long lngWant;
        int intCaretX;
    } arrCases[] = {
        {"left of the frame", 5, 0, intLeft},
        {"left of the first half character", intLeft + intHalf - 1, 0, intLeft},
        {"left part of the last character", intLastLeft + 1, 5, intLastLeft},
        {"right of the text", intEnd + 30, 6, intEnd},
        {"beyond the frame", 480, 6, intEnd},
    };
    for (const auto& objCase : arrCases) {
        SCOPED_TRACE(objCase.szWhat);
        Click(objCase.intX);
        EXPECT_EQ(m_ptrEdit->Get_lngCursor(), objCase.lngWant);
        EXPECT_EQ(m_ptrEdit->Get_lngSelStart(), objCase.lngWant);
        EXPECT_EQ(m_ptrEdit->Get_lngSelEnd(), objCase.lngWant);
        const kvp::testing::CaretState objCaret = kvp::testing::WindowThreadCaret(m_objRoot.Get_winID());
        EXPECT_EQ(objCaret.hwnd, m_objRoot.Get_winID());
        EXPECT_TRUE(objCaret.visible);
        EXPECT_EQ(objCaret.width, 2);
        EXPECT_EQ(objCaret.height, 20);
        EXPECT_EQ(objCaret.x, objCase.intCaretX);
        EXPECT_EQ(objCaret.y, 60);
        // The highlight rectangle is in the parent's coordinates, so the parent's offset of 100
        // comes off: a caret at 120 gives 20.
        EXPECT_EQ(m_ptrEdit->Get_objHighRect().xMin, objCase.intCaretX - 100);
    }
    EXPECT_EQ(m_ptrEdit->Get_winID(), m_objRoot.Get_winID());
}

TEST_F(HitTestFixture, EmptyTextPutsTheCaretAtTheFrameLeft)
{
    m_ptrEdit->Set_lngCursor(3);
    Click(200);
    EXPECT_EQ(m_ptrEdit->Get_lngCursor(), 0);
    const kvp::testing::CaretState objCaret = kvp::testing::WindowThreadCaret(m_objRoot.Get_winID());
    EXPECT_EQ(objCaret.x, 120);
    EXPECT_EQ(objCaret.y, 60);
}

TEST_F(HitTestFixture, DragSelectsAndCapturesUntilTheRelease)
{
    m_ptrEdit->SetTextString("abcdef");
    const int intAfterD = 120 + m_objArial.Extent("abcd");
    const int intAfterB = 120 + m_objArial.Extent("ab");
    Press(*m_ptrEdit, intAfterD, 60);
    EXPECT_TRUE(m_ptrEdit->m_blnMouseDown);
    EXPECT_EQ(kvp::testing::CaptureWindow(), m_objRoot.Get_winID());
    KvEvent objMove = MouseEvent(KV::KvCore::MouseMove, intAfterB, 60);
    EXPECT_EQ(m_ptrEdit->HandleEvent(&objMove), 1);
    // The start stays where the button went down and the end follows the mouse, so a leftward drag
    // leaves start 4 above end 2. GetSelSubString must order them before it cuts out cd.
    EXPECT_EQ(m_ptrEdit->Get_lngSelStart(), 4);
    EXPECT_EQ(m_ptrEdit->Get_lngSelEnd(), 2);
    EXPECT_EQ(m_ptrEdit->Get_lngCursor(), 2);
    EXPECT_EQ(m_ptrEdit->GetSelSubString(), "cd");
    EXPECT_EQ(kvp::testing::WindowThreadCaret(m_objRoot.Get_winID()).x, intAfterB);
    Release(*m_ptrEdit, intAfterB, 60);
    EXPECT_FALSE(m_ptrEdit->m_blnMouseDown);
    EXPECT_EQ(kvp::testing::CaptureWindow(), nullptr);
    // A move without the button held selects nothing.
    m_ptrEdit->HandleEvent(&objMove);
    EXPECT_EQ(m_ptrEdit->Get_lngSelStart(), 4);
}

TEST(SimpleTextEditTest, WithoutARootWidgetAPressChangesNothing)
{
    ProbeEdit objEdit;
    objEdit.Set_objFrame(KvRectI(0, 199, 0, 29));
    objEdit.SetTextString("abc");
    objEdit.Set_lngCursor(2);
    // With no root there is no window to capture the mouse or carry a caret, so the press must
    // leave the caret position, the selection and the button state alone.
    Press(objEdit, 5, 5);
    KvEvent objMove = MouseEvent(KV::KvCore::MouseMove, 100, 5);
    objEdit.HandleEvent(&objMove);
    EXPECT_EQ(objEdit.Get_lngCursor(), 2);
    EXPECT_EQ(objEdit.Get_lngSelEnd(), 0);
    EXPECT_FALSE(objEdit.m_blnMouseDown);
    EXPECT_EQ(kvp::testing::CaptureWindow(), nullptr);
    EXPECT_EQ(objEdit.Get_winID(), nullptr);
}

TEST(SimpleTextEditTest, NullEventsAndOtherTypesAreIgnored)
{
    ProbeEdit objEdit;
    EXPECT_EQ(objEdit.HandleEvent(nullptr), 0);
    KvEvent objWheel = MouseEvent(KV::KvCore::MouseWheel, 1, 1);
    EXPECT_EQ(objEdit.HandleEvent(&objWheel), 0);
    KvEvent objRight = MouseEvent(KV::KvCore::MouseRightPress, 1, 1);
    EXPECT_EQ(objEdit.HandleEvent(&objRight), 0);
    EXPECT_EQ(objEdit.m_intPaints, 0);
    EXPECT_EQ(objEdit.OnPaint(nullptr), 0);
}

namespace {

// One row of the key table: the text, caret and selection before, the keys pressed, then the text,
// the caret and the number of repaints and clipboard calls expected after. The rows are filled by
// position, so a new field must be added to them in the same place.
struct KeyCase {
    const char* szWhat;
    const char* szText;
    long lngCursor;
    long lngSelStart;
    long lngSelEnd;
    std::vector<int> arrKeys; // each pressed with the modifiers, no release
    int intModifiers;
    const char* szWant;
    long lngWantCursor;
    int intWantPaints;
    int intWantCopies;
    int intWantCuts;
    int intWantPastes;
};

const int CTRL = KV::KvCore::ControlModifier;
const int SHIFT = KV::KvCore::ShiftModifier;

} // namespace

// Runs each row on its own editor. Positions out of range are part of the table: right and
// backspace bring a caret of 99 back to the text, while delete and typing leave it and change
// nothing. A negative caret counts as 0 for backspace and typing, and selection bounds of -3 and
// 99 remove all of abc.
TEST(SimpleTextEditTest, KeyTable)
{
    // Held backspace shows why a removal must also clear the selection: from abcdef with 1 to 4
    // selected the first press leaves aef and the caret at 1, the second removes just the a and
    // leaves ef. Typing ignores the selection: z goes in at caret 4 and gives abcdzef. A typed
    // letter repaints twice, a caret move or removal once, a clipboard key not at all.
    const KeyCase arrCases[] = {
        {"modifier keys and arrows up and down", "abc", 1, 1, 1, {16, 17, 18, 38, 40}, 0, "abc", 1, 0, 0, 0, 0},
        {"left at 0 stays", "abc", 0, 0, 0, {37}, 0, "abc", 0, 1, 0, 0, 0},
        {"left", "abc", 2, 2, 2, {37}, 0, "abc", 1, 1, 0, 0, 0},
        {"right at the end stays", "abc", 3, 3, 3, {39}, 0, "abc", 3, 1, 0, 0, 0},
        {"right beyond the text comes back", "abc", 99, 0, 0, {39}, 0, "abc", 3, 1, 0, 0, 0},
        {"delete at the end", "abc", 3, 3, 3, {46}, 0, "abc", 3, 1, 0, 0, 0},
        {"delete in front of b", "abc", 1, 1, 1, {46}, 0, "ac", 1, 1, 0, 0, 0},
        {"delete beyond the text", "abc", 99, 0, 0, {46}, 0, "abc", 99, 1, 0, 0, 0},
        {"delete on empty", "", 0, 0, 0, {46}, 0, "", 0, 0, 0, 0, 0},
        {"backspace on empty", "", 0, 0, 0, {8}, 0, "", 0, 0, 0, 0, 0},
        {"backspace", "abc", 2, 2, 2, {8}, 0, "ac", 1, 1, 0, 0, 0},
        {"backspace at 0 removes nothing", "abc", 0, 0, 0, {8}, 0, "abc", 0, 1, 0, 0, 0},
        {"backspace over a rightward selection", "abcdef", 4, 2, 4, {8}, 0, "abef", 2, 1, 0, 0, 0},
        {"backspace over a leftward selection", "abcdef", 2, 4, 2, {8}, 0, "abef", 2, 1, 0, 0, 0},
        {"held backspace after a selection", "abcdef", 4, 1, 4, {8, 8}, 0, "ef", 0, 2, 0, 0, 0},
        {"backspace with the caret beyond the text", "abc", 99, 0, 0, {8}, 0, "ab", 2, 1, 0, 0, 0},
        {"backspace with a negative caret", "abc", -1, 0, 0, {8}, 0, "abc", 0, 1, 0, 0, 0},
        {"backspace with bounds past both ends", "abc", 2, -3, 99, {8}, 0, "", 0, 1, 0, 0, 0},
        {"control C on empty", "", 0, 0, 0, {67}, CTRL, "", 0, 0, 0, 0, 0},
        {"control X on empty", "", 0, 0, 0, {88}, CTRL, "", 0, 0, 0, 0, 0},
        {"control C", "abc", 1, 1, 1, {67}, CTRL, "abc", 1, 0, 1, 0, 0},
        {"control X", "abc", 1, 1, 1, {88}, CTRL, "abc", 1, 0, 0, 1, 0},
        {"control V on empty", "", 0, 0, 0, {86}, CTRL, "", 0, 0, 0, 0, 1},
        {"control V", "abc", 1, 1, 1, {86}, CTRL, "abc", 1, 0, 0, 0, 1},
        {"control with another letter types it", "abc", 1, 1, 1, {65}, CTRL, "aabc", 2, 2, 0, 0, 0},
        {"shift A", "bc", 0, 0, 0, {65}, SHIFT, "Abc", 1, 2, 0, 0, 0},
        {"typing keeps the selected text", "abcdef", 4, 1, 4, {90}, 0, "abcdzef", 5, 2, 0, 0, 0},
        {"typing at a negative caret goes in front", "abc", -1, 0, 0, {90}, 0, "zabc", 1, 2, 0, 0, 0},
        {"typing beyond the text inserts nothing", "abc", 99, 0, 0, {90}, 0, "abc", 99, 0, 0, 0, 0},
        {"a key without a character", "abc", 1, 1, 1, {112}, 0, "abc", 1, 1, 0, 0, 0},
    };
    WindowRoot objRoot(KvRectI(0, 299, 0, 99));
    for (const KeyCase& objCase : arrCases) {
        SCOPED_TRACE(objCase.szWhat);
        auto* ptrEdit = new ProbeEdit;
        ptrEdit->Set_objFrame(KvRectI(10, 250, 10, 40));
        objRoot.AddSubWidget(ptrEdit);
        ptrEdit->SetTextString(objCase.szText);
        // Caret and selection are set after the text, because setting the text puts the caret back
        // to 0.
        ptrEdit->Set_lngCursor(objCase.lngCursor);
        ptrEdit->Set_lngSelStart(objCase.lngSelStart);
        ptrEdit->Set_lngSelEnd(objCase.lngSelEnd);
        for (int intKey : objCase.arrKeys)
            Key(*ptrEdit, intKey, objCase.intModifiers);
        EXPECT_EQ(ptrEdit->GetTextString(), objCase.szWant);
        EXPECT_EQ(ptrEdit->Get_lngCursor(), objCase.lngWantCursor);
        EXPECT_EQ(ptrEdit->m_intPaints, objCase.intWantPaints);
        EXPECT_EQ(ptrEdit->m_intCopies, objCase.intWantCopies);
        EXPECT_EQ(ptrEdit->m_intCuts, objCase.intWantCuts);
        EXPECT_EQ(ptrEdit->m_intPastes, objCase.intWantPastes);
        objRoot.DeleteSubWidget(ptrEdit);
    }
}

TEST(SimpleTextEditTest, SelectionReadsBackInEitherDirectionWithinTheText)
{
    // Both ends may come in either order, and an end past the text is cut to its length: 2 to 99
    // gives llo. A negative start is not raised to 0 here but gives an empty string, unlike the
    // backspace in the key table.
    struct {
        long lngSelStart;
        long lngSelEnd;
        const char* szWant;
    } arrCases[] = {{1, 4, "ell"}, {4, 1, "ell"}, {2, 99, "llo"}, {7, 9, ""}, {-1, 3, ""}, {3, 3, ""}};
    ProbeEdit objEdit;
    objEdit.SetTextString("hello");
    for (const auto& objCase : arrCases) {
        objEdit.Set_lngSelStart(objCase.lngSelStart);
        objEdit.Set_lngSelEnd(objCase.lngSelEnd);
        EXPECT_EQ(objEdit.GetSelSubString(), objCase.szWant) << objCase.lngSelStart << ", " << objCase.lngSelEnd;
    }
    objEdit.Set_lngCursor(3);
    KvEvent objRelease = KeyEvent(KV::KvCore::KeyRelease, 65);
    objEdit.HandleEvent(&objRelease);
    EXPECT_EQ(objEdit.Get_lngSelStart(), 3);
    EXPECT_EQ(objEdit.Get_lngSelEnd(), 3);
    EXPECT_EQ(objEdit.m_intPaints, 1);
    EXPECT_TRUE(objEdit.IsModified());
    // The cast names the char pointer version for the null, which must act like an empty text and
    // reset the caret from 3 to 0.
    objEdit.SetTextString(static_cast<const char*>(nullptr));
    EXPECT_EQ(objEdit.GetTextString(), "");
    EXPECT_EQ(objEdit.Get_lngCursor(), 0);
}

TEST_F(HitTestFixture, EnterAndEscapeEndTheEditOnce)
{
    for (int intKey : {13, 27}) {
        SCOPED_TRACE(intKey);
        // Declared inside the loop, so each key gets fresh counts, and the end of the pass
        // disconnects the counter by destroying it.
        SignalCounter objCounter;
        m_ptrEdit->m_sigEditingFinished.SlotConnect(&objCounter, &SignalCounter::Finished);
        m_ptrEdit->m_sigEditingStarted.SlotConnect(&objCounter, &SignalCounter::Started);
        m_ptrEdit->SetTextString("abc");
        // Past the text, so the caret stands at 3 and the d typed later lands at the end. The
        // click also creates the caret whose removal is checked below.
        Click(300);
        ASSERT_NE(kvp::testing::WindowThreadCaret(m_objRoot.Get_winID()).hwnd, nullptr);
        m_ptrEdit->Set_blnFocus(true);
        KvWidget::SetTopWidget(m_ptrParent);
        Key(*m_ptrEdit, intKey);
        EXPECT_EQ(objCounter.m_intFinished.load(), 1);
        EXPECT_EQ(objCounter.m_intStarted.load(), 0);
        EXPECT_EQ(m_ptrEdit->GetTextString(), "abc");
        EXPECT_FALSE(m_ptrEdit->Get_blnFocus());
        EXPECT_EQ(kvp::testing::WindowThreadCaret(m_objRoot.Get_winID()).hwnd, nullptr);
        EXPECT_EQ(KvWidget::GetTopWidget(), nullptr);
        // Keys still edit, without a caret.
        Key(*m_ptrEdit, 68);
        EXPECT_EQ(m_ptrEdit->GetTextString(), "abcd");
    }
}

namespace {

// A headless dialog holding one editor, driven by injected input.
class DialogFixture : public ::testing::Test {
protected:
    DialogFixture()
    {
        // A plain dialog opens at its first frame: the editor is in place before.
        m_ptrEdit = new KvSimpleTextEdit(&m_objDialog);
        m_ptrEdit->Set_objPen(KV::KvCore::KvPen(KvColor(0, 0, 255, 255), KV::KvCore::SolidLine, 1.0f));
        m_ptrEdit->Set_objFrame(KvRectI(20, 260, 30, 60));
        m_objDialog.AddSubWidget(m_ptrEdit);
        m_objDialog.Set_objFrame(KvRectI(0, 299, 0, 99));
        // Read after the frame is set, because that is what opens the window.
        m_hwnd = m_objDialog.Get_winID();
    }
    ~DialogFixture() override
    {
        kvp::testing::ResetInput();
        // The dialog is closed before its editor is deleted, since its thread would otherwise
        // still paint it.
        m_objDialog.Close();
        m_objDialog.DeleteAllSubWidgets();
    }

    bool Mouse(UINT uintMessage, int intX, int intY)
    {
        // The input is injected in screen coordinates, so the client position is converted first.
        // The && chain stops at the first failure, and the wait at the end makes the effects of
        // the message visible to the caller.
        POINT objPoint{intX, intY};
        return ClientToScreen(m_hwnd, &objPoint) && kvp::testing::InjectMouse(uintMessage, objPoint.x, objPoint.y) &&
               kvp::testing::WaitForIdle(m_hwnd);
    }
    bool KeyDownUp(int intKey)
    {
        return kvp::testing::InjectKey(WM_KEYDOWN, intKey) && kvp::testing::InjectKey(WM_KEYUP, intKey) &&
               kvp::testing::WaitForIdle(m_hwnd);
    }
    // Yellow pixels of the editor's rows in the columns [x0, x1).
    int YellowIn(int intX0, int intX1)
    {
        int intCount = 0;
        // The rows begin under the outline at 30 and end before the frame's last row at 60, which
        // makes 29.
        for (int y = 31; y < 60; ++y)
            for (int x = intX0; x < intX1; ++x)
                intCount += kvp::testing::WindowPixel(m_hwnd, x, y) == RGB(255, 255, 0);
        return intCount;
    }

    KvDialog m_objDialog;
    KvSimpleTextEdit* m_ptrEdit;
    HWND m_hwnd;
    ArialMetrics m_objArial;
};

} // namespace

TEST_F(DialogFixture, PaintsTheFieldAndTheDraggedSpanEitherWay)
{
    kvtest::RunWithWatchdog([&] {
        // The dialog's thread paints the editor: the text is set there.
        ASSERT_EQ(m_objDialog.GetEventManager()->SendWork([this] { m_ptrEdit->SetTextString("abcdef"); }), 1);
        ASSERT_TRUE(kvp::testing::WaitForIdle(m_hwnd));
        m_objDialog.PostPaint();
        ASSERT_TRUE(kvp::testing::WaitForIdle(m_hwnd));
        EXPECT_EQ(kvp::testing::WindowPixel(m_hwnd, 250, 45), RGB(255, 255, 255));
        EXPECT_EQ(kvp::testing::WindowPixel(m_hwnd, 20, 45), RGB(0, 0, 255));
        EXPECT_EQ(kvp::testing::WindowPixel(m_hwnd, 150, 30), RGB(0, 0, 255));
        const KvColor objBack = m_objDialog.Get_objBackBrush().Get_objColor();
        EXPECT_EQ(kvp::testing::WindowPixel(m_hwnd, 10, 45), RGB(objBack.m_intRed, objBack.m_intGreen, objBack.m_intBlue));

        const int intAfterB = 20 + m_objArial.Extent("ab");
        const int intAfterD = 20 + m_objArial.Extent("abcd");
        for (bool blnLeftward : {false, true}) {
            SCOPED_TRACE(blnLeftward);
            const int intFrom = blnLeftward ? intAfterD : intAfterB;
            const int intTo = blnLeftward ? intAfterB : intAfterD;
            ASSERT_TRUE(Mouse(WM_LBUTTONDOWN, intFrom, 45));
            EXPECT_EQ(kvp::testing::CaptureWindow(), m_hwnd);
            ASSERT_TRUE(Mouse(WM_MOUSEMOVE, intTo, 45));
            EXPECT_EQ(kvp::testing::CaptureWindow(), m_hwnd);
            ASSERT_TRUE(Mouse(WM_LBUTTONUP, intTo, 45));
            EXPECT_EQ(kvp::testing::CaptureWindow(), nullptr);
            std::string strSelected;
            // The selection is read on the dialog's thread, which handles the injected input; the
            // check after it relies on SendWork having finished.
            m_objDialog.GetEventManager()->SendWork([&] { strSelected = m_ptrEdit->GetSelSubString(); });
            EXPECT_EQ(strSelected, "cd");
            // Yellow between the two caret positions, behind the glyphs.
            const int intWidth = intAfterD - intAfterB;
            // The glyphs cover part of the highlight, so more than half the pixels must be yellow.
            // A width of 21 gives 19 columns of 29 rows, 551 pixels, and a limit of 275.
            EXPECT_GT(YellowIn(intAfterB + 1, intAfterD - 1), (intWidth - 2) * 29 / 2);
            EXPECT_EQ(YellowIn(20, intAfterB - 1) + YellowIn(intAfterD + 1, 260), 0);
            // Shift changes no text, but its release ends the selection, so the highlight must go;
            // the second pass starts without one.
            ASSERT_TRUE(KeyDownUp(VK_SHIFT));
            EXPECT_EQ(YellowIn(20, 260), 0);
        }
    });
}

TEST_F(DialogFixture, RealKeyMessagesEditAndEnterEndsTheEdit)
{
    kvtest::RunWithWatchdog([&] {
        SignalCounter objCounter;
        m_ptrEdit->m_sigEditingFinished.SlotConnect(&objCounter, &SignalCounter::Finished);
        ASSERT_TRUE(kvp::testing::WaitForIdle(m_hwnd));
        ASSERT_TRUE(Mouse(WM_LBUTTONDOWN, 100, 45));
        ASSERT_TRUE(Mouse(WM_LBUTTONUP, 100, 45));
        EXPECT_TRUE(kvp::testing::WindowThreadCaret(m_hwnd).visible);
        ASSERT_TRUE(kvp::testing::InjectKey(WM_KEYDOWN, VK_SHIFT));
        ASSERT_TRUE(KeyDownUp(65));
        ASSERT_TRUE(kvp::testing::InjectKey(WM_KEYUP, VK_SHIFT));
        // Shift with 65 typed A. Then 66 adds b, 37 moves the caret left between the two, 8
        // removes the A, and 13 ends the edit, which leaves b.
        for (int intKey : {66, 37, 8, 13})
            ASSERT_TRUE(KeyDownUp(intKey));
        EXPECT_EQ(m_ptrEdit->GetTextString(), "b");
        EXPECT_EQ(objCounter.m_intFinished.load(), 1);
        EXPECT_EQ(kvp::testing::WindowThreadCaret(m_hwnd).hwnd, nullptr);
        // The counter is local to this function and goes before the editor, so its connection is
        // removed first.
        m_ptrEdit->m_sigEditingFinished.SlotDisconnect(&objCounter);
    });
}

TEST(SimpleTextEditTest, CopiesHoldTheirOwnFont)
{
    // Taken before objArial creates its font, which is still alive at the end and accounts for the
    // + 1. A font leaked in each of the 100 passes would raise the count by 100.
    const size_t uintFonts = kvp::testing::TakeGdiCensus().fonts;
    ArialMetrics objArial;
    for (int i = 0; i < 100; ++i) {
        auto ptrSource = std::make_unique<ProbeEdit>();
        ptrSource->SetTextString("abc");
        KvRectI objFrame(0, 199, 0, 39);
        ptrSource->Set_objFrame(objFrame);
        auto ptrCopy = std::make_unique<KvSimpleTextEdit>(*ptrSource);
        ProbeEdit objAssigned;
        static_cast<KvSimpleTextEdit&>(objAssigned) = *ptrCopy;
        // Assigning to itself must keep the font: releasing the old one before copying would leave
        // nothing to copy.
        static_cast<KvSimpleTextEdit&>(objAssigned) = objAssigned;
        EXPECT_EQ(objAssigned.GetTextString(), "abc");
        EXPECT_EQ(objAssigned.m_intCaretHeight, 20);
        EXPECT_NE(objAssigned.m_objWinFont.m_ptrFont, ptrSource->m_objWinFont.m_ptrFont);
        ptrCopy.reset();
        // The source's font outlives its copies.
        ASSERT_EQ(kvp::testing::FontFamily(ptrSource->m_objWinFont.m_ptrFont), "Liberation Sans");
        HGDIOBJ ptrOld = SelectObject(objArial.DC(), ptrSource->m_objWinFont.m_ptrFont);
        EXPECT_EQ(ptrSource->CalcStringWidth(objArial.DC(), "abc", 3, 0), objArial.Extent("abc"));
        // Arial goes back before the source is destroyed: its font could not be deleted while
        // still selected here.
        SelectObject(objArial.DC(), ptrOld);
    }
    EXPECT_EQ(kvp::testing::TakeGdiCensus().fonts, uintFonts + 1);
}
