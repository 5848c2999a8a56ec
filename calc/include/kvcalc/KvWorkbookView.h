#pragma once

#include <string>

#include "kelbase/Kel1DIndex.h"
#include "kelbase/KelListMap.h"
#include "kelbase/KelObjectType.h"
#include "kvcalc/KvSheetSelection.h"
#include "kvcalc/kvcalc_export.h"
#include "kvcore/KvBitmap.h"
#include "kvgui/KvFrame.h"

namespace KEL {
class KelElement;
}

namespace KV {
namespace KvGui {
class KvButton;
class KvTabBar;
class KvTabPage;
} // namespace KvGui

namespace KvCalc {

class KvSheetView;

// A workbook: sheet views on the tabs of a sheet bar under a ribbon of file
// and sheet commands, with a copy buffer for blocks of cells between sheets.
// The view owns its ribbon, pages, buttons, sheet bar and sheets.
class KVCALC_EXPORT KvWorkbookView : public KvGui::KvFrame {
public:
    using SheetMap = KEL::KelListMap<KEL::Kel1DIndex, KEL::KEL_BASE, KvSheetView*, KEL::KEL_OBJECT_PTR>;

    explicit KvWorkbookView(KvCore::KvObject* ptrParent = nullptr);
    // A second owner of the widgets would destroy them twice.
    KvWorkbookView(const KvWorkbookView& objSrc) = delete;
    KvWorkbookView& operator=(const KvWorkbookView& objSrc) = delete;
    ~KvWorkbookView() override;

    void InitializeControls();
    void InitializeActions();
    KvSheetView* CreateSheet();
    int CountSheets();
    KvSheetView* GetSheetPtr(unsigned int uintIndex);
    void DeleteAllSheets();
    std::string Get_strFilePath() const { return m_strFilePath; }
    void Set_strFilePath(const std::string& strFilePath);

    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    void Set_objFrame(const KvCore::KvRectI& objFrame) override;
    int OnPaint(KvCore::KvPainter* ptrPainter) override;
    KvCore::KvWidget* SetFocusWidget(const KvCore::KvPoint3DI& objPoint) override;

    // The workbook document: the root "m_objWorkbook" holding the name, the
    // sheet count and every sheet. Load appends the stored sheets after the
    // present ones; it checks every item first and refuses (-1, nothing
    // changed) too many sheets or a sheet element the sheet would refuse.
    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    // File commands. The path changes only when a file was read or written
    // in full; a failure is reported in a message box naming the file.
    void OnFileNew_Click();
    void OnFileOpen_Click();
    void OnFileSave_Click();
    void OnFileSaveAs_Click();
    void OnFilePrint_Click();
    // Sheet commands on the sheet of the selected tab.
    void OnSheetAdd_Click();
    void OnSheetDelete_Click();
    void OnSheetCut_Click();
    void OnSheetCopy_Click();
    void OnSheetPaste_Click();
    void OnChartDelete_Click();

    KvGui::KvTabBar* GetRibbonBar() const { return m_ptrRibbonBar; }
    KvGui::KvTabBar* GetSheetBar() const { return m_ptrSheetBar; }
    KvSheetSelection* GetCopySelection() { return &m_objCopySelection; }
    SheetMap* GetSheetMap() { return &m_mapSheets; }

    // More sheets are not made: every workbook made opens again.
    static constexpr int MAX_SHEETS = 64;

private:
    // The sheet shown on the selected tab, null when that page holds none.
    KvSheetView* SelectedSheet();
    void RekeySheets();
    // The copy buffer's cells are going (their sheet resizes, loads or is
    // destroyed): the buffer lets them go and stops listening.
    void ForgetCopiedCells();
    // Load with the reason of a refusal.
    int LoadDocument(KEL::KelElement* ptrElement, std::string& strReason);
    // Writes the document to the path; false (after the message) on failure.
    bool WriteWorkbook(const std::string& strPath);
    KvGui::KvButton* MakeButton(KvGui::KvTabPage* ptrPage, const KvCore::KvRectI& objFrame, unsigned int uintResource,
                                KvCore::KvBitmap& objBitmap);

    std::string m_strFilePath;
    KvGui::KvTabBar* m_ptrRibbonBar = nullptr;
    KvGui::KvTabPage* m_ptrFilePage = nullptr;
    KvGui::KvTabPage* m_ptrSheetPage = nullptr;
    KvGui::KvTabPage* m_ptrChartPage = nullptr;
    KvGui::KvButton* m_ptrFileNew = nullptr;
    KvGui::KvButton* m_ptrFileOpen = nullptr;
    KvGui::KvButton* m_ptrFileSave = nullptr;
    KvGui::KvButton* m_ptrFileSaveAs = nullptr;
    KvGui::KvButton* m_ptrFilePrint = nullptr;
    KvGui::KvButton* m_ptrSheetCut = nullptr;
    KvGui::KvButton* m_ptrSheetCopy = nullptr;
    KvGui::KvButton* m_ptrSheetPaste = nullptr;
    KvGui::KvButton* m_ptrSheetAdd = nullptr;
    KvGui::KvButton* m_ptrSheetDelete = nullptr;
    KvCore::KvBitmap m_objBmpFileNew;
    KvCore::KvBitmap m_objBmpFileOpen;
    KvCore::KvBitmap m_objBmpFileSave;
    KvCore::KvBitmap m_objBmpFileSaveAs;
    KvCore::KvBitmap m_objBmpFilePrint;
    KvCore::KvBitmap m_objBmpSheetAdd;
    KvCore::KvBitmap m_objBmpSheetDelete;
    KvCore::KvBitmap m_objBmpSheetCut;
    KvCore::KvBitmap m_objBmpSheetCopy;
    KvCore::KvBitmap m_objBmpSheetPaste;
    KvGui::KvTabBar* m_ptrSheetBar = nullptr;
    int m_intNumSheets = 0;
    KvSheetSelection m_objCopySelection;
    // The sheet whose cells the copy buffer refers to, heard until they go.
    KvSheetView* m_ptrCopySource = nullptr;
    SheetMap m_mapSheets;
};

} // namespace KvCalc
} // namespace KV
