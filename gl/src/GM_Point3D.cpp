/*
 * Represents a single point in space that can be compared, normalised and rounded, and is drawn as
 * a small lit sphere. Its bounding box is a cube of the same half-width as the sphere's radius, so
 * that a point without extent still has a volume to be found and picked by. Changing the
 * coordinates does not touch the stored box; it is rebuilt when next asked for with the update
 * flag set.
 */
#include "kvgl/GM_Point3D.h"

#include <algorithm>
#include <cmath>

#include "KvItemMaterial.h"
#include "kvcore/KvMath.h"
#include "kvplatform/win32.h"
// after the layer's headers
#include <GL/gl.h>
#include <GL/glu.h>

using KV::KvCore::KvAABox;

namespace KV {
namespace KvOpenGL {

namespace {

// Half the edge of a point's box, and the radius it is drawn with.
const double POINT_HALF_EDGE = 0.05;
// Equal to the half edge above, so the sphere just fits into the box; change the two together.
const double POINT_RADIUS = 0.05;
const int POINT_SLICES = 10;
// Lengths up to this normalise to the origin.
const double MIN_LENGTH = 1e-5;

} // namespace

GM_Point3D::GM_Point3D(double dblX, double dblY, double dblZ)
    : KvCadObject(nullptr), m_dblX(dblX), m_dblY(dblY), m_dblZ(dblZ)
{
    m_strType = "GM_Point3D";
}

// Goes through the coordinate constructor, so the copy has no parent and starts with its own
// default materials.
GM_Point3D::GM_Point3D(const GM_Point3D& objSrc) : GM_Point3D(objSrc.m_dblX, objSrc.m_dblY, objSrc.m_dblZ) {}

GM_Point3D& GM_Point3D::operator=(const GM_Point3D& objSrc)
{
    if (this == &objSrc)
        return *this;
    m_strType = "GM_Point3D";
    m_dblX = objSrc.m_dblX;
    m_dblY = objSrc.m_dblY;
    m_dblZ = objSrc.m_dblZ;
    return *this;
}

bool GM_Point3D::operator==(const GM_Point3D& objOther) const
{
    return m_dblX == objOther.m_dblX && m_dblY == objOther.m_dblY && m_dblZ == objOther.m_dblZ;
}

bool GM_Point3D::operator!=(const GM_Point3D& objOther) const
{
    return !(*this == objOther);
}

// True when no coordinate is greater than its counterpart, so equal points satisfy both this and
// operator>. The points (1,5,0) and (2,3,0) satisfy neither, as x and y disagree.
bool GM_Point3D::operator<(const GM_Point3D& objOther) const
{
    return !(m_dblX > objOther.m_dblX) && !(m_dblY > objOther.m_dblY) && !(m_dblZ > objOther.m_dblZ);
}

bool GM_Point3D::operator>(const GM_Point3D& objOther) const
{
    return !(m_dblX < objOther.m_dblX) && !(m_dblY < objOther.m_dblY) && !(m_dblZ < objOther.m_dblZ);
}

double GM_Point3D::operator[](int intIndex) const
{
    switch (intIndex) {
    case 0:
        return m_dblX;
    case 1:
        return m_dblY;
    case 2:
        return m_dblZ;
    default:
        // An index outside 0 to 2 gives -1, which a caller cannot tell from a real coordinate of
        // -1.
        return -1.0;
    }
}

void GM_Point3D::Normalize()
{
    const double dblLength = std::sqrt(m_dblX * m_dblX + m_dblY * m_dblY + m_dblZ * m_dblZ);
    // Very short vectors become the origin instead of being divided by almost nothing. (3,0,4) has
    // length 5 and becomes (0.6,0,0.8), whereas (0.000001,0,0) becomes (0,0,0).
    if (dblLength <= MIN_LENGTH) {
        Zero();
        return;
    }
    m_dblX /= dblLength;
    m_dblY /= dblLength;
    m_dblZ /= dblLength;
}

void GM_Point3D::Round(int intDigits)
{
    // Negative digits are raised to 0 before the cast, since -1 as an unsigned value would ask for
    // billions of digits.
    const unsigned uintDigits = static_cast<unsigned>(std::max(intDigits, 0));
    m_dblX = gRound(m_dblX, uintDigits);
    m_dblY = gRound(m_dblY, uintDigits);
    m_dblZ = gRound(m_dblZ, uintDigits);
}

void GM_Point3D::Set(double dblX, double dblY, double dblZ)
{
    m_dblX = dblX;
    m_dblY = dblY;
    m_dblZ = dblZ;
}

void GM_Point3D::Zero()
{
    Set(0, 0, 0);
}

KvAABox GM_Point3D::GetBoundingBox()
{
    // The point (1,2,3) gets x from 0.95 to 1.05, and y and z likewise. With the flag unset, the
    // box from the last rebuild is returned even if the point has moved.
    if (m_blnBoxUpdate)
        m_objBoundingBox = KvAABox(m_dblX - POINT_HALF_EDGE, m_dblX + POINT_HALF_EDGE, m_dblY - POINT_HALF_EDGE,
                                   m_dblY + POINT_HALF_EDGE, m_dblZ - POINT_HALF_EDGE, m_dblZ + POINT_HALF_EDGE);
    return m_objBoundingBox;
}

KvAABox GM_Point3D::GetSelectionBox()
{
    if (m_blnBoxUpdate)
        GetBoundingBox();
    return m_objBoundingBox;
}

void GM_Point3D::DrawSurfaces()
{
    glEnable(GL_LIGHTING);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    UseSurfaceColor(m_blnSelected, m_objSurfMaterial);
    GLUquadric* ptrQuadric = gluNewQuadric();
    // gluSphere draws around the origin, so the matrix is moved to the point first; the pop below
    // keeps that shift from reaching later items.
    glTranslatef(static_cast<float>(m_dblX), static_cast<float>(m_dblY), static_cast<float>(m_dblZ));
    // gluNewQuadric returns null when memory runs out. The sphere is then left out, but the matrix
    // is still popped so the stack stays balanced.
    if (ptrQuadric) {
        gluSphere(ptrQuadric, POINT_RADIUS, POINT_SLICES, POINT_SLICES);
        gluDeleteQuadric(ptrQuadric);
    }
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

} // namespace KvOpenGL
} // namespace KV
