#pragma once

#include <string>
#include <vector>

#include "kelbase/Kel1DList.h"
#include "kelbase/KelObjectType.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvPolylineI.h"
#include "kvcore/KvRectI.h"
#include "kvcore/KvVariant.h"
#include "kvgui/KvComboBoxItem.h"
#include "kvgui/KvFrame.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

class KvAction;

// A drop-down selector: a 25-pixel arrow square, a field with the current
// text and, while open, one row per item below the widget. While open it is
// the process's pop-up layer (the top widget). A finished choice is reported
// only by the closed signal; read the choice with Get_intCurrIndex and the
// At accessors.
class KVGUI_EXPORT KvComboBox : public KvFrame {
public:
    explicit KvComboBox(KvCore::KvObject* ptrParent = nullptr);
    // The copy gets rows of its own, copies of the source's.
    KvComboBox(const KvComboBox& objSrc);
    KvComboBox& operator=(const KvComboBox& objSrc);
    // Deletes the rows: the combo box owns them.
    ~KvComboBox() override;

    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // Keeps the stored position; lays out the arrow square and the field.
    void Set_objFrame(const KvCore::KvRectI& objFrame) override;
    int OnPaint(KvCore::KvPainter* ptrPainter) override;
    // Focus going to anything but a row closes the list, without the closed
    // signal (no choice was made).
    void ClearFocus(KvCore::KvWidget* ptrNewFocus) override;
    void Close() override;
    // While open: the row under the point, which becomes the hovered row.
    KvCore::KvWidget* SetFocusWidget(const KvCore::KvPoint3DI& objPoint) override;

    void AddItem(KvComboBoxItem& objItem);
    int CountItems();
    // Outside 0 to count - 1: an empty item, text, value or null.
    KvComboBoxItem AtItem(int intIndex);
    std::string AtText(int intIndex);
    KvCore::KvVariant AtData(int intIndex);
    void* AtPtrObj(int intIndex);
    // Outside 0 to count - 1 ignored. Nothing is adjusted: current and
    // hovered index and field text stay.
    void DeleteItem(int intIndex);
    void DeleteAllItems();

    int Get_intWidth() const { return m_intWidth; }
    void Set_intWidth(int intWidth);
    // Kept for the application; not consulted.
    int Get_intMaxCount() const { return m_intMaxCount; }
    void Set_intMaxCount(int intMaxCount);
    int Get_intMaxVisible() const { return m_intMaxVisible; }
    void Set_intMaxVisible(int intMaxVisible);
    int Get_intCurrIndex() const { return m_intCurrIndex; }
    // Outside 0 to count - 1 ignored; otherwise the field shows the row's
    // text. No signal, no repaint, no modified flag.
    void Set_intCurrIndex(int intIndex);

protected:
    // The hovered row becomes the current one and the list closes.
    void CommitSelection();
    void UpdateMenuVisible(bool blnShow);

    int m_intWidth;
    int m_intMaxCount;
    int m_intMaxVisible;
    int m_intCurrIndex;
    KEL::Kel1DList<KvAction*, KEL::KEL_BASE_PTR> m_arrRows;
    bool m_blnOpen;
    int m_intHoveredIndex;
    KvCore::KvRectI m_objArrowRect;
    KvCore::KvRectI m_objTextRect;
    KvCore::KvRectI m_objShadowRect;
    KvCore::KvRectI m_objInnerRect;
    KvCore::KvRectI m_objOuterRect;
    KvCore::KvPolylineI m_objBottomBevel;
    KvCore::KvPolylineI m_objTopBevel;
    KvCore::KvPolylineI m_objLeftBevel;
    KvCore::KvPolylineI m_objRightBevel;

private:
    // The non-null rows as they are now: slots may change the list while a
    // walk runs.
    std::vector<KvAction*> Rows();
    KvAction* RowAt(int intIndex);
    void AppendRow(KvAction* ptrRow);
    void CopyRowsFrom(KvComboBox& objSrc);
    // Closes the list without reporting a choice.
    void Fold();
    void ReleasePopupLayer();
};

} // namespace KvGui
} // namespace KV
