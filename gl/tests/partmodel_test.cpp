// The part model: ownership of its items, positions, pointers and
// identifiers, visibility, selection, the scene box and pick tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <type_traits>
#include <vector>

#include "TestItems.h"
#include "kvgl/GM_Grid.h"
#include "kvgl/KvPartModel.h"

using KV::KvCore::KvAABox;
using KV::KvCore::KvPoint3DF;
using namespace KV::KvOpenGL;
using kvgltest::BoxItem;

// Items have one owner.
static_assert(!std::is_copy_constructible_v<KvPartModel> && !std::is_copy_assignable_v<KvPartModel>);

namespace {

// An identifier that no item carries until a test assigns it, so it serves both as a failed lookup
// and as a unique match.
const KEL::KelGUID128 s_objTagged(7, 7, 7, 7);

// The model owns the three items and deletes them; the fixture keeps plain pointers to look at
// them and a counter that their destructors raise.
class PartModel : public ::testing::Test {
protected:
    // Three items [5, 10]^2 x [2, 4], [0, 1]^3 and a far one.
    void SetUp() override
    {
        m_arrItems = {new BoxItem(KvAABox(5, 10, 5, 10, 2, 4), &m_intDeaths),
                      new BoxItem(KvAABox(0, 1, 0, 1, 0, 1), &m_intDeaths),
                      new BoxItem(KvAABox(-50, -40, 0, 1, 0, 1), &m_intDeaths)};
        for (BoxItem* ptrItem : m_arrItems)
            ASSERT_EQ(m_objModel.AddModelItem(ptrItem), 1);
    }

    // Searches the model's own selection list, which is separate from the selected flag each item
    // carries.
    bool Selected(const KvCadObject* ptrItem)
    {
        const std::vector<KvCadObject*> arrSelected = m_objModel.GetSelectedModelItems();
        return std::find(arrSelected.begin(), arrSelected.end(), ptrItem) != arrSelected.end();
    }

    void ExpectBox(const KvAABox& b, double x0, double x1, double y0, double y1, double z0, double z1)
    {
        EXPECT_EQ(b.m_dblXMin, x0);
        EXPECT_EQ(b.m_dblXMax, x1);
        EXPECT_EQ(b.m_dblYMin, y0);
        EXPECT_EQ(b.m_dblYMax, y1);
        EXPECT_EQ(b.m_dblZMin, z0);
        EXPECT_EQ(b.m_dblZMax, z1);
    }

    // Must stay declared before the model. Members are destroyed in reverse order, so the counter
    // is still alive when the model's destructor deletes the items and they write to it.
    int m_intDeaths = 0;
    KvPartModel m_objModel;
    // Not owning: an entry dangles once the model has deleted its item, so a test must not follow
    // it after that.
    std::vector<BoxItem*> m_arrItems;
};

} // namespace

TEST_F(PartModel, PositionsAndNullsGiveNothing)
{
    // The refusals in this test return 0 and leave the model as it was, which the unchanged count
    // and the zero deaths confirm further down.
    EXPECT_EQ(m_objModel.AddModelItem(nullptr), 0);
    EXPECT_EQ(m_objModel.CountModelItems(), 3u);
    EXPECT_EQ(m_objModel.AtModelItem(-1), nullptr);
    EXPECT_EQ(m_objModel.AtModelItem(3), nullptr);
    EXPECT_EQ(m_objModel.GetModelItem(1), m_arrItems[1]);
    EXPECT_EQ(m_objModel.DeleteModelItem(3), 0);
    // The cast picks the pointer overload among those taking a position, a pointer or an
    // identifier.
    EXPECT_EQ(m_objModel.DeleteModelItem(static_cast<KvCadObject*>(nullptr)), 0);
    // This item lives on the stack and was not added to the model, so the model must refuse it by
    // looking it up before deleting anything.
    BoxItem objStranger;
    EXPECT_EQ(m_objModel.DeleteModelItem(&objStranger), 0);
    EXPECT_EQ(m_objModel.HideModelItem(5), 0);
    EXPECT_EQ(m_objModel.SelectModelItem(-1, false), 0);
    EXPECT_EQ(m_objModel.CountModelItems(), 3u);
    EXPECT_EQ(m_intDeaths, 0);
    EXPECT_EQ(m_objModel.CountLayers(), 0u);
    EXPECT_EQ(m_objModel.AddLayer(nullptr), 0);
}

