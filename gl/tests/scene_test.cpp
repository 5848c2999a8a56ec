// Scene objects: flags, boxes, identifiers, the render-mode passes; the
// grid's refusal of spacings that would draw without end.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "TestItems.h"
#include "kvgl/GM_Grid.h"
#include "kvgl/KvCadLayer.h"
#include "kvgl/KvLight.h"
#include "kvplatform/win32.h"
#include "kvtest/Watchdog.h"

using KV::KvCore::KvAABox;
using namespace KV::KvOpenGL;
using kvgltest::BoxItem;

namespace {

// Exact comparison is right here because the zeros are set, not computed.
void ExpectZeroBox(const KvAABox& objBox)
{
    EXPECT_EQ(objBox.m_dblXMin, 0);
    EXPECT_EQ(objBox.m_dblXMax, 0);
    EXPECT_EQ(objBox.m_dblYMin, 0);
    EXPECT_EQ(objBox.m_dblYMax, 0);
    EXPECT_EQ(objBox.m_dblZMin, 0);
    EXPECT_EQ(objBox.m_dblZMax, 0);
}

} // namespace

TEST(CadObject, NewObjectFlagsBoxesAndIdentifier)
{
    KvCadObject objItem;
    EXPECT_TRUE(objItem.Get_blnVisible());
    EXPECT_TRUE(objItem.Get_blnShowSurface());
    EXPECT_TRUE(objItem.Get_blnShowCurves());
    EXPECT_FALSE(objItem.Get_blnShowPoints());
    EXPECT_FALSE(objItem.Get_blnShowControlNet());
    EXPECT_FALSE(objItem.Get_blnLocked());
    EXPECT_FALSE(objItem.Get_blnSelected());
    EXPECT_FALSE(objItem.Get_blnRenderOverride());
    EXPECT_EQ(objItem.Get_enumRenderOverrideMode(), CurvesOnly);
    EXPECT_TRUE(objItem.Get_blnBoxUpdate());
    EXPECT_EQ(objItem.Get_ptrLayer(), nullptr);
    ExpectZeroBox(objItem.Get_objBoundingBox());

    // The base has no geometry whatever box is stored.
    objItem.Set_objBoundingBox(KvAABox(1, 2, 3, 4, 5, 6));
    ExpectZeroBox(objItem.GetBoundingBox());
    ExpectZeroBox(objItem.GetSelectionBox());

    // Scene identifiers start null and are not KvObject's own.
    KvCadObject objOther;
    // Two separate objects compare equal here, so until identifiers are assigned they cannot tell
    // scene objects apart.
    EXPECT_TRUE(objItem.Get_objGUID() == KEL::KelGUID128());
    EXPECT_TRUE(objItem.Get_objGUID() == objOther.Get_objGUID());
    // The qualified call reaches the base class's own identifier, which the scene object's getter
    // of the same name hides.
    EXPECT_FALSE(objItem.KvObject::Get_objGUID() == objItem.Get_objGUID());
    objItem.Set_objGUID(KEL::KelGUID128(1, 2, 3, 4));
    // The copy takes the assigned identifier along, so two objects now share it.
    KvCadObject objCopy(objItem);
    EXPECT_TRUE(objCopy.Get_objGUID() == objItem.Get_objGUID());
    KvLight objLight;
    // Runs a copy construction and then an assignment; neither may create an identifier where the
    // source has the null one.
    objLight = KvLight(objLight);
    EXPECT_TRUE(objLight.Get_objGUID() == KEL::KelGUID128());
}

TEST(CadObject, LockMarksModifiedGeometryChangeDoesNot)
{
    KvCadObject objItem;
    // Cleared first, so that a set flag later on can come just from the lock.
    objItem.SetModified(false);
    // Does not raise the modified flag, so code that changes geometry cannot rely on this call to
    // mark the object as modified.
    objItem.SetGeomModified();
    EXPECT_FALSE(objItem.IsModified());
    objItem.Set_blnLocked(true);
    EXPECT_TRUE(objItem.IsModified());
    EXPECT_TRUE(objItem.Get_blnLocked());
}

