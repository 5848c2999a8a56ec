#pragma once

#include <string>
#include <vector>

#include "kelbase/KelBase.h"
#include "kelbase/KelFactory.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// The process-wide factory of KelBase objects; pointer containers recreate
// their items through it on loading.
class KELBASE_EXPORT KelBaseFactory : public KelFactory<KelBase> {
public:
    std::vector<std::string> GetAllNames() const;
    // Names that contain the pattern anywhere (case-sensitive), in map order.
    std::vector<std::string> SearchNames(const std::string& strPattern) const;
};

KELBASE_EXPORT KelBaseFactory* GetBaseFactoryPtr();
KELBASE_EXPORT KelBase* CreateBaseItem(const char* szName);
KELBASE_EXPORT KelBase* CreateBaseItem(const std::string& strName);

} // namespace KEL
