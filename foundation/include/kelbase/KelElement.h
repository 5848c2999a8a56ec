/*
 * Keeps a node's attributes, comments, process nodes and sub-elements in four parallel vectors,
 * with the same set of calls for each kind: add, find, delete, walk and sort. Sub-elements are
 * KelElements themselves, which is what makes the structure a tree. First, Last, Next and Previous
 * work on a stored cursor, while the const lookups by index or name leave it alone.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kelbase/KelAttribute.h"
#include "kelbase/KelComment.h"
#include "kelbase/KelNode.h"
#include "kelbase/KelProcess.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// An element of the document tree: four owned child lists in insertion
// order, each with its own walk cursor. Lookups by name are linear and
// return the first match.
class KELBASE_EXPORT KelElement : public KelNode {
public:
    KelElement()
        : m_ulngCurrAttribute(0), m_ulngCurrComment(0), m_ulngCurrProcess(0), m_ulngCurrSubElement(0),
          m_blnRootNode(false), m_blnNullNode(false)
    {
        // Assigned in the body because the member is inherited from KelNode, and an initialiser
        // list cannot name a base's members.
        m_objNodeType = KEL_NODE_ELEMENT;
    }
    // The parent pointer just goes to KelNode; nothing in this constructor enters the new element
    // in the parent's lists.
    explicit KelElement(KelNode* ptrParent)
        : KelNode(ptrParent), m_ulngCurrAttribute(0), m_ulngCurrComment(0), m_ulngCurrProcess(0),
          m_ulngCurrSubElement(0), m_blnRootNode(false), m_blnNullNode(false)
    {
        m_objNodeType = KEL_NODE_ELEMENT;
    }
    // Copies the node part and both flags, never the children.
    KelElement(const KelElement& objSrc);
    // Keeps the element's own children.
    KelElement& operator=(const KelElement& objSrc);
    // The vectors hold plain pointers and would free just their own arrays, so owned children need
    // explicit release. Declaring this and the copy members also suppresses the implicit move:
    // std::move on an element copies it and leaves the children behind.
    ~KelElement() override;

    int AddAttribute(KelAttribute* ptrNode);
    KelAttribute* AddAttribute();
    KelAttribute* AtAttribute(unsigned int uintIndex) const;
    KelAttribute* GetAttribute(unsigned int uintIndex) const;
    KelAttribute* GetAttribute(const std::string& strName) const;
    bool DoesAttributeExist(const std::string& strName) const;
    long CountAttributes() const;
    bool HasAttributes() const;
    int DeleteAttribute(const std::string& strName);
    int DeleteAttribute(unsigned int uintIndex);
    int DeleteAllAttributes();
    // The cursor belongs to the element, not to the caller, so a nested loop over the same list
    // moves the outer loop's place. Index lookups avoid that.
    KelAttribute* FirstAttribute();
    KelAttribute* LastAttribute();
    KelAttribute* NextAttribute();
    KelAttribute* PreviousAttribute();
    int SortAttributes();

    int AddComment(KelComment* ptrNode);
    KelComment* AddComment();
    KelComment* AtComment(unsigned int uintIndex) const;
    KelComment* GetComment(unsigned int uintIndex) const;
    KelComment* GetComment(const std::string& strName) const;
    bool DoesCommentExist(const std::string& strName) const;
    long CountComments() const;
    bool HasComments() const;
    int DeleteComment(const std::string& strName);
    int DeleteComment(unsigned int uintIndex);
    int DeleteAllComments();
    KelComment* FirstComment();
    KelComment* LastComment();
    KelComment* NextComment();
    KelComment* PreviousComment();
    int SortComments();

    int AddProcess(KelProcess* ptrNode);
    KelProcess* AddProcess();
    KelProcess* AtProcess(unsigned int uintIndex) const;
    KelProcess* GetProcess(unsigned int uintIndex) const;
    KelProcess* GetProcess(const std::string& strName) const;
    bool DoesProcessExist(const std::string& strName) const;
    long CountProcesses() const;
    bool HasProcesses() const;
    int DeleteProcess(const std::string& strName);
    int DeleteProcess(unsigned int uintIndex);
    int DeleteAllProcesses();
    KelProcess* FirstProcess();
    KelProcess* LastProcess();
    KelProcess* NextProcess();
    KelProcess* PreviousProcess();
    int SortProcesses();

    // A child in the list belongs to this element, so the same pointer must not go into a second
    // element as well.
    int AddSubElement(KelElement* ptrNode);
    KelElement* AddSubElement();
    KelElement* AtSubElement(unsigned int uintIndex) const;
    KelElement* GetSubElement(unsigned int uintIndex) const;
    KelElement* GetSubElement(const std::string& strName) const;
    bool DoesSubElementExist(const std::string& strName) const;
    long CountSubElements() const;
    bool HasSubElements() const;
    int DeleteSubElement(const std::string& strName);
    int DeleteSubElement(unsigned int uintIndex);
    int DeleteAllSubElements();
    KelElement* FirstSubElement();
    KelElement* LastSubElement();
    KelElement* NextSubElement();
    KelElement* PreviousSubElement();
    int SortSubElements();

    void Clear();

    // Returns the same flag as Get_blnRootNode. It is stored, not worked out from the parent
    // pointer.
    bool IsRootNode() const { return m_blnRootNode; }
    bool Get_blnRootNode() const { return m_blnRootNode; }
    void Set_blnRootNode(bool blnRootNode) { m_blnRootNode = blnRootNode; }
    bool IsNullNode() const { return m_blnNullNode; }
    bool Get_blnNullNode() const { return m_blnNullNode; }
    void Set_blnNullNode(bool blnNullNode) { m_blnNullNode = blnNullNode; }

    // Levels and rows below this element, depth first.
    int UpdateIndexes();

protected:
    // The readers size the lists once they know the count; the writers walk
    // them directly.
    friend class TreeTextReader;
    friend class TreeTextWriter;
    friend class NodeArena;

    // The friend classes use these members directly, so a change of type or meaning here reaches
    // beyond this class's own methods.
    std::vector<KelAttribute*> m_arrAttributes;
    std::vector<KelComment*> m_arrComments;
    std::vector<KelProcess*> m_arrProcesses;
    std::vector<KelElement*> m_arrSubElements;
    // Unsigned: a step back from 0 wraps to 4294967295 instead of going negative, so a test for
    // below zero cannot catch it.
    uint32_t m_ulngCurrAttribute;
    uint32_t m_ulngCurrComment;
    uint32_t m_ulngCurrProcess;
    uint32_t m_ulngCurrSubElement;
    bool m_blnRootNode;
    bool m_blnNullNode;
};

} // namespace KEL
