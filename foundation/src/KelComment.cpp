/*
 * Builds and copies comment nodes. Each constructor sets the comment node type in its body, after
 * the KelNode part has been constructed.
 */
#include "kelbase/KelComment.h"

namespace KEL {

KelComment::KelComment()
{
    m_objNodeType = KEL_NODE_COMMENT;
}

KelComment::KelComment(KelNode* ptrParent) : KelNode(ptrParent)
{
    m_objNodeType = KEL_NODE_COMMENT;
}

KelComment::KelComment(const KelComment& objSrc) : KelNode(objSrc)
{
    m_objNodeType = KEL_NODE_COMMENT;
}

KelComment& KelComment::operator=(const KelComment& objSrc)
{
    KelNode::operator=(objSrc);
    return *this;
}

} // namespace KEL
