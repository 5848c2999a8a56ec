// The multi-line editor: wrapping, keys, hit tests and the caret, the
// selection highlight on a memory canvas, the clipboard on the headless
// store, and a dialog typed into through real window messages.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "kvtest/RecordingPainter.h"
#include "WidgetProbe.h"
#include "kelbase/KelHasSlots.h"
#include "kvcore/KvEvent.h"
#include "kvgui/KvDialog.h"
#include "kvgui/KvMultiTextEdit.h"
#include "kvplatform/testing.h"
#include "kvtest/PixelCanvas.h"
#include "kvtest/Watchdog.h"

using namespace KV::KvCore;
using namespace KV::KvGui;
using kvtest::RecordingPainter;
using kvguitest::TestWindow;
using Ranges = std::vector<std::pair<long, long>>;

namespace {

// googletest runs SetUp once before the first test. When the headless display can't be set up, the
// fatal assertion there keeps the tests from running at all.
class HeadlessDisplay : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(kvp::testing::UseHeadlessDisplay()); }
};

// Registration happens during static initialisation, before the tests are started. googletest
// takes ownership of the environment, so nothing here may delete it; the pointer exists only to
// give the call a place to run.
const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new HeadlessDisplay);

// The editor with its lines readable and its repaint requests counted.
class ProbeEdit : public KvMultiTextEdit {
public:
    using KvMultiTextEdit::KvMultiTextEdit;
    // Counts the request and doesn't pass it to the base class, so tests that need pixels paint
    // the editor themselves.
    void PostPaint() override { ++m_intPaints; }
    // Copies the wrapped lines as pairs of first and last character index, both inclusive. A line
    // feed belongs to the line it ends, so "ab\n\nc" gives {0,2}, {3,3}, {4,4}. A line without
    // characters has an end one below its start, as {3,2} after "ab\n".
    Ranges Lines()
    {
        Ranges arrOut;
        for (unsigned int i = 0; i < m_arrLines.size(); ++i)
            arrOut.emplace_back(m_arrLines.at(i).m_lngStart, m_arrLines.at(i).m_lngEnd);
        return arrOut;
    }
    KvTextLine Line(unsigned int i) { return m_arrLines.at(i); }
    int LineHeight() const { return m_intLineHeight; }
    long Pos() const { return static_cast<long>(m_objCursor.m_ulngPos); }
    // Writes the caret position directly, without a range check, so a test can put it beyond the
    // text.
    void SetPos(long lngPos)
    {
        m_objCursor.m_ulngPos = static_cast<unsigned long>(lngPos);
    }
    // Sets both bounds as given. The start may be larger than the end, as after a leftward drag,
    // and the larger bound is exclusive: 1 and 4 in "abcdef" select "bcd".
    void SetSelection(long s, long e)
    {
        m_lngSelStart = s;
        m_lngSelEnd = e;
    }
    int m_intPaints = 0;
};

// Widths of the editor's font, measured as the editor measures them.
class Measure {
public:
    Measure()
    {
        // These arguments have to match the font the editor creates, because the expected wrap
        // points, caret positions and highlight columns are computed from this one.
        m_ptrFont = CreateFontA(20, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_ROMAN, "Arial");
        m_ptrDC = GetDC(nullptr);
        // The font selected before is kept because the device context has to get it back before it
        // is released.
        m_ptrOld = SelectObject(m_ptrDC, m_ptrFont);
    }
    ~Measure()
    {
        // The order matters: GDI does not delete a font properly while it is selected into a
        // device context, so the old object goes back first, then the context is released, then
        // the font is deleted.
        SelectObject(m_ptrDC, m_ptrOld);
        ReleaseDC(nullptr, m_ptrDC);
        DeleteObject(m_ptrFont);
    }
    // Adds up the extent of each byte on its own, so the width of a text is the sum of its
    // characters' widths and prefixes can be compared with caret and wrap positions. An empty text
    // gives 0.
    int Width(const std::string& strText) const
    {
        int intWidth = 0;
        for (char chrByte : strText) {
            SIZE objSize{0, 0};
            GetTextExtentPoint32A(m_ptrDC, &chrByte, 1, &objSize);
            intWidth += objSize.cx;
        }
        return intWidth;
    }
    int Height() const
    {
        SIZE objSize{0, 0};
        GetTextExtentPoint32A(m_ptrDC, "ABCXYZ", 6, &objSize);
        return objSize.cy;
    }

private:
    HFONT m_ptrFont;
    HDC m_ptrDC;
    HGDIOBJ m_ptrOld;
};

// Builds a key press unless another type is given. The tests pass modifier 4 together with C, X
// and V for copy, cut and paste.
KvEvent KeyEvent(int intKey, int intModifiers = 0, KvEventType objType = KeyPress)
{
    KvEvent objEvent;
    objEvent.m_objType = objType;
    objEvent.m_objKey = static_cast<KvKey>(intKey);
    objEvent.m_intModifiers = intModifiers;
    return objEvent;
}

