#pragma once

#include <string>
#include <vector>

#include "kelbase/KelFactory.h"
#include "kelbase/KelTestNode.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// Test classes by name. The library registers none.
class KELBASE_EXPORT KelTestFactory : public KelFactory<KelTestNode> {
public:
    std::vector<std::string> GetAllTestNames() const;
    // Names that contain the text anywhere (case-sensitive), in name order.
    std::vector<std::string> SearchTestNames(std::string strText) const;
};

// The process's test factory, made on first use; never null.
KELBASE_EXPORT KelTestFactory* GetTestFactoryPtr();
KELBASE_EXPORT KelTestNode* CreateTestNode(const char* ptrName);
KELBASE_EXPORT KelTestNode* CreateTestNode(std::string strName);

} // namespace KEL
