/*
 * Implements a rectangle of doubles stored as four edges, from which size, corners and centre are
 * computed on demand. Top is yMin and bottom is yMax, so y grows downward. Both edges count as
 * inside, which is why sizes add 1 to the edge difference. Constructors and setters store edges as
 * given, without ordering them; IsValid tests the order.
 */
#include "kvcore/KvRectF.h"

#include "KvMemberArchive.h"
#include "KvRectOps.h"

namespace KV {
namespace KvCore {

// The order is both minimums, then both maximums. KvRectI takes xMin, xMax, yMin, yMax instead, so
// arguments cannot be carried over from one class to the other unchanged.
KvRectF::KvRectF(double dblXMin, double dblYMin, double dblXMax, double dblYMax)
    : xMin(dblXMin), xMax(dblXMax), yMin(dblYMin), yMax(dblYMax)
{
    m_strType = "KvRectF";
}

KvRectF::KvRectF(const KvPoint3DF& objTopLeft, const KvPoint3DF& objBottomRight)
    : KvRectF(objTopLeft.x, objTopLeft.y, objBottomRight.x, objBottomRight.y)
{
}

// The 1 taken off here matches the 1 that Width and Height add: left 10 and width 5 give right 14,
// and Width() returns 5 again.
KvRectF::KvRectF(const KvPoint3DF& objTopLeft, double dblWidth, double dblHeight)
    : KvRectF(objTopLeft.x, objTopLeft.y, objTopLeft.x + dblWidth - 1, objTopLeft.y + dblHeight - 1)
{
}

KvRectF::KvRectF(const KvRectF& objSrc)
    : KelBase(objSrc), xMin(objSrc.xMin), xMax(objSrc.xMax), yMin(objSrc.yMin), yMax(objSrc.yMax)
{
    m_strType = "KvRectF";
}

KvRectF& KvRectF::operator=(const KvRectF& objSrc)
{
    // Plain value copies, so self-assignment needs no check. m_strType stays as the constructor
    // set it.
    xMin = objSrc.xMin;
    xMax = objSrc.xMax;
    yMin = objSrc.yMin;
    yMax = objSrc.yMax;
    return *this;
}

KvRectF::~KvRectF() = default;

double KvRectF::Width() const
{
    return xMax - xMin + 1;
}

double KvRectF::Height() const
{
    return yMax - yMin + 1;
}

KvSizeF KvRectF::Size() const
{
    return KvSizeF(Width(), Height());
}

KvPoint3DF KvRectF::Center() const
{
    // Midpoint of the edge values, without the extra 1 of Width: edges 0 and 9 give 4.5. The z
    // coordinate is 0.
    return KvPoint3DF((xMin + xMax) / 2, (yMin + yMax) / 2, 0);
}

bool KvRectF::Contains(const KvPoint3DF& objPoint) const
{
    // Points on an edge are inside, and z is ignored. If a minimum exceeds its maximum, no point
    // is contained.
    return KvRectOps::Contains(*this, objPoint);
}

double KvRectF::GetLeft() const { return xMin; }
double KvRectF::GetRight() const { return xMax; }
double KvRectF::GetTop() const { return yMin; }
double KvRectF::GetBottom() const { return yMax; }
double KvRectF::GetOriginX() const { return xMin; }
double KvRectF::GetOriginY() const { return yMin; }
KvPoint3DF KvRectF::GetTopLeft() const { return KvPoint3DF(xMin, yMin, 0); }
KvPoint3DF KvRectF::GetTopRight() const { return KvPoint3DF(xMax, yMin, 0); }
KvPoint3DF KvRectF::GetBottomLeft() const { return KvPoint3DF(xMin, yMax, 0); }
KvPoint3DF KvRectF::GetBottomRight() const { return KvPoint3DF(xMax, yMax, 0); }

void KvRectF::SetLeft(double dblValue) { xMin = dblValue; }
void KvRectF::SetRight(double dblValue) { xMax = dblValue; }
void KvRectF::SetTop(double dblValue) { yMin = dblValue; }
void KvRectF::SetBottom(double dblValue) { yMax = dblValue; }
// Moves the left edge alone, so the width changes: edges 0 and 9 become 5 and 9, and Width() drops
// from 10 to 5. Translate moves both sides.
void KvRectF::SetOriginX(double dblValue) { xMin = dblValue; }
void KvRectF::SetOriginY(double dblValue) { yMin = dblValue; }

void KvRectF::SetTopLeft(const KvPoint3DF& objPoint) { xMin = objPoint.x; yMin = objPoint.y; }
void KvRectF::SetTopRight(const KvPoint3DF& objPoint) { xMax = objPoint.x; yMin = objPoint.y; }
void KvRectF::SetBottomLeft(const KvPoint3DF& objPoint) { xMin = objPoint.x; yMax = objPoint.y; }
void KvRectF::SetBottomRight(const KvPoint3DF& objPoint) { xMax = objPoint.x; yMax = objPoint.y; }

void KvRectF::Translate(const KvPoint3DF& objDelta)
{
    KvRectOps::Translate(*this, objDelta.x, objDelta.y);
}

void KvRectF::Translate(float sngDX, float sngDY)
{
    // The deltas arrive in single precision, so 0.1 is added as the nearest float. The overload
    // taking a point keeps double precision.
    KvRectOps::Translate(*this, sngDX, sngDY);
}

bool KvRectF::IsNull() const
{
    // Tests the edges and not the size: a rectangle fresh from Zero() is null, yet its Width() is
    // 1 and IsValid() is true.
    return xMin == 0 && xMax == 0 && yMin == 0 && yMax == 0;
}

bool KvRectF::IsValid() const
{
    return xMin <= xMax && yMin <= yMax;
}

void KvRectF::Zero()
{
    xMin = xMax = yMin = yMax = 0;
}

int KvRectF::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    return SaveArchivedMembers(*this, ptrElement, strName, blnRecursive, false, ArchivedMember("xMin", xMin),
                               ArchivedMember("xMax", xMax), ArchivedMember("yMin", yMin),
                               ArchivedMember("yMax", yMax));
}

int KvRectF::Load(KEL::KelElement* ptrElement, std::string strName)
{
    return LoadArchivedMembers(*this, ptrElement, strName, ArchivedMember("xMin", xMin), ArchivedMember("xMax", xMax),
                               ArchivedMember("yMin", yMin), ArchivedMember("yMax", yMax));
}

} // namespace KvCore
} // namespace KV