// A test window with a native window of the test thread behind it, so the
// caret and the clipboard have an owner; a panel at (100, 50) holds the
// editor, so window points are editor frame points plus (100, 50).
class EditFixture : public ::testing::Test {
protected:
    EditFixture()
    {
        // The static initialiser registers the window class once per process; the fixture is built
        // anew for each test, and registering the same name again would fail.
        static const ATOM s_objClass = [] {
            WNDCLASSA objClass{};
            objClass.lpfnWndProc = DefWindowProcA;
            objClass.hInstance = GetModuleHandleA(nullptr);
            objClass.lpszClassName = "KvEditTest";
            return RegisterClassA(&objClass);
        }();
        (void)s_objClass;
        // Without WS_VISIBLE the window stays hidden. It is created on the thread that runs the
        // test, which is also the thread that opens the clipboard.
        m_hwnd = CreateWindowExA(0, "KvEditTest", "edit", WS_OVERLAPPEDWINDOW, 0, 0, 600, 400, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        m_objWindow.Set_winID(m_hwnd);
        m_ptrPanel = new KvFrame(&m_objWindow);
        // The rectangle takes its bounds as left, right, top, bottom, so the panel spans x from
        // 100 to 500 and y from 50 to 350.
        m_ptrPanel->Set_objFrame(KvRectI(100, 500, 50, 350));
        m_objWindow.AddSubWidget(m_ptrPanel);
        m_ptrEdit = new ProbeEdit(m_ptrPanel);
        m_ptrEdit->Set_objFrame(KvRectI(0, 250, 0, 150));
        m_ptrPanel->AddSubWidget(m_ptrEdit);
    }
    ~EditFixture() override
    {
        // The editor goes before its panel, and both go while the native window still exists. The
        // caret is destroyed before the window, and the simulated input is reset last so that no
        // state reaches the next test.
        m_ptrPanel->DeleteAllSubWidgets();
        m_objWindow.DeleteAllSubWidgets();
        DestroyCaret();
        DestroyWindow(m_hwnd);
        kvp::testing::ResetInput();
    }

    void Press(int x, int y) { m_objWindow.Press(100 + x, 50 + y); }
    void Move(int x, int y) { m_objWindow.Move(100 + x, 50 + y); }
    void Release(int x, int y) { m_objWindow.Release(100 + x, 50 + y); }
    // Hands the key press straight to the editor, whether or not it has the focus, and expects it
    // to be accepted even when it changes nothing. A failed assertion leaves only this method; the
    // calling test goes on.
    void Key(int intKey, int intModifiers = 0)
    {
        KvEvent objDown = KeyEvent(intKey, intModifiers);
        ASSERT_EQ(m_ptrEdit->HandleEvent(&objDown), 1);
    }
    void Type(const std::string& strKeys)
    {
        // Key events carry virtual key codes, and those of letters equal the capitals: 'a' is sent
        // as 65 and the editor inserts "a". Other characters pass unchanged, so '1' is sent as 49.
        for (char chrKey : strKeys)
            Key(chrKey >= 'a' && chrKey <= 'z' ? chrKey - 'a' + 'A' : chrKey);
    }
    static void PutOnClipboard(HWND hwnd, const std::string& strText)
    {
        ASSERT_TRUE(OpenClipboard(hwnd));
        EmptyClipboard();
        // The clipboard requires a movable block, and CF_TEXT requires a terminating null, hence
        // the extra byte.
        HGLOBAL ptrBlock = GlobalAlloc(GMEM_MOVEABLE, strText.size() + 1);
        char* ptrBytes = static_cast<char*>(GlobalLock(ptrBlock));
        std::copy(strText.begin(), strText.end(), ptrBytes);
        ptrBytes[strText.size()] = 0;
        GlobalUnlock(ptrBlock);
        // Once this call succeeds the system owns the block, so it is not freed here.
        SetClipboardData(CF_TEXT, ptrBlock);
        CloseClipboard();
    }
    std::string Clipboard()
    {
        std::string strText = "<none>";
        if (!OpenClipboard(m_hwnd))
            return "<busy>";
        if (HANDLE ptrBlock = GetClipboardData(CF_TEXT)) {
            strText = static_cast<const char*>(GlobalLock(ptrBlock));
            GlobalUnlock(ptrBlock);
        }
        CloseClipboard();
        return strText;
    }

    HWND m_hwnd = nullptr;
    TestWindow m_objWindow{KvRectI(0, 600, 0, 400)};
    // The window deletes the panel and the panel deletes the editor through their sub-widget
    // lists, so these two pointers own nothing.
    KvFrame* m_ptrPanel = nullptr;
    ProbeEdit* m_ptrEdit = nullptr;
    Measure m_objMeasure;
};

} // namespace

