#pragma once

#include "kelbase/KelNode.h"

namespace KEL {

// Comment text, held encoded in the value.
class KelComment : public KelNode {
public:
    KelComment();
    explicit KelComment(KelNode* ptrParent);
    KelComment(const KelComment& objSrc);
    KelComment& operator=(const KelComment& objSrc);
    ~KelComment() override = default;
};

} // namespace KEL
