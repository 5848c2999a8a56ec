#include "text/TreeTextReader.h"

#include "kelbase/KelNodeList.h"
#include "text/NodeArena.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <string_view>
#include <iterator>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace KEL {

namespace {

bool IsWhiteSpace(char chrByte)
{
    return static_cast<unsigned char>(chrByte) <= 32;
}

bool IsQuote(char chrByte)
{
    return chrByte == '"' || chrByte == '\'';
}

// The characters that end a name or begin a tag's punctuation: ? \ / ! < >
// and the zero byte (which the set's terminator used to match).
bool IsMarkupChar(char chrByte)
{
    switch (chrByte) {
    case '\0':
    case '?':
    case '\\':
    case '/':
    case '!':
    case '<':
    case '>':
        return true;
    default:
        return false;
    }
}

long Length(const std::string& strText)
{
    return static_cast<long>(strText.size());
}

// The first white space in [lngFrom, lngTo), or -1: the name searches of the
// open tags need look no further than the tag's '>'.
long FindWhiteSpaceBefore(const std::string& strText, long lngFrom, long lngTo)
{
    long p = lngFrom;
#if defined(__SSE2__)
    // Sixteen bytes at a time while the text has them: a byte is white space
    // when its maximum with 32 is 32.
    const long lngLength = Length(strText);
    const __m128i objSpace = _mm_set1_epi8(32);
    for (; p < lngTo && p + 16 <= lngLength; p += 16) {
        const __m128i objBytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(strText.data() + p));
        const int intMask = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(objBytes, objSpace), objSpace));
        if (intMask) {
            const long q = p + __builtin_ctz(static_cast<unsigned int>(intMask));
            return q < lngTo ? q : -1;
        }
    }
#endif
    for (; p < lngTo; ++p) {
        if (IsWhiteSpace(strText[static_cast<size_t>(p)]))
            return p;
    }
    return -1;
}

long NextChar(const std::string& strText, long lngFrom, char chrFind)
{
    return lngFrom < 0 ? -1 : TreeTextReader::FindNextChar(strText, static_cast<unsigned int>(lngFrom), chrFind);
}

bool IsNameChar(char chrByte)
{
    return !IsWhiteSpace(chrByte) && !IsMarkupChar(chrByte);
}

// What a value byte asks of the scan: nothing, the end of an element's
// value, the encoding (a byte it replaces), or a look whether an entity
// starts there.
enum ValueByte : unsigned char { VALUE_PLAIN, VALUE_TAG, VALUE_ENCODE, VALUE_AMPERSAND };

constexpr auto s_arrValueBytes = [] {
    std::array<ValueByte, 256> arrBytes{};
    arrBytes[static_cast<unsigned char>('<')] = VALUE_TAG;
    for (char chrByte : {'>', '"', '\'', '='})
        arrBytes[static_cast<unsigned char>(chrByte)] = VALUE_ENCODE;
    arrBytes[static_cast<unsigned char>('&')] = VALUE_AMPERSAND;
    return arrBytes;
}();

constexpr std::string_view s_arrEntities[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;", "&eq;"};

bool StartsEntity(const char* ptrAt, const char* ptrEnd)
{
    const size_t uintRest = static_cast<size_t>(ptrEnd - ptrAt);
    for (std::string_view strEntity : s_arrEntities) {
        if (uintRest >= strEntity.size() && ptrAt[1] == strEntity[1] && std::memcmp(ptrAt, strEntity.data(), strEntity.size()) == 0)
            return true;
    }
    return false;
}

// The first byte in [ptrFrom, ptrTo) that is not plain value text, or ptrTo.
const char* FindValueByte(const char* ptrFrom, const char* ptrTo)
{
    const char* p = ptrFrom;
#if defined(__SSE2__)
    // Sixteen bytes at a time against the six that matter.
    while (ptrTo - p >= 16) {
        const __m128i objBytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i objHits = _mm_cmpeq_epi8(objBytes, _mm_set1_epi8('<'));
        for (char chrByte : {'>', '"', '\'', '=', '&'})
            objHits = _mm_or_si128(objHits, _mm_cmpeq_epi8(objBytes, _mm_set1_epi8(chrByte)));
        const int intMask = _mm_movemask_epi8(objHits);
        if (intMask)
            return p + __builtin_ctz(static_cast<unsigned int>(intMask));
        p += 16;
    }
#endif
    while (p < ptrTo && s_arrValueBytes[static_cast<unsigned char>(*p)] == VALUE_PLAIN)
        ++p;
    return p;
}

// Whether storing [ptrFrom, ptrTo) as a value would change it: the test
// the value setter's encoding makes, so that plain text is stored as it is.
bool NeedsEncoding(const char* ptrFrom, const char* ptrTo)
{
    for (const char* p = ptrFrom; p < ptrTo; ++p) {
        switch (s_arrValueBytes[static_cast<unsigned char>(*p)]) {
        case VALUE_PLAIN:
            break;
        case VALUE_AMPERSAND:
            if (!StartsEntity(p, ptrTo))
                return true;
            break;
        default:
            return true;
        }
    }
    return false;
}

} // namespace

