#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "kelbase/KelBase.h"
#include "kvcore/KvVarData.h"
#include "kvcore/KvVarType.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

class KvObject;

// A tagged value without conversions: every getter and comparison reads the
// stored bytes as its own type, whatever the tag says. Bytes are read and
// written with memcpy; a constructor clears all eight bytes first, an
// assignment of a value leaves the bytes beyond its own type as they were.
// long and unsigned long hold the framework's 32-bit values.
class KVCORE_EXPORT KvVariant : public KEL::KelBase {
public:
    KvVariant();
    KvVariant(char chrValue);
    KvVariant(unsigned char uchrValue);
    KvVariant(short shtValue);
    KvVariant(unsigned short ushtValue);
    KvVariant(long lngValue);
    KvVariant(unsigned long ulngValue);
    KvVariant(long long llngValue);
    KvVariant(unsigned long long ullngValue);
    KvVariant(float sngValue);
    KvVariant(double dblValue);
    KvVariant(KvObject* ptrObject);
    KvVariant(void* ptrVoid);
    KvVariant(const std::string& strValue);
    KvVariant(const KvVariant& objSrc);
    virtual ~KvVariant();

    KvVariant& operator=(KvObject* const& ptrObject);
    KvVariant& operator=(void* const& ptrVoid);
    KvVariant& operator=(const std::string& strValue);
    KvVariant& operator=(const char& chrValue);
    KvVariant& operator=(const unsigned char& uchrValue);
    KvVariant& operator=(const short& shtValue);
    KvVariant& operator=(const unsigned short& ushtValue);
    KvVariant& operator=(const int& intValue);
    KvVariant& operator=(const unsigned int& uintValue);
    KvVariant& operator=(const long& lngValue);
    KvVariant& operator=(const unsigned long& ulngValue);
    KvVariant& operator=(const float& sngValue);
    KvVariant& operator=(const double& dblValue);
    KvVariant& operator=(const long long& llngValue);
    KvVariant& operator=(const unsigned long long& ullngValue);
    // Tag, bytes and text; the type name and code stay.
    KvVariant& operator=(const KvVariant& objSrc);

    KvVarType GetVarType() const { return m_varType; }
    KvVarData GetVarData() const { return m_varData; }
    bool GetBool() const { return m_varData.arrBytes[0] != 0; }
    char GetChar() const { return readAs<char>(); }
    unsigned char GetUChar() const { return readAs<unsigned char>(); }
    short GetShort() const { return readAs<short>(); }
    unsigned short GetUShort() const { return readAs<unsigned short>(); }
    int GetInt() const { return readAs<int>(); }
    unsigned int GetUInt() const { return readAs<unsigned int>(); }
    long GetLong() const { return readAs<long>(); }
    unsigned long GetULong() const { return readAs<unsigned long>(); }
    long long GetLongLong() const { return readAs<long long>(); }
    unsigned long long GetULongLong() const { return readAs<unsigned long long>(); }
    float GetFloat() const { return readAs<float>(); }
    float GetSingle() const { return readAs<float>(); }
    double GetDouble() const { return readAs<double>(); }
    KvObject* GetKvObjPtr() const { return readAs<KvObject*>(); }
    void* GetVoidPtr() const { return readAs<void*>(); }
    std::string GetString() const { return m_strData; }

    // The stored value read as the operand's type, on the left; the tag is
    // not consulted.
#define KV_VARIANT_COMPARISONS(TYPE)                                                          \
    bool operator==(const TYPE& objValue) const { return readAs<TYPE>() == wrap(objValue); } \
    bool operator!=(const TYPE& objValue) const { return readAs<TYPE>() != wrap(objValue); } \
    bool operator<(const TYPE& objValue) const { return readAs<TYPE>() < wrap(objValue); }   \
    bool operator<=(const TYPE& objValue) const { return readAs<TYPE>() <= wrap(objValue); } \
    bool operator>(const TYPE& objValue) const { return readAs<TYPE>() > wrap(objValue); }   \
    bool operator>=(const TYPE& objValue) const { return readAs<TYPE>() >= wrap(objValue); }

    KV_VARIANT_COMPARISONS(char)
    KV_VARIANT_COMPARISONS(unsigned char)
    KV_VARIANT_COMPARISONS(short)
    KV_VARIANT_COMPARISONS(unsigned short)
    KV_VARIANT_COMPARISONS(int)
    KV_VARIANT_COMPARISONS(unsigned int)
    KV_VARIANT_COMPARISONS(long)
    KV_VARIANT_COMPARISONS(unsigned long)
    KV_VARIANT_COMPARISONS(float)
    KV_VARIANT_COMPARISONS(double)
    KV_VARIANT_COMPARISONS(std::string)
    KV_VARIANT_COMPARISONS(long long)
    KV_VARIANT_COMPARISONS(unsigned long long)

#undef KV_VARIANT_COMPARISONS

    virtual int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    virtual int Load(KEL::KelElement* ptrElement, std::string strName) override;

private:
    // How a value of T sits in the bytes: long and unsigned long as 32 bits.
    template <class T>
    using Stored = std::conditional_t<std::is_same_v<T, long>, int32_t,
                                      std::conditional_t<std::is_same_v<T, unsigned long>, uint32_t, T>>;

    // The stored bytes as T (a text reads m_strData).
    template <class T>
    T readAs() const
    {
        if constexpr (std::is_same_v<T, std::string>) {
            return m_strData;
        } else {
            Stored<T> objValue;
            std::memcpy(&objValue, m_varData.arrBytes, sizeof(objValue));
            return objValue;
        }
    }

    // Writes the value's own bytes only.
    template <class T>
    void store(const T& objValue)
    {
        const Stored<T> objStored = static_cast<Stored<T>>(objValue);
        std::memcpy(m_varData.arrBytes, &objStored, sizeof(objStored));
    }

    void clearBytes() { std::memset(m_varData.arrBytes, 0, sizeof(m_varData.arrBytes)); }

    // An operand as the variant would hold it.
    template <class T>
    static T wrap(const T& objValue)
    {
        if constexpr (std::is_same_v<T, std::string>)
            return objValue;
        else
            return static_cast<Stored<T>>(objValue);
    }

    template <class T>
    KvVariant& assign(KvVarType varType, const T& objValue)
    {
        m_varType = varType;
        store(objValue);
        return *this;
    }

    // Type name and code, the tag and eight zero bytes.
    void init(KvVarType varType);
    template <class T>
    void construct(KvVarType varType, const T& objValue);

    // "m_varData" written or read as T.
    template <class T>
    int saveAs(KEL::KelElement* ptrElement);
    template <class T>
    int loadAs(KEL::KelElement* ptrElement);

    int SaveData(KEL::KelElement* ptrElement);
    int LoadData(KEL::KelElement* ptrElement);

    KvVarType m_varType;
    KvVarData m_varData;
    std::string m_strData;
};

} // namespace KvCore
} // namespace KV
