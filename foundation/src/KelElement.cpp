/*
 * Implements a tree node with four separate child lists: attributes, comments, processes and
 * sub-elements. The kinds offer the same operations, and these forward to shared list helpers, so
 * what differs between kinds is the list and the cursor passed in. Adding reports to NodeArena
 * first and then inserts, walking keeps one position per list inside the element, and the
 * destructor empties the lists through Clear. UpdateIndexes goes down through the sub-elements and
 * stores level and row numbers in the nodes, so it has to run again when the shape or order of the
 * tree changes.
 */
#include "kelbase/KelElement.h"

#include "kelbase/KelNodeList.h"

#include "text/NodeArena.h"

namespace KEL {

// The base part and the two flags come from the source, while no child list is named in the
// initializers. The four cursors start at 0 because a position in the source's lists means nothing
// for this object.
KelElement::KelElement(const KelElement& objSrc)
    : KelNode(objSrc), m_ulngCurrAttribute(0), m_ulngCurrComment(0), m_ulngCurrProcess(0),
      m_ulngCurrSubElement(0), m_blnRootNode(objSrc.m_blnRootNode), m_blnNullNode(objSrc.m_blnNullNode)
{
    m_objNodeType = KEL_NODE_ELEMENT;
}

KelElement& KelElement::operator=(const KelElement& objSrc)
{
    // Without this test, assigning an element to itself would lose its attribute and sub-element
    // walk positions.
    if (this != &objSrc) {
        KelNode::operator=(objSrc);
        m_ulngCurrAttribute = 0;
        m_ulngCurrSubElement = 0;
        m_blnRootNode = objSrc.m_blnRootNode;
        m_blnNullNode = objSrc.m_blnNullNode;
    }
    return *this;
}

KelElement::~KelElement()
{
    Clear();
}

// Takes a node built by the caller and passes back the int result of AddNode unchanged. The change
// is noted before the list is touched, whether or not the insertion then succeeds.
int KelElement::AddAttribute(KelAttribute* ptrNode)
{
    NodeArena::NoteChange();
    return AddNode(m_arrAttributes, this, ptrNode);
}
// AddNode creates the attribute here, and its type has to be spelled out because no argument
// carries it. The caller fills in name and value afterwards; SetAttrib in KelElementVal.cpp tests
// the result for null before doing so.
KelAttribute* KelElement::AddAttribute()
{
    NodeArena::NoteChange();
    return AddNode<KelAttribute>(m_arrAttributes, this);
}
// AtAttribute and the index form of GetAttribute make the same call and are interchangeable.
// Lookups are not given the cursor, so they can be mixed into a walk without moving it.
KelAttribute* KelElement::AtAttribute(unsigned int uintIndex) const { return GetNode(m_arrAttributes, uintIndex); }
KelAttribute* KelElement::GetAttribute(unsigned int uintIndex) const { return GetNode(m_arrAttributes, uintIndex); }
KelAttribute* KelElement::GetAttribute(const std::string& strName) const { return GetNode(m_arrAttributes, strName); }
bool KelElement::DoesAttributeExist(const std::string& strName) const { return DoesNodeExist(m_arrAttributes, strName); }
long KelElement::CountAttributes() const { return CountNodes(m_arrAttributes); }
bool KelElement::HasAttributes() const { return HasNodes(m_arrAttributes); }
// The delete helpers receive the list but not the cursor, so a position kept from before a
// deletion stays as it was. Begin a new walk with FirstAttribute or LastAttribute.
int KelElement::DeleteAttribute(const std::string& strName) { return DeleteNode(m_arrAttributes, strName); }
int KelElement::DeleteAttribute(unsigned int uintIndex) { return DeleteNode(m_arrAttributes, uintIndex); }
int KelElement::DeleteAllAttributes() { return DeleteAllNodes(m_arrAttributes); }
// First, Last, Next and Previous share m_ulngCurrAttribute, so two nested walks over the
// attributes of one element would disturb each other. Use index access for the inner loop.
KelAttribute* KelElement::FirstAttribute() { return FirstNode(m_arrAttributes, m_ulngCurrAttribute); }
KelAttribute* KelElement::LastAttribute() { return LastNode(m_arrAttributes, m_ulngCurrAttribute); }
KelAttribute* KelElement::NextAttribute() { return NextNode(m_arrAttributes, m_ulngCurrAttribute); }
KelAttribute* KelElement::PreviousAttribute() { return PreviousNode(m_arrAttributes, m_ulngCurrAttribute); }
// UpdateIndexes takes rows from the list order, so call it after sorting if the stored rows are to
// match.
int KelElement::SortAttributes() { return SortNodes(m_arrAttributes); }

// Comments have their own list, so adding one shifts no index of an attribute, process or
// sub-element.
int KelElement::AddComment(KelComment* ptrNode)
{
    NodeArena::NoteChange();
    return AddNode(m_arrComments, this, ptrNode);
}
KelComment* KelElement::AddComment()
{
    NodeArena::NoteChange();
    return AddNode<KelComment>(m_arrComments, this);
}
KelComment* KelElement::AtComment(unsigned int uintIndex) const { return GetNode(m_arrComments, uintIndex); }
KelComment* KelElement::GetComment(unsigned int uintIndex) const { return GetNode(m_arrComments, uintIndex); }
KelComment* KelElement::GetComment(const std::string& strName) const { return GetNode(m_arrComments, strName); }
bool KelElement::DoesCommentExist(const std::string& strName) const { return DoesNodeExist(m_arrComments, strName); }
long KelElement::CountComments() const { return CountNodes(m_arrComments); }
bool KelElement::HasComments() const { return HasNodes(m_arrComments); }
int KelElement::DeleteComment(const std::string& strName) { return DeleteNode(m_arrComments, strName); }
int KelElement::DeleteComment(unsigned int uintIndex) { return DeleteNode(m_arrComments, uintIndex); }
int KelElement::DeleteAllComments() { return DeleteAllNodes(m_arrComments); }
// Works on m_ulngCurrComment alone, which lets a comment walk run inside an attribute walk of the
// same element.
KelComment* KelElement::FirstComment() { return FirstNode(m_arrComments, m_ulngCurrComment); }
KelComment* KelElement::LastComment() { return LastNode(m_arrComments, m_ulngCurrComment); }
KelComment* KelElement::NextComment() { return NextNode(m_arrComments, m_ulngCurrComment); }
KelComment* KelElement::PreviousComment() { return PreviousNode(m_arrComments, m_ulngCurrComment); }
int KelElement::SortComments() { return SortNodes(m_arrComments); }

int KelElement::AddProcess(KelProcess* ptrNode)
{
    NodeArena::NoteChange();
    return AddNode(m_arrProcesses, this, ptrNode);
}
KelProcess* KelElement::AddProcess()
{
    NodeArena::NoteChange();
    return AddNode<KelProcess>(m_arrProcesses, this);
}
KelProcess* KelElement::AtProcess(unsigned int uintIndex) const { return GetNode(m_arrProcesses, uintIndex); }
KelProcess* KelElement::GetProcess(unsigned int uintIndex) const { return GetNode(m_arrProcesses, uintIndex); }
KelProcess* KelElement::GetProcess(const std::string& strName) const { return GetNode(m_arrProcesses, strName); }
bool KelElement::DoesProcessExist(const std::string& strName) const { return DoesNodeExist(m_arrProcesses, strName); }
// The count is a signed long while the index methods take unsigned int, so a counting loop needs a
// conversion.
long KelElement::CountProcesses() const { return CountNodes(m_arrProcesses); }
bool KelElement::HasProcesses() const { return HasNodes(m_arrProcesses); }
int KelElement::DeleteProcess(const std::string& strName) { return DeleteNode(m_arrProcesses, strName); }
int KelElement::DeleteProcess(unsigned int uintIndex) { return DeleteNode(m_arrProcesses, uintIndex); }
int KelElement::DeleteAllProcesses() { return DeleteAllNodes(m_arrProcesses); }
KelProcess* KelElement::FirstProcess() { return FirstNode(m_arrProcesses, m_ulngCurrProcess); }
KelProcess* KelElement::LastProcess() { return LastNode(m_arrProcesses, m_ulngCurrProcess); }
KelProcess* KelElement::NextProcess() { return NextNode(m_arrProcesses, m_ulngCurrProcess); }
KelProcess* KelElement::PreviousProcess() { return PreviousNode(m_arrProcesses, m_ulngCurrProcess); }
int KelElement::SortProcesses() { return SortNodes(m_arrProcesses); }

// The node must not be this element or one of its ancestors: UpdateIndexes recurses through this
// list and would not end on a cycle.
int KelElement::AddSubElement(KelElement* ptrNode)
{
    NodeArena::NoteChange();
    return AddNode(m_arrSubElements, this, ptrNode);
}
KelElement* KelElement::AddSubElement()
{
    NodeArena::NoteChange();
    return AddNode<KelElement>(m_arrSubElements, this);
}
KelElement* KelElement::AtSubElement(unsigned int uintIndex) const { return GetNode(m_arrSubElements, uintIndex); }
KelElement* KelElement::GetSubElement(unsigned int uintIndex) const { return GetNode(m_arrSubElements, uintIndex); }
// GetOrMakeElement treats a null result as "no such child" and then adds one.
KelElement* KelElement::GetSubElement(const std::string& strName) const { return GetNode(m_arrSubElements, strName); }
bool KelElement::DoesSubElementExist(const std::string& strName) const { return DoesNodeExist(m_arrSubElements, strName); }
long KelElement::CountSubElements() const { return CountNodes(m_arrSubElements); }
bool KelElement::HasSubElements() const { return HasNodes(m_arrSubElements); }
int KelElement::DeleteSubElement(const std::string& strName) { return DeleteNode(m_arrSubElements, strName); }
int KelElement::DeleteSubElement(unsigned int uintIndex) { return DeleteNode(m_arrSubElements, uintIndex); }
int KelElement::DeleteAllSubElements() { return DeleteAllNodes(m_arrSubElements); }
// The position belongs to this element, not to the tree, so a recursive walk can use First and
// Next at each depth without the levels clashing.
KelElement* KelElement::FirstSubElement() { return FirstNode(m_arrSubElements, m_ulngCurrSubElement); }
KelElement* KelElement::LastSubElement() { return LastNode(m_arrSubElements, m_ulngCurrSubElement); }
KelElement* KelElement::NextSubElement() { return NextNode(m_arrSubElements, m_ulngCurrSubElement); }
KelElement* KelElement::PreviousSubElement() { return PreviousNode(m_arrSubElements, m_ulngCurrSubElement); }
int KelElement::SortSubElements() { return SortNodes(m_arrSubElements); }

// Empties the four lists and leaves the flags and cursors as they are. The arena call comes first,
// while the lists still hold their nodes.
void KelElement::Clear()
{
    NodeArena::FreeReadTrees(this);
    DeleteAllAttributes();
    DeleteAllSubElements();
    DeleteAllComments();
    DeleteAllProcesses();
}

// Numbers the attributes and sub-elements of this element and of the whole subtree. With a root at
// level 0, its attributes get level 0 and rows 0, 1, 2, its sub-elements get level 1 with rows
// from 0 again, and their sub-elements get level 2.
int KelElement::UpdateIndexes()
{
    // An element without the root flag keeps the level it already has, so calling this on a
    // subtree is right only if that level is right.
    if (m_blnRootNode)
        Set_intLevel(0);
    const long lngLevel = Get_intLevel();
    long lngRow = 0;
    for (KelAttribute* ptrAttribute : m_arrAttributes) {
        ptrAttribute->Set_intLevel(lngLevel);
        ptrAttribute->Set_intRow(lngRow++);
    }
    lngRow = 0;
    for (KelElement* ptrSub : m_arrSubElements) {
        // The child's level must be set before the recursive call, which reads it back as the base
        // for its own children.
        ptrSub->Set_intLevel(lngLevel + 1);
        ptrSub->Set_intRow(lngRow++);
        ptrSub->UpdateIndexes();
    }
    return 1;
}

} // namespace KEL
