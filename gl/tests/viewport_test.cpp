// The interactive viewport without rendering: defaults, the event table,
// mouse gestures, camera operations and picking.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "ViewportProbe.h"
#include "kelbase/KelHasSlots.h"
#include "kvcore/KvEvent.h"
#include "kvgl/GM_AABox.h"
#include "kvgl/KvOpenGLMath.h"
#include "kvgl/KvPartModel.h"

using KV::KvCore::KvEvent;
using KV::KvCore::KvEventType;
using KV::KvCore::KvPoint3DF;
using KV::KvCore::KvPoint3DI;
using KV::KvCore::KvRectI;
using namespace KV::KvOpenGL;
using kvgltest::ViewportProbe;

namespace {

// Builds an event by value. HandleEvent takes a pointer, so callers keep the result in a named
// variable. intModifiers carries the mouse buttons as well as the keys, as the 0x100 and 0x200
// rows of the move table show.
KvEvent MakeEvent(KvEventType objType, double x = 0, double y = 0, int intModifiers = 0)
{
    KvEvent objEvent;
    objEvent.m_objType = objType;
    objEvent.m_objPos = KvPoint3DF(x, y, 0);
    objEvent.m_intModifiers = intModifiers;
    return objEvent;
}

void ExpectPoint(const KvPoint3DF& p, double x, double y, double z, double dblTolerance = 1e-9)
{
    EXPECT_NEAR(p.x, x, dblTolerance);
    EXPECT_NEAR(p.y, y, dblTolerance);
    EXPECT_NEAR(p.z, z, dblTolerance);
}

// Catches NaN and infinity, which a division by the length of a vanished direction would leave in
// a point.
bool Finite(const KvPoint3DF& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Counts how often a signal fires. The KelHasSlots base lets its method be connected as a slot.
struct Counter : KEL::KelHasSlots {
    int m_intCount = 0;
    void Count() { ++m_intCount; }
};

} // namespace

// Menus and grids have one owner.
static_assert(!std::is_copy_constructible_v<KvViewport> && !std::is_copy_assignable_v<KvViewport>);

TEST(Viewport, FreshViewportDefaults)
{
    ViewportProbe objView;
    EXPECT_EQ(objView.Get_strType(), "KvOpenGLWidget");
    const KvViewpoint& v = objView.View();
    ExpectPoint(v.m_objEye, 10, 10, 5);
    ExpectPoint(v.m_objTarget, 0, 0, 0);
    ExpectPoint(v.m_objUp, 0, 0, 1);
    // The stored previous viewpoint starts equal to the current one, so it is usable before the
    // first camera move.
    ExpectPoint(objView.Get_objLastViewpoint().m_objEye, 10, 10, 5);
    EXPECT_EQ(objView.Get_objProjectionMode(), Orthographic);
    EXPECT_EQ(objView.Get_objRenderMode(), ShadedWithCurves);
    EXPECT_TRUE(objView.Get_blnDocked());
    EXPECT_TRUE(objView.Get_blnMaster());
    EXPECT_TRUE(objView.Get_blnSelectionEnabled());
    EXPECT_FALSE(objView.Get_blnSingleSelect());
    EXPECT_TRUE(objView.Get_blnDrawWCSAtOrigin());
    EXPECT_TRUE(objView.Get_blnTransparency());
    EXPECT_EQ(objView.Get_objRGBTop().m_intBlue, 255);
    EXPECT_EQ(objView.Get_objRGBBottom().m_intRed, 220);
    EXPECT_EQ(objView.Get_ptrOwner(), nullptr);
    EXPECT_TRUE(objView.m_ptrGridXY->Get_blnVisible());
    EXPECT_FALSE(objView.m_ptrGridXZ->Get_blnVisible());
    EXPECT_FALSE(objView.m_ptrGridYZ->Get_blnVisible());
    EXPECT_EQ(objView.m_ptrGridXZ->Get_objPlane(), XZPLANE);
    EXPECT_EQ(objView.m_ptrGridYZ->Get_objPlane(), YZPLANE);
    ASSERT_NE(objView.m_ptrViewportMenu, nullptr);
    EXPECT_EQ(objView.m_ptrFloatingDialog, nullptr);

    KvSelItemMenu* ptrMenu = objView.m_ptrSelItemMenu;
    ASSERT_NE(ptrMenu, nullptr);
    EXPECT_FALSE(ptrMenu->GetVisible());
    EXPECT_EQ(ptrMenu->Get_strText(), "Objects");
    EXPECT_EQ(ptrMenu->Get_intWidth(), 150);
    const KvRectI objFrame = ptrMenu->Get_objFrame();
    EXPECT_EQ(objFrame.xMin, 50);
    EXPECT_EQ(objFrame.xMax, 125);
    EXPECT_EQ(objFrame.yMin, 0);
    EXPECT_EQ(objFrame.yMax, 25);
    // Index 1 ties the test to the order in which the viewport adds its sub-widgets.
    EXPECT_EQ(objView.AtSubWidget(1u), ptrMenu);

    // The parent is the owner when it is a widget.
    ViewportProbe objChild(&objView);
    EXPECT_EQ(objChild.Get_ptrOwner(), &objView);
    KvPartModel objModel;
    // The model is handed to the viewport alone; the viewport has to pass it on to its selection
    // menu.
    objView.Set_ptrPartModel(&objModel);
    EXPECT_EQ(ptrMenu->Get_ptrPartModel(), &objModel);
}

TEST(Viewport, EventTableAndCameraKey)
{
    ViewportProbe objView;
    EXPECT_EQ(objView.HandleEvent(nullptr), 0);
    // 1 means the viewport took the event. Hovering, a double click and a wheel press give 0 and
    // are left to others.
    struct Row {
        KvEventType objType;
        int intResult;
    };
    for (const Row& objRow : {Row{KV::KvCore::MouseLeftPress, 1}, Row{KV::KvCore::MouseRightPress, 1},
                              Row{KV::KvCore::MouseLeftRelease, 1}, Row{KV::KvCore::MouseRightRelease, 1},
                              Row{KV::KvCore::MouseMove, 1}, Row{KV::KvCore::MouseWheel, 1},
                              Row{KV::KvCore::KeyPress, 1}, Row{KV::KvCore::KeyRelease, 1},
                              Row{KV::KvCore::MouseHover, 0}, Row{KV::KvCore::MouseLeftDoubleClick, 0},
                              Row{KV::KvCore::MouseWheelPress, 0}}) {
        KvEvent objEvent = MakeEvent(objRow.objType, 3.4, 4.6);
        EXPECT_EQ(objView.HandleEvent(&objEvent), objRow.intResult) << objRow.objType;
    }
    KvEvent objKey = MakeEvent(KV::KvCore::KeyPress);
    // Two key codes are compared: 68 must leave the camera flag off, while 67 sets it on press and
    // clears it on release. The flag is what mouse moves read later.
    objKey.m_objKey = static_cast<KV::KvCore::KvKey>(68);
    objView.HandleEvent(&objKey);
    EXPECT_FALSE(objView.m_blnCameraKey);
    objKey.m_objKey = static_cast<KV::KvCore::KvKey>(67);
    objView.HandleEvent(&objKey);
    EXPECT_TRUE(objView.m_blnCameraKey);
    objKey.m_objType = KV::KvCore::KeyRelease;
    objView.HandleEvent(&objKey);
    EXPECT_FALSE(objView.m_blnCameraKey);

    // Presses store the rounded position, halves away from zero.
    KvEvent objPress = MakeEvent(KV::KvCore::MouseRightPress, 2.5, -2.5);
    objView.HandleEvent(&objPress);
    EXPECT_EQ(objView.m_objMousePos.x, 3);
    EXPECT_EQ(objView.m_objMousePos.y, -3);
}

TEST(Viewport, WheelZoomsOnceAnEvent)
{
    // The factor depends on the sign of the steps, not on their number: 3 steps scale the eye by
    // 0.9 just as 1 does, -1 scales it by 1.1 and 0 leaves it. With the target at the origin, (10,
    // 10, 5) becomes (9, 9, 4.5).
    struct Case {
        // Expected factors are float constants widened to double, so 0.9f is not exactly 0.9 and
        // the eye is compared within 1e-6.
        int intSteps;
        double dblFactor;
    };
    for (const Case& objCase : {Case{1, 0.9f}, Case{3, 0.9f}, Case{-1, 1.1f}, Case{0, 1.0}}) {
        SCOPED_TRACE(objCase.intSteps);
        ViewportProbe objView;
        KvEvent objWheel = MakeEvent(KV::KvCore::MouseWheel, 12, 34);
        objWheel.m_intWheelSteps = objCase.intSteps;
        EXPECT_EQ(objView.HandleEvent(&objWheel), 1);
        ExpectPoint(objView.View().m_objEye, 10 * objCase.dblFactor, 10 * objCase.dblFactor, 5 * objCase.dblFactor,
                    1e-6);
        // The position is stored even when the steps are 0 and nothing zooms.
        EXPECT_EQ(objView.m_objMousePos.x, 12);
        EXPECT_EQ(objView.m_objMousePos.y, 34);
        // The previous viewpoint must be the one from before the zoom, not a copy of the new one.
        ExpectPoint(objView.Get_objLastViewpoint().m_objEye, 10, 10, 5);
    }
}

// A move of (+40, +20) pixels with the tabled buttons and keys.
TEST(Viewport, MovesRouteByButtonsAndKeys)
{
    // The effects are told apart by what they change: Orbit and Zoom move the eye alone, Pan moves
    // eye and target, and Camera turns the rotation while both points stay.
    enum Effect { None, Orbit, Camera, Pan, Zoom };
    struct Row {
        const char* szWhat;
        int intModifiers;
        bool blnCameraKey;
        Effect objEffect;
    };
    const std::vector<Row> arrRows = {
        {"no button", 0, false, None},
        {"left", 0x100, false, None},
        {"left and right", 0x300, false, None},
        {"right", 0x200, false, Orbit},
        {"right with C", 0x200, true, Camera},
        {"right with Shift", 0x200 | KV::KvCore::ShiftModifier, false, Pan},
        {"right with Control", 0x200 | KV::KvCore::ControlModifier, false, Zoom},
    };
    for (const Row& objRow : arrRows) {
        SCOPED_TRACE(objRow.szWhat);
        ViewportProbe objView;
        // Counted inclusively the frame is 400 by 200 pixels, so the move is a tenth of it both
        // ways: 40 of 400 and 20 of 200.
        objView.Set_objFrame(KvRectI(0, 399, 0, 199));
        objView.m_blnCameraKey = objRow.blnCameraKey;
        // The stored position is where a move is measured from. Setting it directly avoids a
        // press, which would also start a selection for the left button.
        objView.m_objMousePos = KvPoint3DI(100, 100, 0);
        KvEvent objMove = MakeEvent(KV::KvCore::MouseMove, 140, 120, objRow.intModifiers);
        EXPECT_EQ(objView.HandleEvent(&objMove), 1);
        const KvViewpoint& v = objView.View();
        // Differences above 1e-6 count as movement, so rounding in an unaffected point is not
        // taken for an effect.
        const bool blnEyeMoved = (v.m_objEye - KvPoint3DF(10, 10, 5)).Mag() > 1e-6;
        const bool blnTargetMoved = v.m_objTarget.Mag() > 1e-6;
        const bool blnTurned = v.m_objRotation.Mag() > 1e-6;
        EXPECT_EQ(blnEyeMoved, objRow.objEffect == Orbit || objRow.objEffect == Pan || objRow.objEffect == Zoom);
        EXPECT_EQ(blnTargetMoved, objRow.objEffect == Pan);
        EXPECT_EQ(blnTurned, objRow.objEffect == Camera);
        // The scale is 1.1 in double precision. The limit of 1e-9 would reject the wheel's 1.1f,
        // which puts 10 about 2.4e-7 too high.
        if (objRow.objEffect == Zoom)
            ExpectPoint(v.m_objEye, 11, 11, 5.5, 1e-9);
        if (objRow.objEffect == Camera) {
            EXPECT_NEAR(v.m_objRotation.x, 40 * 0.1, 1e-9);
            EXPECT_NEAR(v.m_objRotation.y, 40 * 0.1, 1e-9);
        }
        // Updated even by the rows without an effect, so the next move starts from here and does
        // not jump.
        EXPECT_EQ(objView.m_objMousePos.x, 140);
        EXPECT_EQ(objView.m_objMousePos.y, 120);
    }
}

TEST(Viewport, CameraNumbers)
{
    ViewportProbe objView;
    objView.ZoomExtents();
    // No model: nothing.
    ExpectPoint(objView.View().m_objEye, 10, 10, 5);

    KvPartModel objModel;
    objView.Set_ptrPartModel(&objModel);
    objView.ZoomExtents();
    // With an empty model the view still gets a distance, that for a radius of 10: 10 / tan(22.5
    // degrees) = 24.14, where 22.5 is half the default field of view of 45.
    EXPECT_NEAR(objView.View().m_objEye.Mag(), 10 / std::tan(22.5 * std::acos(-1.0) / 180), 1e-6);
    EXPECT_NEAR(objView.View().m_objEye.Mag(), 24.14, 0.01);

    // Half an edge, chosen so that half the diagonal is a * sqrt(3) = 50. The distance is then 50
    // / tan(22.5 degrees) = 120.7.
    const double a = 50 / std::sqrt(3.0);
    // Shifted by 1 along x, so the target must move to the box's centre and cannot pass by staying
    // at the origin.
    objModel.AddModelItem(new GM_AABox(-a + 1, a + 1, -a, a, -a, a));
    objView.ZoomExtents();
    ExpectPoint(objView.View().m_objTarget, 1, 0, 0);
    EXPECT_NEAR((objView.View().m_objEye - objView.View().m_objTarget).Mag(), 120.7, 0.05);

    // A standard view keeps the widget's size (and everything else).
    objView.Set_objFrame(KvRectI(50, 500, 50, 500));
    // Nothing is rendered here, so the viewport entry is filled by hand. It only has to survive
    // the change of view.
    objView.View().m_arrViewport[2] = 451;
    objView.OnSetViewRight_XZPlane_YPos();
    EXPECT_LT(objView.View().m_objEye.y, -100);
    EXPECT_NEAR(objView.View().m_objEye.x, 1, 1e-9);
    // 500 - 50 + 1 = 451, since both edges belong to the frame.
    EXPECT_EQ(objView.View().m_sngWidth, 451.0f);
    EXPECT_EQ(objView.View().m_sngHeight, 451.0f);
    EXPECT_EQ(objView.View().m_arrViewport[2], 451);
    objView.OnSetViewTop_XYPlane_ZNeg();
    EXPECT_GT(objView.View().m_objEye.z, 100);
    // The top view looks along z, so z can no longer serve as the up vector and y takes its place.
    ExpectPoint(objView.View().m_objUp, 0, 1, 0);

    // The angle is changed in place and brought into one turn: -30 + 360 = 330 and 400 - 360 = 40.
    double dblAngle = -30;
    objView.NormalizeAngle(dblAngle);
    EXPECT_DOUBLE_EQ(dblAngle, 330);
    dblAngle = 400;
    objView.NormalizeAngle(dblAngle);
    EXPECT_DOUBLE_EQ(dblAngle, 40);

    // A new viewport, so the numbers start from the default eye. Zoom(0) scales by 0.9 and Zoom(1)
    // by 1.1: 10 becomes 9, then 9.9, not 10 again. The previous viewpoint then holds 9, just one
    // step back.
    ViewportProbe objSteps;
    objSteps.Zoom(0);
    ExpectPoint(objSteps.View().m_objEye, 9, 9, 4.5, 1e-6);
    objSteps.Zoom(1);
    ExpectPoint(objSteps.View().m_objEye, 9.9, 9.9, 4.95, 1e-5);
    ExpectPoint(objSteps.Get_objLastViewpoint().m_objEye, 9, 9, 4.5, 1e-6);
}

TEST(Viewport, ZLockKeepsTheEyeHeight)
{
    for (bool blnPan : {true, false}) {
        SCOPED_TRACE(blnPan ? "pan" : "orbit");
        ViewportProbe objView;
        objView.Set_blnLockZAxis(true);
        if (blnPan)
            objView.Pan(0.1, 0.2);
        else
            objView.RotateOrbit(0.1, 0.2);
        EXPECT_DOUBLE_EQ(objView.View().m_objEye.z, 5);
        // The lock must hold the height only; an eye that did not move at all would pass the check
        // above.
        EXPECT_GT((objView.View().m_objEye - KvPoint3DF(10, 10, 5)).Mag(), 0.1);
        if (blnPan) {
            EXPECT_GT(objView.View().m_objTarget.Mag(), 0.1) << "the target may move";
        }
    }
}

// Looking along the up vector there is no side direction: the camera stays.
TEST(Viewport, PanAndOrbitAlongTheUpVectorLeaveTheCamera)
{
    ViewportProbe objView;
    KvPartModel objModel;
    objView.Set_ptrPartModel(&objModel);
    // The view direction is now parallel to the up vector, so their cross product is zero and has
    // no length to divide by.
    objView.View().m_objEye = KvPoint3DF(0, 0, 10);
    objView.Pan(0.1, 0.1);
    objView.RotateOrbit(0.3, 0.2);
    ExpectPoint(objView.View().m_objEye, 0, 0, 10);
    ExpectPoint(objView.View().m_objTarget, 0, 0, 0);
    ExpectPoint(objView.View().m_objUp, 0, 0, 1);
    objView.ZoomExtents();
    // Here the camera may move, so only usable numbers are required, not a certain place.
    EXPECT_TRUE(Finite(objView.View().m_objEye));
    EXPECT_TRUE(Finite(objView.View().m_objTarget));
    EXPECT_TRUE(Finite(objView.View().m_objUp));
}

// Picks through a viewport whose matrices are set by hand, so no rendering is needed and world
// coordinates run from -1 to 1 across 100 pixels.
class ViewportPick : public ::testing::Test {
protected:
    // Identity matrices and viewport (0, 0, 100, 100): the ray through pixel
    // (50, 50) starts at z = -1 and runs along +z.
    void SetUp() override
    {
        KvViewpoint& v = m_objView.View();
        // Index i is on the diagonal of a 4 by 4 matrix when i % 5 is 0. The off-diagonal values
        // are written too, so nothing left by the constructor matters.
        for (int i = 0; i < 16; ++i)
            v.m_arrModelView[i] = v.m_arrProjection[i] = (i % 5 == 0) ? 1 : 0;
        v.m_arrViewport[2] = 100;
        v.m_arrViewport[3] = 100;
        // The ray starts at z = -1, so this box is hit at distance 1.4 and the near one at 0.2.
        // The far box is added first: picking by model order instead of distance would give the
        // wrong one.
        m_ptrFar = new GM_AABox(-0.1, 0.1, -0.1, 0.1, 0.4, 0.6);
        m_ptrNear = new GM_AABox(-0.1, 0.1, -0.1, 0.1, -0.8, -0.6);
        m_ptrFar->Set_strName("far");
        m_ptrNear->Set_strName("near");
        m_objModel.AddModelItem(m_ptrFar);
        m_objModel.AddModelItem(m_ptrNear);
        m_objView.Set_ptrPartModel(&m_objModel);
        m_objView.m_sigSelectionChanged.SlotConnect(&m_objCounter, &Counter::Count);
    }

