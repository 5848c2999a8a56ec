// Box and point primitives: measures, validity, copies, comparisons, boxes
// and the box's "CENTROID" overlay.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "kvcore/KvBrush.h"
#include "kvcore/KvPainterGDI.h"
#include "kvgl/GM_AABox.h"
#include "kvgl/GM_Point3D.h"

using KV::KvCore::KvAABox;
using KV::KvCore::KvPoint3DF;
using KV::KvCore::KvPoint3DI;
using namespace KV::KvOpenGL;

namespace {

// Compares with a tolerance of a few units in the last place, which computed bounds such as 1 -
// 0.05 may need.
void ExpectBox(const KvAABox& b, double x0, double x1, double y0, double y1, double z0, double z1)
{
    EXPECT_DOUBLE_EQ(b.m_dblXMin, x0);
    EXPECT_DOUBLE_EQ(b.m_dblXMax, x1);
    EXPECT_DOUBLE_EQ(b.m_dblYMin, y0);
    EXPECT_DOUBLE_EQ(b.m_dblYMax, y1);
    EXPECT_DOUBLE_EQ(b.m_dblZMin, z0);
    EXPECT_DOUBLE_EQ(b.m_dblZMax, z1);
}

// Records the overlay's circle and text with the brush in use.
class RecordingPainter : public KV::KvCore::KvPainterGDI {
public:
    // One recorded drawing call. Text has no radius and stores 0 there.
    struct Call {
        std::string strWhat;
        long x;
        long y;
        int intRadius;
        KV::KvCore::KvColor objBrush;
    };
    // Does not call the base, so nothing is drawn. The brush colour is read during the call
    // because the overlay puts the painter's own brush back before it returns.
    void KvDrawCircle(KvPoint3DI& objCentre, int intRadius, bool blnAddOffset) override
    {
        EXPECT_FALSE(blnAddOffset);
        m_arrCalls.push_back({"circle", objCentre.x, objCentre.y, intRadius, Get_objBrush().Get_objColor()});
    }
    // The prefix keeps text apart from circles, so a single list can show the order in which the
    // two were drawn.
    void KvDrawStaticText(std::string strText, KvPoint3DI& objPoint, bool blnAddOffset) override
    {
        EXPECT_FALSE(blnAddOffset);
        m_arrCalls.push_back({"text " + strText, objPoint.x, objPoint.y, 0, Get_objBrush().Get_objColor()});
    }
    std::vector<Call> m_arrCalls;
};

} // namespace

TEST(Primitives, BoxMeasuresAndValidity)
{
    struct Row {
        const char* szWhat;
        GM_AABox objBox;
        double dblArea;
        double dblVolume;
        bool arrValid[4];  // box, XY, XZ, YZ
    };
    // Areas and volumes use absolute lengths: x from 2 to 0 with y from 0 to 3 gives 6. A measure
    // has to exceed 1e-6 to be valid, so the fifth box, at exactly 1e-6, fails on volume, XY and
    // XZ and passes just on its YZ face of 1. A box flat in z has no volume but still a valid XY
    // face.
    const std::vector<Row> arrRows = {
        {"default", GM_AABox(), 0, 0, {false, false, false, false}},
        {"unit", GM_AABox(0, 1, 0, 1, 0, 1), 1, 1, {true, true, true, true}},
        {"reversed x", GM_AABox(2, 0, 0, 3, 0, 1), 6, 6, {true, true, true, true}},
        {"flat in z", GM_AABox(0, 2, 0, 3, 1, 1), 6, 0, {false, true, false, false}},
        {"volume 1e-6", GM_AABox(0, 1e-6, 0, 1, 0, 1), 1e-6, 1e-6, {false, false, false, true}},
        {"slightly more", GM_AABox(0, 1.01e-6, 0, 1, 0, 1), 1.01e-6, 1.01e-6, {true, true, true, true}},
    };
    for (const Row& objRow : arrRows) {
        SCOPED_TRACE(objRow.szWhat);
        // The tolerance must stay far below 1e-8, the difference between the last two rows.
        EXPECT_NEAR(objRow.objBox.GetBaseArea(), objRow.dblArea, 1e-15);
        EXPECT_NEAR(objRow.objBox.GetVolume(), objRow.dblVolume, 1e-15);
        // The order has to match arrValid: box, XY, XZ, YZ.
        const bool arrActual[4] = {objRow.objBox.IsBoxValid(), objRow.objBox.IsBoxValidXY(),
                                   objRow.objBox.IsBoxValidXZ(), objRow.objBox.IsBoxValidYZ()};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(arrActual[i], objRow.arrValid[i]) << i;
    }
}

