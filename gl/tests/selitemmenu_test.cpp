// The selection menu: rows for picked objects, hovering and triggering
// rows, a closed list, refills and rows whose object was deleted.

#include <gtest/gtest.h>

#include <vector>

#include "TestItems.h"
#include "kvcore/KvEvent.h"
#include "kvgl/KvPartModel.h"
#include "kvgl/KvSelItemMenu.h"
#include "kvgui/KvAction.h"

using KV::KvCore::KvAABox;
using KV::KvCore::KvEvent;
using KV::KvCore::KvEventType;
using namespace KV::KvOpenGL;
using kvgltest::BoxItem;

namespace {

// Derives from the menu to reach m_arrActions, which the tests read through it. It adds no state
// and overrides nothing, so the menu under test behaves as the plain class does.
class MenuProbe : public KvSelItemMenu {
public:
    KV::KvGui::KvAction* Row(unsigned int uintIndex) { return m_arrActions.at(uintIndex); }
    unsigned int Rows() { return m_arrActions.size(); }
};

// Starts each test with two boxes in a part model and a visible menu with one row for each box.
// The list stays closed until Open() is called.
class SelItemMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_ptrFirst = new BoxItem(KvAABox(), nullptr, "Box 001");
        m_ptrSecond = new BoxItem(KvAABox(), nullptr, "Box 002");
        // Only the first box gets a GUID of its own here, so the row test can compare a value that
        // was set on purpose.
        m_ptrFirst->Set_objGUID(KEL::KelGUID128(1, 0, 0, 0));
        m_objModel.AddModelItem(m_ptrFirst);
        m_objModel.AddModelItem(m_ptrSecond);
        m_objMenu.Set_ptrPartModel(&m_objModel);
        // The order is xMin, xMax, yMin, yMax: the title covers x 50..150 and y 125..150. The
        // fixed points in the tests depend on this, as y 137 is on the title and y 162 is below
        // it.
        m_objMenu.Set_objFrame(KV::KvCore::KvRectI(50, 150, 125, 150));
        m_objMenu.SetVisible(true);
        std::vector<KvCadObject*> arrHits = {m_ptrFirst, nullptr, m_ptrSecond};
        m_objMenu.AddItems(arrHits);
    }

    // Returns the menu's own result, which the tests read as 1 for a move the open list takes and
    // 0 for one it leaves.
    int Send(KvEventType objType, double x, double y)
    {
        KvEvent objEvent;
        objEvent.m_objType = objType;
        objEvent.m_objPos = KV::KvCore::KvPoint3DF(x, y, 0);
        return m_objMenu.HandleEvent(&objEvent);
    }
    // Presses on the title. ASSERT_EQ needs a void function, and a failure leaves only this
    // helper: the calling test runs on.
    void Open() { ASSERT_EQ(Send(KV::KvCore::MouseLeftPress, 100, 137), 0); }
    // The middle of a row's frame.
    int Hover(unsigned int uintRow)
    {
        const KV::KvCore::KvRectI objRow = m_objMenu.Row(uintRow)->Get_objFrame();
        return Send(KV::KvCore::MouseMove, (objRow.xMin + objRow.xMax) / 2.0, (objRow.yMin + objRow.yMax) / 2.0);
    }
    std::vector<KvCadObject*> Selection() { return m_objModel.GetSelectedModelItems(); }

    // Declared before the menu that points to it, so the menu is destroyed while the model still
    // exists.
    KvPartModel m_objModel;
    MenuProbe m_objMenu;
    BoxItem* m_ptrFirst = nullptr;
    BoxItem* m_ptrSecond = nullptr;
};

} // namespace

TEST_F(SelItemMenu, RowsFollowTheObjectsSkippingNulls)
{
    ASSERT_EQ(m_objMenu.Rows(), 2u);
    EXPECT_EQ(m_objMenu.Row(0)->Get_strText(), "Box 001");
    EXPECT_EQ(m_objMenu.Row(1)->Get_strText(), "Box 002");
    EXPECT_EQ(m_objMenu.Row(0)->Get_ptrData(), m_ptrFirst);
    EXPECT_TRUE(m_objMenu.Row(0)->KvObject::Get_objGUID() == m_ptrFirst->KvCadObject::Get_objGUID());
    m_objMenu.AddItem(nullptr);
    std::vector<KvCadObject*> arrNone;
    m_objMenu.AddItems(arrNone);
    EXPECT_EQ(m_objMenu.Rows(), 2u);
}

