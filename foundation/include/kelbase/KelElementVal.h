#pragma once

#include <string>
#include <type_traits>

#include "kelbase/KelBase.h"
#include "kelbase/KelElement.h"
#include "kelbase/KelGUID128.h"
#include "kelbase/KelObjectType.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// Combines the result of one member step into a Save or Load result: 1 and
// 0 combine as AND, and any failed step makes the whole result -1.
KELBASE_EXPORT inline int CombineResult(int intResult, int intStep)
{
    if (intResult < 0 || intStep < 0)
        return -1;
    return intResult & intStep;
}

// The first sub-element of that name, or a new one appended and named.
KELBASE_EXPORT KelElement* GetOrMakeElement(KelElement* ptrParent, const std::string& strName);

// Attribute writers: a value replaces an existing attribute's in place,
// otherwise the attribute is appended. Each returns 1.
KELBASE_EXPORT int SetAttribType(KelElement* ptrElement, const std::string& strType);
KELBASE_EXPORT int SetAttribBaseType(KelElement* ptrElement, const std::string& strBaseType);
KELBASE_EXPORT int SetAttribSubType(KelElement* ptrElement, const std::string& strSubType);
KELBASE_EXPORT int SetAttribSubBaseType(KelElement* ptrElement, const std::string& strSubBaseType);
KELBASE_EXPORT int SetAttribIntNumDim(KelElement* ptrElement, const std::string& strNumDim);
KELBASE_EXPORT int SetAttribTypeInfo(KelElement* ptrElement, const std::string& strType, const std::string& strBaseType);
KELBASE_EXPORT int SetAttribTypeInfo(KelElement* ptrElement, const std::string& strType, const std::string& strBaseType,
                      const std::string& strSubType, const std::string& strSubBaseType, const std::string& strNumDim);
KELBASE_EXPORT int SetAttribSubTypeInfo(KelElement* ptrElement, const std::string& strSubType, const std::string& strSubBaseType,
                         const std::string& strNumDim);

// Archive names of the scalar members.
template <class T>
struct KELBASE_EXPORT KelScalarArchive {
    static constexpr bool blnScalar = false;
};

#define KEL_SCALAR_ARCHIVE(TYPE, NAME, CODE)              \
    template <>                                           \
    struct KelScalarArchive<TYPE> {                       \
        static constexpr bool blnScalar = true;           \
        static constexpr const char* szType = NAME;       \
        static constexpr KelObjectType objCode = CODE;    \
    };

KEL_SCALAR_ARCHIVE(bool, "bool", CPP_BOOL)
KEL_SCALAR_ARCHIVE(char, "char", CPP_CHAR)
KEL_SCALAR_ARCHIVE(unsigned char, "uchar", CPP_UCHAR)
KEL_SCALAR_ARCHIVE(short, "short", CPP_SHORT)
KEL_SCALAR_ARCHIVE(unsigned short, "ushort", CPP_USHORT)
KEL_SCALAR_ARCHIVE(int, "int", CPP_INT)
KEL_SCALAR_ARCHIVE(unsigned int, "uint", CPP_UINT)
KEL_SCALAR_ARCHIVE(long, "long", CPP_LONG)
KEL_SCALAR_ARCHIVE(unsigned long, "ulong", CPP_ULONG)
KEL_SCALAR_ARCHIVE(float, "float", CPP_FLOAT)
KEL_SCALAR_ARCHIVE(double, "double", CPP_DOUBLE)

#undef KEL_SCALAR_ARCHIVE

// The archive code of a pointer member by its pointee type: KEL_BASE_PTR for
// every KelBase, -1 (not archived) otherwise. A library whose objects are
// archived as KEL_OBJECT_PTR specialises it for them.
template <class P, class Enable = void>
struct KelPointerArchive {
    static constexpr int intCode = std::is_base_of_v<KelBase, P> ? static_cast<int>(KEL_BASE_PTR) : -1;
};

template <class T>
inline constexpr bool kelNoArchiveForm = false;

// The value a loader gives a fresh item: 0 for the scalars (result 1);
// everything else is left alone (result 0).
template <class T>
KELBASE_EXPORT int SetDefaultVal(T&)
{
    return 0;
}

template <>
KELBASE_EXPORT inline int SetDefaultVal<bool>(bool& objValue)
{
    objValue = false;
    return 1;
}

#define KEL_SET_DEFAULT_ZERO(TYPE)                   \
    template <>                                      \
    inline int SetDefaultVal<TYPE>(TYPE & objValue)  \
    {                                                \
        objValue = 0;                                \
        return 1;                                    \
    }

KEL_SET_DEFAULT_ZERO(char)
KEL_SET_DEFAULT_ZERO(unsigned char)
KEL_SET_DEFAULT_ZERO(short)
KEL_SET_DEFAULT_ZERO(unsigned short)
KEL_SET_DEFAULT_ZERO(int)
KEL_SET_DEFAULT_ZERO(unsigned int)
KEL_SET_DEFAULT_ZERO(long)
KEL_SET_DEFAULT_ZERO(unsigned long)
KEL_SET_DEFAULT_ZERO(float)
KEL_SET_DEFAULT_ZERO(double)

#undef KEL_SET_DEFAULT_ZERO

