/*
 * Turns a Win32 message into a KvEvent that widgets can handle. CreateKvEvent starts from an
 * unknown event and fills in type, name, position, modifiers, key or wheel steps as the message
 * calls for. Moves and wheel turns also get a delta against the last such position, which is
 * remembered per thread, so converting one of these messages twice makes the second delta zero.
 */
#include "kvcore/KvEvent.h"

namespace KV {
namespace KvCore {

namespace {

// The button bits share m_intModifiers with the keyboard modifiers, so they must not overlap those
// values.
constexpr int LEFT_BUTTON_BIT = 0x100;
constexpr int RIGHT_BUTTON_BIT = 0x200;
constexpr int MIDDLE_BUTTON_BIT = 0x400;
constexpr int WHEEL_NOTCH = 120;

// The last move or wheel position, per event-loop thread: a delta only means
// something between consecutive events of one window, and every window has
// its loop on a thread of its own.
thread_local int t_intLastX = 0;
thread_local int t_intLastY = 0;

// Codes inside the listed ranges pass through unchanged, so KvKey values must equal the
// virtual-key codes; 65 stays 65, while a code in a gap, such as 10, becomes 0.
KvKey VirtualKeyToKvKey(WPARAM wParam)
{
    const int intCode = static_cast<int>(wParam);
    const bool blnMapped = (intCode >= 1 && intCode <= 9) || (intCode >= 12 && intCode <= 13) ||
                           (intCode >= 16 && intCode <= 57) || (intCode >= 65 && intCode <= 93) ||
                           (intCode >= 95 && intCode <= 111) || (intCode >= 186 && intCode <= 192) ||
                           (intCode >= 219 && intCode <= 222);
    return static_cast<KvKey>(blnMapped ? intCode : 0);
}

// Reads the keys as they are at the time of conversion, not as they were when the message was
// queued.
int KeyModifiers()
{
    int intBits = 0;
    if (IsAsyncKeyDown(VK_SHIFT))
        intBits |= ShiftModifier;
    if (IsAsyncKeyDown(VK_CONTROL))
        intBits |= ControlModifier;
    if (IsAsyncKeyDown(VK_MENU))
        intBits |= AltModifier;
    return intBits;
}

int ButtonBits()
{
    int intBits = 0;
    if (IsAsyncKeyDown(VK_LBUTTON))
        intBits |= LEFT_BUTTON_BIT;
    if (IsAsyncKeyDown(VK_RBUTTON))
        intBits |= RIGHT_BUTTON_BIT;
    if (IsAsyncKeyDown(VK_MBUTTON))
        intBits |= MIDDLE_BUTTON_BIT;
    return intBits;
}

// The macros sign-extend each half, so a position left of or above the origin stays negative: -5
// is not read as 65531.
void SetPosFromLParam(KvEvent& objEvent, LPARAM lParam)
{
    objEvent.m_objPos = KvPoint3DF(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), 0);
}

// Must run once per message, since it replaces the remembered position. After 100, 50 a message at
// 110, 45 gives 10, -5; a thread's first delta is measured from 0, 0.
void SetDelta(KvEvent& objEvent, LPARAM lParam)
{
    const int intX = GET_X_LPARAM(lParam);
    const int intY = GET_Y_LPARAM(lParam);
    objEvent.m_objDelta = KvPoint3DF(intX - t_intLastX, intY - t_intLastY, 0);
    t_intLastX = intX;
    t_intLastY = intY;
}

// One row per button message, searched by CreateKvEvent. A message without a row, such as a right
// double-click, keeps the unknown type.
struct KvButtonMessage {
    UINT uintMessage;
    KvEventType objType;
    const char* szName;
};

// The middle-button types 9 and 10 have names but no enumerator.
const KvButtonMessage s_arrButtonMessages[] = {
    {WM_LBUTTONDOWN, MouseLeftPress, "MouseLeftPress"},
    {WM_LBUTTONUP, MouseLeftRelease, "MouseLeftRelease"},
    {WM_LBUTTONDBLCLK, MouseLeftDoubleClick, "MouseLeftDoubleClick"},
    {WM_RBUTTONDOWN, MouseRightPress, "MouseRightPress"},
    {WM_RBUTTONUP, MouseRightRelease, "MouseRightRelease"},
    {WM_MBUTTONDOWN, static_cast<KvEventType>(9), "MouseMiddlePress"},
    {WM_MBUTTONUP, static_cast<KvEventType>(10), "MouseMiddleRelease"},
};

} // namespace

bool IsAsyncKeyDown(int intVirtualKey)
{
    // The high bit of the returned short means the key is down now, and it is also the sign bit.
    return GetAsyncKeyState(intVirtualKey) < 0;
}

KvEvent::KvEvent()
    : m_strName("EventBase"), m_objType(EventBase), m_intModifiers(0), m_objKey(static_cast<KvKey>(0)),
      m_intWheelSteps(0), m_dblReserved(0.0), m_intReserved(0)
{
    m_objPos.Zero();
    m_objDelta.Zero();
    m_objRect.Zero();
}

KvEvent::KvEvent(const KvEvent& objSrc) = default;

// Copies member by member while the copy constructor is defaulted, so a new member has to be added
// here by hand.
KvEvent& KvEvent::operator=(const KvEvent& objSrc)
{
    if (this == &objSrc)
        return *this;
    m_strName = objSrc.m_strName;
    m_objType = objSrc.m_objType;
    m_intModifiers = objSrc.m_intModifiers;
    m_objKey = objSrc.m_objKey;
    m_intWheelSteps = objSrc.m_intWheelSteps;
    m_dblReserved = objSrc.m_dblReserved;
    m_objPos = objSrc.m_objPos;
    m_objDelta = objSrc.m_objDelta;
    m_objRect = objSrc.m_objRect;
    m_intReserved = objSrc.m_intReserved;
    return *this;
}

KvEvent::~KvEvent()
{
    m_strName.clear();
    m_objPos.Zero();
    m_objDelta.Zero();
    m_objRect.Zero();
    m_intReserved = 0;
}

KvEvent CreateKvEvent(MSG objMsg)
{
    KvEvent objEvent;
    objEvent.m_strName = "EventUnknown";
    objEvent.m_objType = EventUnknown;

    switch (objMsg.message) {
    case WM_KEYDOWN:
    case WM_KEYUP: {
        const bool blnDown = objMsg.message == WM_KEYDOWN;
        objEvent.m_objType = blnDown ? KeyPress : KeyRelease;
        objEvent.m_strName = blnDown ? "KeyPress" : "KeyRelease";
        if (blnDown) {
            // A key message carries no position, so the cursor's screen position is used. It stays
            // zero if the query fails, and for a key release.
            POINT objCursor = {0, 0};
            if (GetCursorPos(&objCursor))
                objEvent.m_objPos = KvPoint3DF(objCursor.x, objCursor.y, 0);
        }
        objEvent.m_intModifiers = KeyModifiers();
        objEvent.m_objKey = VirtualKeyToKvKey(objMsg.wParam);
        break;
    }
    case WM_MOUSEMOVE:
    case WM_MOUSEWHEEL: {
        const bool blnMove = objMsg.message == WM_MOUSEMOVE;
        objEvent.m_objType = blnMove ? MouseMove : MouseWheel;
        objEvent.m_strName = blnMove ? "MouseMove" : "MouseWheel";
        SetPosFromLParam(objEvent, objMsg.lParam);
        objEvent.m_intModifiers = KeyModifiers() | ButtonBits();
        SetDelta(objEvent, objMsg.lParam);
        // Division drops part notches: 240 gives 2 steps, -120 gives -1 and 60 gives 0.
        if (!blnMove)
            objEvent.m_intWheelSteps = GET_WHEEL_DELTA_WPARAM(objMsg.wParam) / WHEEL_NOTCH;
        break;
    }
    // For this message the two halves hold the new client width and height, so m_objPos carries a
    // size.
    case WM_SIZE:
        objEvent.m_objType = WindowSize;
        objEvent.m_strName = "WindowSize";
        SetPosFromLParam(objEvent, objMsg.lParam);
        break;
    default:
        for (const KvButtonMessage& objEntry : s_arrButtonMessages) {
            if (objEntry.uintMessage == objMsg.message) {
                objEvent.m_objType = objEntry.objType;
                objEvent.m_strName = objEntry.szName;
                SetPosFromLParam(objEvent, objMsg.lParam);
                objEvent.m_intModifiers = KeyModifiers();
                // Leaves only the search loop; the break after it leaves the switch.
                break;
            }
        }
        break;
    }
    return objEvent;
}

} // namespace KvCore
} // namespace KV
