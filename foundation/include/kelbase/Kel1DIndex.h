#pragma once

#include <string>

#include "kelbase/KelBase.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// A 1-D integer position. The comparisons hold when any coordinate holds
// the relation, so they order nothing; only == and != are exact.
class KELBASE_EXPORT Kel1DIndex : public KelBase {
public:
    Kel1DIndex();
    Kel1DIndex(const Kel1DIndex& objSrc);
    Kel1DIndex& operator=(const Kel1DIndex& objSrc);
    ~Kel1DIndex() override;

    bool operator==(const Kel1DIndex& objOther) const;
    bool operator!=(const Kel1DIndex& objOther) const;
    bool operator<(const Kel1DIndex& objOther) const;
    bool operator<=(const Kel1DIndex& objOther) const;
    bool operator>(const Kel1DIndex& objOther) const;
    bool operator>=(const Kel1DIndex& objOther) const;

    void Clear();
    void ClearParent();
    void Zero();

    int Save(KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KelElement* ptrElement, std::string strName) override;

    // Coordinates keep 32-bit values.
    long m_lngX;
    // The owner of the index; only stored and cleared here.
    void* m_ptrParent;
};

} // namespace KEL
