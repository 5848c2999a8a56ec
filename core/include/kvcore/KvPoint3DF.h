#pragma once

#include <string>

#include "kelbase/KelBase.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Point and vector in double precision. All three coordinates -1 is the
// invalid point.
class KVCORE_EXPORT KvPoint3DF : public KEL::KelBase {
public:
    KvPoint3DF(double dblX = 0, double dblY = 0, double dblZ = 0);
    KvPoint3DF(const KvPoint3DF& objSrc);
    KvPoint3DF& operator=(const KvPoint3DF& objSrc);
    ~KvPoint3DF() override;

    // 0, 1, 2 give x, y, z; any other index gives -1.
    double operator[](int intIndex) const;
    KvPoint3DF operator+(const KvPoint3DF& objOther) const;
    KvPoint3DF operator-(const KvPoint3DF& objOther) const;
    KvPoint3DF operator*(double dblScale) const;
    // Scalar product.
    double operator*(const KvPoint3DF& objOther) const;
    // Vector product.
    KvPoint3DF operator^(const KvPoint3DF& objOther) const;
    // Multiplication by 1/d: a zero divisor gives non-finite coordinates.
    KvPoint3DF operator/(double dblDivisor) const;
    bool operator==(const KvPoint3DF& objOther) const;
    bool operator!=(const KvPoint3DF& objOther) const;
    // Partial orders: true when this lies in the closed lower (upper) octant
    // of the other.
    bool operator<(const KvPoint3DF& objOther) const;
    bool operator>(const KvPoint3DF& objOther) const;

    double Mag() const;
    // In place; a vector of length at most 1e-5 becomes zero.
    void Normalize();
    // The point divided by its length, without a threshold.
    KvPoint3DF Normalize() const;
    // Every coordinate rounded half away from zero to n decimals.
    void Round(int intDecimals);

    void Set(double dblX, double dblY, double dblZ);
    void Zero();
    void Reset();
    bool IsPointValid() const;

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    double x;
    double y;
    double z;
};

} // namespace KvCore
} // namespace KV
