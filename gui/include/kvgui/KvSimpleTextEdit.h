#pragma once

#include <string>

#include "kvcore/KelSignal00.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvFont.h"
#include "kvcore/KvRectI.h"
#include "kvcore/KvWidget.h"
#include "kvcore/KvWinFont.h"
#include "kvgui/kvgui_export.h"
#include "kvplatform/win32.h"

namespace KV {
namespace KvGui {

// A windowless one-line editor of an 8-bit text. It borrows the caret, the
// mouse capture and device contexts of its root widget's window, measures
// with a GDI font of its own and never scrolls: text beyond the frame is cut
// off. Grid cells and the sheet's in-cell editor derive from it and replace
// single handlers through the virtual slots below.
//
// The selection runs between the press index (m_lngSelStart) and the drag
// index (m_lngSelEnd) in either order; every index is clipped to the text
// where it is used, so values set from outside never reach past the text.
class KVGUI_EXPORT KvSimpleTextEdit : public KvCore::KvWidget {
public:
    explicit KvSimpleTextEdit(KvCore::KvObject* ptrParent = nullptr);
    // The GDI font is not shared: each copy makes its own from the copied font.
    KvSimpleTextEdit(const KvSimpleTextEdit& objSrc);
    KvSimpleTextEdit& operator=(const KvSimpleTextEdit& objSrc);
    ~KvSimpleTextEdit() override;

    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // Caret and selection go to 0; no repaint.
    void Set_strText(const std::string& strText) override;
    int OnPaint(KvCore::KvPainter* ptrPainter) override;
    // Hides and destroys the caret of the calling thread.
    void ClearFocus(KvCore::KvWidget* ptrNewFocus) override;
    // Remakes the GDI font (and the caret height from the frame as it is now).
    virtual void Set_objFont(KvCore::KvFont objFont);

    void SetTextString(const std::string& strText);
    // Null is the empty text.
    void SetTextString(const char* szText);
    std::string GetTextString() const;
    // The selected characters; empty when either bound is negative.
    std::string GetSelSubString() const;

    long Get_lngCursor() const { return m_lngCursor; }
    long Get_lngSelStart() const { return m_lngSelStart; }
    long Get_lngSelEnd() const { return m_lngSelEnd; }
    KvCore::KvColor Get_objHighColor() const { return m_objHighColor; }
    KvCore::KvRectI Get_objHighRect() const { return m_objHighRect; }
    void Set_lngCursor(long lngCursor);
    void Set_lngSelStart(long lngSelStart);
    void Set_lngSelEnd(long lngSelEnd);
    void Set_objHighColor(KvCore::KvColor& objColor);
    void Set_objHighRect(KvCore::KvRectI& objRect);

protected:
    virtual void OnKeyPress(KvCore::KvEvent* ptrEvent);
    // Any release collapses the selection onto the caret.
    virtual void OnKeyRelease(KvCore::KvEvent* ptrEvent);
    virtual void OnHorizScroll(KvCore::KvEvent* ptrEvent);
    virtual void OnLeftButtonPress(KvCore::KvEvent* ptrEvent);
    virtual void OnLeftButtonRelease(KvCore::KvEvent* ptrEvent);
    virtual void OnMouseMove(KvCore::KvEvent* ptrEvent);
    // The selected characters, or the whole text when none are selected.
    virtual void OnCopy(KvCore::KvEvent* ptrEvent);
    // Moves the selected characters to the clipboard; without a selection
    // neither text nor clipboard changes.
    virtual void OnCut(KvCore::KvEvent* ptrEvent);
    // Inserts the clipboard's text in front of the caret's character;
    // caret and selection stay where they are.
    virtual void OnPaste(KvCore::KvEvent* ptrEvent);
    // (x, y) in window coordinates to the index the caret goes in front of
    // and the caret's x in frame coordinates; 0 without a root widget.
    virtual int MouseCoordToStringPos(int intX, int intY, unsigned long& lngIndex, int& intCaretX);
    // Puts the caret in front of the character at the cursor; returns 0.
    virtual unsigned long RepositionCaret();

    // Width of the first intLength bytes; tab stops lie at multiples of the
    // tab width counted from intStartX, control bytes count as their names.
    int CalcStringWidth(HDC ptrDC, const char* szText, int intLength, int intStartX);
    // The name of a control byte ("BEL" for 7) in the DC's font, plus 4.
    int CalcCtrlCharWidth(HDC ptrDC, unsigned long lngChar, KvCore::KvWinFont* ptrFont);
    int CalcTabWidth();
    void ConvKvFontToWinFont();
    // Unused by the editor itself: a wheel step every so many counts, slower
    // for short distances.
    int ScrollDir(int intCount, int intDistance);

    // The selection as [lngFrom, lngTo) within the text, whichever way it
    // was dragged; false when it covers nothing.
    bool SelectedSpan(long& lngFrom, long& lngTo) const;
    // lngIndex clipped to [0, text length].
    long ClipToText(long lngIndex) const;
    // Stores the root widget's window handle when none is stored; false
    // when there is neither a stored handle nor a root widget.
    bool FetchWindow();

    KvCore::KvRectI m_objHighRect;
    KvCore::KvColor m_objHighColor;
    long m_lngSelStart;
    long m_lngSelEnd;
    long m_lngCursor;

public:
    // Enter or Esc ended an edit.
    KEL::KelSignal00 m_sigEditingFinished;
    // Never emitted here: the sheet's in-cell editor announces its edits.
    KEL::KelSignal00 m_sigEditingStarted;

protected:
    int m_intCharWidth;
    int m_intCaretHeight;
    int m_intTabSize;
    bool m_blnMouseDown;
    KvCore::KvWinFont m_objWinFont;

private:
    void DeleteWinFont();
    // The width of the single byte at lngIndex, as caret placement counts it.
    int CharWidth(HDC ptrDC, long lngIndex);
};

} // namespace KvGui
} // namespace KV
