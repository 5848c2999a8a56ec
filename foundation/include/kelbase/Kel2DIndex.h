#pragma once

#include <string>

#include "kelbase/KelBase.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// A 2-D integer position. The comparisons hold when any coordinate holds
// the relation, so they order nothing; only == and != are exact.
class KELBASE_EXPORT Kel2DIndex : public KelBase {
public:
    Kel2DIndex();
    Kel2DIndex(const Kel2DIndex& objSrc);
    Kel2DIndex& operator=(const Kel2DIndex& objSrc);
    ~Kel2DIndex() override;

    bool operator==(const Kel2DIndex& objOther) const;
    bool operator!=(const Kel2DIndex& objOther) const;
    bool operator<(const Kel2DIndex& objOther) const;
    bool operator<=(const Kel2DIndex& objOther) const;
    bool operator>(const Kel2DIndex& objOther) const;
    bool operator>=(const Kel2DIndex& objOther) const;

    void Clear();
    void ClearParent();
    void Zero();

    int Save(KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KelElement* ptrElement, std::string strName) override;

    // Coordinates keep 32-bit values.
    long m_lngX;
    long m_lngY;
    // The owner of the index; only stored and cleared here.
    void* m_ptrParent;
};

} // namespace KEL
