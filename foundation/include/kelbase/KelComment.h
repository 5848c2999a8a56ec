#pragma once

#include "kelbase/KelNode.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// Comment text, held encoded in the value.
class KELBASE_EXPORT KelComment : public KelNode {
public:
    KelComment();
    explicit KelComment(KelNode* ptrParent);
    KelComment(const KelComment& objSrc);
    KelComment& operator=(const KelComment& objSrc);
    ~KelComment() override = default;
};

} // namespace KEL
