#pragma once

#include <string>

#include "kelbase/KelBase.h"
#include "kelbase/KelElementVal.h"

namespace KV {
namespace KvCore {

// One named data member of a small value class, as it is archived.
template <class T>
struct KvArchivedMember {
    const char* pszName;
    T& objValue;
};

template <class T>
KvArchivedMember<T> ArchivedMember(const char* pszName, T& objValue)
{
    return KvArchivedMember<T>{pszName, objValue};
}

// The Save of a value class: its base part, then each member in the order
// given, every member saved with blnMemberRecursive.
template <class... T>
int SaveArchivedMembers(KEL::KelBase& objSelf, KEL::KelElement* ptrElement, const std::string& strName,
                        bool blnRecursive, bool blnMemberRecursive, KvArchivedMember<T>... arrMembers)
{
    if (!ptrElement)
        return 0;
    int intResult = objSelf.KEL::KelBase::Save(ptrElement, strName, blnRecursive);
    ((intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, std::string(arrMembers.pszName),
                                                                   arrMembers.objValue, blnMemberRecursive))),
     ...);
    return intResult;
}

// The matching Load: base part, then each member in the order given.
template <class... T>
int LoadArchivedMembers(KEL::KelBase& objSelf, KEL::KelElement* ptrElement, const std::string& strName,
                        KvArchivedMember<T>... arrMembers)
{
    if (!ptrElement)
        return 0;
    int intResult = objSelf.KEL::KelBase::Load(ptrElement, strName);
    ((intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, std::string(arrMembers.pszName),
                                                                   arrMembers.objValue))),
     ...);
    return intResult;
}

} // namespace KvCore
} // namespace KV
