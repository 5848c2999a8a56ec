#pragma once

#include <string>

#include "kelbase/kelbase_export.h"

namespace KEL {

// Type codes of archived values; their names are written into documents.
// -1 (no type) is a valid value of the enumeration.
enum KelObjectType : int {
    CPP_BOOL = 0,
    CPP_CHAR = 1,
    CPP_UCHAR = 2,
    CPP_SHORT = 3,
    CPP_USHORT = 4,
    CPP_INT = 5,
    CPP_UINT = 6,
    CPP_LONG = 7,
    CPP_ULONG = 8,
    CPP_FLOAT = 11,
    CPP_DOUBLE = 12,
    KEL_BASE = 20,
    KEL_BASE_PTR = 21,
    KEL_OBJECT = 22,
    KEL_OBJECT_PTR = 23,
    KEL_CONTAINER = 24,
    KEL_CONTAINER_PTR = 25,
    KEL_STRING = 26,
    KEL_ENUM = 27,
    KEL_GUID64 = 28,
    KEL_GUID128 = 29,
    KEL_GUID256 = 30,
    STL_STRING = 31,
    STL_CONTAINER = 32,
    STL_CONTAINER_PTR = 33
};

// Every archived enumeration supplies its own pair of specialisations.
template <class E>
KELBASE_EXPORT void enumToString(E objValue, std::string& strOut);

template <class E>
KELBASE_EXPORT void stringToEnum(const std::string& strIn, E& objOut);

template <>
KELBASE_EXPORT void enumToString<KelObjectType>(KelObjectType objValue, std::string& strOut);

template <>
KELBASE_EXPORT void stringToEnum<KelObjectType>(const std::string& strIn, KelObjectType& objOut);

} // namespace KEL
