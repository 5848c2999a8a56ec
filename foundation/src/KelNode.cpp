/*
 * Keeps a node's value as text together with a type tag, and converts between that text and the
 * C++ types. Setters write the text and tag it; getters read it back only when the tag matches or
 * is KEL_STRING, and otherwise give zero or false. Strings and characters are stored with special
 * characters replaced by entities, while numbers are stored plain. Setters and assignment call
 * NodeArena::NoteChange before they touch a field, and node memory comes from the same arena.
 */
#include "kelbase/KelNode.h"

#include "text/NodeArena.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace KEL {

namespace {

constexpr const char* s_arrEntities[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;", "&eq;"};

// compare stops at the end of the text, so a cut-off entity such as "&am" does not match.
bool StartsWithEntity(const std::string& strText, size_t uintPos)
{
    for (const char* szEntity : s_arrEntities) {
        if (strText.compare(uintPos, std::char_traits<char>::length(szEntity), szEntity) == 0)
            return true;
    }
    return false;
}

// The entity that stands for a character the encoding replaces, or null.
const char* EntityFor(char chrByte)
{
    switch (chrByte) {
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    case '\'':
        return "&apos;";
    case '=':
        return "&eq;";
    default:
        return nullptr;
    }
}

// One pass of the decoding, in one sweep: each match becomes chrTo and the
// search goes on where the replacement went, so an ampersand made by this
// pass can begin another entity of the same pass.
void DecodeEntity(std::string& strText, std::string_view strFrom, char chrTo)
{
    size_t p = strText.find(strFrom);
    if (p == std::string::npos)
        return;
    // The entity without its ampersand. It matters only when the pass produces an ampersand, which
    // can join with the text that follows.
    const std::string_view strRest = strFrom.substr(1);
    const bool blnRestarts = chrTo == strFrom.front();
    std::string strOut;
    // Each entity shrinks to one character, so the result never outgrows the input.
    strOut.reserve(strText.size());
    size_t uintDone = 0;
    while (p != std::string::npos) {
        strOut.append(strText, uintDone, p - uintDone);
        size_t q = p + strFrom.size();
        // In "&amp;amp;lt;" the first match ends before "amp;", which the new ampersand would
        // complete again, so it is skipped too and the result is "&lt;".
        while (blnRestarts && strText.compare(q, strRest.size(), strRest) == 0)
            q += strRest.size();
        strOut += chrTo;
        uintDone = q;
        p = strText.find(strFrom, q);
    }
    strOut.append(strText, uintDone, std::string::npos);
    strText.swap(strOut);
}

// True when encoding would change nothing: no character to replace, and
// every ampersand already starts an entity. Most values are like that, and
// one pass over them is much cheaper than the six searches.
bool NeedsNoEncoding(const std::string& strText)
{
    for (size_t p = 0; p < strText.size(); ++p) {
        switch (strText[p]) {
        case '<':
        case '>':
        case '"':
        case '\'':
        case '=':
            return false;
        case '&':
            if (!StartsWithEntity(strText, p))
                return false;
            break;
        default:
            break;
        }
    }
    return true;
}

// Large enough for "%f" of any double (1e308 has 309 integer digits).
constexpr size_t s_uintNumberBufferSize = 512;

template <class... A>
std::string FormatNumber(const char* szFormat, A... args)
{
    char arrBuffer[s_uintNumberBufferSize];
    int intLength = std::snprintf(arrBuffer, sizeof(arrBuffer), szFormat, args...);
    // A negative length means formatting failed, and the value becomes empty text.
    if (intLength < 0)
        return std::string();
    // snprintf reports the length the whole text needs, even when it was cut, so the length is
    // limited to the 511 characters the buffer can hold.
    return std::string(arrBuffer, static_cast<size_t>(intLength) < sizeof(arrBuffer) ? static_cast<size_t>(intLength) : sizeof(arrBuffer) - 1);
}

} // namespace

void* KelNode::operator new(size_t uintSize)
{
    return NodeArena::Allocate(uintSize);
}

void KelNode::operator delete(void* ptrNode, size_t uintSize) noexcept
{
    NodeArena::Free(ptrNode, uintSize);
}

// The copy points to the same parent, but nothing here adds it to that parent. Its node type
// starts at 0 instead of following the source.
KelNode::KelNode(const KelNode& objSrc)
    : m_ptrParentNode(objSrc.m_ptrParentNode),
      m_objNodeType(static_cast<KelArchNodeType>(0)),
      m_objIndex(objSrc.m_objIndex),
      m_strName(objSrc.m_strName),
      m_objType(objSrc.m_objType),
      m_strValue(objSrc.m_strValue)
{
}

// Leaves the node type of the target as it was; every other field listed in the copy constructor
// is taken over.
KelNode& KelNode::operator=(const KelNode& objSrc)
{
    if (this != &objSrc) {
        NodeArena::NoteChange();
        m_ptrParentNode = objSrc.m_ptrParentNode;
        m_objIndex = objSrc.m_objIndex;
        m_strName = objSrc.m_strName;
        m_objType = objSrc.m_objType;
        m_strValue = objSrc.m_strValue;
    }
    return *this;
}

KelNode::~KelNode() = default;

void KelNode::Set_strName(const std::string& strName)
{
    NodeArena::NoteChange();
    m_strName = strName;
}

void KelNode::Set_ptrParentNode(KelNode* ptrParent)
{
    NodeArena::NoteChange();
    m_ptrParentNode = ptrParent;
}

// The KEL_STRING tag lets every typed getter try the text, so "42" set here can be read as an int.
// Unlike the numeric setters, this one lets exceptions through.
void KelNode::Set_strValue(const std::string& strValue)
{
    NodeArena::NoteChange();
    m_strValue = strValue;
    EncodeSpecialChars(m_strValue);
    m_objType = KEL_STRING;
}

void KelNode::Set_strValue(const char* szValue)
{
    // A null pointer counts as empty text, since building a std::string from null is undefined.
    Set_strValue(std::string(szValue ? szValue : ""));
}

void KelNode::Get_strValueDecode(std::string& strOut) const
{
    // Works on the caller's copy, so the stored value stays encoded.
    strOut = m_strValue;
    DecodeSpecialChars(strOut);
}

// Callers build the text before the call and it is only moved in here, so running out of memory
// while formatting leaves the old value and tag in place.
void KelNode::SetTypedText(std::string strText, KelObjectType objType)
{
    NodeArena::NoteChange();
    m_strValue = std::move(strText);
    m_objType = objType;
}

void KelNode::Set_strValue(bool blnValue)
{
    // Failures are swallowed here and in the other typed setters, so a caller gets no sign that
    // the value was not stored.
    try {
        SetTypedText(blnValue ? "1" : "0", CPP_BOOL);
    } catch (...) {
    }
}

void KelNode::Set_strValue(char chrValue)
{
    try {
        std::string strText(1, chrValue);
        // A single '<' is stored as the four characters "&lt;", which is why the getter decodes
        // before it takes the first character.
        EncodeSpecialChars(strText);
        SetTypedText(std::move(strText), CPP_CHAR);
    } catch (...) {
    }
}

void KelNode::Set_strValue(unsigned char uchrValue)
{
    try {
        std::string strText(1, static_cast<char>(uchrValue));
        EncodeSpecialChars(strText);
        SetTypedText(std::move(strText), CPP_UCHAR);
    } catch (...) {
    }
}

void KelNode::Set_strValue(short shtValue)
{
    try {
        SetTypedText(FormatNumber("%d", static_cast<int>(shtValue)), CPP_SHORT);
    } catch (...) {
    }
}

void KelNode::Set_strValue(unsigned short ushtValue)
{
    try {
        SetTypedText(FormatNumber("%u", static_cast<unsigned int>(ushtValue)), CPP_USHORT);
    } catch (...) {
    }
}

void KelNode::Set_strValue(int intValue)
{
    try {
        SetTypedText(FormatNumber("%d", intValue), CPP_INT);
    } catch (...) {
    }
}

void KelNode::Set_strValue(unsigned int uintValue)
{
    try {
        SetTypedText(FormatNumber("%u", uintValue), CPP_UINT);
    } catch (...) {
    }
}

// The framework's long is 32 bits: wrap before writing.
void KelNode::Set_strValue(long lngValue)
{
    try {
        SetTypedText(FormatNumber("%d", static_cast<int32_t>(lngValue)), CPP_LONG);
    } catch (...) {
    }
}

// Keeps the low 32 bits, as for long: where long has 64 bits, 4294967297 is stored as "1".
void KelNode::Set_strValue(unsigned long ulngValue)
{
    try {
        SetTypedText(FormatNumber("%u", static_cast<uint32_t>(ulngValue)), CPP_ULONG);
    } catch (...) {
    }
}

void KelNode::Set_strValue(float sngValue)
{
    try {
        SetTypedText(FormatNumber("%f", static_cast<double>(sngValue)), CPP_FLOAT);
    } catch (...) {
    }
}

// "%f" keeps six decimals, so 0.0000001 is stored as "0.000000" and reads back as 0.
void KelNode::Set_strValue(double dblValue)
{
    try {
        SetTypedText(FormatNumber("%f", dblValue), CPP_DOUBLE);
    } catch (...) {
    }
}

// There is no conversion between typed values: a node tagged CPP_INT read as a long gives 0, even
// though its text would fit.
bool KelNode::IsReadableAs(KelObjectType objType) const
{
    return m_objType == objType || m_objType == KEL_STRING;
}

// A decimal prefix after white space, clamped to the type's range; text
// that does not begin with a number gives 0.
long long KelNode::ParseInteger(long long llngMin, long long llngMax, KelObjectType objType) const
{
    if (!IsReadableAs(objType))
        return 0;
    // strtoll stops at the first character that is not a digit and saturates on overflow, so the
    // clamps below still hold. As a short, "70000" gives 32767 and "12abc" gives 12; as an
    // unsigned type, "-5" gives 0.
    long long llngValue = std::strtoll(m_strValue.c_str(), nullptr, 10);
    if (llngValue < llngMin)
        return llngMin;
    if (llngValue > llngMax)
        return llngMax;
    return llngValue;
}

// Decoding comes first, so "&lt;" yields '<' and not '&'. Empty text and a tag that does not match
// both give the null character.
char KelNode::FirstDecodedChar(KelObjectType objType) const
{
    if (!IsReadableAs(objType))
        return 0;
    std::string strText;
    Get_strValueDecode(strText);
    return strText.empty() ? '\0' : strText[0];
}

void KelNode::Get_strValue(bool& blnOut) const
{
    // Only the exact text "1" is true; "true" or "01" set as a string reads as false.
    blnOut = IsReadableAs(CPP_BOOL) && m_strValue == "1";
}

void KelNode::Get_strValue(char& chrOut) const
{
    chrOut = FirstDecodedChar(CPP_CHAR);
}

void KelNode::Get_strValue(unsigned char& uchrOut) const
{
    // The cast restores the byte the setter stored, so 200 comes back as 200 even where char is
    // signed.
    uchrOut = static_cast<unsigned char>(FirstDecodedChar(CPP_UCHAR));
}

void KelNode::Get_strValue(short& shtOut) const
{
    shtOut = static_cast<short>(ParseInteger(std::numeric_limits<short>::min(), std::numeric_limits<short>::max(), CPP_SHORT));
}

void KelNode::Get_strValue(unsigned short& ushtOut) const
{
    ushtOut = static_cast<unsigned short>(ParseInteger(0, std::numeric_limits<unsigned short>::max(), CPP_USHORT));
}

void KelNode::Get_strValue(int& intOut) const
{
    intOut = static_cast<int>(ParseInteger(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), CPP_INT));
}

