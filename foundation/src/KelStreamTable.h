#pragma once

#include "kelbase/KelRandNumGen.h"

namespace KEL {

// One draw picks the entry to return, then 128 draws refill the table. The
// pick is held inside the table whatever the first draw is (1.0, negative,
// large or not a number).
template <class Next>
double FillStreamTable(double (&arrTable)[KelRandNumGen::kStreamSize], Next&& fnNext)
{
    double dblPick = fnNext() * double(KelRandNumGen::kStreamSize);
    int intIndex = 0;
    if (dblPick >= KelRandNumGen::kStreamSize - 1)
        intIndex = KelRandNumGen::kStreamSize - 1;
    else if (dblPick >= 0.0)
        intIndex = static_cast<int>(dblPick);
    for (double& dblEntry : arrTable)
        dblEntry = fnNext();
    return arrTable[intIndex];
}

inline double StreamTableValue(const double (&arrTable)[KelRandNumGen::kStreamSize], int intIndex)
{
    return intIndex >= 0 && intIndex < KelRandNumGen::kStreamSize ? arrTable[intIndex] : -1.0;
}

} // namespace KEL
