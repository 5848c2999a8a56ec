#pragma once

#include "kvgui/KvDialog.h"

namespace KV {
namespace KvGui {
class KvButton;
class KvLabel;
class KvSimpleTextEdit;
}
namespace KvCalc {

class KvCellData;
class KvSheetView;

// A modal dialog that changes the height of a cell's row, the width of its
// column and the cell's colour. The cell and sheet are not owned. Calls
// from another thread than the dialog's are handed to the dialog's thread.
class KvCellProperties : public KvGui::KvDialog {
public:
    // The largest row height or column width the dialog stores.
    static constexpr int MAX_SIZE = 10000;

    explicit KvCellProperties(KvCore::KvObject* ptrParent = nullptr);
    // The dialog owns its widgets: a copy would delete them twice.
    KvCellProperties(const KvCellProperties& objSrc) = delete;
    KvCellProperties& operator=(const KvCellProperties& objSrc) = delete;
    ~KvCellProperties() override;

    void Set_ptrCell(KvCellData* ptrCell) { m_ptrCell = ptrCell; }
    KvCellData* Get_ptrCell() const { return m_ptrCell; }
    void Set_ptrSheet(KvSheetView* ptrSheet) { m_ptrSheet = ptrSheet; }
    KvSheetView* Get_ptrSheet() const { return m_ptrSheet; }

    void InitializeControls() override;
    void InitializeActions() override;

    // Nothing unless both the cell and the sheet are set.
    void OnUpdateData();
    // Stores the sizes (a negative one, or one above MAX_SIZE, keeps the
    // size there was) and the preview's colour, then accepts.
    void OnOK_Clicked();
    void OnCancel_Clicked();
    // A modal colour dialog picks the preview's colour (nothing without a
    // cell); the cell keeps its own until OK.
    void OnChangeColor_Clicked();

    KvGui::KvSimpleTextEdit* GetRowHeightField() { return m_ptrRowHeightEdit; }
    KvGui::KvSimpleTextEdit* GetColWidthField() { return m_ptrColWidthEdit; }
    KvGui::KvFrame* GetColorPreview() { return m_ptrColorPreview; }

protected:
    KvCellData* m_ptrCell;
    KvSheetView* m_ptrSheet;
    KvGui::KvLabel* m_ptrRowHeightLabel;
    KvGui::KvLabel* m_ptrColWidthLabel;
    KvGui::KvSimpleTextEdit* m_ptrRowHeightEdit;
    KvGui::KvSimpleTextEdit* m_ptrColWidthEdit;
    KvGui::KvFrame* m_ptrColorPreview;
    KvGui::KvButton* m_ptrColorButton;
    KvGui::KvButton* m_ptrOKButton;
    KvGui::KvButton* m_ptrCancelButton;
};

} // namespace KvCalc
} // namespace KV
