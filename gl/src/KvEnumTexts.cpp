// The texts of the library's enumerations.

#include "KvEnumNames.h"
#include "kvgl/KvOriginType.h"
#include "kvgl/KvPlaneType.h"
#include "kvgl/KvProjectionMode.h"
#include "kvgl/KvRenderMode.h"

using namespace KV::KvOpenGL;
using KV::KvCore::EnumToName;
using KV::KvCore::KvEnumName;
using KV::KvCore::NameToEnum;

namespace {

// The one table both KvRenderMode conversions below pass on, so a new mode needs a row here to
// take part in them.
const KvEnumName<KvRenderMode> s_arrRenderModes[] = {
    {CurvesOnly, "CurvesOnly"},
    {CurvesWithMesh, "CurvesWithMesh"},
    {Shaded, "Shaded"},
    {ShadedWithMesh, "ShadedWithMesh"},
    {ShadedWithCurves, "ShadedWithCurves"},
    {ShadedBoundary, "ShadedBoundary"},
    {ShadeSelected, "ShadeSelected"},
};

const KvEnumName<KvProjectionMode> s_arrProjectionModes[] = {
    {Perspective, "Perspective"},
    {Orthographic, "Orthographic"},
};

// Texts match the enumerators letter by letter, capitals included; editing one changes what both
// directions work with.
const KvEnumName<KvPlaneType> s_arrPlaneTypes[] = {
    {XYPLANE, "XYPLANE"},
    {XZPLANE, "XZPLANE"},
    {YZPLANE, "YZPLANE"},
    {CUSTOMPLANE, "CUSTOMPLANE"},
};

const KvEnumName<KvOriginType> s_arrOriginTypes[] = {
    {CENTROID, "CENTROID"},
    {BOTTOMCENTROID, "BOTTOMCENTROID"},
    {TOPCENTROID, "TOPCENTROID"},
};

} // namespace

namespace KEL {

// An explicit specialization is not implicitly inline, so its one definition sits in this source;
// a second one elsewhere would break the one-definition rule.
template <>
void enumToString<KvRenderMode>(KvRenderMode objValue, std::string& strOut)
{
    EnumToName(s_arrRenderModes, objValue, ShadedWithCurves, strOut);
}

// Takes the same table and the same ShadedWithCurves as the writing side, so the two must be
// edited together. RenderItem also draws that mode for a value outside its cases.
template <>
void stringToEnum<KvRenderMode>(const std::string& strIn, KvRenderMode& objOut)
{
    NameToEnum(s_arrRenderModes, strIn, ShadedWithCurves, objOut);
}

template <>
void enumToString<KvProjectionMode>(KvProjectionMode objValue, std::string& strOut)
{
    EnumToName(s_arrProjectionModes, objValue, Orthographic, strOut);
}

// Orthographic is passed here and in enumToString above; a different value on one side would make
// the pair disagree.
template <>
void stringToEnum<KvProjectionMode>(const std::string& strIn, KvProjectionMode& objOut)
{
    NameToEnum(s_arrProjectionModes, strIn, Orthographic, objOut);
}

template <>
void enumToString<KvPlaneType>(KvPlaneType objValue, std::string& strOut)
{
    EnumToName(s_arrPlaneTypes, objValue, CUSTOMPLANE, strOut);
}

template <>
void stringToEnum<KvPlaneType>(const std::string& strIn, KvPlaneType& objOut)
{
    NameToEnum(s_arrPlaneTypes, strIn, CUSTOMPLANE, objOut);
}

template <>
void enumToString<KvOriginType>(KvOriginType objValue, std::string& strOut)
{
    EnumToName(s_arrOriginTypes, objValue, CENTROID, strOut);
}

template <>
void stringToEnum<KvOriginType>(const std::string& strIn, KvOriginType& objOut)
{
    NameToEnum(s_arrOriginTypes, strIn, CENTROID, objOut);
}

} // namespace KEL
