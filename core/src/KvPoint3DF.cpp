/*
 * Implements a 3D point or vector of doubles with arithmetic, comparison, rounding and archiving.
 * The arithmetic operators return new points, while Set, Zero, Reset, Round and the void Normalize
 * change the point in place. Reset and IsPointValid share one convention: (-1, -1, -1) stands for
 * no point.
 */
#include "kvcore/KvPoint3DF.h"

#include <cmath>

#include "kvcore/KvMath.h"
#include "KvMemberArchive.h"
#include "KvPoint3DOps.h"

namespace KV {
namespace KvCore {

KvPoint3DF::KvPoint3DF(double dblX, double dblY, double dblZ) : x(dblX), y(dblY), z(dblZ)
{
    m_strType = "KvPoint3DF";
}

KvPoint3DF::KvPoint3DF(const KvPoint3DF& objSrc) : KelBase(objSrc), x(objSrc.x), y(objSrc.y), z(objSrc.z)
{
    // Set after the base copy, so the tag is KvPoint3DF whatever objSrc carried.
    m_strType = "KvPoint3DF";
}

KvPoint3DF& KvPoint3DF::operator=(const KvPoint3DF& objSrc)
{
    if (this != &objSrc) {
        m_strType = "KvPoint3DF";
        Set(objSrc.x, objSrc.y, objSrc.z);
    }
    return *this;
}

KvPoint3DF::~KvPoint3DF() = default;

double KvPoint3DF::operator[](int intIndex) const
{
    // An index outside 0 to 2 gives -1, which can also be a real coordinate, so check the index
    // first.
    return KvPoint3DOps::Coordinate(*this, intIndex);
}

KvPoint3DF KvPoint3DF::operator+(const KvPoint3DF& objOther) const
{
    return KvPoint3DF(x + objOther.x, y + objOther.y, z + objOther.z);
}

KvPoint3DF KvPoint3DF::operator-(const KvPoint3DF& objOther) const
{
    return KvPoint3DF(x - objOther.x, y - objOther.y, z - objOther.z);
}

KvPoint3DF KvPoint3DF::operator*(double dblScale) const
{
    return KvPoint3DF(x * dblScale, y * dblScale, z * dblScale);
}

double KvPoint3DF::operator*(const KvPoint3DF& objOther) const
{
    return x * objOther.x + y * objOther.y + z * objOther.z;
}

KvPoint3DF KvPoint3DF::operator^(const KvPoint3DF& o) const
{
    // Cross product: (1, 0, 0) ^ (0, 1, 0) gives (0, 0, 1), and swapping the operands flips the
    // sign. C++ ranks ^ below + and ==, so put it in parentheses in larger expressions.
    return KvPoint3DF(y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x);
}

KvPoint3DF KvPoint3DF::operator/(double dblDivisor) const
{
    const double dblInv = 1.0 / dblDivisor;
    return KvPoint3DF(x * dblInv, y * dblInv, z * dblInv);
}

bool KvPoint3DF::operator==(const KvPoint3DF& objOther) const
{
    return x == objOther.x && y == objOther.y && z == objOther.z;
}

bool KvPoint3DF::operator!=(const KvPoint3DF& objOther) const
{
    return !(*this == objOther);
}

bool KvPoint3DF::operator<(const KvPoint3DF& o) const
{
    // Holds when no coordinate is larger than its counterpart. Equal points are therefore both <
    // and >, while (0, 5, 0) and (5, 0, 0) are neither, so this is not the strict ordering
    // std::sort needs.
    return x <= o.x && y <= o.y && z <= o.z;
}

bool KvPoint3DF::operator>(const KvPoint3DF& o) const
{
    return x >= o.x && y >= o.y && z >= o.z;
}

double KvPoint3DF::Mag() const
{
    return std::sqrt(x * x + y * y + z * z);
}

void KvPoint3DF::Normalize()
{
    const double dblLength = std::sqrt(x * x + y * y + z * z);
    // Vectors this short become (0, 0, 0), which keeps the divisions below away from a zero
    // length.
    if (dblLength <= 1e-5) {
        Zero();
        return;
    }
    x /= dblLength;
    y /= dblLength;
    z /= dblLength;
}

// Chosen for const points: it returns a scaled copy, and the cutoff of the void overload does not
// apply.
KvPoint3DF KvPoint3DF::Normalize() const
{
    return *this / Mag();
}

void KvPoint3DF::Round(int intDecimals)
{
    const unsigned uintDecimals = static_cast<unsigned>(intDecimals);
    x = gRound(x, uintDecimals);
    y = gRound(y, uintDecimals);
    z = gRound(z, uintDecimals);
}

void KvPoint3DF::Set(double dblX, double dblY, double dblZ)
{
    x = dblX;
    y = dblY;
    z = dblZ;
}

void KvPoint3DF::Zero()
{
    Set(0, 0, 0);
}

void KvPoint3DF::Reset()
{
    Set(-1, -1, -1);
}

bool KvPoint3DF::IsPointValid() const
{
    // One coordinate other than -1 is enough: (-1, -1, 0) counts as valid.
    return !(x == -1 && y == -1 && z == -1);
}

int KvPoint3DF::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    // Load passes the same three names, so a rename has to be made in both.
    return SaveArchivedMembers(*this, ptrElement, strName, blnRecursive, false, ArchivedMember("x", x),
                               ArchivedMember("y", y), ArchivedMember("z", z));
}

int KvPoint3DF::Load(KEL::KelElement* ptrElement, std::string strName)
{
    return LoadArchivedMembers(*this, ptrElement, strName, ArchivedMember("x", x), ArchivedMember("y", y),
                               ArchivedMember("z", z));
}

} // namespace KvCore
} // namespace KV