TEST(MultiTextEditTest, ANewEditorHasOneEmptyLineAndPaintsItsFrameOnly)
{
    ProbeEdit objEdit;
    EXPECT_EQ(objEdit.Get_strType(), "KvMultiTextEdit");
    EXPECT_EQ(objEdit.Get_objHighColor().ToLongRGBA(), KvColor(255, 255, 0, 255).ToLongRGBA());
    EXPECT_EQ(objEdit.Get_objFont().Get_strFontFamily(), L"Arial");
    EXPECT_EQ(objEdit.Get_objFont().Get_intPoint(), 20);
    // Before any text is set the single line is {0, 0}, whereas setting an empty text gives {0,
    // -1}.
    EXPECT_EQ(objEdit.Lines(), (Ranges{{0, 0}}));
    EXPECT_EQ(objEdit.LineHeight(), 20);
    EXPECT_EQ(objEdit.GetTextString(), "");
    RecordingPainter objPainter;
    ASSERT_EQ(objEdit.OnPaint(&objPainter), 1);
    // The exact list of operations proves that no text and no highlight is drawn for an empty
    // editor.
    EXPECT_EQ(objPainter.Ops(), (std::vector<std::string>{"FillRect", "Frame"}));
    EXPECT_EQ(objEdit.OnPaint(nullptr), 0);
}

// Takes the font through a copy construction, an assignment over an editor that already has a
// font, and a replacement. The three editors of a round are destroyed before the fonts are counted
// again, so one handle left behind per round would raise the count by 20.
TEST(MultiTextEditTest, CopiesKeepAFontOfTheirOwn)
{
    const kvp::testing::GdiCensus objBefore = kvp::testing::TakeGdiCensus();
    for (int i = 0; i < 20; ++i) {
        ProbeEdit objEdit;
        objEdit.Set_objFrame(KvRectI(0, 200, 0, 100));
        objEdit.SetTextString("copy me");
        ProbeEdit objCopy(objEdit);
        EXPECT_EQ(objCopy.Lines(), objEdit.Lines());
        ProbeEdit objOther;
        objOther = objCopy;
        EXPECT_EQ(objOther.GetTextString(), "copy me");
        objOther.Set_objFont(KvFont(L"Arial", KvColor(0, 0, 0, 255), 0));
    }
    EXPECT_EQ(kvp::testing::TakeGdiCensus().fonts, objBefore.fonts);
}

TEST_F(EditFixture, TextWrapsAtLineFeedsAndAfterTheLastBreakBeforeTheOverflow)
{
    // The trailing space is included: the frame holds "aaaa bbbb " and the next "c" overflows, so
    // the break falls after the space at index 9 and the second line is {10, 13}.
    const int intSpace = m_objMeasure.Width("aaaa bbbb ");
    // The frame holds "ab M\xfc" and the following "l" overflows. The break goes back to the space
    // at index 2, so the whole word moves to {3, 8}; were the byte 0xfc taken for a word end, the
    // line would break inside the name.
    const int intMuller = m_objMeasure.Width("ab M\xfc");
    struct Case {
        const char* ptrName;
        std::string strText;
        long lngWidth;
        Ranges arrLines;
    };
    const Case arrCases[] = {
        {"line feeds", "ab\n\nc", 400, {{0, 2}, {3, 3}, {4, 4}}},
        {"trailing line feed", "ab\n", 400, {{0, 2}, {3, 2}}},
        {"empty", "", 400, {{0, -1}}},
        {"overflow", "aaaa bbbb cccc", intSpace + 2, {{0, 9}, {10, 13}}},
        // Letters above 127 are measured by their glyphs and end no word.
        {"Windows-1252 letter", "ab M\xfcller", intMuller + 1, {{0, 2}, {3, 8}}},
    };
    for (const Case& objCase : arrCases) {
        // The right bound is inclusive here, so a width of 400 is set as 0 to 399.
        m_ptrEdit->Set_objFrame(KvRectI(0, objCase.lngWidth - 1, 0, 150));
        m_ptrEdit->SetTextString(objCase.strText);
        EXPECT_EQ(m_ptrEdit->Lines(), objCase.arrLines) << objCase.ptrName;
    }
    EXPECT_EQ(m_ptrEdit->LineHeight(), m_objMeasure.Height());
}