TEST(CadObject, RenderModesRunTheirPasses)
{
    const std::vector<std::string> arrShadedWithCurves = {"surfaces", "curves", "points", "net"};
    struct Row {
        int intMode;
        bool blnSelected;
        std::vector<std::string> arrPasses;
    };
    // The lists are compared in order, so mode 1 has to run curves before mesh. Mode 6 gains the
    // surface pass when the item is selected. Modes 7 and -1 run the same passes as mode 4, so an
    // unexpected number still draws the item.
    const std::vector<Row> arrRows = {
        {0, false, {"curves"}},
        {1, false, {"curves", "mesh"}},
        {2, false, {"surfaces", "points", "net"}},
        {3, false, {"surfaces", "mesh", "points"}},
        {4, false, arrShadedWithCurves},
        {5, false, {"surfaces", "curves"}},
        {6, false, {"curves", "points", "net"}},
        {6, true, {"surfaces", "curves", "points", "net"}},
        {7, false, arrShadedWithCurves},
        {-1, false, arrShadedWithCurves},
    };
    for (const Row& objRow : arrRows) {
        // A new item for each row, because the log of passes grows with every render and is not
        // emptied.
        BoxItem objItem;
        objItem.Set_blnSelected(objRow.blnSelected);
        objItem.RenderItem(KvViewpoint(), static_cast<KvRenderMode>(objRow.intMode));
        EXPECT_EQ(objItem.m_arrPasses, objRow.arrPasses) << "mode " << objRow.intMode << " selected "
                                                         << objRow.blnSelected;
    }
}

TEST(Grid, DefaultsKeepTheObjectTypeName)
{
    GM_Grid objGrid;
    // The grid reports the base type's name, so code cannot recognise a grid by its type string.
    EXPECT_EQ(objGrid.Get_strType(), "KvObject");
    EXPECT_EQ(objGrid.Get_objPlane(), XYPLANE);
    EXPECT_EQ(objGrid.Get_dblSize(), 10.0);
    EXPECT_EQ(objGrid.Get_dblDelta(), 1.0);
    const KV::KvCore::KvColor objColor = objGrid.Get_objCurveMaterial().m_objDiffuse;
    EXPECT_EQ(objColor.m_intRed, 50);
    EXPECT_EQ(objColor.m_intGreen, 50);
    EXPECT_EQ(objColor.m_intBlue, 50);
    GM_Grid objCopy(objGrid);
    // Differs from the default of 1, so the final check fails if the assignment leaves the spacing
    // behind.
    objCopy.Set_dblDelta(3);
    objGrid = objCopy;
    EXPECT_EQ(objGrid.Get_dblDelta(), 3.0);
}

// Without a context the GL calls do nothing, so only the line count's
// guard keeps these from running for minutes (or converting a count no
// int holds, which the sanitizer pass reports).
TEST(Grid, SpacingsWithoutAFiniteCountDrawNothing)
{
    // The test depends on this: with a context current, the GL calls would do real work, so it
    // stops here.
    ASSERT_EQ(wglGetCurrentContext(), nullptr);
    // With the default size of 10, a spacing of 1e-8 means 1e9 steps and 1e-12 means 1e13, more
    // than a 32-bit int holds. Zero and negative spacings would not move towards the far edge, and
    // NaN fails every ordered comparison, so a test written as "too small" would let it through.
    for (double dblDelta : {0.0, -1.0, 1e-8, 1e-12, std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(dblDelta);
        GM_Grid objGrid;
        objGrid.Set_dblDelta(dblDelta);
        // The time limit is the check: the call has to come back within ten seconds.
        kvtest::RunWithWatchdog([&] { objGrid.RenderModelItem(KvViewpoint(), Shaded); },
                                std::chrono::seconds(10));
    }
    // The same problem from the other side: the spacing is the ordinary 1, but the largest double
    // as size makes the count about 1.8e308.
    GM_Grid objHuge;
    objHuge.Set_dblSize(std::numeric_limits<double>::max());
    kvtest::RunWithWatchdog([&] { objHuge.RenderModelItem(KvViewpoint(), Shaded); }, std::chrono::seconds(10));
}
