/*
 * Implements a multi-line text box over one flat byte string. RepaginateText cuts the string into
 * lines, each an index range with a rectangle, and painting, caret placement, mouse hits and
 * highlighting all read those lines. A change of text, frame or font must therefore be followed by
 * a new pagination before the lines are used again. Caret and selection are byte indexes into the
 * string, and the input handlers clip them to its length before use. Widths come from a table with
 * one entry per byte value, filled whenever the font is made.
 */
#include "kvgui/KvMultiTextEdit.h"

#include <algorithm>

#include "KvClipboardText.h"
#include "KvTextEditParts.h"

#include "kvcore/KvBrush.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvKey.h"
#include "kvcore/KvMath.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"

namespace KV {
namespace KvGui {

using KvCore::KvEvent;
using KvCore::KvPoint3DI;
using KvCore::KvRectI;

namespace {

using Node = KEL::Kel1DList<KvTextLine, -1>::Node;

constexpr int kControlBit = 4;

// Bytes of 32 or less end words; the Windows-1252 letters above 127 do not.
bool IsBreak(char chrByte)
{
    // Where char is signed, the byte 0xE4 would be -28 without the cast and would count as a
    // break.
    return static_cast<unsigned char>(chrByte) <= 32;
}

} // namespace

KvMultiTextEdit::KvMultiTextEdit(KvCore::KvObject* ptrParent)
    : KvWidget(ptrParent), m_blnAutoExpand(false), m_objHighColor(255, 255, 0, 255), m_lngSelStart(0),
      m_lngSelEnd(0), m_intCharWidth(0), m_intLineHeight(25), m_intTabSize(3), m_blnMouseDown(false),
      m_arrByteWidths{}
{
    m_strType = "KvMultiTextEdit";
    m_objFont.Set_strFontFamily(L"Arial");
    m_objFont.Set_intPoint(20);
    // Family and size must be set before this call, which builds the Windows font and the width
    // table from them.
    ConvKvFontToWinFont();
    m_arrLines.push_back(KvTextLine());
}

KvMultiTextEdit::KvMultiTextEdit(const KvMultiTextEdit& objSrc)
    : KvWidget(objSrc), m_blnAutoExpand(objSrc.m_blnAutoExpand), m_objHighColor(objSrc.m_objHighColor),
      m_lngSelStart(objSrc.m_lngSelStart), m_lngSelEnd(objSrc.m_lngSelEnd), m_objCursor(objSrc.m_objCursor),
      m_sigEditingFinished(objSrc.m_sigEditingFinished), m_intCharWidth(objSrc.m_intCharWidth),
      m_intLineHeight(objSrc.m_intLineHeight), m_intTabSize(objSrc.m_intTabSize),
      m_blnMouseDown(objSrc.m_blnMouseDown), m_arrLines(objSrc.m_arrLines), m_arrByteWidths{}
{
    // The font handle is made anew instead of copied, because each object deletes its own in the
    // destructor; a shared handle would be deleted twice. This also fills the width table, which
    // starts as zeros.
    MakeWinFont();
}

KvMultiTextEdit& KvMultiTextEdit::operator=(const KvMultiTextEdit& objSrc)
{
    if (this == &objSrc)
        return *this;
    KvWidget::operator=(objSrc);
    m_blnAutoExpand = objSrc.m_blnAutoExpand;
    m_objHighColor = objSrc.m_objHighColor;
    m_lngSelStart = objSrc.m_lngSelStart;
    m_lngSelEnd = objSrc.m_lngSelEnd;
    m_objCursor = objSrc.m_objCursor;
    m_sigEditingFinished = objSrc.m_sigEditingFinished;
    m_intCharWidth = objSrc.m_intCharWidth;
    m_intLineHeight = objSrc.m_intLineHeight;
    m_intTabSize = objSrc.m_intTabSize;
    m_blnMouseDown = objSrc.m_blnMouseDown;
    m_arrLines = objSrc.m_arrLines;
    // This comes after the assignments because the width of a tab depends on m_intTabSize.
    MakeWinFont();
    return *this;
}

KvMultiTextEdit::~KvMultiTextEdit()
{
    DeleteWinFont();
}

// ---- fonts and measuring ----

void KvMultiTextEdit::DeleteWinFont()
{
    if (m_objWinFont.m_ptrFont)
        DeleteObject(m_objWinFont.m_ptrFont);
    // The reset forgets the deleted handle, so a second call does not delete it again.
    m_objWinFont = KvCore::KvWinFont();
}

void KvMultiTextEdit::MakeWinFont()
{
    DeleteWinFont();
    // All 256 byte values are measured once here, so that CalcStringWidth later needs no device
    // context.
    MakeEditFont(m_objFont, m_objWinFont, [this](HDC ptrDC) {
        const int intAverage = m_objWinFont.m_objMetrics.tmAveCharWidth;
        for (int i = 0; i < 256; ++i) {
            const char chrByte = static_cast<char>(i);
            if (i == '\t') {
                // A tab has a fixed width and does not align to stops: with a tab size of 3 and an
                // average width of 9 it takes 27. Its test must come before the one for bytes
                // below 32, which would catch it too.
                m_arrByteWidths[i] = m_intTabSize * intAverage;
            } else if (i < 32) {
                m_arrByteWidths[i] = intAverage;
            } else {
                SIZE objSize{0, 0};
                GetTextExtentPoint32A(ptrDC, &chrByte, 1, &objSize);
                m_arrByteWidths[i] = objSize.cx;
            }
        }
    });
}

void KvMultiTextEdit::ConvKvFontToWinFont()
{
    MakeWinFont();
    const long lngHeight = m_objFrame.yMax - m_objFrame.yMin - 5;
    // The height is held between 20 and 1048576, so an empty frame, which gives -5, yields 20 and
    // the cast to int cannot overflow. RepaginateText replaces this value once it has measured the
    // font.
    m_intLineHeight = lngHeight < 20 ? 20 : static_cast<int>(std::min<long>(lngHeight, 1 << 20));
    m_intCharWidth = m_objWinFont.m_objMetrics.tmAveCharWidth;
}

int KvMultiTextEdit::CalcStringWidth(const char* ptrText, int intCount) const
{
    int intWidth = 0;
    // The cast to unsigned keeps bytes above 127 from becoming negative indexes. A count of zero
    // gives width 0.
    for (int i = 0; i < intCount; ++i)
        intWidth += m_arrByteWidths[static_cast<unsigned char>(ptrText[i])];
    return intWidth;
}

int KvMultiTextEdit::CalcStringHeight(HDC ptrDC) const
{
    // The font must already be selected into the device context. If the measurement fails, the
    // height stays 0 and RepaginateText keeps its earlier line height.
    SIZE objSize{0, 0};
    GetTextExtentPoint32A(ptrDC, "ABCXYZ", 6, &objSize);
    return objSize.cy;
}

long KvMultiTextEdit::FindPrevWSChar(const std::string& strText, unsigned int uintStart)
{
    if (strText.empty())
        return -1;
    // The search runs backwards and includes the start: in "ab cd" from index 4 it returns 2. It
    // stops at index 1, since an unsigned counter going below 0 would wrap, so a break at index 0
    // is not reported.
    for (unsigned int i = std::min<unsigned int>(uintStart, static_cast<unsigned int>(strText.size() - 1)); i >= 1;
         --i)
        if (IsBreak(strText[i]))
            return static_cast<long>(i);
    return -1;
}

// ---- lines ----

void KvMultiTextEdit::RepaginateText()
{
    // The caret index is compared with the line ranges below, so it must first lie within the
    // text.
    ClipToText();
    if (m_strText.empty()) {
        m_arrLines.clear();
        m_arrLines.push_back(KvTextLine());
    }
    HDC ptrDC = GetDC(m_winID);
    HGDIOBJ ptrOld = m_objWinFont.m_ptrFont ? SelectObject(ptrDC, m_objWinFont.m_ptrFont) : nullptr;
    const int intHeight = CalcStringHeight(ptrDC);
    if (intHeight > 0)
        m_intLineHeight = intHeight;
    // The old font goes back before the release, because a device context should not be returned
    // with this object's font still selected.
    if (ptrOld)
        SelectObject(ptrDC, ptrOld);
    ReleaseDC(m_winID, ptrDC);

    const long lngLength = TextLength();
    const long lngPos = static_cast<long>(m_objCursor.m_ulngPos);
    const long lngWidth = m_objFrame.Width();
    long k = 0;
    long y = m_objFrame.yMin;
    long lngCaretLine = -1;
    // The first node of the list comes before the first line, which is why the walks in this class
    // start at its successor. fnEndLine steps on before it writes, reuses the nodes that exist and
    // appends one only when they run out.
    Node* ptrNode = m_arrLines.begin();
    auto fnEndLine = [&](long s, long e) {
        ptrNode = ptrNode ? ptrNode->m_ptrNext : nullptr;
        if (!ptrNode || ptrNode == m_arrLines.end()) {
            KvTextLine objLine;
            objLine.m_lngLine = k;
            m_arrLines.push_back(objLine);
            ptrNode = m_arrLines.end()->m_ptrPrev;
        }
        KvTextLine& objLine = ptrNode->m_objItem;
        objLine.m_objRect = KvRectI(m_objFrame.xMin, m_objFrame.xMax, y, y + m_intLineHeight);
        objLine.m_lngStart = s;
        objLine.m_lngEnd = e;
        // Both ends are inclusive and the ranges do not overlap, so a caret on a line's break
        // character is on that line, and one position further it is on the next.
        if (s <= lngPos && lngPos <= e)
            lngCaretLine = k;
        ++k;
        y += m_intLineHeight;
    };

    long s = 0;
    long w = 0;
    long i = 0;
    // With characters 10 wide and a frame of 55, "aaa bbb" overflows at index 5, where w is 60.
    // The break found at 3 ends the first line as 0 to 3, and the second line becomes 4 to 6.
    while (i < lngLength) {
        w += CalcStringWidth(&m_strText[i], 1);
        long e = 0;
        // A width equal to the frame's already counts as overflow.
        if (w < lngWidth) {
            if (i == lngPos) {
                m_objCursor.m_intX = static_cast<int>(w);
                m_objCursor.m_intY = static_cast<int>(y);
            }
            if (m_strText[i] != '\n') {
                ++i;
                continue;
            }
            e = i;
        } else {
            // The break found may belong to an earlier line, which the test for e below s catches.
            // With characters 10 wide and a frame of 35, "abcdef" overflows at index 3 and is cut
            // as 0 to 2. In each case e ends up at least at s, so the loop moves on even with a
            // frame of width 0.
            e = FindPrevWSChar(m_strText, static_cast<unsigned int>(i));
            // A word wider than the frame: cut it before the character that
            // overflowed, or after it when it alone is wider.
            if (e < s)
                e = i > s ? i - 1 : i;
        }
        fnEndLine(s, e);
        s = e + 1;
        w = 0;
        // Scanning resumes right after the cut, so characters already passed beyond the break are
        // measured again for the new line.
        i = e + 1;
    }
    // What is left forms the last line; after a line feed (or for no text)
    // that is the empty line the caret goes to.
    if (s < lngLength || lngLength == 0 || m_strText[lngLength - 1] == '\n')
        fnEndLine(s, lngLength - 1);
    // y is now the bottom of the last line: three lines of height 23 from yMin 10 give 79.
    if (m_blnAutoExpand)
        m_objFrame.yMax = y;
    // Nodes left over from a longer text are removed from the tail; the lines kept are the k just
    // written.
    while (m_arrLines.size() > static_cast<unsigned int>(k))
        m_arrLines.pop_back();
    // A caret behind the last character lies in no range, because the last line ends at length -
    // 1, so it is put on the last line.
    m_objCursor.m_lngLine = lngCaretLine >= 0 ? lngCaretLine : k - 1;
}

KvTextLine* KvMultiTextEdit::LineHolding(unsigned long ulngPos, long& lngIndex)
{
    const long lngPos = static_cast<long>(ulngPos);
    long lngLine = 0;
    KvTextLine* ptrLast = nullptr;
    for (Node* ptrNode = m_arrLines.begin()->m_ptrNext; ptrNode && ptrNode != m_arrLines.end();
         ptrNode = ptrNode->m_ptrNext, ++lngLine) {
        KvTextLine& objLine = ptrNode->m_objItem;
        if (objLine.m_lngStart <= lngPos && lngPos <= objLine.m_lngEnd) {
            lngIndex = lngLine;
            return &objLine;
        }
        ptrLast = &objLine;
    }
    // The position after the last character belongs to the last line: in "ab" the line is 0 to 1,
    // and position 2 is found here. After a final line feed the empty last line is found the same
    // way.
    if (ptrLast && lngPos == TextLength()) {
        lngIndex = lngLine - 1;
        return ptrLast;
    }
    return nullptr;
}

unsigned long KvMultiTextEdit::RepositionCaret()
{
    long x = m_objFrame.xMin;
    long y = m_objFrame.yMin;
    const KvPoint3DI objOffset = RequestOffset();
    long lngIndex = 0;
    // If no line holds the position, the caret goes to the top left corner of the frame.
    if (KvTextLine* ptrLine = LineHolding(m_objCursor.m_ulngPos, lngIndex)) {
        m_objCursor.m_lngLine = lngIndex;
        // On the empty last line the start equals the text length, so the pointer stands at the
        // string's end and zero characters are measured.
        const long lngStart = std::min(ptrLine->m_lngStart, TextLength());
        x = ptrLine->m_objRect.xMin +
            CalcStringWidth(m_strText.data() + lngStart, static_cast<int>(static_cast<long>(m_objCursor.m_ulngPos) - lngStart));
        y = ptrLine->m_objRect.yMin;
    }
    SetCaretPos(static_cast<int>(x + objOffset.x), static_cast<int>(y + objOffset.y));
    return 0;
}

KvCursor KvMultiTextEdit::MouseCoordToStringPos(int intX, int intY)
{
    KvCursor objResult;
    if (!m_winID && !GetRootWidget())
        return objResult;
    // This takes over the root widget's window handle if the box has none yet.
    WindowHandle();
    // Half an average character moves the switch from one caret position to the next to about the
    // middle of a character. With characters 10 wide from 0, x 12 gives position 1 and x 16 gives
    // position 2.
    const int intHalf = gRound(m_intCharWidth / 2.0);
    const long lngLeft = m_objFrame.xMin;
    if (m_strText.empty()) {
        objResult.m_intX = static_cast<int>(lngLeft);
        objResult.m_intY = static_cast<int>(m_objFrame.yMin);
        return objResult;
    }
    // Points outside the frame are pulled to its nearest edge, so a drag that leaves the box still
    // gives a position.
    long x = std::max<long>(intX, lngLeft);
    long y = std::max<long>(intY, m_objFrame.yMin);
    y = std::min<long>(y, m_objFrame.yMax - 1);
    x = std::min<long>(x, m_objFrame.xMax - 1);
    // Below the text counts as on its last line.
    const KvTextLine& objLast = m_arrLines.back();
    y = std::min<long>(y, objLast.m_objRect.yMax);

    const long lngLength = TextLength();
    for (Node* ptrNode = m_arrLines.begin()->m_ptrNext; ptrNode && ptrNode != m_arrLines.end();
         ptrNode = ptrNode->m_ptrNext) {
        const KvTextLine& objLine = ptrNode->m_objItem;
        const KvRectI& r = objLine.m_objRect;
        if (x < r.xMin || x > r.xMax || y < r.yMin || y > r.yMax)
            continue;
        objResult.m_lngLine = objLine.m_lngLine;
        objResult.m_intY = static_cast<int>(r.yMin);
        const long lngStart = std::min(objLine.m_lngStart, lngLength);
        // A line's caret stays before its break character; the final line
        // has none, so all its characters count.
        const bool blnFinal = ptrNode->m_ptrNext == m_arrLines.end();
        long n = std::max<long>(0, objLine.m_lngEnd - objLine.m_lngStart + (blnFinal ? 1 : 0));
        n = std::min(n, lngLength - lngStart);
        if (x < lngLeft + intHalf) {
            objResult.m_ulngPos = static_cast<unsigned long>(lngStart);
            objResult.m_intX = static_cast<int>(lngLeft);
            return objResult;
        }
        long lngEdge = lngLeft;
        bool blnFound = false;
        for (long j = 0; j < n; ++j) {
            const long lngChar = CalcStringWidth(&m_strText[lngStart + j], 1);
            lngEdge += lngChar;
            // The first character whose right edge lies beyond the shifted point is the one the
            // caret goes in front of.
            if (x + intHalf < lngEdge) {
                objResult.m_ulngPos = static_cast<unsigned long>(lngStart + j);
                objResult.m_intX = static_cast<int>(lngEdge - lngChar);
                blnFound = true;
                break;
            }
        }
        // The point is to the right of the text, so the caret goes behind the last counted
        // character.
        if (!blnFound) {
            objResult.m_ulngPos = static_cast<unsigned long>(lngStart + n);
            objResult.m_intX = static_cast<int>(lngLeft + CalcStringWidth(m_strText.data() + lngStart, static_cast<int>(n)));
        }
    }
    return objResult;
}

void KvMultiTextEdit::UpdateHighlightRects()
{
    // A drag may run backwards, leaving the end below the start, so the two are ordered first.
    const long lngLo = std::min(m_lngSelStart, m_lngSelEnd);
    const long lngHi = std::max(m_lngSelStart, m_lngSelEnd);
    const long lngLength = TextLength();
    for (Node* ptrNode = m_arrLines.begin()->m_ptrNext; ptrNode && ptrNode != m_arrLines.end();
         ptrNode = ptrNode->m_ptrNext) {
        KvTextLine& objLine = ptrNode->m_objItem;
        const long a = objLine.m_lngStart;
        const long b = objLine.m_lngEnd;
        // The selected characters of the line: [from, to).
        const long lngFrom = std::max(a, lngLo);
        const long lngTo = std::min(b + 1, lngHi);
        if (lngFrom >= lngTo || a >= lngLength) {
            // Equal start and end values make OnPaint skip the highlight of this line.
            objLine.m_lngHighStart = -1;
            objLine.m_lngHighEnd = -1;
            objLine.m_objHighRect = KvRectI(0, 0, 0, 0);
            continue;
        }
        objLine.m_lngHighStart = lngFrom;
        objLine.m_lngHighEnd = lngTo;
        objLine.m_objHighRect = objLine.m_objRect;
        objLine.m_objHighRect.xMin += CalcStringWidth(m_strText.data() + a, static_cast<int>(lngFrom - a));
        // Up to the right edge when the selection goes on to the next line.
        if (lngHi <= b + 1)
            objLine.m_objHighRect.xMax =
                objLine.m_objRect.xMin + CalcStringWidth(m_strText.data() + a, static_cast<int>(std::min(lngTo, lngLength) - a));
    }
}

void KvMultiTextEdit::ClearSelection()
{
    // Both ends collapse onto the caret, so callers must set the caret first. A following drag
    // uses this start as its fixed end.
    m_lngSelStart = static_cast<long>(m_objCursor.m_ulngPos);
    m_lngSelEnd = m_lngSelStart;
    for (Node* ptrNode = m_arrLines.begin()->m_ptrNext; ptrNode && ptrNode != m_arrLines.end();
         ptrNode = ptrNode->m_ptrNext) {
        KvTextLine& objLine = ptrNode->m_objItem;
        objLine.m_lngHighStart = 0;
        objLine.m_lngHighEnd = 0;
        objLine.m_objHighRect = KvRectI(0, 0, 0, 0);
    }
}

void KvMultiTextEdit::ClipToText()
{
    // Setters store positions unchecked and a new text may be shorter, while substr and insert
    // throw for a start beyond the end. With a text of 3 bytes a caret at 10 becomes 3.
    const long lngLength = TextLength();
    m_objCursor.m_ulngPos = std::min<unsigned long>(m_objCursor.m_ulngPos, static_cast<unsigned long>(lngLength));
    m_lngSelStart = std::clamp<long>(m_lngSelStart, 0, lngLength);
    m_lngSelEnd = std::clamp<long>(m_lngSelEnd, 0, lngLength);
}

HWND KvMultiTextEdit::WindowHandle()
{
    if (!m_winID)
        if (KvCore::KvWidget* ptrRoot = GetRootWidget())
            Set_winID(ptrRoot->Get_winID());
    return m_winID;
}

void KvMultiTextEdit::RemoveRange(unsigned long ulngFrom, unsigned long ulngTo)
{
    // The caller must pass ulngFrom no greater than ulngTo and both within the text. The lines
    // still describe the old text afterwards, so AfterEdit has to follow.
    m_strText.erase(ulngFrom, ulngTo - ulngFrom);
    m_objCursor.m_ulngPos = ulngFrom;
    m_lngSelStart = static_cast<long>(ulngFrom);
    m_lngSelEnd = m_lngSelStart;
}

void KvMultiTextEdit::AfterEdit()
{
    // The order matters: RepositionCaret looks the caret up in the line ranges, which must already
    // match the edited text.
    RepaginateText();
    RepositionCaret();
    PostPaint();
}

// ---- public operations ----

int KvMultiTextEdit::HandleEvent(KvEvent* ptrEvent)
{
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

void KvMultiTextEdit::Set_strText(const std::string& strText)
{
    m_strText = strText;
    // The caret and the selection keep their indexes, cut to the new length where needed.
    RepaginateText();
}

void KvMultiTextEdit::SetTextString(const std::string& strText)
{
    Set_strText(strText);
}

void KvMultiTextEdit::Set_objFrame(const KvRectI& objFrame)
{
    m_objFrame = objFrame;
    // The lines depend on the frame's width and position. With auto expansion on, yMax is then
    // replaced by the bottom of the last line.
    RepaginateText();
}

void KvMultiTextEdit::Set_objFont(KvCore::KvFont objFont)
{
    KvWidget::Set_objFont(objFont);
    // The width table must be rebuilt before the wrapping that measures with it.
    ConvKvFontToWinFont();
    RepaginateText();
}

std::string KvMultiTextEdit::GetSelSubString() const
{
    if (m_lngSelStart < 0 || m_lngSelEnd < 0)
        return std::string();
    const long lngLength = TextLength();
    // The method is const and cannot clip the members, so it limits copies of them. For "abcdef"
    // with start 5 and end 2 it returns "cde"; an empty selection gives an empty string, whereas
    // OnCopy then takes the whole text.
    const long lngLo = std::min(std::min(m_lngSelStart, m_lngSelEnd), lngLength);
    const long lngHi = std::min(std::max(m_lngSelStart, m_lngSelEnd), lngLength);
    return m_strText.substr(static_cast<size_t>(lngLo), static_cast<size_t>(lngHi - lngLo));
}

void KvMultiTextEdit::ClearFocus(KvCore::KvWidget*)
{
    m_blnFocus = false;
    HideCaret(m_winID);
    // Windows has one caret per message queue, so the box gives it up with the focus; the next
    // left press creates it again.
    DestroyCaret();
}

int KvMultiTextEdit::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !GetVisible())
        return 0;
    KvCore::KvPainterState objKept(ptrPainter);
    PaintEditBox(ptrPainter, *this);
    KvCore::KvBrush objHigh(m_objHighColor, KvCore::SolidPattern);
    const long lngLength = TextLength();
    for (Node* ptrNode = m_arrLines.begin()->m_ptrNext; ptrNode && ptrNode != m_arrLines.end();
         ptrNode = ptrNode->m_ptrNext) {
        KvTextLine& objLine = ptrNode->m_objItem;
        if (objLine.m_lngHighEnd - objLine.m_lngHighStart > 0) {
            ptrPainter->Set_objBrush(objHigh);
            // The highlight is filled before the text, which would otherwise be covered by it.
            ptrPainter->KvFillRect(objLine.m_objHighRect, false);
        }
        // A line left beyond the text by a shorter one draws nothing; the
        // line feed that ends a line has no glyph to show.
        long lngEnd = std::min(objLine.m_lngEnd, lngLength - 1);
        // For "ab" with a line feed the range 0 to 2 shrinks to 0 to 1. A line holding nothing but
        // a line feed becomes empty and is skipped below.
        if (lngEnd >= 0 && lngEnd >= objLine.m_lngStart && m_strText[lngEnd] == '\n')
            --lngEnd;
        if (objLine.m_lngStart < 0 || lngEnd < objLine.m_lngStart)
            continue;
        ptrPainter->KvDrawText(m_strText.substr(static_cast<size_t>(objLine.m_lngStart),
                                                static_cast<size_t>(lngEnd - objLine.m_lngStart + 1)),
                               objLine.m_objRect, 0, false);
    }
    return 1;
}

// ---- keys ----

int KvMultiTextEdit::OnKeyPress(KvEvent* ptrEvent)
{
    if (!ptrEvent)
        return 0;
    ClipToText();
    const int intKey = static_cast<int>(ptrEvent->m_objKey);
    const bool blnControl = (ptrEvent->m_intModifiers & kControlBit) != 0;
    const unsigned long ulngLength = m_strText.size();
    // This is a reference, so each change below moves the caret itself.
    unsigned long& ulngPos = m_objCursor.m_ulngPos;
    long lngIndex = 0;
    switch (intKey) {
    case 16:
    case 17:
    case 18:
    case 38:
    case 40:
        // These keys are taken without effect, which keeps them from reaching the character
        // conversion below.
        return 1;
    case 27:
        ClearSelection();
        ClearFocus(nullptr);
        m_sigEditingFinished.Emit();
        PostPaint();
        return 1;
    case 37:
    case 39:
        if (intKey == 37 && ulngPos > 0)
            --ulngPos;
        if (intKey == 39 && ulngPos < ulngLength)
            ++ulngPos;
        if (LineHolding(ulngPos, lngIndex))
            m_objCursor.m_lngLine = lngIndex;
        RepositionCaret();
        PostPaint();
        return 1;
    case 8: {
        if (m_strText.empty())
            return 1;
        const long lngLo = std::min(m_lngSelStart, m_lngSelEnd);
        const long lngHi = std::max(m_lngSelStart, m_lngSelEnd);
        // A selection goes first. Without one the character before the caret is removed: at
        // position 3 that is index 2, and the caret moves to 2.
        if (lngHi > lngLo) {
            RemoveRange(static_cast<unsigned long>(lngLo), static_cast<unsigned long>(lngHi));
        } else if (ulngPos > 0) {
            RemoveRange(ulngPos - 1, ulngPos);
        }
        AfterEdit();
        return 1;
    }
    case 46:
        if (m_strText.empty())
            return 1;
        // The character behind the caret is removed, so the caret's index stays the same; at the
        // end of the text nothing is removed.
        if (ulngPos < ulngLength)
            m_strText.erase(ulngPos, 1);
        AfterEdit();
        return 1;
    case 13:
        m_strText.insert(ulngPos, 1, '\n');
        ++ulngPos;
        // The insertion shifts the text behind it, so old selection indexes would name other
        // characters; both ends move to the caret.
        m_lngSelStart = m_lngSelEnd = static_cast<long>(ulngPos);
        AfterEdit();
        return 1;
    default:
        break;
    }
    // These combinations are handled before the conversion, so they cannot be inserted as
    // characters.
    if (blnControl && (intKey == 67 || intKey == 88)) {
        if (!m_strText.empty())
            intKey == 67 ? OnCopy(ptrEvent) : OnCut(ptrEvent);
        return 1;
    }
    if (blnControl && intKey == 86) {
        OnPaste(ptrEvent);
        return 1;
    }
    const wchar_t chrWide = KvCore::KvKeyToWChar(ptrEvent->m_objKey, ptrEvent->m_intModifiers);
    if (chrWide != 0) {
        // One byte is stored per character, because all positions and widths in this class count
        // bytes.
        m_strText.insert(ulngPos, 1, static_cast<char>(chrWide & 0xff));
        ++ulngPos;
        m_lngSelStart = m_lngSelEnd = static_cast<long>(ulngPos);
        RepaginateText();
        RepositionCaret();
    }
    PostPaint();
    return 1;
}

int KvMultiTextEdit::OnKeyRelease(KvEvent* ptrEvent)
{
    if (!ptrEvent)
        return 0;
    ClipToText();
    // Releasing a key drops the selection, so copying and cutting have to happen on the press,
    // while it still stands.
    ClearSelection();
    PostPaint();
    return 1;
}

// ---- mouse ----

int KvMultiTextEdit::OnLeftButtonPress(KvEvent* ptrEvent)
{
    if (!ptrEvent)
        return 0;
    ClipToText();
    HWND hwnd = WindowHandle();
    // The caret takes the line height of the last pagination, and creating it replaces an earlier
    // one.
    CreateCaret(hwnd, nullptr, 2, m_intLineHeight);
    ShowCaret(hwnd);
    const KvPoint3DI objOffset = RequestOffset();
    RepositionCaret();
    const int x = gRound(ptrEvent->m_objPos.x - static_cast<double>(objOffset.x));
    const int y = gRound(ptrEvent->m_objPos.y - static_cast<double>(objOffset.y));
    // The hit test works in the frame's coordinates, without the offset, which is added again when
    // the caret is placed on screen.
    m_objCursor = MouseCoordToStringPos(x, y);
    SetCaretPos(static_cast<int>(m_objCursor.m_intX + objOffset.x), static_cast<int>(m_objCursor.m_intY + objOffset.y));
    // This has to follow the new cursor, because the collapsed selection is the fixed end for a
    // drag.
    ClearSelection();
    m_blnMouseDown = true;
    // With the capture set, moves and the release still arrive when the mouse leaves the window;
    // OnLeftButtonRelease gives it back.
    SetCapture(hwnd);
    PostPaint();
    return 1;
}

int KvMultiTextEdit::OnMouseMove(KvEvent* ptrEvent)
{
    if (!ptrEvent)
        return 0;
    if (!m_blnMouseDown)
        return 1;
    ClipToText();
    const KvPoint3DI objOffset = RequestOffset();
    const int x = gRound(ptrEvent->m_objPos.x - static_cast<double>(objOffset.x));
    const int y = gRound(ptrEvent->m_objPos.y - static_cast<double>(objOffset.y));
    m_objCursor = MouseCoordToStringPos(x, y);
    // Only the end follows the mouse. The start stays where the button went down, so dragging to
    // the left gives an end below the start.
    m_lngSelEnd = static_cast<long>(m_objCursor.m_ulngPos);
    UpdateHighlightRects();
    SetCaretPos(static_cast<int>(m_objCursor.m_intX + objOffset.x), static_cast<int>(m_objCursor.m_intY + objOffset.y));
    PostPaint();
    return 1;
}

int KvMultiTextEdit::OnLeftButtonRelease(KvEvent* ptrEvent)
{
    if (!ptrEvent)
        return 0;
    // The capture is released only after a press that this box has seen, so a stray release does
    // not end one it did not take.
    if (m_blnMouseDown) {
        m_blnMouseDown = false;
        ReleaseCapture();
    }
    PostPaint();
    return 1;
}

int KvMultiTextEdit::OnHorizScroll(KvEvent* ptrEvent)
{
    if (!ptrEvent)
        return 0;
    PostPaint();
    return 1;
}

// ---- clipboard ----

int KvMultiTextEdit::OnCopy(KvEvent* ptrEvent)
{
    if (!ptrEvent)
        return 0;
    ClipToText();
    const long lngLo = std::min(m_lngSelStart, m_lngSelEnd);
    const long lngHi = std::max(m_lngSelStart, m_lngSelEnd);
    // With nothing selected the whole text is copied.
    const std::string strText = lngHi > lngLo ? m_strText.substr(lngLo, lngHi - lngLo) : m_strText;
    if (!StoreRootWindow(*this))
        return 0;
    return WriteClipboardText(m_winID, strText);
}

int KvMultiTextEdit::OnCut(KvEvent* ptrEvent)
{
    if (!ptrEvent)
        return 0;
    ClipToText();
    const long lngLo = std::min(m_lngSelStart, m_lngSelEnd);
    const long lngHi = std::max(m_lngSelStart, m_lngSelEnd);
    if (!m_strText.empty() && lngHi <= lngLo)
        return 0;
    const std::string strTaken = m_strText.substr(lngLo, lngHi - lngLo);
    // The text goes only once the clipboard holds it.
    if (!StoreRootWindow(*this) || WriteClipboardText(m_winID, strTaken) != 1)
        return 0;
    RemoveRange(static_cast<unsigned long>(lngLo), static_cast<unsigned long>(lngHi));
    AfterEdit();
    return 1;
}

int KvMultiTextEdit::OnPaste(KvEvent* ptrEvent)
{
    if (!ptrEvent)
        return 0;
    ClipToText();
    std::string strPasted;
    if (!StoreRootWindow(*this) || ReadClipboardText(m_winID, strPasted) != 1)
        return 0;
    if (m_strText.empty())
        m_strText = strPasted;
    else
        m_strText.insert(m_objCursor.m_ulngPos, strPasted);
    AfterEdit();
    return 1;
}

// ---- stored values ----

void KvMultiTextEdit::Set_blnAutoExpand(bool blnAutoExpand)
{
    // The flag is read by RepaginateText, so the frame keeps its height until the next pagination.
    m_blnAutoExpand = blnAutoExpand;
    SetModified(true);
}

void KvMultiTextEdit::Set_lngSelStart(long lngSelStart)
{
    // The value is stored unchecked and clipped by the next ClipToText. The highlight rectangles
    // are not recomputed here.
    m_lngSelStart = lngSelStart;
    SetModified(true);
}

void KvMultiTextEdit::Set_lngSelEnd(long lngSelEnd)
{
    m_lngSelEnd = lngSelEnd;
    SetModified(true);
}

void KvMultiTextEdit::Set_objCursor(KvCursor& objCursor)
{
    // The caret on screen does not move until RepositionCaret runs again.
    m_objCursor = objCursor;
    SetModified(true);
}

void KvMultiTextEdit::Set_objHighColor(KvCore::KvColor& objColor)
{
    m_objHighColor = objColor;
    SetModified(true);
}

} // namespace KvGui
} // namespace KV
