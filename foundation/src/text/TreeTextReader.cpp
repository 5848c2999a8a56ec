#include "text/TreeTextReader.h"

#include <cstdint>
#include <iostream>
#include <iterator>
#include <utility>
#include <vector>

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
    for (long p = lngFrom; p < lngTo; ++p) {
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

} // namespace

inline bool TreeTextReader::WhiteSpaceTest::operator()(char chrByte) const
{
    return IsWhiteSpace(chrByte);
}

inline bool TreeTextReader::QuoteTest::operator()(char chrByte) const
{
    return IsQuote(chrByte);
}

inline bool TreeTextReader::NameCharTest::operator()(char chrByte) const
{
    return IsNameChar(chrByte);
}

// Collects every name = "value" pair of a tag first and adds them only when
// the whole scan succeeded. The '=' and the quotes are searched in all the
// remaining text, not only inside the tag.
template <class N>
int TreeTextReader::LoadAttributePairs(N* ptrTarget, const std::string& strText, long lngStart, long lngTagEnd)
{
    const long lngLength = Length(strText);
    std::vector<std::pair<std::string, std::string>> arrPairs;
    long p = lngStart;
    while (p < lngTagEnd) {
        const long n = m_objNameChars.Find(strText, p + 1);
        // No name character before the tag's end: nothing more to collect.
        if (n < 0 || n >= lngTagEnd)
            break;
        const long lngEq = m_objEquals.Find(strText, n);
        if (lngEq < 0)
            return -1;
        const long lngWs = m_objWhiteSpace.Find(strText, n);
        if (lngWs < 0)
            return -1;
        std::string strName = lngEq < lngWs ? strText.substr(static_cast<size_t>(n), static_cast<size_t>(lngEq - n))
                                             : strText.substr(static_cast<size_t>(n), static_cast<size_t>(lngWs - n + 1));
        TreeTextReader::CleanNameString(strName);
        const long lngQuote1 = m_objQuotes.Find(strText, lngEq);
        if (lngQuote1 < 0)
            return -1;
        if (lngQuote1 == lngLength - 1)
            return 0;
        const long lngQuote2 = m_objQuotes.Find(strText, lngQuote1 + 1);
        if (lngQuote2 < 0)
            return -1;
        arrPairs.emplace_back(std::move(strName), strText.substr(static_cast<size_t>(lngQuote1 + 1),
                                                                 static_cast<size_t>(lngQuote2 - lngQuote1 - 1)));
        p = lngQuote2 + 1;
    }
    for (const auto& [strName, strValue] : arrPairs) {
        if (KelAttribute* ptrAttribute = ptrTarget->AddAttribute()) {
            ptrAttribute->Set_strName(strName);
            ptrAttribute->Set_strValue(strValue);
        }
    }
    return 1;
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
    return lngPos >= 0 && lngPos + 3 < Length(strText) && strText.compare(static_cast<size_t>(lngPos), 4, "<!--") == 0;
}

bool TreeTextReader::IsNodeProcess(const std::string& strText, long lngPos)
{
    return lngPos >= 0 && lngPos + 1 < Length(strText) && strText.compare(static_cast<size_t>(lngPos), 2, "<?") == 0;
}

bool TreeTextReader::IsNodeElement(const std::string& strText, long lngPos)
{
    if (lngPos < 0 || lngPos + 1 >= Length(strText) || strText[static_cast<size_t>(lngPos)] != '<')
        return false;
    return !IsMarkupChar(strText[static_cast<size_t>(lngPos + 1)]);
}

void TreeTextReader::CleanNameString(std::string& strName)
{
    if (strName.empty())
        return;
    std::erase_if(strName, [](char chrByte) { return chrByte == ' ' || chrByte == '='; });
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
    for (;;) {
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
    ptrElement->Set_strName(strText.substr(static_cast<size_t>(p + 1), static_cast<size_t>(lngNameEnd - p - 1)));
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
    long lngNext = NextChar(strText, lngTagEnd + 1, '<');
    if (lngNext < 0)
        lngNext = Length(strText);
    if (lngNext - lngTagEnd - 1 < 1)
        return 0;
    ptrElement->Set_strValue(strText.substr(static_cast<size_t>(lngTagEnd + 1), static_cast<size_t>(lngNext - lngTagEnd - 1)));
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
    long lngPos = objIndex.m_lngOpenTagEnd;
    for (;;) {
        if (lngPos < 0 || lngPos >= Length(strText))
            return 1;
        bool blnClosing = false;
        const long t = FindNextTagStart(strText, static_cast<unsigned int>(lngPos), blnClosing);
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
            LoadSubElement(ptrElement, strText, objNodeIndex);
            if (objNodeIndex.m_lngCloseTagEnd <= t)
                return 1;
            lngPos = objNodeIndex.m_lngCloseTagEnd;
        } else {
            lngPos = t + 1;
        }
    }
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
    KelComment* ptrComment = ptrElement->AddComment();
    if (!ptrComment)
        return 0;
    ptrComment->Set_strValue(strText.substr(static_cast<size_t>(s + 4), static_cast<size_t>(lngTextLength)));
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
    m_ptrProcess = ptrElement->AddProcess();
    if (!m_ptrProcess)
        return 0;
    LoadProcessOpenTag(ptrElement, strText, objIndex);
    LoadProcessAttributes(ptrElement, strText, objIndex);
    const int intResult = LoadProcessValue(ptrElement, strText, objIndex);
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
        m_ptrProcess->Set_strName(strText.substr(static_cast<size_t>(s + 2), static_cast<size_t>(lngNameEnd - s - 2)));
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
        // A text that ends inside its root element (a cut file) keeps what
        // was read, but the caller must learn that it is not all there.
        bool blnUnclosed = false;
        const int intResult = ReadElement(ptrElement, strText, objIndex, blnUnclosed);
        return blnUnclosed ? -1 : intResult;
    } catch (...) {
        m_intDepth = intDepth;
        m_ptrProcess = nullptr;
        return -1;
    }
}

} // namespace KEL
