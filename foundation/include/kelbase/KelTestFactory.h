#pragma once

#include <string>
#include <vector>

#include "kelbase/KelFactory.h"
#include "kelbase/KelTestNode.h"

namespace KEL {

// Test classes by name. The library registers none.
class KelTestFactory : public KelFactory<KelTestNode> {
public:
    std::vector<std::string> GetAllTestNames() const;
    // Names that contain the text anywhere (case-sensitive), in name order.
    std::vector<std::string> SearchTestNames(std::string strText) const;
};

// The process's test factory, made on first use; never null.
KelTestFactory* GetTestFactoryPtr();
KelTestNode* CreateTestNode(const char* ptrName);
KelTestNode* CreateTestNode(std::string strName);

} // namespace KEL
