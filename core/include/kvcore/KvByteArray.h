#pragma once

#include <cstddef>
#include <string>

#include "kelbase/ChrNode.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Growable byte buffer in one exactly sized heap block, always followed by a
// zero byte so it reads as a C string. Text-like operations measure their
// source with the C string length; only (data, length) construction and
// copying carry zero bytes inside the data. No lock: one thread at a time.
class KVCORE_EXPORT KvByteArray {
public:
    KvByteArray();
    KvByteArray(const char* szData, int intLength);
    KvByteArray(char chrValue);
    KvByteArray(const KvByteArray& objSrc);
    KvByteArray(const std::string& strValue);
    ~KvByteArray();

    KvByteArray& operator=(const char* szValue);
    KvByteArray& operator=(const unsigned char* szValue);
    KvByteArray& operator=(char chrValue);
    KvByteArray& operator=(const KvByteArray& objSrc);
    KvByteArray& operator=(const std::string& strValue);

    KvByteArray& append(const KvByteArray& objSrc);
    KvByteArray& append(const std::string& strSrc);
    KvByteArray& append(char chrValue);
    KvByteArray& append(const char* szSrc);

    KvByteArray& prepend(const KvByteArray& objSrc);
    KvByteArray& prepend(const std::string& strSrc);
    KvByteArray& prepend(char chrValue);
    KvByteArray& prepend(const char* szSrc);

    KvByteArray& operator+=(const KvByteArray& objSrc) { return append(objSrc); }
    KvByteArray& operator+=(const std::string& strSrc) { return append(strSrc); }
    KvByteArray& operator+=(char chrValue) { return append(chrValue); }
    KvByteArray& operator+=(const char* szSrc) { return append(szSrc); }
    KvByteArray& operator<<(const KvByteArray& objSrc) { return append(objSrc); }
    KvByteArray& operator<<(const std::string& strSrc) { return append(strSrc); }
    KvByteArray& operator<<(char chrValue) { return append(chrValue); }
    KvByteArray& operator<<(char* szSrc) { return append(szSrc); }
    KvByteArray& operator<<(const char* szSrc) { return append(szSrc); }
    KvByteArray& operator<<=(const KvByteArray& objSrc) { return append(objSrc); }
    KvByteArray& operator<<=(const std::string& strSrc) { return append(strSrc); }
    KvByteArray& operator<<=(char chrValue) { return append(chrValue); }
    KvByteArray& operator<<=(char* szSrc) { return append(szSrc); }
    KvByteArray& operator<<=(const char* szSrc) { return append(szSrc); }

    // Out of range: the spare byte, reset to 0 on every such access, so a
    // stray write through it is never read back as data.
    char& at(unsigned int uintPos);
    const char& at(unsigned int uintPos) const;
    char& operator[](unsigned int uintPos) { return at(uintPos); }
    const char& operator[](unsigned int uintPos) const { return at(uintPos); }

    unsigned int count() const { return m_ptrData->m_uintCount; }
    unsigned int size() const { return m_ptrData->m_uintCount; }
    unsigned int capacity() const { return m_ptrData->m_uintCapacity; }
    bool isEmpty() const { return m_ptrData->m_uintCount == 0; }
    const char* charString() const { return reinterpret_cast<const char*>(m_ptrData) + kBytesOffset; }
    const char* unicode() const { return charString(); }
    KEL::ChrNode* data() { return m_ptrData; }

    void clear();
    void fill(char chrValue);
    void leftTrim(unsigned int uintCount);
    void rightTrim(unsigned int uintCount);
    // New bytes beyond the old count are zero.
    void resize(unsigned int uintCount);
    // A negative length empties the array.
    void truncate(int intCount);
    // Makes room for at least n bytes: a shorter array grows to n zero-filled
    // bytes (count and capacity stay equal); a longer one is left alone.
    void reserve(unsigned int uintCount);
    void recount();
    void realloc() {}
    // Target := the bytes from index on, at most length of them.
    void subString(KvByteArray& objTarget, unsigned int uintIndex, unsigned int uintLength) const;

    // The other side is read as a C string, so an array is cut at its first
    // zero byte; bytes compare as signed chars.
    bool operator==(const char* szOther) const;
    bool operator!=(const char* szOther) const { return !operator==(szOther); }
    bool operator<(const char* szOther) const;
    bool operator<=(const char* szOther) const;
    bool operator>(const char* szOther) const;
    bool operator>=(const char* szOther) const;
    bool operator==(const KvByteArray& objOther) const { return operator==(objOther.charString()); }
    bool operator!=(const KvByteArray& objOther) const { return operator!=(objOther.charString()); }
    bool operator<(const KvByteArray& objOther) const { return operator<(objOther.charString()); }
    bool operator<=(const KvByteArray& objOther) const { return operator<=(objOther.charString()); }
    bool operator>(const KvByteArray& objOther) const { return operator>(objOther.charString()); }
    bool operator>=(const KvByteArray& objOther) const { return operator>=(objOther.charString()); }

private:
    // The bytes are addressed from the block itself, not through the
    // one-element array of ChrNode, so length checks see the whole block.
    static constexpr std::size_t kBytesOffset = offsetof(KEL::ChrNode, m_arrChars);
    char* bytes() { return reinterpret_cast<char*>(m_ptrData) + kBytesOffset; }
    bool ownsBlock() const { return m_ptrData != &m_objNull; }
    // Replaces the contents by exactly these bytes (a null or empty source
    // empties the array).
    void assignBytes(const char* szSrc, unsigned int uintLength);
    void appendBytes(const char* szSrc, unsigned int uintLength);
    void prependBytes(const char* szSrc, unsigned int uintLength);
    // False when the block could not be resized (nothing changed).
    bool grow(unsigned int uintCount);
    bool shrink(unsigned int uintCount);

    KEL::ChrNode* m_ptrData;
    KEL::ChrNode m_objNull;
    mutable char m_chrNull;
};

} // namespace KvCore
} // namespace KV
