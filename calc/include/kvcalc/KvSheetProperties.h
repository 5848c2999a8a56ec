#pragma once

#include "kvcalc/kvcalc_export.h"
#include "kvgui/KvDialog.h"

namespace KV {
namespace KvGui {
class KvButton;
class KvLabel;
class KvSimpleTextEdit;
}
namespace KvCalc {

class KvSheetView;

// A modal dialog that renames a sheet and resizes it. The sheet is not
// owned. Calls from another thread than the dialog's are handed to the
// dialog's thread.
class KVCALC_EXPORT KvSheetProperties : public KvGui::KvDialog {
public:
    explicit KvSheetProperties(KvCore::KvObject* ptrParent = nullptr);
    // The dialog owns its widgets: a copy would delete them twice.
    KvSheetProperties(const KvSheetProperties& objSrc) = delete;
    KvSheetProperties& operator=(const KvSheetProperties& objSrc) = delete;
    ~KvSheetProperties() override;

    void Set_ptrSheet(KvSheetView* ptrSheet) { m_ptrSheet = ptrSheet; }
    KvSheetView* Get_ptrSheet() const { return m_ptrSheet; }

    void InitializeControls() override;
    void InitializeActions() override;

    // Nothing without a sheet.
    void OnUpdateData();
    // Names the sheet after the name field, then accepts.
    void OnOK_Clicked();
    void OnCancel_Clicked();
    // Resizes the sheet to the typed counts (at least 5 each; a size above
    // the sheet's bound leaves it as it is); the dialog stays open.
    void OnResize_Clicked();

    KvGui::KvSimpleTextEdit* GetNameField() { return m_ptrNameEdit; }
    KvGui::KvSimpleTextEdit* GetRowCountField() { return m_ptrRowCountEdit; }
    KvGui::KvSimpleTextEdit* GetColCountField() { return m_ptrColCountEdit; }

protected:
    KvSheetView* m_ptrSheet;
    KvGui::KvLabel* m_ptrRowCountLabel;
    KvGui::KvLabel* m_ptrColCountLabel;
    KvGui::KvLabel* m_ptrNameLabel;
    KvGui::KvSimpleTextEdit* m_ptrRowCountEdit;
    KvGui::KvSimpleTextEdit* m_ptrColCountEdit;
    KvGui::KvSimpleTextEdit* m_ptrNameEdit;
    KvGui::KvButton* m_ptrResizeButton;
    KvGui::KvButton* m_ptrOKButton;
    KvGui::KvButton* m_ptrCancelButton;
};

} // namespace KvCalc
} // namespace KV
