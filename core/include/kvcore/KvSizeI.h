#pragma once

#include <string>

#include "kelbase/KelBase.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Integer extent; members are C++ long (archived as "long") holding 32-bit
// values.
class KVCORE_EXPORT KvSizeI : public KEL::KelBase {
public:
    KvSizeI(long lngDeltaX = 0, long lngDeltaY = 0);
    KvSizeI(const KvSizeI& objSrc);
    KvSizeI& operator=(const KvSizeI& objSrc);
    ~KvSizeI() override;

    long Width() const;
    long Height() const;

    bool operator==(const KvSizeI& objOther) const;
    bool operator!=(const KvSizeI& objOther) const;
    // Strict in both members.
    bool operator<(const KvSizeI& objOther) const;
    bool operator>(const KvSizeI& objOther) const;
    KvSizeI& operator+=(const KvSizeI& objOther);
    KvSizeI& operator-=(const KvSizeI& objOther);
    // Each member becomes its product truncated toward zero.
    KvSizeI& operator*=(double dblScale);
    // A divisor of exactly 0 changes nothing.
    KvSizeI& operator/=(double dblDivisor);

    bool IsNull() const;
    // True when the area |deltaX| * |deltaY| fits 32 bits.
    bool IsValid() const;
    void Transpose();
    void Zero();

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    long deltaX;
    long deltaY;
};

} // namespace KvCore
} // namespace KV
