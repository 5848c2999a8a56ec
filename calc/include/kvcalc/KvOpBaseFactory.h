#pragma once

#include <string>
#include <vector>

#include "kelbase/KelFactory.h"
#include "kvcalc/KvOpBase.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

// The one registry of operator classes by name; names sort byte-wise, so
// case counts. Filled while the library loads, only read afterwards.
class KVCALC_EXPORT KvOpBaseFactory : public KEL::KelFactory<KvOpBase> {
public:
    // Every registered name in the map's order.
    std::vector<std::string> GetAllOperNames() const;
    // Every name containing the text (case counting); all for an empty text.
    std::vector<std::string> SearchOperNames(const std::string& strText) const;
};

// Created on first use and destroyed when the library is unloaded.
KVCALC_EXPORT KvOpBaseFactory* GetOpBaseFactoryPtr();
// A new operator of exactly that name, owned by the caller; null if unknown.
KVCALC_EXPORT KvOpBase* CreateOpBase(const std::string& strName);
KVCALC_EXPORT KvOpBase* CreateOpBase(const char* szName);

} // namespace KvCalc
} // namespace KV
