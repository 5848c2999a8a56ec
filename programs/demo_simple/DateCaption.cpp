/*
 * Formats a date by measuring the text first and then writing it into a string of that size.
 */
#include "DateCaption.h"

#include <cstdio>

std::string DateCaption(int intMonth, int intDay, int intYear)
{
    const char* szFormat = "%02d/%02d/%d";
    const int intLength = std::snprintf(nullptr, 0, szFormat, intMonth, intDay, intYear);
    if (intLength <= 0)
        return std::string();
    // One extra for snprintf's terminator: 01/01/2017 takes 10 characters, so 11 here.
    std::string strCaption(static_cast<size_t>(intLength) + 1, '\0');
    std::snprintf(strCaption.data(), strCaption.size(), szFormat, intMonth, intDay, intYear);
    strCaption.resize(static_cast<size_t>(intLength));
    return strCaption;
}
