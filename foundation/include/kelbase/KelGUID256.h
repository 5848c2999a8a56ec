#pragma once

#include <cstdint>
#include <string>

#include "kelbase/KelGUID128.h"
#include "kelbase/KelString.h"
#include "kelbase/kelbase_export.h"
#include "kvplatform/types.h"

namespace KEL {

class KelRandNumDist;

// 256-bit random identifier: eight groups of eight hex digits. Its order
// holds only where every byte agrees (equal values are both < and >).
class KELBASE_EXPORT KelGUID256 {
public:
    static constexpr unsigned int kBytes = 32;
    static constexpr unsigned int kTextLength = 71;

    KelGUID256();
    KelGUID256(const KelGUID256& objSrc);
    KelGUID256(const char* ptrText);
    KelGUID256(const KelString& strText);
    // Bytes 0 to 15 copied, 16 to 31 zero.
    KelGUID256(const KelGUID128& objSrc);
    KelGUID256(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e, uint32_t f, uint32_t g,
               uint32_t h);
    // The Windows GUID fields in bytes 0 to 15; bytes 16 to 31 are 0x30.
    KelGUID256(uint32_t a, uint16_t b, uint16_t c, uint8_t e0, uint8_t e1, uint8_t e2, uint8_t e3,
               uint8_t e4, uint8_t e5, uint8_t e6, uint8_t e7);
    virtual ~KelGUID256();

    void newID();
    void setNull();
    bool isNull() const;

    unsigned char& operator[](unsigned int uintIndex) { return at(uintIndex); }
    const unsigned char& operator[](unsigned int uintIndex) const { return at(uintIndex); }
    unsigned char& at(unsigned int uintIndex);
    const unsigned char& at(unsigned int uintIndex) const;

    KelGUID256& operator=(const KelGUID256& objSrc);
    // Null first, then bytes 0 to 15 as a KelGUID128 takes them.
    KelGUID256& operator=(const _GUID& objSrc);

    bool operator==(const KelGUID256& objOther) const;
    bool operator!=(const KelGUID256& objOther) const { return !(*this == objOther); }
    bool operator<(const KelGUID256& objOther) const;
    bool operator<=(const KelGUID256& objOther) const { return *this < objOther; }
    bool operator>(const KelGUID256& objOther) const;
    bool operator>=(const KelGUID256& objOther) const { return *this > objOther; }

    const char* toCharString();
    std::string toStdString() const;
    KelString toString() const;

    bool fromCharString(const char* ptrText);
    bool fromStdString(const std::string& strText);
    bool fromString(const KelString& strText);

    static bool isValidKelGUID(const char* ptrText);
    static bool isValidWinGUID(const char* ptrText);

private:
    void createGUID256();
    static KelRandNumDist& GetRNG();

    unsigned char m_arrBytes[kBytes];
    unsigned char m_uchrSpare;
    char m_arrText[kTextLength + 1];
};

} // namespace KEL
