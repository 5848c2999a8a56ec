#pragma once

#include <string>

#include "kelbase/KelAttribute.h"
#include "kelbase/KelElement.h"

// Reading back what a value saved: the type attributes and text of one
// sub-element.
namespace kvcoretest {

inline std::string Attrib(KEL::KelElement* ptrElement, const char* szName)
{
    if (!ptrElement)
        return "<no element>";
    KEL::KelAttribute* ptrAttrib = ptrElement->GetAttribute(std::string(szName));
    return ptrAttrib ? ptrAttrib->Get_strValue() : "<no attribute>";
}

// "T/BT=text" of the named sub-element, e.g. "long/CPP_LONG=5".
inline std::string Member(KEL::KelElement& objParent, const char* szName)
{
    KEL::KelElement* ptrSub = objParent.GetSubElement(std::string(szName));
    if (!ptrSub)
        return "<missing>";
    return Attrib(ptrSub, "T") + "/" + Attrib(ptrSub, "BT") + "=" + ptrSub->Get_strValue();
}

} // namespace kvcoretest
