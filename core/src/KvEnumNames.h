#pragma once

#include <cstddef>
#include <string>

// Name tables behind the archive's enumToString/stringToEnum
// specialisations of the core's enumerations: an unlisted value gives the
// default's name, an empty or unlisted name (compared exactly) the default
// value, and an exception inside gives the empty name or the default value.
namespace KV {
namespace KvCore {

template <class E>
struct KvEnumName {
    E objValue;
    const char* szName;
};

template <class E, std::size_t N>
void EnumToName(const KvEnumName<E> (&arrNames)[N], E objValue, E objDefault, std::string& strOut)
{
    try {
        for (const KvEnumName<E>& objEntry : arrNames) {
            if (objEntry.objValue == objValue) {
                strOut = objEntry.szName;
                return;
            }
        }
        for (const KvEnumName<E>& objEntry : arrNames) {
            if (objEntry.objValue == objDefault) {
                strOut = objEntry.szName;
                return;
            }
        }
        strOut.clear();
    } catch (...) {
        strOut.clear();
    }
}

template <class E, std::size_t N>
void NameToEnum(const KvEnumName<E> (&arrNames)[N], const std::string& strIn, E objDefault, E& objOut)
{
    try {
        for (const KvEnumName<E>& objEntry : arrNames) {
            if (strIn == objEntry.szName) {
                objOut = objEntry.objValue;
                return;
            }
        }
        objOut = objDefault;
    } catch (...) {
        objOut = objDefault;
    }
}

} // namespace KvCore
} // namespace KV
