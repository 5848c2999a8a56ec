/*
 * Lets the user edit the size of one cell's row and column and the cell's colour. OnUpdateData
 * copies the current values into the widgets, where all edits stay until OnOK_Clicked writes them
 * to the sheet and the cell; cancelling therefore has nothing to undo. The sheet and cell pointers
 * start null, and both loading and OK do nothing until the two are set. Loading and the click
 * handlers pass their work to OnDialogThread instead of touching the widgets directly.
 */
#include "kvcalc/KvCellProperties.h"

#include <string>

#include "KvFormatFixed.h"
#include "KvPropertyWidgets.h"
#include "kvcalc/KvCellData.h"
#include "kvcalc/KvSheetColumn.h"
#include "kvcalc/KvSheetRow.h"
#include "kvcalc/KvSheetView.h"
#include "kvcore/KvBrush.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvColorDialog.h"
#include "kvgui/KvLabel.h"
#include "kvgui/KvSimpleTextEdit.h"

namespace KV {
namespace KvCalc {

using KvCore::KvRectI;

namespace {

// A typed size, or the current one when it is negative or too large to be
// a sensible row height or column width.
int TypedSize(KvGui::KvSimpleTextEdit* ptrField, int intDefault, int intCurrent)
{
    // Without a field there is no text to judge, so the fixed default is used, not the current
    // size.
    if (!ptrField)
        return intDefault;
    // Only the leading number counts: "40px" gives 40, and a text without a number gives 0, which
    // is within the accepted range.
    const long lngSize = ReadLeadingLong(ptrField->Get_strText());
    if (lngSize < 0 || lngSize > KvCellProperties::MAX_SIZE)
        return intCurrent;
    return static_cast<int>(lngSize);
}

} // namespace

KvCellProperties::KvCellProperties(KvCore::KvObject* ptrParent)
    : KvGui::KvDialog(ptrParent), m_ptrCell(nullptr), m_ptrSheet(nullptr), m_ptrRowHeightLabel(nullptr),
      m_ptrColWidthLabel(nullptr), m_ptrRowHeightEdit(nullptr), m_ptrColWidthEdit(nullptr),
      m_ptrColorPreview(nullptr), m_ptrColorButton(nullptr), m_ptrOKButton(nullptr), m_ptrCancelButton(nullptr)
{
    m_strType = "KvCellProperties";
    KvGui::KvDialog::Set_objFrame(KvRectI(0, 300, 0, 300));
    Set_blnDrawFrameText(false);
    Set_objBackBrush(KvCore::KvBrush(KvCore::KvColor(100, 150, 255, 255), KvCore::SolidPattern));
    InitializeDialog();
    PostPaint();
}

KvCellProperties::~KvCellProperties()
{
    // The loop may still paint or hit-test the widgets: it ends first.
    EndLoop();
    DeleteAllSubWidgets();
}

void KvCellProperties::InitializeControls()
{
    // Paired widgets share the last two numbers of their rectangles, and the two columns use 25 to
    // 100 and 125 to 200, so a new row needs only a new second pair.
    m_ptrRowHeightLabel = AddDialogWidget<KvGui::KvLabel>(*this, KvRectI(25, 100, 25, 50), "Row Height");
    m_ptrRowHeightEdit = AddDialogWidget<KvGui::KvSimpleTextEdit>(*this, KvRectI(125, 200, 25, 50), "25");
    m_ptrColWidthLabel = AddDialogWidget<KvGui::KvLabel>(*this, KvRectI(25, 100, 75, 100), "Col Width");
    m_ptrColWidthEdit = AddDialogWidget<KvGui::KvSimpleTextEdit>(*this, KvRectI(125, 200, 75, 100), "50");
    // The preview's back brush is also the storage for the chosen colour: OK reads it back from
    // there.
    m_ptrColorPreview = AddDialogWidget<KvGui::KvFrame>(*this, KvRectI(25, 100, 125, 150), nullptr);
    m_ptrColorPreview->Set_blnDrawFrameText(false);
    m_ptrColorButton = AddDialogWidget<KvGui::KvButton>(*this, KvRectI(125, 200, 125, 150), "Color");
    m_ptrOKButton = AddDialogWidget<KvGui::KvButton>(*this, KvRectI(25, 100, 175, 200), "OK");
    m_ptrCancelButton = AddDialogWidget<KvGui::KvButton>(*this, KvRectI(125, 200, 175, 200), "CANCEL");
}

void KvCellProperties::InitializeActions()
{
    // The buttons are used unchecked, so InitializeControls must have created them before this
    // runs.
    m_ptrOKButton->m_sigClicked.SlotConnect(this, &KvCellProperties::OnOK_Clicked);
    m_ptrCancelButton->m_sigClicked.SlotConnect(this, &KvCellProperties::OnCancel_Clicked);
    m_ptrColorButton->m_sigClicked.SlotConnect(this, &KvCellProperties::OnChangeColor_Clicked);
}

void KvCellProperties::OnUpdateData()
{
    OnDialogThread(*this, [this] {
        if (!m_ptrCell || !m_ptrSheet)
            return;
        // A missing row leaves the field's text as it was; the column below is treated alike.
        if (KvSheetRow* ptrRow = m_ptrSheet->GetRowPtr(m_ptrCell->m_lngRow); ptrRow && m_ptrRowHeightEdit)
            m_ptrRowHeightEdit->Set_strText(std::to_string(ptrRow->Get_intHeight()));
        if (KvSheetColumn* ptrColumn = m_ptrSheet->GetColumnPtr(m_ptrCell->m_lngColumn);
            ptrColumn && m_ptrColWidthEdit)
            m_ptrColWidthEdit->Set_strText(std::to_string(ptrColumn->Get_intWidth()));
        if (m_ptrColorPreview)
            m_ptrColorPreview->Set_objBackBrush(KvCore::KvBrush(m_ptrCell->m_objColor, KvCore::SolidPattern));
        PostPaint();
    });
}

void KvCellProperties::OnOK_Clicked()
{
    OnDialogThread(*this, [this] {
        if (!m_ptrCell || !m_ptrSheet)
            return;
        KvSheetRow* ptrRow = m_ptrSheet->GetRowPtr(m_ptrCell->m_lngRow);
        KvSheetColumn* ptrColumn = m_ptrSheet->GetColumnPtr(m_ptrCell->m_lngColumn);
        // Both fields are read before either size is set. With a current height of 30, typing 40
        // gives 40 and typing -3 keeps 30.
        const int intHeight = TypedSize(m_ptrRowHeightEdit, 25, ptrRow ? ptrRow->Get_intHeight() : 25);
        const int intWidth = TypedSize(m_ptrColWidthEdit, 50, ptrColumn ? ptrColumn->Get_intWidth() : 50);
        if (ptrColumn)
            ptrColumn->Set_intWidth(intWidth);
        if (ptrRow)
            ptrRow->Set_intHeight(intHeight);
        if (m_ptrColorPreview)
            m_ptrCell->m_objColor = m_ptrColorPreview->Get_objBackBrush().Get_objColor();
        // The whole sheet is repainted, because a new row or column size also moves the
        // neighbouring cells.
        m_ptrSheet->PostPaint();
        Accept();
    });
}

void KvCellProperties::OnCancel_Clicked()
{
    OnDialogThread(*this, [this] { Reject(); });
}

void KvCellProperties::OnChangeColor_Clicked()
{
    OnDialogThread(*this, [this] {
        if (!m_ptrCell)
            return;
        // Made for this pick only and destroyed when Exec has returned.
        KvGui::KvColorDialog objColorDialog;
        objColorDialog.Set_blnModal(true);
        // A result of 0 from Exec counts as no choice and leaves the preview alone.
        if (objColorDialog.Exec() != 0 && m_ptrColorPreview) {
            m_ptrColorPreview->Set_objBackBrush(KvCore::KvBrush(objColorDialog.Get_objSelColor(), KvCore::SolidPattern));
            PostPaint();
        }
    });
}

} // namespace KvCalc
} // namespace KV
