/*
 * Converts object type codes to their names and back by scanning one table in either direction, so
 * an entry added there serves both conversions. An unknown code gives a fallback text, while an
 * unknown name gives the value -1. The fallback text is not in the table, so parsing it gives -1
 * too.
 */
#include "kelbase/KelObjectType.h"

namespace KEL {

namespace {

struct TypeName {
    KelObjectType objType;
    const char* szName;
};

// In code order: the first equal name wins when parsing.
constexpr TypeName s_arrTypeNames[] = {
    {CPP_BOOL, "CPP_BOOL"},
    {CPP_CHAR, "CPP_CHAR"},
    {CPP_UCHAR, "CPP_UCHAR"},
    {CPP_SHORT, "CPP_SHORT"},
    {CPP_USHORT, "CPP_USHORT"},
    {CPP_INT, "CPP_INT"},
    {CPP_UINT, "CPP_UINT"},
    {CPP_LONG, "CPP_LONG"},
    {CPP_ULONG, "CPP_ULONG"},
    {CPP_FLOAT, "CPP_FLOAT"},
    {CPP_DOUBLE, "CPP_DOUBLE"},
    {KEL_BASE, "KEL_BASE"},
    {KEL_BASE_PTR, "KEL_BASE_PTR"},
    {KEL_OBJECT, "KEL_OBJECT"},
    {KEL_OBJECT_PTR, "KEL_OBJECT_PTR"},
    {KEL_CONTAINER, "KEL_CONTAINER"},
    {KEL_CONTAINER_PTR, "KEL_CONTAINER_PTR"},
    {KEL_STRING, "KEL_STRING"},
    {KEL_ENUM, "KEL_ENUM"},
    {KEL_GUID64, "KEL_GUID64"},
    {KEL_GUID128, "KEL_GUID128"},
    {KEL_GUID256, "KEL_GUID256"},
    {STL_STRING, "STL_STRING"},
    {STL_CONTAINER, "STL_CONTAINER"},
    {STL_CONTAINER_PTR, "STL_CONTAINER_PTR"},
};

constexpr const char* s_szUnknownType = "KelUnknownType";

} // namespace

template <>
void enumToString<KelObjectType>(KelObjectType objValue, std::string& strOut)
{
    try {
        for (const TypeName& objEntry : s_arrTypeNames) {
            if (objEntry.objType == objValue) {
                strOut = objEntry.szName;
                return;
            }
        }
        strOut = s_szUnknownType;
    } catch (...) {
        // Assigning the text can throw when memory runs out; the caller then gets an empty string,
        // not an exception.
        strOut.clear();
    }
}

template <>
void stringToEnum<KelObjectType>(const std::string& strIn, KelObjectType& objOut)
{
    // Set first, so an empty or unmatched name leaves -1 and not the caller's old value.
    objOut = static_cast<KelObjectType>(-1);
    if (strIn.empty())
        return;
    for (const TypeName& objEntry : s_arrTypeNames) {
        // The match is exact, case included.
        if (strIn == objEntry.szName) {
            objOut = objEntry.objType;
            return;
        }
    }
}

} // namespace KEL
