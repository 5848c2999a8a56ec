/*
 * Holds an axis-aligned box as six bounds and draws it as lit faces, as edges, or as a labelled
 * mark at its centre. The corner getters feed both drawing methods, which walk the same face table
 * to pick corners and normals. Areas and volume are computed from the bounds on demand, and the
 * validity checks compare them with one small threshold. The bounds are stored as given, without
 * sorting minimum and maximum.
 */
#include "kvgl/GM_AABox.h"

#include <algorithm>
#include <cmath>

#include "KvItemMaterial.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"
#include "kvgl/KvOpenGLMath.h"
#include "kvplatform/win32.h"
// after the layer's headers
#include <GL/gl.h>

using KV::KvCore::KvAABox;
using KV::KvCore::KvPoint3DF;

namespace KV {
namespace KvOpenGL {

namespace {

// Areas and volumes at or below this are no box.
const double MIN_MEASURE = 1e-6;

// The faces' normals and corners (1-based, as P1 ... P8) in drawing order.
struct Face {
    float arrNormal[3];
    // Numbers follow the corner arrays in the drawing methods: 1 to 4 go round the ZMin face, 5 to
    // 8 round ZMax above them. The order runs counter-clockwise seen from outside while each
    // minimum lies below its maximum. Changing it also affects DrawCurves, which relies on which
    // edge stays open in each face.
    int arrCorners[4];
};
const Face FACES[6] = {
    {{-1, 0, 0}, {1, 5, 8, 4}}, {{1, 0, 0}, {2, 3, 7, 6}}, {{0, -1, 0}, {1, 2, 6, 5}},
    {{0, 1, 0}, {3, 4, 8, 7}},  {{0, 0, -1}, {2, 1, 4, 3}}, {{0, 0, 1}, {5, 6, 7, 8}},
};

} // namespace

// A default box has no extent, so the validity checks reject it.
GM_AABox::GM_AABox() : GM_AABox(0, 0, 0, 0, 0, 0) {}

GM_AABox::GM_AABox(double dblXMin, double dblXMax, double dblYMin, double dblYMax, double dblZMin,
                   double dblZMax)
    : KvCadObject(nullptr), m_dblXMin(dblXMin), m_dblXMax(dblXMax), m_dblYMin(dblYMin), m_dblYMax(dblYMax),
      m_dblZMin(dblZMin), m_dblZMax(dblZMax)
{
    m_strType = "GM_AABox";
}

GM_AABox::GM_AABox(const GM_AABox& objSrc)
    : KvCadObject(objSrc), m_dblXMin(objSrc.m_dblXMin), m_dblXMax(objSrc.m_dblXMax), m_dblYMin(objSrc.m_dblYMin),
      m_dblYMax(objSrc.m_dblYMax), m_dblZMin(objSrc.m_dblZMin), m_dblZMax(objSrc.m_dblZMax)
{
    m_strType = "GM_AABox";
}

// Copies the bounds alone; the base part, with its materials and selection, stays that of the
// target. The copy constructor differs in this, as it hands the source to KvCadObject too.
GM_AABox& GM_AABox::operator=(const GM_AABox& objSrc)
{
    if (this == &objSrc)
        return *this;
    m_strType = "GM_AABox";
    m_dblXMin = objSrc.m_dblXMin;
    m_dblXMax = objSrc.m_dblXMax;
    m_dblYMin = objSrc.m_dblYMin;
    m_dblYMax = objSrc.m_dblYMax;
    m_dblZMin = objSrc.m_dblZMin;
    m_dblZMax = objSrc.m_dblZMax;
    return *this;
}

bool GM_AABox::operator==(const GM_AABox& objOther) const
{
    // Exact comparison without tolerance: bounds that differ by a rounding error make the boxes
    // unequal.
    return m_dblXMin == objOther.m_dblXMin && m_dblXMax == objOther.m_dblXMax && m_dblYMin == objOther.m_dblYMin &&
           m_dblYMax == objOther.m_dblYMax && m_dblZMin == objOther.m_dblZMin && m_dblZMax == objOther.m_dblZMax;
}

bool GM_AABox::operator!=(const GM_AABox& objOther) const
{
    return !(*this == objOther);
}

KvPoint3DF GM_AABox::GetXMinYMinZMin() const { return KvPoint3DF(m_dblXMin, m_dblYMin, m_dblZMin); }
KvPoint3DF GM_AABox::GetXMaxYMinZMin() const { return KvPoint3DF(m_dblXMax, m_dblYMin, m_dblZMin); }
KvPoint3DF GM_AABox::GetXMaxYMaxZMin() const { return KvPoint3DF(m_dblXMax, m_dblYMax, m_dblZMin); }
KvPoint3DF GM_AABox::GetXMinYMaxZMin() const { return KvPoint3DF(m_dblXMin, m_dblYMax, m_dblZMin); }
KvPoint3DF GM_AABox::GetXMinYMinZMax() const { return KvPoint3DF(m_dblXMin, m_dblYMin, m_dblZMax); }
KvPoint3DF GM_AABox::GetXMaxYMinZMax() const { return KvPoint3DF(m_dblXMax, m_dblYMin, m_dblZMax); }
KvPoint3DF GM_AABox::GetXMaxYMaxZMax() const { return KvPoint3DF(m_dblXMax, m_dblYMax, m_dblZMax); }
KvPoint3DF GM_AABox::GetXMinYMaxZMax() const { return KvPoint3DF(m_dblXMin, m_dblYMax, m_dblZMax); }

KvPoint3DF GM_AABox::GetCentroid() const
{
    return KvPoint3DF((m_dblXMin + m_dblXMax) / 2, (m_dblYMin + m_dblYMax) / 2, (m_dblZMin + m_dblZMax) / 2);
}

KvPoint3DF GM_AABox::GetBaseCentroid() const
{
    return KvPoint3DF((m_dblXMin + m_dblXMax) / 2, (m_dblYMin + m_dblYMax) / 2, m_dblZMin);
}

double GM_AABox::GetBaseArea() const
{
    // Absolute values make swapped bounds count like ordered ones: XMin 5 and XMax 2 give a width
    // of 3.
    return std::fabs(m_dblXMax - m_dblXMin) * std::fabs(m_dblYMax - m_dblYMin);
}

double GM_AABox::GetVolume() const
{
    return GetBaseArea() * std::fabs(m_dblZMax - m_dblZMin);
}

// A box flat in one direction fails here yet can pass one of the plane checks. A cube of edge
// 0.005 has volume 0.000000125 and fails, while its base area of 0.000025 passes IsBoxValidXY. A
// NaN bound makes the comparison false, so such a box fails too.
bool GM_AABox::IsBoxValid() const
{
    return GetVolume() > MIN_MEASURE;
}

bool GM_AABox::IsBoxValidXY() const
{
    return GetBaseArea() > MIN_MEASURE;
}

bool GM_AABox::IsBoxValidXZ() const
{
    return std::fabs(m_dblXMax - m_dblXMin) * std::fabs(m_dblZMax - m_dblZMin) > MIN_MEASURE;
}

bool GM_AABox::IsBoxValidYZ() const
{
    return std::fabs(m_dblYMax - m_dblYMin) * std::fabs(m_dblZMax - m_dblZMin) > MIN_MEASURE;
}

void GM_AABox::Reset()
{
    // All bounds equal means no volume, so a reset box is as invalid as a zeroed one, but
    // operator== still tells the two apart.
    m_dblXMin = m_dblXMax = m_dblYMin = m_dblYMax = m_dblZMin = m_dblZMax = -1.0;
}

void GM_AABox::Zero()
{
    m_dblXMin = m_dblXMax = m_dblYMin = m_dblYMax = m_dblZMin = m_dblZMax = 0.0;
}

KvAABox GM_AABox::GetBoundingBox()
{
    // Built afresh from the bounds on each call, so there is no stored box to refresh after a
    // change.
    return KvAABox(m_dblXMin, m_dblXMax, m_dblYMin, m_dblYMax, m_dblZMin, m_dblZMax);
}

KvAABox GM_AABox::GetSelectionBox()
{
    return GetBoundingBox();
}

void GM_AABox::RenderOverlay(const KvViewpoint& objViewpoint)
{
    KvCore::KvPainter* ptrPainter = objViewpoint.m_ptrPainter;
    // Without a painter there is nothing to draw on, and the overlay is skipped.
    if (!ptrPainter)
        return;
    KvCore::KvPainterState objKeep(ptrPainter);
    KvCore::KvPoint3DI objPixel(0, 0, 0);
    WorldToViewportCoord(objViewpoint, GetCentroid(), objPixel);
    const KvCore::KvColor& objSurface = m_objSurfMaterial.m_objDiffuse;
    // Alpha is forced to 255 so that the mark stays opaque when the surface material is
    // translucent.
    KvCore::KvColor objColor(objSurface.m_intRed, objSurface.m_intGreen, objSurface.m_intBlue, 255);
    KvCore::KvBrush objBrush(objColor, KvCore::SolidPattern);
    ptrPainter->Set_objBrush(objBrush);
    ptrPainter->KvDrawCircle(objPixel, 4, false);
    ptrPainter->KvDrawStaticText("CENTROID", objPixel, false);
}

void GM_AABox::DrawSurfaces()
{
    glEnable(GL_LIGHTING);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    UseSurfaceColor(m_blnSelected, m_objSurfMaterial);
    const KvPoint3DF arrCorners[8] = {GetXMinYMinZMin(), GetXMaxYMinZMin(), GetXMaxYMaxZMin(), GetXMinYMaxZMin(),
                                      GetXMinYMinZMax(), GetXMaxYMinZMax(), GetXMaxYMaxZMax(), GetXMinYMaxZMax()};
    for (const Face& objFace : FACES) {
        // The normal is set once before the quad and stays current for its four vertices, which
        // gives the face flat shading.
        glNormal3f(objFace.arrNormal[0], objFace.arrNormal[1], objFace.arrNormal[2]);
        glBegin(GL_QUADS);
        // The table counts corners from 1 and the array from 0, hence the subtraction.
        for (int intCorner : objFace.arrCorners)
            Vertex(arrCorners[intCorner - 1]);
        glEnd();
    }
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void GM_AABox::DrawCurves()
{
    // With lighting on, the edges would be shaded by the face normals instead of showing the plain
    // curve colour.
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    UseCurveColor(m_blnSelected, m_objCurveMaterial, m_objSurfMaterial.m_sngShininess);
    glLineWidth(2);
    const KvPoint3DF arrCorners[8] = {GetXMinYMinZMin(), GetXMaxYMinZMin(), GetXMaxYMaxZMin(), GetXMinYMaxZMin(),
                                      GetXMinYMinZMax(), GetXMaxYMinZMax(), GetXMaxYMaxZMax(), GetXMinYMaxZMax()};
    for (const Face& objFace : FACES) {
        glNormal3f(objFace.arrNormal[0], objFace.arrNormal[1], objFace.arrNormal[2]);
        // Four corners in an open strip give three edges, so the closing edge of each face is left
        // out here. A neighbouring face supplies it: 4 to 1 is missing from the first face and
        // drawn by the fifth. Together the six strips cover the box's 12 edges.
        glBegin(GL_LINE_STRIP);
        for (int intCorner : objFace.arrCorners)
            Vertex(arrCorners[intCorner - 1]);
        glEnd();
    }
    // Line width and lighting go back to fixed values, not to whatever the caller had set.
    glLineWidth(1);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_LIGHTING);
}

void GM_AABox::DrawPoints() {}

} // namespace KvOpenGL
} // namespace KV
