#pragma once
// An arrow scene item, kept inside the library: a lit cylinder from the
// start point to the end point and a cone head whose ring the setters
// compute. Each setter recomputes the ring and emits m_sigGeomModified.

#include <vector>

#include "kvcore/KvAABox.h"
#include "kvcore/KvPoint3DF.h"
#include "kvgl/KvCadObject.h"

class GLUquadric;

namespace KV {
namespace KvOpenGL {

class __attribute__((visibility("hidden"))) GM_Vector : public KvCadObject {
public:
    explicit GM_Vector(KvCore::KvObject* ptrParent = nullptr);
    // The quadrics have one owner.
    GM_Vector(const GM_Vector&) = delete;
    GM_Vector& operator=(const GM_Vector&) = delete;
    ~GM_Vector() override;

    double Get_dblRadius() const { return m_dblRadius; }
    void Set_dblRadius(double dblRadius);
    double Get_dblConeRadius() const { return m_dblConeRadius; }
    void Set_dblConeRadius(double dblRadius);
    double Get_dblConeLength() const { return m_dblConeLength; }
    void Set_dblConeLength(double dblLength);
    int Get_intSlices() const { return m_intSlices; }
    // A count of 0 or less leaves the head without a ring.
    void Set_intSlices(int intSlices);
    KvCore::KvPoint3DF Get_objStartPoint() const { return m_objStartPoint; }
    void Set_objStartPoint(KvCore::KvPoint3DF objPoint);
    KvCore::KvPoint3DF Get_objEndPoint() const { return m_objEndPoint; }
    void Set_objEndPoint(KvCore::KvPoint3DF objPoint);

    // Start and end point only; the radii are not included.
    KvCore::KvAABox GetBoundingBox() override;
    KvCore::KvAABox GetSelectionBox() override;
    void RenderOverlay(const KvViewpoint& objViewpoint) override;
    virtual void RenderModelItem(const KvViewpoint& objViewpoint, KvRenderMode objMode);

protected:
    void DrawSurfaces() override;
    void DrawCurves() override;
    void DrawPoints() override;

    void UpdateConePoints();
    void DrawCylinderSurfaces();
    // Nothing while the ring has fewer than two points.
    void DrawConeSurfaces();
    void DrawCylinderCurves();
    void DrawConeCurves();
    void SetGeometry();

    bool m_blnShowCone;
    double m_dblRadius;
    double m_dblConeRadius;
    double m_dblConeLength;
    int m_intSlices;
    KvCore::KvPoint3DF m_objStartPoint;
    KvCore::KvPoint3DF m_objEndPoint;
    KvCore::KvPoint3DF m_objConeBase;
    std::vector<KvCore::KvPoint3DF> m_arrObjConePoints;
    GLUquadric* m_ptrStartDisk;
    GLUquadric* m_ptrEndDisk;
    GLUquadric* m_ptrCylinder;
};

} // namespace KvOpenGL
} // namespace KV
