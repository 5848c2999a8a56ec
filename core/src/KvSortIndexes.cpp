#include "kvcore/KvSortIndexes.h"

#include <cstdint>
#include <utility>

#include "KvGuardedCall.h"

namespace KV {
namespace KvCore {

namespace {

// The pivot is the record the last position points to; the scans stop at
// the ends of the range, which the orderings that are not total could
// otherwise run past.
template <class V>
int64_t Partition(V& arrIndexes, int64_t intFirst, int64_t intLast)
{
    const int64_t intLow = intFirst;
    const int64_t intHigh = intLast;
    auto* ptrPivot = arrIndexes.at(static_cast<unsigned int>(intLast));
    if (!ptrPivot)
        return 0;
    auto at = [&arrIndexes](int64_t intPos) -> auto& { return arrIndexes.at(static_cast<unsigned int>(intPos)); };
    while (intFirst < intLast) {
        while (intFirst < intHigh && *at(intFirst) < *ptrPivot)
            ++intFirst;
        while (intLast > intLow && *at(intLast) > *ptrPivot)
            --intLast;
        if (*at(intFirst) == *at(intLast))
            ++intFirst;
        else if (intFirst < intLast)
            std::swap(at(intFirst), at(intLast));
    }
    return intLast;
}

// Recurses into the shorter part and loops over the longer one, so the
// depth stays logarithmic even for sorted input.
template <class V>
void QuickSort(V& arrIndexes, int64_t intFirst, int64_t intLast)
{
    while (intFirst < intLast) {
        int64_t intSplit = Partition(arrIndexes, intFirst, intLast);
        if (intSplit - intFirst < intLast - intSplit) {
            QuickSort(arrIndexes, intFirst, intSplit - 1);
            intFirst = intSplit + 1;
        } else {
            QuickSort(arrIndexes, intSplit + 1, intLast);
            intLast = intSplit - 1;
        }
    }
}

template <class V>
int SortIndexes(V* ptrIndexes)
{
    if (!ptrIndexes)
        return 0;
    return GuardedCall("SortIndexes", [&] {
        const int64_t intCount = ptrIndexes->size();
        for (int64_t i = 0; i < intCount; ++i) {
            if (!ptrIndexes->at(static_cast<unsigned int>(i)))
                return -1;
        }
        QuickSort(*ptrIndexes, 0, intCount - 1);
        return 1;
    });
}

} // namespace

int SortListIndexes(KEL::Kel1DVector<KvListModelIndex*, -1>* ptrIndexes)
{
    return SortIndexes(ptrIndexes);
}

int SortTableIndexes(KEL::Kel1DVector<KvTableModelIndex*, -1>* ptrIndexes)
{
    return SortIndexes(ptrIndexes);
}

int SortTreeIndexes(KEL::StlVector<KvTreeModelIndex*, -1>* ptrIndexes)
{
    return SortIndexes(ptrIndexes);
}

} // namespace KvCore
} // namespace KV
