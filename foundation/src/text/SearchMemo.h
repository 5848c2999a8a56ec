#pragma once

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace KEL {

// One kind of forward search over one text, remembering the long stretches
// it searched: a search from inside one gives the known answer at once, and
// a new search stops where it meets one. So no byte is part of more than one
// long search, however often a scan goes back over the text (a malformed
// text made the readers search its whole rest once per tag); short searches
// are not worth remembering. Match is the byte test, a function object.
template <class Match>
class SearchMemo {
public:
    explicit SearchMemo(Match fnMatch) : m_fnMatch(fnMatch) {}

    // The first matching byte at or after lngFrom, or -1. A memo serves one
    // text: a search in another text forgets what was known.
    long Find(const std::string& strText, long lngFrom)
    {
        if (m_ptrText != &strText || m_uintTextSize != strText.size()) {
            m_mapKnown.clear();
            m_ptrText = &strText;
            m_uintTextSize = strText.size();
        }
        const long lngLength = static_cast<long>(strText.size());
        if (lngFrom < 0 || lngFrom >= lngLength)
            return -1;
        // Most matches are near: a short search needs no look into the memo
        // (the first match is the same whichever way it is found).
        const long lngNear = m_fnMatch.Find(strText.data(), lngFrom, std::min(lngLength, lngFrom + s_lngShortSearch));
        if (lngNear >= 0)
            return lngNear;
        auto itNext = m_mapKnown.upper_bound(lngFrom);
        if (itNext != m_mapKnown.begin()) {
            const auto itKnown = std::prev(itNext);
            if (itKnown->second < 0 || lngFrom <= itKnown->second)
                return itKnown->second;
        }
        const long lngLimit = itNext == m_mapKnown.end() ? lngLength : itNext->first;
        const long lngFound = m_fnMatch.Find(strText.data(), lngFrom, lngLimit);
        if (lngFound >= 0) {
            if (lngFound - lngFrom > s_lngShortSearch)
                m_mapKnown.emplace_hint(itNext, lngFrom, lngFound);
            return lngFound;
        }
        // Up to a known stretch without a match: its answer is this one's too.
        long lngAnswer = -1;
        if (itNext != m_mapKnown.end()) {
            lngAnswer = itNext->second;
            itNext = m_mapKnown.erase(itNext);
        }
        m_mapKnown.emplace_hint(itNext, lngFrom, lngAnswer);
        return lngAnswer;
    }

private:
    static constexpr long s_lngShortSearch = 64;

    Match m_fnMatch;
    const std::string* m_ptrText = nullptr;
    size_t m_uintTextSize = 0;
    // Stretch start -> the match that ends it (-1: none to the text's end).
    std::map<long, long> m_mapKnown;
};

// Searches for one byte value.
struct SearchByte {
    char chrByte;
    long Find(const char* ptrText, long lngFrom, long lngLimit) const
    {
        // Most bytes sought are a few bytes on: a call costs more than that.
#if defined(__SSE2__)
        if (lngLimit - lngFrom >= 16) {
            const __m128i objBytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ptrText + lngFrom));
            const int intMask = _mm_movemask_epi8(_mm_cmpeq_epi8(objBytes, _mm_set1_epi8(chrByte)));
            if (intMask)
                return lngFrom + __builtin_ctz(static_cast<unsigned int>(intMask));
            lngFrom += 16;
        }
#endif
        const long lngNear = std::min(lngLimit, lngFrom + 16);
        for (; lngFrom < lngNear; ++lngFrom) {
            if (ptrText[lngFrom] == chrByte)
                return lngFrom;
        }
        if (lngFrom >= lngLimit)
            return -1;
        const void* ptrFound = std::memchr(ptrText + lngFrom, chrByte, static_cast<size_t>(lngLimit - lngFrom));
        return ptrFound ? static_cast<long>(static_cast<const char*>(ptrFound) - ptrText) : -1;
    }
};

// Searches for a byte that passes Test (a function object on one byte).
template <class Test>
struct SearchTest {
    Test fnTest;
    long Find(const char* ptrText, long lngFrom, long lngLimit) const
    {
        for (long p = lngFrom; p < lngLimit; ++p) {
            if (fnTest(ptrText[p]))
                return p;
        }
        return -1;
    }
};

} // namespace KEL
