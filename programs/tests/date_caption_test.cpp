// The "Date" button's caption: the dialog hands back whatever its edits
// held, so every int must fit the text.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "DateCaption.h"

namespace {

TEST(DateCaption, MonthDayAndYearWithAnyValue)
{
    const struct {
        int intMonth, intDay, intYear;
        const char* szCaption;
    } arrCases[] = {
        {3, 15, 2017, "03/15/2017"},
        {1, 1, 2017, "01/01/2017"},
        {12, 31, 99999, "12/31/99999"},
        {0, 0, 0, "00/00/0"},
        {-1, 7, -44, "-1/07/-44"},
        {INT_MIN, INT_MIN, INT_MIN, "-2147483648/-2147483648/-2147483648"},
        {INT_MAX, INT_MAX, INT_MAX, "2147483647/2147483647/2147483647"},
    };
    for (const auto& objCase : arrCases)
        EXPECT_EQ(DateCaption(objCase.intMonth, objCase.intDay, objCase.intYear), objCase.szCaption)
            << objCase.intMonth << " " << objCase.intDay << " " << objCase.intYear;
    EXPECT_EQ(DateCaption(INT_MIN, INT_MIN, INT_MIN).size(), 35u);
}

} // namespace
