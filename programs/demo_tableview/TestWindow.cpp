/*
 * Fills three data sets with named Sprockets for the table views. The constructor sets up the
 * dialog before creating the data, and AttachModel joins one view to one model.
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
        int intSide;
    } arrSets[] = {{&m_arrData01, 2}, {&m_arrData02, 5}, {&m_arrData03, 20}};
    for (const auto& objSet : arrSets) {
        for (int r = 0; r < objSet.intSide; ++r) {
            for (int c = 0; c < objSet.intSide; ++c) {
                char szName[32];
                // Row 4, column 12 gives SPKT R004C012; with indices up to 19 the 13 characters
                // and terminator fit in 32.
                std::snprintf(szName, sizeof szName, "SPKT R%03dC%03d", r, c);
                auto* ptrSprocket = new KEL::Sprocket;
                ptrSprocket->Set_strName(szName);
                DrawValues(*ptrSprocket);
                KEL::Kel2DIndex objKey;
                // m_lngX holds the row, m_lngY the column.
                objKey.m_lngX = r;
                objKey.m_lngY = c;
                objSet.ptrData->insert(objKey, ptrSprocket);
            }
        }
    }
}

void TestWindow::AttachModel(KV::KvGui::KvTableView& objView, SprocketTableModel& objModel)
{
    objView.SetTableModel(&objModel);
}
