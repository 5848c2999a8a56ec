/*
 * Implements a sheet cell as a text edit widget that holds a formula and the text shown for it,
 * and that can hand painting and input to a delegate widget. An event is tried first as a Control
 * shortcut for the sheet, then as the start or end of an edit, and what remains goes to the
 * delegate or the inherited edit. Ending an edit settles the formula and has the sheet evaluate,
 * while Evaluate turns the formula into text once per pass. The sheet is found by casting the
 * parent, so a cell with another parent ignores events.
 */
#include "kvcalc/KvCalcCell.h"

#include "KvFormatFixed.h"
#include "kelbase/KelElementVal.h"
#include "kvcalc/KvSheetColumn.h"
#include "kvcalc/KvSheetRow.h"
#include "kvcalc/KvSheetView.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"
#include "kvgui/KvCheckBox.h"
#include "kvgui/KvComboBox.h"
#include "kvgui/KvSpinBox.h"

namespace KV {
namespace KvCalc {

KvCalcCell::KvCalcCell(KvCore::KvObject* ptrParent)
    : KvGui::KvSimpleTextEdit(ptrParent), m_blnNumeric(false), m_blnEditable(true), m_blnEmpty(false), m_lngRow(0),
      m_lngColumn(0), m_intWidth(0), m_intHeight(0), m_ptrDelegate(nullptr), m_intPassID(0), m_ptrColumn(nullptr),
      m_ptrRow(nullptr), m_blnModifying(false), m_objEvaluator(this, ptrParent)
{
    m_strType = "KvCalcCell";
    // Opaque white stands for "no colour set": Save skips a cell that is white and has neither
    // formula nor text.
    m_objBackBrush = KvCore::KvBrush(KvCore::KvColor(255, 255, 255, 255), KvCore::SolidPattern);
}

// Copies only formula, text and back brush. Position, delegate and edit state start afresh, and
// the evaluator is bound to this cell, not to the source.
KvCalcCell::KvCalcCell(const KvCalcCell& objSrc)
    : KvGui::KvSimpleTextEdit(objSrc.Get_ptrParent()), m_blnNumeric(false), m_blnEditable(true), m_blnEmpty(false),
      m_lngRow(0), m_lngColumn(0), m_intWidth(0), m_intHeight(0), m_ptrDelegate(nullptr), m_intPassID(0),
      m_ptrColumn(nullptr), m_ptrRow(nullptr), m_blnModifying(false), m_strFormula(objSrc.m_strFormula),
      m_objEvaluator(this, objSrc.Get_ptrParent())
{
    m_strType = "KvCalcCell";
    m_objBackBrush = objSrc.m_objBackBrush;
    m_strText = objSrc.m_strText;
}

// Takes over the same three values as the copy constructor. Row, column, delegate and evaluator
// stay those of the target, and nothing is evaluated here.
KvCalcCell& KvCalcCell::operator=(const KvCalcCell& objSrc)
{
    if (this != &objSrc) {
        m_strFormula = objSrc.m_strFormula;
        m_strText = objSrc.m_strText;
        m_objBackBrush = objSrc.m_objBackBrush;
    }
    return *this;
}

KvCalcCell::~KvCalcCell() = default;

// Returns 1 for a handled shortcut, for Enter, or when the inherited edit got the event. It
// returns 0 when the event is ignored and also at the end of the delegate route, even if the
// delegate received it.
int KvCalcCell::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    auto* ptrSheet = dynamic_cast<KvSheetView*>(m_ptrParent);
    if (!ptrEvent || !m_blnEditable || !ptrSheet)
        return 0;
    const bool blnKeyPress = ptrEvent->m_objType == KvCore::KeyPress;
    if (blnKeyPress && (ptrEvent->m_intModifiers & KvCore::ControlModifier)) {
        switch (static_cast<int>(ptrEvent->m_objKey)) {
        // Virtual key codes of letters equal their uppercase characters, so one case covers the
        // key with or without Shift.
        case 'C':
            if (!m_strText.empty())
                ptrSheet->OnCopy(ptrEvent);
            return 1;
        case 'X':
            if (!m_strText.empty())
                ptrSheet->OnCut(ptrEvent);
            return 1;
        case 'V':
            ptrSheet->OnPaste(ptrEvent);
            return 1;
        case VK_DELETE:
            ptrSheet->OnDelete(ptrEvent);
            return 1;
        // Other Control combinations go on to the editing code below.
        default:
            break;
        }
    }
    if (ptrEvent->m_objType == KvCore::MouseLeftPress && m_ptrDelegate && !m_blnModifying) {
        // The delegate takes the cell's current frame before it is shown, so it appears where the
        // cell is now.
        m_ptrDelegate->Set_objFrame(m_objFrame);
        m_ptrDelegate->SetVisible(true);
        StartModify();
        m_ptrDelegate->HandleEvent(ptrEvent);
    }
    // Enter ends the edit with or without a delegate and returns before either editor sees the
    // key. EndModify comes last, so the sheet evaluates after the widgets are hidden.
    if (blnKeyPress && static_cast<int>(ptrEvent->m_objKey) == VK_RETURN) {
        if (m_ptrDelegate && m_blnModifying) {
            m_ptrDelegate->Set_objFrame(m_objFrame);
            m_ptrDelegate->SetVisible(false);
        }
        KvCore::KvWidget::SetTopWidget(nullptr);
        SetVisible(false);
        EndModify();
        return 1;
    }
    if (!m_ptrDelegate) {
        KvGui::KvSimpleTextEdit::HandleEvent(ptrEvent);
        return 1;
    }
    if (m_blnModifying)
        m_ptrDelegate->HandleEvent(ptrEvent);
    return 0;
}

int KvCalcCell::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!m_blnVisible || !ptrPainter)
        return 0;
    KvCore::KvPainterState objKept(ptrPainter);
    if (m_ptrDelegate) {
        // The frame is set again on each paint, so the delegate follows a cell that has moved or
        // changed size.
        m_ptrDelegate->Set_objFrame(m_objFrame);
        m_ptrDelegate->OnPaint(ptrPainter);
    } else {
        KvGui::KvSimpleTextEdit::OnPaint(ptrPainter);
    }
    return 1;
}

