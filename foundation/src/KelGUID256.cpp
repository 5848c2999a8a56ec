/*
 * Holds the longest of the three identifiers as a byte array, with text conversion, random
 * creation and equality built on the GUIDBytes helpers. It can also be made from a KelGUID128 or a
 * Windows _GUID, which fill the first half. Its generator and mutex are separate from those of the
 * other sizes, so creating identifiers of different sizes does not contend for one lock.
 */
#include "kelbase/KelGUID256.h"

#include <cstring>
#include <mutex>

#include "KelGUIDBytes.h"
#include "kelbase/KelRandNumDist.h"

namespace KEL {

KelGUID256::KelGUID256() : m_arrBytes{}, m_uchrSpare(0), m_arrText{}
{
}

KelGUID256::KelGUID256(const KelGUID256& objSrc) : KelGUID256()
{
    std::memcpy(m_arrBytes, objSrc.m_arrBytes, kBytes);
}

KelGUID256::KelGUID256(const char* ptrText) : KelGUID256()
{
    fromCharString(ptrText);
}

KelGUID256::KelGUID256(const KelString& strText) : KelGUID256()
{
    fromCharString(strText.unicode());
}

// Only the first KelGUID128::kBytes bytes are written; the rest keep the zeros set by the
// delegated constructor.
KelGUID256::KelGUID256(const KelGUID128& objSrc) : KelGUID256()
{
    for (unsigned int i = 0; i < KelGUID128::kBytes; ++i)
        m_arrBytes[i] = objSrc[i];
}

// Each word takes four bytes, most significant first, so word i starts at byte 4 * i; f, for
// example, starts at byte 20.
KelGUID256::KelGUID256(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e, uint32_t f, uint32_t g,
                       uint32_t h)
    : KelGUID256()
{
    const uint32_t arrWords[8] = {a, b, c, d, e, f, g, h};
    for (unsigned int i = 0; i < 8; ++i)
        GUIDBytes::PutWord32(m_arrBytes + 4 * i, arrWords[i]);
}

// The second half is filled with 0x30 here, while the KelGUID128 constructor leaves it 0. The same
// field values passed by these two routes therefore compare unequal.
KelGUID256::KelGUID256(uint32_t a, uint16_t b, uint16_t c, uint8_t e0, uint8_t e1, uint8_t e2, uint8_t e3,
                       uint8_t e4, uint8_t e5, uint8_t e6, uint8_t e7)
    : KelGUID256(KelGUID128(a, b, c, e0, e1, e2, e3, e4, e5, e6, e7))
{
    std::memset(m_arrBytes + KelGUID128::kBytes, 0x30, kBytes - KelGUID128::kBytes);
}

KelGUID256::~KelGUID256()
{
    setNull();
}

void KelGUID256::newID()
{
    createGUID256();
}

void KelGUID256::createGUID256()
{
    static std::mutex objMutex;
    GUIDBytes::Draw(GetRNG(), objMutex, m_arrBytes, kBytes);
}

KelRandNumDist& KelGUID256::GetRNG()
{
    static KelRandNumDist objRNG;
    return objRNG;
}

// Clears the identifier bytes but not the text buffer, so a pointer from toCharString still shows
// the earlier text until that method runs again.
void KelGUID256::setNull()
{
    std::memset(m_arrBytes, 0, kBytes);
}

bool KelGUID256::isNull() const
{
    for (unsigned char uchrByte : m_arrBytes)
        if (uchrByte != 0)
            return false;
    return true;
}

// Valid indexes are 0 to kBytes - 1. Others refer to the spare byte, which isNull and operator==
// do not look at.
unsigned char& KelGUID256::at(unsigned int uintIndex)
{
    return uintIndex < kBytes ? m_arrBytes[uintIndex] : m_uchrSpare;
}

const unsigned char& KelGUID256::at(unsigned int uintIndex) const
{
    return uintIndex < kBytes ? m_arrBytes[uintIndex] : m_uchrSpare;
}

// memmove allows source and target to be the same object, so no self-assignment test is needed.
KelGUID256& KelGUID256::operator=(const KelGUID256& objSrc)
{
    std::memmove(m_arrBytes, objSrc.m_arrBytes, kBytes);
    return *this;
}

// Going through a full temporary sets the second half to 0, so no bytes of the previous identifier
// survive.
KelGUID256& KelGUID256::operator=(const _GUID& objSrc)
{
    KelGUID128 objFirst;
    objFirst = objSrc;
    return *this = KelGUID256(objFirst);
}

bool KelGUID256::operator==(const KelGUID256& objOther) const
{
    return std::memcmp(m_arrBytes, objOther.m_arrBytes, kBytes) == 0;
}

bool KelGUID256::operator<(const KelGUID256& objOther) const
{
    return GUIDBytes::AllLessEqual(m_arrBytes, objOther.m_arrBytes, kBytes);
}

bool KelGUID256::operator>(const KelGUID256& objOther) const
{
    return GUIDBytes::AllGreaterEqual(m_arrBytes, objOther.m_arrBytes, kBytes);
}

// Not const because it writes the member buffer; two threads must not call it on one object at the
// same time.
const char* KelGUID256::toCharString()
{
    GUIDBytes::Format(m_arrBytes, kBytes, m_arrText);
    return m_arrText;
}

std::string KelGUID256::toStdString() const
{
    return GUIDBytes::FormatStd(m_arrBytes, kBytes);
}

KelString KelGUID256::toString() const
{
    return GUIDBytes::FormatKel(m_arrBytes, kBytes);
}

bool KelGUID256::fromCharString(const char* ptrText)
{
    return GUIDBytes::Parse(ptrText, m_arrBytes, kBytes);
}

// c_str ends at the first zero character, so anything after an embedded one is ignored.
bool KelGUID256::fromStdString(const std::string& strText)
{
    return fromCharString(strText.c_str());
}

bool KelGUID256::fromString(const KelString& strText)
{
    return fromCharString(strText.unicode());
}

bool KelGUID256::isValidKelGUID(const char* ptrText)
{
    return GUIDBytes::IsKelText(ptrText, kBytes);
}

bool KelGUID256::isValidWinGUID(const char* ptrText)
{
    return GUIDBytes::IsWinText(ptrText);
}

} // namespace KEL
