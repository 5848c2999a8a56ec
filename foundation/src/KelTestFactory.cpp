/*
 * Looks up registered tests by name and creates their nodes through one shared factory object.
 */
#include "kelbase/KelTestFactory.h"

namespace KEL {

std::vector<std::string> KelTestFactory::GetAllTestNames() const
{
    return GetAllRegistered();
}

// A case-sensitive substring match on the registered name.
std::vector<std::string> KelTestFactory::SearchTestNames(std::string strText) const
{
    std::vector<std::string> vecNames;
    for (auto it = GetBegin(); it != GetEnd(); ++it)
        if (it->first.find(strText) != std::string::npos)
            vecNames.push_back(it->first);
    return vecNames;
}

KelTestFactory* GetTestFactoryPtr()
{
    // Built on the first call and shared by later ones.
    static KelTestFactory objFactory;
    return &objFactory;
}

KelTestNode* CreateTestNode(const char* ptrName)
{
    // std::string must not be built from a null pointer, so null becomes the empty name.
    return CreateTestNode(std::string(ptrName ? ptrName : ""));
}

KelTestNode* CreateTestNode(std::string strName)
{
    return GetTestFactoryPtr()->Create(strName);
}

} // namespace KEL
