/*
 * Fills three data sets with trees of Sprockets for the tree views: 2 roots and 3 generations, 5
 * and 5, 10 and 2. AttachModel joins a view to its model.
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
        int intRoots;
        int intGenerations;
    } arrSets[] = {{&m_arrData01, 2, 3}, {&m_arrData02, 5, 5}, {&m_arrData03, 10, 2}};
    for (const auto& objSet : arrSets) {
        for (int i = 0; i < objSet.intRoots; ++i) {
            char szName[32];
            // Only roots are named here, so the column is fixed at 0: root 3 becomes SPKT
            // R003C000.
            std::snprintf(szName, sizeof szName, "SPKT R%03dC%03d", i, 0);
            auto* ptrSprocket = new KEL::Sprocket(nullptr);
            ptrSprocket->Set_strName(szName);
            DrawValues(*ptrSprocket);
            // Grows the branches once the root has its name and values.
            ptrSprocket->CreateChildren(0, objSet.intGenerations);
            objSet.ptrData->push_back(ptrSprocket);
        }
    }
}

void TestWindow::AttachModel(KV::KvGui::KvTreeView& objView, SprocketTreeModel& objModel)
{
    objView.SetColumnWidth(0, 400);
    objView.SetTreeModel(&objModel);
}
