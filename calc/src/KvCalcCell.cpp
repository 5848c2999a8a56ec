#include "kvcalc/KvCalcCell.h"

#include "kvcalc/KvSheetColumn.h"
#include "kvcalc/KvSheetRow.h"
#include "kvcalc/KvSheetView.h"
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
    m_objBackBrush = KvCore::KvBrush(KvCore::KvColor(255, 255, 255, 255), KvCore::SolidPattern);
}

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

void KvCalcCell::StartModify() { m_blnModifying = true; }

void KvCalcCell::EndModify() { m_blnModifying = false; }

void KvCalcCell::Set_strFormula(const std::string& strFormula)
{
    m_strFormula = strFormula;
    SetModified(true);
}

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

void KvCalcCell::Set_ptrDelegate(KvCore::KvWidget* ptrDelegate)
{
    m_ptrDelegate = ptrDelegate;
    SetModified(true);
}

KvGui::KvCheckBox* KvCalcCell::GetCheckBox() { return dynamic_cast<KvGui::KvCheckBox*>(m_ptrDelegate); }

KvGui::KvComboBox* KvCalcCell::GetComboBox() { return dynamic_cast<KvGui::KvComboBox*>(m_ptrDelegate); }

KvGui::KvSpinBox* KvCalcCell::GetSpinBox() { return dynamic_cast<KvGui::KvSpinBox*>(m_ptrDelegate); }

#define KV_CALC_CELL_SETTER(TYPE, NAME)                                                                           \
    void KvCalcCell::Set_##NAME(TYPE value)                                                                       \
    {                                                                                                             \
        m_##NAME = value;                                                                                         \
        SetModified(true);                                                                                        \
    }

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