template <class T>
void TreeTextReader::Keep(T* ptrNode)
{
    if (m_ptrArena)
        m_ptrArena->Keep(ptrNode);
}

// What Set_strValue stores for the text, without a copy on the way.
void TreeTextReader::StoreValue(KelNode* ptrNode, const std::string& strText, long lngFrom, long lngLength,
                                bool blnEncode)
{
    ptrNode->m_strValue.assign(strText, static_cast<size_t>(lngFrom), static_cast<size_t>(lngLength));
    if (blnEncode)
        ptrNode->EncodeSpecialChars(ptrNode->m_strValue);
    ptrNode->m_objType = KEL_STRING;
}

inline bool TreeTextReader::QuoteTest::operator()(char chrByte) const
{
    return IsQuote(chrByte);
}

inline bool TreeTextReader::NameCharTest::operator()(char chrByte) const
{
    return IsNameChar(chrByte);
}

// The searches of a name = "value" pair over the bytes nearest to where they
// start, each answering two questions in one pass: most names and values are
// short, and longer searches go through the remembered ones.
constexpr long s_lngNearBytes = 64;

// The first '=' from lngFrom and the first white space before it (lngWs,
// -1 for none), or -1 when no '=' is near.
long FindNearEquals(const std::string& strText, long lngFrom, long& lngWs)
{
    const long lngLimit = std::min(Length(strText), lngFrom + s_lngNearBytes);
    const char* ptrText = strText.data();
    for (long p = lngFrom; p < lngLimit; ++p) {
        const char chrByte = ptrText[p];
        if (chrByte == '=')
            return p;
        if (lngWs < 0 && IsWhiteSpace(chrByte))
            lngWs = p;
    }
    lngWs = -1;
    return -1;
}

// The quote that ends a value starting at lngFrom, and whether the value
// needs the encoding, or -1 when no quote is near. An entity holds no quote,
// so one that starts in the value ends in it.
long FindNearValueEnd(const std::string& strText, long lngFrom, bool& blnEncode)
{
    const char* ptrText = strText.data();
    const char* ptrEnd = ptrText + strText.size();
    const char* ptrLimit = ptrText + std::min(Length(strText), lngFrom + s_lngNearBytes);
    for (const char* p = ptrText + lngFrom; (p = FindValueByte(p, ptrLimit)) < ptrLimit; ++p) {
        if (IsQuote(*p))
            return p - ptrText;
        if (*p == '&')
            blnEncode = blnEncode || !StartsEntity(p, ptrEnd);
        else
            blnEncode = true;
    }
    blnEncode = false;
    return -1;
}

