#pragma once

#include "kvcore/KvAABox.h"
#include "kvcore/KvPoint3DF.h"
#include "kvgl/KvCadObject.h"
#include "kvgl/kvgl_export.h"

namespace KV {
namespace KvOpenGL {

// An axis-aligned box scene item: six lit faces, its twelve edges and a
// "CENTROID" marker over its centre. Nothing orders the extents; sizes are
// absolute differences.
class KVGL_EXPORT GM_AABox : public KvCadObject {
public:
    GM_AABox();
    GM_AABox(double dblXMin, double dblXMax, double dblYMin, double dblYMax, double dblZMin, double dblZMax);
    // The base is copied, the type name set again (the base copy drops it).
    GM_AABox(const GM_AABox& objSrc);
    // Only the extents: the target keeps its identifier, flags and materials.
    GM_AABox& operator=(const GM_AABox& objSrc);
    ~GM_AABox() override = default;

    using KvObject::operator==;
    using KvObject::operator!=;
    // All six extents equal (a NaN never is).
    bool operator==(const GM_AABox& objOther) const;
    bool operator!=(const GM_AABox& objOther) const;

    KvCore::KvPoint3DF GetXMinYMinZMin() const;
    KvCore::KvPoint3DF GetXMaxYMinZMin() const;
    KvCore::KvPoint3DF GetXMaxYMaxZMin() const;
    KvCore::KvPoint3DF GetXMinYMaxZMin() const;
    KvCore::KvPoint3DF GetXMinYMinZMax() const;
    KvCore::KvPoint3DF GetXMaxYMinZMax() const;
    KvCore::KvPoint3DF GetXMaxYMaxZMax() const;
    KvCore::KvPoint3DF GetXMinYMaxZMax() const;
    KvCore::KvPoint3DF GetCentroid() const;
    // The centre of the bottom face.
    KvCore::KvPoint3DF GetBaseCentroid() const;
    double GetBaseArea() const;
    double GetVolume() const;
    // Volume (or the named face's area) above 1e-6.
    bool IsBoxValid() const;
    bool IsBoxValidXY() const;
    bool IsBoxValidXZ() const;
    bool IsBoxValidYZ() const;
    // All six -1.
    void Reset();
    void Zero();

    // The extents as they stand; the cached box is not used.
    KvCore::KvAABox GetBoundingBox() override;
    KvCore::KvAABox GetSelectionBox() override;
    // Through the viewpoint's painter; nothing without one.
    void RenderOverlay(const KvViewpoint& objViewpoint) override;

    double m_dblXMin;
    double m_dblXMax;
    double m_dblYMin;
    double m_dblYMax;
    double m_dblZMin;
    double m_dblZMax;

private:
    void DrawSurfaces() override;
    void DrawCurves() override;
    void DrawPoints() override;
};

} // namespace KvOpenGL
} // namespace KV