TEST_F(PartModel, AnItemAddedTwiceIsListedAndDeletedOnce)
{
    // A second entry for the same pointer would be deleted twice, so the repeated add is refused
    // with 0.
    EXPECT_EQ(m_objModel.AddModelItem(m_arrItems[1]), 0);
    EXPECT_EQ(m_objModel.CountModelItems(), 3u);
    EXPECT_EQ(m_objModel.DeleteModelItem(m_arrItems[1]), 1);
    // One item is already gone, so the two left bring the deaths to three.
    EXPECT_EQ(m_objModel.DeleteAllModelItems(), 1);
    EXPECT_EQ(m_intDeaths, 3);
    EXPECT_EQ(m_objModel.CountModelItems(), 0u);
}

TEST_F(PartModel, DestroyedModelDeletesEachItemOnce)
{
    // Counts the items of the inner model alone, apart from the fixture's own counter. The inner
    // block ends that model's life before the count is checked.
    int intDeaths = 0;
    {
        KvPartModel objModel;
        objModel.AddModelItem(new BoxItem(KvAABox(), &intDeaths));
        objModel.AddModelItem(new BoxItem(KvAABox(), &intDeaths));
        // This item is in both the item list and the selection, yet its destructor must run once:
        // the selection does not own what it points to.
        auto* ptrSelected = new BoxItem(KvAABox(), &intDeaths);
        objModel.AddModelItem(ptrSelected);
        objModel.SelectModelItem(ptrSelected, true);
    }
    EXPECT_EQ(intDeaths, 3);
}

TEST_F(PartModel, SelectionReplacesOrAddsInOrder)
{
    // With false the new item replaces the selection, so after 0 and then 2 just item 2 remains,
    // and item 0 has its flag cleared as well.
    m_objModel.SelectModelItem(0, false);
    m_objModel.SelectModelItem(2, false);
    EXPECT_EQ(m_objModel.GetSelectedModelItems(), std::vector<KvCadObject*>({m_arrItems[2]}));
    EXPECT_FALSE(m_arrItems[0]->Get_blnSelected());
    EXPECT_TRUE(m_arrItems[2]->Get_blnSelected());

    // With true the item goes to the end, so the list follows the order of selecting, 2 then 0,
    // and not the order in the model.
    m_objModel.SelectModelItem(0, true);
    EXPECT_EQ(m_objModel.GetSelectedModelItems(), std::vector<KvCadObject*>({m_arrItems[2], m_arrItems[0]}));
    // Adding an item that is already selected lists it again, giving 2, 0, 0. Code that removes an
    // item from the selection must therefore remove each of its entries.
    m_objModel.SelectModelItem(0, true);
    EXPECT_EQ(m_objModel.GetSelectedModelItems().size(), 3u);

    EXPECT_EQ(m_objModel.ClearSelection(), 1);
    EXPECT_TRUE(m_objModel.GetSelectedModelItems().empty());
    for (BoxItem* ptrItem : m_arrItems)
        EXPECT_FALSE(ptrItem->Get_blnSelected());
}

TEST_F(PartModel, NullIdentifierActsOnTheFirstOrOnAll)
{
    // A default identifier is the null one, and the fixture's items still carry it, so it matches
    // all three. Get, select and delete then take the first match, while hide and show act on each
    // match.
    const KEL::KelGUID128 objNull;
    EXPECT_EQ(m_objModel.GetModelItem(objNull), m_arrItems[0]);
    EXPECT_EQ(m_objModel.SelectModelItem(objNull, false), 1);
    EXPECT_TRUE(Selected(m_arrItems[0]));
    // No item carries this identifier. The match has to be found before the old selection is
    // cleared, otherwise a failed call would lose it.
    EXPECT_EQ(m_objModel.SelectModelItem(s_objTagged, false), 0);
    EXPECT_TRUE(Selected(m_arrItems[0])) << "no clearing without a match";
    EXPECT_EQ(m_objModel.HideModelItem(objNull), 1);
    for (BoxItem* ptrItem : m_arrItems)
        EXPECT_FALSE(ptrItem->Get_blnVisible());
    EXPECT_EQ(m_objModel.ShowModelItem(objNull), 1);
    for (BoxItem* ptrItem : m_arrItems)
        EXPECT_TRUE(ptrItem->Get_blnVisible());
    EXPECT_EQ(m_objModel.HideModelItem(s_objTagged), 0);
    // Deleting the first item moves the others down, so the former item 1 is now at position 0.
    EXPECT_EQ(m_objModel.DeleteModelItem(objNull), 1);
    EXPECT_EQ(m_objModel.AtModelItem(0), m_arrItems[1]);
}

