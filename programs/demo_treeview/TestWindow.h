#pragma once

#include "ModelViewWindow.h"
#include "SprocketTreeModel.h"
#include "kvgui/KvTreeView.h"

// The tree view demonstration: 2, 5 and 10 root Sprockets with 3, 5 and 2
// generations of descendants.
class TestWindow : public KvPrograms::ModelViewWindow<KV::KvGui::KvTreeView, SprocketTreeModel> {
public:
    explicit TestWindow(KV::KvCore::KvObject* ptrParent);
    ~TestWindow() override;

    void CreateSprocketData();

protected:
    void AttachModel(KV::KvGui::KvTreeView& objView, SprocketTreeModel& objModel) override;
};