void KelNode::Get_strValue(unsigned int& uintOut) const
{
    // long long covers the whole unsigned 32-bit range, so clamping happens before the narrowing
    // cast and large values keep their sign.
    uintOut = static_cast<unsigned int>(ParseInteger(0, std::numeric_limits<uint32_t>::max(), CPP_UINT));
}

void KelNode::Get_strValue(long& lngOut) const
{
    // Clamps to 32 bits even where long is wider, matching the range the setter writes.
    lngOut = static_cast<long>(ParseInteger(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), CPP_LONG));
}

void KelNode::Get_strValue(unsigned long& ulngOut) const
{
    ulngOut = static_cast<unsigned long>(ParseInteger(0, std::numeric_limits<uint32_t>::max(), CPP_ULONG));
}

void KelNode::Get_strValue(float& sngOut) const
{
    sngOut = IsReadableAs(CPP_FLOAT) ? std::strtof(m_strValue.c_str(), nullptr) : 0.0f;
}

void KelNode::Get_strValue(double& dblOut) const
{
    // strtod and the "%f" of the setter both use the decimal point of the current C locale, so
    // writing and reading need the same one.
    dblOut = IsReadableAs(CPP_DOUBLE) ? std::strtod(m_strValue.c_str(), nullptr) : 0.0;
}

