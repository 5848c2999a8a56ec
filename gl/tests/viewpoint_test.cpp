// Camera record, hit record, enumeration texts, look-at matrix, ray tests
// and the pixel <-> world conversions of the 3-D views.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kvgl/KvOpenGLMath.h"
#include "kvgl/KvOriginType.h"
#include "kvgl/KvPlaneType.h"
#include "kvgl/KvProjectionMode.h"
#include "kvgl/KvRenderMode.h"
#include "kvgl/KvViewpoint.h"
#include "kvplatform/win32.h"

using KV::KvCore::KvAABox;
using KV::KvCore::KvPoint3DF;
using KV::KvCore::KvPoint3DI;
using namespace KV::KvOpenGL;

namespace {

// Compares with EXPECT, not ASSERT, so one wrong coordinate does not hide the other two.
void ExpectPoint(const KvPoint3DF& objActual, double x, double y, double z, double dblTolerance = 1e-9)
{
    EXPECT_NEAR(objActual.x, x, dblTolerance);
    EXPECT_NEAR(objActual.y, y, dblTolerance);
    EXPECT_NEAR(objActual.z, z, dblTolerance);
}

template <class E>
std::string Text(int intValue)
{
    // A marker text: if the conversion writes nothing, "unset" comes back and the row fails
    // instead of passing by chance.
    std::string strOut = "unset";
    KEL::enumToString<E>(static_cast<E>(intValue), strOut);
    return strOut;
}

// The reverse of Text(). The result goes back as an int so that enumerations of different types
// fit in one table.
template <class E>
int Value(const std::string& strText)
{
    // The output starts at -7, so a lookup that leaves it untouched on an unknown text shows up as
    // a mismatch.
    E objOut = static_cast<E>(-7);
    KEL::stringToEnum<E>(strText, objOut);
    return static_cast<int>(objOut);
}

// The viewpoint the mirror tests use: identity matrices and a viewport.
KvViewpoint IdentityView(int32_t x, int32_t y, int32_t w, int32_t h)
{
    // A new viewpoint has matrices full of zeros, so writing the diagonal, indices 0, 5, 10 and
    // 15, is enough to make both of them identities.
    KvViewpoint objView;
    for (int i = 0; i < 4; ++i) {
        objView.m_arrModelView[5 * i] = 1;
        objView.m_arrProjection[5 * i] = 1;
    }
    objView.m_arrViewport[0] = x;
    objView.m_arrViewport[1] = y;
    objView.m_arrViewport[2] = w;
    objView.m_arrViewport[3] = h;
    return objView;
}

// Distance of a point from the ray (origin, unit direction).
double DistanceFromRay(const KvPoint3DF& objPoint, const KvPoint3DF& objOrigin, const KvPoint3DF& objDirection)
{
    KvPoint3DF objToPoint = objPoint - objOrigin;
    // The cross product's length is |objToPoint| times the sine of the angle, which is the
    // distance only while the direction has length 1. For offset (3, 4, 0) and direction (1, 0, 0)
    // it is 4. The line counts in both directions, so a point behind the origin is not told apart.
    return (objToPoint ^ objDirection).Mag();
}

} // namespace

TEST(Viewpoint, DefaultsAndCopies)
{
    KvViewpoint objView;
    EXPECT_EQ(objView.m_strName, "");
    ExpectPoint(objView.m_objUp, 0, 0, 1);
    ExpectPoint(objView.m_objEye, 0, 0, 0);
    ExpectPoint(objView.m_objXAxis, 1, 0, 0);
    ExpectPoint(objView.m_objYAxis, 0, 1, 0);
    ExpectPoint(objView.m_objZAxis, 0, 0, 1);
    EXPECT_EQ(objView.m_sngFOV, 45.0f);
    EXPECT_EQ(objView.m_sngNear, 0.1f);
    EXPECT_EQ(objView.m_sngFar, 1000.0f);
    EXPECT_EQ(objView.m_sngWidth, 740.0f);
    EXPECT_EQ(objView.m_sngHeight, 480.0f);
    EXPECT_EQ(objView.m_ptrPainter, nullptr);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(objView.m_arrViewport[i], 0);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(objView.m_arrModelView[i], 0.0);
        EXPECT_EQ(objView.m_arrProjection[i], 0.0);
    }

    // Changes a string, a point, an integer array and a matrix, so the copies are checked for
    // different kinds of member.
    objView.m_strName = "Front";
    objView.m_objEye.Set(1, 2, 3);
    objView.m_arrViewport[2] = 451;
    objView.m_arrProjection[15] = 2;
    KvViewpoint objCopy(objView);
    KvViewpoint objAssigned;
    objAssigned = objView;
    // Copy construction and assignment are separate paths, so both results go through the same
    // checks.
    for (const KvViewpoint* ptrView : {&objCopy, &objAssigned}) {
        EXPECT_EQ(ptrView->m_strName, "Front");
        ExpectPoint(ptrView->m_objEye, 1, 2, 3);
        EXPECT_EQ(ptrView->m_arrViewport[2], 451);
        EXPECT_EQ(ptrView->m_arrProjection[15], 2.0);
    }

    KvHitRecord objHit;
    // -1 stands for no index. The ray test below leaves it there even on a hit, so the index is
    // not a sign of one; m_blnHit is.
    EXPECT_EQ(objHit.m_intIndex, -1);
    EXPECT_FALSE(objHit.m_blnHit);
    EXPECT_EQ(objHit.m_dblDistance, 0.0);
}

