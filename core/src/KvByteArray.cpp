/*
 * Implements a growable byte array kept in one heap block that holds two counters, the bytes and a
 * terminating zero. An empty array owns no block and points at a node inside the object itself, so
 * code that reallocates or frees must first rule that case out. Assignments go through
 * assignBytes, which builds a fresh block, while appending and prepending go through grow and
 * trimming through shrink. The code here keeps both counters equal and writes the terminator after
 * the last byte whenever it sets a new size.
 */
#include "kvcore/KvByteArray.h"

#include <cstring>
#include <string>

#include "kelbase/KelMemory.h"

namespace KV {
namespace KvCore {

namespace {

// Two counters, the bytes, the terminator and three spare bytes.
unsigned int BlockBytes(unsigned int uintCount)
{
    return uintCount + 12;
}

unsigned int CLength(const char* szText)
{
    // Null counts as an empty text, so assigning, appending or comparing with null needs no check
    // of its own.
    return szText ? static_cast<unsigned int>(std::strlen(szText)) : 0;
}

} // namespace

// The other constructors run this one first, because assignBytes calls clear, which needs a valid
// m_ptrData.
KvByteArray::KvByteArray() : m_ptrData(&m_objNull), m_objNull(), m_chrNull(0) {}

KvByteArray::KvByteArray(const char* szData, int intLength) : KvByteArray()
{
    // The given length decides, not a terminator, so zero bytes inside the data are kept. A null
    // pointer or a length of 0 or less gives an empty array.
    if (szData && intLength > 0)
        assignBytes(szData, static_cast<unsigned int>(intLength));
}

KvByteArray::KvByteArray(char chrValue) : KvByteArray()
{
    assignBytes(&chrValue, 1);
}

KvByteArray::KvByteArray(const KvByteArray& objSrc) : KvByteArray()
{
    assignBytes(objSrc.charString(), objSrc.size());
}

KvByteArray::KvByteArray(const std::string& strValue) : KvByteArray()
{
    assignBytes(strValue.data(), static_cast<unsigned int>(strValue.size()));
}

KvByteArray::~KvByteArray()
{
    clear();
}

KvByteArray& KvByteArray::operator=(const char* szValue)
{
    assignBytes(szValue, CLength(szValue));
    return *this;
}

KvByteArray& KvByteArray::operator=(const unsigned char* szValue)
{
    return operator=(reinterpret_cast<const char*>(szValue));
}

KvByteArray& KvByteArray::operator=(char chrValue)
{
    assignBytes(&chrValue, 1);
    return *this;
}

KvByteArray& KvByteArray::operator=(const KvByteArray& objSrc)
{
    if (this != &objSrc)
        operator=(objSrc.charString());
    return *this;
}

KvByteArray& KvByteArray::operator=(const std::string& strValue)
{
    return operator=(strValue.c_str());
}

KvByteArray& KvByteArray::append(const KvByteArray& objSrc)
{
    appendBytes(objSrc.charString(), CLength(objSrc.charString()));
    return *this;
}

KvByteArray& KvByteArray::append(const std::string& strSrc)
{
    appendBytes(strSrc.c_str(), CLength(strSrc.c_str()));
    return *this;
}

KvByteArray& KvByteArray::append(char chrValue)
{
    appendBytes(&chrValue, 1);
    return *this;
}

KvByteArray& KvByteArray::append(const char* szSrc)
{
    appendBytes(szSrc, CLength(szSrc));
    return *this;
}

KvByteArray& KvByteArray::prepend(const KvByteArray& objSrc)
{
    prependBytes(objSrc.charString(), CLength(objSrc.charString()));
    return *this;
}

KvByteArray& KvByteArray::prepend(const std::string& strSrc)
{
    prependBytes(strSrc.c_str(), CLength(strSrc.c_str()));
    return *this;
}

KvByteArray& KvByteArray::prepend(char chrValue)
{
    prependBytes(&chrValue, 1);
    return *this;
}

KvByteArray& KvByteArray::prepend(const char* szSrc)
{
    prependBytes(szSrc, CLength(szSrc));
    return *this;
}

char& KvByteArray::at(unsigned int uintPos)
{
    if (uintPos < count())
        return bytes()[uintPos];
    // Set to 0 on each miss, because an earlier caller may have written through the reference it
    // was given. A position out of range therefore reads as 0, and writing to it leaves the
    // array's bytes alone.
    m_chrNull = 0;
    return m_chrNull;
}

const char& KvByteArray::at(unsigned int uintPos) const
{
    if (uintPos < count())
        return charString()[uintPos];
    m_chrNull = 0;
    return m_chrNull;
}

void KvByteArray::clear()
{
    if (!ownsBlock())
        return;
    // The bytes are wiped before the block goes back to the allocator, so the old contents do not
    // linger in freed memory.
    std::memset(bytes(), 0, count());
    KEL::qMemFree(m_ptrData);
    m_ptrData = &m_objNull;
}

void KvByteArray::fill(char chrValue)
{
    if (ownsBlock())
        std::memset(bytes(), chrValue, count());
}

void KvByteArray::leftTrim(unsigned int uintCount)
{
    unsigned int uintOld = count();
    if (uintCount >= uintOld) {
        clear();
        return;
    }
    // Saved first because shrink cuts bytes off the end, while this method has to drop them from
    // the front. With "abcdef" and a count of 2, shrink leaves "abcd" and the copy below turns it
    // into "cdef".
    std::string strSaved(charString(), uintOld);
    if (!shrink(uintCount))
        return;
    std::memcpy(bytes(), strSaved.data() + uintCount, uintOld - uintCount);
    bytes()[uintOld - uintCount] = 0;
}

void KvByteArray::rightTrim(unsigned int uintCount)
{
    if (uintCount >= count())
        clear();
    else
        shrink(uintCount);
}

void KvByteArray::resize(unsigned int uintCount)
{
    if (uintCount == 0) {
        clear();
        return;
    }
    // Read before the block is replaced, as it marks where the new bytes begin.
    unsigned int uintOld = count();
    // The built-in empty node is not heap memory and must not be reallocated, so an empty array
    // gets a new block.
    void* ptrBlock = ownsBlock() ? KEL::qMemReAlloc(m_ptrData, BlockBytes(uintCount))
                                 : KEL::qMemAlloc(BlockBytes(uintCount));
    if (!ptrBlock)
        return;
    m_ptrData = static_cast<KEL::ChrNode*>(ptrBlock);
    // Bytes gained by growing read as 0: "ab" resized to 4 holds a, b, 0, 0, followed by the
    // terminator.
    if (uintCount > uintOld)
        std::memset(bytes() + uintOld, 0, uintCount - uintOld);
    m_ptrData->m_uintCount = m_ptrData->m_uintCapacity = uintCount;
    bytes()[uintCount] = 0;
}

void KvByteArray::truncate(int intCount)
{
    // A negative length counts as 0, which makes resize clear the array.
    resize(intCount > 0 ? static_cast<unsigned int>(intCount) : 0);
}

// Raises the size itself, not just the room behind it: 3 bytes with a reserve of 10 become 10
// bytes, the last 7 of them zero. subString relies on this when it prepares its target.
void KvByteArray::reserve(unsigned int uintCount)
{
    if (uintCount > count())
        resize(uintCount);
}

// Sets the counters to the length up to the first zero byte, for use after text has been written
// straight into the block. The block keeps its size, and a length of 0 is not stored, so an owned
// block never has a count of 0.
void KvByteArray::recount()
{
    if (!ownsBlock())
        return;
    unsigned int uintPos = CLength(charString());
    if (uintPos > 0)
        m_ptrData->m_uintCount = m_ptrData->m_uintCapacity = uintPos;
}

void KvByteArray::subString(KvByteArray& objTarget, unsigned int uintIndex, unsigned int uintLength) const
{
    // The target is cleared before anything is read, which would destroy the source if both were
    // the same array, so a copy serves as the source.
    if (&objTarget == this) {
        KvByteArray objCopy(*this);
        objCopy.subString(objTarget, uintIndex, uintLength);
        return;
    }
    objTarget.clear();
    // Clamped to this array's bytes: a range beyond them is never read.
    unsigned int uintCount = count();
    if (uintIndex >= uintCount)
        return;
    // Compared by subtraction, since uintIndex + uintLength could wrap around. With 10 bytes and
    // an index of 8, any larger length is cut to 2.
    if (uintLength > uintCount - uintIndex)
        uintLength = uintCount - uintIndex;
    objTarget.reserve(uintLength);
    // A failed allocation leaves the target empty, so its size shows whether there is room to copy
    // into.
    if (uintLength == 0 || objTarget.size() != uintLength)
        return;
    std::memcpy(objTarget.bytes(), charString() + uintIndex, uintLength);
    objTarget.bytes()[uintLength] = 0;
}

bool KvByteArray::operator==(const char* szOther) const
{
    unsigned int uintLength = CLength(szOther);
    // The lengths are compared first, so memcmp stays within both texts. It is skipped at length
    // 0, where szOther may be null; null thus equals an empty array.
    return count() == uintLength && (uintLength == 0 || std::memcmp(charString(), szOther, uintLength) == 0);
}

bool KvByteArray::operator<(const char* szOther) const
{
    unsigned int uintLength = CLength(szOther);
    if (count() < uintLength)
        return true;
    const signed char* ptrThis = reinterpret_cast<const signed char*>(charString());
    const signed char* ptrOther = reinterpret_cast<const signed char*>(szOther);
    for (unsigned int i = 0; i < uintLength; ++i) {
        if (ptrThis[i] > ptrOther[i])
            return false;
    }
    return true;
}

bool KvByteArray::operator<=(const char* szOther) const
{
    return CLength(szOther) >= count() || operator<(szOther);
}

bool KvByteArray::operator>(const char* szOther) const
{
    unsigned int uintLength = CLength(szOther);
    unsigned int uintCount = count();
    if (uintLength < uintCount)
        return true;
    const signed char* ptrThis = reinterpret_cast<const signed char*>(charString());
    const signed char* ptrOther = reinterpret_cast<const signed char*>(szOther);
    for (unsigned int i = 0; i < uintCount; ++i) {
        if (ptrThis[i] < ptrOther[i])
            return false;
    }
    return true;
}

bool KvByteArray::operator>=(const char* szOther) const
{
    return count() >= CLength(szOther) || operator>(szOther);
}

void KvByteArray::assignBytes(const char* szSrc, unsigned int uintLength)
{
    // The source may lie in this array's own block, which clear releases.
    std::string strSrc = (szSrc && uintLength > 0) ? std::string(szSrc, uintLength) : std::string();
    clear();
    if (strSrc.empty())
        return;
    void* ptrBlock = KEL::qMemAlloc(BlockBytes(uintLength));
    // The old contents are already gone at this point, so a failed allocation leaves the array
    // empty.
    if (!ptrBlock)
        return;
    m_ptrData = static_cast<KEL::ChrNode*>(ptrBlock);
    m_ptrData->m_uintCount = m_ptrData->m_uintCapacity = uintLength;
    std::memcpy(bytes(), strSrc.data(), uintLength);
    bytes()[uintLength] = 0;
}

void KvByteArray::appendBytes(const char* szSrc, unsigned int uintLength)
{
    // An empty array has no heap block that grow could reallocate, so assignBytes creates one.
    if (isEmpty()) {
        assignBytes(szSrc, uintLength);
        return;
    }
    // Saved first: the source may be this array, whose block grow moves.
    std::string strSrc = uintLength > 0 ? std::string(szSrc, uintLength) : std::string();
    unsigned int uintOld = count();
    if (grow(uintLength) && uintLength > 0)
        std::memcpy(bytes() + uintOld, strSrc.data(), uintLength);
}

void KvByteArray::prependBytes(const char* szSrc, unsigned int uintLength)
{
    if (isEmpty()) {
        assignBytes(szSrc, uintLength);
        return;
    }
    std::string strSrc = uintLength > 0 ? std::string(szSrc, uintLength) : std::string();
    unsigned int uintOld = count();
    // The old bytes are kept aside because the new ones are written over the front of the block.
    // Prepending "ab" to "cde" grows to 5, puts "ab" at 0 and the saved "cde" at 2.
    std::string strSaved(charString(), uintOld);
    if (!grow(uintLength))
        return;
    if (uintLength > 0)
        std::memcpy(bytes(), strSrc.data(), uintLength);
    std::memcpy(bytes() + uintLength, strSaved.data(), uintOld);
}

// Enlarges the block by uintCount bytes and leaves filling them to the caller. It needs a block of
// its own, which appendBytes and prependBytes ensure by handling the empty array first.
bool KvByteArray::grow(unsigned int uintCount)
{
    unsigned int uintOld = count();
    void* ptrBlock = KEL::qMemReAlloc(m_ptrData, BlockBytes(uintOld + uintCount));
    if (!ptrBlock)
        return false;
    m_ptrData = static_cast<KEL::ChrNode*>(ptrBlock);
    m_ptrData->m_uintCount = m_ptrData->m_uintCapacity = uintOld + uintCount;
    bytes()[uintOld] = ' ';
    // Must follow the space written above: with a uintCount of 0 both go to the same place, and
    // the terminator has to win.
    bytes()[uintOld + uintCount] = 0;
    return true;
}

bool KvByteArray::shrink(unsigned int uintCount)
{
    // uintCount must be smaller than the count, or the subtraction wraps. leftTrim and rightTrim
    // clear the array instead of calling when nothing would remain.
    unsigned int uintRest = count() - uintCount;
    void* ptrBlock = KEL::qMemReAlloc(m_ptrData, BlockBytes(uintRest));
    if (!ptrBlock)
        return false;
    m_ptrData = static_cast<KEL::ChrNode*>(ptrBlock);
    m_ptrData->m_uintCount = m_ptrData->m_uintCapacity = uintRest;
    bytes()[uintRest] = 0;
    return true;
}

} // namespace KvCore
} // namespace KV
