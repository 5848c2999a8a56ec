/*
 * Implements a node that owns a list of attributes and remembers one position for walking through
 * it. The attribute methods hand the list, and where needed the position, to node helpers that do
 * the work. Constructors and assignment start the position at 0, and destruction deletes the
 * attributes.
 */
#include "kelbase/KelProcess.h"

#include "kelbase/KelNodeList.h"

#include "text/NodeArena.h"

namespace KEL {

KelProcess::KelProcess() : m_ulngCurrAttribute(0)
{
    // Set in the body, after the base constructor has run, so this value replaces whatever type
    // the base stored.
    m_objNodeType = KEL_NODE_PROCESS;
}

KelProcess::KelProcess(KelNode* ptrParent) : KelNode(ptrParent), m_ulngCurrAttribute(0)
{
    m_objNodeType = KEL_NODE_PROCESS;
}

KelProcess::KelProcess(const KelProcess& objSrc) : KelNode(objSrc), m_ulngCurrAttribute(0)
{
    m_objNodeType = KEL_NODE_PROCESS;
}

KelProcess& KelProcess::operator=(const KelProcess& objSrc)
{
    // Assigning a node to itself skips the reset as well, so a walk in progress keeps its
    // position.
    if (this != &objSrc) {
        KelNode::operator=(objSrc);
        m_ulngCurrAttribute = 0;
    }
    return *this;
}

KelProcess::~KelProcess()
{
    // Must happen here, while the attribute list still exists; members are destroyed once this
    // body ends.
    Clear();
}

int KelProcess::AddAttribute(KelAttribute* ptrAttribute)
{
    // Noted before the list is touched, and whatever result AddNode then returns.
    NodeArena::NoteChange();
    return AddNode(m_arrAttributes, this, ptrAttribute);
}

KelAttribute* KelProcess::AddAttribute()
{
    NodeArena::NoteChange();
    return AddNode<KelAttribute>(m_arrAttributes, this);
}

long KelProcess::CountAttributes() const { return CountNodes(m_arrAttributes); }
bool KelProcess::HasAttributes() const { return HasNodes(m_arrAttributes); }
KelAttribute* KelProcess::GetAttribute(unsigned int uintIndex) const { return GetNode(m_arrAttributes, uintIndex); }
KelAttribute* KelProcess::GetAttribute(const std::string& strName) const { return GetNode(m_arrAttributes, strName); }
bool KelProcess::DoesAttributeExist(const std::string& strName) const { return DoesNodeExist(m_arrAttributes, strName); }
// Deleting and sorting receive only the list, so m_ulngCurrAttribute keeps its value across them.
int KelProcess::DeleteAttribute(unsigned int uintIndex) { return DeleteNode(m_arrAttributes, uintIndex); }
int KelProcess::DeleteAttribute(const std::string& strName) { return DeleteNode(m_arrAttributes, strName); }
int KelProcess::DeleteAllAttributes() { return DeleteAllNodes(m_arrAttributes); }
int KelProcess::Clear() { return DeleteAllAttributes(); }
// First, Last, Next and Previous work with the one stored position, so two nested walks over the
// same process would disturb each other.
KelAttribute* KelProcess::FirstAttribute() { return FirstNode(m_arrAttributes, m_ulngCurrAttribute); }
KelAttribute* KelProcess::LastAttribute() { return LastNode(m_arrAttributes, m_ulngCurrAttribute); }
KelAttribute* KelProcess::NextAttribute() { return NextNode(m_arrAttributes, m_ulngCurrAttribute); }
KelAttribute* KelProcess::PreviousAttribute() { return PreviousNode(m_arrAttributes, m_ulngCurrAttribute); }
int KelProcess::SortAttributes() { return SortNodes(m_arrAttributes); }

} // namespace KEL