TEST(Viewpoint, EnumerationTexts)
{
    // Converts values inside and outside the lists. A value past the end takes a fixed default
    // text: render modes end at 6, so 7 and -1 both give "ShadedWithCurves", and origin 9 gives
    // "CENTROID".
    struct Row {
        std::string strWhat;
        std::string strActual;
        std::string strExpected;
    };
    const std::vector<Row> arrRows = {
        {"render 0", Text<KvRenderMode>(0), "CurvesOnly"},
        {"render 6", Text<KvRenderMode>(6), "ShadeSelected"},
        {"render 7", Text<KvRenderMode>(7), "ShadedWithCurves"},
        {"render -1", Text<KvRenderMode>(-1), "ShadedWithCurves"},
        {"projection 0", Text<KvProjectionMode>(0), "Perspective"},
        {"projection 5", Text<KvProjectionMode>(5), "Orthographic"},
        {"plane 2", Text<KvPlaneType>(2), "YZPLANE"},
        {"plane 3", Text<KvPlaneType>(3), "CUSTOMPLANE"},
        {"plane 4", Text<KvPlaneType>(4), "CUSTOMPLANE"},
        {"origin 1", Text<KvOriginType>(1), "BOTTOMCENTROID"},
        {"origin 2", Text<KvOriginType>(2), "TOPCENTROID"},
        {"origin 9", Text<KvOriginType>(9), "CENTROID"},
    };
    for (const Row& objRow : arrRows)
        EXPECT_EQ(objRow.strActual, objRow.strExpected) << objRow.strWhat;

    // Matching is exact and depends on case: "shaded" falls back to ShadedWithCurves, while
    // "Shaded" is found. "ShadedBoundary" must not stop at its beginning, "Shaded".
    struct Back {
        std::string strWhat;
        int intActual;
        int intExpected;
    };
    const std::vector<Back> arrBack = {
        {"shaded", Value<KvRenderMode>("shaded"), ShadedWithCurves},
        {"Shaded", Value<KvRenderMode>("Shaded"), Shaded},
        {"ShadedBoundary", Value<KvRenderMode>("ShadedBoundary"), ShadedBoundary},
        {"render empty", Value<KvRenderMode>(""), ShadedWithCurves},
        {"Perspective", Value<KvProjectionMode>("Perspective"), Perspective},
        {"projection empty", Value<KvProjectionMode>(""), Orthographic},
        {"XZPLANE", Value<KvPlaneType>("XZPLANE"), XZPLANE},
        {"plane empty", Value<KvPlaneType>(""), CUSTOMPLANE},
        {"TOPCENTROID", Value<KvOriginType>("TOPCENTROID"), TOPCENTROID},
        {"origin empty", Value<KvOriginType>(""), CENTROID},
        {"origin lower case", Value<KvOriginType>("topcentroid"), CENTROID},
    };
    for (const Back& objRow : arrBack)
        EXPECT_EQ(objRow.intActual, objRow.intExpected) << objRow.strWhat;
}

TEST(Viewpoint, RayAgainstUnitBox)
{
    // The distance is measured to the entry face and is 0 for a miss as well as for a start inside
    // or on the box, so it means something only together with blnHit.
    struct Ray {
        std::string strWhat;
        KvPoint3DF objOrigin;
        KvPoint3DF objDirection;
        bool blnHit;
        double dblDistance;
    };
    // From x = -5 the face at x = 0 is 5 away; from z = 5 the face at z = 1 is 4 away. Rays along
    // one axis have zero components on the other two, where the origin alone decides whether the
    // box can be reached.
    const std::vector<Ray> arrRays = {
        {"inside", KvPoint3DF(0.5, 0.5, 0.5), KvPoint3DF(1, 0, 0), true, 0},
        {"on the surface", KvPoint3DF(1, 0.5, 0.5), KvPoint3DF(1, 0, 0), true, 0},
        {"towards the box", KvPoint3DF(-5, 0.5, 0.5), KvPoint3DF(1, 0, 0), true, 5},
        {"away from the box", KvPoint3DF(-5, 0.5, 0.5), KvPoint3DF(-1, 0, 0), false, 0},
        {"box behind", KvPoint3DF(1.5, 0.5, 0.5), KvPoint3DF(1, 1, 0), false, 0},
        {"down z only", KvPoint3DF(0.5, 0.5, 5), KvPoint3DF(0, 0, -1), true, 4},
        {"zero direction outside", KvPoint3DF(2, 2, 2), KvPoint3DF(0, 0, 0), false, 0},
    };
    KvAABox objBox(0, 1, 0, 1, 0, 1);
    // Each row is copied, so the call gets points it may change while the table stays const.
    for (Ray objRay : arrRays) {
        KvHitRecord objHit = RayIntersectAABB(objRay.objOrigin, objRay.objDirection, objBox);
        EXPECT_EQ(objHit.m_intIndex, -1) << objRay.strWhat;
        EXPECT_EQ(objHit.m_blnHit, objRay.blnHit) << objRay.strWhat;
        EXPECT_NEAR(objHit.m_dblDistance, objRay.dblDistance, 1e-12) << objRay.strWhat;
    }

    // -1 + 1.4 rounds to just below 0.4: the entry face still counts.
    KvPoint3DF objOrigin(0, 0, -1);
    KvPoint3DF objDirection(0, 0, 1);
    KvAABox objThin(-0.1, 0.1, -0.1, 0.1, 0.4, 0.6);
    // Checks the premise: if the sum reached 0.4 on some platform, the hit below would say nothing
    // about rounding.
    ASSERT_LT(objOrigin.z + 1.4 * objDirection.z, 0.4);
    KvHitRecord objHit = RayIntersectAABB(objOrigin, objDirection, objThin);
    EXPECT_TRUE(objHit.m_blnHit);
    EXPECT_NEAR(objHit.m_dblDistance, 1.4, 1e-12);
}

