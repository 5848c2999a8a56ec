/*
 * Converts the focus policy to and from its name by specializing the two KEL templates over one
 * table.
 */
#include "kvcore/KvFocusPolicy.h"

#include "KvEnumNames.h"

using namespace KV::KvCore;

namespace {

// Both directions read these rows, so a policy added to the enumeration needs its row here.
const KvEnumName<KvFocusPolicy> s_arrNames[] = {
    {NoFocus, "NoFocus"},
    {TabFocus, "TabFocus"},
    {ClickFocus, "ClickFocus"},
    {StrongFocus, "StrongFocus"},
    {WheelFocus, "WheelFocus"},
};

} // namespace

namespace KEL {

template <>
void enumToString<KvFocusPolicy>(KvFocusPolicy objValue, std::string& strOut)
{
    EnumToName(s_arrNames, objValue, NoFocus, strOut);
}

template <>
void stringToEnum<KvFocusPolicy>(const std::string& strIn, KvFocusPolicy& objOut)
{
    NameToEnum(s_arrNames, strIn, NoFocus, objOut);
}

} // namespace KEL