// Checks the rules of wrapping instead of fixed lines: each line starts right after the previous
// one, holds at least one character, and the last one ends with the text. With "WWW" in a frame of
// 3 a line must take a letter that doesn't fit, or wrapping would never advance; the watchdog ends
// such a loop after five seconds.
TEST_F(EditFixture, WordsWiderThanTheFrameAreCutAndEveryCharacterLandsOnce)
{
    struct Case {
        const char* ptrName;
        std::string strText;
        long lngWidth;
    };
    const Case arrCases[] = {
        {"a letter in a new editor's frame", "a", 1},
        {"a long word", std::string(40, 'w'), 30},
        {"a word after a short one", "aa " + std::string(40, 'm'), 30},
        {"letters wider than the frame", "WWW", 3},
    };
    for (const Case& objCase : arrCases) {
        kvtest::RunWithWatchdog(
            [&] {
                ProbeEdit objEdit;
                // A width of 1 marks the case that keeps the frame a new editor starts with.
                if (objCase.lngWidth > 1)
                    objEdit.Set_objFrame(KvRectI(0, objCase.lngWidth - 1, 0, 100));
                objEdit.SetTextString(objCase.strText);
                const Ranges arrLines = objEdit.Lines();
                long lngNext = 0;
                for (const auto& [lngStart, lngEnd] : arrLines) {
                    EXPECT_EQ(lngStart, lngNext) << objCase.ptrName;
                    EXPECT_GE(lngEnd, lngStart) << objCase.ptrName;
                    lngNext = lngEnd + 1;
                }
                // For "aa " and 40 letters the last line has to end at index 42, which leaves 43,
                // the length of the text.
                EXPECT_EQ(lngNext, static_cast<long>(objCase.strText.size())) << objCase.ptrName;
            },
            std::chrono::seconds(5));
    }
}

TEST_F(EditFixture, AnExpandingEditorGrowsToItsLines)
{
    m_ptrEdit->Set_blnAutoExpand(true);
    // The frame starts at y 10 and is far too low for three lines. Its top stays in place and its
    // bottom moves to 10 plus three line heights; the line rectangles include the same offset of
    // 10.
    m_ptrEdit->Set_objFrame(KvRectI(0, 250, 10, 20));
    m_ptrEdit->SetTextString("one\ntwo\nthree");
    const int h = m_ptrEdit->LineHeight();
    EXPECT_EQ(m_ptrEdit->Get_objFrame().yMax, 10 + 3 * h);
    EXPECT_EQ(m_ptrEdit->Line(2).m_objRect.yMin, 10 + 2 * h);
    EXPECT_EQ(m_ptrEdit->Line(2).m_objRect.yMax, 10 + 3 * h);
}

TEST_F(EditFixture, KeysEditAtTheCaretAndSelectionsGoFromTheirSmallerBound)
{
    struct Case {
        const char* ptrName;
        std::string strText;
        long lngPos, lngSelStart, lngSelEnd;
        std::vector<std::pair<int, int>> arrKeys;  // key, modifiers
        std::string strExpected;
        long lngExpectedPos;
        bool blnRepaint;
    };
    // Keys are virtual key codes: 37 to 40 are the arrows, 8 is backspace, 13 enter, 46 delete, 16
    // to 18 shift, control and alt. Two backspaces on "abcdef" with 1 to 4 selected first leave
    // "aef" with the caret at 1, then remove the "a" as a plain backspace. In the last case the
    // caret at 6 counts as 2: enter and backspace cancel out, delete and cut find nothing, and the
    // paste appends while the caret stays at 2.
    const Case arrCases[] = {
        {"shift, control, alt, up, down", "abc", 1, 1, 1, {{16, 0}, {17, 0}, {18, 0}, {38, 0}, {40, 0}}, "abc", 1, false},
        {"left at 0", "abc", 0, 0, 0, {{37, 0}}, "abc", 0, true},
        {"right at the end", "abc", 3, 3, 3, {{39, 0}}, "abc", 3, true},
        {"left and right", "abc", 1, 1, 1, {{39, 0}, {39, 0}, {37, 0}}, "abc", 2, true},
        {"enter", "ab", 1, 1, 1, {{13, 0}}, "a\nb", 2, true},
        {"typing", "ab", 2, 2, 2, {{'C', 0}, {'1', 0}}, "abc1", 4, true},
        {"backspace", "abc", 2, 2, 2, {{8, 0}}, "ac", 1, true},
        {"backspace at 0", "abc", 0, 0, 0, {{8, 0}}, "abc", 0, true},
        {"backspace of a rightward selection", "abcdef", 4, 1, 4, {{8, 0}}, "aef", 1, true},
        {"backspace of a leftward selection", "abcdef", 1, 4, 1, {{8, 0}}, "aef", 1, true},
        {"two backspaces of a selection", "abcdef", 4, 1, 4, {{8, 0}, {8, 0}}, "ef", 0, true},
        {"delete ignores the selection", "abcdef", 2, 1, 4, {{46, 0}}, "abdef", 2, true},
        {"delete at the end", "abc", 3, 3, 3, {{46, 0}}, "abc", 3, true},
        {"copy on an empty text", "", 0, 0, 0, {{'C', 4}}, "", 0, false},
        {"cut on an empty text", "", 0, 0, 0, {{'X', 4}}, "", 0, false},
        {"positions beyond the text", "ab", 6, 9, 7, {{13, 0}, {8, 0}, {46, 0}, {'X', 4}, {'V', 4}}, "ab<clip>", 2,
         true},
    };
    for (const Case& objCase : arrCases) {
        // The clipboard is filled again for each case, because the check at the end expects that
        // none of the keys replaced its content.
        PutOnClipboard(m_hwnd, "<clip>");
        m_ptrEdit->SetTextString(objCase.strText);
        // Caret and selection are set after the text, so that the keys meet exactly the values of
        // the table, including those beyond the text.
        m_ptrEdit->SetPos(objCase.lngPos);
        m_ptrEdit->SetSelection(objCase.lngSelStart, objCase.lngSelEnd);
        // Reset after the setup, so only repaints requested by the keys are counted.
        m_ptrEdit->m_intPaints = 0;
        for (const auto& [intKey, intModifiers] : objCase.arrKeys)
            Key(intKey, intModifiers);
        EXPECT_EQ(m_ptrEdit->GetTextString(), objCase.strExpected) << objCase.ptrName;
        EXPECT_EQ(m_ptrEdit->Pos(), objCase.lngExpectedPos) << objCase.ptrName;
        EXPECT_EQ(m_ptrEdit->m_intPaints > 0, objCase.blnRepaint) << objCase.ptrName;
        EXPECT_EQ(Clipboard(), "<clip>") << objCase.ptrName;
    }
}