TEST_F(SelItemMenu, HoveringARowSelectsOnlyItsObject)
{
    // Selects the other box first, so a hover that added to the selection instead of replacing it
    // would fail.
    m_objModel.SelectModelItem(m_ptrFirst, false);
    Open();
    EXPECT_EQ(Hover(1), 1);
    EXPECT_EQ(Selection(), std::vector<KvCadObject*>({m_ptrSecond}));
    EXPECT_TRUE(m_ptrSecond->Get_blnSelected());
    EXPECT_FALSE(m_ptrFirst->Get_blnSelected());
}

TEST_F(SelItemMenu, TriggeringARowHidesTheMenuAndKeepsTheSelection)
{
    Open();
    Hover(0);
    // Moves on from row 0, so the selection kept after the trigger must be that of the last row
    // hovered.
    Hover(1);
    m_objMenu.Row(1)->Trigger();
    EXPECT_FALSE(m_objMenu.GetVisible());
    EXPECT_FALSE(m_objMenu.Get_blnShowMenu());
    EXPECT_EQ(Selection(), std::vector<KvCadObject*>({m_ptrSecond}));

    // A copy's rows hide the copy.
    MenuProbe objCopy(m_objMenu);
    // Shown again first, so the hidden state at the end can only come from the copy's own row.
    objCopy.SetVisible(true);
    ASSERT_EQ(objCopy.Get_ptrPartModel(), &m_objModel);
    ASSERT_EQ(objCopy.Rows(), 2u);
    EXPECT_NE(objCopy.Row(0), m_objMenu.Row(0));
    objCopy.Row(0)->Trigger();
    EXPECT_FALSE(objCopy.GetVisible());
}

TEST_F(SelItemMenu, ClosedListOrTitleOnlyChangesNothing)
{
    m_objModel.SelectModelItem(m_ptrFirst, false);
    EXPECT_EQ(Send(KV::KvCore::MouseMove, 100, 162), 0);
    EXPECT_EQ(Selection(), std::vector<KvCadObject*>({m_ptrFirst}));

    // Hovered once, then cleared and refilled: the old row is gone.
    Open();
    Hover(1);
    Send(KV::KvCore::MouseLeftPress, 100, 137);
    m_objModel.SelectModelItem(m_ptrFirst, false);
    m_objMenu.Clear();
    // The order is reversed: row 1 was the second box and is now the first. Acting on the row
    // hovered earlier would select the second box and fail the last check.
    std::vector<KvCadObject*> arrHits = {m_ptrSecond, m_ptrFirst};
    m_objMenu.AddItems(arrHits);
    Open();
    EXPECT_EQ(Send(KV::KvCore::MouseMove, 100, 137), 1);
    EXPECT_EQ(Selection(), std::vector<KvCadObject*>({m_ptrFirst}));
}

TEST_F(SelItemMenu, RowOfADeletedObjectDoesNothing)
{
    Open();
    m_objModel.SelectModelItem(m_ptrFirst, false);
    ASSERT_EQ(m_objModel.DeleteModelItem(static_cast<KvCadObject*>(m_ptrSecond)), 1);
    // The row outlives its object and still takes the move, hence 1, but the selection must stay
    // as it was.
    EXPECT_EQ(Hover(1), 1);
    EXPECT_EQ(Selection(), std::vector<KvCadObject*>({m_ptrFirst}));
    EXPECT_TRUE(m_ptrFirst->Get_blnSelected());

    // Without a part model hovering selects nothing.
    m_objMenu.ClearPartModelPtr();
    // Emptied through the model itself, after the menu has lost its pointer. Row 0's box still
    // exists, so only the missing model can keep the selection empty.
    m_objModel.ClearSelection();
    Hover(0);
    EXPECT_TRUE(Selection().empty());
}
