#pragma once

#include "ModelViewWindow.h"
#include "SprocketTableModel.h"
#include "kvgui/KvTableView.h"

// The table view demonstration: three grids of 2 x 2, 5 x 5 and 20 x 20
// Sprockets.
class TestWindow : public KvPrograms::ModelViewWindow<KV::KvGui::KvTableView, SprocketTableModel> {
public:
    explicit TestWindow(KV::KvCore::KvObject* ptrParent);
    ~TestWindow() override;

    void CreateSprocketData();

protected:
    void AttachModel(KV::KvGui::KvTableView& objView, SprocketTableModel& objModel) override;
};
