/*
 * Converts a keyboard modifier to and from its name through one table shared by both KEL
 * specializations.
 */
#include "kvcore/KvKeyboardModifier.h"

#include "KvEnumNames.h"

using namespace KV::KvCore;

namespace {

// The rows name single modifiers only; there is none for a combination such as shift with control.
// NoModifier has its own row and is also passed separately to both helpers.
const KvEnumName<KvKeyboardModifier> s_arrNames[] = {
    {NoModifier, "NoModifier"},
    {ShiftModifier, "ShiftModifier"},
    {ControlModifier, "ControlModifier"},
    {AltModifier, "AltModifier"},
    {MetaModifier, "MetaModifier"},
    {KeypadModifier, "KeypadModifier"},
    {FunctionModifier, "FunctionModifier"},
};

} // namespace

namespace KEL {

template <>
void enumToString<KvKeyboardModifier>(KvKeyboardModifier objValue, std::string& strOut)
{
    EnumToName(s_arrNames, objValue, NoModifier, strOut);
}

template <>
void stringToEnum<KvKeyboardModifier>(const std::string& strIn, KvKeyboardModifier& objOut)
{
    NameToEnum(s_arrNames, strIn, NoModifier, objOut);
}

} // namespace KEL