// Whichever way an item goes, no pointer to it stays selected.
TEST_F(PartModel, DeletedItemsLeaveTheSelection)
{
    // Gives the three delete overloads one signature, so a single loop can run the same checks on
    // each. The lambdas capture nothing and so convert to the plain function pointer.
    struct Way {
        const char* szWhat;
        int (*fnDelete)(KvPartModel&, BoxItem*);
    };
    // All three reach the same item: it is added second and so sits at position 1, and it is the
    // one given the tagged identifier.
    const std::vector<Way> arrWays = {
        {"position", [](KvPartModel& m, BoxItem*) { return m.DeleteModelItem(1); }},
        {"pointer", [](KvPartModel& m, BoxItem* p) { return m.DeleteModelItem(static_cast<KvCadObject*>(p)); }},
        {"identifier", [](KvPartModel& m, BoxItem*) { return m.DeleteModelItem(s_objTagged); }},
    };
    for (const Way& objWay : arrWays) {
        SCOPED_TRACE(objWay.szWhat);
        KvPartModel objModel;
        int intDeaths = 0;
        auto* ptrKept = new BoxItem(KvAABox(), &intDeaths);
        auto* ptrGone = new BoxItem(KvAABox(), &intDeaths);
        ptrGone->Set_objGUID(s_objTagged);
        objModel.AddModelItem(ptrKept);
        objModel.AddModelItem(ptrGone);
        // Builds the selection gone, kept, gone. Removing just the first match would leave a
        // pointer to a deleted item at the end.
        objModel.SelectModelItem(ptrGone, false);
        objModel.SelectModelItem(ptrKept, true);
        objModel.SelectModelItem(ptrGone, true);
        EXPECT_EQ(objWay.fnDelete(objModel, ptrGone), 1);
        EXPECT_EQ(intDeaths, 1);
        EXPECT_EQ(objModel.GetSelectedModelItems(), std::vector<KvCadObject*>({ptrKept}));
        // Clearing resets the flag on the items still listed, so it would touch freed memory if a
        // pointer to the deleted item had stayed behind.
        objModel.ClearSelection();
    }
}

TEST_F(PartModel, SceneBoxCountsVisibleItemsAndFollowsEveryChange)
{
    // Without the far item, the box joins [5, 10] and [0, 1] into 0 to 10 in x and y, and [2, 4]
    // and [0, 1] into 0 to 4 in z.
    m_objModel.HideModelItem(2);
    // The grid is visible and listed like the other items, but it must not widen the scene box.
    auto* ptrGrid = new GM_Grid();
    m_objModel.AddModelItem(ptrGrid);
    ExpectBox(m_objModel.GetSceneBoundingBox(false), 0, 10, 0, 10, 0, 4);
    // Asked again with nothing changed, the model must give the same box.
    ExpectBox(m_objModel.GetSceneBoundingBox(false), 0, 10, 0, 10, 0, 4);

    // Hiding and showing count at once.
    EXPECT_EQ(m_objModel.ShowModelItem(2), 1);
    ExpectBox(m_objModel.GetSceneBoundingBox(false), -50, 10, 0, 10, 0, 4);
    // With the first item hidden by its identifier, the unit box and the far one remain: x from
    // -50 to 1, y and z from 0 to 1.
    m_arrItems[0]->Set_objGUID(s_objTagged);
    EXPECT_EQ(m_objModel.HideModelItem(s_objTagged), 1);
    ExpectBox(m_objModel.GetSceneBoundingBox(false), -50, 1, 0, 1, 0, 1);
    EXPECT_EQ(m_objModel.ShowAllModelItems(), 1);
    // Position 2 is the far item, so the lower x bound returns from -50 to 0.
    EXPECT_EQ(m_objModel.DeleteModelItem(2), 1);
    ExpectBox(m_objModel.GetSceneBoundingBox(false), 0, 10, 0, 10, 0, 4);
    EXPECT_EQ(m_objModel.HideAllModelItems(), 1);
    // The items are still in the model, but with none visible the box is all zeros.
    ExpectBox(m_objModel.GetSceneBoundingBox(false), 0, 0, 0, 0, 0, 0);
}

TEST_F(PartModel, RenderSceneSkipsHiddenItems)
{
    m_objModel.HideModelItem(1);
    KvViewpoint objView;
    // In this mode a plain item runs its curve pass alone, so one entry in the log also shows that
    // the item was drawn once.
    EXPECT_EQ(m_objModel.RenderScene(objView, CurvesOnly), 1);
    EXPECT_EQ(m_arrItems[0]->m_arrPasses, std::vector<std::string>({"curves"}));
    EXPECT_TRUE(m_arrItems[1]->m_arrPasses.empty());
    EXPECT_EQ(m_objModel.RenderOverlay(objView, nullptr), 1);
}

