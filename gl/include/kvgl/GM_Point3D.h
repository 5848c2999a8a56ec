#pragma once

#include "kvcore/KvAABox.h"
#include "kvgl/KvCadObject.h"
#include "kvgl/kvgl_export.h"

namespace KV {
namespace KvOpenGL {

// A point scene item, drawn as a small lit sphere; its box is a cube of
// edge 0.1 kept in the base's cache while the box-update flag is set.
class KVGL_EXPORT GM_Point3D : public KvCadObject {
public:
    explicit GM_Point3D(double dblX = 0, double dblY = 0, double dblZ = 0);
    // Only the coordinates: the copy is a new object with its own base.
    GM_Point3D(const GM_Point3D& objSrc);
    GM_Point3D& operator=(const GM_Point3D& objSrc);
    ~GM_Point3D() override = default;

    using KvObject::operator==;
    using KvObject::operator!=;
    using KvObject::operator<;
    using KvObject::operator>;
    bool operator==(const GM_Point3D& objOther) const;
    bool operator!=(const GM_Point3D& objOther) const;
    // No coordinate greater (smaller) than the other's: equal points are
    // both below and above each other.
    bool operator<(const GM_Point3D& objOther) const;
    bool operator>(const GM_Point3D& objOther) const;
    // 0, 1, 2 give x, y, z; any other index -1.
    double operator[](int intIndex) const;

    // A point within 1e-5 of the origin becomes the origin.
    void Normalize();
    void Round(int intDigits);
    void Set(double dblX, double dblY, double dblZ);
    void Zero();

    KvCore::KvAABox GetBoundingBox() override;
    KvCore::KvAABox GetSelectionBox() override;

    double m_dblX;
    double m_dblY;
    double m_dblZ;

private:
    void DrawSurfaces() override;
};

} // namespace KvOpenGL
} // namespace KV
