/*
 * Draws an arrow from a start to an end point, with a thin cylinder as its shaft and a cone as its
 * head. Each geometry setter goes through SetGeometry, which recomputes the base centre and ring
 * of the head and then signals the change. The head's drawing methods only read that stored ring,
 * while the shaft is placed anew from the two end points at each draw. Rendering picks surfaces,
 * curves or both by mode. The object owns three GLU quadrics and frees them on destruction.
 */
#include "GM_Vector.h"

#include <cmath>

#include "KvItemMaterial.h"
#include "KvPointsBox.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvMath.h"
#include "kvplatform/win32.h"
// after the layer's headers
#include <GL/gl.h>
#include <GL/glu.h>

using KV::KvCore::KvAABox;
using KV::KvCore::KvColor;
using KV::KvCore::KvPoint3DF;

namespace KV {
namespace KvOpenGL {

namespace {

// Where along the arrow the head's ring sits.
const double CONE_BASE_FRACTION = static_cast<double>(0.95f);
// Angles from +z (or from -z) below this take y as the ring's reference axis.
const double PARALLEL_ANGLE = 0.05;
// Just under a full turn and equal to RING_BOUND, so the walk round the ring ends before it
// repeats its first point, up to rounding.
const double RING_TURN = 6.2831852;
const double RING_BOUND = 2 * 3.1415926;
const float DEGREES_PER_RADIAN = 57.2957795f;
const double PI = 3.141592653589793;

void Normal(const KvPoint3DF& n)
{
    glNormal3f(static_cast<float>(n.x), static_cast<float>(n.y), static_cast<float>(n.z));
}

// Takes its argument by value, so the caller's vector keeps its length.
KvPoint3DF Unit(KvPoint3DF p)
{
    p.Normalize();
    return p;
}

} // namespace

// No ring is computed here, so the head stays undrawn until one of the geometry setters has run. A
// quadric may be null after this; DrawCylinderSurfaces tries again.
GM_Vector::GM_Vector(KvCore::KvObject* ptrParent)
    : KvCadObject(ptrParent), m_blnShowCone(true), m_dblRadius(0.01f), m_dblConeRadius(0.05f),
      m_dblConeLength(0.05f), m_intSlices(10), m_ptrStartDisk(gluNewQuadric()), m_ptrEndDisk(gluNewQuadric()),
      m_ptrCylinder(gluNewQuadric())
{
    m_objCurveMaterial.m_objDiffuse = KvColor(50, 50, 50, 255);
    m_objCurveMaterial.m_objSpecular = KvColor(0, 0, 0, 255);
    m_objSurfMaterial.m_objDiffuse = KvColor(150, 150, 150, 255);
    m_objSurfMaterial.m_objSpecular = KvColor(0, 0, 0, 255);
}

GM_Vector::~GM_Vector()
{
    for (GLUquadric* ptrQuadric : {m_ptrStartDisk, m_ptrEndDisk, m_ptrCylinder})
        if (ptrQuadric)
            gluDeleteQuadric(ptrQuadric);
}

void GM_Vector::Set_dblRadius(double dblRadius)
{
    m_dblRadius = dblRadius;
    SetGeometry();
}

void GM_Vector::Set_dblConeRadius(double dblRadius)
{
    m_dblConeRadius = dblRadius;
    SetGeometry();
}

void GM_Vector::Set_dblConeLength(double dblLength)
{
    m_dblConeLength = dblLength;
    SetGeometry();
}

void GM_Vector::Set_intSlices(int intSlices)
{
    m_intSlices = intSlices;
    SetGeometry();
}

void GM_Vector::Set_objStartPoint(KvPoint3DF objPoint)
{
    m_objStartPoint = objPoint;
    SetGeometry();
}

void GM_Vector::Set_objEndPoint(KvPoint3DF objPoint)
{
    m_objEndPoint = objPoint;
    SetGeometry();
}

void GM_Vector::SetGeometry()
{
    // The ring is renewed before the signal, so that listeners see points that match the new
    // values. Setting start and end separately signals twice, the first time with one old end
    // point.
    UpdateConePoints();
    m_sigGeomModified.Emit();
}

KvAABox GM_Vector::GetBoundingBox()
{
    // Only the two end points go in; the radii of shaft and head are not added here.
    if (m_blnBoxUpdate)
        BoxOfPoints({m_objStartPoint, m_objEndPoint}, m_objBoundingBox);
    return m_objBoundingBox;
}

KvAABox GM_Vector::GetSelectionBox()
{
    if (m_blnBoxUpdate)
        GetBoundingBox();
    return m_objBoundingBox;
}

void GM_Vector::RenderOverlay(const KvViewpoint& /*objViewpoint*/) {}

void GM_Vector::RenderModelItem(const KvViewpoint& /*objViewpoint*/, KvRenderMode objMode)
{
    // A hidden arrow is skipped here, before the mode is looked at.
    if (!m_blnVisible)
        return;
    switch (objMode) {
    case CurvesOnly:
    case CurvesWithMesh:
        DrawCurves();
        break;
    case Shaded:
    case ShadedWithMesh:
        DrawSurfaces();
        break;
    case ShadeSelected:
        // In this mode the curves are drawn in any case, and the surfaces are added only while the
        // arrow is selected.
        if (m_blnSelected)
            DrawSurfaces();
        DrawCurves();
        break;
    default:
        DrawSurfaces();
        DrawCurves();
        break;
    }
}

void GM_Vector::DrawSurfaces()
{
    DrawCylinderSurfaces();
    if (m_blnShowCone)
        DrawConeSurfaces();
}

void GM_Vector::DrawCurves()
{
    DrawCylinderCurves();
    if (m_blnShowCone)
        DrawConeCurves();
}

void GM_Vector::DrawPoints() {}

void GM_Vector::UpdateConePoints()
{
    // Clearing first means that a slice count of 0 leaves an empty ring, which the cone methods
    // take as nothing to draw, instead of an outdated one.
    m_arrObjConePoints.clear();
    const KvPoint3DF objArrow = m_objEndPoint - m_objStartPoint;
    // The head takes up the last 5% of the arrow: from (0,0,0) to (0,0,10) its base centre lies at
    // about z = 9.5.
    m_objConeBase = m_objStartPoint + objArrow * CONE_BASE_FRACTION;
    // A count of 0 or less would never step the angle round.
    if (m_intSlices <= 0)
        return;
    KvPoint3DF W = m_objEndPoint - m_objConeBase;
    W.Normalize();
    const double a = KvMath::Angle3D(KvPoint3DF(0, 0, 1), W);
    // Along -z as along +z the z reference would be parallel to the arrow.
    const bool blnAlongZ = std::fabs(a) < PARALLEL_ANGLE || std::fabs(a - PI) < PARALLEL_ANGLE;
    // The reference axis must not be parallel to the arrow, or the cross product below would
    // vanish and leave the ring without a plane.
    const KvPoint3DF H = blnAlongZ ? KvPoint3DF(0, 1, 0) : KvPoint3DF(0, 0, 1);
    // U and V span the plane across the arrow. For an arrow along +z, H is y, which gives U =
    // (1,0,0) and V = (0,1,0), so the ring's first point lies at x = m_dblConeRadius.
    const KvPoint3DF U = Unit(KvMath::Cross3D(H, W));
    const KvPoint3DF V = Unit(KvMath::Cross3D(W, U));
    // Four groups of four, laid out column by column as in GL: the three axes, then the base
    // centre as the shift. The 1 at the end of arrLocal is what brings the shift in. Only the
    // first three results are used.
    const float arrMatrix[16] = {
        static_cast<float>(U.x), static_cast<float>(U.y), static_cast<float>(U.z), 0,
        static_cast<float>(V.x), static_cast<float>(V.y), static_cast<float>(V.z), 0,
        static_cast<float>(W.x), static_cast<float>(W.y), static_cast<float>(W.z), 0,
        static_cast<float>(m_objConeBase.x), static_cast<float>(m_objConeBase.y), static_cast<float>(m_objConeBase.z), 0,
    };
    const double dblStep = RING_TURN / m_intSlices;
    // The angle is a running sum, so rounding can decide whether a last point near the first is
    // still added. The drawing methods therefore take their count from the ring itself, not from
    // m_intSlices.
    for (double theta = 0; theta < RING_BOUND; theta += dblStep) {
        const float arrLocal[4] = {static_cast<float>(std::cos(theta) * m_dblConeRadius),
                                   static_cast<float>(std::sin(theta) * m_dblConeRadius), 0, 1};
        float arrWorld[4];
        KvMath::MultMatrix44Vector4(arrMatrix, arrLocal, arrWorld);
        m_arrObjConePoints.emplace_back(arrWorld[0], arrWorld[1], arrWorld[2]);
    }
}

void GM_Vector::DrawCylinderSurfaces()
{
    float vx = static_cast<float>(m_objEndPoint.x - m_objStartPoint.x);
    float vy = static_cast<float>(m_objEndPoint.y - m_objStartPoint.y);
    float vz = static_cast<float>(m_objEndPoint.z - m_objStartPoint.z);
    // With vz = 0 both axis components below would be zero and the shaft would stay on z. The
    // small value keeps the axis alive: (1,0,0) gives an axis along +y and an angle close to 90
    // degrees. It also keeps L above zero when start and end coincide.
    if (vz == 0)
        vz = 0.0001f;
    const float L = std::sqrt(vx * vx + vy * vy + vz * vz);
    // The angle between +z, along which GLU builds its cylinder, and the arrow.
    float sngAngle = DEGREES_PER_RADIAN * std::acos(vz / L);
    // A negative vz also flips the axis computed below, so the angle changes sign to cancel that.
    // For (1,0,-1), -135 degrees about -y is the same turn as 135 about +y.
    if (vz < 0)
        sngAngle = -sngAngle;
    float sngAxisX = -vy * vz;
    float sngAxisY = vx * vz;
    // Straight down z the axis vanishes, and GL would not turn at all.
    if (sngAxisX == 0 && sngAxisY == 0 && vz < 0) {
        sngAngle = 180;
        sngAxisX = 1;
    }
    // Walks over the addresses of the members so that a quadric created here is stored in the
    // object and freed by the destructor.
    for (GLUquadric** ptrQuadric : {&m_ptrStartDisk, &m_ptrEndDisk, &m_ptrCylinder})
        if (!*ptrQuadric)
            *ptrQuadric = gluNewQuadric();
    // Returns before any GL state is touched when a quadric still cannot be had.
    if (!m_ptrStartDisk || !m_ptrEndDisk || !m_ptrCylinder)
        return;
    glEnable(GL_LIGHTING);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    UseSurfaceColor(m_blnSelected, m_objSurfMaterial);
    // GL applies the later call first: the shaft is turned about the origin, then moved to the
    // start point. The other order would swing it away from its start.
    glTranslatef(static_cast<float>(m_objStartPoint.x), static_cast<float>(m_objStartPoint.y),
                 static_cast<float>(m_objStartPoint.z));
    glRotatef(sngAngle, sngAxisX, sngAxisY, 0);
    gluQuadricOrientation(m_ptrCylinder, GLU_OUTSIDE);
    gluCylinder(m_ptrCylinder, m_dblRadius, m_dblRadius, L, m_intSlices, 1);
    // A disk faces +z by default; GLU_INSIDE turns its normal back along the shaft, so the start
    // cap is lit from outside.
    gluQuadricOrientation(m_ptrStartDisk, GLU_INSIDE);
    gluDisk(m_ptrStartDisk, 0, m_dblRadius, m_intSlices, 1);
    // Applied after the rotation in the matrix, this moves along the arrow to its end, where the
    // second cap goes.
    glTranslatef(0, 0, L);
    gluQuadricOrientation(m_ptrEndDisk, GLU_OUTSIDE);
    gluDisk(m_ptrEndDisk, 0, m_dblRadius, m_intSlices, 1);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void GM_Vector::DrawConeSurfaces()
{
    const std::vector<KvPoint3DF>& R = m_arrObjConePoints;
    // Fewer than two points form no triangle with the base centre or the tip. This also covers a
    // ring that was not computed.
    if (R.size() < 2)
        return;
    const KvPoint3DF& B = m_objConeBase;
    const KvPoint3DF& E = m_objEndPoint;
    const size_t n = R.size();
    glEnable(GL_LIGHTING);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    UseSurfaceColor(m_blnSelected, m_objSurfMaterial);
    // The back disk, then the mantle; index n wraps round to the first point.
    for (size_t i = 0; i < n; ++i) {
        const KvPoint3DF& p = R[i];
        const KvPoint3DF& q = R[(i + 1) % n];
        // Taking q before p makes the normal point backwards, away from the tip, as the outside of
        // the back disk does.
        Normal(Unit(KvMath::Cross3D(KvMath::Diff3D(q, B), KvMath::Diff3D(p, B))));
        glBegin(GL_TRIANGLES);
        Vertex(B);
        Vertex(p);
        Vertex(q);
        glEnd();
    }
    // One normal along the arrow serves the whole mantle, so its triangles are lit alike, without
    // shading round the cone.
    Normal(Unit(E - B));
    for (size_t i = 0; i < n; ++i) {
        glBegin(GL_TRIANGLES);
        Vertex(E);
        Vertex(R[i]);
        Vertex(R[(i + 1) % n]);
        glEnd();
    }
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void GM_Vector::DrawCylinderCurves()
{
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    UseCurveColor(m_blnSelected, m_objCurveMaterial, m_objSurfMaterial.m_sngShininess);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    // The shaft is shown as a single line from start to end, independent of its radius; selection
    // makes it thicker.
    glLineWidth(m_blnSelected ? 3 : 2);
    glBegin(GL_LINE_STRIP);
    Vertex(m_objStartPoint);
    Vertex(m_objEndPoint);
    glEnd();
    glLineWidth(1);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_LIGHTING);
}

void GM_Vector::DrawConeCurves()
{
    const std::vector<KvPoint3DF>& R = m_arrObjConePoints;
    if (R.size() < 2)
        return;
    const size_t n = R.size();
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    UseCurveColor(m_blnSelected, m_objCurveMaterial, m_objSurfMaterial.m_sngShininess);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glLineWidth(2);
    // Two rounds over the ring, first from the base centre and then from the tip. Each strip
    // returns to its apex and so outlines one triangle; a ring of 10 points gives 20 outlines,
    // with the ring's edges drawn in both rounds.
    for (const KvPoint3DF* ptrApex : {&m_objConeBase, &m_objEndPoint}) {
        for (size_t i = 0; i < n; ++i) {
            glBegin(GL_LINE_STRIP);
            Vertex(*ptrApex);
            Vertex(R[i]);
            Vertex(R[(i + 1) % n]);
            Vertex(*ptrApex);
            glEnd();
        }
    }
    // The next item finds line width 1, filled polygons and lighting on, as after
    // DrawCylinderCurves.
    glLineWidth(1);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_LIGHTING);
}

} // namespace KvOpenGL
} // namespace KV
