#pragma once

#include <string>

#include "kelbase/KelBase.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Integer point: the pixel position of the windowless GUI. Coordinates are
// C++ long (archived as "long") holding 32-bit values. All three -1 is the
// invalid point.
class KVCORE_EXPORT KvPoint3DI : public KEL::KelBase {
public:
    KvPoint3DI(long lngX = 0, long lngY = 0, long lngZ = 0);
    KvPoint3DI(const KvPoint3DI& objSrc);
    KvPoint3DI& operator=(const KvPoint3DI& objSrc);
    ~KvPoint3DI() override;

    // 0, 1, 2 give x, y, z; any other index gives -1.
    long operator[](int intIndex) const;
    KvPoint3DI operator+(const KvPoint3DI& objOther) const;
    KvPoint3DI operator-(const KvPoint3DI& objOther) const;
    KvPoint3DI operator*(long lngScale) const;
    // Scalar product, formed in integers.
    double operator*(const KvPoint3DI& objOther) const;
    // Vector product.
    KvPoint3DI operator^(const KvPoint3DI& objOther) const;
    // Each coordinate becomes gRound(c / d) computed in double.
    KvPoint3DI operator/(long lngDivisor) const;
    bool operator==(const KvPoint3DI& objOther) const;
    bool operator!=(const KvPoint3DI& objOther) const;
    // Partial orders: true when this lies in the closed lower (upper) octant
    // of the other.
    bool operator<(const KvPoint3DI& objOther) const;
    bool operator>(const KvPoint3DI& objOther) const;

    double Mag() const;

    void Set(long lngX, long lngY, long lngZ);
    void Zero();
    void Reset();
    bool IsPointValid() const;

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    long x;
    long y;
    long z;
};

} // namespace KvCore
} // namespace KV