TEST(Primitives, BoxCornersCopiesAndBoxes)
{
    // The centroid is the middle of each pair, (1 + 3) / 2 = 2, (2 + 6) / 2 = 4 and (-1 + 1) / 2 =
    // 0. The base centroid lies on the lower z face, at -1. Each corner getter takes the extents
    // its name lists.
    GM_AABox objBox(1, 3, 2, 6, -1, 1);
    EXPECT_EQ(objBox.Get_strType(), "GM_AABox");
    const KvPoint3DF objCentre = objBox.GetCentroid();
    EXPECT_EQ(objCentre.x, 2);
    EXPECT_EQ(objCentre.y, 4);
    EXPECT_EQ(objCentre.z, 0);
    EXPECT_EQ(objBox.GetBaseCentroid().z, -1);
    EXPECT_EQ(objBox.GetXMaxYMinZMax().x, 3);
    EXPECT_EQ(objBox.GetXMaxYMinZMax().y, 2);
    EXPECT_EQ(objBox.GetXMaxYMinZMax().z, 1);
    EXPECT_EQ(objBox.GetXMinYMaxZMin().y, 6);

    // The boxes follow the members, whatever the cache says.
    objBox.Set_blnBoxUpdate(false);
    // A false cached box together with a cleared update flag: a getter that relied on either would
    // return the nines instead of the extents.
    objBox.Set_objBoundingBox(KvAABox(9, 9, 9, 9, 9, 9));
    objBox.m_dblXMax = 4;
    ExpectBox(objBox.GetBoundingBox(), 1, 4, 2, 6, -1, 1);
    ExpectBox(objBox.GetSelectionBox(), 1, 4, 2, 6, -1, 1);

    objBox.Set_strName("source");
    objBox.Set_objGUID(KEL::KelGUID128(1, 1, 1, 1));
    // Copy construction carries the identifier over, unlike the assignment further down, which
    // leaves the target's name and identifier alone.
    GM_AABox objCopy(objBox);
    EXPECT_EQ(objCopy.Get_strType(), "GM_AABox");
    EXPECT_TRUE(objCopy == objBox);
    EXPECT_TRUE(objCopy.Get_objGUID() == objBox.Get_objGUID());
    GM_AABox objTarget;
    objTarget.Set_strName("target");
    objTarget = objBox;
    EXPECT_TRUE(objTarget == objBox);
    EXPECT_EQ(objTarget.Get_strName(), "target");
    EXPECT_TRUE(objTarget.Get_objGUID() == KEL::KelGUID128()) << "only the extents are assigned";
    // NaN equals nothing, not even itself, so one such extent makes a box differ from its own
    // copy.
    objTarget.m_dblZMin = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(objTarget != objBox);
    GM_AABox objNaN(objTarget);
    EXPECT_FALSE(objNaN == objTarget);

    // Reset and Zero leave different values behind: -1 in all six extents against 0.
    objBox.Reset();
    ExpectBox(objBox.GetBoundingBox(), -1, -1, -1, -1, -1, -1);
    objBox.Zero();
    ExpectBox(objBox.GetBoundingBox(), 0, 0, 0, 0, 0, 0);
}

TEST(Primitives, PointOperations)
{
    GM_Point3D objPoint(1, 2, 3);
    EXPECT_EQ(objPoint.Get_strType(), "GM_Point3D");
    EXPECT_EQ(objPoint[0], 1);
    EXPECT_EQ(objPoint[2], 3);
    // An index outside 0 to 2 gives -1 instead of reading out of bounds. A coordinate may also be
    // -1, so the value alone does not prove a bad index.
    EXPECT_EQ(objPoint[3], -1.0);
    EXPECT_EQ(objPoint[-1], -1.0);
    // Both comparisons include equality, so a point is at once less than and greater than itself.
    EXPECT_TRUE(objPoint < objPoint);
    EXPECT_TRUE(objPoint > objPoint);
    EXPECT_TRUE(objPoint < GM_Point3D(1, 5, 3));
    // The larger x, 2 against 1, makes this false even though y and z are smaller.
    EXPECT_FALSE(GM_Point3D(2, 0, 0) < GM_Point3D(1, 5, 5));
    EXPECT_TRUE(GM_Point3D(1, 5, 3) > objPoint);
    EXPECT_TRUE(objPoint == GM_Point3D(1, 2, 3));
    EXPECT_TRUE(objPoint != GM_Point3D(1, 2, 4));

    // A vector this short is set to zero, not scaled up to length 1.
    GM_Point3D objSmall(0, 0, 1e-6);
    objSmall.Normalize();
    EXPECT_TRUE(objSmall == GM_Point3D(0, 0, 0));
    // The length is 5, from 9 + 16 = 25, which gives 3 / 5 and 4 / 5.
    GM_Point3D objUnit(3, 0, 4);
    objUnit.Normalize();
    EXPECT_DOUBLE_EQ(objUnit[0], 0.6);
    EXPECT_DOUBLE_EQ(objUnit[2], 0.8);
    // Halves round away from zero on both sides, while 2.344 goes down to 2.3.
    GM_Point3D objRound(1.25, -1.25, 2.344);
    objRound.Round(1);
    EXPECT_DOUBLE_EQ(objRound[0], 1.3);
    EXPECT_DOUBLE_EQ(objRound[1], -1.3);
    EXPECT_DOUBLE_EQ(objRound[2], 2.3);

    // A copy is a new object with the coordinates only.
    objPoint.Set_objGUID(KEL::KelGUID128(2, 2, 2, 2));
    // Set on the source so that the copy below can show that both the lock and the identifier stay
    // behind.
    objPoint.Set_blnLocked(true);
    GM_Point3D objCopy(objPoint);
    EXPECT_TRUE(objCopy == objPoint);
    EXPECT_TRUE(objCopy.Get_objGUID() == KEL::KelGUID128());
    EXPECT_FALSE(objCopy.Get_blnLocked());
    GM_Point3D objTarget;
    objTarget.Set_blnLocked(true);
    objTarget = objPoint;
    EXPECT_TRUE(objTarget == objPoint);
    EXPECT_TRUE(objTarget.Get_objGUID() == KEL::KelGUID128());
}

