// Mesh and polyline passes as GL emits them: face normals, closed face
// outlines, open strips, the empty cases and faces with bad corners.

#include <gtest/gtest.h>

#include <vector>

#include "FeedbackWindow.h"
#include "kvgl/GM_Mesh.h"
#include "kvgl/GM_Polyline.h"

using KV::KvCore::KvPoint3DF;
using namespace KV::KvOpenGL;
using kvgltest::FeedbackItem;

namespace {

// Runs mesh and polyline draw passes in the feedback window and checks the primitives and GL state
// they leave. The probe opens the mesh's two passes so that each can be called alone, while
// RenderModelItem covers the whole route. Fill writes points and facets straight into the mesh,
// Items runs a drawing and returns what GL emitted, and Count picks out one kind of token. The GL
// queries are made after the drawing, since the current normal, matrix depth and polygon mode
// outlast it.
class MeshProbe : public GM_Mesh {
public:
    using GM_Mesh::DrawCurves;
    using GM_Mesh::DrawSurfaces;
};

class MeshDraw : public kvgltest::FeedbackWindow {
protected:
    // Appends without checking, so a facet may name a corner that has no point; the bad-face cases
    // depend on that. A second call would extend the mesh, not replace it.
    static void Fill(GM_Mesh& objMesh, std::initializer_list<KvPoint3DF> arrPoints,
                     std::initializer_list<KvFacet> arrFacets)
    {
        for (const KvPoint3DF& p : arrPoints)
            objMesh.m_arrObjPoints.push_back(p);
        for (const KvFacet& f : arrFacets)
            objMesh.m_arrObjFacets.push_back(f);
    }
    static std::vector<float> CurrentNormal()
    {
        // GL writes three floats for this query, so the vector needs its full size beforehand.
        std::vector<float> arrNormal(3);
        glGetFloatv(GL_CURRENT_NORMAL, arrNormal.data());
        return arrNormal;
    }
    static GLint Depth()
    {
        GLint intDepth = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &intDepth);
        return intDepth;
    }
    // Comparing floats exactly is sound here: feedback tokens are small whole numbers, which a
    // float holds without rounding.
    static size_t Count(const std::vector<FeedbackItem>& arrItems, GLfloat fltKind)
    {
        size_t n = 0;
        for (const FeedbackItem& objItem : arrItems)
            n += objItem.fltKind == fltKind;
        return n;
    }
};

} // namespace

TEST_F(MeshDraw, FaceNormalsAreTheCrossOfTheFirstEdges)
{
    CURRENT_OR_SKIP();
    // A culled face leaves no feedback token, so the triangle count would then depend on which way
    // the face points.
    glDisable(GL_CULL_FACE);
    struct Case {
        const char* szWhat;
        KvPoint3DF arrCorners[4];
        std::vector<float> arrNormal;
    };
    // For the last case, edge (2, 0, 0) crossed with edge (0, 3, 0) gives (0, 0, 6), twice three
    // and not unit length. Collinear corners give a zero normal, yet the face is still drawn.
    const Case arrCases[] = {
        {"unit square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 0, 1}},
        {"collinear first corners", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}}, {0, 0, 0}},
        {"not normalised", {{0, 0, 0}, {2, 0, 0}, {2, 3, 0}, {0, 3, 0}}, {0, 0, 6}},
    };
    for (const Case& c : arrCases) {
        SCOPED_TRACE(c.szWhat);
        MeshProbe objMesh;
        Fill(objMesh, {c.arrCorners[0], c.arrCorners[1], c.arrCorners[2], c.arrCorners[3]}, {KvFacet{0, 1, 2, 3}});
        // No case expects this value, so a pass that sets no normal fails instead of matching what
        // the previous case left.
        glNormal3f(9, 9, 9);
        const std::vector<FeedbackItem> arrItems = Items([&] { objMesh.DrawSurfaces(); });
        EXPECT_EQ(CurrentNormal(), c.arrNormal);
        // Mesa hands a quad back as two triangles.
        EXPECT_EQ(Count(arrItems, GL_POLYGON_TOKEN), 2u);
    }
}

