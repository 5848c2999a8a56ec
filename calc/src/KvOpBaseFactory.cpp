/*
 * Looks up operators by name and creates them through one factory shared by the whole program.
 */
#include "kvcalc/KvOpBaseFactory.h"

namespace KV {
namespace KvCalc {

std::vector<std::string> KvOpBaseFactory::GetAllOperNames() const { return GetAllRegistered(); }

std::vector<std::string> KvOpBaseFactory::SearchOperNames(const std::string& strText) const
{
    std::vector<std::string> vecNames;
    for (const auto& objEntry : m_objMap) {
        // An empty search text matches every registered name.
        if (objEntry.first.find(strText) != std::string::npos)
            vecNames.push_back(objEntry.first);
    }
    return vecNames;
}

KvOpBaseFactory* GetOpBaseFactoryPtr()
{
    // Built on the first call, so code running during static initialisation already gets a
    // complete factory.
    static KvOpBaseFactory s_objFactory;
    return &s_objFactory;
}

KvOpBase* CreateOpBase(const std::string& strName) { return GetOpBaseFactoryPtr()->Create(strName); }

KvOpBase* CreateOpBase(const char* szName) { return szName ? CreateOpBase(std::string(szName)) : nullptr; }

} // namespace KvCalc
} // namespace KV