TEST_F(PartModel, HitTestOneItemByIndex)
{
    KvHitRecord objRecord;
    // The ray starts at z = 5 and points down at the unit box, whose top is at z = 1, so the
    // distance is 5 - 1 = 4.
    EXPECT_EQ(m_objModel.SelectHitTest(KvPoint3DF(0.5, 0.5, 5), KvPoint3DF(0, 0, -1), 1, objRecord), 1);
    EXPECT_TRUE(objRecord.m_blnHit);
    EXPECT_EQ(objRecord.m_intIndex, 1);
    EXPECT_DOUBLE_EQ(objRecord.m_dblDistance, 4);

    // The return value tells whether the index was usable, not whether the ray hit. This ray
    // misses item 0, yet the call returns 1 and the record holds the index with the hit flag
    // cleared.
    EXPECT_EQ(m_objModel.SelectHitTest(KvPoint3DF(0.5, 0.5, 5), KvPoint3DF(0, 0, 1), 0, objRecord), 1);
    EXPECT_FALSE(objRecord.m_blnHit);
    EXPECT_EQ(objRecord.m_intIndex, 0);

    // Filled with stale values to show what a bad index does to the record: the hit flag is
    // cleared, but the distance stays at 9. Callers must look at the flag before using the
    // distance.
    objRecord.m_blnHit = true;
    objRecord.m_dblDistance = 9;
    EXPECT_EQ(m_objModel.SelectHitTest(KvPoint3DF(), KvPoint3DF(1, 0, 0), 3, objRecord), 0);
    EXPECT_FALSE(objRecord.m_blnHit);
    EXPECT_EQ(objRecord.m_dblDistance, 9);
    std::vector<KvCadObject*> arrNone;
    EXPECT_EQ(m_objModel.SelectHitTest(KvPoint3DF(), KvPoint3DF(), arrNone), 1);
}

// Two viewports' threads on one model: one adds and deletes items while
// the other walks them (the box, a pick loop under the model's lock, and
// renders). Every walk sees whole items only; the thread sanitizer pass
// checks the accesses. The walker pauses between walks: the model's lock
// is not fair, and a walker that takes it back at once can keep the
// adding thread out for minutes on a loaded machine.
TEST(PartModelThreads, AWalkUnderTheLockSeesWholeItems)
{
    // Declared before the thread that captures it by reference; the join at the end keeps the
    // model and both atomics alive for as long as the walker runs.
    KvPartModel objModel;
    std::atomic<bool> blnStop{false};
    std::atomic<int> intWalks{0};
    std::thread objWalker([&] {
        while (!blnStop.load()) {
            objModel.GetSceneBoundingBox(false);
            {
                // Held over the count and the whole loop. If it were released in between, the
                // other thread could delete an item and leave the last index past the end, where
                // the hit test returns 0 and the item pointer is null.
                const auto objLock = objModel.Lock();
                const unsigned int uintCount = objModel.CountModelItems();
                for (unsigned int i = 0; i < uintCount; ++i) {
                    KvHitRecord objRecord;
                    EXPECT_EQ(objModel.SelectHitTest(KvPoint3DF(0, 0, 10), KvPoint3DF(0, 0, -1), i, objRecord), 1);
                    EXPECT_NE(objModel.AtModelItem(static_cast<int>(i)), nullptr);
                }
            }
            objModel.RenderScene(*std::make_unique<KvViewpoint>(), CurvesOnly);
            ++intWalks;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });
    // Each third round also deletes the oldest item. In round 0 that empties the model again; over
    // 600 rounds 200 items go and 400 remain, so walks meet both an empty and a growing list.
    for (int i = 0; i < 600; ++i) {
        objModel.AddModelItem(new BoxItem(KvAABox(0, 1, 0, 1, 0, 1)));
        if (i % 3 == 0)
            objModel.DeleteModelItem(0);
    }
    objModel.DeleteAllModelItems();
    // Let the walker finish at least one walk on the empty model.
    const int intSeen = intWalks.load();
    while (intWalks.load() < intSeen + 1)
        std::this_thread::yield();
    // Has to be set before the join, since the walker's loop ends on nothing else.
    blnStop = true;
    objWalker.join();
    EXPECT_EQ(objModel.CountModelItems(), 0u);
}
