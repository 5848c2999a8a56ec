#pragma once

#include "FrmSpreadsheetApp.h"

// The workbook program's main window: a workbook view, without sheets until
// the user adds them.
class FrmWorkbookApp : public FrmSpreadsheetApp {
public:
    explicit FrmWorkbookApp(KV::KvCore::KvObject* ptrParent);
    ~FrmWorkbookApp() override;

protected:
    void BuildView(KV::KvGui::KvFrame* ptrViewFrame) override;
};
