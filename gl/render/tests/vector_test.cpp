// The arrow, built here from its source as it is kept inside the library:
// its head's ring, its box and signal, its shaft's direction in feedback,
// the render modes, and the counts and directions that once went wrong.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "FeedbackWindow.h"
#include "GM_Vector.h"
#include "kelbase/KelHasSlots.h"

using KV::KvCore::KvAABox;
using KV::KvCore::KvPoint3DF;
using namespace KV::KvOpenGL;
using kvgltest::FeedbackItem;

namespace {

// Checks the arrow's computed head ring through its setters alone, and its drawing through
// feedback. The plain tests need no GL: setting an end point or slice count rebuilds the ring at
// once, and the probe exposes the ring and its centre for ExpectRing to measure. The fixture tests
// draw the shaft alone or the whole item, then reduce the feedback to extents or to counts of
// polygons and other items.
class VectorProbe : public GM_Vector {
public:
    using GM_Vector::DrawCylinderSurfaces;
    using GM_Vector::m_arrObjConePoints;
    using GM_Vector::m_objConeBase;
};

// Receives the modified signal; the base class is what lets a signal connect to its method.
struct Counter : KEL::KelHasSlots {
    int m_intCount = 0;
    void Count() { ++m_intCount; }
};

// Unit length matters to ExpectRing: the dot product with a unit axis is a distance along the
// arrow, so its tolerance is a length.
KvPoint3DF Direction(double x, double y, double z)
{
    const KvPoint3DF p(x, y, z);
    return p.Normalize();
}

// Every ring point lies at the radius from the centre, in the plane
// through the centre across the arrow.
void ExpectRing(const VectorProbe& v, const KvPoint3DF& objAxis, double dblRadius)
{
    // An empty ring runs no check here, so its size has to be asserted separately.
    for (const KvPoint3DF& p : v.m_arrObjConePoints) {
        const KvPoint3DF d = p - v.m_objConeBase;
        EXPECT_NEAR(d.Mag(), dblRadius, 1e-6);
        EXPECT_NEAR(d * objAxis, 0, 1e-6);
    }
}

class VectorDraw : public kvgltest::FeedbackWindow {
protected:
    // The extent of every vertex of a drawing along each axis.
    static void Extents(const std::vector<FeedbackItem>& arrItems, float (&arrMin)[3], float (&arrMax)[3])
    {
        // Started the wrong way round so that the first vertex replaces both. With no vertices
        // they stay at 1e9 and -1e9.
        std::fill(arrMin, arrMin + 3, 1e9f);
        std::fill(arrMax, arrMax + 3, -1e9f);
        for (const FeedbackItem& objItem : arrItems)
            for (const std::vector<float>& v : objItem.arrVertices)
                for (int k = 0; k < 3; ++k) {
                    arrMin[k] = std::min(arrMin[k], v[k]);
                    arrMax[k] = std::max(arrMax[k], v[k]);
                }
    }
};

} // namespace

TEST(Vector, RingFollowsTheSlicesAndTheArrow)
{
    VectorProbe v;
    EXPECT_EQ(v.Get_strType(), "KvObject");
    EXPECT_TRUE(v.m_arrObjConePoints.empty());
    v.Set_objEndPoint(KvPoint3DF(0, 0, 1));
    // The centre lies 0.05 short of the tip. The expected value is a float widened to double,
    // about 1e-8 away from the double 0.95, so writing plain 0.95 would name a different number.
    EXPECT_EQ(v.m_objConeBase, KvPoint3DF(0, 0, static_cast<double>(0.95f)));
    EXPECT_EQ(v.m_arrObjConePoints.size(), 11u);
    ExpectRing(v, KvPoint3DF(0, 0, 1), 0.05);
    for (const KvPoint3DF& p : v.m_arrObjConePoints)
        EXPECT_NEAR(p.z, 0.95, 1e-6);
    // The size is not always slices plus one: 8 gives 9 points but 12 gives 12. Each call replaces
    // the ring, so the sizes don't add up.
    for (auto [intSlices, uintPoints] : {std::pair{8, 9u}, std::pair{12, 12u}}) {
        v.Set_intSlices(intSlices);
        EXPECT_EQ(v.m_arrObjConePoints.size(), uintPoints) << intSlices;
    }
    // Counts that never step the angle round give no ring at all.
    for (int intSlices : {0, -1, -1000}) {
        // The first pass starts from the 12 points left above, so an empty result also shows that
        // the old ring was dropped.
        v.Set_intSlices(intSlices);
        EXPECT_TRUE(v.m_arrObjConePoints.empty()) << intSlices;
    }

    // Straight down z the ring still has its radius.
    VectorProbe objDown;
    objDown.Set_objEndPoint(KvPoint3DF(0, 0, -1));
    ASSERT_EQ(objDown.m_arrObjConePoints.size(), 11u);
    // The axis may point the opposite way to the arrow, since only a zero dot product is tested.
    ExpectRing(objDown, KvPoint3DF(0, 0, 1), 0.05);
    // Nearly so too.
    VectorProbe objNearlyDown;
    // About half a degree off z, where a cross product with the z axis is very short; used without
    // normalising, it would shrink the ring.
    objNearlyDown.Set_objEndPoint(KvPoint3DF(0.01, 0, -1));
    ExpectRing(objNearlyDown, Direction(0.01, 0, -1), 0.05);

    VectorProbe objSide;
    objSide.Set_objEndPoint(KvPoint3DF(1, 2, -3));
    // This arrow is about 3.74 long, yet the radius stays 0.05: it does not scale with length.
    ExpectRing(objSide, Direction(1, 2, -3), 0.05);
}

