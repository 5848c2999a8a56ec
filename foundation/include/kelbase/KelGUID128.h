#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "kelbase/KelString.h"
#include "kelbase/kelbase_export.h"
#include "kvplatform/types.h"

namespace KEL {

class KelRandNumDist;

// 128-bit random identifier: the identity of objects and lock owners.
// Text form: "XXXXXXXX-XXXXXXXX-XXXXXXXX-XXXXXXXX", byte 0 first.
class KELBASE_EXPORT KelGUID128 {
public:
    static constexpr unsigned int kBytes = 16;
    static constexpr unsigned int kTextLength = 35;

    KelGUID128();
    KelGUID128(const KelGUID128& objSrc);
    KelGUID128(const char* ptrText);
    KelGUID128(const KelString& strText);
    KelGUID128(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    // The field layout of a Windows GUID.
    KelGUID128(uint32_t a, uint16_t b, uint16_t c, uint8_t e0, uint8_t e1, uint8_t e2, uint8_t e3,
               uint8_t e4, uint8_t e5, uint8_t e6, uint8_t e7);
    virtual ~KelGUID128();

    // Sixteen fresh random bytes from the process-wide generator.
    void newID();
    // Inline, with the copy and the equality: every spin lock owner check
    // goes through them.
    void setNull() { std::memset(m_arrBytes, 0, kBytes); }
    bool isNull() const;

    // Byte i, or the spare byte outside the value for i of 16 or more.
    unsigned char& operator[](unsigned int uintIndex) { return at(uintIndex); }
    const unsigned char& operator[](unsigned int uintIndex) const { return at(uintIndex); }
    unsigned char& at(unsigned int uintIndex);
    const unsigned char& at(unsigned int uintIndex) const;

    KelGUID128& operator=(const KelGUID128& objSrc)
    {
        std::memmove(m_arrBytes, objSrc.m_arrBytes, kBytes);
        return *this;
    }
    KelGUID128& operator=(const _GUID& objSrc);

    bool operator==(const KelGUID128& objOther) const
    {
        return std::memcmp(m_arrBytes, objOther.m_arrBytes, kBytes) == 0;
    }
    bool operator!=(const KelGUID128& objOther) const { return !(*this == objOther); }
    // Lexicographic on the unsigned bytes, byte 0 first.
    bool operator<(const KelGUID128& objOther) const { return compare(objOther) < 0; }
    bool operator<=(const KelGUID128& objOther) const { return compare(objOther) <= 0; }
    bool operator>(const KelGUID128& objOther) const { return compare(objOther) > 0; }
    bool operator>=(const KelGUID128& objOther) const { return compare(objOther) >= 0; }
    bool operator==(const _GUID& objOther) const { return *this == KelGUID128(objOther); }
    bool operator!=(const _GUID& objOther) const { return *this != KelGUID128(objOther); }
    bool operator<(const _GUID& objOther) const { return *this < KelGUID128(objOther); }
    bool operator<=(const _GUID& objOther) const { return *this <= KelGUID128(objOther); }
    bool operator>(const _GUID& objOther) const { return *this > KelGUID128(objOther); }
    bool operator>=(const _GUID& objOther) const { return *this >= KelGUID128(objOther); }

    // The text form in the object's own buffer, valid until the next call.
    const char* toCharString();
    std::string toStdString() const;
    KelString toString() const;

    // Parse the text form (either case); the identifier is null first, so
    // bytes without a matching pair stay 0. False only for a null text.
    bool fromCharString(const char* ptrText);
    bool fromStdString(const std::string& strText);
    bool fromString(const KelString& strText);

    static bool isValidKelGUID(const char* ptrText);
    static bool isValidWinGUID(const char* ptrText);

private:
    explicit KelGUID128(const _GUID& objSrc) : KelGUID128() { *this = objSrc; }
    int compare(const KelGUID128& objOther) const;
    void createGUID128();
    static KelRandNumDist& GetRNG();

    unsigned char m_arrBytes[kBytes];
    unsigned char m_uchrSpare;
    char m_arrText[kTextLength + 1];
};

} // namespace KEL
