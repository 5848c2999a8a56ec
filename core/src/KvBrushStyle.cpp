/*
 * Converts brush styles to text and back for KEL, with both directions working from one table so
 * that a name and its value cannot drift apart.
 */
#include "kvcore/KvBrushStyle.h"

#include "KvEnumNames.h"

using namespace KV::KvCore;

namespace {

// A new style needs its own row here, since both conversions get their names from this table.
// Changing a text changes the written form of the style, so its spelling matters to data already
// stored.
const KvEnumName<KvBrushStyle> s_arrNames[] = {
    {NoBrush, "NoBrush"},
    {SolidPattern, "SolidPattern"},
    {Dense1Pattern, "Dense1Pattern"},
    {Dense2Pattern, "Dense2Pattern"},
    {Dense3Pattern, "Dense3Pattern"},
    {Dense4Pattern, "Dense4Pattern"},
    {Dense5Pattern, "Dense5Pattern"},
    {Dense6Pattern, "Dense6Pattern"},
    {Dense7Pattern, "Dense7Pattern"},
    {HorzontalPattern, "HorzontalPattern"},
    {VerticalPattern, "VerticalPattern"},
    {CrossPattern, "CrossPattern"},
    {BackDiagPattern, "BackDiagPattern"},
    {ForeDiagPattern, "ForeDiagPattern"},
    {DiagCrossPattern, "DiagCrossPattern"},
    {LinearGradientPattern, "LinearGradientPattern"},
    {RadialGradientPattern, "RadialGradientPattern"},
    {TexturePattern, "TexturePattern"},
};

} // namespace

namespace KEL {

template <>
void enumToString<KvBrushStyle>(KvBrushStyle objValue, std::string& strOut)
{
    EnumToName(s_arrNames, objValue, SolidPattern, strOut);
}

template <>
void stringToEnum<KvBrushStyle>(const std::string& strIn, KvBrushStyle& objOut)
{
    NameToEnum(s_arrNames, strIn, SolidPattern, objOut);
}

} // namespace KEL
