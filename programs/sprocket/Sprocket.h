#pragma once
// The sample record of the model and view demonstrations: one member of
// each of ten basic types, saved and loaded through the archive. The tree
// demonstration compiles it with KV_SPROCKET_TREE, which adds owned
// children, a parent and a random source to grow a random tree with.

#include <string>

#include "kelbase/KelBase.h"
#include "kelbase/KelElement.h"

#ifdef KV_SPROCKET_TREE
#include "kelbase/Kel1DList.h"
#include "kelbase/KelRandNumDist.h"

namespace KV {
namespace KvCore {
class KvTreeItemModel;
class KvTreeModelIndex;
} // namespace KvCore
} // namespace KV
#endif

namespace KEL {

class Sprocket : public KelBase {
public:
#ifdef KV_SPROCKET_TREE
    explicit Sprocket(Sprocket* ptrParent = nullptr);
    // A copy takes the ten values only: no children, no parent, a random
    // source of its own (two owners would delete the same children).
    Sprocket(const Sprocket& objSrc);
#else
    Sprocket();
    Sprocket(const Sprocket& objSrc);
#endif
    // Copies the ten values; a tree record keeps its own children and parent.
    Sprocket& operator=(const Sprocket& objSrc);
    ~Sprocket() override;

    // Both return 0 whatever was written or read; callers ignore them.
    int Save(KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KelElement* ptrElement, std::string strName) override;

    std::string Get_strName() const { return m_strName; }
    bool Get_blnTest() const { return m_blnTest; }
    short Get_shrtVar01() const { return m_shrtVar01; }
    unsigned short Get_ushrtVar02() const { return m_ushrtVar02; }
    int Get_intVar03() const { return m_intVar03; }
    unsigned int Get_uintVar04() const { return m_uintVar04; }
    long Get_lngVar05() const { return m_lngVar05; }
    unsigned long Get_ulngVar06() const { return m_ulngVar06; }
    float Get_sngVar07() const { return m_sngVar07; }
    double Get_dblVar08() const { return m_dblVar08; }
    void Set_strName(const std::string& strName) { m_strName = strName; }
    void Set_blnTest(bool blnTest) { m_blnTest = blnTest; }
    void Set_shrtVar01(short shrtVar01) { m_shrtVar01 = shrtVar01; }
    void Set_intVar03(int intVar03) { m_intVar03 = intVar03; }
    void Set_sngVar07(float sngVar07) { m_sngVar07 = sngVar07; }

#ifdef KV_SPROCKET_TREE
    void DeleteChildren();
    // A random name "SPKT nnnn" and random values of four members.
    void Randomize();
    // Draws a child count of 2 to 5 on every call; below maxLevel makes that
    // many random children, each with its own subtree.
    void CreateChildren(int intLevel, int intMaxLevel);
    KelRandNumDist* GetRandNumDistPtr() { return &m_objRandNumDist; }
    // Adds a node per descendant under the node, depth first.
    void AddToModel(KV::KvCore::KvTreeItemModel* ptrModel, KV::KvCore::KvTreeModelIndex* ptrNode);

    Sprocket* GetParentPtr() const { return m_ptrParent; }
    Kel1DList<Sprocket*, -1>* GetChildrenPtr() { return &m_arrChildren; }
#endif

private:
    std::string m_strName;
    bool m_blnTest;
    short m_shrtVar01;
    unsigned short m_ushrtVar02;
    int m_intVar03;
    unsigned int m_uintVar04;
    long m_lngVar05;
    unsigned long m_ulngVar06;
    float m_sngVar07;
    double m_dblVar08;
#ifdef KV_SPROCKET_TREE
    Kel1DList<Sprocket*, -1> m_arrChildren;
    Sprocket* m_ptrParent;
    KelRandNumDist m_objRandNumDist;
#endif
};

#ifdef KV_SPROCKET_TREE
// A node of the model for the Sprocket, numbered as the model's next, with
// its name and pointer, linked under the parent node.
KV::KvCore::KvTreeModelIndex* AddSprocketNode(KV::KvCore::KvTreeItemModel* ptrModel,
                                               KV::KvCore::KvTreeModelIndex* ptrParentNode, Sprocket* ptrSprocket);
#endif

} // namespace KEL