unsigned long KvCalcCell::RepositionCaret()
{
    // The plain edit measures the characters; the caret then moves down
    // past the sheet's top bar.
    KvGui::KvSimpleTextEdit::RepositionCaret();
    POINT objCaret{};
    // The shift is relative to the caret just placed by the inherited call. Running it twice
    // without that call would move the caret down by 50 instead of 25.
    if (GetCaretPos(&objCaret))
        SetCaretPos(objCaret.x, objCaret.y + 25);
    return 0;
}

void KvCalcCell::OnMouseMove(KvCore::KvEvent* ptrEvent)
{
    KvGui::KvSimpleTextEdit::OnMouseMove(ptrEvent);
    if (ptrEvent && m_blnMouseDown)
        RepositionCaret();
}

void KvCalcCell::StartModify() { m_blnModifying = true; }

// A formula that starts with '=' is kept; otherwise the text becomes the formula, so "7" edited to
// "12" stores "12". The modifying flag stays set while the sheet evaluates and is cleared before
// the signal goes out.
void KvCalcCell::EndModify()
{
    if (m_strFormula.empty() || m_strFormula[0] != '=')
        m_strFormula = m_strText;
    if (auto* ptrSheet = dynamic_cast<KvSheetView*>(m_ptrParent))
        ptrSheet->EvaluateSheet();
    m_blnModifying = false;
    m_sigEditingFinished.Emit();
}

void KvCalcCell::Set_strFormula(const std::string& strFormula)
{
    m_sigEditingStarted.Emit();
    StartModify();
    m_strFormula = strFormula;
    SetModified(true);
    EndModify();
    m_sigEditingFinished.Emit();
}

// Returns 0 for an empty formula, -2 if this pass has already reached the cell, and 1 otherwise.
// The pass number starts at 0, so a pass numbered 0 counts as done on a new cell.
int KvCalcCell::Evaluate(int intPass)
{
    if (m_strFormula.empty())
        return 0;
    if (intPass == m_intPassID)
        return -2;
    // Stamped before evaluating: if the formula leads back to this cell in the same pass, the call
    // returns -2 instead of recursing without end.
    m_intPassID = intPass;
    if (m_strFormula[0] != '=') {
        m_strText = m_strFormula;
        return 1;
    }
    m_objEvaluator.Set_strExpression(m_strFormula);
    m_objEvaluator.Evaluate();
    m_strText = FormatFixed(m_objEvaluator.Get_dblCurrValue(), 3, 6);
    return 1;
}

