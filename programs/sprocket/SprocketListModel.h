#pragma once

#include "Sprocket.h"
#include "kelbase/Kel1DList.h"
#include "kvcore/KvListItemModel.h"

// A list model over a list of Sprockets: one item per Sprocket at its
// position (a null entry leaves a gap in the rows), its name as the text.
// Neither the list nor the Sprockets are owned.
class SprocketListModel : public KV::KvCore::KvListItemModel {
public:
    using DataSet = KEL::Kel1DList<KEL::Sprocket*, KEL::KEL_BASE_PTR>;

    explicit SprocketListModel(KV::KvCore::KvObject* ptrParent);
    ~SprocketListModel() override;

    int Size() override;
    KV::KvCore::KvVariant GetData(unsigned int uintItem) override;
    void UpdateModel() override;

    // Null is ignored.
    void SetData(DataSet* ptrData);
    void ClearData();

private:
    DataSet* m_ptrData;
};
