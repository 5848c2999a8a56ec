/*
 * Draws a square grid of lines in one of the coordinate planes or in a custom plane. The plane
 * type selects an origin, a normal and a direction, and RenderGrid derives the second direction
 * from their cross product and lays two families of lines. Setters store values unchecked and mark
 * the object modified; the spacing and line count are tested when drawing.
 */
#include "kvgl/GM_Grid.h"

#include <cmath>

#include "kvcore/KvColor.h"
#include "kvcore/KvMath.h"
#include "kvplatform/win32.h"
// after the layer's headers
#include <GL/gl.h>

using KV::KvCore::KvColor;
using KV::KvCore::KvPlane;
using KV::KvCore::KvPoint3DF;

namespace KV {
namespace KvOpenGL {

namespace {

void Line(const KvPoint3DF& objFrom, const KvPoint3DF& objTo)
{
    glBegin(GL_LINES);
    glVertex3f(static_cast<float>(objFrom.x), static_cast<float>(objFrom.y), static_cast<float>(objFrom.z));
    glVertex3f(static_cast<float>(objTo.x), static_cast<float>(objTo.y), static_cast<float>(objTo.z));
    glEnd();
}

} // namespace

// With size 10 and spacing 1 the grid reaches 10 units to either side of the origin, 20 across in
// total.
GM_Grid::GM_Grid() : KvCadObject(nullptr), m_objPlane(XYPLANE), m_dblSize(10.0), m_dblDelta(1.0)
{
    m_objCurveMaterial.m_objDiffuse = KvColor(50, 50, 50, 255);
    m_objCurveMaterial.m_objSpecular = KvColor(0, 0, 0, 255);
}

void GM_Grid::RenderOverlay(const KvViewpoint& /*objViewpoint*/) {}

void GM_Grid::RenderModelItem(const KvViewpoint& /*objViewpoint*/, KvRenderMode /*objMode*/)
{
    // The normal and direction must not be parallel, as their cross product gives the other line
    // direction. For the xy plane, z and y give an axis along -x.
    switch (m_objPlane) {
    case XZPLANE:
        RenderGrid(KvPoint3DF(0, 0, 0), KvPoint3DF(0, 1, 0), KvPoint3DF(0, 0, 1));
        break;
    case YZPLANE:
        RenderGrid(KvPoint3DF(0, 0, 0), KvPoint3DF(1, 0, 0), KvPoint3DF(0, 0, 1));
        break;
    case CUSTOMPLANE:
        RenderGrid(m_objCustomPlane.m_objOrigin, m_objCustomPlane.m_objNormal, KvPoint3DF(0, 1, 0));
        break;
    case XYPLANE:
    default:
        RenderGrid(KvPoint3DF(0, 0, 0), KvPoint3DF(0, 0, 1), KvPoint3DF(0, 1, 0));
        break;
    }
}

void GM_Grid::RenderGrid(KvPoint3DF objOrigin, KvPoint3DF objNormal, KvPoint3DF objDirection)
{
    // The count is settled in double precision before any conversion.
    const double dblLines = std::ceil(m_dblSize / m_dblDelta);
    // The negated test also catches a NaN spacing, which a plain comparison with zero would let
    // through. A huge ratio, such as size 1e9 with spacing 0.001, is stopped here before it could
    // overflow the int below.
    if (!(m_dblDelta > 0) || !std::isfinite(m_dblDelta) || !std::isfinite(dblLines) ||
        dblLines > MAX_LINES_PER_SIDE)
        return;
    const int intLines = ::gRound(dblLines);

    // The parameters are copies, so normalising them leaves the custom plane's own vectors alone.
    // Unit length matters because size and spacing are multiplied straight onto these vectors.
    objNormal.Normalize();
    objDirection.Normalize();
    KvPoint3DF objAcross = KvMath::Cross3D(objNormal, objDirection);
    objAcross.Normalize();

    glDisable(GL_LIGHTING);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    const KvColor objColor = m_objCurveMaterial.m_objDiffuse;
    glColor3f(objColor.UnitRed(), objColor.UnitGreen(), objColor.UnitBlue());
    const double s = m_dblSize;
    const double d = m_dblDelta;
    // Each pass draws a pair of lines on opposite sides of the origin; for i = 0 both fall on the
    // centre line. The count is rounded up, so size 10 and spacing 3 give 4 steps, with the
    // outermost lines at 12.
    for (int i = 0; i <= intLines; ++i) {
        const KvPoint3DF objStep = objDirection * (i * d);
        Line(objOrigin - objAcross * s + objStep, objOrigin + objAcross * s + objStep);
        Line(objOrigin - objAcross * s - objStep, objOrigin + objAcross * s - objStep);
    }
    // The same again with the two directions exchanged, which gives the crossing lines.
    for (int i = 0; i <= intLines; ++i) {
        const KvPoint3DF objStep = objAcross * (i * d);
        Line(objOrigin - objDirection * s + objStep, objOrigin + objDirection * s + objStep);
        Line(objOrigin - objDirection * s - objStep, objOrigin + objDirection * s - objStep);
    }
    glPopMatrix();
    glEnable(GL_LIGHTING);
    glMatrixMode(GL_MODELVIEW);
}

void GM_Grid::Set_objPlane(KvPlaneType objPlane)
{
    m_objPlane = objPlane;
    SetModified(true);
}

void GM_Grid::Set_objCustomPlane(KvPlane objPlane)
{
    m_objCustomPlane = objPlane;
    SetModified(true);
}

void GM_Grid::Set_dblSize(double dblSize)
{
    m_dblSize = dblSize;
    SetModified(true);
}

void GM_Grid::Set_dblDelta(double dblDelta)
{
    m_dblDelta = dblDelta;
    SetModified(true);
}

} // namespace KvOpenGL
} // namespace KV
