#pragma once

#include "Sprocket.h"
#include "kelbase/Kel1DList.h"
#include "kvcore/KvTreeItemModel.h"

// A tree model over a list of root Sprockets of the tree variant: one node
// per Sprocket, linked as the Sprockets are and numbered depth first. Neither
// the list nor the Sprockets are owned.
class SprocketTreeModel : public KV::KvCore::KvTreeItemModel {
public:
    using DataSet = KEL::Kel1DList<KEL::Sprocket*, KEL::KEL_BASE_PTR>;

    explicit SprocketTreeModel(KV::KvCore::KvObject* ptrParent);
    ~SprocketTreeModel() override;

    // Always 3.
    int CountCols() override;
    KV::KvCore::KvVariant GetData(unsigned int uintRow, unsigned int uintColumn) override;
    void UpdateModel() override;
    // Nothing calls it; it does nothing.
    void UpdateSyncNode(unsigned int uintNode) override;

    // Null is ignored.
    void SetData(DataSet* ptrData);
    void ClearData();

private:
    DataSet* m_ptrData;
};
