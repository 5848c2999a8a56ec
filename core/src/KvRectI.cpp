/*
 * Implements a rectangle of long coordinates, such as a block of cells, stored as inclusive left,
 * right, top and bottom edges. Width, Height, Size, Center and the corner getters derive their
 * results from those edges at call time, so there is no cached size to keep in step. The setters
 * change single edges or corners and accept them in any order; IsValid tells whether the minimums
 * still lie at or below the maximums.
 */
#include "kvcore/KvRectI.h"

#include "KvMemberArchive.h"
#include "KvRectOps.h"

namespace KV {
namespace KvCore {

// Takes the two x edges first, then the two y edges. The constructors below rearrange their points
// to fit this order.
KvRectI::KvRectI(long lngXMin, long lngXMax, long lngYMin, long lngYMax)
    : xMin(lngXMin), xMax(lngXMax), yMin(lngYMin), yMax(lngYMax)
{
    m_strType = "KvRectI";
}

KvRectI::KvRectI(const KvPoint3DI& objTopLeft, const KvPoint3DI& objBottomRight)
    : KvRectI(objTopLeft.x, objBottomRight.x, objTopLeft.y, objBottomRight.y)
{
}

// Edges are inclusive, so the last column is left + width - 1: left 10 and width 5 cover 10 to 14.
// A width of 0 puts the right edge one before the left.
KvRectI::KvRectI(const KvPoint3DI& objTopLeft, long lngWidth, long lngHeight)
    : KvRectI(objTopLeft.x, objTopLeft.x + lngWidth - 1, objTopLeft.y, objTopLeft.y + lngHeight - 1)
{
}

KvRectI::KvRectI(const KvRectI& objSrc)
    : KelBase(objSrc), xMin(objSrc.xMin), xMax(objSrc.xMax), yMin(objSrc.yMin), yMax(objSrc.yMax)
{
    m_strType = "KvRectI";
}

KvRectI& KvRectI::operator=(const KvRectI& objSrc)
{
    xMin = objSrc.xMin;
    xMax = objSrc.xMax;
    yMin = objSrc.yMin;
    yMax = objSrc.yMax;
    return *this;
}

KvRectI::~KvRectI() = default;

long KvRectI::Width() const
{
    // Inverts the size constructor: 14 - 10 + 1 is 5, and a single column has width 1.
    return xMax - xMin + 1;
}

long KvRectI::Height() const
{
    return yMax - yMin + 1;
}

KvSizeI KvRectI::Size() const
{
    return KvSizeI(Width(), Height());
}

KvPoint3DI KvRectI::Center() const
{
    // Integer division drops the half toward zero: edges 0 and 9 give 4, edges -3 and 0 give -1.
    return KvPoint3DI((xMin + xMax) / 2, (yMin + yMax) / 2, 0);
}

bool KvRectI::Contains(const KvPoint3DI& objPoint) const
{
    // Both ends are included and z plays no part, so edges 10 to 14 contain x values 10 and 14.
    return KvRectOps::Contains(*this, objPoint);
}

long KvRectI::GetLeft() const { return xMin; }
long KvRectI::GetRight() const { return xMax; }
long KvRectI::GetTop() const { return yMin; }
long KvRectI::GetBottom() const { return yMax; }
long KvRectI::GetOriginX() const { return xMin; }
long KvRectI::GetOriginY() const { return yMin; }
KvPoint3DI KvRectI::GetTopLeft() const { return KvPoint3DI(xMin, yMin, 0); }
KvPoint3DI KvRectI::GetTopRight() const { return KvPoint3DI(xMax, yMin, 0); }
KvPoint3DI KvRectI::GetBottomLeft() const { return KvPoint3DI(xMin, yMax, 0); }
KvPoint3DI KvRectI::GetBottomRight() const { return KvPoint3DI(xMax, yMax, 0); }

void KvRectI::SetLeft(long lngValue) { xMin = lngValue; }
void KvRectI::SetRight(long lngValue) { xMax = lngValue; }
void KvRectI::SetTop(long lngValue) { yMin = lngValue; }
void KvRectI::SetBottom(long lngValue) { yMax = lngValue; }
void KvRectI::SetOriginX(long lngValue) { xMin = lngValue; }
void KvRectI::SetOriginY(long lngValue) { yMin = lngValue; }

// Resizes by dragging one corner: the right and bottom edges stay where they are, and the z of the
// point is not used.
void KvRectI::SetTopLeft(const KvPoint3DI& objPoint) { xMin = objPoint.x; yMin = objPoint.y; }
void KvRectI::SetTopRight(const KvPoint3DI& objPoint) { xMax = objPoint.x; yMin = objPoint.y; }
void KvRectI::SetBottomLeft(const KvPoint3DI& objPoint) { xMin = objPoint.x; yMax = objPoint.y; }
void KvRectI::SetBottomRight(const KvPoint3DI& objPoint) { xMax = objPoint.x; yMax = objPoint.y; }

void KvRectI::Translate(const KvPoint3DI& objDelta)
{
    KvRectOps::Translate(*this, objDelta.x, objDelta.y);
}

void KvRectI::Translate(int intDX, int intDY)
{
    // Opposite edges get the same delta, so Width and Height are kept. Negative deltas move left
    // or up.
    KvRectOps::Translate(*this, intDX, intDY);
}

bool KvRectI::IsNull() const
{
    // Null means width 0 and height 0, wherever the rectangle lies: left 5 with right 4, and
    // likewise for y. Such a rectangle is not valid by IsValid.
    return xMax == xMin - 1 && yMax == yMin - 1;
}

bool KvRectI::IsValid() const
{
    return xMin <= xMax && yMin <= yMax;
}

void KvRectI::Zero()
{
    // Equal edges still span one cell, so this leaves Width() and Height() at 1, and IsNull() is
    // false.
    xMin = xMax = yMin = yMax = 0;
}

int KvRectI::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    // The names have to match those in Load, which uses them to find the edges again.
    return SaveArchivedMembers(*this, ptrElement, strName, blnRecursive, false, ArchivedMember("xMin", xMin),
                               ArchivedMember("xMax", xMax), ArchivedMember("yMin", yMin),
                               ArchivedMember("yMax", yMax));
}

int KvRectI::Load(KEL::KelElement* ptrElement, std::string strName)
{
    return LoadArchivedMembers(*this, ptrElement, strName, ArchivedMember("xMin", xMin), ArchivedMember("xMax", xMax),
                               ArchivedMember("yMin", yMin), ArchivedMember("yMax", yMax));
}

} // namespace KvCore
} // namespace KV