// Entities already present are kept, so encoding twice changes nothing: "a&b<" becomes
// "a&amp;b&lt;" and stays so. Text that spells out an entity is therefore taken as already
// encoded.
void KelNode::EncodeSpecialChars(std::string& strText) const
{
    if (strText.empty() || NeedsNoEncoding(strText))
        return;
    // One sweep gives what the six passes give: a kept entity holds none of
    // the replaced characters, and no replacement makes one of them.
    std::string strOut;
    // Half as much again is only a starting size; the string grows if many characters are
    // replaced.
    strOut.reserve(strText.size() + strText.size() / 2);
    for (size_t p = 0; p < strText.size(); ++p) {
        const char chrByte = strText[p];
        // EntityFor has no case for the ampersand, so it is tested here; one that starts an entity
        // falls through to the plain copy.
        if (chrByte == '&' && !StartsWithEntity(strText, p))
            strOut += "&amp;";
        else if (const char* szEntity = EntityFor(chrByte))
            strOut += szEntity;
        else
            strOut += chrByte;
    }
    strText.swap(strOut);
}

// The order of the passes decides the result. The ampersand pass runs after the first four, so
// "&amp;lt;" ends as the text "&lt;". The "&eq;" pass runs last, so "&amp;eq;" first becomes
// "&eq;" and then "=".
void KelNode::DecodeSpecialChars(std::string& strText) const
{
    if (strText.empty())
        return;
    DecodeEntity(strText, "&lt;", '<');
    DecodeEntity(strText, "&gt;", '>');
    DecodeEntity(strText, "&quot;", '"');
    DecodeEntity(strText, "&apos;", '\'');
    DecodeEntity(strText, "&amp;", '&');
    DecodeEntity(strText, "&eq;", '=');
}

} // namespace KEL
