#pragma once

#include <string>

#include "kvcalc/KvFunctionEvaluator.h"
#include "kvcalc/kvcalc_export.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvObject.h"
#include "kvcore/KvRectI.h"

namespace KV {
namespace KvCalc {

// One cell of a sheet: the typed text, the shown text, its place and its own
// evaluator, whose sheet is the one the cell was made for. It does not yet
// evaluate itself, copy, save or load.
class KVCALC_EXPORT KvCellData : public KvCore::KvObject {
public:
    explicit KvCellData(KvCore::KvObject* ptrSheet = nullptr);
    // The evaluator points back at its cell, so a memberwise copy would be wrong.
    KvCellData(const KvCellData& objSrc) = delete;
    KvCellData& operator=(const KvCellData& objSrc) = delete;
    ~KvCellData() override;

    bool m_blnVisible;
    long m_lngRow;
    long m_lngColumn;
    std::string m_strFormula;
    std::string m_strData;
    KvCore::KvRectI m_objRect;
    KvCore::KvColor m_objColor;
    KvFunctionEvaluator m_objEvaluator;
    int m_intPassID;
};

} // namespace KvCalc
} // namespace KV
