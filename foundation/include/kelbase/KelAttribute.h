#pragma once

#include "kelbase/KelNode.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// A name = value pair; the value is held encoded.
class KELBASE_EXPORT KelAttribute : public KelNode {
public:
    KelAttribute() { m_objNodeType = KEL_NODE_ATTRIBUTE; }
    explicit KelAttribute(KelNode* ptrParent) : KelNode(ptrParent) { m_objNodeType = KEL_NODE_ATTRIBUTE; }
    KelAttribute(const KelAttribute& objSrc);
    KelAttribute& operator=(const KelAttribute& objSrc);
    ~KelAttribute() override = default;
};

} // namespace KEL
