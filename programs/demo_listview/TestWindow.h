#pragma once

#include "ModelViewWindow.h"
#include "SprocketListModel.h"
#include "kvgui/KvListView.h"

// The list view demonstration: three lists of 2, 5 and 20 Sprockets.
class TestWindow : public KvPrograms::ModelViewWindow<KV::KvGui::KvListView, SprocketListModel> {
public:
    explicit TestWindow(KV::KvCore::KvObject* ptrParent);
    ~TestWindow() override;

    void CreateSprocketData();

protected:
    void AttachModel(KV::KvGui::KvListView& objView, SprocketListModel& objModel) override;
};
