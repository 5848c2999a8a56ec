/*
 * Holds a record of ten values and moves it to and from a KelElement, one named entry per member.
 * With KV_SPROCKET_TREE defined it also grows and owns a random tree: CreateChildren makes it
 * level by level, DeleteChildren takes it down, and AddToModel mirrors it into a tree model
 * through AddSprocketNode. The model's nodes hold raw pointers to the records, so a model must be
 * cleared or rebuilt before nodes of deleted records are used again.
 */
#include "Sprocket.h"

#include <cstdio>

#include "kelbase/KelElementVal.h"
#include "kelbase/KelObjectType.h"

#ifdef KV_SPROCKET_TREE
#include "kvcore/KvMath.h"
#include "kvcore/KvTreeItemModel.h"
#include "kvcore/KvTreeModelIndex.h"
#endif

namespace KEL {

#ifdef KV_SPROCKET_TREE
// The parent is only remembered; the new record joins the parent's children when CreateChildren
// pushes it there.
Sprocket::Sprocket(Sprocket* ptrParent)
    : m_blnTest(false), m_shrtVar01(0), m_ushrtVar02(0), m_intVar03(0), m_uintVar04(0), m_lngVar05(0),
      m_ulngVar06(0), m_sngVar07(0), m_dblVar08(0), m_ptrParent(ptrParent)
#else
Sprocket::Sprocket()
    : m_blnTest(false), m_shrtVar01(0), m_ushrtVar02(0), m_intVar03(0), m_uintVar04(0), m_lngVar05(0),
      m_ulngVar06(0), m_sngVar07(0), m_dblVar08(0)
#endif
{
    m_strType = "Sprocket";
    m_objType = KEL_BASE;
}

Sprocket::Sprocket(const Sprocket& objSrc)
    : KelBase(objSrc), m_strName(objSrc.m_strName), m_blnTest(objSrc.m_blnTest), m_shrtVar01(objSrc.m_shrtVar01),
      m_ushrtVar02(objSrc.m_ushrtVar02), m_intVar03(objSrc.m_intVar03), m_uintVar04(objSrc.m_uintVar04),
      m_lngVar05(objSrc.m_lngVar05), m_ulngVar06(objSrc.m_ulngVar06), m_sngVar07(objSrc.m_sngVar07),
      m_dblVar08(objSrc.m_dblVar08)
#ifdef KV_SPROCKET_TREE
      ,
      m_ptrParent(nullptr)
#endif
{
}

Sprocket& Sprocket::operator=(const Sprocket& objSrc)
{
    m_strName = objSrc.Get_strName();
    m_blnTest = objSrc.Get_blnTest();
    m_shrtVar01 = objSrc.Get_shrtVar01();
    m_ushrtVar02 = objSrc.Get_ushrtVar02();
    m_intVar03 = objSrc.Get_intVar03();
    m_uintVar04 = objSrc.Get_uintVar04();
    m_lngVar05 = objSrc.Get_lngVar05();
    m_ulngVar06 = objSrc.Get_ulngVar06();
    m_sngVar07 = objSrc.Get_sngVar07();
    m_dblVar08 = objSrc.Get_dblVar08();
    return *this;
}

Sprocket::~Sprocket()
{
#ifdef KV_SPROCKET_TREE
    // Each child's destructor does the same, so deleting a root frees its whole subtree.
    DeleteChildren();
#endif
}

int Sprocket::Save(KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    // The base fields are written first, which leaves the ten members as the last ten sub-elements
    // in this order.
    KelBase::Save(ptrElement, strName, blnRecursive);
    // These names are the keys that Load looks up, so a name changed here must change there too.
    SetElementVal(ptrElement, "m_strName", m_strName, blnRecursive);
    SetElementVal(ptrElement, "m_blnTest", m_blnTest, blnRecursive);
    SetElementVal(ptrElement, "m_shrtVar01", m_shrtVar01, blnRecursive);
    SetElementVal(ptrElement, "m_ushrtVar02", m_ushrtVar02, blnRecursive);
    SetElementVal(ptrElement, "m_intVar03", m_intVar03, blnRecursive);
    SetElementVal(ptrElement, "m_uintVar04", m_uintVar04, blnRecursive);
    SetElementVal(ptrElement, "m_lngVar05", m_lngVar05, blnRecursive);
    SetElementVal(ptrElement, "m_ulngVar06", m_ulngVar06, blnRecursive);
    SetElementVal(ptrElement, "m_sngVar07", m_sngVar07, blnRecursive);
    SetElementVal(ptrElement, "m_dblVar08", m_dblVar08, blnRecursive);
    return 0;
}

int Sprocket::Load(KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    KelBase::Load(ptrElement, strName);
    // A member missing from the element keeps the value it had before the call.
    GetElementVal(ptrElement, "m_strName", m_strName);
    GetElementVal(ptrElement, "m_blnTest", m_blnTest);
    GetElementVal(ptrElement, "m_shrtVar01", m_shrtVar01);
    GetElementVal(ptrElement, "m_ushrtVar02", m_ushrtVar02);
    GetElementVal(ptrElement, "m_intVar03", m_intVar03);
    GetElementVal(ptrElement, "m_uintVar04", m_uintVar04);
    GetElementVal(ptrElement, "m_lngVar05", m_lngVar05);
    GetElementVal(ptrElement, "m_ulngVar06", m_ulngVar06);
    GetElementVal(ptrElement, "m_sngVar07", m_sngVar07);
    GetElementVal(ptrElement, "m_dblVar08", m_dblVar08);
    return 0;
}

#ifdef KV_SPROCKET_TREE
void Sprocket::DeleteChildren()
{
    for (unsigned int i = 0; i < m_arrChildren.size(); ++i)
        delete m_arrChildren.at(i);
    // Emptying the list keeps the destructor from deleting the same children again after an
    // explicit call.
    m_arrChildren.clear();
}

void Sprocket::Randomize()
{
    char chrName[32];
    // A draw of 7 gives "SPKT 0007": nine characters and the terminator, well within the 32 bytes.
    std::snprintf(chrName, sizeof chrName, "SPKT %04d", m_objRandNumDist.intNextAB(0, 255));
    m_strName = chrName;
    m_shrtVar01 = static_cast<short>(m_objRandNumDist.intNextAB(0, 255));
    m_intVar03 = m_objRandNumDist.intNextAB(0, 32000);
    m_sngVar07 = static_cast<float>(m_objRandNumDist.dblNextAB(0.0, 10.0));
    m_blnTest = gRound(static_cast<double>(m_objRandNumDist.intNextAB(0, 1))) != 0;
}

void Sprocket::CreateChildren(int intLevel, int intMaxLevel)
{
    // Drawn before the depth test, so this record's generator advances even at the last level;
    // moving the draw below the return would shift its later values.
    const int intCount = m_objRandNumDist.intNextAB(2, 5);
    // From level 0 with a maximum of 2, levels 0 and 1 make children, and the call at level 2
    // returns because 2 < 3: two generations in all.
    if (intMaxLevel < intLevel + 1)
        return;
    for (int i = 0; i < intCount; ++i) {
        auto* ptrChild = new Sprocket(this);
        ptrChild->Randomize();
        ptrChild->CreateChildren(intLevel + 1, intMaxLevel);
        m_arrChildren.push_back(ptrChild);
    }
}

KV::KvCore::KvTreeModelIndex* AddSprocketNode(KV::KvCore::KvTreeItemModel* ptrModel,
                                               KV::KvCore::KvTreeModelIndex* ptrParentNode, Sprocket* ptrSprocket)
{
    // The model's current size becomes the row, so a node made when the model holds 5 gets row 5.
    KV::KvCore::KvTreeModelIndex* ptrNode =
        ptrModel->CreateIndex(static_cast<unsigned int>(ptrModel->Size()), 0, ptrSprocket);
    ptrNode->m_strText = ptrSprocket->Get_strName();
    ptrNode->m_ptrData = ptrSprocket;
    // The link is kept in both directions: the parent lists the node, and the node points back to
    // its parent.
    ptrParentNode->m_arrChildren.push_back(ptrNode);
    ptrNode->m_ptrParent = ptrParentNode;
    return ptrNode;
}

void Sprocket::AddToModel(KV::KvCore::KvTreeItemModel* ptrModel, KV::KvCore::KvTreeModelIndex* ptrNode)
{
    if (!ptrModel)
        return;
    for (unsigned int i = 0; i < m_arrChildren.size(); ++i) {
        Sprocket* ptrChild = m_arrChildren.at(i);
        if (!ptrChild)
            continue;
        // The argument is evaluated first, so a child's node exists before its descendants are
        // added: children A (with child A1) and B come out as A, A1, B.
        ptrChild->AddToModel(ptrModel, AddSprocketNode(ptrModel, ptrNode, ptrChild));
    }
}
#endif

} // namespace KEL