TEST(Primitives, PointBoxFollowsTheCacheFlag)
{
    GM_Point3D objPoint(1, 2, 3);
    // The box reaches 0.05 to each side of the point, so x = 1 gives 0.95 to 1.05. A point
    // therefore has a box with volume that can be picked.
    ExpectBox(objPoint.GetSelectionBox(), 0.95, 1.05, 1.95, 2.05, 2.95, 3.05);
    // Computing the box does not clear the flag, so it is worked out afresh until someone clears
    // it.
    EXPECT_TRUE(objPoint.Get_blnBoxUpdate());
    // From here the stored box is returned as it is: the point moves to 5, 5, 5 while both getters
    // still answer with the box around 1, 2, 3.
    objPoint.Set_blnBoxUpdate(false);
    objPoint.Set(5, 5, 5);
    ExpectBox(objPoint.GetBoundingBox(), 0.95, 1.05, 1.95, 2.05, 2.95, 3.05);
    ExpectBox(objPoint.GetSelectionBox(), 0.95, 1.05, 1.95, 2.05, 2.95, 3.05);
    // Setting the flag again is what makes the box catch up with the point, now 4.95 to 5.05 on
    // each axis.
    objPoint.Set_blnBoxUpdate(true);
    ExpectBox(objPoint.GetSelectionBox(), 4.95, 5.05, 4.95, 5.05, 4.95, 5.05);
}

TEST(Primitives, BoxOverlayMarksItsCentreThroughTheViewpointsPainter)
{
    GM_AABox objBox(-1, 1, -1, 1, -1, 1);
    KV::KvCore::KvMaterial objMaterial;
    // Nearly transparent on purpose: the overlay takes the red from this material but must draw
    // with full alpha, 255 instead of 40.
    objMaterial.m_objDiffuse = KV::KvCore::KvColor(255, 0, 0, 40);
    objBox.Set_objSurfMaterial(objMaterial);
    KvViewpoint objView;
    // Indices 0, 5, 10 and 15 are the diagonal, so both matrices become the identity. The box is
    // centred on the origin, which then lands in the middle of the 100 by 100 viewport, at 50, 50.
    for (int i = 0; i < 16; ++i)
        objView.m_arrModelView[i] = objView.m_arrProjection[i] = (i % 5 == 0) ? 1 : 0;
    objView.m_arrViewport[2] = 100;
    objView.m_arrViewport[3] = 100;

    objBox.RenderOverlay(objView);  // no painter: nothing

    RecordingPainter objPainter;
    // Taken before drawing, to compare with the painter's brush after the overlay is done.
    const KV::KvCore::KvColor objBefore = objPainter.Get_objBrush().Get_objColor();
    objView.m_ptrPainter = &objPainter;
    objBox.RenderOverlay(objView);
    // Stops the test here on a wrong count, since the checks below index the first two calls.
    ASSERT_EQ(objPainter.m_arrCalls.size(), 2u);
    for (const RecordingPainter::Call& objCall : objPainter.m_arrCalls) {
        EXPECT_EQ(objCall.x, 50);
        EXPECT_EQ(objCall.y, 50);
        EXPECT_EQ(objCall.objBrush.m_intRed, 255);
        EXPECT_EQ(objCall.objBrush.m_intGreen, 0);
        EXPECT_EQ(objCall.objBrush.m_intAlpha, 255);
    }
    EXPECT_EQ(objPainter.m_arrCalls[0].strWhat, "circle");
    EXPECT_EQ(objPainter.m_arrCalls[0].intRadius, 4);
    EXPECT_EQ(objPainter.m_arrCalls[1].strWhat, "text CENTROID");
    // The painter's own brush comes back.
    EXPECT_EQ(objPainter.Get_objBrush().Get_objColor().m_intRed, objBefore.m_intRed);
    EXPECT_EQ(objPainter.Get_objBrush().Get_objColor().m_intGreen, objBefore.m_intGreen);
}