// Collects every name = "value" pair of a tag first and adds them only when
// the whole scan succeeded. The '=' and the quotes are searched in all the
// remaining text, not only inside the tag.
template <class N>
int TreeTextReader::LoadAttributePairs(N* ptrTarget, const std::string& strText, long lngStart, long lngTagEnd)
{
    const long lngLength = Length(strText);
    m_arrPairs.clear();
    long p = lngStart;
    while (p < lngTagEnd) {
        const long n = m_objNameChars.Find(strText, p + 1);
        // No name character before the tag's end: nothing more to collect.
        if (n < 0 || n >= lngTagEnd)
            break;
        // The name runs to the '=' or through the first white space before
        // it. Text without any white space from the name on cannot be read.
        long lngWs = -1;
        long lngEq = FindNearEquals(strText, n, lngWs);
        if (lngEq < 0) {
            lngEq = m_objEquals.Find(strText, n);
            if (lngEq < 0)
                return -1;
            lngWs = FindWhiteSpaceBefore(strText, n, lngEq);
        }
        if (lngWs < 0 && n > LastWhiteSpace(strText))
            return -1;
        const long lngNameLength = lngWs < 0 ? lngEq - n : lngWs - n + 1;
        const long lngQuote1 = m_objQuotes.Find(strText, lngEq);
        if (lngQuote1 < 0)
            return -1;
        if (lngQuote1 == lngLength - 1)
            return 0;
        bool blnEncode = false;
        long lngQuote2 = FindNearValueEnd(strText, lngQuote1 + 1, blnEncode);
        if (lngQuote2 < 0) {
            lngQuote2 = m_objQuotes.Find(strText, lngQuote1 + 1);
            if (lngQuote2 < 0)
                return -1;
            const char* ptrValue = strText.data() + lngQuote1 + 1;
            blnEncode = NeedsEncoding(ptrValue, strText.data() + lngQuote2);
        }
        m_arrPairs.push_back({n, lngNameLength, lngQuote1 + 1, lngQuote2 - lngQuote1 - 1, blnEncode, lngWs >= 0});
        p = lngQuote2 + 1;
    }
    if (m_arrPairs.empty())
        return 1;
    ptrTarget->m_arrAttributes.reserve(ptrTarget->m_arrAttributes.size() + m_arrPairs.size());
    for (const AttributeSpan& objPair : m_arrPairs) {
        if (KelAttribute* ptrAttribute = AddNode<KelAttribute>(ptrTarget->m_arrAttributes, ptrTarget)) {
            std::string& strName = ptrAttribute->m_strName;
            strName.assign(strText, static_cast<size_t>(objPair.m_lngName), static_cast<size_t>(objPair.m_lngNameLength));
            // A name that ends at its '=' holds neither a space nor an '='.
            if (objPair.m_blnSpaced)
                TreeTextReader::CleanNameString(strName);
            StoreValue(ptrAttribute, strText, objPair.m_lngValue, objPair.m_lngValueLength, objPair.m_blnEncode);
            Keep(ptrAttribute);
        }
    }
    return 1;
}

long TreeTextReader::LastWhiteSpace(const std::string& strText)
{
    if (m_ptrLastText != &strText || m_uintLastSize != strText.size()) {
        m_ptrLastText = &strText;
        m_uintLastSize = strText.size();
        m_lngLastWhiteSpace = -1;
        for (long p = Length(strText) - 1; p >= 0; --p) {
            if (IsWhiteSpace(strText[static_cast<size_t>(p)])) {
                m_lngLastWhiteSpace = p;
                break;
            }
        }
    }
    return m_lngLastWhiteSpace;
}

long TreeTextReader::FindNextChar(const std::string& strText, unsigned int uintFrom, char chrFind)
{
    if (uintFrom >= strText.size())
        return -1;
    const size_t uintPos = strText.find(chrFind, uintFrom);
    return uintPos == std::string::npos ? -1 : static_cast<long>(uintPos);
}

long TreeTextReader::FindNextWSChar(const std::string& strText, unsigned int uintFrom)
{
    return FindWhiteSpaceBefore(strText, uintFrom, Length(strText));
}

long TreeTextReader::FindNextNWSLChar(const std::string& strText, unsigned int uintFrom)
{
    for (size_t p = uintFrom; p < strText.size(); ++p) {
        if (IsNameChar(strText[p]))
            return static_cast<long>(p);
    }
    return -1;
}

