#pragma once

#include <cstdint>

#include "kvcore/KelSignal00.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvListItemModel.h"
#include "kvcore/KvListModelIndex.h"
#include "kvcore/KvListSelection.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KvFrame.h"
#include "kvgui/KvVertScrollBar.h"

namespace KV {
namespace KvGui {

// A single column of 25-pixel rows over a list model, with a scroll bar at
// the right. The model is the application's; the view writes each item's
// rectangle and visible flag into the model's records and reads them back
// to hit-test and paint. Shown rows stack from the top of the item area and
// only rows that fit whole are shown. A press selects the row under it,
// Shift extends from the first selected row, Esc clears. The bar is not a
// sub-widget; its parent is the view. The view cannot be copied: the copy
// would share the bar's connection and the model's records.
class KvListView : public KvFrame {
public:
    explicit KvListView(KvCore::KvObject* ptrParent = nullptr);
    KvListView(const KvListView&) = delete;
    KvListView& operator=(const KvListView&) = delete;
    ~KvListView() override;

    // Window coordinates; presses, releases and Esc return 1.
    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // Lays the bar and the item area out and scrolls back to the first row.
    void Set_objFrame(const KvCore::KvRectI& objFrame) override;
    // The frame without its caption, the shown rows, the bar; 0 without a
    // model.
    int OnPaint(KvCore::KvPainter* ptrPainter) override;
    // Window coordinates: the bar, the view, or null outside the frame.
    KvCore::KvWidget* SetFocusWidget(const KvCore::KvPoint3DI& objPoint) override;

    // Null is ignored; the model is not called to rebuild.
    void SetListModel(KvCore::KvListItemModel* ptrModel);
    KvCore::KvListItemModel* GetListModelPtr() { return m_ptrListModel; }
    // The model rebuilds, then the view starts again from the first row.
    void Reset();
    KvCore::KvListSelection* GetSelection() { return &m_objSelection; }
    KvVertScrollBar* GetVertScrollBar() { return &m_objVertScrollBar; }
    int GetScrollVertMin() const { return m_objVertScrollBar.Get_intMin(); }
    int GetScrollVertMax() const { return m_objVertScrollBar.Get_intMax(); }
    KvCore::KvColor Get_objSelColor() const { return m_objSelColor; }
    // Shows at the next paint.
    void Set_objSelColor(const KvCore::KvColor& objColor);

    // A point in the frame's (parent) coordinates: the shown item there.
    KvCore::KvListModelIndex* GetIndexAtPt(const KvCore::KvPoint3DI& objPoint);
    KvCore::KvRectI GetItemRect(const KvCore::KvListModelIndex& objIndex);
    // That item's row becomes the first shown; the bar stays.
    void ScrollTo(const KvCore::KvListModelIndex& objIndex);
    // The first shown row, from 0 to the row count; the bar's slot.
    void ScrollVertical(int intRow);

    KEL::KelSignal00 m_sigVertScrolled;
    KEL::KelSignal00 m_sigSelectionChanged;

protected:
    // 1 + the largest row number below Size; 0 without row 0.
    void UpdateRowCount();
    void UpdateScrollGeometry();
    void UpdateListGeometry();

    KvCore::KvColor m_objSelColor;
    KvVertScrollBar m_objVertScrollBar;
    uint32_t m_lngRowCount;
    uint32_t m_lngFirstRow;
    // One past the last shown row.
    uint32_t m_lngLastRow;
    bool m_blnMouseDown;
    bool m_blnShiftDown;
    KvCore::KvListItemModel* m_ptrListModel;
    KvCore::KvListSelection m_objSelection;
};

} // namespace KvGui
} // namespace KV
