/*
 * Builds the workbook's widgets, a ribbon of buttons above a bar of sheet tabs, and carries out
 * what the buttons ask. A click reaches a slot, which finds its sheet through the selected tab
 * page. m_mapSheets owns the sheets under keys 0 to size - 1, while a sheet's parent is its tab
 * page, so adding and deleting must change both. The copy buffer refers to cells of a live sheet
 * and has to be dropped before they go. Documents pass through Save and LoadDocument, and a path
 * is kept only once its file was read or written.
 */
#include "kvcalc/KvWorkbookView.h"

#include <string>
#include <vector>

#include "KvDocumentFile.h"
#include "KvRibbonResources.h"
#include "kelbase/KelElement.h"
#include "kelbase/KelElementVal.h"
#include "kelbase/KelXDLWriter.h"
#include "kvcalc/KvCellData.h"
#include "kvcalc/KvSheetView.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvFileOpenDialog.h"
#include "kvgui/KvFileSaveDialog.h"
#include "kvgui/KvTabBar.h"
#include "kvgui/KvTabPage.h"

namespace KV {
namespace KvCalc {

using KvCore::KvBrush;
using KvCore::KvColor;
using KvCore::KvRectI;

namespace {

const char* const kSheetPageType = "KvTabSheetView";
const char* const kChartPageType = "KvTabChartView";
// Save gives the root element this name and OnFileOpen_Click hands the same name to ParseDocument,
// so changing it affects files already stored.
const char* const kRootName = "m_objWorkbook";

template <class Dialog>
void AddWorkbookFilters(Dialog& objDialog)
{
    objDialog.AddFilter("All", "*");
    objDialog.AddFilter("KvWorkbook", "xml");
}

// The items of a stored sheet map, in document order.
std::vector<KEL::KelElement*> SheetItems(KEL::KelElement* ptrMap)
{
    std::vector<KEL::KelElement*> vecItems;
    // A document without a sheet map yields a null pointer here, which counts as zero items and
    // gives an empty list.
    const long lngCount = ptrMap ? ptrMap->CountSubElements() : 0;
    for (long i = 0; i < lngCount; ++i) {
        KEL::KelElement* ptrSub = ptrMap->GetSubElement(static_cast<unsigned int>(i));
        // Only sub-elements with "IT_" somewhere in their name count as items; others in the map
        // are passed over, so the result can be shorter than lngCount.
        if (ptrSub && ptrSub->Get_strName().find("IT_") != std::string::npos)
            vecItems.push_back(ptrSub);
    }
    return vecItems;
}

KvBrush SolidBrush(int intRed, int intGreen, int intBlue)
{
    return KvBrush(KvColor(intRed, intGreen, intBlue, 255), KvCore::SolidPattern);
}

KvGui::KvTabBar* MakeTabBar(KvWorkbookView* ptrView, const KvRectI& objFrame)
{
    auto* ptrBar = new KvGui::KvTabBar(ptrView);
    ptrBar->Set_objFrame(objFrame);
    ptrBar->Set_objBackBrush(SolidBrush(200, 200, 200));
    ptrBar->Set_intTabWidth(150);
    ptrView->AddSubWidget(ptrBar);
    return ptrBar;
}

KvGui::KvTabPage* MakeRibbonPage(KvGui::KvTabBar* ptrRibbon, const char* szText)
{
    auto* ptrPage = new KvGui::KvTabPage(ptrRibbon);
    ptrPage->Set_objBackBrush(SolidBrush(100, 150, 255));
    ptrPage->Set_strText(szText);
    ptrPage->SetVisible(true);
    ptrRibbon->AddTabPage(ptrPage);
    return ptrPage;
}

} // namespace

KvWorkbookView::KvWorkbookView(KvCore::KvObject* ptrParent) : KvGui::KvFrame(ptrParent)
{
    m_strType = "KvWorkbookView";
    // InitializeActions connects only buttons that already exist, so the controls have to be made
    // first.
    InitializeControls();
    InitializeActions();
}

KvWorkbookView::~KvWorkbookView()
{
    // This has to come before the sheets are deleted, because it calls into the copy source to
    // disconnect the slot.
    ForgetCopiedCells();
    // The sheets first: each ends its visualiser and leaves the sheet server.
    for (unsigned int i = 0; i < m_mapSheets.size(); ++i)
        delete m_mapSheets.at(i);
    m_mapSheets.clear();
    for (KvGui::KvButton* ptrButton : {m_ptrFileNew, m_ptrFileOpen, m_ptrFileSave, m_ptrFileSaveAs, m_ptrFilePrint,
                                       m_ptrSheetCut, m_ptrSheetCopy, m_ptrSheetPaste, m_ptrSheetAdd,
                                       m_ptrSheetDelete})
        delete ptrButton;
    for (KvGui::KvTabBar* ptrBar : {m_ptrSheetBar, m_ptrRibbonBar}) {
        if (!ptrBar)
            continue;
        // The pages are taken out of the bar before it is deleted, and by now the sheets and
        // buttons that sat on them are gone.
        ptrBar->RemoveAllTabPages();
        delete ptrBar;
    }
}

// The bitmap is one of the view's own members, passed by reference and filled in here. The order
// matters: the resource id must be set before Load, and the image is scaled to the button's frame
// before the button receives it.
KvGui::KvButton* KvWorkbookView::MakeButton(KvGui::KvTabPage* ptrPage, const KvRectI& objFrame,
                                            unsigned int uintResource, KvCore::KvBitmap& objBitmap)
{
    auto* ptrButton = new KvGui::KvButton(ptrPage);
    ptrButton->Set_objFrame(objFrame);
    ptrButton->Set_objBackBrush(SolidBrush(200, 200, 200));
    objBitmap.m_intResourceID = uintResource;
    objBitmap.Load(kCalcModuleName);
    objBitmap.ScaleBitmap(objFrame);
    ptrButton->Set_objBitmap(objBitmap);
    ptrPage->AddSubWidget(ptrButton);
    return ptrButton;
}

void KvWorkbookView::InitializeControls()
{
    // The bars come first, then the ribbon pages, then the buttons, since each step takes the
    // widget made before it as parent. Rectangles are given as x from, x to, y from, y to; these
    // bar frames hold until Set_objFrame lays the bars out again.
    m_ptrRibbonBar = MakeTabBar(this, KvRectI(0, 500, 0, 75));
    m_ptrSheetBar = MakeTabBar(this, KvRectI(0, 500, 100, 500));
    m_ptrFilePage = MakeRibbonPage(m_ptrRibbonBar, "FILE");
    m_ptrSheetPage = MakeRibbonPage(m_ptrRibbonBar, "SHEET");
    m_ptrChartPage = MakeRibbonPage(m_ptrRibbonBar, "CHART");
    m_ptrFileNew = MakeButton(m_ptrFilePage, KvRectI(0, 50, 0, 50), 9101, m_objBmpFileNew);
    m_ptrFileOpen = MakeButton(m_ptrFilePage, KvRectI(50, 100, 0, 50), 9102, m_objBmpFileOpen);
    m_ptrFileSave = MakeButton(m_ptrFilePage, KvRectI(100, 150, 0, 50), 9103, m_objBmpFileSave);
    m_ptrFileSaveAs = MakeButton(m_ptrFilePage, KvRectI(150, 200, 0, 50), 9105, m_objBmpFileSaveAs);
    m_ptrFilePrint = MakeButton(m_ptrFilePage, KvRectI(200, 250, 0, 50), 9106, m_objBmpFilePrint);
    m_ptrSheetAdd = MakeButton(m_ptrSheetPage, KvRectI(0, 100, 0, 50), 9107, m_objBmpSheetAdd);
    m_ptrSheetDelete = MakeButton(m_ptrSheetPage, KvRectI(100, 200, 0, 50), 9108, m_objBmpSheetDelete);
    m_ptrSheetCut = MakeButton(m_ptrSheetPage, KvRectI(225, 275, 0, 50), 9109, m_objBmpSheetCut);
    m_ptrSheetCopy = MakeButton(m_ptrSheetPage, KvRectI(275, 325, 0, 50), 9110, m_objBmpSheetCopy);
    m_ptrSheetPaste = MakeButton(m_ptrSheetPage, KvRectI(325, 375, 0, 50), 9111, m_objBmpSheetPaste);
}

void KvWorkbookView::InitializeActions()
{
    if (m_ptrFileNew)
        m_ptrFileNew->m_sigClicked.SlotConnect(this, &KvWorkbookView::OnFileNew_Click);
    if (m_ptrFileOpen)
        m_ptrFileOpen->m_sigClicked.SlotConnect(this, &KvWorkbookView::OnFileOpen_Click);
    if (m_ptrFileSave)
        m_ptrFileSave->m_sigClicked.SlotConnect(this, &KvWorkbookView::OnFileSave_Click);
    if (m_ptrFileSaveAs)
        m_ptrFileSaveAs->m_sigClicked.SlotConnect(this, &KvWorkbookView::OnFileSaveAs_Click);
    if (m_ptrFilePrint)
        m_ptrFilePrint->m_sigClicked.SlotConnect(this, &KvWorkbookView::OnFilePrint_Click);
    if (m_ptrSheetAdd)
        m_ptrSheetAdd->m_sigClicked.SlotConnect(this, &KvWorkbookView::OnSheetAdd_Click);
    if (m_ptrSheetDelete)
        m_ptrSheetDelete->m_sigClicked.SlotConnect(this, &KvWorkbookView::OnSheetDelete_Click);
    if (m_ptrSheetCut)
        m_ptrSheetCut->m_sigClicked.SlotConnect(this, &KvWorkbookView::OnSheetCut_Click);
    if (m_ptrSheetCopy)
        m_ptrSheetCopy->m_sigClicked.SlotConnect(this, &KvWorkbookView::OnSheetCopy_Click);
    if (m_ptrSheetPaste)
        m_ptrSheetPaste->m_sigClicked.SlotConnect(this, &KvWorkbookView::OnSheetPaste_Click);
}

// Makes the tab page first and then a sheet whose parent is that page, the link SelectedSheet
// later searches by. Returns null when there is no sheet bar or the workbook is full, so a caller
// that uses the result must check it. The sheet belongs to m_mapSheets afterwards.
KvSheetView* KvWorkbookView::CreateSheet()
{
    if (!m_ptrSheetBar || m_mapSheets.size() >= static_cast<unsigned int>(MAX_SHEETS))
        return nullptr;
    auto* ptrPage = new KvGui::KvTabPage(m_ptrSheetBar);
    ptrPage->Set_objBackBrush(SolidBrush(255, 0, 0));
    ptrPage->Set_strText("NewSheet");
    ptrPage->Set_strType(kSheetPageType);
    ptrPage->SetVisible(true);
    m_ptrSheetBar->AddTabPage(ptrPage);
    auto* ptrSheet = new KvSheetView(ptrPage);
    ptrSheet->Set_strName("NewSheet");
    const KvRectI objBarFrame = m_ptrSheetBar->Get_objFrame();
    // The frame starts at 0, 0 because it is relative to the page, and it is 25 shorter than the
    // bar to leave room for the tabs.
    ptrSheet->Set_objFrame(KvRectI(0, objBarFrame.Width(), 0, objBarFrame.Height() - 25));
    ptrSheet->Resize(50, 25);
    ptrPage->AddSubWidget(ptrSheet);
    m_ptrSheetBar->UpdateGeometry();
    KEL::Kel1DIndex objKey;
    // The size is a free key only while the keys run from 0 without gaps: with sheets 0, 1 and 2
    // the new one gets 3. RekeySheets keeps this true after a delete.
    objKey.m_lngX = static_cast<long>(m_mapSheets.size());
    m_mapSheets.insert(objKey, ptrSheet);
    PostPaint();
    return ptrSheet;
}

void KvWorkbookView::OnSheetAdd_Click() { CreateSheet(); }

int KvWorkbookView::CountSheets()
{
    // The count is also stored in m_intNumSheets, the field that Save writes and LoadDocument
    // reads back.
    m_intNumSheets = static_cast<int>(m_mapSheets.size());
    return m_intNumSheets;
}

KvSheetView* KvWorkbookView::GetSheetPtr(unsigned int uintIndex)
{
    return uintIndex < m_mapSheets.size() ? m_mapSheets.at(uintIndex) : nullptr;
}

// Matches the selected page against each sheet's parent instead of using the tab index as a map
// index, since a tab may hold a page that is no sheet. Returns null when no sheet sits on the
// selected page.
KvSheetView* KvWorkbookView::SelectedSheet()
{
    if (!m_ptrSheetBar)
        return nullptr;
    KvGui::KvTabPage* ptrPage = m_ptrSheetBar->AtTabPage(m_ptrSheetBar->GetSelTab());
    if (!ptrPage)
        return nullptr;
    for (unsigned int i = 0; i < m_mapSheets.size(); ++i) {
        KvSheetView* ptrSheet = m_mapSheets.at(i);
        if (ptrSheet && ptrSheet->Get_ptrParent() == ptrPage)
            return ptrSheet;
    }
    return nullptr;
}

// Closes the gap a deleted sheet leaves. After sheet 1 of 0, 1, 2 is erased the keys are 0 and 2;
// this makes them 0 and 1, so CreateSheet can use key 2 without meeting an existing entry. The
// order of the sheets stays the same.
void KvWorkbookView::RekeySheets()
{
    for (unsigned int i = 0; i < m_mapSheets.size(); ++i)
        m_mapSheets.atKey(i).m_lngX = static_cast<long>(i);
}

// Empties the copy buffer and stops listening to the sheet it came from. It is also the slot for
// that sheet's m_sigCellsGoing, so it can run in the middle of the sheet's own work. Calling it
// with nothing copied is harmless, as the source is then null.
void KvWorkbookView::ForgetCopiedCells()
{
    m_objCopySelection.ClearSelection();
    if (m_ptrCopySource)
        m_ptrCopySource->m_sigCellsGoing.SlotDisconnect(this);
    m_ptrCopySource = nullptr;
}

void KvWorkbookView::OnSheetDelete_Click()
{
    // Any delete drops the copy buffer, even when the copied cells belong to a sheet that stays.
    ForgetCopiedCells();
    if (!m_ptrSheetBar)
        return;
    // The index is read before anything is removed, so that the tab taken out below is the one
    // whose sheet was deleted.
    const int intIndex = m_ptrSheetBar->GetSelTab();
    if (KvSheetView* ptrSheet = SelectedSheet()) {
        for (unsigned int i = 0; i < m_mapSheets.size(); ++i) {
            if (m_mapSheets.at(i) != ptrSheet)
                continue;
            m_mapSheets.erase(m_mapSheets.atKey(i));
            // The loop must stop here: the erase has shifted the entries behind it, and the sheet
            // can be in the map only once.
            break;
        }
        // Destroyed, not only detached: it leaves the sheet server (a formula
        // naming it must not find it) and its visualiser ends.
        delete ptrSheet;
    }
    // The page goes after its sheet, because the sheet has this page as its parent.
    m_ptrSheetBar->RemoveTabPage(intIndex);
    RekeySheets();
    // Deleting the last tab would leave the index past the end: no page shown.
    const int intCount = m_ptrSheetBar->CountTabs();
    // With three tabs and the last one (index 2) deleted, the count is 2 and the selection moves
    // to 1. With no tabs left the selection is not touched.
    if (intCount > 0 && m_ptrSheetBar->GetSelTab() >= intCount)
        m_ptrSheetBar->SetSelTab(intCount - 1);
    PostPaint();
}

void KvWorkbookView::DeleteAllSheets()
{
    if (!m_ptrSheetBar)
        return;
    // The count is taken once, before the loop, because each deleted sheet makes the bar shorter.
    // The loop therefore ends after that many rounds even if a round removes nothing.
    const int intCount = m_ptrSheetBar->CountTabs();
    for (int i = 0; i < intCount; ++i) {
        // OnSheetDelete_Click works on the selected tab, so the first tab is selected again in
        // every round.
        m_ptrSheetBar->SetSelTab(0);
        KvGui::KvTabPage* ptrPage = m_ptrSheetBar->GetSelTabPage();
        if (!ptrPage)
            continue;
        if (ptrPage->Get_strType() == kSheetPageType)
            OnSheetDelete_Click();
        else if (ptrPage->Get_strType() == kChartPageType)
            OnChartDelete_Click();
    }
}

void KvWorkbookView::OnSheetCut_Click()
{
    // The copy buffer stays: a Paste pastes what the last Copy took.
    if (KvSheetView* ptrSheet = SelectedSheet())
        ptrSheet->OnCut(nullptr);
}

void KvWorkbookView::OnSheetCopy_Click()
{
    KvSheetView* ptrSheet = SelectedSheet();
    if (!ptrSheet)
        return;
    // The old source must be let go before m_ptrCopySource is overwritten. Otherwise it would stay
    // connected, and its cells going would clear a copy taken from another sheet.
    ForgetCopiedCells();
    m_objCopySelection = *ptrSheet->GetSelection();
    // The buffer refers to the sheet's cells: it must let them go with them.
    m_ptrCopySource = ptrSheet;
    ptrSheet->m_sigCellsGoing.SlotConnect(this, &KvWorkbookView::ForgetCopiedCells);
}

// Copies formula, data and colour of the buffered block to the selected sheet, with the block's
// top left cell landing on the top left cell of that sheet's selection. The buffer is kept, so the
// same block can be pasted again.
void KvWorkbookView::OnSheetPaste_Click()
{
    if (!m_ptrSheetBar || m_objCopySelection.CountCells() <= 0)
        return;
    KvGui::KvTabPage* ptrPage = m_ptrSheetBar->AtTabPage(m_ptrSheetBar->GetSelTab());
    KvCellData* ptrSource = m_objCopySelection.Get_ptrTopLeft();
    const long lngRows = m_objCopySelection.CountRows();
    const long lngCols = m_objCopySelection.CountColumns();
    for (unsigned int i = 0; i < m_mapSheets.size(); ++i) {
        KvSheetView* ptrSheet = m_mapSheets.at(i);
        if (!ptrSheet)
            continue;
        KvCellData* ptrDest = ptrSheet->GetSelection()->Get_ptrTopLeft();
        // Only the sheet on the selected page receives cells. The null checks cover a sheet
        // without a selected cell as well as a buffer without a top left cell.
        if (ptrPage && ptrSheet->Get_ptrParent() == ptrPage && ptrDest && ptrSource && lngRows > 0 && lngCols > 0) {
            // The whole block is read before any cell is written: a block
            // pasted over its own source would otherwise read pasted cells.
            struct Taken {
                long lngRow, lngCol;
                std::string strFormula, strData;
                KvColor objColor;
            };
            // For example, a 2 x 2 block from R2C2 pasted at R3C3 sends R3C3 on to R4C4. Copying
            // cell by cell would first overwrite R3C3 with R2C2 and then carry that value to R4C4.
            std::vector<Taken> arrTaken;
            for (long r = 0; r < lngRows; ++r)
                for (long c = 0; c < lngCols; ++c) {
                    // The buffer is asked by the sheet's own row and column, not by offset. Where
                    // it has no cell nothing is taken, and the matching target cell keeps its
                    // content.
                    const KvCellData* ptrFrom = m_objCopySelection.GetCell(
                        static_cast<int>(ptrSource->m_lngRow + r), static_cast<int>(ptrSource->m_lngColumn + c));
                    if (ptrFrom)
                        arrTaken.push_back({ptrDest->m_lngRow + r, ptrDest->m_lngColumn + c, ptrFrom->m_strFormula,
                                            ptrFrom->m_strData, ptrFrom->m_objColor});
                }
            // Targets for which the sheet has no cell are skipped, so a block reaching past the
            // edge is cut off there.
            for (const Taken& objTaken : arrTaken)
                if (KvCellData* ptrTo = ptrSheet->GetCellPtr(objTaken.lngRow, objTaken.lngCol)) {
                    ptrTo->m_strFormula = objTaken.strFormula;
                    ptrTo->m_strData = objTaken.strData;
                    ptrTo->m_objColor = objTaken.objColor;
                }
        }
        // Runs for every sheet, not just the one pasted into, because a formula can name another
        // sheet and depend on the new cells.
        ptrSheet->EvaluateSheet();
    }
}

// Both the element's name and the stored m_strName are set here without regard to the name passed
// in. blnRecursive is handed on for the sheet map only. Returns 0 for a null element, otherwise 1.
int KvWorkbookView::Save(KEL::KelElement* ptrElement, std::string /*strName*/, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    ptrElement->Set_strName(kRootName);
    std::string strName = Get_strName();
    KEL::SetElementVal(ptrElement, "m_strName", strName, false);
    KEL::SetElementVal(ptrElement, "m_intNumSheets", m_intNumSheets, false);
    KEL::SetElementVal(ptrElement, "m_mapSheets", m_mapSheets, blnRecursive);
    return 1;
}

// Same as LoadDocument for callers that have no use for the reason; they still see -1 when the
// document is refused.
int KvWorkbookView::Load(KEL::KelElement* ptrElement, std::string /*strName*/)
{
    std::string strReason;
    return LoadDocument(ptrElement, strReason);
}

// Returns 1 when loaded, -1 when refused with strReason filled in, and 0 for a null element, where
// strReason is left as it was. The stored sheets are added behind those already in the workbook;
// nothing is cleared here.
int KvWorkbookView::LoadDocument(KEL::KelElement* ptrElement, std::string& strReason)
{
    if (!ptrElement)
        return 0;
    const std::vector<KEL::KelElement*> vecItems = SheetItems(ptrElement->GetSubElement("m_mapSheets"));
    // Everything is checked before the first sheet is made: a refusal
    // halfway would leave half a workbook.
    if (!m_ptrSheetBar && !vecItems.empty()) {
        strReason = "the workbook has no sheet bar";
        return -1;
    }
    // The sheets already open count too: with MAX_SHEETS - 1 of them, a document with two sheets
    // is refused.
    if (m_mapSheets.size() + vecItems.size() > static_cast<size_t>(MAX_SHEETS)) {
        strReason = "a workbook holds at most " + std::to_string(MAX_SHEETS) + " sheets";
        return -1;
    }
    for (size_t i = 0; i < vecItems.size(); ++i) {
        KEL::KelElement* ptrSheet = vecItems[i]->GetSubElement("m_objSheet");
        std::string strSheetReason;
        // An item without an m_objSheet element passes the check and later becomes an empty sheet
        // with the defaults of CreateSheet. Numbers in the reason start at 1.
        if (ptrSheet && !KvSheetView::CheckElement(ptrSheet, strSheetReason)) {
            strReason = "sheet " + std::to_string(i + 1) + ": " + strSheetReason;
            return -1;
        }
    }
    std::string strName;
    // The workbook keeps its present name when the document has none to read.
    if (KEL::GetElementVal(ptrElement, "m_strName", strName) == 1)
        Set_strName(strName);
    KEL::GetElementVal(ptrElement, "m_intNumSheets", m_intNumSheets);
    for (KEL::KelElement* ptrItem : vecItems) {
        KvSheetView* ptrSheet = CreateSheet();
        if (!ptrSheet)
            break;
        if (KEL::KelElement* ptrSheetElement = ptrItem->GetSubElement("m_objSheet"))
            ptrSheet->Load(ptrSheetElement, "m_objSheet");
    }
    return 1;
}

// Builds the whole text in memory before the file is touched, so a failure to form it leaves the
// file on disk as it was. Errors are reported here, and callers need only look at the result.
bool KvWorkbookView::WriteWorkbook(const std::string& strPath)
{
    KEL::KelElement objRoot;
    Save(&objRoot, kRootName, true);
    std::string strText;
    std::string strError;
    if (KEL::KelXDLWriter().SaveXDLTree(&objRoot, strText, true) < 0)
        strError = "the document could not be written as text";
    else if (WriteDocumentFile(strPath, strText, strError))
        return true;
    ReportDocumentError(strPath, strError);
    return false;
}

void KvWorkbookView::OnFileNew_Click()
{
    DeleteAllSheets();
    // A Save after New asks for a file: it must not replace the last one.
    m_strFilePath.clear();
}

void KvWorkbookView::OnFileOpen_Click()
{
    KvGui::KvFileOpenDialog objDialog;
    AddWorkbookFilters(objDialog);
    objDialog.Set_ptrParent(this);
    if (objDialog.Exec() <= 0)
        return;
    const std::string strPath = objDialog.Get_strFilePath();
    std::string strText;
    std::string strError;
    KEL::KelElement objRoot;
    // The order is read, parse, load, and the first failure stops the chain, so strError holds the
    // reason of the step that failed.
    if (!ReadDocumentFile(strPath, strText, strError) || !ParseDocument(strText, kRootName, objRoot, strError) ||
        LoadDocument(&objRoot, strError) != 1) {
        ReportDocumentError(strPath, strError);
        return;
    }
    // Only a file read in full becomes the workbook's file.
    Set_strFilePath(strPath);
}

// A workbook that has no file yet is sent to the Save As dialog; one that has is written to its
// path without asking.
void KvWorkbookView::OnFileSave_Click()
{
    if (m_strFilePath.empty())
        OnFileSaveAs_Click();
    else
        WriteWorkbook(m_strFilePath);
}

void KvWorkbookView::OnFileSaveAs_Click()
{
    KvGui::KvFileSaveDialog objDialog;
    AddWorkbookFilters(objDialog);
    objDialog.Set_ptrParent(this);
    if (objDialog.Exec() <= 0)
        return;
    const std::string strPath = objDialog.Get_strFilePath();
    // The path changes only after a successful write, so after a failure the next Save still goes
    // to the earlier file, or asks again if there was none.
    if (WriteWorkbook(strPath))
        Set_strFilePath(strPath);
}

void KvWorkbookView::OnFilePrint_Click() {}

void KvWorkbookView::OnChartDelete_Click() {}

void KvWorkbookView::Set_strFilePath(const std::string& strFilePath)
{
    m_strFilePath = strFilePath;
    // Taking on a path also marks the view as modified, whether it follows an open or a save.
    SetModified(true);
}

int KvWorkbookView::HandleEvent(KvCore::KvEvent*) { return 0; }

// Raises the right and bottom edges to at least 500 and lays out both bars from the result. A
// frame ending at 300, 800 becomes 500, 800: the ribbon takes y 0 to 75 and the sheet bar 75 to
// 800, both 500 wide.
void KvWorkbookView::Set_objFrame(const KvRectI& objFrame)
{
    KvRectI objOwn = objFrame;
    if (objOwn.xMax < 500)
        objOwn.xMax = 500;
    if (objOwn.yMax < 500)
        objOwn.yMax = 500;
    KvGui::KvFrame::Set_objFrame(objOwn);
    if (m_ptrRibbonBar) {
        m_ptrRibbonBar->Set_objFrame(KvRectI(0, objOwn.xMax, 0, 75));
        m_ptrRibbonBar->UpdateGeometry();
    }
    if (m_ptrSheetBar) {
        m_ptrSheetBar->Set_objFrame(KvRectI(0, objOwn.xMax, 75, objOwn.yMax));
        m_ptrSheetBar->UpdateGeometry();
    }
    PostPaint();
}

int KvWorkbookView::OnPaint(KvCore::KvPainter* ptrPainter)
{
    for (unsigned int i = 0; i < m_mapSheets.size(); ++i) {
        KvSheetView* ptrSheet = m_mapSheets.at(i);
        // The tab text is copied from the sheet's name at each paint, before the base class draws,
        // so a renamed or loaded sheet needs no other step to show its name.
        if (KvCore::KvWidget* ptrPage = ptrSheet ? ptrSheet->GetParentWidget() : nullptr)
            ptrPage->Set_strText(ptrSheet->Get_strName());
    }
    KvGui::KvFrame::OnPaint(ptrPainter);
    return 1;
}

KvCore::KvWidget* KvWorkbookView::SetFocusWidget(const KvCore::KvPoint3DI& objPoint)
{
    // Names KvWidget's version outright, so anything KvFrame might do in its own is passed over.
    return KvCore::KvWidget::SetFocusWidget(objPoint);
}

} // namespace KvCalc
} // namespace KV
