/*
 * Checks how container items are matched to child elements by name when names repeat or stand out
 * of order. One test loads a list from hand-built elements, and the other saves a vector into an
 * element that already holds items. Both begin by saving an empty list, which writes the
 * container's header, and then add items with AddDoubleItem.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContainerDump.h"
#include "kelbase/Kel1DList.h"
#include "kelbase/KelElement.h"
#include "kelbase/StlVector.h"

using namespace KEL;

namespace {

std::vector<double> Items(Kel1DList<double, 12>& objList)
{
    std::vector<double> vecItems;
    for (unsigned int i = 0; i < objList.size(); ++i)
        vecItems.push_back(objList.at(i));
    return vecItems;
}

// Each item reads the first sub-element of its name, wherever the row of
// names "IT_0", "IT_1", ... breaks.
TEST(ItemOrderTest, EveryItemReadsTheFirstElementOfItsName)
{
    struct Case {
        std::vector<std::pair<std::string, double>> arrElements;
        std::vector<double> vecLoaded;
    };
    // In the last row four elements give four items. The fourth is a second IT_2 holding 9, but
    // its item reads the first IT_2 and becomes 3. Item order follows element order, so {1, 3, 2,
    // 3} results.
    const Case arrCases[] = {
        {{{"IT_0", 1}, {"IT_1", 2}, {"IT_2", 3}}, {1, 2, 3}},
        {{{"IT_0", 1}, {"IT_1", 2}, {"IT_0", 5}}, {1, 2, 1}},
        {{{"IT_1", 2}, {"IT_0", 1}, {"IT_1", 7}}, {2, 1, 2}},
        {{{"IT_0", 1}, {"IT_2", 3}, {"IT_1", 2}, {"IT_2", 9}}, {1, 3, 2, 3}},
    };
    for (const Case& objCase : arrCases) {
        KelElement objElement;
        // An empty list writes the header and no items, so the elements added next are the only
        // ones that Load can take for items.
        Kel1DList<double, 12>().Save(&objElement, "N", true);
        for (const auto& [strName, dblValue] : objCase.arrElements)
            AddDoubleItem(&objElement, strName, dblValue);
        Kel1DList<double, 12> objLoaded;
        EXPECT_EQ(objLoaded.Load(&objElement, "N"), 1);
        EXPECT_EQ(Items(objLoaded), objCase.vecLoaded);
    }
}

// A save into an element that already holds items writes over the first
// element of each name and appends only the names it lacks.
TEST(ItemOrderTest, SaveOverItemsRewritesTheFirstOfEachName)
{
    KelElement objElement;
    Kel1DList<double, 12>().Save(&objElement, "N", true);
    AddDoubleItem(&objElement, "IT_1", 20);
    AddDoubleItem(&objElement, "IT_1", 21);
    // The vector saves over a header written by a list, so the m_objType value changes too, to
    // STL_CONTAINER.
    StlVector<double, 12> objVector;
    for (double dblItem : {1.0, 2.0, 3.0})
        objVector.push_back(dblItem);
    EXPECT_EQ(objVector.Save(&objElement, "N", true), 1);
    std::vector<std::string> arrNames;
    std::vector<std::string> arrValues;
    for (unsigned int i = 0; i < static_cast<unsigned int>(objElement.CountSubElements()); ++i) {
        arrNames.push_back(objElement.GetSubElement(i)->Get_strName());
        arrValues.push_back(objElement.GetSubElement(i)->Get_strValue());
    }
    // IT_0 is missing and is appended, IT_1 is found and its first element goes from 20 to 2, and
    // IT_2 is appended. The second IT_1 keeps its 21, and the elements already present do not
    // move.
    EXPECT_EQ(arrNames, (std::vector<std::string>{"m_objType", "IT_1", "IT_1", "IT_0", "IT_2"}));
    EXPECT_EQ(arrValues, (std::vector<std::string>{"STL_CONTAINER", "2.000000", "21.000000", "1.000000", "3.000000"}));
}

} // namespace
