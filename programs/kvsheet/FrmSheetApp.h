#pragma once

#include "FrmSpreadsheetApp.h"

// The sheet program's main window: one sheet of 21 x 21 cells, row 0 and
// column 0 its headings.
class FrmSheetApp : public FrmSpreadsheetApp {
public:
    explicit FrmSheetApp(KV::KvCore::KvObject* ptrParent);
    ~FrmSheetApp() override;

protected:
    void BuildView(KV::KvGui::KvFrame* ptrViewFrame) override;
};
