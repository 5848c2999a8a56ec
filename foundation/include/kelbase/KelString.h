/*
 * Stores 8-bit text behind a single pointer to a ChrNode, which carries the count, the capacity
 * and the characters. Size queries and character access read straight from that block, while the
 * operators are thin forwards: the appending ones go to append, indexing goes to at, and
 * string-to-string comparisons go to the const char* overloads. Private helpers replace, grow or
 * shrink the block, and must tell an owned block from the constant shared one.
 */
#pragma once

#include <string>

#include "kelbase/ChrNode.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// The framework's 8-bit string: one exactly fitted block per non-empty
// value, and one shared constant block for every empty one.
class KELBASE_EXPORT KelString {
public:
    KelString();
    KelString(const char* ptrChars, int intLen);
    KelString(const KelString& strSrc);
    // With no constructor taking only a const char*, KelString s("abc") passes through a temporary
    // std::string; a literal given for a const KelString& parameter does not compile, as that
    // needs two user-defined conversions.
    KelString(const std::string& strSrc);
    KelString(char chrValue);
    ~KelString();

    KelString& operator=(const KelString& strSrc);
    KelString& operator=(const std::string& strSrc);
    KelString& operator=(const char* ptrSrc);
    KelString& operator=(const unsigned char* ptrSrc);
    KelString& operator=(char chrValue);

    KelString& append(const KelString& strSrc);
    KelString& append(const std::string& strSrc);
    KelString& append(const char* ptrSrc);
    KelString& append(char chrValue);
    KelString& operator<<(const KelString& strSrc) { return append(strSrc); }
    KelString& operator<<(const std::string& strSrc) { return append(strSrc); }
    KelString& operator<<(const char* ptrSrc) { return append(ptrSrc); }
    // An int argument narrows to this overload, so s << 65 appends 'A', not "65".
    KelString& operator<<(char chrValue) { return append(chrValue); }
    KelString& operator+=(const KelString& strSrc) { return append(strSrc); }
    KelString& operator+=(const std::string& strSrc) { return append(strSrc); }
    KelString& operator+=(const char* ptrSrc) { return append(ptrSrc); }
    KelString& operator+=(char chrValue) { return append(chrValue); }
    KelString& operator<<=(const KelString& strSrc) { return append(strSrc); }
    KelString& operator<<=(const std::string& strSrc) { return append(strSrc); }
    // A const char* cannot bind here; it converts to std::string and takes that overload instead.
    KelString& operator<<=(char* ptrSrc) { return append(ptrSrc); }
    KelString& operator<<=(char chrValue) { return append(chrValue); }

    KelString& prepend(const KelString& strSrc);
    KelString& prepend(const std::string& strSrc);
    KelString& prepend(const char* ptrSrc);
    KelString& prepend(char chrValue);

    // Length decides first, then every position is compared as signed
    // characters: equal strings satisfy <, <=, > and >= alike.
    bool operator==(const KelString& strOther) const { return *this == strOther.unicode(); }
    bool operator!=(const KelString& strOther) const { return *this != strOther.unicode(); }
    bool operator<(const KelString& strOther) const { return *this < strOther.unicode(); }
    bool operator<=(const KelString& strOther) const { return *this <= strOther.unicode(); }
    bool operator>(const KelString& strOther) const { return *this > strOther.unicode(); }
    bool operator>=(const KelString& strOther) const { return *this >= strOther.unicode(); }
    bool operator==(const char* ptrOther) const;
    bool operator!=(const char* ptrOther) const { return !(*this == ptrOther); }
    bool operator<(const char* ptrOther) const;
    // Not written as !(*this > ptrOther): equal strings satisfy both, and the negation would yield
    // false for them.
    bool operator<=(const char* ptrOther) const;
    bool operator>(const char* ptrOther) const;
    bool operator>=(const char* ptrOther) const;

    // Out of range gives m_chrNull, never a cell of the block.
    char& at(unsigned int uintIndex);
    const char& at(unsigned int uintIndex) const;
    // A negative int index converts to unsigned, so -1 arrives as 4294967295 and falls out of
    // range.
    char& operator[](unsigned int uintIndex) { return at(uintIndex); }
    const char& operator[](unsigned int uintIndex) const { return at(uintIndex); }

    // Reads the stored count without scanning, so writing a zero character through [] does not
    // shorten the string.
    unsigned int size() const { return m_ptrData->m_uintCount; }
    unsigned int count() const { return m_ptrData->m_uintCount; }
    unsigned int capacity() const { return m_ptrData->m_uintCapacity; }
    bool isEmpty() const { return m_ptrData->m_uintCount == 0; }
    // Borrowed pointer into the current block; it dangles once an operation replaces that block.
    const char* charString() const { return m_ptrData->m_arrChars; }
    const char* unicode() const { return m_ptrData->m_arrChars; }
    const ChrNode* data() const { return m_ptrData; }

    void clear();
    void fill(char chrValue);
    void rightTrim(unsigned int uintCount);
    void leftTrim(unsigned int uintCount);
    void resize(unsigned int uintCount);
    void truncate(int intCount);
    void reserve(unsigned int uintCount);
    void recount();
    void realloc() {}
    void subString(KelString& strDest, unsigned int uintStart, unsigned int uintLen) const;

private:
    // Compares addresses, not counts; the shared block has static storage and must never be freed.
    bool isShared() const { return m_ptrData == &m_objSharedNull; }
    // Writable even when the string is shared, where a write would modify a const object; callers
    // need an owned block first.
    char* chars() { return m_ptrData->m_arrChars; }
    void setShared();
    // Replaces the text by len bytes from the source, read before the old
    // block goes.
    void assign(const char* ptrSrc, unsigned int uintLen);
    void prependBytes(const char* ptrSrc, unsigned int uintLen);
    bool grow(unsigned int uintCount);
    void shrink(unsigned int uintCount);

    ChrNode* m_ptrData;
    // Kept per object because at() hands it out by writable reference: a stray write stays within
    // this string.
    char m_chrNull;

    // Constant-initialised and never written: strings may be built on any
    // thread and during static initialisation.
    static const ChrNode m_objSharedNull;
};

} // namespace KEL
