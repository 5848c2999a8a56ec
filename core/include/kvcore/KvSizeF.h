#pragma once

#include <string>

#include "kelbase/KelBase.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Floating extent. Equality and IsNull use the single-precision value of
// 0.0001 as tolerance.
class KVCORE_EXPORT KvSizeF : public KEL::KelBase {
public:
    KvSizeF(double dblDeltaX = 0, double dblDeltaY = 0);
    KvSizeF(const KvSizeF& objSrc);
    KvSizeF& operator=(const KvSizeF& objSrc);
    ~KvSizeF() override;

    double Width() const;
    double Height() const;

    bool operator==(const KvSizeF& objOther) const;
    bool operator!=(const KvSizeF& objOther) const;
    // Strict in both members.
    bool operator<(const KvSizeF& objOther) const;
    bool operator>(const KvSizeF& objOther) const;
    KvSizeF& operator+=(const KvSizeF& objOther);
    KvSizeF& operator-=(const KvSizeF& objOther);
    KvSizeF& operator*=(double dblScale);
    // A divisor within 0.0001 of zero changes nothing.
    KvSizeF& operator/=(double dblDivisor);

    bool IsNull() const;
    // True when the area reaches the single-precision value of 0.1.
    bool IsValid() const;
    void Transpose();
    void Zero();

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    double deltaX;
    double deltaY;
};

} // namespace KvCore
} // namespace KV
