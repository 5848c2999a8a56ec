/*
 * Turns a borrowed list of root Sprockets into the nodes of a tree model. SetData and ClearData
 * change the list pointer and call UpdateModel, which drops the old nodes, adds each root with its
 * descendants and then renumbers the tree.
 */
#include "SprocketTreeModel.h"

SprocketTreeModel::SprocketTreeModel(KV::KvCore::KvObject* ptrParent) : KvTreeItemModel(ptrParent), m_ptrData(nullptr) {}

SprocketTreeModel::~SprocketTreeModel()
{
    ClearData();
    SprocketTreeModel::UpdateModel();
}

int SprocketTreeModel::CountCols()
{
    return 3;
}

KV::KvCore::KvVariant SprocketTreeModel::GetData(unsigned int /*uintRow*/, unsigned int /*uintColumn*/)
{
    return KV::KvCore::KvVariant();
}

void SprocketTreeModel::UpdateSyncNode(unsigned int /*uintNode*/) {}

void SprocketTreeModel::UpdateModel()
{
    // The root node lets go of its children first, so it holds no pointer to an index that the
    // next call removes.
    GetRootNodePtr()->m_arrChildren.clear();
    DeleteAllIndexes();
    if (!m_ptrData || m_ptrData->size() == 0)
        return;
    for (unsigned int i = 0; i < m_ptrData->size(); ++i) {
        KEL::Sprocket* ptrRoot = m_ptrData->at(i);
        if (!ptrRoot)
            continue;
        ptrRoot->AddToModel(this, KEL::AddSprocketNode(this, GetRootNodePtr(), ptrRoot));
    }
    long lngCounter = 0;
    // Numbers the finished tree from the root node down, with the counter starting at 0.
    GetRootNodePtr()->ReIndexNode(lngCounter, 0);
}

void SprocketTreeModel::SetData(DataSet* ptrData)
{
    if (!ptrData)
        return;
    m_ptrData = ptrData;
    UpdateModel();
}

void SprocketTreeModel::ClearData()
{
    m_ptrData = nullptr;
    UpdateModel();
}