// A plain loop: find_first_of searches its set once per character.
long TreeTextReader::FindNextQuote(const std::string& strText, unsigned int uintFrom)
{
    for (size_t p = uintFrom; p < strText.size(); ++p) {
        if (IsQuote(strText[p]))
            return static_cast<long>(p);
    }
    return -1;
}

long TreeTextReader::FindNextTagStart(const std::string& strText, unsigned int uintFrom, bool& blnClosing)
{
    const long p = FindNextChar(strText, uintFrom, '<');
    blnClosing = p >= 0 && p + 1 < Length(strText) && strText[static_cast<size_t>(p + 1)] == '/';
    return p;
}

bool TreeTextReader::IsNodeComment(const std::string& strText, long lngPos)
{
    if (lngPos < 0 || lngPos + 3 >= Length(strText))
        return false;
    const char* p = strText.data() + lngPos;
    return p[0] == '<' && p[1] == '!' && p[2] == '-' && p[3] == '-';
}

bool TreeTextReader::IsNodeProcess(const std::string& strText, long lngPos)
{
    if (lngPos < 0 || lngPos + 1 >= Length(strText))
        return false;
    const char* p = strText.data() + lngPos;
    return p[0] == '<' && p[1] == '?';
}

bool TreeTextReader::IsNodeElement(const std::string& strText, long lngPos)
{
    if (lngPos < 0 || lngPos + 1 >= Length(strText) || strText[static_cast<size_t>(lngPos)] != '<')
        return false;
    return !IsMarkupChar(strText[static_cast<size_t>(lngPos + 1)]);
}

void TreeTextReader::CleanNameString(std::string& strName)
{
    for (char chrByte : strName) {
        if (chrByte == ' ' || chrByte == '=') {
            std::erase_if(strName, [](char chrOther) { return chrOther == ' ' || chrOther == '='; });
            return;
        }
    }
}

long TreeTextReader::ResumeAfter(int intResult, const KelElementIndex& objNodeIndex, long lngStart)
{
    if (intResult >= 0 && objNodeIndex.m_lngOpenTagEnd > lngStart)
        return objNodeIndex.m_lngOpenTagEnd;
    return lngStart + 1;
}

int TreeTextReader::LoadElement(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    bool blnUnclosed = false;
    return ReadElement(ptrElement, strText, objIndex, blnUnclosed);
}

int TreeTextReader::ReadElement(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex,
                                bool& blnUnclosed)
{
    blnUnclosed = false;
    if (!ptrElement || strText.empty())
        return 0;
    int intResult = 1;
    bool blnSelfClosing = false;
    const int intOpen = LoadOpenTag(ptrElement, strText, objIndex, blnSelfClosing);
    if (intOpen < 0)
        intResult = -1;
    // Without an open tag there is no value or content to look for.
    if (intOpen <= 0)
        return intResult;
    if (m_blnElementAttributes && LoadAttributes(ptrElement, strText, objIndex) < 0)
        intResult = -1;
    if (blnSelfClosing) {
        objIndex.m_lngCloseTagStart = objIndex.m_lngOpenTagEnd;
        objIndex.m_lngCloseTagEnd = objIndex.m_lngOpenTagEnd;
        return intResult;
    }
    if (LoadValue(ptrElement, strText, objIndex) < 0)
        intResult = -1;
    if (ScanSubNodes(ptrElement, strText, objIndex, blnUnclosed) < 0)
        intResult = -1;
    return intResult;
}

