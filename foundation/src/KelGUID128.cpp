/*
 * Holds an identifier as a byte array and converts it to and from text, words and the Windows
 * _GUID. Conversions go through the GUIDBytes helpers, which take the byte count, so this class
 * adds mainly storage and constructors. New identifiers come from a generator shared by all
 * objects of the class and drawn from under a mutex.
 */
#include "kelbase/KelGUID128.h"

#include <cstring>
#include <mutex>

#include "KelGUIDBytes.h"
#include "kelbase/KelRandNumDist.h"

namespace KEL {


KelGUID128::KelGUID128() : m_arrBytes{}, m_uchrSpare(0), m_arrText{}
{
}

// Delegating first zeroes the text buffer and the spare byte; only the identifier bytes are taken
// from the source.
KelGUID128::KelGUID128(const KelGUID128& objSrc) : KelGUID128()
{
    std::memcpy(m_arrBytes, objSrc.m_arrBytes, kBytes);
}

// The parse result is dropped here. Null text leaves the null identifier, and text that stops
// early leaves zeros in the remaining bytes.
KelGUID128::KelGUID128(const char* ptrText) : KelGUID128()
{
    fromCharString(ptrText);
}

KelGUID128::KelGUID128(const KelString& strText) : KelGUID128()
{
    fromCharString(strText.unicode());
}

KelGUID128::KelGUID128(uint32_t a, uint32_t b, uint32_t c, uint32_t d) : KelGUID128()
{
    GUIDBytes::PutWord32(m_arrBytes, a);
    GUIDBytes::PutWord32(m_arrBytes + 4, b);
    GUIDBytes::PutWord32(m_arrBytes + 8, c);
    GUIDBytes::PutWord32(m_arrBytes + 12, d);
}

// The fields fill 4 + 2 + 2 + 8 bytes in the order of a _GUID, matching the assignment from _GUID
// below.
KelGUID128::KelGUID128(uint32_t a, uint16_t b, uint16_t c, uint8_t e0, uint8_t e1, uint8_t e2, uint8_t e3,
                       uint8_t e4, uint8_t e5, uint8_t e6, uint8_t e7)
    : KelGUID128()
{
    GUIDBytes::PutWord32(m_arrBytes, a);
    GUIDBytes::PutWord16(m_arrBytes + 4, b);
    GUIDBytes::PutWord16(m_arrBytes + 6, c);
    const uint8_t arrTail[8] = {e0, e1, e2, e3, e4, e5, e6, e7};
    std::memcpy(m_arrBytes + 8, arrTail, 8);
}

KelGUID128::~KelGUID128()
{
    setNull();
}

void KelGUID128::newID()
{
    createGUID128();
}

void KelGUID128::createGUID128()
{
    // Every spin lock draws an identifier: the shared generator is guarded
    // here, at construction only.
    static std::mutex objMutex;
    GUIDBytes::Draw(GetRNG(), objMutex, m_arrBytes, kBytes);
}

// The generator is built on first use. The mutex sits in createGUID128, so code that draws through
// this reference directly does not hold it.
KelRandNumDist& KelGUID128::GetRNG()
{
    static KelRandNumDist objRNG;
    return objRNG;
}

bool KelGUID128::isNull() const
{
    for (unsigned char uchrByte : m_arrBytes)
        if (uchrByte != 0)
            return false;
    return true;
}

// An index of kBytes or more yields the spare byte, so a stray write changes neither the
// identifier nor memory outside the object. Such a write stays readable through later out-of-range
// calls.
unsigned char& KelGUID128::at(unsigned int uintIndex)
{
    return uintIndex < kBytes ? m_arrBytes[uintIndex] : m_uchrSpare;
}

const unsigned char& KelGUID128::at(unsigned int uintIndex) const
{
    return uintIndex < kBytes ? m_arrBytes[uintIndex] : m_uchrSpare;
}

KelGUID128& KelGUID128::operator=(const _GUID& objSrc)
{
    GUIDBytes::PutWord32(m_arrBytes, objSrc.Data1);
    GUIDBytes::PutWord16(m_arrBytes + 4, objSrc.Data2);
    GUIDBytes::PutWord16(m_arrBytes + 6, objSrc.Data3);
    std::memcpy(m_arrBytes + 8, objSrc.Data4, 8);
    return *this;
}

int KelGUID128::compare(const KelGUID128& objOther) const
{
    // memcmp compares as unsigned char, byte 0 first.
    return std::memcmp(m_arrBytes, objOther.m_arrBytes, kBytes);
}

// The pointer refers to a buffer inside this object: the next call overwrites it and it ends with
// the object. Use toStdString for a copy that lasts.
const char* KelGUID128::toCharString()
{
    GUIDBytes::Format(m_arrBytes, kBytes, m_arrText);
    return m_arrText;
}

std::string KelGUID128::toStdString() const
{
    return GUIDBytes::FormatStd(m_arrBytes, kBytes);
}

KelString KelGUID128::toString() const
{
    return GUIDBytes::FormatKel(m_arrBytes, kBytes);
}

// True means only that the text was not null. Use isValidKelGUID first when the whole form
// matters.
bool KelGUID128::fromCharString(const char* ptrText)
{
    return GUIDBytes::Parse(ptrText, m_arrBytes, kBytes);
}

bool KelGUID128::fromStdString(const std::string& strText)
{
    return fromCharString(strText.c_str());
}

bool KelGUID128::fromString(const KelString& strText)
{
    return fromCharString(strText.unicode());
}

bool KelGUID128::isValidKelGUID(const char* ptrText)
{
    return GUIDBytes::IsKelText(ptrText, kBytes);
}

bool KelGUID128::isValidWinGUID(const char* ptrText)
{
    return GUIDBytes::IsWinText(ptrText);
}

} // namespace KEL
