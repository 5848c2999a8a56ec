/*
 * Declares an eight-byte identifier that can be drawn at random, parsed from text and printed
 * back. The inline operators hold no logic of their own: both subscripts forward to at(), and !=,
 * <= and >= are built from ==, < and >, so a change to one of those carries over.
 */
#pragma once

#include <cstdint>
#include <string>

#include "kelbase/KelString.h"
#include "kelbase/kelbase_export.h"
#include "kvplatform/types.h"

namespace KEL {

class KelRandNumDist;

// 64-bit random identifier, text form "XXXXXXXX-XXXXXXXX". Its order holds
// only where every byte agrees (equal values are both < and >).
class KELBASE_EXPORT KelGUID64 {
public:
    static constexpr unsigned int kBytes = 8;
    // Two hex digits for each byte and one dash: 8 * 2 + 1 = 17, the terminating null not counted.
    static constexpr unsigned int kTextLength = 17;

    KelGUID64();
    KelGUID64(const KelGUID64& objSrc);
    KelGUID64(const char* ptrText);
    KelGUID64(const KelString& strText);
    KelGUID64(uint32_t a, uint32_t b);
    virtual ~KelGUID64();

    void newID();
    void setNull();
    bool isNull() const;

    unsigned char& operator[](unsigned int uintIndex) { return at(uintIndex); }
    const unsigned char& operator[](unsigned int uintIndex) const { return at(uintIndex); }
    unsigned char& at(unsigned int uintIndex);
    const unsigned char& at(unsigned int uintIndex) const;

    KelGUID64& operator=(const KelGUID64& objSrc);
    // Data1, Data2 and Data3; Data4 is not used.
    KelGUID64& operator=(const _GUID& objSrc);

    bool operator==(const KelGUID64& objOther) const;
    bool operator!=(const KelGUID64& objOther) const { return !(*this == objOther); }
    bool operator<(const KelGUID64& objOther) const;
    // True for equal values only because < is true for them; making < strict would change this
    // result too.
    bool operator<=(const KelGUID64& objOther) const { return *this < objOther; }
    bool operator>(const KelGUID64& objOther) const;
    bool operator>=(const KelGUID64& objOther) const { return *this > objOther; }

    const char* toCharString();
    std::string toStdString() const;
    KelString toString() const;

    bool fromCharString(const char* ptrText);
    bool fromStdString(const std::string& strText);
    bool fromString(const KelString& strText);

    static bool isValidKelGUID(const char* ptrText);

private:
    void createGUID64();
    static KelRandNumDist& GetRNG();

    unsigned char m_arrBytes[kBytes];
    unsigned char m_uchrSpare;
    // One char beyond the text for the terminating null: 17 + 1 = 18.
    char m_arrText[kTextLength + 1];
};

} // namespace KEL
