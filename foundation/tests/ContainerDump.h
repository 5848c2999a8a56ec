#pragma once

#include <string>

#include "kelbase/KelElement.h"

// One line per element tree: name{attr=value;...}="value"[children...], so a
// test compares a saved container element for element in one assertion.
inline std::string DumpElement(const KEL::KelElement* ptrElement)
{
    if (!ptrElement)
        return "<null>";
    std::string strOut = ptrElement->Get_strName() + "{";
    for (long i = 0; i < ptrElement->CountAttributes(); ++i) {
        const KEL::KelAttribute* ptrAttrib = ptrElement->GetAttribute(static_cast<unsigned int>(i));
        strOut += (i ? ";" : "") + ptrAttrib->Get_strName() + "=" + ptrAttrib->Get_strValue();
    }
    strOut += "}";
    if (!ptrElement->Get_strValue().empty())
        strOut += "=\"" + ptrElement->Get_strValue() + "\"";
    if (ptrElement->CountSubElements() > 0) {
        strOut += "[";
        for (long i = 0; i < ptrElement->CountSubElements(); ++i)
            strOut += (i ? ";" : "") + DumpElement(ptrElement->GetSubElement(static_cast<unsigned int>(i)));
        strOut += "]";
    }
    return strOut;
}

// Adds a sub-element holding one saved double, as the archive writes it.
inline KEL::KelElement* AddDoubleItem(KEL::KelElement* ptrParent, const std::string& strName, double dblValue)
{
    KEL::KelElement* ptrItem = ptrParent->AddSubElement();
    ptrItem->Set_strName(strName);
    ptrItem->Set_strValue(dblValue);
    return ptrItem;
}