TEST_F(EditFixture, AShorterTextSetByTheProgramLeavesNoPositionBeyondIt)
{
    PutOnClipboard(m_hwnd, "xy");
    Press(5, 5);
    Release(5, 5);
    Type("abcdef");
    // Typing left the caret at 6, beyond the new text of two characters. The first enter then has
    // to give "ab\n", which shows that the caret counts as 2.
    m_ptrEdit->SetTextString("ab");
    EXPECT_EQ(m_ptrEdit->Lines(), (Ranges{{0, 1}}));
    const std::vector<std::pair<int, int>> arrKeys{{13, 0}, {8, 0}, {46, 0}, {'X', 4}, {'V', 4}};
    std::vector<std::string> arrTexts;
    for (const auto& [intKey, intModifiers] : arrKeys) {
        Key(intKey, intModifiers);
        arrTexts.push_back(m_ptrEdit->GetTextString());
        // Checked after each key, since a position left beyond the text by one key would only show
        // in the text after a later one.
        EXPECT_LE(m_ptrEdit->Pos(), static_cast<long>(m_ptrEdit->GetTextString().size()));
    }
    EXPECT_EQ(arrTexts, (std::vector<std::string>{"ab\n", "ab", "ab", "ab", "abxy"}));
}

namespace {

// Sees, when Esc reports, whether the focus and the caret have gone.
class FinishProbe : public KEL::KelHasSlots {
public:
    FinishProbe(KvMultiTextEdit& objEdit, HWND hwnd) : m_objEdit(objEdit), m_hwnd(hwnd) {}
    // Runs while the signal is being raised and records the state at that moment. Reading the
    // focus and the caret after the key has returned would not show whether they went before the
    // report or after it.
    void Finished()
    {
        ++m_intCount;
        m_blnFocusGone = !m_objEdit.HasFocus();
        m_blnCaretGone = kvp::testing::WindowThreadCaret(m_hwnd).hwnd == nullptr;
    }
    KvMultiTextEdit& m_objEdit;
    HWND m_hwnd;
    std::atomic<int> m_intCount{0};
    bool m_blnFocusGone = false;
    bool m_blnCaretGone = false;
};

} // namespace

TEST_F(EditFixture, EscEndsTheEditOnceAfterTheFocusAndTheCaretHaveGone)
{
    FinishProbe objProbe(*m_ptrEdit, m_hwnd);
    m_ptrEdit->m_sigEditingFinished.SlotConnect(&objProbe, &FinishProbe::Finished);
    Press(5, 5);
    EXPECT_TRUE(m_ptrEdit->HasFocus());
    EXPECT_EQ(kvp::testing::WindowThreadCaret(m_hwnd).hwnd, m_hwnd);
    Type("ab");
    // Enter inserts a line feed and does not end the edit, so the count is still 0 afterwards.
    Key(13);
    EXPECT_EQ(objProbe.m_intCount.load(), 0);
    Key(27);
    EXPECT_EQ(objProbe.m_intCount.load(), 1);
    EXPECT_TRUE(objProbe.m_blnFocusGone);
    EXPECT_TRUE(objProbe.m_blnCaretGone);
    EXPECT_EQ(m_ptrEdit->GetTextString(), "ab\n");
}