TEST(Vector, SettersStoreSignalAndBoxTheEnds)
{
    GM_Vector v;
    Counter objCounter;
    // Connected before the first setter, so the six calls below must give exactly six signals.
    v.m_sigGeomModified.SlotConnect(&objCounter, &Counter::Count);
    v.Set_objStartPoint(KvPoint3DF(1, 2, 3));
    v.Set_objEndPoint(KvPoint3DF(-1, 5, 0));
    v.Set_dblRadius(0.5);
    v.Set_dblConeRadius(0.25);
    v.Set_dblConeLength(2);
    v.Set_intSlices(6);
    EXPECT_EQ(objCounter.m_intCount, 6);
    EXPECT_EQ(v.Get_dblRadius(), 0.5);
    EXPECT_EQ(v.Get_dblConeRadius(), 0.25);
    EXPECT_EQ(v.Get_dblConeLength(), 2);
    EXPECT_EQ(v.Get_intSlices(), 6);
    // The ends are sorted axis by axis: x runs from 1 to -1 and becomes -1 to 1. The radius of 0.5
    // does not widen the box, or x would reach 1.5.
    const KvAABox b = v.GetSelectionBox();
    EXPECT_EQ(b.m_dblXMin, -1);
    EXPECT_EQ(b.m_dblXMax, 1);
    EXPECT_EQ(b.m_dblYMin, 2);
    EXPECT_EQ(b.m_dblYMax, 5);
    EXPECT_EQ(b.m_dblZMin, 0);
    EXPECT_EQ(b.m_dblZMax, 3);
}

TEST_F(VectorDraw, ShaftRunsAlongTheArrowDownZToo)
{
    CURRENT_OR_SKIP();
    glDisable(GL_CULL_FACE);
    struct Case {
        const char* szWhat;
        KvPoint3DF objEnd;
        float arrMin[3];
        float arrMax[3];
    };
    const float r = 0.011f;
    const Case arrCases[] = {
        {"along x", {1, 0, 0}, {-r, -r, -r}, {1 + r, r, r}},
        {"up z", {0, 0, 1}, {-r, -r, 0}, {r, r, 1}},
        {"down z", {0, 0, -1}, {-r, -r, -1}, {r, r, 0}},
    };
    for (const Case& c : arrCases) {
        SCOPED_TRACE(c.szWhat);
        VectorProbe v;
        v.Set_objEndPoint(c.objEnd);
        float arrMin[3];
        float arrMax[3];
        // Only the shaft's pass runs, so the wider head can't stretch the extents.
        Extents(Items([&] { v.DrawCylinderSurfaces(); }), arrMin, arrMax);
        for (int k = 0; k < 3; ++k) {
            // These bounds are one-sided: a shaft that is too short, or not drawn at all, still
            // meets them.
            EXPECT_GE(arrMin[k], c.arrMin[k] - 1e-3) << k;
            EXPECT_LE(arrMax[k], c.arrMax[k] + 1e-3) << k;
        }
        // The shaft reaches its end along the arrow.
        const int intAxis = c.objEnd.x != 0 ? 0 : 2;
        // Catches what the bounds miss. For "down z" the axis is 2 and the minimum must be near
        // -1; an empty drawing would leave 1e9 there.
        EXPECT_NEAR(c.objEnd[intAxis] > 0 ? arrMax[intAxis] : arrMin[intAxis], c.objEnd[intAxis], 2e-3);
    }
}

TEST_F(VectorDraw, RenderModesInvisibleAndEmptyHeads)
{
    CURRENT_OR_SKIP();
    glDisable(GL_CULL_FACE);
    // Draws afresh on each call and returns polygons first, everything else second.
    auto fnKinds = [&](GM_Vector& v, KvRenderMode objMode) {
        size_t arrCount[2] = {0, 0};
        for (const FeedbackItem& objItem : Items([&] { v.RenderModelItem(KvViewpoint(), objMode); }))
            ++arrCount[objItem.fltKind == GL_POLYGON_TOKEN ? 0 : 1];
        return std::pair{arrCount[0], arrCount[1]};
    };
    GM_Vector v;
    v.Set_objEndPoint(KvPoint3DF(0, 0, 5));
    EXPECT_EQ(fnKinds(v, CurvesOnly).first, 0u);
    EXPECT_GT(fnKinds(v, CurvesOnly).second, 0u);
    EXPECT_GT(fnKinds(v, Shaded).first, 0u);
    EXPECT_EQ(fnKinds(v, Shaded).second, 0u);
    EXPECT_GT(fnKinds(v, ShadedWithCurves).first, 0u);
    EXPECT_GT(fnKinds(v, ShadedWithCurves).second, 0u);
    EXPECT_EQ(fnKinds(v, ShadeSelected).first, 0u);
    v.Set_blnSelected(true);
    EXPECT_GT(fnKinds(v, ShadeSelected).first, 0u);
    // The item is still selected here, so being invisible has to win over both selection and mode.
    v.Set_blnVisible(false);
    EXPECT_EQ(fnKinds(v, ShadedWithCurves), (std::pair<size_t, size_t>{0, 0}));

    // A head never computed, or without slices, is left out: only the shaft.
    GM_Vector objFresh;
    EXPECT_EQ(fnKinds(objFresh, CurvesOnly).second, 1u);
    GM_Vector objNoSlices;
    objNoSlices.Set_objEndPoint(KvPoint3DF(0, 0, 5));
    // Set after the end point, which has already built a ring, so this also covers a head that is
    // taken away again.
    objNoSlices.Set_intSlices(0);
    EXPECT_EQ(fnKinds(objNoSlices, CurvesOnly).second, 1u);
    while (glGetError() != GL_NO_ERROR) {
    }
}
