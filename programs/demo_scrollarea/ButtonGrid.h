#pragma once

#include "kvgui/KvButton.h"
#include "kvgui/KvFrame.h"

// A red 601 x 601 frame, larger than the scroll area that shows it: four
// buttons on its diagonal, a combo box and a check box. It owns its
// children and takes no event itself.
class ButtonGrid : public KV::KvGui::KvFrame {
public:
    explicit ButtonGrid(KV::KvCore::KvObject* ptrParent);
    ~ButtonGrid() override;

    int HandleEvent(KV::KvCore::KvEvent* ptrEvent) override;
    int OnPaint(KV::KvCore::KvPainter* ptrPainter) override;

    void CreateButtons();

private:
    KV::KvGui::KvButton* m_ptrButtonOne;
    KV::KvGui::KvButton* m_ptrButtonTwo;
    KV::KvGui::KvButton* m_ptrButtonThree;
    KV::KvGui::KvButton* m_ptrButtonFour;
};
