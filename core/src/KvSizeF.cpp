/*
 * Implements a width and height pair of doubles with comparison, in-place arithmetic and
 * archiving. Equality and IsNull allow a small tolerance, whereas < and > compare exactly, so two
 * sizes can be equal and ordered at once. Negative extents are stored as they come, and IsValid
 * judges by magnitude.
 */
#include "kvcore/KvSizeF.h"

#include <cmath>

#include "KvMemberArchive.h"

namespace KV {
namespace KvCore {

namespace {

// Single-precision constants, compared in double.
const double kTolerance = static_cast<double>(0.0001f);
// Widening 0.1f gives slightly more than 0.1, so an area of exactly 0.1 in double falls just short
// of it.
const double kValidArea = static_cast<double>(0.1f);
// Written as a double, unlike the two constants above; a divisor of 0.0001 is still refused.
const double kMinDivisor = 0.0001;

} // namespace

KvSizeF::KvSizeF(double dblDeltaX, double dblDeltaY) : deltaX(dblDeltaX), deltaY(dblDeltaY)
{
    m_strType = "KvSizeF";
}

KvSizeF::KvSizeF(const KvSizeF& objSrc) : KelBase(objSrc), deltaX(objSrc.deltaX), deltaY(objSrc.deltaY)
{
    m_strType = "KvSizeF";
}

KvSizeF& KvSizeF::operator=(const KvSizeF& objSrc)
{
    deltaX = objSrc.deltaX;
    deltaY = objSrc.deltaY;
    return *this;
}

KvSizeF::~KvSizeF() = default;

double KvSizeF::Width() const { return deltaX; }
double KvSizeF::Height() const { return deltaY; }

bool KvSizeF::operator==(const KvSizeF& objOther) const
{
    // Closeness does not chain: widths 0 and 0.00008 match, as do 0.00008 and 0.00016, but 0 and
    // 0.00016 do not. Avoid it for hashing or grouping.
    return std::fabs(deltaX - objOther.deltaX) <= kTolerance && std::fabs(deltaY - objOther.deltaY) <= kTolerance;
}

bool KvSizeF::operator!=(const KvSizeF& objOther) const
{
    // The opposite of == for ordinary numbers. If a difference is NaN, both operators give false.
    return std::fabs(deltaX - objOther.deltaX) > kTolerance || std::fabs(deltaY - objOther.deltaY) > kTolerance;
}

bool KvSizeF::operator<(const KvSizeF& objOther) const
{
    // Both extents must be smaller: 1 by 5 and 2 by 5 are neither < nor >.
    return deltaX < objOther.deltaX && deltaY < objOther.deltaY;
}

bool KvSizeF::operator>(const KvSizeF& objOther) const
{
    return deltaX > objOther.deltaX && deltaY > objOther.deltaY;
}

KvSizeF& KvSizeF::operator+=(const KvSizeF& objOther)
{
    deltaX += objOther.deltaX;
    deltaY += objOther.deltaY;
    return *this;
}

KvSizeF& KvSizeF::operator-=(const KvSizeF& objOther)
{
    deltaX -= objOther.deltaX;
    deltaY -= objOther.deltaY;
    return *this;
}

KvSizeF& KvSizeF::operator*=(double dblScale)
{
    deltaX *= dblScale;
    deltaY *= dblScale;
    return *this;
}

KvSizeF& KvSizeF::operator/=(double dblDivisor)
{
    // Divisors this near zero, of either sign, leave the size unchanged, and the caller gets no
    // sign of it.
    if (std::fabs(dblDivisor) <= kMinDivisor)
        return *this;
    deltaX /= dblDivisor;
    deltaY /= dblDivisor;
    return *this;
}

bool KvSizeF::IsNull() const
{
    return std::fabs(deltaX) <= kTolerance && std::fabs(deltaY) <= kTolerance;
}

bool KvSizeF::IsValid() const
{
    // Signs are dropped, so -2 by 3 has area 6 and is valid, while a size with a zero side is not.
    return std::fabs(deltaX) * std::fabs(deltaY) >= kValidArea;
}

void KvSizeF::Transpose()
{
    const double dblTemp = deltaX;
    deltaX = deltaY;
    deltaY = dblTemp;
}

void KvSizeF::Zero()
{
    deltaX = 0;
    deltaY = 0;
}

int KvSizeF::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    return SaveArchivedMembers(*this, ptrElement, strName, blnRecursive, false, ArchivedMember("deltaX", deltaX),
                               ArchivedMember("deltaY", deltaY));
}

int KvSizeF::Load(KEL::KelElement* ptrElement, std::string strName)
{
    return LoadArchivedMembers(*this, ptrElement, strName, ArchivedMember("deltaX", deltaX),
                               ArchivedMember("deltaY", deltaY));
}

} // namespace KvCore
} // namespace KV
