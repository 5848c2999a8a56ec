/*
 * Edits a single line of one-byte characters with keyboard, mouse and clipboard, and paints it
 * with its selection. HandleEvent passes keys and mouse events to handlers that change the text,
 * the caret index and the two selection ends, then ask for a repaint. Caret placing and hit
 * testing both sum character widths measured with the window font, so that font is rebuilt
 * whenever the widget font changes. Selection ends are byte indexes that may lie outside the text
 * until clipped, while the highlight is a separate pixel rectangle kept by the mouse handlers. A
 * left press creates the system caret, and ending the edit destroys it.
 */
#include "kvgui/KvSimpleTextEdit.h"

#include <algorithm>

#include "KvClipboardText.h"
#include "KvTextEditParts.h"

#include "kvcore/KvBrush.h"
#include "kvcore/KvBrushStyle.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvEventType.h"
#include "kvcore/KvKey.h"
#include "kvcore/KvKeyboardModifier.h"
#include "kvcore/KvMath.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"
#include "kvcore/KvPoint3DI.h"

namespace KV {
namespace KvGui {

using KvCore::KvEvent;
using KvCore::KvPoint3DI;
using KvCore::KvRectI;

namespace {

// Indexed by the byte value, so byte 27 finds "ESC". The names serve to measure control
// characters.
const char* const s_arrCtrlNames[32] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                        "BS",  "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                        "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                        "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

// Bytes 128 to 255 are Windows-1252 letters, drawn and measured as glyphs.
bool IsControlByte(char chrByte)
{
    // Without the cast, a signed char such as 0xE9 would be -23 and pass as a control byte.
    return static_cast<unsigned char>(chrByte) < 32;
}

int TextExtent(HDC ptrDC, const char* szText, int intLength)
{
    // Starts at zero, so an empty run measures 0 without asking GDI.
    SIZE objSize{0, 0};
    if (intLength > 0)
        GetTextExtentPoint32A(ptrDC, szText, intLength, &objSize);
    return objSize.cx;
}

} // namespace

KvSimpleTextEdit::KvSimpleTextEdit(KvCore::KvObject* ptrParent)
    : KvWidget(ptrParent), m_objHighRect(0, 0, 0, 0), m_objHighColor(255, 255, 0, 255), m_lngSelStart(0),
      m_lngSelEnd(0), m_lngCursor(0), m_intCharWidth(0), m_intCaretHeight(20), m_intTabSize(3),
      m_blnMouseDown(false)
{
    m_strType = "KvSimpleTextEdit";
    m_objBackBrush = KvCore::KvBrush(KvCore::KvColor(255, 255, 255, 255), KvCore::SolidPattern);
    m_objFont.Set_strFontFamily(L"Arial");
    m_objFont.Set_intPoint(20);
    // Has to follow the family and size, because it builds the window font from them. It also
    // replaces the caret height and character width set in the initialiser list.
    ConvKvFontToWinFont();
}

// The window font is left out of the list on purpose: each editor deletes its own handle, so a
// shared one would be deleted twice. The body builds a new one from m_objFont.
KvSimpleTextEdit::KvSimpleTextEdit(const KvSimpleTextEdit& objSrc)
    : KvWidget(objSrc), m_objHighRect(objSrc.m_objHighRect), m_objHighColor(objSrc.m_objHighColor),
      m_lngSelStart(objSrc.m_lngSelStart), m_lngSelEnd(objSrc.m_lngSelEnd), m_lngCursor(objSrc.m_lngCursor),
      m_sigEditingFinished(objSrc.m_sigEditingFinished), m_sigEditingStarted(objSrc.m_sigEditingStarted),
      m_intCharWidth(objSrc.m_intCharWidth), m_intCaretHeight(objSrc.m_intCaretHeight),
      m_intTabSize(objSrc.m_intTabSize), m_blnMouseDown(objSrc.m_blnMouseDown)
{
    m_strType = "KvSimpleTextEdit";
    ConvKvFontToWinFont();
    // The conversion measures the caret from the frame; the copy keeps the
    // source's height, which may predate its frame.
    m_intCaretHeight = objSrc.m_intCaretHeight;
}

KvSimpleTextEdit& KvSimpleTextEdit::operator=(const KvSimpleTextEdit& objSrc)
{
    if (this == &objSrc)
        return *this;
    KvWidget::operator=(objSrc);
    m_objHighRect = objSrc.m_objHighRect;
    m_objHighColor = objSrc.m_objHighColor;
    m_lngSelStart = objSrc.m_lngSelStart;
    m_lngSelEnd = objSrc.m_lngSelEnd;
    m_lngCursor = objSrc.m_lngCursor;
    m_sigEditingFinished = objSrc.m_sigEditingFinished;
    m_sigEditingStarted = objSrc.m_sigEditingStarted;
    // Measured again from the rebuilt font by the conversion below.
    m_intCharWidth = objSrc.m_intCharWidth;
    m_intTabSize = objSrc.m_intTabSize;
    m_blnMouseDown = objSrc.m_blnMouseDown;
    // Replaces this editor's own handle, never the source's.
    ConvKvFontToWinFont();
    // Restored after the conversion, which has just overwritten it with a height taken from the
    // frame.
    m_intCaretHeight = objSrc.m_intCaretHeight;
    return *this;
}

KvSimpleTextEdit::~KvSimpleTextEdit()
{
    m_strText.clear();
    DeleteWinFont();
}

// Clears the handle after deleting it, so a later conversion or the destructor does not delete it
// a second time. GDI will not delete a font that is still selected into a device context, which is
// why the measuring methods put the old font back.
void KvSimpleTextEdit::DeleteWinFont()
{
    if (m_objWinFont.m_ptrFont)
        DeleteObject(m_objWinFont.m_ptrFont);
    m_objWinFont.m_ptrFont = nullptr;
}

// ---- text and state ----

void KvSimpleTextEdit::Set_strText(const std::string& strText)
{
    // Indexes into the old text mean nothing in the new one. The highlight rectangle can stay as
    // it is, since an empty selection keeps it from being painted.
    m_lngCursor = 0;
    m_lngSelStart = 0;
    m_lngSelEnd = 0;
    KvWidget::Set_strText(strText);
}

void KvSimpleTextEdit::SetTextString(const std::string& strText)
{
    Set_strText(strText);
}

void KvSimpleTextEdit::SetTextString(const char* szText)
{
    // A null pointer becomes empty text, as constructing a std::string from null is undefined.
    Set_strText(szText ? std::string(szText) : std::string());
}

std::string KvSimpleTextEdit::GetTextString() const
{
    return m_strText;
}

std::string KvSimpleTextEdit::GetSelSubString() const
{
    // A negative end counts as no selection here, whereas SelectedSpan alone would clip it to 0.
    if (m_lngSelStart < 0 || m_lngSelEnd < 0)
        return std::string();
    long lngFrom = 0;
    long lngTo = 0;
    if (!SelectedSpan(lngFrom, lngTo))
        return std::string();
    return m_strText.substr(static_cast<size_t>(lngFrom), static_cast<size_t>(lngTo - lngFrom));
}

// Stored as given, even outside the text, because text access clips it first. Typing is ignored
// while it lies beyond the end. The visible caret does not move until RepositionCaret runs.
void KvSimpleTextEdit::Set_lngCursor(long lngCursor)
{
    m_lngCursor = lngCursor;
    SetModified(true);
}

void KvSimpleTextEdit::Set_lngSelStart(long lngSelStart)
{
    m_lngSelStart = lngSelStart;
    SetModified(true);
}

void KvSimpleTextEdit::Set_lngSelEnd(long lngSelEnd)
{
    m_lngSelEnd = lngSelEnd;
    SetModified(true);
}

void KvSimpleTextEdit::Set_objHighColor(KvCore::KvColor& objColor)
{
    m_objHighColor = objColor;
    SetModified(true);
}

void KvSimpleTextEdit::Set_objHighRect(KvRectI& objRect)
{
    m_objHighRect = objRect;
    SetModified(true);
}

// The length itself is a valid result and means the place after the last character. With "abc", -2
// becomes 0 and 7 becomes 3.
long KvSimpleTextEdit::ClipToText(long lngIndex) const
{
    const long lngLength = static_cast<long>(m_strText.size());
    return std::clamp(lngIndex, 0L, lngLength);
}

// Clips both ends and puts them in order, since a leftward drag leaves the end before the start.
// The span excludes lngTo: start 5 and end 2 give 2 and 5, three characters. Both outputs are set
// even when the result is false for an empty span.
bool KvSimpleTextEdit::SelectedSpan(long& lngFrom, long& lngTo) const
{
    const long lngStart = ClipToText(m_lngSelStart);
    const long lngEnd = ClipToText(m_lngSelEnd);
    lngFrom = std::min(lngStart, lngEnd);
    lngTo = std::max(lngStart, lngEnd);
    return lngTo > lngFrom;
}

// Borrows the root widget's window the first time one is needed and keeps it from then on. It
// fails when there is no window yet and no root to take it from.
bool KvSimpleTextEdit::FetchWindow()
{
    if (m_winID)
        return true;
    KvWidget* ptrRoot = GetRootWidget();
    if (!ptrRoot)
        return false;
    Set_winID(ptrRoot->Get_winID());
    return true;
}

// ---- fonts and measuring ----

void KvSimpleTextEdit::Set_objFont(KvCore::KvFont objFont)
{
    // The base setter goes first, because the conversion reads m_objFont.
    KvWidget::Set_objFont(objFont);
    ConvKvFontToWinFont();
}

// Drops the old handle before making the new one, which would otherwise leak. The caret height is
// the frame height less 5, but at least 20: a frame 40 high gives 35, one 22 high gives 20. It
// reflects the frame at this moment, so a later resize does not change it until the next
// conversion.
void KvSimpleTextEdit::ConvKvFontToWinFont()
{
    DeleteWinFont();
    MakeEditFont(m_objFont, m_objWinFont);
    m_intCaretHeight = std::max(static_cast<int>(m_objFrame.yMax - m_objFrame.yMin - 5), 20);
    m_intCharWidth = m_objWinFont.m_objMetrics.tmAveCharWidth;
}

// With a tab size of 3 and an average character 9 pixels wide, stops are 27 pixels apart.
int KvSimpleTextEdit::CalcTabWidth()
{
    return m_intTabSize * m_intCharWidth;
}

// Measures the character's name in whatever font is selected into ptrDC, plus 4 pixels; the font
// argument is not used. The range check keeps values from 32 up out of the table.
int KvSimpleTextEdit::CalcCtrlCharWidth(HDC ptrDC, unsigned long lngChar, KvCore::KvWinFont* /*ptrFont*/)
{
    const char* szName = lngChar < 32 ? s_arrCtrlNames[lngChar] : "???";
    return TextExtent(ptrDC, szName, static_cast<int>(std::char_traits<char>::length(szName))) + 4;
}

// Splits the text at control bytes: runs of glyphs are measured whole by GDI, a tab advances to
// the next stop, and other control bytes take the width of their name. With stops every 27 pixels
// from 0, "ab" 20 wide followed by a tab gives 20 + 7 = 27. Null or empty text is 0 wide.
int KvSimpleTextEdit::CalcStringWidth(HDC ptrDC, const char* szText, int intLength, int intStartX)
{
    if (!szText || intLength <= 0)
        return 0;
    const int intTab = CalcTabWidth();
    int intWidth = 0;
    int intSegment = 0;
    // Runs one step past the last character so that the final run is measured too. szText[i] is
    // not read on that step.
    for (int i = 0; i <= intLength; ++i) {
        const bool blnEnd = i == intLength;
        if (!blnEnd && !IsControlByte(szText[i]))
            continue;
        intWidth += TextExtent(ptrDC, szText + intSegment, i - intSegment);
        if (blnEnd)
            break;
        if (szText[i] == '\t') {
            // Floored, so a run that starts left of intStartX stops at the
            // first stop right of it; no stops without a tab width.
            if (intTab > 0) {
                // With a tab width of 27, a width of 20 and intStartX 30, the remainder -10
                // becomes 17, and adding 10 lands on the stop at 30. A width already on a stop
                // advances a full tab.
                const int intInto = ((intWidth - intStartX) % intTab + intTab) % intTab;
                intWidth += intTab - intInto;
            }
        } else {
            intWidth += CalcCtrlCharWidth(ptrDC, static_cast<unsigned char>(szText[i]), &m_objWinFont);
        }
        intSegment = i + 1;
    }
    return intWidth;
}

// Measures the character alone from 0, so a tab here is always a full tab width. RepositionCaret
// and MouseCoordToStringPos both sum these widths, which keeps the caret and the hit test in
// agreement. The index must be below the text length.
int KvSimpleTextEdit::CharWidth(HDC ptrDC, long lngIndex)
{
    return CalcStringWidth(ptrDC, m_strText.data() + lngIndex, 1, 0);
}

// Gives the scroll direction on some counts and 0 on the others, so that a larger distance scrolls
// more often. A distance of -20 has step 3: count 6 returns -1, count 7 returns 0. A distance of
// zero counts as positive.
int KvSimpleTextEdit::ScrollDir(int intCount, int intDistance)
{
    const int intMagnitude = intDistance < 0 ? -intDistance : intDistance;
    const int intStep = intMagnitude < 16 ? 8 : (intMagnitude < 48 ? 3 : 1);
    if (intCount % intStep != 0)
        return 0;
    return intDistance < 0 ? -1 : 1;
}

// ---- caret and hit test ----

unsigned long KvSimpleTextEdit::RepositionCaret()
{
    // Starts at the frame's left edge and adds the width of each character in front of the cursor.
    // With the edge at 10, three characters of 8 pixels put the caret at 34, before the offset is
    // added for window coordinates.
    const KvPoint3DI objOffset = RequestOffset();
    int intX = static_cast<int>(m_objFrame.xMin);
    const int intY = static_cast<int>(m_objFrame.yMin);
    HDC ptrDC = GetDC(m_winID);
    // Widths depend on the selected font. The old one goes back before the device context is
    // released.
    HGDIOBJ ptrOld = SelectObject(ptrDC, m_objWinFont.m_ptrFont);
    if (m_lngCursor < 0)
        m_lngCursor = 0;
    // Only the local copy is clipped at the end of the text; the member keeps a value beyond it.
    const long lngCursor = ClipToText(m_lngCursor);
    for (long i = 0; i < lngCursor; ++i)
        intX += CharWidth(ptrDC, i);
    SelectObject(ptrDC, ptrOld);
    ReleaseDC(m_winID, ptrDC);
    SetCaretPos(intX + static_cast<int>(objOffset.x), intY + static_cast<int>(objOffset.y));
    return 0;
}

// Turns a window position into a character index from 0 to the text length and the x of that
// character's left edge. That x is relative to the unshifted frame, so callers add the offset
// before placing the caret. The result is 0 only when no window can be found.
int KvSimpleTextEdit::MouseCoordToStringPos(int intX, int intY, unsigned long& lngIndex, int& intCaretX)
{
    if (!FetchWindow())
        return 0;
    HDC ptrDC = GetDC(m_winID);
    HGDIOBJ ptrOld = SelectObject(ptrDC, m_objWinFont.m_ptrFont);
    // Half an average character decides which side of a character a click belongs to. With
    // 10-pixel characters from 0, x 14 gives index 1 with the caret at 10, while x 15 gives index
    // 2 with the caret at 20.
    const int intHalf = gRound(m_intCharWidth / 2.0);
    const KvPoint3DI objOffset = RequestOffset();
    intX -= static_cast<int>(objOffset.x);
    intY -= static_cast<int>(objOffset.y);

    const int intLeft = static_cast<int>(m_objFrame.xMin);
    lngIndex = 0;
    intCaretX = intLeft;
    // A drag outside the frame counts as its nearest edge column.
    intX = std::max(intX, intLeft);
    intX = std::min(intX, static_cast<int>(m_objFrame.xMax) - 1);
    // The row does not matter on one line; y is only kept inside the frame.
    intY = std::clamp(intY, static_cast<int>(m_objFrame.yMin), static_cast<int>(m_objFrame.yMax) - 1);

    if (!m_strText.empty() && intX >= intLeft + intHalf) {
        const long lngLength = static_cast<long>(m_strText.size());
        int intRight = intLeft;
        bool blnFound = false;
        for (long i = 0; i < lngLength; ++i) {
            const int intCharLeft = intRight;
            intRight += CharWidth(ptrDC, i);
            if (intX + intHalf < intRight) {
                lngIndex = static_cast<unsigned long>(i);
                intCaretX = intCharLeft;
                blnFound = true;
                break;
            }
        }
        // Right of the last character the caret goes behind it, at the full text width.
        if (!blnFound) {
            lngIndex = static_cast<unsigned long>(lngLength);
            intCaretX = intRight;
        }
    }
    SelectObject(ptrDC, ptrOld);
    ReleaseDC(m_winID, ptrDC);
    return 1;
}

// ---- events ----

int KvSimpleTextEdit::HandleEvent(KvEvent* ptrEvent)
{
    // A result of 1 means the event type belongs to the editor, even if the handler found nothing
    // to do, as with a move while no button is down. A double click acts as a plain press.
    if (!ptrEvent)
        return 0;
    switch (ptrEvent->m_objType) {
    case KvCore::KeyPress:
        OnKeyPress(ptrEvent);
        return 1;
    case KvCore::KeyRelease:
        OnKeyRelease(ptrEvent);
        return 1;
    case KvCore::MouseLeftPress:
    case KvCore::MouseLeftDoubleClick:
        OnLeftButtonPress(ptrEvent);
        return 1;
    case KvCore::MouseLeftRelease:
        OnLeftButtonRelease(ptrEvent);
        return 1;
    case KvCore::MouseMove:
        OnMouseMove(ptrEvent);
        return 1;
    default:
        return 0;
    }
}

void KvSimpleTextEdit::OnKeyPress(KvEvent* ptrEvent)
{
    if (!ptrEvent)
        return;
    const int intKey = static_cast<int>(ptrEvent->m_objKey);
    const bool blnControl = (ptrEvent->m_intModifiers & KvCore::ControlModifier) != 0;
    const long lngLength = static_cast<long>(m_strText.size());
    switch (intKey) {
    // Returned here so that they do not reach the character conversion below.
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_UP:
    case VK_DOWN:
        return;
    // Both keys end the edit and keep the text as it stands; nothing is restored on escape. The
    // signal comes last, so listeners find the focus and caret already gone.
    case VK_RETURN:
    case VK_ESCAPE:
        HideCaret(m_winID);
        ClearFocus(nullptr);
        KvWidget::SetTopWidget(nullptr);
        m_sigEditingFinished.Emit();
        return;
    case VK_LEFT:
        // Arrows move only the caret. The selection ends follow when the key is released.
        m_lngCursor = m_lngCursor <= 0 ? 0 : m_lngCursor - 1;
        RepositionCaret();
        PostPaint();
        return;
    case VK_RIGHT:
        m_lngCursor = m_lngCursor >= lngLength ? lngLength : m_lngCursor + 1;
        RepositionCaret();
        PostPaint();
        return;
    case VK_BACK: {
        if (m_strText.empty())
            return;
        long lngFrom = 0;
        long lngTo = 0;
        if (SelectedSpan(lngFrom, lngTo)) {
            m_strText.erase(static_cast<size_t>(lngFrom), static_cast<size_t>(lngTo - lngFrom));
            // Collapsed, so a held key (presses without releases) goes on
            // one character at a time.
            m_lngCursor = lngFrom;
            m_lngSelStart = lngFrom;
            m_lngSelEnd = lngFrom;
        } else if (ClipToText(m_lngCursor) > 0) {
            // With "abcd" and the caret at 2, the caret moves to 1 and the text becomes "acd". At
            // the start of the text nothing is removed.
            m_lngCursor = ClipToText(m_lngCursor) - 1;
            m_strText.erase(static_cast<size_t>(m_lngCursor), 1);
        }
        if (m_lngCursor < 0)
            m_lngCursor = 0;
        RepositionCaret();
        PostPaint();
        return;
    }
    case VK_DELETE: {
        if (m_strText.empty())
            return;
        // Removes the character behind the caret, or nothing at the end. The caret needs no
        // repositioning, as the text in front of it is unchanged.
        const long lngAt = ClipToText(m_lngCursor);
        if (lngAt < lngLength)
            m_strText.erase(static_cast<size_t>(lngAt), 1);
        PostPaint();
        return;
    }
    default:
        break;
    }
    // With empty text this returns before the clipboard is touched, so its contents survive. Paste
    // is tested apart because it does work on empty text.
    if (blnControl && (intKey == 'C' || intKey == 'X')) {
        if (m_strText.empty())
            return;
        if (intKey == 'C')
            OnCopy(ptrEvent);
        else
            OnCut(ptrEvent);
        return;
    }
    if (blnControl && intKey == 'V') {
        OnPaste(ptrEvent);
        return;
    }
    const wchar_t chrWide = KvCore::KvKeyToWChar(ptrEvent->m_objKey, ptrEvent->m_intModifiers);
    if (m_lngCursor > lngLength)
        return;
    if (chrWide != 0) {
        const long lngAt = ClipToText(m_lngCursor);
        // The text holds one byte per character, so only the low byte is kept: U+00E9 is stored as
        // 0xE9.
        m_strText.insert(static_cast<size_t>(lngAt), 1, static_cast<char>(chrWide & 0xFF));
        m_lngCursor = lngAt + 1;
        // Collapses the selection behind the new character; selected text is not replaced.
        m_lngSelStart = m_lngCursor;
        m_lngSelEnd = m_lngCursor;
        RepositionCaret();
        PostPaint();
    }
    PostPaint();
}

void KvSimpleTextEdit::OnKeyRelease(KvEvent* ptrEvent)
{
    if (!ptrEvent)
        return;
    // Releasing a key, whichever it is, collapses the selection to the caret.
    m_lngSelStart = m_lngCursor;
    m_lngSelEnd = m_lngCursor;
    PostPaint();
}

void KvSimpleTextEdit::OnHorizScroll(KvEvent* ptrEvent)
{
    if (ptrEvent)
        PostPaint();
}

void KvSimpleTextEdit::OnLeftButtonPress(KvEvent* ptrEvent)
{
    if (!ptrEvent || !FetchWindow())
        return;
    const int intX = gRound(ptrEvent->m_objPos.x);
    const int intY = gRound(ptrEvent->m_objPos.y);
    unsigned long lngIndex = 0;
    int intCaretX = 0;
    if (!MouseCoordToStringPos(intX, intY, lngIndex, intCaretX))
        return;
    // The caret must exist before it can be placed and shown. Creating one replaces any caret the
    // thread already had.
    CreateCaret(m_winID, nullptr, 2, m_intCaretHeight);
    m_lngCursor = static_cast<long>(lngIndex);
    m_lngSelStart = m_lngCursor;
    m_lngSelEnd = m_lngCursor;
    RepositionCaret();
    ShowCaret(m_winID);
    // Starts with no width at the clicked edge, in frame coordinates without the offset. The x
    // values come first, then the y values.
    m_objHighRect = KvRectI(intCaretX, intCaretX, m_objFrame.yMin, m_objFrame.yMax);
    m_blnMouseDown = true;
    // Capture keeps moves and the release coming when the drag leaves the window.
    SetCapture(m_winID);
    PostPaint();
}

void KvSimpleTextEdit::OnMouseMove(KvEvent* ptrEvent)
{
    if (!ptrEvent || !m_blnMouseDown)
        return;
    unsigned long lngIndex = 0;
    int intCaretX = 0;
    if (!MouseCoordToStringPos(gRound(ptrEvent->m_objPos.x), gRound(ptrEvent->m_objPos.y), lngIndex, intCaretX))
        return;
    m_lngCursor = static_cast<long>(lngIndex);
    // Only the moving end changes; the start and the rectangle's xMin stay where the press put
    // them, so either pair may end up reversed.
    m_lngSelEnd = m_lngCursor;
    m_objHighRect.xMax = intCaretX;
    const KvPoint3DI objOffset = RequestOffset();
    // The hit test has already summed the widths, so the caret is placed directly instead of
    // through RepositionCaret.
    SetCaretPos(intCaretX + static_cast<int>(objOffset.x), static_cast<int>(m_objFrame.yMin + objOffset.y));
    PostPaint();
}

void KvSimpleTextEdit::OnLeftButtonRelease(KvEvent* ptrEvent)
{
    if (!ptrEvent)
        return;
    // Capture is released only if this editor's press took it. The selection stays for copy or
    // cut.
    if (m_blnMouseDown) {
        m_blnMouseDown = false;
        ReleaseCapture();
    }
    PostPaint();
}

// ---- clipboard ----

void KvSimpleTextEdit::OnCopy(KvEvent* ptrEvent)
{
    if (!ptrEvent || !StoreRootWindow(*this))
        return;
    long lngFrom = 0;
    long lngTo = 0;
    // Without a selection the whole text is copied, unlike cut, which then does nothing.
    if (SelectedSpan(lngFrom, lngTo))
        WriteClipboardText(m_winID, m_strText.substr(static_cast<size_t>(lngFrom), static_cast<size_t>(lngTo - lngFrom)));
    else
        WriteClipboardText(m_winID, m_strText);
}

void KvSimpleTextEdit::OnCut(KvEvent* ptrEvent)
{
    if (!ptrEvent || !StoreRootWindow(*this))
        return;
    if (m_strText.empty()) {
        WriteClipboardText(m_winID, m_strText);
        return;
    }
    long lngFrom = 0;
    long lngTo = 0;
    if (!SelectedSpan(lngFrom, lngTo))
        return;
    // The characters leave the text only once the clipboard holds them.
    const size_t uintFrom = static_cast<size_t>(lngFrom);
    const size_t uintCount = static_cast<size_t>(lngTo - lngFrom);
    // Only a result of 1 counts as success.
    if (WriteClipboardText(m_winID, m_strText.substr(uintFrom, uintCount)) != 1)
        return;
    m_strText.erase(uintFrom, uintCount);
    // Collapsed, so a repeated cut takes nothing more.
    m_lngCursor = lngFrom;
    m_lngSelStart = lngFrom;
    m_lngSelEnd = lngFrom;
    RepositionCaret();
}

void KvSimpleTextEdit::OnPaste(KvEvent* ptrEvent)
{
    if (!ptrEvent || !StoreRootWindow(*this))
        return;
    std::string strPasted;
    const int intRead = ReadClipboardText(m_winID, strPasted);
    if (intRead == 0)
        return;
    // A result of 0 has already returned; anything but 1 changes no text and only repaints.
    if (intRead == 1) {
        if (m_strText.empty()) {
            m_strText = strPasted;
        } else {
            if (m_lngCursor < 0)
                m_lngCursor = 0;
            // In front of the caret's character, or appended when the caret
            // stands at or beyond the end; caret and selection stay.
            m_strText.insert(static_cast<size_t>(ClipToText(m_lngCursor)), strPasted);
        }
    }
    PostPaint();
}

void KvSimpleTextEdit::ClearFocus(KvWidget* /*ptrNewFocus*/)
{
    // Leaves text and selection alone. The caret is shared by all windows of the thread, so it is
    // given up here.
    m_blnFocus = false;
    HideCaret(m_winID);
    DestroyCaret();
}

// ---- painting ----

int KvSimpleTextEdit::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !m_blnVisible)
        return 0;
    KvCore::KvPainterState objKept(ptrPainter);
    PaintEditBox(ptrPainter, *this);
    long lngFrom = 0;
    long lngTo = 0;
    // The selection decides whether a highlight is drawn, the rectangle where. It is filled after
    // the box and before the text, which would otherwise be covered.
    if (SelectedSpan(lngFrom, lngTo)) {
        KvCore::KvBrush objHigh(m_objHighColor, KvCore::SolidPattern);
        ptrPainter->Set_objBrush(objHigh);
        // A leftward drag leaves the right edge left of the left one.
        KvRectI objSpan(std::min(m_objHighRect.xMin, m_objHighRect.xMax),
                        std::max(m_objHighRect.xMin, m_objHighRect.xMax), m_objHighRect.yMin, m_objHighRect.yMax);
        ptrPainter->KvFillRect(objSpan, false);
    }
    if (!m_strText.empty()) {
        KvRectI objFrame = m_objFrame;
        ptrPainter->KvDrawText(m_strText, objFrame, 0, false);
    }
    return 1;
}

} // namespace KvGui
} // namespace KV
