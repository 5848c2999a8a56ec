/*
 * Answers a forward search from a map of stretch starts to results, scanning only the gap before
 * the next known stretch.
 */
#include "text/SearchMemo.h"

#include <iterator>

namespace KEL {

long SearchMemo::Find(const std::string& strText, long lngFrom)
{
    // The text is recognised by address and size, not content, so it must not change in place
    // between searches.
    if (m_ptrText != &strText || m_uintTextSize != strText.size()) {
        m_mapKnown.clear();
        m_ptrText = &strText;
        m_uintTextSize = strText.size();
    }
    const long lngLength = static_cast<long>(strText.size());
    if (lngFrom < 0 || lngFrom >= lngLength)
        return -1;
    auto itNext = m_mapKnown.upper_bound(lngFrom);
    // Stretches never overlap, so only the nearest start at or before lngFrom can cover it: with
    // 100 -> 300 known, 150 gives 300, but 301 must scan.
    if (itNext != m_mapKnown.begin()) {
        const auto itKnown = std::prev(itNext);
        if (itKnown->second < 0 || lngFrom <= itKnown->second)
            return itKnown->second;
    }
    const long lngLimit = itNext == m_mapKnown.end() ? lngLength : itNext->first;
    for (long p = lngFrom; p < lngLimit; ++p) {
        if (m_fnMatch(strText[static_cast<size_t>(p)])) {
            if (p - lngFrom > s_lngShortSearch)
                m_mapKnown.emplace_hint(itNext, lngFrom, p);
            return p;
        }
    }
    // Up to a known stretch without a match: its answer is this one's too.
    long lngFound = -1;
    // The two stretches merge: with 200 -> 500 known, a fruitless scan from 150 leaves 150 -> 500.
    // Erasing returns the following entry, which keeps the insertion hint valid.
    if (itNext != m_mapKnown.end()) {
        lngFound = itNext->second;
        itNext = m_mapKnown.erase(itNext);
    }
    m_mapKnown.emplace_hint(itNext, lngFrom, lngFound);
    return lngFound;
}

} // namespace KEL
