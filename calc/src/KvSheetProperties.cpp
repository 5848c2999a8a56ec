/*
 * Shows a sheet's name and size in a dialog and writes edits back to it. OnUpdateData fills the
 * edits from the sheet, Resize applies the two counts at once, and OK applies the name and closes.
 * Each of these handlers runs its work through OnDialogThread, because the widgets belong to the
 * dialog's thread.
 */
#include "kvcalc/KvSheetProperties.h"

#include <algorithm>
#include <string>

#include "KvFormatFixed.h"
#include "KvPropertyWidgets.h"
#include "kvcalc/KvSheetView.h"
#include "kvcore/KvBrush.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvLabel.h"
#include "kvgui/KvSimpleTextEdit.h"

namespace KV {
namespace KvCalc {

using KvCore::KvRectI;

KvSheetProperties::KvSheetProperties(KvCore::KvObject* ptrParent)
    : KvGui::KvDialog(ptrParent), m_ptrSheet(nullptr), m_ptrRowCountLabel(nullptr), m_ptrColCountLabel(nullptr),
      m_ptrNameLabel(nullptr), m_ptrRowCountEdit(nullptr), m_ptrColCountEdit(nullptr), m_ptrNameEdit(nullptr),
      m_ptrResizeButton(nullptr), m_ptrOKButton(nullptr), m_ptrCancelButton(nullptr)
{
    m_strType = "KvSheetProperties";
    // Rectangles are given as xMin, xMax, yMin, yMax, so this one is 300 wide and 400 high.
    KvGui::KvDialog::Set_objFrame(KvRectI(0, 300, 0, 400));
    Set_blnDrawFrameText(false);
    Set_objBackBrush(KvCore::KvBrush(KvCore::KvColor(100, 150, 255, 255), KvCore::SolidPattern));
    InitializeDialog();
    PostPaint();
}

KvSheetProperties::~KvSheetProperties()
{
    // The loop may still paint or hit-test the widgets: it ends first.
    EndLoop();
    // Deleting comes after the loop has ended, so no paint can reach a freed widget.
    DeleteAllSubWidgets();
}

// The texts in the three edits are placeholders that stand until OnUpdateData has a sheet to read.
void KvSheetProperties::InitializeControls()
{
    m_ptrNameLabel = AddDialogWidget<KvGui::KvLabel>(*this, KvRectI(25, 100, 25, 50), "Sheet Name");
    m_ptrNameEdit = AddDialogWidget<KvGui::KvSimpleTextEdit>(*this, KvRectI(125, 250, 25, 50), "nil");
    m_ptrRowCountLabel = AddDialogWidget<KvGui::KvLabel>(*this, KvRectI(25, 100, 75, 100), "Row Count");
    m_ptrRowCountEdit = AddDialogWidget<KvGui::KvSimpleTextEdit>(*this, KvRectI(125, 200, 75, 100), "25");
    m_ptrColCountLabel = AddDialogWidget<KvGui::KvLabel>(*this, KvRectI(25, 100, 125, 150), "Col Count");
    m_ptrColCountEdit = AddDialogWidget<KvGui::KvSimpleTextEdit>(*this, KvRectI(125, 200, 125, 150), "50");
    m_ptrResizeButton = AddDialogWidget<KvGui::KvButton>(*this, KvRectI(125, 200, 175, 200), "Resize");
    m_ptrOKButton = AddDialogWidget<KvGui::KvButton>(*this, KvRectI(25, 100, 225, 250), "OK");
    m_ptrCancelButton = AddDialogWidget<KvGui::KvButton>(*this, KvRectI(125, 200, 225, 250), "CANCEL");
}

// Dereferences the three buttons without a test, so InitializeControls must have run before.
void KvSheetProperties::InitializeActions()
{
    m_ptrOKButton->m_sigClicked.SlotConnect(this, &KvSheetProperties::OnOK_Clicked);
    m_ptrCancelButton->m_sigClicked.SlotConnect(this, &KvSheetProperties::OnCancel_Clicked);
    m_ptrResizeButton->m_sigClicked.SlotConnect(this, &KvSheetProperties::OnResize_Clicked);
}

// Without a sheet the edits keep their present text and no repaint is posted.
void KvSheetProperties::OnUpdateData()
{
    OnDialogThread(*this, [this] {
        if (!m_ptrSheet)
            return;
        if (m_ptrNameEdit)
            m_ptrNameEdit->Set_strText(m_ptrSheet->Get_strName());
        if (m_ptrRowCountEdit)
            m_ptrRowCountEdit->Set_strText(std::to_string(m_ptrSheet->CountRows()));
        if (m_ptrColCountEdit)
            m_ptrColCountEdit->Set_strText(std::to_string(m_ptrSheet->CountColumns()));
        PostPaint();
    });
}

void KvSheetProperties::OnResize_Clicked()
{
    OnDialogThread(*this, [this] {
        if (!m_ptrSheet)
            return;
        // Both counts are raised to at least 5: an entry of 3 asks for 5 rows, and a missing edit
        // counts as 0 and also gives 5.
        const long lngRows = std::max(5L, m_ptrRowCountEdit ? ReadLeadingLong(m_ptrRowCountEdit->Get_strText()) : 0L);
        const long lngCols = std::max(5L, m_ptrColCountEdit ? ReadLeadingLong(m_ptrColCountEdit->Get_strText()) : 0L);
        // Beyond the sheet's bound Resize refuses and the sheet stays.
        m_ptrSheet->Resize(lngRows, lngCols);
    });
}

// Applies the name alone; counts typed but not confirmed with Resize are dropped. The dialog is
// accepted even when no sheet is set.
void KvSheetProperties::OnOK_Clicked()
{
    OnDialogThread(*this, [this] {
        if (m_ptrSheet && m_ptrNameEdit)
            m_ptrSheet->Set_strName(m_ptrNameEdit->Get_strText());
        Accept();
    });
}

void KvSheetProperties::OnCancel_Clicked()
{
    OnDialogThread(*this, [this] { Reject(); });
}

} // namespace KvCalc
} // namespace KV
