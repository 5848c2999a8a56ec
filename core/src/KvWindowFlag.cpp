/*
 * Converts KvWindowFlag values to their names and back. Both directions read the same table and
 * pass NoWindowFlags along as the default, so a new flag needs just one new row.
 */
#include "kvcore/KvWindowFlag.h"

#include "KvEnumNames.h"

using namespace KV::KvCore;

namespace {

const KvEnumName<KvWindowFlag> s_arrNames[] = {
    {NoWindowFlags, "NoWindowFlags"},
    {ShowMinimize, "ShowMinimize"},
    {ShowMaximize, "ShowMaximize"},
    {ShowClose, "ShowClose"},
    {ShowStatusBar, "ShowStatusBar"},
    {ShowProgressBar, "ShowProgressBar"},
};

} // namespace

namespace KEL {

template <>
void enumToString<KvWindowFlag>(KvWindowFlag objValue, std::string& strOut)
{
    EnumToName(s_arrNames, objValue, NoWindowFlags, strOut);
}

template <>
void stringToEnum<KvWindowFlag>(const std::string& strIn, KvWindowFlag& objOut)
{
    NameToEnum(s_arrNames, strIn, NoWindowFlags, objOut);
}

} // namespace KEL
