/*
 * Implements a width and height pair of long values with exact comparison, in-place arithmetic and
 * archiving. Scaling and division work in double and cut the result back to long, so repeated
 * steps lose fractions. IsValid limits the area to what a signed 32-bit integer holds, using
 * Magnitude to work on unsigned values.
 */
#include "kvcore/KvSizeI.h"

#include <cmath>
#include <cstdint>

#include "KvMemberArchive.h"

namespace KV {
namespace KvCore {

KvSizeI::KvSizeI(long lngDeltaX, long lngDeltaY) : deltaX(lngDeltaX), deltaY(lngDeltaY)
{
    m_strType = "KvSizeI";
}

KvSizeI::KvSizeI(const KvSizeI& objSrc) : KelBase(objSrc), deltaX(objSrc.deltaX), deltaY(objSrc.deltaY)
{
    m_strType = "KvSizeI";
}

KvSizeI& KvSizeI::operator=(const KvSizeI& objSrc)
{
    deltaX = objSrc.deltaX;
    deltaY = objSrc.deltaY;
    return *this;
}

KvSizeI::~KvSizeI() = default;

long KvSizeI::Width() const { return deltaX; }
long KvSizeI::Height() const { return deltaY; }

bool KvSizeI::operator==(const KvSizeI& objOther) const
{
    return deltaX == objOther.deltaX && deltaY == objOther.deltaY;
}

bool KvSizeI::operator!=(const KvSizeI& objOther) const
{
    return !(*this == objOther);
}

bool KvSizeI::operator<(const KvSizeI& objOther) const
{
    // Both sides must be strictly smaller, so !(a < b) does not imply a > b or a == b.
    return deltaX < objOther.deltaX && deltaY < objOther.deltaY;
}

bool KvSizeI::operator>(const KvSizeI& objOther) const
{
    return deltaX > objOther.deltaX && deltaY > objOther.deltaY;
}

KvSizeI& KvSizeI::operator+=(const KvSizeI& objOther)
{
    deltaX += objOther.deltaX;
    deltaY += objOther.deltaY;
    return *this;
}

KvSizeI& KvSizeI::operator-=(const KvSizeI& objOther)
{
    deltaX -= objOther.deltaX;
    deltaY -= objOther.deltaY;
    return *this;
}

KvSizeI& KvSizeI::operator*=(double dblScale)
{
    // Cuts toward zero: 5 * 0.5 becomes 2 and -5 * 0.5 becomes -2. Scaling that 2 back by 2 gives
    // 4, not 5. The scaled value has to fit in long.
    deltaX = static_cast<long>(std::trunc(deltaX * dblScale));
    deltaY = static_cast<long>(std::trunc(deltaY * dblScale));
    return *this;
}

KvSizeI& KvSizeI::operator/=(double dblDivisor)
{
    // Only an exact zero is refused, and the size then stays as it was; small divisors go through.
    if (dblDivisor == 0)
        return *this;
    deltaX = static_cast<long>(std::trunc(deltaX / dblDivisor));
    deltaY = static_cast<long>(std::trunc(deltaY / dblDivisor));
    return *this;
}

bool KvSizeI::IsNull() const
{
    return deltaX == 0 && deltaY == 0;
}

namespace {

uint64_t Magnitude(long lngValue)
{
    // Negating in unsigned arithmetic also covers the lowest long, whose negation would overflow
    // as a signed value. For -3 the cast wraps to 2^64 - 3, and 0 minus that gives 3.
    return lngValue < 0 ? 0 - static_cast<uint64_t>(lngValue) : static_cast<uint64_t>(lngValue);
}

} // namespace

bool KvSizeI::IsValid() const
{
    // The area in 64 bits against the 32-bit limit: a signed 32-bit product
    // could overflow.
    const uint64_t ulngLimit = INT32_MAX;
    const uint64_t ulngX = Magnitude(deltaX);
    const uint64_t ulngY = Magnitude(deltaY);
    // An empty area is within the limit, and leaving here keeps ulngY from being a zero divisor
    // below.
    if (ulngX == 0 || ulngY == 0)
        return true;
    // Dividing the limit avoids a product that could wrap even in 64 bits. For 46341 by 46341 the
    // quotient is 46340, so the size is rejected; 46340 by 46340 gives 46341 and passes.
    return ulngX <= ulngLimit / ulngY;
}

void KvSizeI::Transpose()
{
    const long lngTemp = deltaX;
    deltaX = deltaY;
    deltaY = lngTemp;
}

void KvSizeI::Zero()
{
    deltaX = 0;
    deltaY = 0;
}

int KvSizeI::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    return SaveArchivedMembers(*this, ptrElement, strName, blnRecursive, false, ArchivedMember("deltaX", deltaX),
                               ArchivedMember("deltaY", deltaY));
}

int KvSizeI::Load(KEL::KelElement* ptrElement, std::string strName)
{
    return LoadArchivedMembers(*this, ptrElement, strName, ArchivedMember("deltaX", deltaX),
                               ArchivedMember("deltaY", deltaY));
}

} // namespace KvCore
} // namespace KV
