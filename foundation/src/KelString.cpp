/*
 * Implements a byte string whose text lives in one heap block: a header with the counts, the
 * characters, then a closing zero. Empty strings point at one shared constant block instead, so
 * m_ptrData is not null, and code that writes must first give the string a block of its own.
 * Assignment replaces the text through assign(), while appending and trimming go through grow()
 * and shrink(). The stored count is the length, so the text may contain zero bytes, though the
 * operations taking a C string stop at the first one.
 */
#include "kelbase/KelString.h"

#include <malloc.h>

#include <cstddef>
#include <cstring>
#include <functional>

#include "kelbase/KelMemory.h"

namespace KEL {

// Initialized at compile time, so strings built during the start-up of other source files can
// already use it.
constinit const ChrNode KelString::m_objSharedNull;

namespace {

constexpr std::size_t kHeader = offsetof(ChrNode, m_arrChars);

unsigned int BlockBytes(unsigned int uintCount)
{
    // The extra byte is for the closing zero: 5 characters take the header plus 6 bytes.
    return static_cast<unsigned int>(kHeader + uintCount + 1);
}

unsigned int TextLength(const char* ptrText)
{
    // Null counts as empty text, which lets the operators below accept a null pointer.
    return ptrText ? static_cast<unsigned int>(std::strlen(ptrText)) : 0;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kSpare = 0;
#else
// The most unused bytes a block may keep when assign() reuses it for a new text.
constexpr std::size_t kSpare = 32;
#endif

// Whether the allocator's block already holds a block of uintBytes with
// little to spare, so that resizing it would change nothing but the size
// asked for. The block stays exactly fitted in its counts. Under
// AddressSanitizer the usable size is the size asked for and nothing may
// spare: every block is then resized to the byte, and an overrun is seen.
bool FitsInPlace(ChrNode* ptrNode, unsigned int uintBytes, bool blnGrowing)
{
    const std::size_t uintUsable = malloc_usable_size(ptrNode);
    if (uintUsable < uintBytes)
        return false;
    // A growing text may keep any spare room. A replaced text may not: if 64 bytes are usable and
    // 30 are needed, 34 would lie idle, so a new block is made.
    return blnGrowing || uintUsable - uintBytes <= kSpare;
}

// A new block of count characters, all zero; null when the heap is exhausted.
ChrNode* NewBlock(unsigned int uintCount)
{
    ChrNode* ptrNode = static_cast<ChrNode*>(qMemAlloc(BlockBytes(uintCount)));
    if (ptrNode == nullptr)
        return nullptr;
    ptrNode->m_uintCount = uintCount;
    ptrNode->m_uintCapacity = uintCount;
    // One byte more than the count, to write the closing zero too.
    std::memset(ptrNode->m_arrChars, 0, uintCount + 1);
    return ptrNode;
}

bool Inside(const char* ptrText, const char* ptrBegin, const char* ptrEnd)
{
    // std::less_equal orders pointers into unrelated blocks consistently, which the built-in
    // operator does not promise.
    std::less_equal<const char*> objLe;
    return objLe(ptrBegin, ptrText) && objLe(ptrText, ptrEnd);
}

} // namespace

KelString::KelString() : m_ptrData(nullptr), m_chrNull(0)
{
    setShared();
}

KelString::KelString(const char* ptrChars, int intLen) : m_ptrData(nullptr), m_chrNull(0)
{
    setShared();
    // Takes exactly intLen bytes, zero bytes included. A null pointer or a length of 0 or less
    // leaves the string empty.
    if (ptrChars != nullptr && intLen > 0)
        assign(ptrChars, static_cast<unsigned int>(intLen));
}

KelString::KelString(const KelString& strSrc) : KelString(strSrc.unicode(), static_cast<int>(strSrc.size()))
{
}

KelString::KelString(const std::string& strSrc) : KelString(strSrc.data(), static_cast<int>(strSrc.size()))
{
}

KelString::KelString(char chrValue) : KelString(&chrValue, 1)
{
}

KelString::~KelString()
{
    clear();
}

void KelString::setShared()
{
    // Never written through: every write path tests for the shared block.
    m_ptrData = const_cast<ChrNode*>(&m_objSharedNull);
}

// Replaces the text with uintLen bytes from ptrSrc, which may point into the present text. A
// length of 0 frees the block, and when no memory is left the old text stays.
void KelString::assign(const char* ptrSrc, unsigned int uintLen)
{
    if (uintLen > 0 && !isShared() && FitsInPlace(m_ptrData, BlockBytes(uintLen), false)) {
        // The source may lie in this block.
        const unsigned int uintOld = count();
        std::memmove(chars(), ptrSrc, uintLen);
        // Wipes what remains of a longer old text behind the new one.
        if (uintOld > uintLen)
            std::memset(chars() + uintLen, 0, uintOld - uintLen);
        m_ptrData->m_uintCount = uintLen;
        m_ptrData->m_uintCapacity = uintLen;
        chars()[uintLen] = 0;
        return;
    }
    ChrNode* ptrNew = nullptr;
    if (uintLen > 0) {
        ptrNew = NewBlock(uintLen);
        if (ptrNew == nullptr)
            return;
        // Copied before clear(), which zeroes and frees the block the source may lie in.
        std::memcpy(ptrNew->m_arrChars, ptrSrc, uintLen);
    }
    clear();
    if (ptrNew != nullptr)
        m_ptrData = ptrNew;
}

KelString& KelString::operator=(const KelString& strSrc)
{
    return *this = strSrc.unicode();
}

KelString& KelString::operator=(const std::string& strSrc)
{
    return *this = strSrc.c_str();
}

KelString& KelString::operator=(const char* ptrSrc)
{
    // The length is measured up to the first zero byte, also for the string overloads that pass
    // through here.
    assign(ptrSrc, TextLength(ptrSrc));
    return *this;
}

KelString& KelString::operator=(const unsigned char* ptrSrc)
{
    return *this = reinterpret_cast<const char*>(ptrSrc);
}

KelString& KelString::operator=(char chrValue)
{
    assign(&chrValue, 1);
    return *this;
}

KelString& KelString::append(const KelString& strSrc)
{
    return append(strSrc.unicode());
}

KelString& KelString::append(const std::string& strSrc)
{
    return append(strSrc.c_str());
}

KelString& KelString::append(const char* ptrSrc)
{
    unsigned int uintLen = TextLength(ptrSrc);
    if (uintLen == 0)
        return *this;
    // grow() resizes and writes the block, so the shared one must not reach it; assignment creates
    // the first block instead.
    if (isEmpty())
        return *this = ptrSrc;
    unsigned int uintOld = count();
    // A source inside our own block moves with it.
    bool blnOwn = Inside(ptrSrc, chars(), chars() + uintOld);
    std::ptrdiff_t intOffset = blnOwn ? ptrSrc - chars() : 0;
    if (!grow(uintLen))
        return *this;
    // The length was measured before grow() overwrote the closing zero, so appending "ab" to
    // itself copies just two bytes and gives "abab".
    std::memcpy(chars() + uintOld, blnOwn ? chars() + intOffset : ptrSrc, uintLen);
    return *this;
}

KelString& KelString::append(char chrValue)
{
    if (isEmpty())
        return *this = chrValue;
    if (grow(1))
        chars()[count() - 1] = chrValue;
    return *this;
}

KelString& KelString::prepend(const KelString& strSrc)
{
    return prepend(strSrc.unicode());
}

KelString& KelString::prepend(const std::string& strSrc)
{
    return prepend(strSrc.c_str());
}

KelString& KelString::prepend(const char* ptrSrc)
{
    prependBytes(ptrSrc, TextLength(ptrSrc));
    return *this;
}

KelString& KelString::prepend(char chrValue)
{
    if (isEmpty())
        return *this = chrValue;
    prependBytes(&chrValue, 1);
    return *this;
}

void KelString::prependBytes(const char* ptrSrc, unsigned int uintLen)
{
    if (uintLen == 0)
        return;
    if (isEmpty()) {
        assign(ptrSrc, uintLen);
        return;
    }
    unsigned int uintOld = count();
    // Both texts are saved before the block moves: the source may be our own.
    char* ptrTemp = static_cast<char*>(qMemAlloc(uintLen + uintOld));
    if (ptrTemp == nullptr)
        return;
    std::memcpy(ptrTemp, ptrSrc, uintLen);
    std::memcpy(ptrTemp + uintLen, chars(), uintOld);
    // ptrTemp holds the complete new text, which overwrites the old one and the space grow() put
    // in. If grow() fails, the old text is still whole.
    if (grow(uintLen))
        std::memcpy(chars(), ptrTemp, uintLen + uintOld);
    qMemFree(ptrTemp);
}

bool KelString::operator==(const char* ptrOther) const
{
    unsigned int n = count();
    if (n != TextLength(ptrOther))
        return false;
    // Lengths are equal by now; testing for 0 keeps a null ptrOther away from memcmp.
    return n == 0 || std::memcmp(unicode(), ptrOther, n) == 0;
}

bool KelString::operator<(const char* ptrOther) const
{
    unsigned int n = count();
    unsigned int m = TextLength(ptrOther);
    if (n < m)
        return true;
    for (unsigned int i = 0; i < m; ++i)
        if (static_cast<signed char>(unicode()[i]) > static_cast<signed char>(ptrOther[i]))
            return false;
    return true;
}

bool KelString::operator<=(const char* ptrOther) const
{
    unsigned int n = count();
    unsigned int m = TextLength(ptrOther);
    if (n <= m)
        return true;
    for (unsigned int i = 0; i < m; ++i)
        if (static_cast<signed char>(unicode()[i]) > static_cast<signed char>(ptrOther[i]))
            return false;
    return true;
}

bool KelString::operator>(const char* ptrOther) const
{
    unsigned int n = count();
    unsigned int m = TextLength(ptrOther);
    if (n > m)
        return true;
    for (unsigned int i = 0; i < n; ++i)
        if (static_cast<signed char>(unicode()[i]) < static_cast<signed char>(ptrOther[i]))
            return false;
    return true;
}

bool KelString::operator>=(const char* ptrOther) const
{
    unsigned int n = count();
    unsigned int m = TextLength(ptrOther);
    if (n >= m)
        return true;
    for (unsigned int i = 0; i < n; ++i)
        if (static_cast<signed char>(unicode()[i]) < static_cast<signed char>(ptrOther[i]))
            return false;
    return true;
}

char& KelString::at(unsigned int uintIndex)
{
    // An index past the end gives a reference to m_chrNull, a member of this string, so the caller
    // still holds a valid reference and the text is untouched.
    return uintIndex < count() ? chars()[uintIndex] : m_chrNull;
}

const char& KelString::at(unsigned int uintIndex) const
{
    return uintIndex < count() ? unicode()[uintIndex] : m_chrNull;
}

void KelString::clear()
{
    if (isShared())
        return;
    std::memset(chars(), 0, count());
    qMemFree(m_ptrData);
    // Points back at the shared block, as m_ptrData would otherwise refer to freed memory.
    setShared();
}

void KelString::fill(char chrValue)
{
    // Overwrites the characters only; the length and the closing zero stay.
    if (!isShared())
        std::memset(chars(), chrValue, count());
}

// Drops characters from the end: 2 off "hello" leaves "hel". Dropping all of them goes to clear(),
// so that shrink() is not asked for an empty block.
void KelString::rightTrim(unsigned int uintCount)
{
    if (uintCount < count())
        shrink(uintCount);
    else
        clear();
}

void KelString::leftTrim(unsigned int uintCount)
{
    if (uintCount >= count()) {
        clear();
        return;
    }
    // The ranges may overlap, hence memmove. Taking 2 off "hello" first gives "llolo", and
    // shrink() then cuts it to "llo".
    std::memmove(chars(), chars() + uintCount, count() - uintCount);
    shrink(uintCount);
}

// Sets the length itself, keeping the text up to it and filling new places with zeros. Zero frees
// the block, and a failed allocation changes nothing.
void KelString::resize(unsigned int uintCount)
{
    if (uintCount == 0) {
        clear();
        return;
    }
    if (isShared()) {
        ChrNode* ptrNew = NewBlock(uintCount);
        if (ptrNew != nullptr)
            m_ptrData = ptrNew;
        return;
    }
    unsigned int uintOld = count();
    ChrNode* ptrNew = static_cast<ChrNode*>(qMemReAlloc(m_ptrData, BlockBytes(uintCount)));
    if (ptrNew == nullptr)
        return;
    m_ptrData = ptrNew;
    // Reallocation leaves the added bytes undefined.
    if (uintCount > uintOld)
        std::memset(chars() + uintOld, 0, uintCount - uintOld);
    m_ptrData->m_uintCount = uintCount;
    m_ptrData->m_uintCapacity = uintCount;
    chars()[uintCount] = 0;
}

void KelString::truncate(int intCount)
{
    // A negative count empties the string. A count above the present length extends it with zeros,
    // as resize() does.
    resize(intCount > 0 ? static_cast<unsigned int>(intCount) : 0);
}

// Changes the length and not only the room: after reserve(10) the string counts 10 characters, the
// new ones being zeros. A smaller number cuts the text.
void KelString::reserve(unsigned int uintCount)
{
    if (uintCount == 0) {
        clear();
        return;
    }
    if (isShared()) {
        ChrNode* ptrNew = NewBlock(uintCount);
        if (ptrNew != nullptr)
            m_ptrData = ptrNew;
        return;
    }
    unsigned int uintOld = count();
    if (uintCount < uintOld) {
        shrink(uintOld - uintCount);
    } else if (uintCount > uintOld && grow(uintCount - uintOld)) {
        // grow put a space at the first new place; the rest start as zeros.
        std::memset(chars() + uintOld + 1, 0, uintCount - uintOld - 1);
    }
}

// Fits the length to text written straight into the buffer: after reserve(10) and writing "abc",
// the count drops from 10 to 3. The block keeps its size. A text that begins with a zero byte is
// left alone, which also keeps the shared block from being written.
void KelString::recount()
{
    unsigned int uintPos = TextLength(unicode());
    if (uintPos > 0 && uintPos < count()) {
        m_ptrData->m_uintCount = uintPos;
        m_ptrData->m_uintCapacity = uintPos;
    }
}

// Copies uintLen characters from uintStart; places beyond the end of the source are filled from
// m_chrNull. strDest must be another string, because it is cleared before anything is read.
void KelString::subString(KelString& strDest, unsigned int uintStart, unsigned int uintLen) const
{
    strDest.clear();
    strDest.reserve(uintLen);
    for (unsigned int i = 0; i < uintLen; ++i)
        strDest.at(i) = at(uintStart + i);
}

// Lengthens the text by uintCount, moving the block if need be, so pointers into it may go stale.
// The string must own its block. Only the first new place is set, to a space; the caller fills the
// rest. On failure it returns false with the text unchanged.
bool KelString::grow(unsigned int uintCount)
{
    unsigned int uintOld = count();
    unsigned int uintNew = uintOld + uintCount;
    if (!FitsInPlace(m_ptrData, BlockBytes(uintNew), true)) {
        ChrNode* ptrNew = static_cast<ChrNode*>(qMemReAlloc(m_ptrData, BlockBytes(uintNew)));
        if (ptrNew == nullptr)
            return false;
        m_ptrData = ptrNew;
    }
    m_ptrData->m_uintCount = uintNew;
    m_ptrData->m_uintCapacity = uintNew;
    chars()[uintOld] = ' ';
    chars()[uintNew] = 0;
    return true;
}

// Cuts uintCount characters off the end. The caller makes sure that the string owns its block and
// that uintCount is below the length, as the subtraction would otherwise wrap.
void KelString::shrink(unsigned int uintCount)
{
    unsigned int uintNew = count() - uintCount;
    ChrNode* ptrNew = static_cast<ChrNode*>(qMemReAlloc(m_ptrData, BlockBytes(uintNew)));
    // If reallocation fails, the old block is still valid and large enough, so the shorter length
    // can be set in it.
    if (ptrNew != nullptr)
        m_ptrData = ptrNew;
    m_ptrData->m_uintCount = uintNew;
    m_ptrData->m_uintCapacity = uintNew;
    chars()[uintNew] = 0;
}

} // namespace KEL
