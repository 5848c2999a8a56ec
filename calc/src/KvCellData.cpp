#include "kvcalc/KvCellData.h"

#include <cmath>
#include <cstdlib>

#include "KvFormatFixed.h"
#include "kelbase/KelElementVal.h"
#include "kvcalc/KvSheetServer.h"

namespace KV {
namespace KvCalc {

namespace {

// What a formula that cannot be evaluated shows: other formulas read it as
// 0.0 and COUNT does not count it.
const char* const s_szError = "#ERR";

// The change threshold is the single-precision 0.001, compared in double.
const double s_dblThreshold = static_cast<double>(0.001f);

} // namespace

KvCellData::KvCellData(KvCore::KvObject* ptrSheet)
    : KvCore::KvObject(ptrSheet), m_blnVisible(false), m_lngRow(0), m_lngColumn(0), m_objColor(255, 255, 255, 255),
      m_objEvaluator(this, ptrSheet), m_intPassID(0), m_blnCompiled(false), m_uintNamesStamp(0), m_intCompiled(0)
{
    m_strType = "KvCellData";
}

KvCellData::KvCellData(const KvCellData& objSrc)
    : KvCore::KvObject(nullptr), m_blnVisible(false), m_lngRow(0), m_lngColumn(0),
      m_strFormula(objSrc.m_strFormula), m_strData(objSrc.m_strData), m_objColor(objSrc.m_objColor),
      m_objEvaluator(this, nullptr), m_intPassID(0), m_blnCompiled(false), m_uintNamesStamp(0), m_intCompiled(0)
{
    m_strType = "KvCellData";
}

KvCellData& KvCellData::operator=(const KvCellData& objSrc)
{
    if (this != &objSrc) {
        m_strFormula = objSrc.m_strFormula;
        m_strData = objSrc.m_strData;
        m_objColor = objSrc.m_objColor;
    }
    return *this;
}

KvCellData::~KvCellData() = default;

int KvCellData::Evaluate(int intPass)
{
    if (m_strFormula.empty())
        return 0;
    if (intPass == m_intPassID)
        return -2;
    m_intPassID = intPass;
    if (m_strFormula[0] != '=') {
        m_strData = m_strFormula;
        return 1;
    }
    const double dblOld = std::atof(m_strData.c_str());
    // An unchanged formula compiles to the same queue while the sheet names
    // the tokenizer recognises stay the same, so only its evaluation is redone.
    const uint64_t uintStamp = KvSheetServer::GetServerPtr()->GetNamesStamp();
    if (!m_blnCompiled || uintStamp != m_uintNamesStamp || m_strCompiled != m_strFormula ||
        m_objEvaluator.Get_strExpression() != m_strFormula) {
        m_objEvaluator.Set_strExpression(m_strFormula);
        m_intCompiled = m_objEvaluator.Compile();
        m_strCompiled = m_strFormula;
        m_uintNamesStamp = uintStamp;
        m_blnCompiled = true;
    }
    m_objEvaluator.LinkRPNVariables();
    const int intEvaluated = m_objEvaluator.EvaluateExistingRPN();
    if (m_intCompiled != 1 || intEvaluated != 1) {
        if (m_strData == s_szError)
            return 1;
        m_strData = s_szError;
        return 2;
    }
    const double dblNew = m_objEvaluator.Get_dblCurrValue();
    m_strData = FormatFixed(dblNew, 3, 6);
    return std::fabs(dblOld - dblNew) > s_dblThreshold ? 2 : 1;
}

int KvCellData::Save(KEL::KelElement* ptrElement, std::string /*strName*/, bool /*blnRecursive*/)
{
    if (m_strFormula.empty() && m_strData.empty() && m_objColor.IsWhite())
        return 0;
    if (!ptrElement)
        return 0;
    KEL::SetElementVal(ptrElement, "m_lngRow", m_lngRow, false);
    KEL::SetElementVal(ptrElement, "m_lngColumn", m_lngColumn, false);
    KEL::SetElementVal(ptrElement, "m_strFormula", m_strFormula, false);
    KEL::SetElementVal(ptrElement, "m_strData", m_strData, false);
    KEL::SetElementVal(ptrElement, "m_objColor", m_objColor, true);
    return 1;
}

int KvCellData::Load(KEL::KelElement* ptrElement, std::string /*strName*/)
{
    // The reader decodes the texts' entities itself: decoding again would
    // turn a typed "&lt;" into "<".
    KEL::GetElementVal(ptrElement, "m_lngRow", m_lngRow);
    KEL::GetElementVal(ptrElement, "m_lngColumn", m_lngColumn);
    KEL::GetElementVal(ptrElement, "m_strFormula", m_strFormula);
    KEL::GetElementVal(ptrElement, "m_strData", m_strData);
    KEL::GetElementVal(ptrElement, "m_objColor", m_objColor);
    return 0;
}

} // namespace KvCalc
} // namespace KV