TEST_F(EditFixture, APointFindsThePositionBeforeTheCharacterItLiesOn)
{
    m_ptrEdit->SetTextString("ab\nhello");
    const int h = m_ptrEdit->LineHeight();
    const int intA = m_objMeasure.Width("a");
    struct Case {
        const char* ptrName;
        int x, y;
        long lngPos;
        int intCaretX, intCaretY;
    };
    // A point in the first half of a character gives the position before it, one in the second
    // half the position after it: x 2 gives 0, and one less than the width of "a" gives 1. Right
    // of the first line the position is 2, before the line feed, not 3, which starts the next
    // line. Points below the text use the final line, so x 0 gives 3, the start of "hello".
    const Case arrCases[] = {
        {"left of the first half character", 2, 5, 0, 0, 0},
        {"past the first half character", intA - 1, 5, 1, intA, 0},
        {"right of a line", 240, 5, 2, m_objMeasure.Width("ab"), 0},
        {"right of the final line", 240, h + 5, 8, m_objMeasure.Width("hello"), h},
        {"below the final line", 240, 140, 8, m_objMeasure.Width("hello"), h},
        {"below, left", 0, 140, 3, 0, h},
    };
    for (const Case& objCase : arrCases) {
        Press(objCase.x, objCase.y);
        Release(objCase.x, objCase.y);
        EXPECT_EQ(m_ptrEdit->Pos(), objCase.lngPos) << objCase.ptrName;
        const kvp::testing::CaretState objCaret = kvp::testing::WindowThreadCaret(m_hwnd);
        // The caret is reported in window coordinates, hence the panel's offset of 100 and 50.
        EXPECT_EQ(objCaret.x, 100 + objCase.intCaretX) << objCase.ptrName;
        EXPECT_EQ(objCaret.y, 50 + objCase.intCaretY) << objCase.ptrName;
        EXPECT_EQ(objCaret.height, h) << objCase.ptrName;
    }
    // Typing after a click right of the final line appends.
    Press(240, 140);
    Type("1");
    EXPECT_EQ(m_ptrEdit->GetTextString(), "ab\nhello1");
    const kvp::testing::CaretState objCaret = kvp::testing::WindowThreadCaret(m_hwnd);
    EXPECT_EQ(objCaret.x, 100 + m_objMeasure.Width("hello1"));
}

namespace {

// The first and last column of a colour in a row band, or -1.
std::pair<int, int> ColumnsOf(const kvtest::PixelCanvas& objCanvas, int y0, int y1, COLORREF objColor)
{
    int intFirst = -1;
    int intLast = -1;
    for (int x = 0; x < objCanvas.Width(); ++x)
        if (objCanvas.Count(x, y0, x + 1, y1, objColor) > 0) {
            if (intFirst < 0)
                intFirst = x;
            intLast = x;
        }
    return {intFirst, intLast};
}

} // namespace

