/*
 * Exercises the KvWidget tree against small probe subclasses that record painting, destruction,
 * root lookup and hit-test calls. Most tests build a tree with AddSubWidget, place the widgets
 * with frames given relative to their parent, then check what painting, SetFocusWidget, sorting or
 * deletion did to it. Parents sit on the stack and children on the heap, so a test has to empty
 * its tree before the parent leaves scope. The top widget is static state shared by the whole
 * process, and the fixture clears it after each test. The last test stands apart and checks the
 * conversions between enum values and their names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "WidgetTree.h"
#include "kvcore/KvEventManager.h"
#include "kvcore/KvWidget.h"
#include "kvtest/RecordingPainter.h"

using namespace KV::KvCore;
using kvcoretest::DeleteSubTrees;
using kvtest::RecordingPainter;

namespace {

// Logs its name and the painter's origin on every paint.
class PaintLogWidget : public KvWidget {
public:
    // The log and the recorder are borrowed, so both have to be declared before the widget and
    // outlive it.
    PaintLogWidget(std::vector<std::string>& arrLog, std::string strName, RecordingPainter* ptrPainter)
        : m_arrLog(arrLog), m_strLogName(std::move(strName)), m_ptrRecorder(ptrPainter)
    {
    }
    int OnPaint(KvPainter* ptrPainter) override
    {
        // Logging happens before the base call, so a parent's entry precedes those of its children
        // and shows the origin its caller left, before the widget's own translation. A hidden
        // widget or a null painter adds no entry.
        if (GetVisible() && ptrPainter)
            m_arrLog.push_back(m_strLogName + "@" + std::to_string(m_ptrRecorder->Get_ptOffset().x) + "," +
                               std::to_string(m_ptrRecorder->Get_ptOffset().y));
        return KvWidget::OnPaint(ptrPainter);
    }

private:
    std::vector<std::string>& m_arrLog;
    std::string m_strLogName;
    RecordingPainter* m_ptrRecorder;
};

// Counts its own destruction.
class CountedWidget : public KvWidget {
public:
    // Keeps a reference to the test's counter, which must therefore outlive the widget.
    explicit CountedWidget(int& intDeleted) : m_intDeleted(intDeleted) {}
    ~CountedWidget() override { ++m_intDeleted; }

private:
    int& m_intDeleted;
};

// A window root: answers for itself and has a manager, as a dialog does.
class RootWidget : public KvWidget {
public:
    // A plain widget without a parent answers null to both lookups, so a tree needs this override
    // at its top for descendants to find a root and a manager.
    KvWidget* GetRootWidget() override { return this; }
    KvEventManager* GetEventManager() override { return &m_objManager; }
    KvEventManager m_objManager;
};

// Hit-tests like a menu: asks its sub-menus with the point it was given,
// then falls back to the base hit test.
class MenuLike : public KvWidget {
public:
    KvWidget* SetFocusWidget(const KvPoint3DI& objPoint) override
    {
        // Turns endless mutual delegation into a null result, so a regression shows up as a failed
        // check on the counter instead of a stack overflow.
        if (++m_intCalls > 100)
            return nullptr;
        // RequestOffset gives the origin of the parent, not of this widget. Subtracting it brings
        // the point into the coordinates m_objFrame is stored in.
        const KvPoint3DI objOffset = RequestOffset();
        if (m_objFrame.Contains(KvPoint3DI(objPoint.x - objOffset.x, objPoint.y - objOffset.y, 0)))
            return this;
        // The point is passed on unchanged because each sub-menu subtracts its own offset.
        // Children that are not MenuLike are skipped here and left to the base hit test.
        for (KvWidget* ptrItem : SnapshotSubWidgets()) {
            if (MenuLike* ptrSub = dynamic_cast<MenuLike*>(ptrItem)) {
                if (KvWidget* ptrHit = ptrSub->SetFocusWidget(objPoint))
                    return ptrHit;
            }
        }
        return KvWidget::SetFocusWidget(objPoint);
    }
    int m_intCalls = 0;
};

// The arguments go by axis, both x bounds and then both y bounds, not corner by corner or as
// position and size.
KvRectI Frame(long lngXMin, long lngXMax, long lngYMin, long lngYMax)
{
    return KvRectI(lngXMin, lngXMax, lngYMin, lngYMax);
}

class WidgetTest : public ::testing::Test {
protected:
    // Without this a test could start with a top widget left by an earlier one, possibly a pointer
    // to a widget already deleted.
    void TearDown() override { KvWidget::SetTopWidget(nullptr); }
};

} // namespace

// Pins the state other code may start from: a new widget is visible and modified but not enabled,
// and orders and size limits hold -1 until they are set.
TEST_F(WidgetTest, NewWidgetDefaults)
{
    KvWidget objWidget;
    EXPECT_EQ(objWidget.Get_strType(), "KvWidget");
    EXPECT_TRUE(objWidget.GetVisible());
    EXPECT_FALSE(objWidget.HasFocus());
    EXPECT_TRUE(objWidget.Get_blnModal());
    EXPECT_FALSE(objWidget.GetEnabled());
    EXPECT_TRUE(objWidget.IsModified());
    EXPECT_EQ(objWidget.Get_intPaintOrder(), -1);
    EXPECT_EQ(objWidget.Get_intTabOrder(), -1);
    EXPECT_EQ(objWidget.Get_intMinHeight(), -1);
    EXPECT_EQ(objWidget.Get_intMaxHeight(), -1);
    EXPECT_EQ(objWidget.Get_intMinWidth(), -1);
    EXPECT_EQ(objWidget.Get_intMaxWidth(), -1);
    EXPECT_EQ(objWidget.Get_objBackBrush().Get_objColor(), KvColor(200, 200, 200, 255));
    EXPECT_EQ(objWidget.Get_objBackBrush().Get_objStyle(), SolidPattern);
    EXPECT_EQ(objWidget.Get_objFrame().xMax, 0);
    EXPECT_EQ(objWidget.Get_winID(), nullptr);
    EXPECT_EQ(objWidget.Get_objContextPolicy(), NoContextMenu);
    EXPECT_EQ(objWidget.Get_objFocusPolicy(), NoFocus);
    EXPECT_EQ(objWidget.GetRootWidget(), nullptr);
    EXPECT_EQ(objWidget.GetEventManager(), nullptr);
}

TEST_F(WidgetTest, FrameSetsPositionAndSizes)
{
    KvWidget objWidget;
    // The z of 7 is there to show that setting a frame replaces only x and y.
    objWidget.Set_objPos(KvPoint3DI(1, 2, 7));
    // A new widget counts as modified, so the flag is cleared first. After that a frame or text
    // change leaves it clear, while a name change sets it.
    objWidget.SetModified(false);
    objWidget.Set_objFrame(Frame(10, 110, 20, 70));
    EXPECT_FALSE(objWidget.IsModified());
    EXPECT_EQ(objWidget.Get_objPos(), KvPoint3DI(10, 20, 7));
    // GetPosition drops z, unlike Get_objPos. The sizes below are plain differences: 110 - 10 =
    // 100 and 70 - 20 = 50.
    EXPECT_EQ(objWidget.GetPosition(), KvPoint3DI(10, 20, 0));
    EXPECT_EQ(objWidget.GetWidth(), 100);
    EXPECT_EQ(objWidget.GetHeight(), 50);
    objWidget.Set_strText("text");
    EXPECT_FALSE(objWidget.IsModified());
    objWidget.Set_strName("name");
    EXPECT_TRUE(objWidget.IsModified());
}

TEST_F(WidgetTest, OffsetsAndHitTestsThroughTheTree)
{
    RootWidget objRoot;
    KvWidget* ptrParent = new KvWidget;
    KvWidget* ptrChild = new KvWidget;
    objRoot.Set_objFrame(Frame(0, 800, 0, 600));
    ptrParent->Set_objFrame(Frame(100, 300, 40, 200));
    ptrChild->Set_objFrame(Frame(5, 50, 5, 30));
    ASSERT_EQ(objRoot.AddSubWidget(ptrParent), 1);
    ASSERT_EQ(ptrParent->AddSubWidget(ptrChild), 1);
    EXPECT_EQ(ptrChild->Get_ptrParent(), ptrParent);

    // The sum of the ancestors' corners, (0,0) + (100,40). The child's own (5,5) is not part of
    // it.
    EXPECT_EQ(ptrChild->RequestOffset(), KvPoint3DI(100, 40, 0));
    EXPECT_EQ(ptrChild->GetRootWidget(), &objRoot);
    EXPECT_EQ(ptrChild->GetEventManager(), &objRoot.m_objManager);

    // Less the parent's corner the point is (10,10), inside the child's 5..50 by 5..30. The
    // deepest widget hit takes the focus and its parent does not get it.
    EXPECT_EQ(objRoot.SetFocusWidget(KvPoint3DI(110, 50, 0)), ptrChild);
    EXPECT_TRUE(ptrChild->HasFocus());
    EXPECT_FALSE(ptrParent->HasFocus());
    // x = 50 lies left of the parent's 100, so the root itself is the hit.
    EXPECT_EQ(objRoot.SetFocusWidget(KvPoint3DI(50, 50, 0)), &objRoot);
    EXPECT_TRUE(objRoot.HasFocus());
    // Inside the parent, outside its child.
    EXPECT_EQ(objRoot.SetFocusWidget(KvPoint3DI(250, 150, 0)), ptrParent);
    EXPECT_TRUE(ptrParent->HasFocus());
    // Outside the root.
    EXPECT_EQ(objRoot.SetFocusWidget(KvPoint3DI(900, 50, 0)), nullptr);
    EXPECT_FALSE(objRoot.HasFocus());
    // Destroying a widget detaches its children without deleting them, so the heap widgets are
    // freed here at every depth while the root still lists them.
    DeleteSubTrees(objRoot);
}

TEST_F(WidgetTest, InvisibleWidgetIsNeitherHitNorPainted)
{
    std::vector<std::string> arrLog;
    RecordingPainter objPainter;
    PaintLogWidget objRoot(arrLog, "root", &objPainter);
    auto* ptrHidden = new PaintLogWidget(arrLog, "hidden", &objPainter);
    auto* ptrInner = new PaintLogWidget(arrLog, "inner", &objPainter);
    objRoot.Set_objFrame(Frame(0, 100, 0, 100));
    ptrHidden->Set_objFrame(Frame(10, 50, 10, 50));
    ptrInner->Set_objFrame(Frame(0, 40, 0, 40));
    objRoot.AddSubWidget(ptrHidden);
    ptrHidden->AddSubWidget(ptrInner);
    // Hiding spreads to the children. The inner widget is then made visible again by hand, so the
    // checks below prove that a hidden parent alone shields its subtree.
    ptrHidden->Hide();
    EXPECT_FALSE(ptrInner->GetVisible());
    ptrInner->SetVisible(true);

    EXPECT_EQ(ptrHidden->SetFocusWidget(KvPoint3DI(20, 20, 0)), nullptr);
    // The point is inside both nested frames, yet the hit falls to the nearest visible widget, the
    // root.
    EXPECT_EQ(objRoot.SetFocusWidget(KvPoint3DI(20, 20, 0)), &objRoot);
    // Painting returns 0 when refused and 1 when done. Of the three calls only the root's with a
    // painter succeeds, hence the single log entry.
    EXPECT_EQ(ptrHidden->OnPaint(&objPainter), 0);
    EXPECT_EQ(objRoot.OnPaint(&objPainter), 1);
    EXPECT_EQ(objRoot.OnPaint(nullptr), 0);
    EXPECT_EQ(arrLog, std::vector<std::string>({"root@0,0"}));

    // The root was never hidden, but Show still passes down through both levels.
    objRoot.Show();
    EXPECT_TRUE(ptrHidden->GetVisible());
    EXPECT_TRUE(ptrInner->GetVisible());
    DeleteSubTrees(objRoot);
}

TEST_F(WidgetTest, PaintOrderTopWidgetLastAndTranslationsBalance)
{
    std::vector<std::string> arrLog;
    RecordingPainter objPainter;
    PaintLogWidget objRoot(arrLog, "root", &objPainter);
    objRoot.Set_objFrame(Frame(10, 500, 20, 400));
    std::vector<PaintLogWidget*> arrChildren;
    for (int i = 1; i <= 4; ++i) {
        auto* ptrChild = new PaintLogWidget(arrLog, "c" + std::to_string(i), &objPainter);
        // Children start at x = 30, 60, 90 and 120, all at y = 5, so the grandchild inside c2 is
        // entered at (10 + 60, 20 + 5) = (70,25).
        ptrChild->Set_objFrame(Frame(i * 30, i * 30 + 20, 5, 25));
        objRoot.AddSubWidget(ptrChild);
        arrChildren.push_back(ptrChild);
    }
    auto* ptrGrandChild = new PaintLogWidget(arrLog, "g", &objPainter);
    ptrGrandChild->Set_objFrame(Frame(2, 10, 3, 10));
    arrChildren[1]->AddSubWidget(ptrGrandChild);
    // The top widget is c3. It is painted in its normal turn and once more after its siblings, so
    // it ends up above them.
    KvWidget::SetTopWidget(arrChildren[2]);

    EXPECT_EQ(objRoot.OnPaint(&objPainter), 1);
    // Each widget is entered with the painter at its parent's origin.
    EXPECT_EQ(arrLog, std::vector<std::string>(
                          {"root@0,0", "c1@10,20", "c2@10,20", "g@70,25", "c3@10,20", "c4@10,20", "c3@10,20"}));
    // Each translation has to be undone before OnPaint returns, or whatever is painted next would
    // be shifted. The root's own pair encloses all the others.
    EXPECT_EQ(objPainter.Get_ptOffset().x, 0);
    EXPECT_EQ(objPainter.Get_ptOffset().y, 0);
    ASSERT_FALSE(objPainter.m_arrTranslations.empty());
    EXPECT_EQ(objPainter.m_arrTranslations.front(), std::make_pair(10, 20));
    EXPECT_EQ(objPainter.m_arrTranslations.back(), std::make_pair(-10, -20));

    // A top widget that is not a child is not painted by this parent.
    arrLog.clear();
    KvWidget::SetTopWidget(ptrGrandChild);
    objRoot.OnPaint(&objPainter);
    // c2 is the grandchild's parent, so it paints it in turn and again as top widget. c3 is back
    // to one painting.
    EXPECT_EQ(std::count(arrLog.begin(), arrLog.end(), "g@70,25"), 2);
    EXPECT_EQ(std::count(arrLog.begin(), arrLog.end(), "c3@10,20"), 1);
    DeleteSubTrees(objRoot);
}

TEST_F(WidgetTest, SubWidgetListOperations)
{
    int intDeleted = 0;
    KvWidget objParent;
    auto* ptrFirst = new CountedWidget(intDeleted);
    auto* ptrSecond = new CountedWidget(intDeleted);
    ptrFirst->Set_strName("same");
    // A widget carries two separate names, its own and the one of its KvObject base, and the
    // qualified call sets the latter. They differ here so the lookup of "object" can show that the
    // base name alone does not match.
    ptrFirst->KvObject::Set_strName("object");
    ptrSecond->Set_strName("second");
    ptrSecond->KvObject::Set_strName("second");
    EXPECT_EQ(objParent.AddSubWidget(nullptr), 0);
    EXPECT_EQ(objParent.AddSubWidget(&objParent), 0);
    EXPECT_EQ(objParent.AddSubWidget(ptrFirst), 1);
    EXPECT_EQ(objParent.AddSubWidget(ptrSecond), 1);
    // A second listing would paint and delete it twice.
    EXPECT_EQ(objParent.AddSubWidget(ptrFirst), 0);
    KvWidget objOther;
    // A widget listed under one parent is refused by another, so it can never be owned twice.
    EXPECT_EQ(objOther.AddSubWidget(ptrSecond), 0);
    EXPECT_EQ(objParent.CountSubWidgets(), 2u);

    EXPECT_EQ(objParent.AtSubWidget(""), nullptr);
    EXPECT_EQ(objParent.AtSubWidget("second"), ptrSecond);
    EXPECT_EQ(objParent.AtSubWidget("object"), nullptr);
    EXPECT_EQ(objParent.AtSubWidget(1u), ptrSecond);
    EXPECT_EQ(objParent.AtSubWidget(2u), nullptr);

    KvWidget objStranger;
    // Unknown pointers, null and indexes past the end are refused with 0, and nothing is deleted.
    EXPECT_EQ(objParent.RemoveSubWidget(&objStranger), 0);
    EXPECT_EQ(objParent.RemoveSubWidget(nullptr), 0);
    EXPECT_EQ(objParent.RemoveSubWidget(5u), 0);
    EXPECT_EQ(objParent.DeleteSubWidget(2u), 0);
    EXPECT_EQ(intDeleted, 0);

    // Removing takes the widget off the list without deleting it, and its parent pointer stays
    // set. Adding it again still works, so that stale pointer does not count as being listed.
    EXPECT_EQ(objParent.RemoveSubWidget(ptrFirst), 1);
    EXPECT_EQ(ptrFirst->Get_ptrParent(), &objParent);
    EXPECT_EQ(objParent.CountSubWidgets(), 1u);
    EXPECT_EQ(objParent.AddSubWidget(ptrFirst), 1);
    // The 0 returned here is no refusal: both children are deleted, as the counter shows.
    EXPECT_EQ(objParent.DeleteAllSubWidgets(), 0);
    EXPECT_EQ(intDeleted, 2);
    EXPECT_EQ(objParent.CountSubWidgets(), 0u);
}

TEST_F(WidgetTest, DeleteSubWidgetByIndexAndPointer)
{
    int intDeleted = 0;
    KvWidget objParent;
    auto* ptrA = new CountedWidget(intDeleted);
    auto* ptrB = new CountedWidget(intDeleted);
    objParent.AddSubWidget(ptrA);
    objParent.AddSubWidget(ptrB);
    // The u suffix selects the index overload, since a plain 0 could also be read as a null
    // pointer. After the deletion the second child moves down to index 0.
    EXPECT_EQ(objParent.DeleteSubWidget(0u), 1);
    EXPECT_EQ(intDeleted, 1);
    EXPECT_EQ(objParent.AtSubWidget(0u), ptrB);
    EXPECT_EQ(objParent.DeleteSubWidget(ptrB), 1);
    EXPECT_EQ(intDeleted, 2);
    EXPECT_EQ(objParent.CountSubWidgets(), 0u);
}

TEST_F(WidgetTest, DestroyedWidgetLeavesNothingBehind)
{
    RootWidget objRoot;
    objRoot.Set_objFrame(Frame(0, 100, 0, 100));
    auto* ptrPanel = new KvWidget;
    auto* ptrInner = new KvWidget;
    auto* ptrDeep = new KvWidget;
    objRoot.AddSubWidget(ptrPanel);
    ptrPanel->AddSubWidget(ptrInner);
    ptrInner->AddSubWidget(ptrDeep);
    ASSERT_EQ(ptrDeep->GetEventManager(), &objRoot.m_objManager);
    objRoot.m_objManager.RegisterObject(ptrPanel);
    // The top widget is a grandchild of the panel, so it survives the deletion below, yet the
    // static pointer has to be cleared because the widget is no longer in a window.
    KvWidget::SetTopWidget(ptrDeep);

    // Deleted directly, not through the parent: it leaves the list itself.
    delete ptrPanel;
    EXPECT_EQ(objRoot.CountSubWidgets(), 0u);
    EXPECT_EQ(KvWidget::GetTopWidget(), nullptr);
    EXPECT_EQ(objRoot.m_objManager.CountObjects(), 0u);
    // The panel's child is cut loose, not deleted. Lookups from below now end at it and find
    // neither root nor manager.
    EXPECT_EQ(ptrInner->Get_ptrParent(), nullptr);
    EXPECT_EQ(ptrInner->GetRootWidget(), nullptr);
    EXPECT_EQ(ptrDeep->GetEventManager(), nullptr);
    EXPECT_EQ(ptrDeep->RequestOffset(), KvPoint3DI(0, 0, 0));
    // Nobody owns the detached branch any more, so the test frees it from the bottom up.
    ptrInner->DeleteAllSubWidgets();
    delete ptrInner;
}

TEST_F(WidgetTest, HitTestNeverDelegatesFromInsideThePopup)
{
    // A root menu open with a sub-menu holding a further sub-menu; a press
    // outside every row reaches the innermost one's base hit test.
    RootWidget objWindow;
    objWindow.Set_objFrame(Frame(0, 400, 0, 300));
    auto* ptrRoot = new MenuLike;
    auto* ptrSub = new MenuLike;
    auto* ptrSubSub = new MenuLike;
    ptrRoot->Set_objFrame(Frame(0, 60, 0, 20));
    ptrSub->Set_objFrame(Frame(0, 60, 25, 45));
    ptrSubSub->Set_objFrame(Frame(60, 120, 0, 20));
    objWindow.AddSubWidget(ptrRoot);
    ptrRoot->AddSubWidget(ptrSub);
    ptrSub->AddSubWidget(ptrSubSub);
    // Makes the root menu the open pop-up, the widget the base hit test may turn to when a point
    // misses.
    KvWidget::SetTopWidget(ptrRoot);

    EXPECT_EQ(ptrSubSub->SetFocusWidget(KvPoint3DI(350, 250, 0)), nullptr);
    EXPECT_EQ(ptrRoot->SetFocusWidget(KvPoint3DI(350, 250, 0)), nullptr);
    // The innermost menu is asked once directly and once through ptrRoot and ptrSub. If its base
    // hit test handed the point back to the pop-up, the menus would call each other until the
    // guard of 100 stopped them.
    EXPECT_LE(ptrSubSub->m_intCalls, 3);

    // From outside the pop-up, the pop-up of the same window is asked.
    auto* ptrButton = new KvWidget;
    ptrButton->Set_objFrame(Frame(200, 250, 100, 120));
    objWindow.AddSubWidget(ptrButton);
    // (10,5) misses the button but lies in the root menu's 0..60 by 0..20.
    EXPECT_EQ(ptrButton->SetFocusWidget(KvPoint3DI(10, 5, 0)), ptrRoot);
    // A pop-up of another window is not.
    RootWidget objOtherWindow;
    auto* ptrStranger = new KvWidget;
    ptrStranger->Set_objFrame(Frame(50, 60, 50, 60));
    objOtherWindow.AddSubWidget(ptrStranger);
    // ptrRoot is still the top widget and its frame would contain the point, but it hangs under a
    // different root.
    EXPECT_EQ(ptrStranger->SetFocusWidget(KvPoint3DI(10, 5, 0)), nullptr);
    DeleteSubTrees(objOtherWindow);
    DeleteSubTrees(objWindow);
}

TEST_F(WidgetTest, SortByOrderAscending)
{
    KvWidget objParent;
    // -1, the value of a widget without a set order, sorts as an ordinary number and so comes
    // first.
    for (int intOrder : {3, -1, 2}) {
        auto* ptrChild = new KvWidget;
        ptrChild->Set_intPaintOrder(intOrder);
        objParent.AddSubWidget(ptrChild);
    }
    EXPECT_EQ(objParent.SortByOrder(), 1);
    EXPECT_EQ(objParent.AtSubWidget(0u)->Get_intPaintOrder(), -1);
    EXPECT_EQ(objParent.AtSubWidget(1u)->Get_intPaintOrder(), 2);
    EXPECT_EQ(objParent.AtSubWidget(2u)->Get_intPaintOrder(), 3);
    DeleteSubTrees(objParent);

    // A fixed seed gives the same rounds on every run, so a failure can be repeated.
    std::mt19937 objRandom(7);
    for (int intRound = 0; intRound < 50; ++intRound) {
        // Gives 0 to 11 children. An empty list must sort with result 1 as well.
        const int intCount = static_cast<int>(objRandom() % 12);
        std::vector<int> arrOrders;
        for (int i = 0; i < intCount; ++i) {
            // Five possible orders, -1 to 3, make duplicates frequent. The cast comes before the
            // subtraction because an unsigned 0 - 1 would wrap around. Only the orders are
            // compared, so the sequence of equal ones is left open.
            arrOrders.push_back(static_cast<int>(objRandom() % 5) - 1);
            auto* ptrChild = new KvWidget;
            ptrChild->Set_intPaintOrder(arrOrders.back());
            objParent.AddSubWidget(ptrChild);
        }
        EXPECT_EQ(objParent.SortByOrder(), 1);
        std::sort(arrOrders.begin(), arrOrders.end());
        for (int i = 0; i < intCount; ++i)
            EXPECT_EQ(objParent.AtSubWidget(static_cast<unsigned>(i))->Get_intPaintOrder(), arrOrders[i]);
        // Empties the parent so that the next round's children start at index 0 again.
        DeleteSubTrees(objParent);
    }
}

TEST_F(WidgetTest, SubWidgetsRectAndPositions)
{
    KvWidget objParent;
    EXPECT_EQ(objParent.SubWidgetsRect().xMax, 0);
    auto* ptrA = new KvWidget;
    auto* ptrB = new KvWidget;
    ptrA->Set_objFrame(Frame(0, 10, 0, 10));
    ptrB->Set_objFrame(Frame(20, 30, -5, 5));
    objParent.AddSubWidget(ptrA);
    objParent.AddSubWidget(ptrB);
    // The smallest rectangle around both children: x from 0 to 30 and y from -5 to 10.
    const KvRectI objRect = objParent.SubWidgetsRect();
    EXPECT_EQ(objRect.xMin, 0);
    EXPECT_EQ(objRect.xMax, 30);
    EXPECT_EQ(objRect.yMin, -5);
    EXPECT_EQ(objRect.yMax, 10);
    EXPECT_EQ(objParent.SubWidgetAtPos(25, 0), ptrB);
    // (10,10) is the far corner of the first child, so the upper bounds belong to the frame.
    EXPECT_EQ(objParent.SubWidgetAtPos(KvPoint3DI(10, 10, 0)), ptrA);
    // x = 15 falls in the gap between the children, although the rectangle around both contains
    // it.
    EXPECT_EQ(objParent.SubWidgetAtPos(15, 0), nullptr);

    objParent.Set_objFrame(Frame(100, 200, 50, 80));
    // Adds the widget's corner, (1 + 100, 2 + 50), and sets z to 0. The reverse mapping drops z
    // too.
    EXPECT_EQ(objParent.mapToGlobal(KvPoint3DI(1, 2, 9)), KvPoint3DI(101, 52, 0));
    EXPECT_EQ(objParent.mapFromGlobal(KvPoint3DI(101, 52, 9)), KvPoint3DI(1, 2, 0));
    // Uses the parent's corner (100,50); the child's own (20,-5) does not enter the result.
    EXPECT_EQ(ptrB->mapToParent(KvPoint3DI(1, 2, 0)), KvPoint3DI(101, 52, 0));
    EXPECT_EQ(ptrB->mapFromParent(KvPoint3DI(101, 52, 0)), KvPoint3DI(1, 2, 0));
    // Without a parent the result is the origin, not the point passed in.
    EXPECT_EQ(objParent.mapToParent(KvPoint3DI(1, 2, 0)), KvPoint3DI(0, 0, 0));
    EXPECT_FALSE(objParent.IsUnderMouse());
    DeleteSubTrees(objParent);
}

TEST_F(WidgetTest, CloseHidesAndEmits)
{
    // Declared before the widget, so it is destroyed after it and the connected slot stays valid
    // for the signal's whole life.
    struct Receiver : KvObject {
        void OnClosed() { ++intCalls; }
        int intCalls = 0;
    } objReceiver;
    auto* ptrChild = new KvWidget;
    KvWidget objWidget;
    objWidget.AddSubWidget(ptrChild);
    objWidget.m_sigClosed.SlotConnect(&objReceiver, &Receiver::OnClosed);
    // Closing hides the widget and its children and emits once, but deletes nothing, so the tree
    // is still freed below.
    objWidget.Close();
    EXPECT_FALSE(objWidget.GetVisible());
    EXPECT_FALSE(ptrChild->GetVisible());
    EXPECT_EQ(objReceiver.intCalls, 1);
    DeleteSubTrees(objWidget);
}

TEST(WidgetEnumNames, NamesAndDefaults)
{
    std::string strName;
    // No enumerator has the value 3, so the name of the default comes back.
    KEL::enumToString(static_cast<KvFocusPolicy>(3), strName);
    EXPECT_EQ(strName, "NoFocus");
    KEL::enumToString(WheelFocus, strName);
    EXPECT_EQ(strName, "WheelFocus");
    KEL::enumToString(SpashScreen, strName);
    EXPECT_EQ(strName, "SpashScreen");
    // Only single flags have names. A combination of two falls back to the default name.
    KEL::enumToString(static_cast<KvWindowFlag>(ShowClose | ShowMinimize), strName);
    EXPECT_EQ(strName, "NoWindowFlags");
    KEL::enumToString(PreventContextMenu, strName);
    EXPECT_EQ(strName, "PreventContextMenu");

    KvWindowType objType = WidgetType;
    KEL::stringToEnum(std::string("Popup"), objType);
    EXPECT_EQ(objType, Popup);
    // Names are compared with case, so "popup" is unknown and overwrites the Popup set just before
    // with the default.
    KEL::stringToEnum(std::string("popup"), objType);
    EXPECT_EQ(objType, WidgetType);
    KvWindowFlag objFlag = ShowClose;
    KEL::stringToEnum(std::string(""), objFlag);
    EXPECT_EQ(objFlag, NoWindowFlags);
    KvContextMenuPolicy objPolicy = NoContextMenu;
    KEL::stringToEnum(std::string("CustomContextMenu"), objPolicy);
    EXPECT_EQ(objPolicy, CustomContextMenu);
}
