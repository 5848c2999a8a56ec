/*
 * A grid cell that is either a small text editor or the host of another widget, its delegate.
 * HandleEvent passes clipboard keys and left presses to the grid, then sends input to the delegate
 * while it is being modified, or to the text editor if there is none. m_blnModifying carries that
 * state between events: a left press starts it and Return ends it. The row and column numbers tie
 * the cell to the grid, which must be its parent.
 */
#include "kvgui/KvGridCell.h"

#include <stdlib.h>

#include "KvCLocale.h"

#include "kvcore/KvBrush.h"
#include "kvcore/KvBrushStyle.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvEventType.h"
#include "kvcore/KvKeyboardModifier.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"
#include "kvgui/KvCheckBox.h"
#include "kvgui/KvComboBox.h"
#include "kvgui/KvGridView.h"
#include "kvgui/KvSpinBox.h"

namespace KV {
namespace KvGui {

using KvCore::KvEvent;

KvGridCell::KvGridCell(KvCore::KvObject* ptrParent)
    : KvSimpleTextEdit(ptrParent), m_blnNumeric(false), m_blnEditable(true), m_lngRow(0), m_lngColumn(0),
      m_intWidth(0), m_intHeight(0), m_ptrDelegate(nullptr), m_ptrColumn(nullptr), m_ptrRow(nullptr),
      m_blnModifying(false)
{
    m_strType = "KvGridCell";
    m_objBackBrush = KvCore::KvBrush(KvCore::KvColor(255, 255, 255, 255), KvCore::SolidPattern);
}

KvGridCell::~KvGridCell() = default;

KvGridView* KvGridCell::GetGrid()
{
    // Null when there is no parent or the parent is not a grid, so callers have to test the
    // result.
    return dynamic_cast<KvGridView*>(Get_ptrParent());
}

void KvGridCell::Set_blnNumeric(bool blnNumeric)
{
    m_blnNumeric = blnNumeric;
    SetModified(true);
}

void KvGridCell::Set_blnEditable(bool blnEditable)
{
    m_blnEditable = blnEditable;
    SetModified(true);
}

void KvGridCell::Set_lngRow(long lngRow)
{
    m_lngRow = lngRow;
    SetModified(true);
}

void KvGridCell::Set_lngColumn(long lngColumn)
{
    m_lngColumn = lngColumn;
    SetModified(true);
}

void KvGridCell::Set_intWidth(int intWidth)
{
    m_intWidth = intWidth;
    SetModified(true);
}

void KvGridCell::Set_intHeight(int intHeight)
{
    m_intHeight = intHeight;
    SetModified(true);
}

// Stores the pointer only. A delegate set earlier is not deleted, and neither the destructor nor
// ClearDelegate deletes one.
void KvGridCell::Set_ptrDelegate(KvCore::KvWidget* ptrDelegate)
{
    m_ptrDelegate = ptrDelegate;
    SetModified(true);
}

KvGridRow* KvGridCell::GetRowPtr()
{
    // Looked up anew on each call, so a changed row number or parent takes effect at once;
    // m_ptrRow just holds the last answer.
    KvGridView* ptrGrid = GetGrid();
    m_ptrRow = ptrGrid ? ptrGrid->GetRowPtr(m_lngRow) : nullptr;
    return m_ptrRow;
}

KvGridColumn* KvGridCell::GetColumnPtr()
{
    KvGridView* ptrGrid = GetGrid();
    m_ptrColumn = ptrGrid ? ptrGrid->GetColumnPtr(m_lngColumn) : nullptr;
    return m_ptrColumn;
}

KvCheckBox* KvGridCell::GetCheckBox()
{
    // Null when the delegate is missing or of another kind; the two getters below work alike.
    return dynamic_cast<KvCheckBox*>(m_ptrDelegate);
}

KvComboBox* KvGridCell::GetComboBox()
{
    return dynamic_cast<KvComboBox*>(m_ptrDelegate);
}

KvSpinBox* KvGridCell::GetSpinBox()
{
    return dynamic_cast<KvSpinBox*>(m_ptrDelegate);
}

void KvGridCell::StartModify()
{
    m_blnModifying = true;
}

void KvGridCell::EndModify()
{
    m_blnModifying = false;
}

void KvGridCell::ClearDelegate()
{
    m_ptrDelegate = nullptr;
}

double KvGridCell::Get_dblValue()
{
    const char* szText = m_strText.c_str();
    char* szEnd = nullptr;
    // Parsed with the locale from CLocale, so the program's current locale has no say in the
    // decimal sign. Trailing text is ignored: "12.5kg" gives 12.5, while an empty or non-numeric
    // text gives 0.
    const double dblValue = strtod_l(szText, &szEnd, CLocale());
    return szEnd == szText ? 0.0 : dblValue;
}

int KvGridCell::HandleEvent(KvEvent* ptrEvent)
{
    KvGridView* ptrGrid = GetGrid();
    if (!ptrEvent || !ptrGrid)
        return 0;
    const int intKey = static_cast<int>(ptrEvent->m_objKey);
    // Only the press acts: a release with Control still held would copy or
    // paste a second time.
    if (ptrEvent->m_objType == KvCore::KeyPress && (ptrEvent->m_intModifiers & KvCore::ControlModifier)) {
        if (intKey == 'C' || intKey == 'X') {
            // An empty cell has nothing to copy or cut, but the key still counts as handled and
            // does not reach the editor.
            if (!m_strText.empty()) {
                if (intKey == 'C')
                    ptrGrid->OnCopy(ptrEvent);
                else
                    ptrGrid->OnCut(ptrEvent);
            }
            return 1;
        }
        if (intKey == 'V') {
            ptrGrid->OnPaste(ptrEvent);
            return 1;
        }
    }
    if (ptrEvent->m_objType == KvCore::MouseLeftPress) {
        // The grid sees the press before the delegate does, whether or not modifying then starts.
        ptrGrid->HandleEvent(ptrEvent);
        if (m_ptrDelegate && !m_blnModifying) {
            m_ptrDelegate->Set_objFrame(m_objFrame);
            m_ptrDelegate->SetVisible(true);
            // The press that starts modifying is also passed on, so one click both shows the
            // delegate and acts on it. Later presses skip this block and reach the delegate
            // further down.
            StartModify();
            m_ptrDelegate->HandleEvent(ptrEvent);
            return 0;
        }
    }
    if (m_ptrDelegate) {
        // Return closes the delegate and is not forwarded to it.
        if (m_blnModifying && ptrEvent->m_objType == KvCore::KeyPress && intKey == VK_RETURN) {
            m_ptrDelegate->Set_objFrame(m_objFrame);
            m_ptrDelegate->SetVisible(false);
            EndModify();
            return 1;
        }
        if (m_blnModifying)
            m_ptrDelegate->HandleEvent(ptrEvent);
        // With a delegate the text editor gets no events, even while the delegate is idle.
        return 0;
    }
    if (!m_blnEditable)
        return 0;
    KvSimpleTextEdit::HandleEvent(ptrEvent);
    return 1;
}

int KvGridCell::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !m_blnVisible)
        return 0;
    KvCore::KvPainterState objKept(ptrPainter);
    if (m_ptrDelegate) {
        // The frame is handed over at every paint, so the delegate follows a cell that was moved
        // or resized.
        m_ptrDelegate->Set_objFrame(m_objFrame);
        m_ptrDelegate->OnPaint(ptrPainter);
    } else {
        KvSimpleTextEdit::OnPaint(ptrPainter);
    }
    return 1;
}

} // namespace KvGui
} // namespace KV
