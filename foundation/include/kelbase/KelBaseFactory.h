#pragma once

#include <string>
#include <vector>

#include "kelbase/KelBase.h"
#include "kelbase/KelFactory.h"

namespace KEL {

// The process-wide factory of KelBase objects; pointer containers recreate
// their items through it on loading.
class KelBaseFactory : public KelFactory<KelBase> {
public:
    std::vector<std::string> GetAllNames() const;
    // Names that contain the pattern anywhere (case-sensitive), in map order.
    std::vector<std::string> SearchNames(const std::string& strPattern) const;
};

KelBaseFactory* GetBaseFactoryPtr();
KelBase* CreateBaseItem(const char* szName);
KelBase* CreateBaseItem(const std::string& strName);

} // namespace KEL
