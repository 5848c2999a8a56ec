/*
 * Stores a mesh as a list of points and a list of four-cornered facets that refer to the points by
 * index, and draws it with OpenGL. Both drawing methods resolve a facet through Corners, which
 * turns indices into pointers and rejects a facet that reaches past the points. Rendering as a
 * model item shows outlines, whatever the mode; filled faces come from DrawSurfaces. The bounding
 * box is rebuilt from the points while the update flag is set.
 */
#include "kvgl/GM_Mesh.h"

#include "KvItemMaterial.h"
#include "KvPointsBox.h"
#include "kvcore/KvMath.h"
#include "kvplatform/win32.h"
// after the layer's headers
#include <GL/gl.h>

using KV::KvCore::KvAABox;
using KV::KvCore::KvPoint3DF;

namespace KV {
namespace KvOpenGL {

namespace {

// The four corners of a face, or false when an index lies past the points.
bool Corners(const std::vector<KvPoint3DF>& arrPoints, const KvFacet& objFacet, const KvPoint3DF* (&arrOut)[4])
{
    // The pointers handed out refer into the vector itself, so they hold only as long as no point
    // is added or removed. After a false result the output may be partly filled and must not be
    // used.
    const unsigned int arrIndex[4] = {objFacet.m_intP0, objFacet.m_intP1, objFacet.m_intP2, objFacet.m_intP3};
    for (int i = 0; i < 4; ++i) {
        if (arrIndex[i] >= arrPoints.size())
            return false;
        arrOut[i] = &arrPoints[arrIndex[i]];
    }
    return true;
}

} // namespace

GM_Mesh::GM_Mesh(KvCore::KvObject* ptrParent) : KvCadObject(ptrParent)
{
    m_strType = "GM_Mesh";
}

GM_Mesh::GM_Mesh(const GM_Mesh& objSrc) : KvCadObject(objSrc)
{
    // Facets are plain indices, so they make sense only with the points in the same order; both
    // lists are copied from front to back.
    m_strType = "GM_Mesh";
    for (const KvPoint3DF& p : objSrc.m_arrObjPoints.m_vecItems)
        m_arrObjPoints.push_back(p);
    for (const KvFacet& f : objSrc.m_arrObjFacets.m_vecItems)
        m_arrObjFacets.push_back(f);
}

GM_Mesh& GM_Mesh::operator=(const GM_Mesh& objSrc)
{
    // Without this check, assigning a mesh to itself would clear the source before it is read.
    if (this == &objSrc)
        return *this;
    // The base part is not assigned, so materials and selection stay those of the target.
    m_strType = "GM_Mesh";
    m_arrObjPoints.clear();
    m_arrObjFacets.clear();
    for (const KvPoint3DF& p : objSrc.m_arrObjPoints.m_vecItems)
        m_arrObjPoints.push_back(p);
    for (const KvFacet& f : objSrc.m_arrObjFacets.m_vecItems)
        m_arrObjFacets.push_back(f);
    return *this;
}

bool GM_Mesh::operator==(const GM_Mesh& objOther) const
{
    return m_arrObjPoints.m_vecItems == objOther.m_arrObjPoints.m_vecItems;
}

bool GM_Mesh::operator!=(const GM_Mesh& objOther) const
{
    return !(*this == objOther);
}

unsigned int GM_Mesh::SizePoints()
{
    return m_arrObjPoints.size();
}

unsigned int GM_Mesh::SizeFacets()
{
    return m_arrObjFacets.size();
}

void GM_Mesh::Clear()
{
    m_arrObjPoints.clear();
}

KvAABox GM_Mesh::GetBoundingBox()
{
    // The flag is not cleared here, so the box is computed on every call for as long as it is set.
    if (m_blnBoxUpdate)
        BoxOfPoints(m_arrObjPoints.m_vecItems, m_objBoundingBox);
    return m_objBoundingBox;
}

KvAABox GM_Mesh::GetSelectionBox()
{
    if (m_blnBoxUpdate)
        GetBoundingBox();
    return m_objBoundingBox;
}

void GM_Mesh::RenderModelItem(const KvViewpoint& /*objViewpoint*/, KvRenderMode /*objMode*/)
{
    // The mode is ignored: the facet outlines are drawn for shaded views as well.
    DrawCurves();
    DrawPoints();
}

void GM_Mesh::DrawSurfaces()
{
    glEnable(GL_LIGHTING);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    UseSurfaceColor(m_blnSelected, m_objSurfMaterial);
    const std::vector<KvPoint3DF>& arrPoints = m_arrObjPoints.m_vecItems;
    glBegin(GL_QUADS);
    for (const KvFacet& objFacet : m_arrObjFacets.m_vecItems) {
        const KvPoint3DF* arrCorner[4];
        // A skipped facet has emitted no vertices yet, so the quads after it still start on a
        // multiple of four.
        if (!Corners(arrPoints, objFacet, arrCorner))
            continue;
        // The normal comes from the first three corners; the fourth has no say in it. Its length
        // depends on the size of the facet: corners (0,0,0), (2,0,0) and (2,2,0) give a vector of
        // length 4 along z.
        const KvPoint3DF objNormal =
            KvMath::Cross3D(KvMath::Diff3D(*arrCorner[1], *arrCorner[0]), KvMath::Diff3D(*arrCorner[2], *arrCorner[0]));
        glNormal3f(static_cast<float>(objNormal.x), static_cast<float>(objNormal.y), static_cast<float>(objNormal.z));
        for (const KvPoint3DF* p : arrCorner)
            Vertex(*p);
    }
    glEnd();
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void GM_Mesh::DrawCurves()
{
    const std::vector<KvPoint3DF>& arrPoints = m_arrObjPoints.m_vecItems;
    // Returning before the first GL call leaves the drawing state untouched for an empty mesh.
    if (arrPoints.empty())
        return;
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    UseCurveColor(m_blnSelected, m_objCurveMaterial, m_objSurfMaterial.m_sngShininess);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glLineWidth(2);
    for (const KvFacet& objFacet : m_arrObjFacets.m_vecItems) {
        const KvPoint3DF* arrCorner[4];
        if (!Corners(arrPoints, objFacet, arrCorner))
            continue;
        glBegin(GL_LINE_STRIP);
        for (const KvPoint3DF* p : arrCorner)
            Vertex(*p);
        // The first corner is repeated to close the outline, so five vertices give four edges.
        Vertex(*arrCorner[0]);
        glEnd();
    }
    glLineWidth(1);
    // Fill mode, line width 1 and lighting are what later items find, whatever was set before this
    // call.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_LIGHTING);
}

void GM_Mesh::DrawPoints() {}

} // namespace KvOpenGL
} // namespace KV
