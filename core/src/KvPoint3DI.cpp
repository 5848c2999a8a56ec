/*
 * Implements a 3D point or vector of long coordinates with arithmetic, comparison and archiving.
 * Sums and products are formed in long, so operands must be small enough for the results to fit.
 * Double comes in only for division, the dot product's result and Mag. Reset writes (-1, -1, -1),
 * the one value IsPointValid rejects.
 */
#include "kvcore/KvPoint3DI.h"

#include <cmath>

#include "kvcore/KvMath.h"
#include "KvMemberArchive.h"
#include "KvPoint3DOps.h"

namespace KV {
namespace KvCore {

KvPoint3DI::KvPoint3DI(long lngX, long lngY, long lngZ) : x(lngX), y(lngY), z(lngZ)
{
    m_strType = "KvPoint3DI";
}

KvPoint3DI::KvPoint3DI(const KvPoint3DI& objSrc) : KelBase(objSrc), x(objSrc.x), y(objSrc.y), z(objSrc.z)
{
    m_strType = "KvPoint3DI";
}

KvPoint3DI& KvPoint3DI::operator=(const KvPoint3DI& objSrc)
{
    if (this != &objSrc) {
        // The tag is restated and the coordinates are copied; the assignment of KelBase is not
        // called.
        m_strType = "KvPoint3DI";
        Set(objSrc.x, objSrc.y, objSrc.z);
    }
    return *this;
}

KvPoint3DI::~KvPoint3DI() = default;

long KvPoint3DI::operator[](int intIndex) const
{
    return KvPoint3DOps::Coordinate(*this, intIndex);
}

KvPoint3DI KvPoint3DI::operator+(const KvPoint3DI& objOther) const
{
    return KvPoint3DI(x + objOther.x, y + objOther.y, z + objOther.z);
}

KvPoint3DI KvPoint3DI::operator-(const KvPoint3DI& objOther) const
{
    return KvPoint3DI(x - objOther.x, y - objOther.y, z - objOther.z);
}

KvPoint3DI KvPoint3DI::operator*(long lngScale) const
{
    return KvPoint3DI(x * lngScale, y * lngScale, z * lngScale);
}

double KvPoint3DI::operator*(const KvPoint3DI& objOther) const
{
    // The conversion follows the long sum, so returning double adds no range: (1, 2, 3) * (4, 5,
    // 6) is 32 in long, then 32.0.
    return static_cast<double>(x * objOther.x + y * objOther.y + z * objOther.z);
}

KvPoint3DI KvPoint3DI::operator^(const KvPoint3DI& o) const
{
    return KvPoint3DI(y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x);
}

KvPoint3DI KvPoint3DI::operator/(long lngDivisor) const
{
    const double dblDivisor = static_cast<double>(lngDivisor);
    // Dividing in double keeps the fraction for gRound: 7 / 4 reaches it as 1.75, where long
    // division would already have given 1.
    return KvPoint3DI(gRound(x / dblDivisor), gRound(y / dblDivisor), gRound(z / dblDivisor));
}

bool KvPoint3DI::operator==(const KvPoint3DI& objOther) const
{
    return x == objOther.x && y == objOther.y && z == objOther.z;
}

bool KvPoint3DI::operator!=(const KvPoint3DI& objOther) const
{
    return !(*this == objOther);
}

bool KvPoint3DI::operator<(const KvPoint3DI& o) const
{
    // A partial order that includes equality: (1, 2, 3) < (1, 2, 3) is true, and points that
    // differ in opposite directions are neither < nor >.
    return x <= o.x && y <= o.y && z <= o.z;
}

bool KvPoint3DI::operator>(const KvPoint3DI& o) const
{
    return x >= o.x && y >= o.y && z >= o.z;
}

double KvPoint3DI::Mag() const
{
    // The squares are added in long before the root is taken: (3, 4, 0) gives 25, then 5.0.
    return std::sqrt(static_cast<double>(x * x + y * y + z * z));
}

void KvPoint3DI::Set(long lngX, long lngY, long lngZ)
{
    x = lngX;
    y = lngY;
    z = lngZ;
}

void KvPoint3DI::Zero()
{
    Set(0, 0, 0);
}

void KvPoint3DI::Reset()
{
    // IsPointValid compares against exactly these three values, so change both together.
    Set(-1, -1, -1);
}

bool KvPoint3DI::IsPointValid() const
{
    return !(x == -1 && y == -1 && z == -1);
}

int KvPoint3DI::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    return SaveArchivedMembers(*this, ptrElement, strName, blnRecursive, false, ArchivedMember("x", x),
                               ArchivedMember("y", y), ArchivedMember("z", z));
}

int KvPoint3DI::Load(KEL::KelElement* ptrElement, std::string strName)
{
    return LoadArchivedMembers(*this, ptrElement, strName, ArchivedMember("x", x), ArchivedMember("y", y),
                               ArchivedMember("z", z));
}

} // namespace KvCore
} // namespace KV
