/*
 * Checks how window messages become KvEvent values and how key codes become characters. Tests
 * build a MSG by hand, set the simulated keys and cursor where needed, pass the message to
 * CreateKvEvent and inspect the event. Its result depends on more than the message: modifiers come
 * from the key state, a key press takes the cursor position, and motion is measured from a
 * position remembered per thread. The fixture therefore resets the input around each test, while
 * the character and name tests depend on their arguments alone and use no fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "kvcore/KvEvent.h"
#include "kvplatform/testing.h"

using namespace KV::KvCore;

namespace {

// Fields that are not passed in, such as the window handle and the time, are zero.
MSG Message(UINT uintMessage, WPARAM wParam = 0, LPARAM lParam = 0)
{
    MSG objMsg = {};
    objMsg.message = uintMessage;
    objMsg.wParam = wParam;
    objMsg.lParam = lParam;
    return objMsg;
}

// Packs x into the low word and y into the high word, as mouse messages do. The casts to WORD keep
// negative values in 16 bits: (10, -5) becomes 0xFFFB000A.
LPARAM Pos(int intX, int intY)
{
    return static_cast<LPARAM>(MAKELPARAM(static_cast<WORD>(intX), static_cast<WORD>(intY)));
}

// The wheel delta travels in the high word of wParam and the low word stays 0. A delta of -120 is
// stored there as 0xFF88.
WPARAM Wheel(int intDelta)
{
    return static_cast<WPARAM>(MAKEWPARAM(0, static_cast<WORD>(intDelta)));
}

class EventTest : public ::testing::Test {
protected:
    // Input state is global to the process, so it is reset before the test as well as after it; a
    // key left pressed elsewhere would add modifier bits here.
    void SetUp() override
    {
        kvp::testing::UseHeadlessDisplay();
        kvp::testing::ResetInput();
    }
    void TearDown() override { kvp::testing::ResetInput(); }
};

} // namespace

TEST_F(EventTest, DefaultEventIsEmptyBase)
{
    KvEvent objEvent;
    EXPECT_EQ(objEvent.m_strName, "EventBase");
    EXPECT_EQ(objEvent.m_objType, EventBase);
    EXPECT_EQ(objEvent.m_intModifiers, 0);
    EXPECT_EQ(static_cast<int>(objEvent.m_objKey), 0);
    EXPECT_EQ(objEvent.m_intWheelSteps, 0);
    EXPECT_EQ(objEvent.m_dblReserved, 0.0);
    EXPECT_EQ(objEvent.m_objPos, KvPoint3DF(0, 0, 0));
    EXPECT_EQ(objEvent.m_objDelta, KvPoint3DF(0, 0, 0));
    EXPECT_EQ(objEvent.m_intReserved, 0);
}

TEST_F(EventTest, CopiesCarryEveryMember)
{
    KvEvent objSrc;
    objSrc.m_strName = "Custom";
    objSrc.m_objType = SystemTimer;
    objSrc.m_intModifiers = 6;
    objSrc.m_objKey = static_cast<KvKey>(65);
    objSrc.m_intWheelSteps = -3;
    objSrc.m_dblReserved = 1.5;
    objSrc.m_objPos = KvPoint3DF(1, 2, 0);
    objSrc.m_objDelta = KvPoint3DF(3, 4, 0);
    objSrc.m_intReserved = 9;
    KvEvent objCopy(objSrc);
    KvEvent objAssigned;
    objAssigned = objSrc;
    // Self-assignment must leave the values intact, which the loop below confirms together with
    // the copy.
    objAssigned = objAssigned;
    for (const KvEvent* ptrEvent : {&objCopy, &objAssigned}) {
        EXPECT_EQ(ptrEvent->m_strName, "Custom");
        EXPECT_EQ(ptrEvent->m_objType, SystemTimer);
        EXPECT_EQ(ptrEvent->m_intModifiers, 6);
        EXPECT_EQ(static_cast<int>(ptrEvent->m_objKey), 65);
        EXPECT_EQ(ptrEvent->m_intWheelSteps, -3);
        EXPECT_EQ(ptrEvent->m_dblReserved, 1.5);
        EXPECT_EQ(ptrEvent->m_objPos, KvPoint3DF(1, 2, 0));
        EXPECT_EQ(ptrEvent->m_objDelta, KvPoint3DF(3, 4, 0));
        EXPECT_EQ(ptrEvent->m_intReserved, 9);
    }
}

TEST_F(EventTest, MessageTable)
{
    // The flag tells whether the position is read from lParam. Key releases and unknown messages
    // ignore it and keep (0, 0, 0), although the loop passes (10, -5) to every row.
    struct Row {
        UINT uintMessage;
        int intType;
        const char* szName;
        bool blnPosFromLParam;
    };
    const Row arrRows[] = {
        {WM_LBUTTONDOWN, 3, "MouseLeftPress", true},
        {WM_LBUTTONUP, 4, "MouseLeftRelease", true},
        {WM_LBUTTONDBLCLK, 5, "MouseLeftDoubleClick", true},
        {WM_RBUTTONDOWN, 6, "MouseRightPress", true},
        {WM_RBUTTONUP, 7, "MouseRightRelease", true},
        {WM_MBUTTONDOWN, 9, "MouseMiddlePress", true},
        {WM_MBUTTONUP, 10, "MouseMiddleRelease", true},
        {WM_MOUSEMOVE, 15, "MouseMove", true},
        {WM_MOUSEWHEEL, 12, "MouseWheel", true},
        {WM_SIZE, 54, "WindowSize", true},
        {WM_KEYUP, 2, "KeyRelease", false},
        {WM_RBUTTONDBLCLK, -1, "EventUnknown", false},
        {WM_MBUTTONDBLCLK, -1, "EventUnknown", false},
        {WM_PAINT, -1, "EventUnknown", false},
        {WM_CLOSE, -1, "EventUnknown", false},
    };
    for (const Row& objRow : arrRows) {
        SCOPED_TRACE(objRow.szName);
        // WM_KEYDOWN has no row because it takes its position from the cursor; a separate test
        // covers it.
        const KvEvent objEvent = CreateKvEvent(Message(objRow.uintMessage, 0, Pos(10, -5)));
        EXPECT_EQ(static_cast<int>(objEvent.m_objType), objRow.intType);
        EXPECT_EQ(objEvent.m_strName, objRow.szName);
        if (objRow.blnPosFromLParam)
            EXPECT_EQ(objEvent.m_objPos, KvPoint3DF(10, -5, 0));
        else
            EXPECT_EQ(objEvent.m_objPos, KvPoint3DF(0, 0, 0));
        EXPECT_EQ(objEvent.m_intModifiers, 0);
    }
}

// Each half of lParam is read as a signed 16-bit number, so coordinates left of or above the
// origin stay negative. Read unsigned, -32768 would turn into 32768.
TEST_F(EventTest, PositionsAreSigned16Bit)
{
    const KvEvent objEvent = CreateKvEvent(Message(WM_LBUTTONDOWN, 0, Pos(-32768, 32767)));
    EXPECT_EQ(objEvent.m_objPos, KvPoint3DF(-32768, 32767, 0));
    const KvEvent objSize = CreateKvEvent(Message(WM_SIZE, 0, Pos(640, 480)));
    EXPECT_EQ(objSize.m_objPos, KvPoint3DF(640, 480, 0));
}

// One step is a delta of 120 and the division drops the remainder: 240 gives 2, 119 gives 0.
// Nothing is carried over to the next message: 60 followed by 119 would otherwise make 179 and
// yield a step.
TEST_F(EventTest, WheelStepsTruncateTowardZero)
{
    const int arrCases[][2] = {{240, 2}, {-120, -1}, {60, 0}, {119, 0}, {-240, -2}};
    for (const auto& arrCase : arrCases) {
        const KvEvent objEvent = CreateKvEvent(Message(WM_MOUSEWHEEL, Wheel(arrCase[0]), Pos(1, 1)));
        EXPECT_EQ(objEvent.m_intWheelSteps, arrCase[1]) << "delta " << arrCase[0];
    }
}

TEST_F(EventTest, MotionDeltaFromLastMoveOrWheel)
{
    // The last position is kept per thread, and other tests may already have moved it on the main
    // thread. A new thread starts from (0, 0), which makes the deltas predictable.
    std::thread objLoopThread([] {
        // First move of a thread is measured from (0, 0).
        EXPECT_EQ(CreateKvEvent(Message(WM_MOUSEMOVE, 0, Pos(10, 10))).m_objDelta, KvPoint3DF(10, 10, 0));
        // From (10, 10) to (30, 40) is a motion of (20, 30).
        EXPECT_EQ(CreateKvEvent(Message(WM_MOUSEMOVE, 0, Pos(30, 40))).m_objDelta, KvPoint3DF(20, 30, 0));
        // Presses neither read nor move the last position.
        EXPECT_EQ(CreateKvEvent(Message(WM_LBUTTONDOWN, 0, Pos(500, 500))).m_objDelta, KvPoint3DF(0, 0, 0));
        // The wheel measures from the last move, (25, 45) - (30, 40) = (-5, 5), and stores its own
        // position too. The next move is therefore measured from (25, 45) and gives (0, -5).
        EXPECT_EQ(CreateKvEvent(Message(WM_MOUSEWHEEL, Wheel(120), Pos(25, 45))).m_objDelta, KvPoint3DF(-5, 5, 0));
        EXPECT_EQ(CreateKvEvent(Message(WM_MOUSEMOVE, 0, Pos(25, 40))).m_objDelta, KvPoint3DF(0, -5, 0));
    });
    // Waits for the thread so that its checks finish within this test and before the input is
    // reset.
    objLoopThread.join();
}

TEST_F(EventTest, ButtonBitsOnlyOnMovesAndWheel)
{
    kvp::testing::SetKeyState(VK_LBUTTON, true);
    kvp::testing::SetKeyState(VK_MBUTTON, true);
    // Left and middle held together give 0x100 | 0x400. The same held buttons add nothing to press
    // and release events, which report keyboard modifiers only.
    EXPECT_EQ(CreateKvEvent(Message(WM_MOUSEMOVE, 0, Pos(1, 1))).m_intModifiers, 0x100 | 0x400);
    EXPECT_EQ(CreateKvEvent(Message(WM_MOUSEWHEEL, Wheel(120), Pos(1, 1))).m_intModifiers, 0x100 | 0x400);
    EXPECT_EQ(CreateKvEvent(Message(WM_LBUTTONDOWN, 0, Pos(1, 1))).m_intModifiers, 0);
    EXPECT_EQ(CreateKvEvent(Message(WM_LBUTTONUP, 0, Pos(1, 1))).m_intModifiers, 0);
    kvp::testing::SetKeyState(VK_LBUTTON, false);
    kvp::testing::SetKeyState(VK_MBUTTON, false);
    kvp::testing::SetKeyState(VK_RBUTTON, true);
    kvp::testing::SetKeyState(VK_SHIFT, true);
    // Shift is bit 2 and the right button 0x200. The press event in the next line keeps the shift
    // bit and drops the button bit.
    EXPECT_EQ(CreateKvEvent(Message(WM_MOUSEMOVE, 0, Pos(1, 1))).m_intModifiers, 2 | 0x200);
    EXPECT_EQ(CreateKvEvent(Message(WM_RBUTTONDOWN, 0, Pos(1, 1))).m_intModifiers, 2);
}

TEST_F(EventTest, KeyModifiersAndSize)
{
    kvp::testing::SetKeyState(VK_CONTROL, true);
    kvp::testing::SetKeyState(VK_MENU, true);
    // Control and alt held together give 4 | 8 = 12, on key events and mouse presses alike.
    EXPECT_EQ(CreateKvEvent(Message(WM_KEYUP, 65)).m_intModifiers, 4 | 8);
    EXPECT_EQ(CreateKvEvent(Message(WM_LBUTTONDOWN, 0, Pos(1, 1))).m_intModifiers, 4 | 8);
    // The size event carries no modifiers.
    EXPECT_EQ(CreateKvEvent(Message(WM_SIZE, 0, Pos(1, 1))).m_intModifiers, 0);
}

// The message carries no coordinates for a key press, so the event takes the cursor position set
// here. The key itself comes from wParam, and the same key yields 'A' or 'a' depending on the
// modifiers passed with it.
TEST_F(EventTest, KeyPressTakesCursorAndMappedKey)
{
    kvp::testing::SetCursorPosition(321, 123);
    kvp::testing::SetKeyState(VK_SHIFT, true);
    const KvEvent objA = CreateKvEvent(Message(WM_KEYDOWN, 65));
    EXPECT_EQ(objA.m_objType, KeyPress);
    EXPECT_EQ(objA.m_strName, "KeyPress");
    EXPECT_EQ(static_cast<int>(objA.m_objKey), 65);
    EXPECT_EQ(objA.m_intModifiers, 2);
    EXPECT_EQ(objA.m_objPos, KvPoint3DF(321, 123, 0));
    EXPECT_EQ(KvKeyToChar(objA.m_objKey, objA.m_intModifiers), 'A');
    EXPECT_EQ(KvKeyToChar(objA.m_objKey, 0), 'a');
    // The release carries no position.
    EXPECT_EQ(CreateKvEvent(Message(WM_KEYUP, 65)).m_objPos, KvPoint3DF(0, 0, 0));
}

TEST_F(EventTest, VirtualKeyRanges)
{
    // Ranges kept: 1-9, 12-13, 16-57, 65-93, 95-111, 186-192, 219-222.
    const int arrKept[] = {1, 9, 12, 13, 16, 57, 65, 93, 95, 111, 186, 192, 219, 222};
    // Holds the codes just outside each kept range, plus a few further away. They give key 0,
    // which turns into no character later on.
    const int arrDropped[] = {0, 10, 11, 14, 15, 58, 64, 94, 112, 123, 185, 193, 218, 223, 255};
    for (int intCode : arrKept)
        EXPECT_EQ(static_cast<int>(CreateKvEvent(Message(WM_KEYDOWN, intCode)).m_objKey), intCode) << intCode;
    for (int intCode : arrDropped)
        EXPECT_EQ(static_cast<int>(CreateKvEvent(Message(WM_KEYDOWN, intCode)).m_objKey), 0) << intCode;
}

TEST(KeyToChar, UsLayoutTable)
{
    struct Row {
        int intKey;
        int intPlain;
        int intShifted;
    };
    const Row arrRows[] = {
        {65, 'a', 'A'},  {90, 'z', 'Z'},   {48, '0', ')'},  {49, '1', '!'},  {50, '2', '@'},  {51, '3', '#'},
        {52, '4', '$'},  {53, '5', '%'},   {54, '6', '^'},  {55, '7', '&'},  {56, '8', '*'},  {57, '9', '('},
        {96, '0', '0'},  {97, '1', '1'},   {105, '9', '9'}, {106, '*', '*'}, {107, '+', '+'}, {108, ',', ','},
        {109, '-', '-'}, {110, '.', '.'},  {111, '/', '/'}, {186, ';', ':'}, {187, '=', '+'}, {188, ',', '<'},
        {189, '-', '_'}, {190, '.', '>'},  {191, '/', '?'}, {192, '`', '~'}, {219, '[', '{'}, {220, '\\', '|'},
        {221, ']', '}'}, {222, '\'', '"'}, {32, ' ', ' '},  {13, 0, 0},      {112, 0, 0},     {0, 0, 0},
        {64, 0, 0},      {91, 0, 0},
    };
    // Only the shift bit selects the second character column. Keypad codes 96 to 111 give the same
    // character either way, and a 0 in the table means that the key has no character.
    for (const Row& objRow : arrRows) {
        const KvKey objKey = static_cast<KvKey>(objRow.intKey);
        EXPECT_EQ(KvKeyToChar(objKey, 0), static_cast<char>(objRow.intPlain)) << objRow.intKey;
        EXPECT_EQ(KvKeyToChar(objKey, 2), static_cast<char>(objRow.intShifted)) << objRow.intKey;
        // Control, alt and the mouse bits change nothing.
        EXPECT_EQ(KvKeyToChar(objKey, 4 | 8 | 0x700), static_cast<char>(objRow.intPlain)) << objRow.intKey;
        EXPECT_EQ(KvKeyToWChar(objKey, 2), static_cast<wchar_t>(objRow.intShifted)) << objRow.intKey;
    }
}

TEST(KeyToChar, StringWidensSignedBytes)
{
    std::wstring strWide(L"old");
    // Bytes are widened with their sign and cut to 16 bits: 0x80 is -128 and becomes 65536 - 128 =
    // 65408, while 0xFF is -1 and becomes 65535. The earlier text "old" is replaced, not extended.
    EXPECT_EQ(KvStringToWString(strWide, std::string("A\x80\xff")), 0);
    ASSERT_EQ(strWide.size(), 3u);
    EXPECT_EQ(static_cast<int>(strWide[0]), 65);
    EXPECT_EQ(static_cast<int>(strWide[1]), 65408);
    EXPECT_EQ(static_cast<int>(strWide[2]), 65535);
    // An empty source still counts as success and empties the target.
    EXPECT_EQ(KvStringToWString(strWide, std::string()), 0);
    EXPECT_TRUE(strWide.empty());
}

TEST(EventNames, TypeAndModifierNames)
{
    std::string strName;
    // The name table is separate from m_strName: a middle press built from a message has type 9
    // and its own name, while the table does not list 9 and gives EventUnknown.
    KEL::enumToString(static_cast<KvEventType>(9), strName);
    EXPECT_EQ(strName, "EventUnknown");
    KEL::enumToString(static_cast<KvEventType>(55), strName);
    EXPECT_EQ(strName, "EventUnknown");
    KEL::enumToString(MouseLeftPress, strName);
    EXPECT_EQ(strName, "MouseLeftPress");
    KEL::enumToString(WindowSize, strName);
    EXPECT_EQ(strName, "WindowSize");
    // 6 is a combination of bits and not a single modifier, so it has no name and gives
    // NoModifier.
    KEL::enumToString(static_cast<KvKeyboardModifier>(6), strName);
    EXPECT_EQ(strName, "NoModifier");
    KEL::enumToString(FunctionModifier, strName);
    EXPECT_EQ(strName, "FunctionModifier");

    KvEventType objType = EventBase;
    KEL::stringToEnum(std::string("WindowSize"), objType);
    EXPECT_EQ(objType, WindowSize);
    KEL::stringToEnum(std::string(""), objType);
    EXPECT_EQ(objType, EventUnknown);
    // The previous call left EventUnknown behind; starting from another value shows that the next
    // call really writes its result.
    objType = EventBase;
    KEL::stringToEnum(std::string("MouseMiddlePress"), objType);
    EXPECT_EQ(objType, EventUnknown);
    KEL::stringToEnum(std::string("windowsize"), objType);
    EXPECT_EQ(objType, EventUnknown);
    KvKeyboardModifier objModifier = ShiftModifier;
    KEL::stringToEnum(std::string("AltModifier"), objModifier);
    EXPECT_EQ(objModifier, AltModifier);
    // A name has to match in full; the shortened "Alt" overwrites the earlier AltModifier with
    // NoModifier.
    KEL::stringToEnum(std::string("Alt"), objModifier);
    EXPECT_EQ(objModifier, NoModifier);
}
