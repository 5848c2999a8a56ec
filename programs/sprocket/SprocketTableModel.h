#pragma once

#include "Sprocket.h"
#include "kelbase/Kel2DArray.h"
#include "kvcore/KvTableItemModel.h"

// A table model over a grid of Sprockets keyed by (row, column): one cell
// per Sprocket, its name as the text. Neither the grid nor the Sprockets
// are owned.
class SprocketTableModel : public KV::KvCore::KvTableItemModel {
public:
    using DataSet = KEL::Kel2DArray<KEL::Sprocket*, KEL::KEL_BASE_PTR>;

    explicit SprocketTableModel(KV::KvCore::KvObject* ptrParent);
    ~SprocketTableModel() override;

    int CountRows() override;
    int CountCols() override;
    KV::KvCore::KvVariant GetData(unsigned int uintRow, unsigned int uintColumn) override;
    void UpdateModel() override;

    // Null is ignored.
    void SetData(DataSet* ptrData);
    void ClearData();

private:
    DataSet* m_ptrData;
};
