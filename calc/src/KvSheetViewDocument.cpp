// The sheet view's menus, its document element and the file commands.
#include "kvcalc/KvSheetView.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "KvDocumentFile.h"
#include "kelbase/KelElement.h"
#include "kelbase/KelElementVal.h"
#include "kelbase/KelXDLWriter.h"
#include "kvcalc/KvCalcCell.h"
#include "kvcalc/KvCellData.h"
#include "kvcalc/KvCellProperties.h"
#include "kvcalc/KvSheetProperties.h"
#include "kvgui/KvAction.h"
#include "kvgui/KvColorDialog.h"
#include "kvgui/KvFileOpenDialog.h"
#include "kvgui/KvFileSaveDialog.h"

namespace KV {
namespace KvCalc {

namespace {

// Save names the root element with this and OnSheetLoad_Triggered hands the same text to
// ParseDocument, so writing and reading share one root name.
const char* const s_szSheetRoot = "m_objSheet";

// The caller has to keep the returned pointer: InitializeActions later connects the handlers
// through it.
KvGui::KvAction* AddEntry(KvGui::KvMenu& objMenu, const char* szText)
{
    auto* ptrAction = new KvGui::KvAction(&objMenu);
    ptrAction->Set_objBackBrush(KvCore::KvBrush(KvCore::KvColor(200, 200, 200, 255), KvCore::SolidPattern));
    ptrAction->Set_strText(szText);
    objMenu.AddAction(ptrAction);
    return ptrAction;
}

// A stored count: present, a whole number (white space around it aside)
// and within 32 bits. The archive's own reader clamps and takes prefixes,
// which would turn a foreign or damaged count into some other size.
bool ReadCount(KEL::KelElement* ptrParent, const char* szName, long& lngCount)
{
    KEL::KelElement* ptrElement = ptrParent->GetSubElement(szName);
    if (!ptrElement)
        return false;
    const std::string strText = ptrElement->Get_strValue();
    const char* szStart = strText.c_str();
    char* szEnd = nullptr;
    // strtoll sets errno on overflow but does not reset it on success, so a stale ERANGE would
    // make a good count look out of range.
    errno = 0;
    const long long llngValue = std::strtoll(szStart, &szEnd, 10);
    // Text without digits, the empty text included, leaves szEnd at the start. The 32-bit test
    // comes before the cast because long has only 32 bits on Windows: 3000000000 fits llngValue
    // but is refused here.
    if (szEnd == szStart || errno == ERANGE || llngValue < INT32_MIN || llngValue > INT32_MAX)
        return false;
    // strtoll stops at the first character it cannot use, so the rest decides: "12 " passes, while
    // "12.5" and "12abc" stop at '.' and 'a' and are refused.
    for (; *szEnd; ++szEnd) {
        if (*szEnd != ' ' && *szEnd != '\t' && *szEnd != '\r' && *szEnd != '\n')
            return false;
    }
    // The caller's variable is written on success only; a refused count leaves it as it was.
    lngCount = static_cast<long>(llngValue);
    return true;
}

// The mark may stand anywhere in the name, not just at its start. CheckElement and Load both go by
// this test, so the items counted are the same ones that are read.
bool IsItemName(const std::string& strName) { return strName.find("IT_") != std::string::npos; }

// Runs a file dialog with the sheet documents' filters; the chosen path,
// or empty when it was cancelled or failed.
template <class Dialog>
std::string ChooseSheetFile(KvSheetView* ptrSheet)
{
    Dialog objDialog(nullptr);
    objDialog.AddFilter("All", "*");
    objDialog.AddFilter("KvSheet", "xml");
    objDialog.Set_ptrParent(ptrSheet);
    // Zero and negative results both come back as an empty path, on which the save and load
    // handlers return without a message.
    if (objDialog.Exec() <= 0)
        return std::string();
    return objDialog.Get_strFilePath();
}

} // namespace

// Repeated calls are harmless to the menus and the editor, since each part is made only while its
// pointer is null. It has to run before InitializeActions, which connects the actions made here.
void KvSheetView::InitializeControls()
{
    if (!m_ptrCellEditor) {
        m_ptrCellEditor = new KvCalcCell(this);
        m_ptrCellEditor->Hide();
    }
    // The save action stands for all seven: they are made together, so once it exists a second
    // pass would only double the menu entries.
    if (m_ptrSaveAction)
        return;
    m_ptrSaveAction = AddEntry(m_objSheetMenu, "SAVE");
    m_ptrLoadAction = AddEntry(m_objSheetMenu, "Load");
    m_ptrPrintAction = AddEntry(m_objSheetMenu, "Print");
    m_ptrSheetPropAction = AddEntry(m_objSheetMenu, "Properties");
    m_ptrCellPropAction = AddEntry(m_objCellMenu, "Properties");
    m_ptrBackgroundAction = AddEntry(m_objCellMenu, "Background");
    m_ptrCalcVisAction = AddEntry(m_objCellMenu, "Calc Vis");
}

// Ties each menu action to its handler. An action that InitializeControls has not yet made is
// still null and is passed over, so it would stay without a handler.
void KvSheetView::InitializeActions()
{
    using Handler = void (KvSheetView::*)();
    const std::pair<KvGui::KvAction*, Handler> arrEntries[] = {
        {m_ptrSaveAction, &KvSheetView::OnSheetSave_Triggered},
        {m_ptrLoadAction, &KvSheetView::OnSheetLoad_Triggered},
        {m_ptrPrintAction, &KvSheetView::OnSheetPrint_Triggered},
        {m_ptrSheetPropAction, &KvSheetView::OnSheetProps_Triggered},
        {m_ptrCellPropAction, &KvSheetView::OnCellProps_Triggered},
        {m_ptrBackgroundAction, &KvSheetView::OnCellBackgnd_Triggered},
        {m_ptrCalcVisAction, &KvSheetView::OnCellCalcVis_Triggered},
    };
    for (const auto& objEntry : arrEntries) {
        if (objEntry.first)
            objEntry.first->m_sigTriggered.SlotConnect(this, objEntry.second);
    }
}

// ---- the sheet element ----

int KvSheetView::Save(KEL::KelElement* ptrElement, std::string /*strName*/, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    // The element is renamed here whatever the caller called it, and the name parameter is not
    // used.
    ptrElement->Set_strName(s_szSheetRoot);
    std::string strName = Get_strName();
    std::string strText = Get_strText();
    // These names are the file format. Load and CheckElement look for the same strings, so a name
    // changed here has to change there too, and documents already written still carry the old one.
    KEL::SetElementVal(ptrElement, "m_strName", strName, false);
    KEL::SetElementVal(ptrElement, "m_strText", strText, false);
    KEL::SetElementVal(ptrElement, "m_lngRowCount", m_lngRowCount, false);
    KEL::SetElementVal(ptrElement, "m_lngColCount", m_lngColCount, false);
    KEL::SetElementVal(ptrElement, "m_intNumFixedRows", m_intNumFixedRows, false);
    KEL::SetElementVal(ptrElement, "m_intNumFixedCols", m_intNumFixedCols, false);
    KEL::SetElementVal(ptrElement, "m_intDefCellWidth", m_intDefCellWidth, false);
    KEL::SetElementVal(ptrElement, "m_intDefCellHeight", m_intDefCellHeight, false);
    KEL::SetElementVal(ptrElement, "m_blnEditable", m_blnEditable, false);
    KEL::SetElementVal(ptrElement, "m_blnFixedRowSel", m_blnFixedRowSel, false);
    KEL::SetElementVal(ptrElement, "m_blnFixedColSel", m_blnFixedColSel, false);
    KEL::SetElementVal(ptrElement, "m_objBackBrush", m_objBackBrush, true);
    // Only the cells follow the caller's flag; the brush above passes true in any case.
    KEL::SetElementVal(ptrElement, "m_mapCells", m_mapCells, blnRecursive);
    return 1;
}

// Decides whether Load can take the element, changing nothing but strReason, which is filled on
// each refusal. Load relies on it having passed: it reads the counts again without testing the
// results and sizes the sheet from them.
bool KvSheetView::CheckElement(KEL::KelElement* ptrElement, std::string& strReason)
{
    long lngRows = 0;
    long lngCols = 0;
    if (!ptrElement || !ReadCount(ptrElement, "m_lngRowCount", lngRows) ||
        !ReadCount(ptrElement, "m_lngColCount", lngCols)) {
        strReason = "its row or column count is missing or not a number";
        return false;
    }
    // Load raises both counts to at least 5 in the same way, so the limit is tested on the size
    // that will really be made: -3 by 2 counts as 5 by 5, or 25 cells. The product is taken in 64
    // bits because 100000 by 100000 would overflow 32.
    const int64_t lngCells = static_cast<int64_t>(std::max(lngRows, 5L)) * static_cast<int64_t>(std::max(lngCols, 5L));
    if (lngCells > MAX_CELLS) {
        strReason = "it holds more than " + std::to_string(MAX_CELLS) + " cells";
        return false;
    }
    KEL::KelElement* ptrCells = ptrElement->GetSubElement("m_mapCells");
    // A document without a cell list is valid and counts as having no items.
    const long lngElements = ptrCells ? ptrCells->CountSubElements() : 0;
    int64_t lngItems = 0;
    for (long i = 0; i < lngElements; ++i) {
        // The name test comes first, so other elements do not raise the count. A 5 by 5 sheet
        // accepts 25 items and is refused at the 26th.
        if (IsItemName(ptrCells->GetSubElement(static_cast<unsigned int>(i))->Get_strName()) && ++lngItems > lngCells) {
            strReason = "it stores more cells than it has";
            return false;
        }
    }
    return true;
}

// Returns 0 for a null element, -1 for a refused one and 1 once loaded. The properties come first,
// then the new size, then the cells, because GetCellPtr has to look up each stored key in the
// resized sheet.
int KvSheetView::Load(KEL::KelElement* ptrElement, std::string /*strName*/)
{
    if (!ptrElement)
        return 0;
    // Everything is checked before anything changes: a document this sheet
    // cannot hold leaves the sheet as it was.
    std::string strReason;
    if (!CheckElement(ptrElement, strReason))
        return -1;
    long lngRows = 0;
    long lngCols = 0;
    ReadCount(ptrElement, "m_lngRowCount", lngRows);
    ReadCount(ptrElement, "m_lngColCount", lngCols);
    // This floor must stay equal to the one in CheckElement, or the size made would differ from
    // the size checked.
    lngRows = std::max(lngRows, 5L);
    lngCols = std::max(lngCols, 5L);
    KEL::KelElement* ptrCells = ptrElement->GetSubElement("m_mapCells");
    const long lngElements = ptrCells ? ptrCells->CountSubElements() : 0;

    std::string strText;
    // Both reads share strText, so each result is used only when the read returns 1. Otherwise a
    // failed read of the text could hand on the name left from the read before.
    if (KEL::GetElementVal(ptrElement, "m_strName", strText) == 1)
        Set_strName(strText);
    if (KEL::GetElementVal(ptrElement, "m_strText", strText) == 1)
        Set_strText(strText);
    KEL::GetElementVal(ptrElement, "m_intNumFixedRows", m_intNumFixedRows);
    KEL::GetElementVal(ptrElement, "m_intNumFixedCols", m_intNumFixedCols);
    KEL::GetElementVal(ptrElement, "m_intDefCellWidth", m_intDefCellWidth);
    KEL::GetElementVal(ptrElement, "m_intDefCellHeight", m_intDefCellHeight);
    KEL::GetElementVal(ptrElement, "m_blnEditable", m_blnEditable);
    KEL::GetElementVal(ptrElement, "m_blnFixedRowSel", m_blnFixedRowSel);
    KEL::GetElementVal(ptrElement, "m_blnFixedColSel", m_blnFixedColSel);
    KEL::GetElementVal(ptrElement, "m_objBackBrush", m_objBackBrush);
    // The size was checked above, so the fresh sheet is made.
    Resize(lngRows, lngCols);
    if (!ptrCells)
        return 1;
    // One temporary, blanked before each item, reads every cell: a cell
    // made per item would build an evaluator each time.
    KvCellData objRead(nullptr);
    // Taken before any item is read, so that assigning it wipes all that the last item left in
    // objRead.
    const KvCellData objBlank(objRead);
    for (long i = 0; i < lngElements; ++i) {
        KEL::KelElement* ptrItem = ptrCells->GetSubElement(static_cast<unsigned int>(i));
        if (!IsItemName(ptrItem->Get_strName()))
            continue;
        KEL::Kel2DIndex objKey;
        // A key that cannot be read stays at 0, 0 and is then dropped by the zero test below,
        // instead of carrying a random position.
        objKey.m_lngX = 0;
        objKey.m_lngY = 0;
        KEL::GetElementVal(ptrItem, "m_objKey", objKey);
        // X holds the row and Y the column: key (2, 3) goes to row 2, column 3. Should two items
        // share a key, the later one wins.
        KvCellData* ptrCell = GetCellPtr(objKey.m_lngX, objKey.m_lngY);
        // Items in row 0 or column 0 are passed over, as are keys for which the sheet has no cell.
        if (objKey.m_lngX == 0 || objKey.m_lngY == 0 || !ptrCell)
            continue;
        // Without this, a field absent from the item could keep the value of the item before it.
        // An item with no m_objValue therefore blanks its cell.
        objRead = objBlank;
        if (KEL::KelElement* ptrValue = ptrItem->GetSubElement("m_objValue"))
            objRead.Load(ptrValue, "m_objValue");
        *ptrCell = objRead;
    }
    return 1;
}

// ---- the menus' handlers ----

void KvSheetView::OnSheetSave_Triggered()
{
    const std::string strPath = ChooseSheetFile<KvGui::KvFileSaveDialog>(this);
    if (strPath.empty())
        return;
    KEL::KelElement objRoot;
    // The whole document is built as a tree and then as text in memory before WriteDocumentFile is
    // called.
    Save(&objRoot, s_szSheetRoot, true);
    std::string strText;
    KEL::KelXDLWriter objWriter;
    objWriter.SaveXDLTree(&objRoot, strText, true);
    std::string strError;
    if (!WriteDocumentFile(strPath, strText, strError))
        ReportDocumentError(strPath, strError);
}

void KvSheetView::OnSheetLoad_Triggered()
{
    const std::string strPath = ChooseSheetFile<KvGui::KvFileOpenDialog>(this);
    if (strPath.empty())
        return;
    std::string strText;
    std::string strError;
    KEL::KelElement objRoot;
    // Parsing is tried only after the read succeeded, and either step puts its reason into the
    // same strError.
    if (!ReadDocumentFile(strPath, strText, strError) || !ParseDocument(strText, s_szSheetRoot, objRoot, strError)) {
        ReportDocumentError(strPath, strError);
        return;
    }
    // Both 0 and -1 count as failure. Load refuses before it changes anything, so the sheet on
    // screen is still the old one and needs no update.
    if (Load(&objRoot, s_szSheetRoot) != 1) {
        ReportDocumentError(strPath, "no sheet of a size or content this sheet can hold");
        return;
    }
    Update();
}

void KvSheetView::OnSheetPrint_Triggered() {}

void KvSheetView::OnSheetProps_Triggered()
{
    KvSheetProperties objDialog(nullptr);
    objDialog.Set_ptrSheet(this);
    objDialog.Set_blnModal(true);
    objDialog.OnUpdateData();
    objDialog.Exec();
    // The result of Exec is not looked at, so the geometry is worked out again however the dialog
    // was closed.
    UpdateSheetCellGeometry();
    PostPaint();
}

void KvSheetView::OnCellProps_Triggered()
{
    // Only the top-left cell is edited, even when a whole range is selected.
    KvCellData* ptrCell = m_objSelection.Get_ptrTopLeft();
    if (!ptrCell)
        return;
    KvCellProperties objDialog(nullptr);
    objDialog.Set_ptrCell(ptrCell);
    objDialog.Set_ptrSheet(this);
    objDialog.Set_blnModal(true);
    objDialog.OnUpdateData();
    objDialog.Exec();
    UpdateSheetCellGeometry();
    PostPaint();
}

void KvSheetView::OnCellBackgnd_Triggered()
{
    KvGui::KvColorDialog objDialog(nullptr);
    objDialog.Set_blnModal(true);
    if (objDialog.Exec() == 0)
        return;
    const KvCore::KvColor objColor = objDialog.Get_objSelColor();
    const long lngCount = m_objSelection.CountCells();
    for (long i = 0; i < lngCount; ++i) {
        // This GetCell takes a position in the selection's list, from 0 to the count less one,
        // unlike the form taking a row and a column.
        if (KvCellData* ptrCell = m_objSelection.GetCell(static_cast<int>(i)))
            ptrCell->m_objColor = objColor;
    }
}

void KvSheetView::OnCellCalcVis_Triggered()
{
    KvCellData* ptrCell = m_objSelection.Get_ptrTopLeft();
    if (!ptrCell)
        return;
    // The cell has to be set first, because the evaluation takes no argument and works on the
    // visualizer's own cell.
    m_objVisualizer.Set_ptrCell(ptrCell);
    m_objVisualizer.OnEvaluate_Clicked();
    m_objVisualizer.Show();
}

} // namespace KvCalc
} // namespace KV
