#pragma once

#include <string>
#include <vector>

#include "kelbase/kelbase_export.h"

namespace KEL {

// One test in a tree of tests. Running it calls its five steps and runs
// every child, depth first, between RunTest and PostProcessTest. A node
// owns its children.
class KELBASE_EXPORT KelTestNode {
public:
    KelTestNode();
    explicit KelTestNode(KelTestNode* ptrParent);
    // A copy starts without children: children have one owner.
    KelTestNode(const KelTestNode& objSrc);
    // Deletes the target's own children; it then has none.
    KelTestNode& operator=(const KelTestNode& objSrc);
    virtual ~KelTestNode();

    std::string Get_strTestName() const { return m_strTestName; }
    void Set_strTestName(const std::string& strName) { m_strTestName = strName; }
    void Set_strNodeName(const char* ptrName) { m_strTestName = ptrName ? ptrName : ""; }
    std::string Get_strTestDescription() const { return m_strTestDescription; }
    void Set_strTestDescription(const std::string& strDescription) { m_strTestDescription = strDescription; }
    void Set_strNodeType(const char* ptrDescription) { m_strTestDescription = ptrDescription ? ptrDescription : ""; }
    std::string Get_strResults() const { return m_strResults; }
    void Set_strResults(const std::string& strResults) { m_strResults = strResults; }
    void Set_strValue(const char* ptrResults) { m_strResults = ptrResults ? ptrResults : ""; }
    int Get_intResultsCode() const { return m_intResultsCode; }
    void Set_intResultsCode(int intCode) { m_intResultsCode = intCode; }
    KelTestNode* Get_ptrParentNode() const { return m_ptrParentNode; }
    void Set_ptrParentNode(KelTestNode* ptrParent) { m_ptrParentNode = ptrParent; }

    virtual int SetupTest() { return 0; }
    virtual int PreProcessTest() { return 0; }
    virtual int RunTest() { return 0; }
    virtual int PostProcessTest() { return 0; }
    virtual int ClearTest() { return 0; }

    // The result of ClearTest, or -1 when a step of this node threw.
    int PerformTest();

    // Appends the child made by the test factory, null when the name is
    // unknown; the parent pointer is not set.
    KelTestNode* addNode(const std::string& strTestName);
    unsigned int countNodes() const { return static_cast<unsigned int>(m_vecSubNodes.size()); }
    bool hasNodes() const { return !m_vecSubNodes.empty(); }
    KelTestNode* atNode(unsigned int uintPos) const;
    KelTestNode* getNode(unsigned int uintPos) const { return atNode(uintPos); }
    // The first child of that name.
    KelTestNode* getNode(const std::string& strName) const;
    bool doesNodeExist(const std::string& strName) const { return getNode(strName) != nullptr; }

    // Stepping with a position held by the caller; -1 (all bits) is none.
    KelTestNode* firstNode(unsigned int& uintPos) const;
    KelTestNode* lastNode(unsigned int& uintPos) const;
    KelTestNode* nextNode(unsigned int& uintPos) const;
    KelTestNode* previousNode(unsigned int& uintPos) const;

    int deleteNode(const std::string& strName);
    int deleteNode(unsigned int uintPos);
    int deleteAllNodes();
    // Ascending by name as KelString values; empty entries go last.
    int sortNodes();

private:
    void copyValues(const KelTestNode& objSrc);

    KelTestNode* m_ptrParentNode;
    std::string m_strTestName;
    std::string m_strTestDescription;
    std::string m_strResults;
    int m_intResultsCode;
    std::vector<KelTestNode*> m_vecSubNodes;
};

} // namespace KEL
