#pragma once

#include "kelbase/StlVector.h"
#include "kvcore/KvAABox.h"
#include "kvcore/KvPoint3DF.h"
#include "kvgl/KvCadObject.h"
#include "kvgl/KvFacet.h"

namespace KV {
namespace KvOpenGL {

// A scene item of points and four-cornered faces indexing them, drawn as
// lit quads and closed face outlines. Callers fill both lists directly. A
// face with a corner index past the point list is not drawn.
class GM_Mesh : public KvCadObject {
public:
    explicit GM_Mesh(KvCore::KvObject* ptrParent = nullptr);
    // The base is copied, then every point and facet.
    GM_Mesh(const GM_Mesh& objSrc);
    // Only the points and facets: the target's base stays.
    GM_Mesh& operator=(const GM_Mesh& objSrc);
    ~GM_Mesh() override = default;

    using KvObject::operator==;
    using KvObject::operator!=;
    // The same points in the same order; the facets are not compared.
    bool operator==(const GM_Mesh& objOther) const;
    bool operator!=(const GM_Mesh& objOther) const;

    unsigned int SizePoints();
    unsigned int SizeFacets();
    // Empties the points only; the facets stay.
    void Clear();

    KvCore::KvAABox GetBoundingBox() override;
    KvCore::KvAABox GetSelectionBox() override;
    virtual void RenderModelItem(const KvViewpoint& objViewpoint, KvRenderMode objMode);

    KEL::StlVector<KvCore::KvPoint3DF, -1> m_arrObjPoints;
    KEL::StlVector<KvFacet, -1> m_arrObjFacets;

protected:
    void DrawSurfaces() override;
    void DrawCurves() override;
    void DrawPoints() override;
};

} // namespace KvOpenGL
} // namespace KV