// SetElementVal with the step that finds or makes the member's element given
// as fnElement (called at most once, after the null checks): a caller that
// knows the element's place skips the walk through its siblings.
template <class T, class F>
int SetElementValWith(KelElement* ptrParent, const std::string& strName, T& objValue, bool blnRecursive, F&& fnElement)
{
    using V = std::remove_cv_t<T>;
    if (!ptrParent)
        return 0;
    try {
        if constexpr (std::is_pointer_v<V>) {
            using P = std::remove_cv_t<std::remove_pointer_t<V>>;
            constexpr int intCode = KelPointerArchive<P>::intCode;
            if constexpr (intCode < 0) {
                return 0;
            } else {
                if (!objValue)
                    return 0;
                KelElement* ptrElement = fnElement();
                if (!ptrElement)
                    return -1;
                std::string strBaseType;
                enumToString(static_cast<KelObjectType>(intCode), strBaseType);
                SetAttribTypeInfo(ptrElement, objValue->Get_strType(), strBaseType);
                if (blnRecursive)
                    objValue->Save(ptrElement, strName, blnRecursive);
                return 1;
            }
        } else {
            KelElement* ptrElement = fnElement();
            if (!ptrElement)
                return -1;
            if constexpr (KelScalarArchive<V>::blnScalar) {
                std::string strBaseType;
                enumToString(KelScalarArchive<V>::objCode, strBaseType);
                SetAttribTypeInfo(ptrElement, KelScalarArchive<V>::szType, strBaseType);
                ptrElement->Set_strValue(static_cast<V>(objValue));
            } else if constexpr (std::is_enum_v<V>) {
                SetAttribTypeInfo(ptrElement, "KelString", "KEL_ENUM");
                std::string strText;
                enumToString(static_cast<V>(objValue), strText);
                ptrElement->Set_strValue(strText);
            } else if constexpr (std::is_same_v<V, std::string>) {
                SetAttribTypeInfo(ptrElement, "KelString", "KEL_STRING");
                ptrElement->Set_strValue(objValue);
            } else if constexpr (std::is_same_v<V, KelGUID128>) {
                SetAttribTypeInfo(ptrElement, "KelGUID128", "KEL_GUID128");
                ptrElement->Set_strValue(objValue.toStdString());
            } else if constexpr (std::is_base_of_v<KelBase, V>) {
                SetAttribTypeInfo(ptrElement, objValue.Get_strType(), "KEL_BASE");
                if (blnRecursive)
                    objValue.Save(ptrElement, strName, blnRecursive);
            } else {
                static_assert(kelNoArchiveForm<T>, "this member type has no archive form");
            }
            return 1;
        }
    } catch (...) {
        return -1;
    }
}

// Writes one member as the sub-element strName of ptrParent: 1 done, 0 null
// parent or pointer, -1 failure. Containers add their own overloads, which
// are more specialised and so preferred.
template <class T>
KELBASE_EXPORT int SetElementVal(KelElement* ptrParent, const std::string& strName, T& objValue, bool blnRecursive)
{
    return SetElementValWith(ptrParent, strName, objValue, blnRecursive,
                             [&] { return GetOrMakeElement(ptrParent, strName); });
}

// GetElementVal with the lookup of the member's element given as fnElement.
template <class T, class F>
KELBASE_EXPORT int GetElementValWith(KelElement* ptrParent, const std::string& strName, T& objValue, F&& fnElement)
{
    using V = std::remove_cv_t<T>;
    if (!ptrParent)
        return 0;
    try {
        KelElement* ptrElement = fnElement();
        if (!ptrElement)
            return 0;
        if constexpr (std::is_pointer_v<V>) {
            using P = std::remove_cv_t<std::remove_pointer_t<V>>;
            if constexpr (KelPointerArchive<P>::intCode < 0) {
                return 0;
            } else {
                if (!objValue)
                    return 0;
                objValue->Load(ptrElement, strName);
            }
        } else if constexpr (KelScalarArchive<V>::blnScalar) {
            ptrElement->Get_strValue(objValue);
        } else if constexpr (std::is_enum_v<V>) {
            std::string strText = ptrElement->Get_strValue();
            stringToEnum(strText, objValue);
        } else if constexpr (std::is_same_v<V, std::string>) {
            ptrElement->Get_strValueDecode(objValue);
        } else if constexpr (std::is_same_v<V, KelGUID128>) {
            objValue.fromStdString(ptrElement->Get_strValue());
        } else if constexpr (std::is_base_of_v<KelBase, V>) {
            objValue.Load(ptrElement, strName);
        } else {
            static_assert(kelNoArchiveForm<T>, "this member type has no archive form");
        }
        return 1;
    } catch (...) {
        return -1;
    }
}

// Reads the sub-element strName of ptrParent into the member: 1 done, 0 null
// parent, missing sub-element or null pointer (member unchanged), -1 failure.
// The type attributes are not consulted.
template <class T>
KELBASE_EXPORT int GetElementVal(KelElement* ptrParent, const std::string& strName, T& objValue)
{
    return GetElementValWith(ptrParent, strName, objValue, [&] { return ptrParent->GetSubElement(strName); });
}

} // namespace KEL