TEST_F(MeshDraw, OutlinesAreClosedPerFaceAndPolylinesOpen)
{
    CURRENT_OR_SKIP();
    MeshProbe objMesh;
    // The faces share the edge between corners 1 and 2. It is drawn once for each face, which
    // makes eight segments and not seven.
    Fill(objMesh, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}},
         {KvFacet{0, 1, 2, 3}, KvFacet{1, 4, 5, 2}});
    const std::vector<FeedbackItem> arrLines = Items([&] { objMesh.RenderModelItem(KvViewpoint(), Shaded); });
    // Counts items of every kind, so a stray polygon fails too. It must stop the test, because the
    // checks below index up to item 7.
    ASSERT_EQ(arrLines.size(), 8u);
    // Each face: four segments, the last back to its first corner.
    for (auto [f, x] : {std::pair{0u, 0.0f}, std::pair{4u, 1.0f}}) {
        EXPECT_NEAR(arrLines[f].arrVertices[0][0], x, 1e-3);
        EXPECT_NEAR(arrLines[f].arrVertices[0][1], 0, 1e-3);
        EXPECT_NEAR(arrLines[f + 3].arrVertices[1][0], arrLines[f].arrVertices[0][0], 1e-3);
        EXPECT_NEAR(arrLines[f + 3].arrVertices[1][1], arrLines[f].arrVertices[0][1], 1e-3);
    }
    // Curve colour (0, 0, 0) unless set; the passes leave lighting on.
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    // GL returns two modes, front and back, so the array needs both places.
    GLint arrMode[2] = {0, 0};
    glGetIntegerv(GL_POLYGON_MODE, arrMode);
    EXPECT_EQ(arrMode[0], GL_FILL);

    GM_Polyline objLine;
    for (KvPoint3DF p : {KvPoint3DF(0, 0, 0), KvPoint3DF(5, 0, 0), KvPoint3DF(5, 5, 0)})
        objLine.PushBack(p);
    const std::vector<FeedbackItem> arrStrip = Items([&] { objLine.RenderModelItem(KvViewpoint(), Shaded); });
    // Three points give two segments; a closed outline would give a third, back to the origin.
    ASSERT_EQ(arrStrip.size(), 2u);
    EXPECT_NEAR(arrStrip[1].arrVertices[1][0], 5, 1e-3);
    EXPECT_NEAR(arrStrip[1].arrVertices[1][1], 5, 1e-3);

    // A single point: one strip of one vertex, which draws no segment.
    GM_Polyline objOne;
    KvPoint3DF p(1, 1, 1);
    objOne.PushBack(p);
    EXPECT_TRUE(Items([&] { objOne.RenderModelItem(KvViewpoint(), Shaded); }).empty());
}

TEST_F(MeshDraw, EmptyClearedAndBadFacesDrawNothingAndKeepTheStack)
{
    CURRENT_OR_SKIP();
    glDisable(GL_CULL_FACE);
    MeshProbe objNoFacets;
    Fill(objNoFacets, {{0, 0, 0}, {1, 0, 0}}, {});
    MeshProbe objCleared;
    Fill(objCleared, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {KvFacet{0, 1, 2, 3}});
    objCleared.Clear();
    MeshProbe objBadIndex;
    // Index 4 is the first one past four points. The expected two triangles and four lines are
    // those of the second facet alone: the bad face is left out whole and the good one after it is
    // still drawn.
    Fill(objBadIndex, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {KvFacet{0, 1, 2, 4}, KvFacet{0, 1, 2, 3}});
    MeshProbe objHuge;
    // The largest 32-bit index: adding one to it wraps to 0, so a bounds check written that way
    // would let it through.
    Fill(objHuge, {{0, 0, 0}}, {KvFacet{0, 0xFFFFFFFFu, 0, 0}});
    struct Case {
        const char* szWhat;
        MeshProbe* ptrMesh;
        size_t uintTriangles;
        size_t uintLines;
    };
    for (const Case& c : {Case{"no facets", &objNoFacets, 0, 0}, Case{"cleared", &objCleared, 0, 0},
                          Case{"index past the points", &objBadIndex, 2, 4}, Case{"huge index", &objHuge, 0, 0}}) {
        SCOPED_TRACE(c.szWhat);
        // Taken before both passes, so a push without its pop in either one shows as a difference.
        const GLint intDepth = Depth();
        std::vector<FeedbackItem> arrSurfaces;
        std::vector<FeedbackItem> arrCurves;
        EXPECT_NO_THROW(arrSurfaces = Items([&] { c.ptrMesh->DrawSurfaces(); }));
        EXPECT_NO_THROW(arrCurves = Items([&] { c.ptrMesh->DrawCurves(); }));
        EXPECT_EQ(Count(arrSurfaces, GL_POLYGON_TOKEN), c.uintTriangles);
        EXPECT_EQ(Count(arrCurves, GL_LINE_TOKEN), c.uintLines);
        EXPECT_EQ(Depth(), intDepth);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}
