#pragma once

#include "kelbase/KelNode.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// A name = value pair; the value is held encoded.
class KELBASE_EXPORT KelAttribute : public KelNode {
public:
    KelAttribute();
    explicit KelAttribute(KelNode* ptrParent);
    KelAttribute(const KelAttribute& objSrc);
    KelAttribute& operator=(const KelAttribute& objSrc);
    ~KelAttribute() override = default;
};

} // namespace KEL
