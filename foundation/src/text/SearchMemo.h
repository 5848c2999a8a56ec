#pragma once

#include <map>
#include <string>

namespace KEL {

// One kind of forward search over one text, remembering the long stretches
// it searched: a search from inside one gives the known answer at once, and
// a new search stops where it meets one. So no byte is part of more than one
// long search, however often a scan goes back over the text (a malformed
// text made the readers search its whole rest once per tag); short searches
// are not worth remembering.
class SearchMemo {
public:
    using Match = bool (*)(char chrByte);

    explicit SearchMemo(Match fnMatch) : m_fnMatch(fnMatch) {}

    // The first matching byte at or after lngFrom, or -1. A memo serves one
    // text: a search in another text forgets what was known.
    long Find(const std::string& strText, long lngFrom);

private:
    static constexpr long s_lngShortSearch = 64;

    Match m_fnMatch;
    const std::string* m_ptrText = nullptr;
    size_t m_uintTextSize = 0;
    // Stretch start -> the match that ends it (-1: none to the text's end).
    std::map<long, long> m_mapKnown;
};

} // namespace KEL
