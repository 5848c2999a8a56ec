#pragma once

#include "kelbase/KelObjectType.h"
#include "kelbase/StlVector.h"
#include "kvcore/KvAABox.h"
#include "kvcore/KvPoint3DF.h"
#include "kvgl/KvCadObject.h"

namespace KV {
namespace KvOpenGL {

// A scene item of points joined in order by one open, unlit line strip.
class GM_Polyline : public KvCadObject {
public:
    explicit GM_Polyline(KvCore::KvObject* ptrParent = nullptr);
    // The base is copied, then every point.
    GM_Polyline(const GM_Polyline& objSrc);
    // Only the points: the target's base stays.
    GM_Polyline& operator=(const GM_Polyline& objSrc);
    ~GM_Polyline() override = default;

    using KvObject::operator==;
    using KvObject::operator!=;
    bool operator==(const GM_Polyline& objOther) const;
    bool operator!=(const GM_Polyline& objOther) const;

    // Past the end: the polyline's null point, which the caller may change.
    KvCore::KvPoint3DF& At(unsigned int uintIndex);
    void PushBack(KvCore::KvPoint3DF& objPoint);
    unsigned int Size();
    void Clear();
    void Round(int intDigits);

    KvCore::KvAABox GetBoundingBox() override;
    KvCore::KvAABox GetSelectionBox() override;
    virtual void RenderModelItem(const KvViewpoint& objViewpoint, KvRenderMode objMode);

    KEL::StlVector<KvCore::KvPoint3DF, KEL::KEL_BASE> m_arrObjPoints;
    KvCore::KvPoint3DF m_objNullPoint;

protected:
    void DrawCurves() override;
    void DrawPoints() override;
};

} // namespace KvOpenGL
} // namespace KV
