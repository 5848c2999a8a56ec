/*
 * Shows a current text with an arrow square and, when opened, a column of rows below it. Rows are
 * heap-allocated KvAction objects owned by m_arrRows, each wired back to CommitSelection. A press
 * toggles m_blnOpen, lays out the rows and claims the shared popup layer; moves and presses over a
 * row set m_intHoveredIndex, which CommitSelection turns into the current index and text.
 * Whichever way the list shuts, the popup layer has to be released, as it holds a plain pointer to
 * this widget.
 */
#include "kvgui/KvComboBox.h"

#include <new>

#include "KvBevels.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvFont.h"
#include "kvcore/KvMath.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"
#include "kvcore/KvPen.h"
#include "kvgui/KvAction.h"

namespace KV {
namespace KvGui {

using KvCore::KvBrush;
using KvCore::KvColor;
using KvCore::KvFont;
using KvCore::KvPen;
using KvCore::KvPoint3DI;
using KvCore::KvRectI;
using KvCore::KvWidget;

// An index of -1 means no row, for both the current and the hovered one; RowAt answers it with
// null.
KvComboBox::KvComboBox(KvCore::KvObject* ptrParent)
    : KvFrame(ptrParent), m_intWidth(100), m_intMaxCount(0), m_intMaxVisible(0), m_intCurrIndex(-1),
      m_blnOpen(false), m_intHoveredIndex(-1)
{
}

KvComboBox::KvComboBox(const KvComboBox& objSrc)
    : KvFrame(objSrc), m_intWidth(objSrc.m_intWidth), m_intMaxCount(objSrc.m_intMaxCount),
      m_intMaxVisible(objSrc.m_intMaxVisible), m_intCurrIndex(objSrc.m_intCurrIndex), m_blnOpen(objSrc.m_blnOpen),
      m_intHoveredIndex(objSrc.m_intHoveredIndex), m_objArrowRect(objSrc.m_objArrowRect),
      m_objTextRect(objSrc.m_objTextRect), m_objShadowRect(objSrc.m_objShadowRect),
      m_objInnerRect(objSrc.m_objInnerRect), m_objOuterRect(objSrc.m_objOuterRect),
      m_objBottomBevel(objSrc.m_objBottomBevel), m_objTopBevel(objSrc.m_objTopBevel),
      m_objLeftBevel(objSrc.m_objLeftBevel), m_objRightBevel(objSrc.m_objRightBevel)
{
    // Rows are cloned and not shared, because each combo box deletes its own. The cast is there
    // because the row accessors are not const; the source is only read.
    CopyRowsFrom(const_cast<KvComboBox&>(objSrc));
}

KvComboBox& KvComboBox::operator=(const KvComboBox& objSrc)
{
    // Without this test a self-assignment would delete the very rows that are to be copied.
    if (this == &objSrc)
        return *this;
    KvFrame::operator=(objSrc);
    m_intWidth = objSrc.m_intWidth;
    m_intMaxCount = objSrc.m_intMaxCount;
    m_intMaxVisible = objSrc.m_intMaxVisible;
    m_intCurrIndex = objSrc.m_intCurrIndex;
    // The old rows go before the clones arrive, so the clones end up at the same positions as in
    // the source and the copied indexes fit them.
    DeleteAllItems();
    CopyRowsFrom(const_cast<KvComboBox&>(objSrc));
    m_blnOpen = objSrc.m_blnOpen;
    m_intHoveredIndex = objSrc.m_intHoveredIndex;
    m_objArrowRect = objSrc.m_objArrowRect;
    m_objTextRect = objSrc.m_objTextRect;
    m_objShadowRect = objSrc.m_objShadowRect;
    m_objInnerRect = objSrc.m_objInnerRect;
    m_objOuterRect = objSrc.m_objOuterRect;
    m_objBottomBevel = objSrc.m_objBottomBevel;
    m_objTopBevel = objSrc.m_objTopBevel;
    m_objLeftBevel = objSrc.m_objLeftBevel;
    m_objRightBevel = objSrc.m_objRightBevel;
    return *this;
}

KvComboBox::~KvComboBox()
{
    // Clears the shared pointer if it still names this widget; otherwise it would outlive the
    // object.
    ReleasePopupLayer();
    DeleteAllItems();
}

std::vector<KvAction*> KvComboBox::Rows()
{
    // A snapshot of the pointers lets callers loop or delete without depending on the list staying
    // unchanged. Null entries are dropped, so positions here match RowAt's only while the list
    // holds none; AppendRow, which dereferences its row, adds none.
    std::vector<KvAction*> arrRows;
    const unsigned int uintCount = m_arrRows.size();
    arrRows.reserve(uintCount);
    for (unsigned int i = 0; i < uintCount; ++i) {
        if (KvAction* ptrRow = m_arrRows.at(i))
            arrRows.push_back(ptrRow);
    }
    return arrRows;
}

KvAction* KvComboBox::RowAt(int intIndex)
{
    if (intIndex < 0 || intIndex >= CountItems())
        return nullptr;
    return m_arrRows.at(static_cast<unsigned int>(intIndex));
}

void KvComboBox::AppendRow(KvAction* ptrRow)
{
    // ClearFocus recognises its own rows by this parent, so a row without it would make the list
    // fold when it takes the focus.
    ptrRow->Set_ptrParent(this);
    // Connected on the new row itself, so a clone reports to the combo box that holds it. Deleting
    // a row undoes this first.
    ptrRow->m_sigTriggered.SlotConnect(this, &KvComboBox::CommitSelection);
    m_arrRows.push_back(ptrRow);
}

void KvComboBox::CopyRowsFrom(KvComboBox& objSrc)
{
    for (KvAction* ptrRow : objSrc.Rows())
        AppendRow(new KvAction(*ptrRow));
}

void KvComboBox::AddItem(KvComboBoxItem& objItem)
{
    auto* ptrRow = new (std::nothrow) KvAction(this);
    // When memory runs out the item is dropped without a report, and CountItems stays as it was.
    if (!ptrRow)
        return;
    ptrRow->Set_strText(objItem.m_strText);
    ptrRow->Set_varData(objItem.m_varData);
    ptrRow->Set_ptrData(objItem.m_ptrObj);
    // The row takes the background brush as it is now; a later change of the combo box's brush
    // does not reach rows already added.
    ptrRow->Set_objBackBrush(m_objBackBrush);
    AppendRow(ptrRow);
}

int KvComboBox::CountItems()
{
    return static_cast<int>(m_arrRows.size());
}

KvComboBoxItem KvComboBox::AtItem(int intIndex)
{
    // An index outside the list yields this default item, so AtText, AtData and AtPtrObj need no
    // range check of their own.
    KvComboBoxItem objItem;
    if (KvAction* ptrRow = RowAt(intIndex)) {
        objItem.m_strText = ptrRow->Get_strText();
        objItem.m_varData = ptrRow->Get_varData();
        objItem.m_ptrObj = ptrRow->Get_ptrData();
    }
    return objItem;
}

std::string KvComboBox::AtText(int intIndex)
{
    return AtItem(intIndex).m_strText;
}

KvCore::KvVariant KvComboBox::AtData(int intIndex)
{
    return AtItem(intIndex).m_varData;
}

void* KvComboBox::AtPtrObj(int intIndex)
{
    return AtItem(intIndex).m_ptrObj;
}

void KvComboBox::DeleteItem(int intIndex)
{
    // The pointer is fetched before removeAt, since afterwards the same index names the following
    // row or nothing.
    KvAction* ptrRow = RowAt(intIndex);
    if (intIndex < 0 || intIndex >= CountItems())
        return;
    m_arrRows.removeAt(static_cast<unsigned int>(intIndex));
    if (ptrRow) {
        ptrRow->m_sigTriggered.SlotDisconnect(this);
        delete ptrRow;
    }
}

void KvComboBox::DeleteAllItems()
{
    // The list is emptied before any row is deleted, so it holds no dangling pointers while the
    // rows are being destroyed.
    std::vector<KvAction*> arrRows = Rows();
    m_arrRows.clear();
    for (KvAction* ptrRow : arrRows) {
        ptrRow->m_sigTriggered.SlotDisconnect(this);
        delete ptrRow;
    }
}

void KvComboBox::Set_intWidth(int intWidth)
{
    m_intWidth = intWidth;
    SetModified(true);
}

void KvComboBox::Set_intMaxCount(int intMaxCount)
{
    m_intMaxCount = intMaxCount;
    SetModified(true);
}

void KvComboBox::Set_intMaxVisible(int intMaxVisible)
{
    m_intMaxVisible = intMaxVisible;
    SetModified(true);
}

void KvComboBox::Set_intCurrIndex(int intIndex)
{
    KvAction* ptrRow = RowAt(intIndex);
    // An index without a row changes nothing: the earlier index and text stay together.
    if (!ptrRow)
        return;
    m_intCurrIndex = intIndex;
    Set_strText(ptrRow->Get_strText());
}

void KvComboBox::CommitSelection()
{
    // With no row hovered yet the index is -1 and the selection stays as it is, but the list still
    // closes.
    Set_intCurrIndex(m_intHoveredIndex);
    for (KvAction* ptrRow : Rows())
        ptrRow->SetVisible(false);
    Close();
}

void KvComboBox::UpdateMenuVisible(bool blnShow)
{
    std::vector<KvAction*> arrRows = Rows();
    if (!blnShow) {
        for (KvAction* ptrRow : arrRows)
            ptrRow->SetVisible(false);
        return;
    }
    // Rows are stacked from the frame's lower edge, 25 high and m_intWidth wide, with the shadow
    // shifted by 4. For xMin 10, yMax 50, width 100 and three rows, they span y 50 to 125 and the
    // shadow covers x 14 to 114, y 54 to 129.
    const long lngX = m_objFrame.xMin;
    long lngY = m_objFrame.yMax;
    m_objShadowRect.xMin = lngX + 4;
    m_objShadowRect.yMin = lngY + 4;
    for (KvAction* ptrRow : arrRows) {
        KvRectI objRow = m_objFrame;
        objRow.xMin = lngX;
        objRow.xMax = lngX + m_intWidth;
        objRow.yMin = lngY;
        objRow.yMax = lngY + 25;
        m_objShadowRect.xMax = lngX + m_intWidth + 4;
        m_objShadowRect.yMax = objRow.yMax + 4;
        ptrRow->Set_objFrame(objRow);
        ptrRow->SetVisible(true);
        lngY += 25;
    }
}

void KvComboBox::Set_objFrame(const KvRectI& objFrame)
{
    m_objFrame = objFrame;
    // Only the top 25 units of the frame are used. A frame of x 100 to 300, y 40 to 80 gives an
    // arrow square of x 100 to 125, y 40 to 65, text from x 125 to 300 at the same height, and an
    // inner square of x 105 to 120, y 45 to 60.
    m_objArrowRect = KvRectI(objFrame.xMin, objFrame.xMin + 25, objFrame.yMin, objFrame.yMin + 25);
    m_objTextRect = objFrame;
    m_objTextRect.xMin = m_objArrowRect.xMax;
    m_objTextRect.yMax = m_objArrowRect.yMax;
    m_objOuterRect = m_objArrowRect;
    m_objInnerRect = KvRectI(m_objArrowRect.xMin + 5, m_objArrowRect.xMax - 5, m_objArrowRect.yMin + 5,
                             m_objArrowRect.yMax - 5);
    BuildBevels(m_objOuterRect, m_objInnerRect, m_objBottomBevel, m_objRightBevel, m_objTopBevel, m_objLeftBevel);
}

int KvComboBox::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    if (!ptrEvent)
        return 0;
    if (ptrEvent->m_objType == KvCore::MouseLeftPress) {
        // The layout runs before the widget becomes the top one, so the rows have their frames by
        // the time the popup is in front.
        m_blnOpen = !m_blnOpen;
        UpdateMenuVisible(m_blnOpen);
        if (m_blnOpen)
            SetTopWidget(this);
        else
            ReleasePopupLayer();
        PostPaint();
        return 1;
    }
    if (m_blnOpen && (ptrEvent->m_objType == KvCore::MouseMove || ptrEvent->m_objType == KvCore::MouseHover)) {
        KvPoint3DI objOffset = RequestOffset();
        // Row frames are in local coordinates while the event is not, so the offset is taken off
        // before the hit test.
        KvPoint3DI objLocal(gRound(ptrEvent->m_objPos.x) - objOffset.x, gRound(ptrEvent->m_objPos.y) - objOffset.y, 0);
        std::vector<KvAction*> arrRows = Rows();
        for (unsigned int i = 0; i < arrRows.size(); ++i) {
            bool blnHit = arrRows[i]->Get_objFrame().Contains(objLocal);
            arrRows[i]->Set_blnHovered(blnHit);
            // The index is written only on a hit: moving off the rows clears their highlight but
            // keeps the last row's index.
            if (blnHit)
                m_intHoveredIndex = static_cast<int>(i);
        }
        PostPaint();
        return 1;
    }
    return 0;
}

KvWidget* KvComboBox::SetFocusWidget(const KvPoint3DI& objPoint)
{
    // Open rows are tested before the base class, because they lie outside the combo box's own
    // frame.
    if (m_blnOpen) {
        KvPoint3DI objOffset = RequestOffset();
        KvPoint3DI objLocal(objPoint.x - objOffset.x, objPoint.y - objOffset.y, 0);
        const int intCount = CountItems();
        for (int i = 0; i < intCount; ++i) {
            KvAction* ptrRow = RowAt(i);
            if (!ptrRow || !ptrRow->Get_objFrame().Contains(objLocal))
                continue;
            // The pressed row is the one chosen, whether or not a move
            // passed over it first (synthetic input, touch).
            for (KvAction* ptrOther : Rows())
                ptrOther->Set_blnHovered(ptrOther == ptrRow);
            m_intHoveredIndex = i;
            return ptrRow;
        }
    }
    return KvWidget::SetFocusWidget(objPoint);
}

void KvComboBox::ClearFocus(KvWidget* ptrNewFocus)
{
    m_blnFocus = false;
    // Focus passing to one of this list's rows must not fold it, or the row would be hidden before
    // it could trigger. Null or any other widget does fold it.
    auto* ptrAction = dynamic_cast<KvAction*>(ptrNewFocus);
    bool blnOwnRow = ptrAction && ptrAction->Get_ptrParent() == this;
    if (m_blnOpen && !blnOwnRow)
        Fold();
}

void KvComboBox::Fold()
{
    // Shuts the list without a choice: the rows are hidden here and m_sigClosed is not emitted,
    // unlike in Close.
    m_blnOpen = false;
    UpdateMenuVisible(false);
    ReleasePopupLayer();
    PostPaint();
}

void KvComboBox::Close()
{
    // Ends a selection. It does not hide the rows; CommitSelection has done that before calling
    // it.
    m_blnOpen = false;
    ReleasePopupLayer();
    m_sigClosed.Emit();
    PostPaint();
}

void KvComboBox::ReleasePopupLayer()
{
    // The exchange clears the layer only if this widget holds it, so another popup that has taken
    // over stays. The expected value is a local because a failed exchange overwrites it.
    KvWidget* ptrExpected = this;
    m_ptrTopWidget.compare_exchange_strong(ptrExpected, nullptr);
}

int KvComboBox::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !GetVisible())
        return 0;
    KvCore::KvPainterState objKept(ptrPainter);

    KvBrush objGrey(KvColor(150, 150, 150, 255), KvCore::SolidPattern);
    ptrPainter->Set_objBrush(objGrey);
    ptrPainter->KvDrawRect(m_objArrowRect, false);
    // A raised square.
    PaintBevels(ptrPainter, m_objBottomBevel, m_objRightBevel, m_objTopBevel, m_objLeftBevel, KvColor(150, 150, 150, 255),
                KvColor(210, 210, 210, 255));

    KvFont objFont = m_objFont;
    KvPen objPen = m_objPen;
    KvBrush objBack = m_objBackBrush;
    ptrPainter->Set_objFont(objFont);
    ptrPainter->Set_objPen(objPen);
    ptrPainter->Set_objBrush(objBack);
    ptrPainter->KvDrawRect(m_objTextRect, false);

    KvBrush objBlack(KvColor(0, 0, 0, 255), KvCore::SolidPattern);
    ptrPainter->Set_objBrush(objBlack);
    if (m_blnOpen)
        ptrPainter->KvDrawTriangleDown(m_objArrowRect, 5, false);
    else
        ptrPainter->KvDrawTriangleRight(m_objArrowRect, 5, false);

    ptrPainter->Set_objPen(objPen);
    ptrPainter->KvDrawStaticText(m_strText, static_cast<int>(m_objArrowRect.xMax + 5),
                                 static_cast<int>(m_objArrowRect.yMin), false);

    // The shadow goes down first and the rows cover it, leaving a strip of 4 visible at the right
    // and bottom.
    if (m_blnOpen) {
        KvBrush objShadow(KvColor(50, 50, 50, 255), KvCore::SolidPattern);
        ptrPainter->Set_objBrush(objShadow);
        ptrPainter->KvDrawRect(m_objShadowRect, false);
        ptrPainter->Set_objBrush(objBack);
        for (KvAction* ptrRow : Rows())
            ptrRow->OnPaint(ptrPainter);
    }

    return 1;
}

} // namespace KvGui
} // namespace KV
