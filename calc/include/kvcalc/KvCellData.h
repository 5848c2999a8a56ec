#pragma once

#include <cstdint>
#include <string>

#include "kvcalc/KvFunctionEvaluator.h"
#include "kvcalc/kvcalc_export.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvObject.h"
#include "kvcore/KvRectI.h"

namespace KV {
namespace KvCalc {

// One cell of a sheet: the typed text (formula), the shown text (data), its
// place and colour, and its own evaluator, whose sheet is the one the cell
// was made for. The sheet owns its cells.
class KVCALC_EXPORT KvCellData : public KvCore::KvObject {
public:
    explicit KvCellData(KvCore::KvObject* ptrSheet = nullptr);
    // Texts and colour only: the copy has no sheet, place or pass of its own.
    KvCellData(const KvCellData& objSrc);
    // Texts and colour only: the cell keeps its place in its sheet.
    KvCellData& operator=(const KvCellData& objSrc);
    ~KvCellData() override;

    // 0 no formula, -2 already evaluated in this pass, 1 evaluated without a
    // change that matters, 2 the shown value changed (or a formula that
    // cannot be evaluated changed what is shown to "#ERR").
    int Evaluate(int intPass);

    // Nothing is written for a blank white cell (0). Load reads what is
    // there and leaves the rest; it answers 0.
    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    bool m_blnVisible;
    long m_lngRow;
    long m_lngColumn;
    std::string m_strFormula;
    std::string m_strData;
    KvCore::KvRectI m_objRect;
    KvCore::KvColor m_objColor;
    KvFunctionEvaluator m_objEvaluator;
    int m_intPassID;

private:
    // The formula the evaluator last compiled, the sheet names it was
    // compiled against and its result: an unchanged formula is evaluated
    // again without compiling.
    bool m_blnCompiled;
    std::string m_strCompiled;
    uint64_t m_uintNamesStamp;
    int m_intCompiled;
};

} // namespace KvCalc
} // namespace KV
