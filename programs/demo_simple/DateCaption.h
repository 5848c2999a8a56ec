#pragma once

#include <string>

// The "Date" button's caption for a date: month and day with at least two
// digits, the year with as many as it needs ("%02d/%02d/%d"). Any int the
// date dialog hands back fits: the text is as long as it needs to be.
std::string DateCaption(int intMonth, int intDay, int intYear);