int TreeTextReader::LoadOpenTag(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex,
                                bool& blnSelfClosing)
{
    blnSelfClosing = false;
    long lngPos = objIndex.m_lngOpenTagStart;
    if (lngPos < 0 || lngPos >= Length(strText))
        return 0;
    long p = -1;
    // The scan of the parent's content starts most elements at their '<'.
    const bool blnAtElement = strText[static_cast<size_t>(lngPos)] == '<' && IsNodeElement(strText, lngPos);
    while (!blnAtElement) {
        p = NextChar(strText, lngPos, '<');
        if (p < 0)
            return -1;
        if (IsNodeComment(strText, p)) {
            KelElementIndex objNodeIndex;
            objNodeIndex.m_lngOpenTagStart = static_cast<int32_t>(p);
            lngPos = ResumeAfter(LoadComment(ptrElement, strText, objNodeIndex), objNodeIndex, p);
        } else if (IsNodeProcess(strText, p)) {
            KelElementIndex objNodeIndex;
            objNodeIndex.m_lngOpenTagStart = static_cast<int32_t>(p);
            lngPos = ResumeAfter(LoadProcess(ptrElement, strText, objNodeIndex), objNodeIndex, p);
        } else if (IsNodeElement(strText, p)) {
            break;
        } else {
            lngPos = p + 1;
        }
    }
    if (blnAtElement)
        p = lngPos;
    objIndex.m_lngOpenTagStart = static_cast<int32_t>(p);
    const long lngEnd = m_objTagEnds.Find(strText, p + 1);
    if (lngEnd <= 0)
        return -1;
    objIndex.m_lngOpenTagEnd = static_cast<int32_t>(lngEnd);
    blnSelfClosing = strText[static_cast<size_t>(lngEnd - 1)] == '/';
    long lngNameEnd = FindWhiteSpaceBefore(strText, p + 1, lngEnd);
    if (lngNameEnd < 0)
        lngNameEnd = blnSelfClosing ? lngEnd - 1 : lngEnd;
    objIndex.m_lngNameLength = static_cast<int32_t>(lngNameEnd - p - 1);
    ptrElement->m_strName.assign(strText, static_cast<size_t>(p + 1), static_cast<size_t>(lngNameEnd - p - 1));
    return 1;
}

int TreeTextReader::LoadAttributes(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    return LoadAttributePairs(ptrElement, strText, static_cast<long>(objIndex.m_lngOpenTagStart) + objIndex.m_lngNameLength,
                              objIndex.m_lngOpenTagEnd);
}

int TreeTextReader::LoadValue(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    const long lngTagEnd = objIndex.m_lngOpenTagEnd;
    if (lngTagEnd + 1 >= Length(strText))
        return 0;
    // The value runs to the next '<'; the same pass tells whether it needs
    // the encoding.
    const char* const ptrFrom = strText.data() + lngTagEnd + 1;
    const char* const ptrEnd = strText.data() + strText.size();
    const char* p = ptrFrom;
    bool blnEncode = false;
    for (; (p = FindValueByte(p, ptrEnd)) < ptrEnd; ++p) {
        const ValueByte objByte = s_arrValueBytes[static_cast<unsigned char>(*p)];
        if (objByte == VALUE_TAG)
            break;
        if (!blnEncode)
            blnEncode = objByte == VALUE_ENCODE || !StartsEntity(p, ptrEnd);
    }
    // The scan of the element's content starts with the same search.
    m_ptrValueText = &strText;
    m_lngValueFrom = lngTagEnd;
    m_lngValueTag = p < ptrEnd ? p - strText.data() : -1;
    if (p == ptrFrom)
        return 0;
    StoreValue(ptrElement, strText, lngTagEnd + 1, p - ptrFrom, blnEncode);
    return 1;
}

int TreeTextReader::LoadSubNodes(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    bool blnUnclosed = false;
    return ScanSubNodes(ptrElement, strText, objIndex, blnUnclosed);
}