// Parses the shown text on each call, so the value carries no more digits than the text does.
double KvCalcCell::Get_dblValue() const { return ReadLeadingDouble(m_strText); }

// Returns 0 when nothing is written. A cell with only a colour is still saved. The field names
// must match those in Load.
int KvCalcCell::Save(KEL::KelElement* ptrElement, std::string /*strName*/, bool /*blnRecursive*/)
{
    if (m_strFormula.empty() && m_strText.empty() && m_objBackBrush.Get_objColor().IsWhite())
        return 0;
    if (!ptrElement)
        return 0;
    KEL::SetElementVal(ptrElement, "m_lngRow", m_lngRow, false);
    KEL::SetElementVal(ptrElement, "m_lngColumn", m_lngColumn, false);
    KEL::SetElementVal(ptrElement, "m_strFormula", m_strFormula, false);
    KEL::SetElementVal(ptrElement, "m_strText", m_strText, false);
    KEL::SetElementVal(ptrElement, "m_objBackBrush", m_objBackBrush, true);
    return 1;
}

int KvCalcCell::Load(KEL::KelElement* ptrElement, std::string /*strName*/)
{
    // The reader decodes the texts' entities itself, once.
    KEL::GetElementVal(ptrElement, "m_lngRow", m_lngRow);
    KEL::GetElementVal(ptrElement, "m_lngColumn", m_lngColumn);
    KEL::GetElementVal(ptrElement, "m_strFormula", m_strFormula);
    KEL::GetElementVal(ptrElement, "m_strText", m_strText);
    KEL::GetElementVal(ptrElement, "m_objBackBrush", m_objBackBrush);
    return 0;
}

// Looks the row up by number on each call, so a changed m_lngRow takes effect at once. The result
// is null without a sheet as parent.
KvSheetRow* KvCalcCell::GetRowPtr()
{
    auto* ptrSheet = dynamic_cast<KvSheetView*>(m_ptrParent);
    m_ptrRow = ptrSheet ? ptrSheet->GetRowPtr(m_lngRow) : nullptr;
    return m_ptrRow;
}

KvSheetColumn* KvCalcCell::GetColumnPtr()
{
    auto* ptrSheet = dynamic_cast<KvSheetView*>(m_ptrParent);
    m_ptrColumn = ptrSheet ? ptrSheet->GetColumnPtr(m_lngColumn) : nullptr;
    return m_ptrColumn;
}

// Replaces only the pointer: the earlier delegate is neither hidden nor deleted here.
void KvCalcCell::Set_ptrDelegate(KvCore::KvWidget* ptrDelegate)
{
    m_ptrDelegate = ptrDelegate;
    SetModified(true);
}

// Null when there is no delegate or it is of another kind; the two getters below work alike.
KvGui::KvCheckBox* KvCalcCell::GetCheckBox() { return dynamic_cast<KvGui::KvCheckBox*>(m_ptrDelegate); }

KvGui::KvComboBox* KvCalcCell::GetComboBox() { return dynamic_cast<KvGui::KvComboBox*>(m_ptrDelegate); }

KvGui::KvSpinBox* KvCalcCell::GetSpinBox() { return dynamic_cast<KvGui::KvSpinBox*>(m_ptrDelegate); }

// Generates a setter that stores the value and marks the cell modified, without evaluating
// anything.
#define KV_CALC_CELL_SETTER(TYPE, NAME)                                                                           \
    void KvCalcCell::Set_##NAME(TYPE value)                                                                       \
    {                                                                                                             \
        m_##NAME = value;                                                                                         \
        SetModified(true);                                                                                        \
    }

// Of these, blnEditable decides whether HandleEvent reacts at all, shortcuts included, and the row
// and column numbers steer GetRowPtr and GetColumnPtr.
KV_CALC_CELL_SETTER(bool, blnNumeric)
KV_CALC_CELL_SETTER(bool, blnEditable)
KV_CALC_CELL_SETTER(bool, blnEmpty)
KV_CALC_CELL_SETTER(int, intWidth)
KV_CALC_CELL_SETTER(int, intHeight)
KV_CALC_CELL_SETTER(long, lngRow)
KV_CALC_CELL_SETTER(long, lngColumn)

#undef KV_CALC_CELL_SETTER

} // namespace KvCalc
} // namespace KV
