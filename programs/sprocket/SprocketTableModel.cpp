/*
 * Presents a borrowed grid of Sprockets as table cells, the key's X being the row and its Y the
 * column. SetData and ClearData change the grid pointer, and UpdateModel then rebuilds the cell
 * map from scratch. CountRows and CountCols measure the range of the grid's keys rather than the
 * map, so they also cover positions without a cell.
 */
#include "SprocketTableModel.h"

#include "kelbase/Kel2DIndex.h"

SprocketTableModel::SprocketTableModel(KV::KvCore::KvObject* ptrParent) : KvTableItemModel(ptrParent), m_ptrData(nullptr)
{
    SprocketTableModel::UpdateModel();
}

SprocketTableModel::~SprocketTableModel()
{
    ClearData();
    SprocketTableModel::UpdateModel();
}

int SprocketTableModel::CountRows()
{
    if (!m_ptrData || m_ptrData->size() == 0)
        return 0;
    long lngMin = 0, lngMax = 0;
    m_ptrData->GetXRange(lngMin, lngMax);
    // Keys from 3 to 7 give 7 - 3 + 1 = 5 rows.
    return static_cast<int>(lngMax - lngMin + 1);
}

int SprocketTableModel::CountCols()
{
    if (!m_ptrData || m_ptrData->size() == 0)
        return 0;
    long lngMin = 0, lngMax = 0;
    m_ptrData->GetYRange(lngMin, lngMax);
    return static_cast<int>(lngMax - lngMin + 1);
}

KV::KvCore::KvVariant SprocketTableModel::GetData(unsigned int /*uintRow*/, unsigned int /*uintColumn*/)
{
    return KV::KvCore::KvVariant();
}

void SprocketTableModel::UpdateModel()
{
    m_arrModelMap.clear();
    if (!m_ptrData || m_ptrData->size() == 0)
        return;
    for (unsigned int i = 0; i < m_ptrData->size(); ++i) {
        const KEL::Kel2DIndex objKey = m_ptrData->atKey(i);
        KEL::Sprocket* ptrSprocket = m_ptrData->at(i);
        if (!ptrSprocket)
            continue;
        KV::KvCore::KvTableModelIndex objIndex;
        // The key is not shifted to start at 0: a grid whose rows begin at 3 has its first cells
        // in row 3.
        objIndex.m_lngRow = objKey.m_lngX;
        objIndex.m_lngColumn = objKey.m_lngY;
        objIndex.m_ptrData = ptrSprocket;
        objIndex.m_strText = ptrSprocket->Get_strName();
        void* ptrValue = ptrSprocket;
        m_arrModelMap.insert(objIndex, ptrValue);
    }
}

void SprocketTableModel::SetData(DataSet* ptrData)
{
    if (!ptrData)
        return;
    m_ptrData = ptrData;
    UpdateModel();
}

void SprocketTableModel::ClearData()
{
    m_ptrData = nullptr;
    UpdateModel();
}
