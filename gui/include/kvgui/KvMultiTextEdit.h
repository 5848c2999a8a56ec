#pragma once

#include <string>

#include "kelbase/Kel1DList.h"
#include "kvcore/KelSignal00.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvFont.h"
#include "kvcore/KvWidget.h"
#include "kvcore/KvWinFont.h"
#include "kvgui/KvCursor.h"
#include "kvgui/KvTextLine.h"
#include "kvgui/kvgui_export.h"
#include "kvplatform/win32.h"

namespace KV {
namespace KvGui {

// A windowless editor of a single-byte text of several lines. It wraps the
// text at the frame's width after the last break character (a byte of 32 or
// less), shows its insertion point with the window's caret, selects with the
// mouse, copies, cuts and pastes plain text through the clipboard and can
// grow its frame downwards to fit its lines. Enter inserts a line feed; only
// Esc ends the edit. It does not scroll.
//
// Positions are byte indexes; a selection is the bytes from the smaller of
// its two bounds up to the larger, whichever way the mouse went.
class KVGUI_EXPORT KvMultiTextEdit : public KvCore::KvWidget {
public:
    // "Arial" 20, one empty line, yellow highlight.
    explicit KvMultiTextEdit(KvCore::KvObject* ptrParent = nullptr);
    // Member-wise, each editor with a GDI font of its own.
    KvMultiTextEdit(const KvMultiTextEdit& objSrc);
    KvMultiTextEdit& operator=(const KvMultiTextEdit& objSrc);
    ~KvMultiTextEdit() override;

    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // Text and frame take effect at once: both wrap the lines again.
    void Set_strText(const std::string& strText) override;
    void Set_objFrame(const KvCore::KvRectI& objFrame) override;
    int OnPaint(KvCore::KvPainter* ptrPainter) override;
    // Focus flag false; the caret is hidden and destroyed.
    void ClearFocus(KvCore::KvWidget* ptrNewFocus) override;
    // Measures with the new font and wraps again; no repaint.
    virtual void Set_objFont(KvCore::KvFont objFont);

    std::string GetTextString() const { return m_strText; }
    // Wraps again; no repaint.
    void SetTextString(const std::string& strText);
    std::string GetSelSubString() const;

    bool Get_blnAutoExpand() const { return m_blnAutoExpand; }
    void Set_blnAutoExpand(bool blnAutoExpand);
    long Get_lngSelStart() const { return m_lngSelStart; }
    void Set_lngSelStart(long lngSelStart);
    long Get_lngSelEnd() const { return m_lngSelEnd; }
    void Set_lngSelEnd(long lngSelEnd);
    KvCursor Get_objCursor() const { return m_objCursor; }
    void Set_objCursor(KvCursor& objCursor);
    KvCore::KvColor Get_objHighColor() const { return m_objHighColor; }
    void Set_objHighColor(KvCore::KvColor& objColor);

protected:
    int OnKeyPress(KvCore::KvEvent* ptrEvent);
    int OnKeyRelease(KvCore::KvEvent* ptrEvent);
    int OnLeftButtonPress(KvCore::KvEvent* ptrEvent);
    int OnLeftButtonRelease(KvCore::KvEvent* ptrEvent);
    int OnMouseMove(KvCore::KvEvent* ptrEvent);
    int OnHorizScroll(KvCore::KvEvent* ptrEvent);
    int OnCopy(KvCore::KvEvent* ptrEvent);
    int OnCut(KvCore::KvEvent* ptrEvent);
    int OnPaste(KvCore::KvEvent* ptrEvent);

    bool m_blnAutoExpand;
    KvCore::KvColor m_objHighColor;
    long m_lngSelStart;
    long m_lngSelEnd;
    KvCursor m_objCursor;

public:
    KEL::KelSignal00 m_sigEditingFinished;

protected:
    int m_intCharWidth;
    int m_intLineHeight;
    int m_intTabSize;
    bool m_blnMouseDown;
    KvCore::KvWinFont m_objWinFont;
    KEL::Kel1DList<KvTextLine, -1> m_arrLines;

private:
    void ConvKvFontToWinFont();
    // A GDI font of the widget font, its metrics and byte widths.
    void MakeWinFont();
    void DeleteWinFont();
    // A tab is three average characters; other control bytes one.
    int CalcStringWidth(const char* ptrText, int intCount) const;
    int CalcStringHeight(HDC ptrDC) const;
    void RepaginateText();
    unsigned long RepositionCaret();
    KvCursor MouseCoordToStringPos(int intX, int intY);
    void UpdateHighlightRects();
    void ClearSelection();
    static long FindPrevWSChar(const std::string& strText, unsigned int uintStart);

    // The window handle, fetched from the root widget when none is cached.
    HWND WindowHandle();
    // Position and bounds kept within [0, text length].
    void ClipToText();
    // The line holding the position (the last one at the end of the text),
    // or null; its index in the list goes to the caller.
    KvTextLine* LineHolding(unsigned long ulngPos, long& lngIndex);
    // Removes [from, to) and leaves the caret and both bounds at from.
    void RemoveRange(unsigned long ulngFrom, unsigned long ulngTo);
    // Wrap, caret, repaint: what every edit ends with.
    void AfterEdit();
    long TextLength() const { return static_cast<long>(m_strText.size()); }

    // The width of every byte in the current font: the text is measured a
    // character at a time and the font alone decides each width.
    int m_arrByteWidths[256];
};

} // namespace KvGui
} // namespace KV
