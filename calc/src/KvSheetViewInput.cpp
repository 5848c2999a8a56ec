// The sheet view's answers to the user: selecting with the mouse, the
// in-cell editor and the formula line, and the clipboard shortcuts.
#include "kvcalc/KvSheetView.h"

#include "kvgui/KvClipboardText.h"
#include "kvcalc/KvCalcCell.h"
#include "kvcalc/KvCellData.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvMath.h"
#include "kvgui/KvAsyncKey.h"
#include "kvplatform/win32.h"

namespace KV {
namespace KvCalc {

using KvCore::KvEvent;
using KvCore::KvPoint3DI;
using KvCore::KvRectI;

namespace {

// Typed text into a cell: empty clears it without evaluating; a formula
// leaves the data to the evaluation; a plain text is both.
bool ApplyEditText(KvCellData& objCell, const std::string& strText)
{
    // The return value tells the caller whether to evaluate the sheet. "12" sets formula and data
    // to "12" and gives true; "=1+2" sets only the formula, and the data keeps its old value until
    // the evaluation.
    objCell.m_strFormula = strText;
    if (strText.empty()) {
        objCell.m_strData.clear();
        return false;
    }
    // The empty text has already returned, so there is a first character to test.
    if (strText[0] != '=')
        objCell.m_strData = strText;
    return true;
}

// Ends a drag the editor started (its capture and button state) by handing
// it a release; the release's place is not read.
void EndEditorDrag(KvCalcCell& objEditor)
{
    KvEvent objRelease;
    objRelease.m_objType = KvCore::MouseLeftRelease;
    objEditor.HandleEvent(&objRelease);
}

// Both corners are used without a null test, so callers must first make sure that the selection
// has a top-left and a bottom-right cell. Rows 2 to 4 with columns 1 to 2 give up to six calls; a
// rectangle turned inside out gives none.
void ForEachSelected(KvSheetView& objSheet, void (*ptrAction)(KvCellData&))
{
    KvSheetSelection* ptrSel = objSheet.GetSelection();
    KvCellData* ptrTopLeft = ptrSel->Get_ptrTopLeft();
    KvCellData* ptrBottomRight = ptrSel->Get_ptrBottomRight();
    for (long r = ptrTopLeft->m_lngRow; r <= ptrBottomRight->m_lngRow; ++r)
        for (long c = ptrTopLeft->m_lngColumn; c <= ptrBottomRight->m_lngColumn; ++c)
            if (KvCellData* ptrCell = ptrSel->GetCell(static_cast<int>(r), static_cast<int>(c)))
                ptrAction(*ptrCell);
}

// The selection as clipboard text; false when there is nothing to copy (no
// top-left cell, or a rectangle turned inside out).
bool SelectionText(KvSheetSelection& objSel, std::string& strText)
{
    // Copies each cell's data, not its formula, with tabs between columns and a newline after each
    // row: a 2 by 2 block holding 1, 2, 3 and 4 becomes "1\t2\n3\t4\n".
    KvCellData* ptrTopLeft = objSel.Get_ptrTopLeft();
    KvCellData* ptrBottomRight = objSel.Get_ptrBottomRight();
    if (!ptrTopLeft)
        return false;
    strText.clear();
    if (ptrBottomRight) {
        if (ptrBottomRight->m_lngRow < ptrTopLeft->m_lngRow || ptrBottomRight->m_lngColumn < ptrTopLeft->m_lngColumn)
            return false;
        for (long r = ptrTopLeft->m_lngRow; r <= ptrBottomRight->m_lngRow; ++r) {
            for (long c = ptrTopLeft->m_lngColumn; c <= ptrBottomRight->m_lngColumn; ++c) {
                // A missing cell adds no text but keeps its tab, so the columns after it stay in
                // line.
                if (KvCellData* ptrCell = objSel.GetCell(static_cast<int>(r), static_cast<int>(c)))
                    strText += ptrCell->m_strData;
                if (c < ptrBottomRight->m_lngColumn)
                    strText += '\t';
            }
            if (r < ptrBottomRight->m_lngRow)
                strText += '\n';
        }
    } else {
        strText = ptrTopLeft->m_strData;
    }
    // Ends the last row, or the single cell. OnPaste takes this newline as the end of a field and
    // writes nothing after it.
    strText += '\n';
    return true;
}

// 1 when the selection's text is on the clipboard.
int CopySelection(KvSheetView& objSheet)
{
    std::string strText;
    // Nothing to copy leaves another program's text where it is.
    if (!SelectionText(*objSheet.GetSelection(), strText) || !KvGui::StoreRootWindow(objSheet))
        return 0;
    // The window id is read only after StoreRootWindow has succeeded.
    return KvGui::WriteClipboardText(objSheet.Get_winID(), strText);
}

void ClearContent(KvCellData& objCell)
{
    objCell.m_strData.clear();
    objCell.m_strFormula.clear();
}

// Cutting a range also resets the background to white, whereas ClearContent leaves the colour
// alone.
void ClearCutCell(KvCellData& objCell)
{
    ClearContent(objCell);
    objCell.m_objColor = KvCore::KvColor(255, 255, 255, 255);
}

} // namespace

// Goes through the cells in index order and returns the first whose rectangle holds the point. The
// point must be in grid coordinates, with the view's offset and the bar height already taken off,
// as HandleEvent does.
KvCellData* KvSheetView::GetCellFromPt(KvPoint3DI objPoint)
{
    const long lngCount = CountCells();
    for (long i = 0; i < lngCount; ++i) {
        KvCellData* ptrCell = AtCellPtr(i);
        if (ptrCell && ptrCell->m_objRect.Contains(objPoint))
            return ptrCell;
    }
    return nullptr;
}

// Mouse events are settled inside the switch; only key presses leave it and reach the code below.
// There Control shortcuts come first, then the open editor, then Return to open one.
int KvSheetView::HandleEvent(KvEvent* ptrEvent)
{
    m_blnShiftDown = KvGui::IsAsyncKeyDown(VK_SHIFT);
    if (!ptrEvent)
        return 0;
    const KvPoint3DI objOffset = RequestOffset();
    // From window to grid: with an offset of 40 and a bar of 30, an event at y 130 gives 90 here
    // and 60 once the bar is taken off.
    KvPoint3DI objHit(gRound(ptrEvent->m_objPos.x) - objOffset.x,
                      gRound(ptrEvent->m_objPos.y) - objOffset.y, 0);
    if (CountCells() > 0)
        objHit.y -= m_intBarHeight;
    // The editor lies in grid coordinates: its events move up by the bar once.
    KvEvent objEditorEvent(*ptrEvent);
    // Only the bar is removed from this copy; unlike objHit, it still contains the view's offset.
    objEditorEvent.m_objPos.y -= m_intBarHeight;

    switch (ptrEvent->m_objType) {
    case KvCore::MouseLeftPress: {
        // A press inside the open editor belongs to its text and leaves the selection alone.
        if (m_blnCellEditing && m_ptrCellEditor && m_ptrCellEditor->Get_objFrame().Contains(objHit)) {
            m_ptrCellEditor->HandleEvent(&objEditorEvent);
            return 1;
        }
        bool blnRepaint = false;
        if (m_blnCellEditing && m_ptrCellEditor) {
            // A press elsewhere closes the editor without going through ApplyEditText, so the cell
            // keeps its former content. The drag is ended while the editor still has its frame and
            // text.
            EndEditorDrag(*m_ptrCellEditor);
            m_ptrCellEditor->Set_objFrame(KvRectI());
            m_ptrCellEditor->SetTextString("");
            m_ptrCellEditor->ClearFocus(nullptr);
            m_blnCellEditing = false;
            blnRepaint = true;
        }
        KvCellData* ptrCell = GetCellFromPt(objHit);
        if (m_blnShiftDown) {
            // A Shift press keeps the top-left cell and moves only the other corner. Where no cell
            // is hit that corner stays null, and copy, cut and delete then act on the top-left
            // cell alone.
            m_objSelection.Set_ptrBottomRight(nullptr);
            if (ptrCell) {
                m_objSelection.Set_ptrBottomRight(ptrCell);
                m_objSelection.GetSelectedRange();
                m_sigSelectionChanged.Emit();
                blnRepaint = true;
            }
        } else {
            // This has to be worked out before ClearSelection, since the old selection's count is
            // needed to know whether there is a highlight to remove.
            blnRepaint = blnRepaint || m_objSelection.CountCells() > 0 || ptrCell;
            m_objSelection.ClearSelection();
            m_objSelection.Set_ptrTopLeft(nullptr);
            m_objSelection.Set_ptrBottomRight(nullptr);
            if (ptrCell) {
                m_objSelection.Set_ptrTopLeft(ptrCell);
                m_objSelection.AddSelIndex(ptrCell);
                m_sigSelectionChanged.Emit();
                // The formula line shows what was typed if there is a formula, and the data
                // otherwise.
                m_objFormulaEdit.SetTextString(ptrCell->m_strFormula.empty() ? ptrCell->m_strData
                                                                             : ptrCell->m_strFormula);
                m_objVisualizer.Set_ptrCell(ptrCell);
                m_objVisualizer.OnEvaluate_Clicked();
            }
        }
        if (blnRepaint)
            PostPaint();
        return 1;
    }
    case KvCore::MouseMove:
    case KvCore::MouseLeftRelease:
        // The rest of a drag that began in the editor.
        if (m_blnCellEditing && m_ptrCellEditor)
            return m_ptrCellEditor->HandleEvent(&objEditorEvent);
        return 0;
    case KvCore::MouseLeftDoubleClick:
        // The editor opens on the selected top-left cell; the cell under the pointer is not looked
        // up here.
        if (KvCellData* ptrCell = m_objSelection.Get_ptrTopLeft())
            OpenCellEditor(ptrCell, &objEditorEvent);
        return 1;
    case KvCore::KeyPress:
        break;
    default:
        return 0;
    }

    const int intKey = static_cast<int>(ptrEvent->m_objKey);
    // Tested before the editor gets the key, so these shortcuts act on the sheet's selection even
    // during a cell edit. Other Control combinations do nothing here but still return 1.
    if (ptrEvent->m_intModifiers & KvCore::ControlModifier) {
        switch (intKey) {
        case 'C':
            OnCopy(ptrEvent);
            break;
        case 'X':
            OnCut(ptrEvent);
            break;
        case 'V':
            OnPaste(ptrEvent);
            break;
        case VK_DELETE:
            OnDelete(ptrEvent);
            break;
        default:
            break;
        }
        return 1;
    }
    if (m_blnCellEditing && m_ptrCellEditor) {
        // Return, Up and Down go to the editor first and then end the edit, while other keys
        // return 0 and leave it open. Escape skips the editor and goes straight to the ending
        // below.
        if (intKey != VK_ESCAPE) {
            KvCore::KvWidget::SetTopWidget(m_ptrCellEditor);
            m_ptrCellEditor->HandleEvent(ptrEvent);
            if (intKey != VK_RETURN && intKey != VK_UP && intKey != VK_DOWN)
                return 0;
        }
        // EndCellEdit does not touch this flag, so it has to be cleared here.
        m_blnCellEditing = false;
        EndCellEdit();
        KvCore::KvWidget::SetTopWidget(nullptr);
        return 1;
    }
    // Reached only when no edit is open, so Return both opens and closes the editor.
    if (intKey == VK_RETURN) {
        if (KvCellData* ptrCell = m_objSelection.Get_ptrTopLeft()) {
            const KvPoint3DI objOrigin = GetCellOrigin(ptrCell->m_lngRow, ptrCell->m_lngColumn);
            KvEvent objPress;
            objPress.m_objType = KvCore::MouseLeftPress;
            // The press is made up at the cell's origin in the coordinates that objEditorEvent
            // uses: the offset is included and the bar is not.
            objPress.m_objPos.x = objOrigin.x + objOffset.x;
            objPress.m_objPos.y = objOrigin.y + objOffset.y;
            OpenCellEditor(ptrCell, &objPress);
            return 1;
        }
    }
    return 0;
}

// Expects the event in the editor's coordinates, with the bar already taken off. Text, frame and
// cursor are set before the event is passed on, because the press places the caret within them.
void KvSheetView::OpenCellEditor(KvCellData* ptrCell, KvEvent* ptrEvent)
{
    if (!m_ptrCellEditor)
        return;
    m_blnCellEditing = true;
    // The editor starts from the formula, not from the evaluated data, so that a formula can be
    // edited further.
    m_ptrCellEditor->SetTextString(ptrCell->m_strFormula);
    m_ptrCellEditor->Set_objFrame(ptrCell->m_objRect);
    m_ptrCellEditor->SetVisible(true);
    m_ptrCellEditor->Set_lngCursor(0);
    KvCore::KvWidget::SetTopWidget(m_ptrCellEditor);
    // The opening press places the caret; it starts no drag.
    m_ptrCellEditor->HandleEvent(ptrEvent);
    EndEditorDrag(*m_ptrCellEditor);
    PostPaint();
}

void KvSheetView::EndCellEdit()
{
    // StoreRootWindow is tried only when there is no window id yet; if that fails too, there is no
    // window whose caret could be hidden.
    if (m_winID || KvGui::StoreRootWindow(*this))
        HideCaret(m_winID);
    // The text goes to the cell selected at this moment, and it must be fetched before the editor
    // is emptied below.
    if (KvCellData* ptrCell = m_objSelection.Get_ptrTopLeft())
        if (m_ptrCellEditor && ApplyEditText(*ptrCell, m_ptrCellEditor->GetTextString()))
            EvaluateSheet();
    if (m_ptrCellEditor) {
        // Enter during a drag in the editor leaves no capture behind.
        EndEditorDrag(*m_ptrCellEditor);
        m_ptrCellEditor->Set_objFrame(KvRectI());
        m_ptrCellEditor->SetTextString("");
        m_ptrCellEditor->Set_lngCursor(0);
    }
    PostPaint();
}

// Follows the same rules as the in-cell editor through ApplyEditText, but leaves the text standing
// in the formula line.
void KvSheetView::EndFormulaEdit()
{
    KvCellData* ptrCell = m_objSelection.Get_ptrTopLeft();
    if (!ptrCell)
        return;
    if (ApplyEditText(*ptrCell, m_objFormulaEdit.GetTextString()))
        EvaluateSheet();
    PostPaint();
}

KvCore::KvWidget* KvSheetView::SetFocusWidget(const KvPoint3DI& objPoint)
{
    const KvPoint3DI objOffset = RequestOffset();
    // Only the view's offset is removed, not the bar height, so this point is not the grid point
    // that GetCellFromPt expects.
    const KvPoint3DI objQ(objPoint.x - objOffset.x, objPoint.y - objOffset.y, 0);
    if (!m_objFrame.Contains(objQ)) {
        Set_blnFocus(false);
        return nullptr;
    }
    KvCore::KvWidget* arrWidgets[] = {&m_objFormulaEdit, &m_objVertScrollBar, &m_objHorizScrollBar, &m_objSheetMenu,
                                      &m_objCellMenu};
    for (KvCore::KvWidget* ptrWidget : arrWidgets) {
        // The first widget in the array that holds the point wins, so the order decides wherever
        // frames overlap.
        if (ptrWidget->Get_objFrame().Contains(objQ)) {
            ptrWidget->Set_blnFocus(true);
            // The menus are also made the top widget, which the formula line and the scroll bars
            // are not.
            if (ptrWidget == &m_objSheetMenu || ptrWidget == &m_objCellMenu)
                KvCore::KvWidget::SetTopWidget(ptrWidget);
            return ptrWidget;
        }
        ptrWidget->Set_blnFocus(false);
    }
    if (CountCells() == 0)
        return nullptr;
    // The open editor gets its events through the view, which maps them to
    // where the editor is drawn.
    return this;
}

void KvSheetView::OnCopy(KvEvent* /*ptrEvent*/) { CopySelection(*this); }

void KvSheetView::OnCut(KvEvent* /*ptrEvent*/)
{
    KvCellData* ptrTopLeft = m_objSelection.Get_ptrTopLeft();
    // What did not reach the clipboard stays in the sheet.
    if (!ptrTopLeft || CopySelection(*this) != 1)
        return;
    // The test for the second corner is what ForEachSelected needs; without that corner only the
    // top-left cell is cleared.
    if (m_objSelection.Get_ptrBottomRight())
        ForEachSelected(*this, ClearCutCell);
    else
        ClearContent(*ptrTopLeft);
    // Formulas elsewhere may refer to the cleared cells, so the sheet is evaluated after all of
    // them are empty.
    EvaluateSheet();
    PostPaint();
}

// Clears like a cut but does not touch the clipboard, and range cells keep their colour.
void KvSheetView::OnDelete(KvEvent* /*ptrEvent*/)
{
    KvCellData* ptrTopLeft = m_objSelection.Get_ptrTopLeft();
    if (!ptrTopLeft)
        return;
    if (m_objSelection.Get_ptrBottomRight())
        ForEachSelected(*this, ClearContent);
    else
        ClearContent(*ptrTopLeft);
    EvaluateSheet();
    PostPaint();
}

void KvSheetView::OnPaste(KvEvent* ptrEvent)
{
    KvCellData* ptrTopLeft = m_objSelection.Get_ptrTopLeft();
    if (!ptrEvent || !ptrTopLeft || !KvGui::StoreRootWindow(*this))
        return;
    std::string strText;
    if (KvGui::ReadClipboardText(m_winID, strText) != 1)
        return;
    // Pasting starts at the top-left cell and goes as far as the text does; the selection's other
    // corner sets no limit.
    long lngRow = ptrTopLeft->m_lngRow;
    long lngCol = ptrTopLeft->m_lngColumn;
    size_t uintStart = 0;
    bool blnEvaluate = false;
    // Writes the field from uintStart up to uintEnd at the current row and column, all read at the
    // time of the call. Fields that fall where the sheet has no cell are dropped.
    auto Write = [&](size_t uintEnd) {
        // ApplyEditText must stay on the left of the ||: with blnEvaluate first, the fields after
        // the first true one would no longer be written.
        if (KvCellData* ptrCell = GetCellPtr(lngRow, lngCol))
            blnEvaluate = ApplyEditText(*ptrCell, strText.substr(uintStart, uintEnd - uintStart)) || blnEvaluate;
    };
    // Pasting "1\t2\n3" at row 2, column 3 puts 1 in (2, 3), 2 in (2, 4) and, through the last
    // Write after the loop, 3 in (3, 3). An empty field between two tabs clears its cell.
    for (size_t i = 0; i < strText.size(); ++i) {
        if (strText[i] != '\t' && strText[i] != '\n')
            continue;
        // The field is written before the start and the position move on, since Write uses both.
        Write(i);
        uintStart = i + 1;
        if (strText[i] == '\t') {
            ++lngCol;
        } else {
            ++lngRow;
            lngCol = ptrTopLeft->m_lngColumn;
        }
    }
    // Text from other programs often ends without a newline.
    if (uintStart < strText.size())
        Write(strText.size());
    // One evaluation after the last field serves the whole paste, so formulas are worked out with
    // all the new values in place.
    if (blnEvaluate)
        EvaluateSheet();
    PostPaint();
}

} // namespace KvCalc
} // namespace KV