TEST_F(EditFixture, TheHighlightCoversExactlyTheSelectedCharacters)
{
    // On the window itself, so canvas points are frame points.
    auto* ptrEdit = new ProbeEdit(&m_objWindow);
    // With the frame at 10, 10, the first character starts at canvas column 10. The window deletes
    // this editor together with the fixture's other widgets.
    ptrEdit->Set_objFrame(KvRectI(10, 260, 10, 110));
    m_objWindow.AddSubWidget(ptrEdit);
    ptrEdit->SetTextString("hello\nabcdef");
    const int h = ptrEdit->LineHeight();
    const COLORREF objYellow = RGB(255, 255, 0);
    auto fnPaint = [&](kvtest::PixelCanvas& objCanvas) { ASSERT_EQ(objCanvas.Paint(*ptrEdit), 1); };

    // From left of "hello" to right of its line.
    m_objWindow.Press(11, 15);
    m_objWindow.Move(250, 15);
    m_objWindow.Release(250, 15);
    EXPECT_EQ(ptrEdit->GetSelSubString(), "hello");
    {
        kvtest::PixelCanvas objCanvas(300, 130);
        fnPaint(objCanvas);
        // The fill is outlined in the widget's pen.
        EXPECT_EQ(ColumnsOf(objCanvas, 11, 10 + h, objYellow),
                  std::make_pair(10 + 1, 10 + m_objMeasure.Width("hello") - 2));
        EXPECT_EQ(objCanvas.Count(0, 10 + h + 1, 300, 130, objYellow), 0);
    }
    // Leftwards over "cd": from between d and e to between b and c.
    const int intAb = m_objMeasure.Width("ab");
    const int intAbcd = m_objMeasure.Width("abcd");
    // One pixel right of a character boundary lies in the first half of the next character, so the
    // press gives the position before "e" and the move the one before "c".
    m_objWindow.Press(10 + intAbcd + 1, 15 + h);
    m_objWindow.Move(10 + intAb + 1, 15 + h);
    // "hello" and its line feed take indices 0 to 5, so "a" is 6. The drag starts at 6 + 4 = 10
    // and ends at 6 + 2 = 8; the bounds keep the direction of the drag, and only the substring
    // puts them in order.
    EXPECT_EQ(ptrEdit->Get_lngSelStart(), 10);
    EXPECT_EQ(ptrEdit->Get_lngSelEnd(), 8);
    EXPECT_EQ(ptrEdit->GetSelSubString(), "cd");
    {
        kvtest::PixelCanvas objCanvas(300, 130);
        fnPaint(objCanvas);
        EXPECT_EQ(ColumnsOf(objCanvas, 11 + h, 10 + 2 * h, objYellow), std::make_pair(10 + intAb + 1, 10 + intAbcd - 2));
        EXPECT_EQ(objCanvas.Count(0, 0, 300, 10 + h, objYellow), 0);
    }
    // Back to where it started: nothing is selected any more.
    m_objWindow.Move(10 + intAbcd + 1, 15 + h);
    {
        kvtest::PixelCanvas objCanvas(300, 130);
        fnPaint(objCanvas);
        EXPECT_EQ(objCanvas.Count(0, 0, 300, 130, objYellow), 0);
    }
    m_objWindow.Move(10 + intAb + 1, 15 + h);
    m_objWindow.Release(10 + intAb + 1, 15 + h);
    // "cd" is selected again at this point. The first highlight was still painted after its mouse
    // release, so it is the release of the shift key that has to take this one away.
    KvEvent objUp = KeyEvent(16, 0, KeyRelease);
    ptrEdit->HandleEvent(&objUp);
    {
        kvtest::PixelCanvas objCanvas(300, 130);
        fnPaint(objCanvas);
        EXPECT_EQ(objCanvas.Count(0, 0, 300, 130, objYellow), 0);
    }
}

TEST(MultiTextEditTest, TextSetBeforeTheFirstPaintShowsOnEveryLine)
{
    ProbeEdit objEdit;
    objEdit.Set_objFrame(KvRectI(0, 250, 0, 100));
    // The text is laid out before the editor has ever met a painter, so the line positions can't
    // depend on an earlier paint.
    objEdit.SetTextString("Hello\nWorld");
    const int h = objEdit.LineHeight();
    kvtest::PixelCanvas objCanvas(260, 110);
    objCanvas.Paint(objEdit);
    // The margins of two pixels keep the frame's edge out of the count. A lower bound is used
    // because the exact number of black pixels depends on how the glyphs are drawn.
    EXPECT_GT(objCanvas.Count(2, 2, 200, h - 1, RGB(0, 0, 0)), 20);
    EXPECT_GT(objCanvas.Count(2, h + 2, 200, 2 * h - 1, RGB(0, 0, 0)), 20);
}

TEST_F(EditFixture, TheClipboardTakesAndGivesPlainText)
{
    KvEvent objCopy = KeyEvent('C', 4);
    m_ptrEdit->SetTextString("one two");
    // No selection: the whole text.
    ASSERT_EQ(m_ptrEdit->HandleEvent(&objCopy), 1);
    EXPECT_EQ(Clipboard(), "one two");
    // A reversed selection: the bounds 7 and 4 copy the characters 4 to 6, "two".
    m_ptrEdit->SetSelection(7, 4);
    Key('C', 4);
    EXPECT_EQ(Clipboard(), "two");

    // Into an empty editor: the text, caret at 0; at the end: appended.
    m_ptrEdit->SetTextString("");
    m_ptrEdit->SetPos(0);
    Key('V', 4);
    EXPECT_EQ(m_ptrEdit->GetTextString(), "two");
    EXPECT_EQ(m_ptrEdit->Pos(), 0);
    m_ptrEdit->SetPos(3);
    Key('V', 4);
    EXPECT_EQ(m_ptrEdit->GetTextString(), "twotwo");
    // Pasting leaves the caret in front of the inserted text: it was at 3 before and stays there,
    // although the text now ends at 6.
    EXPECT_EQ(m_ptrEdit->Pos(), 3);

    // A cut takes the selection away once the clipboard has it.
    m_ptrEdit->SetSelection(6, 3);
    Key('X', 4);
    EXPECT_EQ(m_ptrEdit->GetTextString(), "two");
    EXPECT_EQ(Clipboard(), "two");
    // After the cut both bounds fall to the smaller one, 3, so a following key finds no selection.
    EXPECT_EQ(m_ptrEdit->Get_lngSelStart(), 3);
    EXPECT_EQ(m_ptrEdit->Get_lngSelEnd(), 3);
}

