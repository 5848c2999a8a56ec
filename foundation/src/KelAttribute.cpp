/*
 * Copies attribute nodes through KelNode; copy construction then sets the attribute node type
 * itself.
 */
#include "kelbase/KelAttribute.h"

namespace KEL {

KelAttribute::KelAttribute(const KelAttribute& objSrc) : KelNode(objSrc)
{
    m_objNodeType = KEL_NODE_ATTRIBUTE;
}

KelAttribute& KelAttribute::operator=(const KelAttribute& objSrc)
{
    KelNode::operator=(objSrc);
    return *this;
}

} // namespace KEL
