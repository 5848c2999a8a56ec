/*
 * Gives the archive text names for the context menu policies; one table serves both directions, so
 * a written name reads back as the same policy, and an unlisted value or name falls back to
 * NoContextMenu.
 */
#include "kvcore/KvContextMenuPolicy.h"

#include "KvEnumNames.h"

using namespace KV::KvCore;

namespace {

const KvEnumName<KvContextMenuPolicy> s_arrNames[] = {
    {NoContextMenu, "NoContextMenu"},
    {DefaultContextMenu, "DefaultContextMenu"},
    {ActionsContextMenu, "ActionsContextMenu"},
    {CustomContextMenu, "CustomContextMenu"},
    {PreventContextMenu, "PreventContextMenu"},
};

} // namespace

namespace KEL {

template <>
void enumToString<KvContextMenuPolicy>(KvContextMenuPolicy objValue, std::string& strOut)
{
    EnumToName(s_arrNames, objValue, NoContextMenu, strOut);
}

template <>
void stringToEnum<KvContextMenuPolicy>(const std::string& strIn, KvContextMenuPolicy& objOut)
{
    NameToEnum(s_arrNames, strIn, NoContextMenu, objOut);
}

} // namespace KEL