TEST_F(EditFixture, AClipboardThatFailsChangesNothing)
{
    PutOnClipboard(m_hwnd, "kept");
    // Counted after the clipboard was filled, so its own block is included and a block left behind
    // by a failed copy, cut or paste shows as a difference at the end.
    const size_t uintBlocks = kvp::testing::GlobalBlockCount();
    struct Case {
        const char* ptrName;
        void (*fnFail)(int);
    };
    const Case arrCases[] = {{"busy clipboard", kvp::testing::FailOpenClipboard},
                             {"no memory", kvp::testing::FailGlobalAlloc}};
    for (const Case& objCase : arrCases) {
        m_ptrEdit->SetTextString("abcdef");
        m_ptrEdit->SetSelection(1, 4);
        for (int intKey : {'C', 'X'}) {
            // Armed anew for each key. The failure is used up by the key, since the read that
            // follows has to open the clipboard and find "kept".
            objCase.fnFail(1);
            Key(intKey, 4);
            EXPECT_EQ(m_ptrEdit->GetTextString(), "abcdef") << objCase.ptrName;
            EXPECT_EQ(Clipboard(), "kept") << objCase.ptrName;
        }
        EXPECT_EQ(m_ptrEdit->GetSelSubString(), "bcd") << objCase.ptrName;
    }
    kvp::testing::FailOpenClipboard(1);
    Key('V', 4);
    EXPECT_EQ(m_ptrEdit->GetTextString(), "abcdef");
    EXPECT_EQ(kvp::testing::GlobalBlockCount(), uintBlocks);
    // Zero disarms both failures, so that none is left for later tests.
    kvp::testing::FailOpenClipboard(0);
    kvp::testing::FailGlobalAlloc(0);

    // Without a window there is nowhere to put the text: a cut keeps it.
    ProbeEdit objAlone;
    objAlone.SetTextString("abc");
    objAlone.SetSelection(0, 2);
    KvEvent objCut = KeyEvent('X', 4);
    objAlone.HandleEvent(&objCut);
    EXPECT_EQ(objAlone.GetTextString(), "abc");
}

namespace {

// The editor as the dialog paints it, with its line count readable.
class LinesEdit : public KvMultiTextEdit {
public:
    using KvMultiTextEdit::KvMultiTextEdit;
    unsigned int LineCount() { return m_arrLines.size(); }
};

class CountFinished : public KEL::KelHasSlots {
public:
    void Finished() { ++m_intCount; }
    // Atomic, so the count can be read here whichever thread raises the signal.
    std::atomic<int> m_intCount{0};
};

} // namespace

TEST(MultiTextEditWindowTest, TypingIntoADialogThroughWindowMessages)
{
    kvtest::RunWithWatchdog([] {
        // Declared before the dialog and therefore destroyed after it, so the slot's object
        // outlives the editor whose signal is connected to it.
        CountFinished objProbe;
        KvDialog objDialog;
        auto* ptrEdit = new LinesEdit(&objDialog);
        ptrEdit->Set_objFrame(KvRectI(20, 270, 20, 170));
        ptrEdit->m_sigEditingFinished.SlotConnect(&objProbe, &CountFinished::Finished);
        objDialog.AddSubWidget(ptrEdit);
        objDialog.Set_objFrame(KvRectI(0, 299, 0, 199));
        HWND hwnd = objDialog.Get_winID();
        // The click may only be injected once the window has worked off the messages from its
        // creation and layout.
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));

        // The point lies inside the editor's frame in client coordinates. Injected mouse input
        // takes screen coordinates, hence the conversion.
        POINT objPoint{40, 30};
        ASSERT_TRUE(ClientToScreen(hwnd, &objPoint));
        ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONDOWN, objPoint.x, objPoint.y));
        ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONUP, objPoint.x, objPoint.y));
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        EXPECT_EQ(kvp::testing::WindowThreadCaret(hwnd).hwnd, hwnd);
        // A, B, enter, C and Esc: the first four give "ab\nc" on two lines, and Esc reports the
        // end once and removes the caret.
        for (int intKey : {65, 66, 13, 67, 27}) {
            ASSERT_TRUE(kvp::testing::InjectKey(WM_KEYDOWN, intKey));
            ASSERT_TRUE(kvp::testing::InjectKey(WM_KEYUP, intKey));
        }
        // Injected keys are handled as window messages, so the text and the count are read only
        // after the window is idle again.
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        EXPECT_EQ(ptrEdit->GetTextString(), "ab\nc");
        EXPECT_EQ(ptrEdit->LineCount(), 2u);
        EXPECT_EQ(objProbe.m_intCount.load(), 1);
        EXPECT_EQ(kvp::testing::WindowThreadCaret(hwnd).hwnd, nullptr);
        kvp::testing::ResetInput();
        objDialog.Close();
        objDialog.DeleteAllSubWidgets();
    });
}
