/*
 * Converts KvWindowType values to their names and back. Both directions share one table and pass
 * WidgetType as the default; changing a string there changes the text form in both directions.
 */
#include "kvcore/KvWindowType.h"

#include "KvEnumNames.h"

using namespace KV::KvCore;

namespace {

const KvEnumName<KvWindowType> s_arrNames[] = {
    {WidgetType, "WidgetType"},
    {MainWindow, "MainWindow"},
    {SubWindow, "SubWindow"},
    {DialogModal, "DialogModal"},
    {DialogModeless, "DialogModeless"},
    {Popup, "Popup"},
    {SpashScreen, "SpashScreen"},
};

} // namespace

namespace KEL {

template <>
void enumToString<KvWindowType>(KvWindowType objValue, std::string& strOut)
{
    EnumToName(s_arrNames, objValue, WidgetType, strOut);
}

template <>
void stringToEnum<KvWindowType>(const std::string& strIn, KvWindowType& objOut)
{
    NameToEnum(s_arrNames, strIn, WidgetType, objOut);
}

} // namespace KEL