int TreeTextReader::ScanSubNodes(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex,
                                 bool& blnUnclosed)
{
    blnUnclosed = true;
    ChildBatch objChildren(m_arrChildren, ptrElement);
    long lngPos = objIndex.m_lngOpenTagEnd;
    for (;;) {
        if (lngPos < 0 || lngPos >= Length(strText))
            return 1;
        bool blnClosing = false;
        long t = -1;
        if (m_ptrValueText == &strText && lngPos == m_lngValueFrom) {
            t = m_lngValueTag;
            blnClosing = t >= 0 && t + 1 < Length(strText) && strText[static_cast<size_t>(t + 1)] == '/';
        } else {
            t = FindNextTagStart(strText, static_cast<unsigned int>(lngPos), blnClosing);
        }
        if (t < 0)
            return 1;
        // The first close tag ends the element, whatever its name.
        if (blnClosing) {
            objIndex.m_lngCloseTagStart = static_cast<int32_t>(t);
            objIndex.m_lngCloseTagEnd = static_cast<int32_t>(m_objTagEnds.Find(strText, t));
            blnUnclosed = objIndex.m_lngCloseTagEnd < 0;
            return 1;
        }
        KelElementIndex objNodeIndex;
        objNodeIndex.m_lngOpenTagStart = static_cast<int32_t>(t);
        if (IsNodeComment(strText, t)) {
            lngPos = ResumeAfter(LoadComment(ptrElement, strText, objNodeIndex), objNodeIndex, t);
        } else if (IsNodeProcess(strText, t)) {
            lngPos = ResumeAfter(LoadProcess(ptrElement, strText, objNodeIndex), objNodeIndex, t);
        } else if (IsNodeElement(strText, t)) {
            // Loaded or failed, a child is read once. A child without a close
            // tag has read on to the end of the text (a close tag after it
            // would have been its own), so nothing is left for this element.
            ReadChild(ptrElement, strText, objNodeIndex);
            if (objNodeIndex.m_lngCloseTagEnd <= t)
                return 1;
            lngPos = objNodeIndex.m_lngCloseTagEnd;
        } else {
            lngPos = t + 1;
        }
    }
}

TreeTextReader::ChildBatch::~ChildBatch()
{
    std::vector<KelElement*>& arrList = m_ptrElement->m_arrSubElements;
    try {
        arrList.reserve(arrList.size() + (m_arrStack.size() - m_uintStart));
    } catch (...) {
    }
    for (size_t i = m_uintStart; i < m_arrStack.size(); ++i) {
        try {
            arrList.push_back(m_arrStack[i]);
        } catch (...) {
            delete m_arrStack[i];
        }
    }
    m_arrStack.resize(m_uintStart);
}

// LoadSubElement with the child kept in the batch of its element's scan.
int TreeTextReader::ReadChild(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    if (m_intDepth >= s_intMaxDepth)
        return -1;
    KelElement* ptrChild = nullptr;
    try {
        ptrChild = new KelElement(ptrElement);
        m_arrChildren.push_back(ptrChild);
    } catch (...) {
        delete ptrChild;
        return 1;
    }
    ++m_intDepth;
    const int intResult = LoadElement(ptrChild, strText, objIndex);
    --m_intDepth;
    Keep(ptrChild);
    return intResult < 0 ? -1 : 1;
}

int TreeTextReader::LoadSubElement(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    if (m_intDepth >= s_intMaxDepth)
        return -1;
    KelElement* ptrChild = ptrElement->AddSubElement();
    if (!ptrChild)
        return 1;
    ++m_intDepth;
    const int intResult = LoadElement(ptrChild, strText, objIndex);
    --m_intDepth;
    return intResult < 0 ? -1 : 1;
}

int TreeTextReader::LoadComment(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    const long s = objIndex.m_lngOpenTagStart;
    if (s < 0 || s >= Length(strText))
        return 0;
    if (s + 3 < Length(strText) && strText.compare(static_cast<size_t>(s), 4, "<!--") != 0)
        return 0;
    const long g = m_objTagEnds.Find(strText, s + 1);
    if (g <= s || g <= 2)
        return -1;
    // A comment ends at its first '>'.
    if (strText[static_cast<size_t>(g - 1)] != '-' || strText[static_cast<size_t>(g - 2)] != '-')
        return -1;
    objIndex.m_lngOpenTagEnd = static_cast<int32_t>(g);
    const long lngTextLength = g - s - 6;
    if (lngTextLength < 2)
        return -1;
    KelComment* ptrComment = AddNode<KelComment>(ptrElement->m_arrComments, ptrElement);
    if (!ptrComment)
        return 0;
    const char* ptrValue = strText.data() + s + 4;
    StoreValue(ptrComment, strText, s + 4, lngTextLength, NeedsEncoding(ptrValue, ptrValue + lngTextLength));
    Keep(ptrComment);
    return 1;
}

