#pragma once

#include <string>

#include "kelbase/KelBase.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// A 3-D integer position. The comparisons hold when any coordinate holds
// the relation, so they order nothing; only == and != are exact.
class KELBASE_EXPORT Kel3DIndex : public KelBase {
public:
    Kel3DIndex() : m_lngX(-1), m_lngY(-1), m_lngZ(-1), m_ptrParent(nullptr) {}
    Kel3DIndex(const Kel3DIndex& objSrc);
    Kel3DIndex& operator=(const Kel3DIndex& objSrc);
    ~Kel3DIndex() override { Clear(); }

    bool operator==(const Kel3DIndex& objOther) const;
    bool operator!=(const Kel3DIndex& objOther) const;
    bool operator<(const Kel3DIndex& objOther) const;
    bool operator<=(const Kel3DIndex& objOther) const;
    bool operator>(const Kel3DIndex& objOther) const;
    bool operator>=(const Kel3DIndex& objOther) const;

    void Clear()
    {
        m_lngX = -1;
        m_lngY = -1;
        m_lngZ = -1;
        m_ptrParent = nullptr;
    }
    void ClearParent();
    void Zero()
    {
        m_lngX = 0;
        m_lngY = 0;
        m_lngZ = 0;
        m_ptrParent = nullptr;
    }

    int Save(KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KelElement* ptrElement, std::string strName) override;

    // Coordinates keep 32-bit values.
    long m_lngX;
    long m_lngY;
    long m_lngZ;
    // The owner of the index; only stored and cleared here.
    void* m_ptrParent;
};

} // namespace KEL