    std::vector<KvCadObject*> Selection() { return m_objModel.GetSelectedModelItems(); }

    ViewportProbe m_objView;
    KvPartModel m_objModel;
    GM_AABox* m_ptrFar = nullptr;
    GM_AABox* m_ptrNear = nullptr;
    Counter m_objCounter;
};

TEST_F(ViewportPick, RayThroughTheCentreRunsAlongZ)
{
    KvPoint3DF objOrigin;
    KvPoint3DF objDirection;
    // With an even size of 100, pixel 50 is exactly the centre, so the tight default limit can be
    // used.
    ViewportPickRay(m_objView.View(), KvPoint3DI(50, 50, 0), objOrigin, objDirection);
    ExpectPoint(objOrigin, 0, 0, -1);
    ExpectPoint(objDirection, 0, 0, 1);
}

TEST_F(ViewportPick, SingleSelectTakesTheNearestHit)
{
    m_objView.Set_blnSingleSelect(true);
    KvPoint3DI objPixel(50, 50, 0);
    m_objView.ProcessSelection(objPixel);
    EXPECT_EQ(Selection(), std::vector<KvCadObject*>({m_ptrNear}));
    EXPECT_EQ(m_objView.GetSelectedObjects(), std::vector<KvCadObject*>({m_ptrNear}));
    // One pick gives one signal, even though two boxes are hit.
    EXPECT_EQ(m_objCounter.m_intCount, 1);
}

TEST_F(ViewportPick, MenuListsTheNearestFirst)
{
    // Selected beforehand, so the empty selection below shows that the press cleared it.
    m_objModel.SelectModelItem(m_ptrFar, false);
    KvEvent objPress = MakeEvent(KV::KvCore::MouseLeftPress, 50, 50);
    EXPECT_EQ(m_objView.HandleEvent(&objPress), 1);
    EXPECT_TRUE(Selection().empty()) << "nothing selected until a row is hovered";
    KvSelItemMenu* ptrMenu = m_objView.m_ptrSelItemMenu;
    ASSERT_TRUE(ptrMenu->GetVisible());
    EXPECT_EQ(KV::KvCore::KvWidget::GetTopWidget(), ptrMenu);
    // The menu opens with its corner at the pressed pixel: x 50..150, and y up to 50 + 25 = 75.
    EXPECT_EQ(ptrMenu->Get_objFrame().xMin, 50);
    EXPECT_EQ(ptrMenu->Get_objFrame().xMax, 150);
    EXPECT_EQ(ptrMenu->Get_objFrame().yMax, 75);

    // Open the list and hover its first row: the nearer box.
    KvEvent objOpen = MakeEvent(KV::KvCore::MouseLeftPress, 60, 60);
    ptrMenu->HandleEvent(&objOpen);
    // Rows are 25 pixels high and follow the title, which ends at 75: y 87 is in the first row,
    // 75..100, and y 112 in the second, 100..125.
    KvEvent objHover = MakeEvent(KV::KvCore::MouseMove, 60, 87);
    EXPECT_EQ(ptrMenu->HandleEvent(&objHover), 1);
    EXPECT_EQ(Selection(), std::vector<KvCadObject*>({m_ptrNear}));
    KvEvent objSecond = MakeEvent(KV::KvCore::MouseMove, 60, 112);
    ptrMenu->HandleEvent(&objSecond);
    EXPECT_EQ(Selection(), std::vector<KvCadObject*>({m_ptrFar}));
    // The top widget is static and outlives the fixture. Left set, it would point to a destroyed
    // menu in later tests.
    KV::KvCore::KvWidget::SetTopWidget(nullptr);
}

TEST_F(ViewportPick, MissClearsTheSelectionAndStillSignals)
{
    m_objModel.SelectModelItem(m_ptrFar, false);
    // Pixel 5 of 100 maps to 5 * 2 / 100 - 1 = -0.9 in x, well outside the boxes' -0.1..0.1.
    KvPoint3DI objPixel(5, 5, 0);
    m_objView.ProcessSelection(objPixel);
    EXPECT_TRUE(Selection().empty());
    EXPECT_FALSE(m_ptrFar->Get_blnSelected());
    EXPECT_FALSE(m_objView.m_ptrSelItemMenu->GetVisible());
    EXPECT_EQ(m_objCounter.m_intCount, 1);

    // Picking switched off, or no model: nothing at all.
    m_objView.Set_blnSelectionEnabled(false);
    m_objView.ProcessSelection(objPixel);
    EXPECT_EQ(m_objCounter.m_intCount, 1);
}
