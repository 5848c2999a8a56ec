#pragma once

#include <string>
#include <vector>

#include "kelbase/KelFactory.h"
#include "kvcalc/KvOpBase.h"

namespace KV {
namespace KvCalc {

// The one registry of operator classes by name; names sort byte-wise, so
// case counts. Filled while the library loads, only read afterwards.
class KvOpBaseFactory : public KEL::KelFactory<KvOpBase> {
public:
    // Every registered name in the map's order.
    std::vector<std::string> GetAllOperNames() const;
    // Every name containing the text (case counting); all for an empty text.
    std::vector<std::string> SearchOperNames(const std::string& strText) const;
};

// Created on first use and destroyed when the library is unloaded.
KvOpBaseFactory* GetOpBaseFactoryPtr();
// A new operator of exactly that name, owned by the caller; null if unknown.
KvOpBase* CreateOpBase(const std::string& strName);
KvOpBase* CreateOpBase(const char* szName);

} // namespace KvCalc
} // namespace KV
