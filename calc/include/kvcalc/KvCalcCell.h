#pragma once

#include <string>

#include "kelbase/KelElement.h"
#include "kvcalc/kvcalc_export.h"

#include "kvcalc/KvFunctionEvaluator.h"
#include "kvgui/KvSimpleTextEdit.h"

namespace KV {
namespace KvGui {
class KvCheckBox;
class KvComboBox;
class KvSpinBox;
}
namespace KvCalc {

class KvSheetColumn;
class KvSheetRow;

// The single-line editor a sheet view shows over the cell being edited. Its
// parent is the sheet view, which owns it; it has its own formula and
// evaluator, whose sheet is that view. An optional delegate widget (not
// owned) can stand in for the text field.
class KVCALC_EXPORT KvCalcCell : public KvGui::KvSimpleTextEdit {
public:
    explicit KvCalcCell(KvCore::KvObject* ptrParent = nullptr);
    // Formula, text and background brush only: the evaluator points back at
    // its own editor.
    KvCalcCell(const KvCalcCell& objSrc);
    KvCalcCell& operator=(const KvCalcCell& objSrc);
    ~KvCalcCell() override;

    // Nothing is written for an editor without formula and text on white
    // (0). Load reads what is there and answers 0.
    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    // Control+C, X, V and Delete act on the parent sheet's selection; Enter
    // hides the editor and ends the modification.
    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    int OnPaint(KvCore::KvPainter* ptrPainter) override;
    // The caret stands one top bar (25 px) lower: the sheet draws its grid,
    // and so the editor, below the bar.
    unsigned long RepositionCaret() override;

    void StartModify();
    // A formula that does not begin with "=" becomes the typed text; the
    // parent sheet evaluates; editing-finished is announced.
    void EndModify();
    // Announces the edit, takes the text through StartModify and EndModify,
    // and announces its end once more.
    void Set_strFormula(const std::string& strFormula);
    std::string Get_strFormula() const { return m_strFormula; }
    // 0 no formula, -2 already evaluated in this pass, else 1; the text
    // shows the evaluator's value as "%6.3f" text, or the plain formula.
    int Evaluate(int intPass);
    // The number the text begins with; 0.0 without one.
    double Get_dblValue() const;
    KvFunctionEvaluator* GetCalculatorPtr() { return &m_objEvaluator; }
    // The parent sheet's record of the editor's row (column), also kept;
    // null when the parent is no sheet view.
    KvSheetRow* GetRowPtr();
    KvSheetColumn* GetColumnPtr();

    KvCore::KvWidget* Get_ptrDelegate() const { return m_ptrDelegate; }
    void Set_ptrDelegate(KvCore::KvWidget* ptrDelegate);
    // Forgets the delegate without destroying it.
    void ClearDelegate() { m_ptrDelegate = nullptr; }
    KvGui::KvCheckBox* GetCheckBox();
    KvGui::KvComboBox* GetComboBox();
    KvGui::KvSpinBox* GetSpinBox();

    bool Get_blnNumeric() const { return m_blnNumeric; }
    void Set_blnNumeric(bool blnNumeric);
    bool Get_blnEditable() const { return m_blnEditable; }
    void Set_blnEditable(bool blnEditable);
    bool Get_blnEmpty() const { return m_blnEmpty; }
    void Set_blnEmpty(bool blnEmpty);
    int Get_intWidth() const { return m_intWidth; }
    void Set_intWidth(int intWidth);
    int Get_intHeight() const { return m_intHeight; }
    void Set_intHeight(int intHeight);
    long Get_lngRow() const { return m_lngRow; }
    void Set_lngRow(long lngRow);
    long Get_lngColumn() const { return m_lngColumn; }
    void Set_lngColumn(long lngColumn);
    bool Get_blnModifying() const { return m_blnModifying; }

protected:
    // Moves the caret through RepositionCaret, so a drag keeps its height.
    void OnMouseMove(KvCore::KvEvent* ptrEvent) override;

    bool m_blnNumeric;
    bool m_blnEditable;
    bool m_blnEmpty;
    long m_lngRow;
    long m_lngColumn;
    int m_intWidth;
    int m_intHeight;
    KvCore::KvWidget* m_ptrDelegate;
    int m_intPassID;
    KvSheetColumn* m_ptrColumn;
    KvSheetRow* m_ptrRow;
    bool m_blnModifying;
    std::string m_strFormula;
    KvFunctionEvaluator m_objEvaluator;
};

} // namespace KvCalc
} // namespace KV
