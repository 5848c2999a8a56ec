/*
 * Creates objects by registered name through one process-wide factory, and lists or searches the
 * names registered in it.
 */
#include "kelbase/KelBaseFactory.h"

namespace KEL {

std::vector<std::string> KelBaseFactory::GetAllNames() const
{
    return GetAllRegistered();
}

std::vector<std::string> KelBaseFactory::SearchNames(const std::string& strPattern) const
{
    std::vector<std::string> vecNames;
    for (const auto& entry : m_objMap) {
        // A case-sensitive substring test: "Index" finds "Kel1DIndex", and an empty pattern
        // matches every name.
        if (entry.first.find(strPattern) != std::string::npos)
            vecNames.push_back(entry.first);
    }
    return vecNames;
}

KelBaseFactory* GetBaseFactoryPtr()
{
    // Function-local static: safe against concurrent first calls.
    static KelBaseFactory objFactory;
    return &objFactory;
}

KelBase* CreateBaseItem(const char* szName)
{
    // A null name ends here, before it can reach Create().
    if (!szName)
        return nullptr;
    return GetBaseFactoryPtr()->Create(szName);
}

KelBase* CreateBaseItem(const std::string& strName)
{
    return GetBaseFactoryPtr()->Create(strName);
}

} // namespace KEL
