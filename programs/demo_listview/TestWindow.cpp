/*
 * Gives the demonstration its data: once InitializeDialog has run, the constructor fills three
 * sets with named Sprockets whose remaining values come from DrawValues. AttachModel ties one list
 * model to one view.
 */
#include "TestWindow.h"

#include <cstdio>

TestWindow::TestWindow(KV::KvCore::KvObject* ptrParent) : ModelViewWindow(ptrParent)
{
    InitializeDialog();
    CreateSprocketData();
}

TestWindow::~TestWindow()
{
    // The loop calls this window's virtual operations.
    EndLoop();
}

void TestWindow::CreateSprocketData()
{
    const struct {
        DataSet* ptrData;
        int intCount;
    } arrSets[] = {{&m_arrData01, 2}, {&m_arrData02, 5}, {&m_arrData03, 20}};
    for (const auto& objSet : arrSets) {
        for (int i = 0; i < objSet.intCount; ++i) {
            char szName[32];
            // The index is padded to three digits, so i = 7 gives "Sprocket 007". Numbering
            // restarts at 000 in each set.
            std::snprintf(szName, sizeof szName, "Sprocket %03d", i);
            auto* ptrSprocket = new KEL::Sprocket;
            ptrSprocket->Set_strName(szName);
            DrawValues(*ptrSprocket);
            objSet.ptrData->push_back(ptrSprocket);
        }
    }
}

void TestWindow::AttachModel(KV::KvGui::KvListView& objView, SprocketListModel& objModel)
{
    objView.SetListModel(&objModel);
}
