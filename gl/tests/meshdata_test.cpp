// Mesh and polyline data: boxes, counts, copies, comparisons, the null
// point and rounding.

#include <gtest/gtest.h>

#include "kvgl/GM_Mesh.h"
#include "kvgl/GM_Polyline.h"

using KV::KvCore::KvAABox;
using KV::KvCore::KvPoint3DF;
using namespace KV::KvOpenGL;

namespace {

// The bounds come as a minimum and maximum for x, then y, then z, the order the KvAABox
// constructor takes here.
void ExpectBox(const KvAABox& b, double x0, double x1, double y0, double y1, double z0, double z1)
{
    EXPECT_DOUBLE_EQ(b.m_dblXMin, x0);
    EXPECT_DOUBLE_EQ(b.m_dblXMax, x1);
    EXPECT_DOUBLE_EQ(b.m_dblYMin, y0);
    EXPECT_DOUBLE_EQ(b.m_dblYMax, y1);
    EXPECT_DOUBLE_EQ(b.m_dblZMin, z0);
    EXPECT_DOUBLE_EQ(b.m_dblZMax, z1);
}

// The facets exist to be counted. Their numbers need not refer to existing points: a mesh of one
// point and two facets is fine for these tests.
GM_Mesh MeshOf(std::initializer_list<KvPoint3DF> arrPoints, unsigned int uintFacets)
{
    GM_Mesh objMesh;
    for (const KvPoint3DF& p : arrPoints)
        objMesh.m_arrObjPoints.push_back(p);
    for (unsigned int i = 0; i < uintFacets; ++i)
        objMesh.m_arrObjFacets.push_back(KvFacet{0, i, 0, 0});
    return objMesh;
}

} // namespace

TEST(MeshData, TypeNamesAndBoxes)
{
    // The points span x from -1 to 1, y from 0 to 5 and z from 0 to 7. Asking for the box here
    // also fills the cache that the last check on this mesh reads.
    GM_Mesh objMesh = MeshOf({{1, 2, 3}, {-1, 5, 0}, {0, 0, 7}}, 0);
    EXPECT_EQ(objMesh.Get_strType(), "GM_Mesh");
    ExpectBox(objMesh.GetSelectionBox(), -1, 1, 0, 5, 0, 7);

    // Without points, or with the update flag clear, the cached box stays.
    GM_Mesh objEmpty;
    objEmpty.Set_objBoundingBox(KvAABox(1, 2, 3, 4, 5, 6));
    ExpectBox(objEmpty.GetBoundingBox(), 1, 2, 3, 4, 5, 6);
    // With the flag still set, the point added next would stretch the box to 100 on each axis.
    objMesh.Set_blnBoxUpdate(false);
    objMesh.m_arrObjPoints.push_back(KvPoint3DF(100, 100, 100));
    ExpectBox(objMesh.GetBoundingBox(), -1, 1, 0, 5, 0, 7);

    GM_Polyline objLine;
    EXPECT_EQ(objLine.Get_strType(), "GM_Polyline");
    for (KvPoint3DF p : {KvPoint3DF(0, -2, 1), KvPoint3DF(4, 3, -1)})
        objLine.PushBack(p);
    ExpectBox(objLine.GetSelectionBox(), 0, 4, -2, 3, -1, 1);
}

TEST(MeshData, ClearKeepsFacetsAndCopiesTakePointsAndFacets)
{
    GM_Mesh objMesh = MeshOf({{0, 0, 0}, {1, 0, 0}}, 3);
    objMesh.Set_strName("source");
    // Clear empties the point list alone, so the three facets outlive the points.
    objMesh.Clear();
    EXPECT_EQ(objMesh.SizePoints(), 0u);
    EXPECT_EQ(objMesh.SizeFacets(), 3u);

    GM_Mesh objTwo = MeshOf({{0, 0, 0}}, 2);
    GM_Mesh objThree = MeshOf({{5, 5, 5}, {6, 6, 6}}, 3);
    objThree.Set_strName("target");
    // Assignment replaces both lists, down from three facets to two and from two points to one,
    // but the target keeps its own name.
    objThree = objTwo;
    EXPECT_EQ(objThree.SizeFacets(), 2u);
    EXPECT_EQ(objThree.SizePoints(), 1u);
    EXPECT_EQ(objThree.Get_strName(), "target");
    // Self-assignment must not empty the lists before copying from them.
    objThree = objThree;
    EXPECT_EQ(objThree.SizeFacets(), 2u);

    GM_Mesh objCopy(objTwo);
    EXPECT_EQ(objCopy.SizePoints(), 1u);
    EXPECT_EQ(objCopy.SizeFacets(), 2u);
    EXPECT_EQ(objCopy.Get_strType(), "GM_Mesh");
}

TEST(MeshData, ComparisonsLookAtPointsOnly)
{
    // One facet against four makes no difference as long as the points agree in number and value.
    EXPECT_TRUE(MeshOf({{0, 0, 0}, {1, 2, 3}}, 1) == MeshOf({{0, 0, 0}, {1, 2, 3}}, 4));
    EXPECT_TRUE(MeshOf({{0, 0, 0}}, 0) != MeshOf({{0, 0, 0}, {1, 2, 3}}, 0));
    EXPECT_TRUE(MeshOf({{0, 0, 0}}, 0) != MeshOf({{0, 0, 1}}, 0));

    GM_Polyline a;
    GM_Polyline b;
    KvPoint3DF p(1, 2, 3);
    a.PushBack(p);
    EXPECT_TRUE(a != b);
    b.PushBack(p);
    EXPECT_TRUE(a == b);
    GM_Polyline objCopy(a);
    EXPECT_TRUE(objCopy == a);
    // Emptied first, so that the single point counted below must have come from the assignment.
    b.Clear();
    b = a;
    EXPECT_EQ(b.Size(), 1u);
}

TEST(MeshData, PolylineNullPointAndRounding)
{
    GM_Polyline objLine;
    for (KvPoint3DF p : {KvPoint3DF(1.25, -1.25, 0.04), KvPoint3DF(2, 2, 2), KvPoint3DF(3, 3, 3)})
        objLine.PushBack(p);
    EXPECT_EQ(objLine.At(5), KvPoint3DF(0, 0, 0));
    objLine.At(5) = KvPoint3DF(9, 9, 9);
    EXPECT_EQ(objLine.At(3), KvPoint3DF(9, 9, 9));
    EXPECT_EQ(objLine.At(1), KvPoint3DF(2, 2, 2));

    // Rounds in place to one decimal, with halves going away from zero: 1.25 becomes 1.3, -1.25
    // becomes -1.3 and 0.04 becomes 0.
    objLine.Round(1);
    EXPECT_DOUBLE_EQ(objLine.At(0).x, 1.3);
    EXPECT_DOUBLE_EQ(objLine.At(0).y, -1.3);
    EXPECT_DOUBLE_EQ(objLine.At(0).z, 0.0);
}
