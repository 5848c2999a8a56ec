/*
 * Holds the shortest identifier, two 32-bit words kept as bytes, and offers text conversion,
 * random creation and equality. Work on the bytes is passed to the GUIDBytes helpers together with
 * the size, and new values come from a generator that all objects of this class share.
 */
#include "kelbase/KelGUID64.h"

#include <cstring>
#include <mutex>

#include "KelGUIDBytes.h"
#include "kelbase/KelRandNumDist.h"

namespace KEL {

KelGUID64::KelGUID64() : m_arrBytes{}, m_uchrSpare(0), m_arrText{}
{
}

KelGUID64::KelGUID64(const KelGUID64& objSrc) : KelGUID64()
{
    std::memcpy(m_arrBytes, objSrc.m_arrBytes, kBytes);
}

KelGUID64::KelGUID64(const char* ptrText) : KelGUID64()
{
    fromCharString(ptrText);
}

KelGUID64::KelGUID64(const KelString& strText) : KelGUID64()
{
    fromCharString(strText.unicode());
}

// Puts a in front of b, so the text form shows a as its first group and b as its second: 1 and 2
// give 00000001-00000002.
KelGUID64::KelGUID64(uint32_t a, uint32_t b) : KelGUID64()
{
    GUIDBytes::PutWord32(m_arrBytes, a);
    GUIDBytes::PutWord32(m_arrBytes + 4, b);
}

KelGUID64::~KelGUID64()
{
    setNull();
}

void KelGUID64::newID()
{
    createGUID64();
}

// The mutex is static, so it covers every object of this class; one per object would not protect
// the shared generator.
void KelGUID64::createGUID64()
{
    static std::mutex objMutex;
    GUIDBytes::Draw(GetRNG(), objMutex, m_arrBytes, kBytes);
}

KelRandNumDist& KelGUID64::GetRNG()
{
    static KelRandNumDist objRNG;
    return objRNG;
}

// A null identifier is one whose bytes are all 0, which is what isNull tests and what the default
// constructor produces.
void KelGUID64::setNull()
{
    std::memset(m_arrBytes, 0, kBytes);
}

bool KelGUID64::isNull() const
{
    for (unsigned char uchrByte : m_arrBytes)
        if (uchrByte != 0)
            return false;
    return true;
}

// Returns a reference in both cases, so callers can assign through it without a range test; past
// the end the value lands in the spare byte.
unsigned char& KelGUID64::at(unsigned int uintIndex)
{
    return uintIndex < kBytes ? m_arrBytes[uintIndex] : m_uchrSpare;
}

const unsigned char& KelGUID64::at(unsigned int uintIndex) const
{
    return uintIndex < kBytes ? m_arrBytes[uintIndex] : m_uchrSpare;
}

KelGUID64& KelGUID64::operator=(const KelGUID64& objSrc)
{
    std::memmove(m_arrBytes, objSrc.m_arrBytes, kBytes);
    return *this;
}

// Data1, Data2 and Data3 fill the 8 bytes and Data4 is not used. Two _GUID values that differ only
// in Data4 give equal identifiers.
KelGUID64& KelGUID64::operator=(const _GUID& objSrc)
{
    GUIDBytes::PutWord32(m_arrBytes, objSrc.Data1);
    GUIDBytes::PutWord16(m_arrBytes + 4, objSrc.Data2);
    GUIDBytes::PutWord16(m_arrBytes + 6, objSrc.Data3);
    return *this;
}

bool KelGUID64::operator==(const KelGUID64& objOther) const
{
    return std::memcmp(m_arrBytes, objOther.m_arrBytes, kBytes) == 0;
}

bool KelGUID64::operator<(const KelGUID64& objOther) const
{
    return GUIDBytes::AllLessEqual(m_arrBytes, objOther.m_arrBytes, kBytes);
}

bool KelGUID64::operator>(const KelGUID64& objOther) const
{
    return GUIDBytes::AllGreaterEqual(m_arrBytes, objOther.m_arrBytes, kBytes);
}

// Fills the buffer anew on each call, so the text follows the current bytes, but a pointer kept
// from earlier changes with it.
const char* KelGUID64::toCharString()
{
    GUIDBytes::Format(m_arrBytes, kBytes, m_arrText);
    return m_arrText;
}

std::string KelGUID64::toStdString() const
{
    return GUIDBytes::FormatStd(m_arrBytes, kBytes);
}

KelString KelGUID64::toString() const
{
    return GUIDBytes::FormatKel(m_arrBytes, kBytes);
}

// The old value is lost even when the text is null, because the bytes are zeroed before the text
// is examined.
bool KelGUID64::fromCharString(const char* ptrText)
{
    return GUIDBytes::Parse(ptrText, m_arrBytes, kBytes);
}

bool KelGUID64::fromStdString(const std::string& strText)
{
    return fromCharString(strText.c_str());
}

bool KelGUID64::fromString(const KelString& strText)
{
    return fromCharString(strText.unicode());
}

bool KelGUID64::isValidKelGUID(const char* ptrText)
{
    return GUIDBytes::IsKelText(ptrText, kBytes);
}

} // namespace KEL
