/*
 * Exercises KelElement as the owner of four child lists: attributes, sub-elements, comments and
 * processes. Children are added through the element, then found by name or position, walked with a
 * cursor, sorted, numbered and destroyed, and the tests compare raw pointers to see which node
 * came back. The element destroys what it holds, so those pointers are good only until the child
 * is deleted or the element goes out of scope. Calls that report success answer 1, and 0 when
 * there was nothing to act on or the argument was refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelbase/KelElement.h"

using namespace KEL;

namespace {

// The new element belongs to objParent, so callers must not delete the returned pointer and must
// not use it after the child or its parent is gone.
KelElement* AddNamed(KelElement& objParent, const char* szName)
{
    KelElement* ptrSub = objParent.AddSubElement();
    ptrSub->Set_strName(szName);
    return ptrSub;
}

// Reads the names by position, so the result shows the current list order. Tests use it to check
// both order and content after a sort or a deletion.
std::vector<std::string> SubNames(KelElement& objElement)
{
    std::vector<std::string> arrNames;
    for (unsigned int i = 0; i < static_cast<unsigned int>(objElement.CountSubElements()); ++i)
        arrNames.push_back(objElement.GetSubElement(i)->Get_strName());
    return arrNames;
}

// Counts live nodes so the tests can see children being destroyed.
class CountedComment : public KelComment {
public:
    // The counter is held by reference, so it must outlive every node that counts in it.
    explicit CountedComment(int& intLive) : m_intLive(intLive) { ++m_intLive; }
    ~CountedComment() override { --m_intLive; }

private:
    int& m_intLive;
};

} // namespace

TEST(ElementLookup, ByNameFindsTheFirstAndDeletesOnlyIt)
{
    KelElement objElement;
    EXPECT_EQ(objElement.GetSubElement(std::string("x")), nullptr);
    KelElement* ptrFirst = AddNamed(objElement, "x");
    KelElement* ptrSecond = AddNamed(objElement, "x");
    // Both children are called "x", so only comparing pointers can tell which one the lookup
    // returned.
    EXPECT_EQ(objElement.GetSubElement(std::string("x")), ptrFirst);
    EXPECT_EQ(objElement.DeleteSubElement(std::string("x")), 1);
    EXPECT_EQ(objElement.GetSubElement(std::string("x")), ptrSecond);
    EXPECT_EQ(objElement.DeleteSubElement(std::string("y")), 0);

    KelAttribute* ptrAttribute = objElement.AddAttribute();
    ptrAttribute->Set_strName("t");
    // Name lookup respects case: "T" does not find the attribute named "t".
    EXPECT_EQ(objElement.GetAttribute(std::string("T")), nullptr);
    EXPECT_EQ(objElement.GetAttribute(std::string("t")), ptrAttribute);
}

TEST(ElementLookup, PositionsOutsideTheListFindNothing)
{
    KelElement objElement;
    AddNamed(objElement, "a");
    AddNamed(objElement, "b");
    // Position 2 equals the count, which makes it the first invalid position of a two-item list.
    EXPECT_EQ(objElement.GetSubElement(2u), nullptr);
    EXPECT_EQ(objElement.AtSubElement(2u), nullptr);
    EXPECT_EQ(objElement.AtSubElement(1u)->Get_strName(), "b");
    EXPECT_EQ(objElement.DeleteSubElement(2u), 0);
    EXPECT_EQ(objElement.CountSubElements(), 2);
    EXPECT_EQ(objElement.DeleteSubElement(0u), 1);
    EXPECT_EQ(SubNames(objElement), (std::vector<std::string>{"b"}));
}

TEST(ElementAdopt, NullIsRefusedAndFreeNodesAreAppended)
{
    KelElement objElement;
    EXPECT_EQ(objElement.AddAttribute(nullptr), 0);
    EXPECT_EQ(objElement.CountAttributes(), 0);
    objElement.AddAttribute()->Set_strName("first");
    auto* ptrFree = new KelAttribute();
    // From here the element owns ptrFree and will destroy it, so the test must not delete it. The
    // node goes behind "first", at position 1.
    EXPECT_EQ(objElement.AddAttribute(ptrFree), 1);
    EXPECT_EQ(objElement.GetAttribute(1u), ptrFree);
    EXPECT_EQ(ptrFree->Get_ptrParentNode(), &objElement);
    KelElement* ptrMade = objElement.AddSubElement();
    // A new node has row -1 until UpdateIndexes numbers the tree.
    EXPECT_EQ(ptrMade->Get_intRow(), -1);
    EXPECT_EQ(ptrMade->Get_strName(), "");
    EXPECT_EQ(ptrMade->Get_ptrParentNode(), &objElement);
}

TEST(ElementDelete, DeleteAllAndClearDestroyEveryChild)
{
    // Declared outside the inner block so that it outlives objElement and can still be read after
    // the destructor has run.
    int intLive = 0;
    {
        KelElement objElement;
        EXPECT_EQ(objElement.DeleteAllComments(), 0);
        for (int i = 0; i < 3; ++i)
            objElement.AddComment(new CountedComment(intLive));
        EXPECT_EQ(intLive, 3);
        // The answer is a success flag and not a count: three comments are destroyed and the
        // result is 1, while the empty list above gave 0.
        EXPECT_EQ(objElement.DeleteAllComments(), 1);
        EXPECT_EQ(objElement.CountComments(), 0);
        EXPECT_EQ(intLive, 0);

        KelElement* ptrChild = objElement.AddSubElement();
        // This comment sits two levels down, so the counter reaches 0 only if clearing destroys
        // whole subtrees and not just direct children.
        ptrChild->AddSubElement()->AddComment(new CountedComment(intLive));
        objElement.AddComment(new CountedComment(intLive));
        objElement.AddAttribute();
        objElement.AddProcess();
        EXPECT_EQ(intLive, 2);
        objElement.Clear();
        EXPECT_EQ(intLive, 0);
        EXPECT_EQ(objElement.CountAttributes() + objElement.CountComments() + objElement.CountProcesses() +
                      objElement.CountSubElements(),
                  0);
        // The tree is filled once more after Clear so that the end of the block tests the
        // destructor in the same way.
        AddNamed(objElement, "x")->AddSubElement()->AddComment(new CountedComment(intLive));
        EXPECT_EQ(intLive, 1);
    }
    EXPECT_EQ(intLive, 0);
}

TEST(ElementWalk, RunningOffAnEndReturnsNullOnceAndResetsTheCursor)
{
    KelElement objElement;
    EXPECT_EQ(objElement.FirstAttribute(), nullptr);
    EXPECT_EQ(objElement.NextAttribute(), nullptr);
    KelAttribute* ptrA = objElement.AddAttribute();
    KelAttribute* ptrB = objElement.AddAttribute();
    // The cursor is outside the list after first on the empty list.
    EXPECT_EQ(objElement.NextAttribute(), nullptr);
    // The null answer put the cursor back at the first attribute, so this step moves on to the
    // second and ptrA is not returned.
    EXPECT_EQ(objElement.NextAttribute(), ptrB);
    (void)ptrA;

    KelElement* arrSubs[3] = {AddNamed(objElement, "1"), AddNamed(objElement, "2"), AddNamed(objElement, "3")};
    EXPECT_EQ(objElement.FirstSubElement(), arrSubs[0]);
    EXPECT_EQ(objElement.NextSubElement(), arrSubs[1]);
    EXPECT_EQ(objElement.NextSubElement(), arrSubs[2]);
    EXPECT_EQ(objElement.NextSubElement(), nullptr);
    // After running off the end the cursor stands on the first item again, so the next step yields
    // "2" and not "1". A caller who wants every item again must start with FirstSubElement.
    EXPECT_EQ(objElement.NextSubElement(), arrSubs[1]);
    EXPECT_EQ(objElement.FirstSubElement(), arrSubs[0]);
    EXPECT_EQ(objElement.PreviousSubElement(), nullptr);
    EXPECT_EQ(objElement.NextSubElement(), arrSubs[1]);
    EXPECT_EQ(objElement.LastSubElement(), arrSubs[2]);
    EXPECT_EQ(objElement.PreviousSubElement(), arrSubs[1]);
    // A deletion that leaves the cursor beyond the list.
    objElement.LastSubElement();
    // The cursor was at position 2, and the deletion leaves only positions 0 and 1. The next step
    // therefore answers null once and resets, and the one after it lands on position 1.
    objElement.DeleteSubElement(2u);
    EXPECT_EQ(objElement.NextSubElement(), nullptr);
    EXPECT_EQ(objElement.NextSubElement(), arrSubs[1]);
}

TEST(ElementSort, NamesFoldOnlyAsciiCapitals)
{
    KelElement objElement;
    // Sorting an empty list counts as success.
    EXPECT_EQ(objElement.SortSubElements(), 1);
    for (const char* szName : {"b", "A", "ab", "a"})
        AddNamed(objElement, szName);
    EXPECT_EQ(objElement.SortSubElements(), 1);
    std::vector<std::string> arrNames = SubNames(objElement);
    ASSERT_EQ(arrNames.size(), 4u);
    // "A" and "a" are equal once folded, and the test accepts them in either order, so it does not
    // depend on the sort being stable.
    EXPECT_TRUE((arrNames[0] == "A" && arrNames[1] == "a") || (arrNames[0] == "a" && arrNames[1] == "A"));
    EXPECT_EQ(arrNames[2], "ab");
    EXPECT_EQ(arrNames[3], "b");

    KelElement objOther;
    for (const char* szName : {"Banana", "apple", "\xC3\xA9t\xC3\xA9", "[", "Z"})
        AddNamed(objOther, szName);
    objOther.SortSubElements();
    // Capitals are folded to lower case, which puts "[" (0x5B) before "apple" (0x61). Folding to
    // upper case would turn that around, since "A" is 0x41. The accented name comes first because
    // its leading byte 0xC3 counts as -61 when taken as a signed char.
    EXPECT_EQ(SubNames(objOther), (std::vector<std::string>{"\xC3\xA9t\xC3\xA9", "[", "apple", "Banana", "Z"}));
}

TEST(ElementIndexes, LevelsAndRowsDepthFirst)
{
    KelElement objRoot;
    objRoot.Set_blnRootNode(true);
    // The 7 is there to be overwritten: an element flagged as root is renumbered to level 0.
    objRoot.Set_intLevel(7);
    KelAttribute* ptrAttribute = objRoot.AddAttribute();
    KelElement* ptrFirst = objRoot.AddSubElement();
    KelElement* ptrSecond = objRoot.AddSubElement();
    KelElement* ptrGrandchild = ptrSecond->AddSubElement();
    KelComment* ptrComment = objRoot.AddComment();
    EXPECT_EQ(objRoot.UpdateIndexes(), 1);
    EXPECT_EQ(objRoot.Get_intLevel(), 0);
    // An attribute takes the level of the element that holds it, while a sub-element lies one
    // deeper.
    EXPECT_EQ(ptrAttribute->Get_intLevel(), 0);
    EXPECT_EQ(ptrAttribute->Get_intRow(), 0);
    EXPECT_EQ(ptrFirst->Get_intLevel(), 1);
    EXPECT_EQ(ptrFirst->Get_intRow(), 0);
    EXPECT_EQ(ptrSecond->Get_intLevel(), 1);
    EXPECT_EQ(ptrSecond->Get_intRow(), 1);
    EXPECT_EQ(ptrGrandchild->Get_intLevel(), 2);
    // Rows count from 0 within each parent, so the grandchild has row 0 although its own parent
    // has row 1.
    EXPECT_EQ(ptrGrandchild->Get_intRow(), 0);
    // Numbering passes comments by, so they keep the initial -1.
    EXPECT_EQ(ptrComment->Get_intLevel(), -1);
    EXPECT_EQ(ptrComment->Get_intRow(), -1);

    // Without the root flag the element keeps its own level.
    KelElement objPlain;
    objPlain.Set_intLevel(4);
    KelElement* ptrSub = objPlain.AddSubElement();
    objPlain.UpdateIndexes();
    EXPECT_EQ(objPlain.Get_intLevel(), 4);
    // The sub-element gets 4 + 1 = 5, counted from the level that objPlain keeps.
    EXPECT_EQ(ptrSub->Get_intLevel(), 5);
}

TEST(ElementCopy, CopiesNodeAndFlagsButNeverChildren)
{
    KelElement objSource;
    objSource.Set_strName("src");
    objSource.Set_strValue("v");
    objSource.Set_blnRootNode(true);
    objSource.Set_blnNullNode(true);
    AddNamed(objSource, "child");
    KelElement objCopy(objSource);
    EXPECT_EQ(objCopy.Get_strName(), "src");
    EXPECT_EQ(objCopy.Get_strValue(), "v");
    EXPECT_TRUE(objCopy.IsRootNode());
    EXPECT_TRUE(objCopy.Get_blnNullNode());
    EXPECT_EQ(objCopy.Get_objNodeType(), KEL_NODE_ELEMENT);
    // Children are owned through pointers, so sharing them with a copy would leave two elements
    // destroying the same nodes.
    EXPECT_EQ(objCopy.CountSubElements(), 0);

    KelElement objTarget;
    AddNamed(objTarget, "own");
    objTarget = objSource;
    EXPECT_EQ(objTarget.Get_strName(), "src");
    EXPECT_TRUE(objTarget.IsNullNode());
    // Assignment replaces the element's own name, value and flags but leaves the target's children
    // in place: "own" stays and "child" does not arrive.
    EXPECT_EQ(SubNames(objTarget), (std::vector<std::string>{"own"}));
    // Self-assignment must not cost the element its child.
    objTarget = objTarget;
    EXPECT_EQ(objTarget.CountSubElements(), 1);
}