int TreeTextReader::LoadProcess(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    const long s = objIndex.m_lngOpenTagStart;
    if (s < 0 || s >= Length(strText))
        return 0;
    if (s + 1 < Length(strText) && strText.compare(static_cast<size_t>(s), 2, "<?") != 0)
        return 0;
    const long g = m_objTagEnds.Find(strText, s + 1);
    if (g <= s || g <= 1 || strText[static_cast<size_t>(g - 1)] != '?')
        return -1;
    objIndex.m_lngOpenTagEnd = static_cast<int32_t>(g);
    if (!(s + 2 < g - 2))
        return -1;
    m_ptrProcess = AddNode<KelProcess>(ptrElement->m_arrProcesses, ptrElement);
    if (!m_ptrProcess)
        return 0;
    LoadProcessOpenTag(ptrElement, strText, objIndex);
    LoadProcessAttributes(ptrElement, strText, objIndex);
    const int intResult = LoadProcessValue(ptrElement, strText, objIndex);
    Keep(m_ptrProcess);
    m_ptrProcess = nullptr;
    return intResult;
}

int TreeTextReader::LoadProcessOpenTag(KelElement*, const std::string& strText, KelElementIndex& objIndex)
{
    const long s = objIndex.m_lngOpenTagStart;
    if (s < 0 || s + 1 >= Length(strText) || strText.compare(static_cast<size_t>(s), 2, "<?") != 0)
        return 0;
    const long g = m_objTagEnds.Find(strText, s + 1);
    if (g <= s + 1 || strText[static_cast<size_t>(g - 1)] != '?')
        return -1;
    long lngNameEnd = FindWhiteSpaceBefore(strText, s + 2, g);
    if (lngNameEnd < 0)
        lngNameEnd = g - 1;
    if (lngNameEnd < s + 2)
        lngNameEnd = s + 2;
    objIndex.m_lngNameLength = static_cast<int32_t>(lngNameEnd - s - 2);
    if (m_ptrProcess)
        m_ptrProcess->m_strName.assign(strText, static_cast<size_t>(s + 2), static_cast<size_t>(lngNameEnd - s - 2));
    return 1;
}

int TreeTextReader::LoadProcessAttributes(KelElement*, const std::string& strText, KelElementIndex& objIndex)
{
    if (!m_ptrProcess)
        return 0;
    return LoadAttributePairs(m_ptrProcess, strText,
                              static_cast<long>(objIndex.m_lngOpenTagStart) + objIndex.m_lngNameLength + 1,
                              objIndex.m_lngOpenTagEnd);
}

// An instruction's value is never read.
int TreeTextReader::LoadProcessValue(KelElement*, const std::string&, KelElementIndex&)
{
    return 0;
}

int TreeTextReader::ReadStream(std::istream& objIn, std::string& strText)
{
    if (objIn.fail()) {
        std::cout << "While opening a file an error is encountered" << std::endl;
        return -1;
    }
    try {
        strText.assign(std::istreambuf_iterator<char>(objIn), std::istreambuf_iterator<char>());
    } catch (...) {
        return -1;
    }
    return strText.empty() ? 0 : 1;
}

int TreeTextReader::LoadTree(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    if (!ptrElement || strText.empty())
        return 0;
    // Positions are 32-bit.
    if (strText.size() > static_cast<size_t>(INT32_MAX))
        return -1;
    const int intDepth = m_intDepth;
    try {
        // The tree's nodes side by side, and freed as fast as they were made.
        NodeArena objArena(ptrElement);
        m_ptrArena = &objArena;
        try {
            // A text that ends inside its root element (a cut file) keeps
            // what was read, but the caller must learn that it is not all
            // there.
            bool blnUnclosed = false;
            const int intResult = ReadElement(ptrElement, strText, objIndex, blnUnclosed);
            m_ptrArena = nullptr;
            return blnUnclosed ? -1 : intResult;
        } catch (...) {
            objArena.Abandon();
            throw;
        }
    } catch (...) {
        m_ptrArena = nullptr;
        m_intDepth = intDepth;
        m_ptrProcess = nullptr;
        return -1;
    }
}

} // namespace KEL
