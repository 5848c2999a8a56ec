/*
 * Checks that a selection is an ordered list of pointers to items it does not own. An item may be
 * in it more than once, and null is never taken in. Clearing it leaves the items usable, and a
 * copy keeps its own list.
 */
#include <gtest/gtest.h>

#include "FixedItem.h"
#include "kvchart/KvPlotSelection.h"

using namespace KV::KvChart;
using KV::KvCore::KvRectI;
using kvcharttest::FixedItem;

TEST(PlotSelection, AddRemoveAndTest)
{
    // Declared before the items that are given its address, so it outlives them. It must still be
    // 0 after the selection is cleared.
    int intGone = 0;
    FixedItem objOne(nullptr, KvRectI(), &intGone);
    FixedItem objTwo(nullptr, KvRectI(), &intGone);
    KvPlotSelection objSelection;
    EXPECT_EQ(objSelection.Count(), 0);
    EXPECT_FALSE(objSelection.HasSelection());
    EXPECT_FALSE(objSelection.IsSelected(&objOne));
    EXPECT_FALSE(objSelection.IsSelected(nullptr));

    objSelection.AddSelItem(&objOne);
    objSelection.AddSelItem(nullptr);
    objSelection.AddSelItem(&objTwo);
    objSelection.AddSelItem(&objOne);
    // Four calls leave three entries: the null is ignored and the repeated item counts twice.
    EXPECT_EQ(objSelection.Count(), 3);
    // Takes out one entry, not both, so the item is still selected afterwards.
    objSelection.RemoveSelItem(&objOne);
    EXPECT_EQ(objSelection.Count(), 2);
    EXPECT_TRUE(objSelection.IsSelected(&objOne));
    objSelection.SortSelection();
    EXPECT_EQ(objSelection.GetSelItemsPtr()->at(0), &objTwo);
    EXPECT_EQ(objSelection.GetSelItemsPtr()->at(1), &objOne);

    FixedItem objNever(nullptr, KvRectI(), &intGone);
    // Removing an item that was never added, or null, changes nothing.
    objSelection.RemoveSelItem(&objNever);
    objSelection.RemoveSelItem(nullptr);
    EXPECT_EQ(objSelection.Count(), 2);

    KvPlotSelection objCopy(objSelection);
    EXPECT_TRUE(objCopy.IsSelected(&objTwo));
    objSelection.ClearSelection();
    EXPECT_EQ(objSelection.Count(), 0);
    EXPECT_FALSE(objSelection.HasSelection());
    EXPECT_EQ(objCopy.Count(), 2);
    EXPECT_EQ(intGone, 0);
    EXPECT_EQ(objOne.BoundingModelRect().xMax, 0);  // still usable
}
