/*
 * Writes type descriptions into an element as short attributes and finds or creates named
 * sub-elements. The single-value setters go through SetAttrib with a fixed attribute name, and the
 * two SetAttribTypeInfo overloads and SetAttribSubTypeInfo are built from those setters. The
 * element passed in must not be null, since it is used without a test.
 */
#include "kelbase/KelElementVal.h"

namespace KEL {

namespace {

// Updates the attribute if the name is present and adds it otherwise, so repeating a call replaces
// the value instead of creating a duplicate. If AddAttribute gives null, nothing is written.
void SetAttrib(KelElement* ptrElement, const char* szName, const std::string& strValue)
{
    const std::string strName(szName);
    if (KelAttribute* ptrAttribute = ptrElement->GetAttribute(strName)) {
        ptrAttribute->Set_strValue(strValue);
        return;
    }
    if (KelAttribute* ptrAttribute = ptrElement->AddAttribute()) {
        ptrAttribute->Set_strName(strName);
        ptrAttribute->Set_strValue(strValue);
    }
}

} // namespace

// Calling this twice with one name gives the same child, provided the first call could add it. The
// result is null when AddSubElement fails, so callers must test it.
KelElement* GetOrMakeElement(KelElement* ptrParent, const std::string& strName)
{
    if (KelElement* ptrElement = ptrParent->GetSubElement(strName))
        return ptrElement;
    KelElement* ptrElement = ptrParent->AddSubElement();
    if (ptrElement)
        ptrElement->Set_strName(strName);
    return ptrElement;
}

int SetAttribType(KelElement* ptrElement, const std::string& strType)
{
    SetAttrib(ptrElement, "T", strType);
    return 1;
}

int SetAttribBaseType(KelElement* ptrElement, const std::string& strBaseType)
{
    SetAttrib(ptrElement, "BT", strBaseType);
    return 1;
}

int SetAttribSubType(KelElement* ptrElement, const std::string& strSubType)
{
    SetAttrib(ptrElement, "ST", strSubType);
    return 1;
}

int SetAttribSubBaseType(KelElement* ptrElement, const std::string& strSubBaseType)
{
    SetAttrib(ptrElement, "SBT", strSubBaseType);
    return 1;
}

int SetAttribIntNumDim(KelElement* ptrElement, const std::string& strNumDim)
{
    SetAttrib(ptrElement, "N", strNumDim);
    return 1;
}

int SetAttribTypeInfo(KelElement* ptrElement, const std::string& strType, const std::string& strBaseType)
{
    SetAttribType(ptrElement, strType);
    SetAttribBaseType(ptrElement, strBaseType);
    return 1;
}

// Writes T and BT through the shorter overload, then ST, SBT and N.
int SetAttribTypeInfo(KelElement* ptrElement, const std::string& strType, const std::string& strBaseType,
                      const std::string& strSubType, const std::string& strSubBaseType, const std::string& strNumDim)
{
    SetAttribTypeInfo(ptrElement, strType, strBaseType);
    SetAttribSubTypeInfo(ptrElement, strSubType, strSubBaseType, strNumDim);
    return 1;
}

int SetAttribSubTypeInfo(KelElement* ptrElement, const std::string& strSubType, const std::string& strSubBaseType,
                         const std::string& strNumDim)
{
    SetAttribSubType(ptrElement, strSubType);
    SetAttribSubBaseType(ptrElement, strSubBaseType);
    SetAttribIntNumDim(ptrElement, strNumDim);
    return 1;
}

} // namespace KEL
