/*
 * Gives the archive text names for the colour modes; one table serves both directions, so a
 * written name reads back as its value, and CM_RGB covers anything unlisted.
 */
#include "kvcore/KvColorMode.h"

#include "KvEnumNames.h"

using namespace KV::KvCore;

namespace {

const KvEnumName<KvColorMode> s_arrNames[] = {
    {CM_RGB, "CM_RGB"},
    {CM_HSV, "CM_HSV"},
    {CM_CYMK, "CM_CYMK"},
};

} // namespace

namespace KEL {

template <>
void enumToString<KvColorMode>(KvColorMode objValue, std::string& strOut)
{
    EnumToName(s_arrNames, objValue, CM_RGB, strOut);
}

template <>
void stringToEnum<KvColorMode>(const std::string& strIn, KvColorMode& objOut)
{
    NameToEnum(s_arrNames, strIn, CM_RGB, objOut);
}

} // namespace KEL