// The matrix is stored row by row. The first row is the unit direction from eye to target, (-10,
// -10, -5) / 15, and its fourth value is minus that row times the eye: 20/3 + 20/3 + 5/3 = 15.
TEST(Viewpoint, LookAtMatrixRows)
{
    KvViewpoint objView;
    objView.m_objEye.Set(10, 10, 5);
    double m[16];
    LookAtMatrix(objView, m);
    const double arrFirst[4] = {-2.0 / 3, -2.0 / 3, -1.0 / 3, 15};
    const double arrLast[4] = {0, 0, 0, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(m[i], arrFirst[i], 1e-12) << i;
        EXPECT_EQ(m[12 + i], arrLast[i]) << i;
    }
    // The side row is up x f, horizontal; the third is the corrected up.
    EXPECT_NEAR(m[6], 0, 1e-12);
    EXPECT_NEAR(m[4] * m[8] + m[5] * m[9] + m[6] * m[10], 0, 1e-12);
    EXPECT_GT(m[10], 0);

    // A null output must be accepted. There is nothing to compare; the test only has to get past
    // the call.
    LookAtMatrix(objView, nullptr);
}

TEST(Viewpoint, PixelsAndRaysShareTheWindowMirror)
{
    struct Case {
        int32_t intX;
        int32_t intY;
        long lngPixel;
    };
    // The world origin falls in the middle of the viewport: 50 + 451 / 2 = 275.5 and 0 + 451 / 2 =
    // 225.5, expected as the whole pixels 275 and 225. The middle is its own mirror image, so x
    // and y agree.
    for (const Case& objCase : {Case{50, 50, 275}, Case{0, 0, 225}}) {
        SCOPED_TRACE(objCase.intX);
        KvViewpoint objView = IdentityView(objCase.intX, objCase.intY, 451, 451);
        // The 7 is a marker: the conversion writes x and y and must leave z alone.
        KvPoint3DI objPixel(0, 0, 7);
        WorldToViewportCoord(objView, KvPoint3DF(0, 0, 0), objPixel);
        EXPECT_EQ(objPixel.x, objCase.lngPixel);
        EXPECT_EQ(objPixel.y, objCase.lngPixel);
        EXPECT_EQ(objPixel.z, 7);

        KvPoint3DF objOrigin;
        KvPoint3DF objDirection;
        ViewportPickRay(objView, objPixel, objOrigin, objDirection);
        ExpectPoint(objDirection, 0, 0, 1, 1e-9);
        // The dropped half pixel is 0.5 * 2 / 451, about 0.0022 world units on an axis, so the ray
        // misses the origin slightly and the limit is 0.01.
        EXPECT_LT(DistanceFromRay(KvPoint3DF(0, 0, 0), objOrigin, objDirection), 0.01);

        KvPoint3DF objWorld;
        ViewportToWorldCoord(objView, objPixel, objWorld);
        EXPECT_NEAR(objWorld.z, 1, 1e-9);
        // Here both results start from the same pixel, so the rounding cancels out and a tight
        // limit holds.
        EXPECT_LT(DistanceFromRay(objWorld, objOrigin, objDirection), 1e-9);
    }
}

TEST(Viewpoint, LastErrorText)
{
    // The last error is state kept between calls, so it is set to a known value before it is read.
    SetLastError(0);
    EXPECT_EQ(GetLastErrorStdStr(), "");
    SetLastError(ERROR_INVALID_PARAMETER);
    // Only the presence of a text is checked, as its wording belongs to the platform.
    EXPECT_FALSE(GetLastErrorStdStr().empty());
}
