/*
 * Mirrors a borrowed list of Sprockets into the model's map of row indexes. SetData and ClearData
 * change the list pointer and then have UpdateModel rebuild the whole map. Each index takes the
 * name as it is at that moment, so a later change to the list or a name shows only after another
 * UpdateModel.
 */
#include "SprocketListModel.h"

SprocketListModel::SprocketListModel(KV::KvCore::KvObject* ptrParent) : KvListItemModel(ptrParent), m_ptrData(nullptr) {}

SprocketListModel::~SprocketListModel()
{
    ClearData();
    SprocketListModel::UpdateModel();
}

int SprocketListModel::Size()
{
    // Null entries count too: a list of a, null, c has size 3 but only two indexes.
    return m_ptrData ? static_cast<int>(m_ptrData->size()) : 0;
}

KV::KvCore::KvVariant SprocketListModel::GetData(unsigned int /*uintItem*/)
{
    return KV::KvCore::KvVariant();
}

void SprocketListModel::UpdateModel()
{
    for (unsigned int i = 0; i < m_arrModelMap.size(); ++i)
        m_arrModelMap.at(i) = nullptr;
    m_arrModelMap.clear();
    if (!m_ptrData)
        return;
    for (unsigned int i = 0; i < m_ptrData->size(); ++i) {
        KEL::Sprocket* ptrSprocket = m_ptrData->at(i);
        if (!ptrSprocket)
            continue;
        KV::KvCore::KvListModelIndex objIndex;
        objIndex.m_lngRow = static_cast<long>(i);
        objIndex.m_ptrData = ptrSprocket;
        objIndex.m_strText = ptrSprocket->Get_strName();
        void* ptrValue = ptrSprocket;
        m_arrModelMap.insert(objIndex, ptrValue);
    }
}

void SprocketListModel::SetData(DataSet* ptrData)
{
    if (!ptrData)
        return;
    m_ptrData = ptrData;
    UpdateModel();
}

void SprocketListModel::ClearData()
{
    m_ptrData = nullptr;
    UpdateModel();
}
