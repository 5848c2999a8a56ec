#pragma once

#include <cstdint>

#include "kelbase/Kel1DIndex.h"
#include "kelbase/KelListMap.h"
#include "kelbase/KelObjectType.h"
#include "kvcore/KelSignal00.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvRectI.h"
#include "kvcore/KvSizeI.h"
#include "kvcore/KvTableItemModel.h"
#include "kvcore/KvTableModelIndex.h"
#include "kvcore/KvTableSelection.h"
#include "kvgui/KelSignal02.h"
#include "kvgui/KvFrame.h"
#include "kvgui/KvHorizScrollBar.h"
#include "kvgui/KvScrollBarPolicy.h"
#include "kvgui/KvTableColumn.h"
#include "kvgui/KvTableRow.h"
#include "kvgui/KvVertScrollBar.h"

namespace KV {
namespace KvGui {

// The cells of a table model as rows and columns, with a bar at the right
// and one at the bottom. Row heights and column widths come from records
// the view makes and owns (at least 25 pixels are laid out); the model is
// the application's, and the view writes each cell's rectangle and visible
// flag into the model's records. Shown rows (columns) stack from the top
// (left) of the cell area and only those that fit whole are shown. A press
// selects the cell under it, Shift the rectangle from the first selected
// cell, Esc clears. The bars are not sub-widgets; their parent is the view.
// The view cannot be copied: the copy would share its records and the
// bars' connections.
class KvTableView : public KvFrame {
public:
    explicit KvTableView(KvCore::KvObject* ptrParent = nullptr);
    KvTableView(const KvTableView&) = delete;
    KvTableView& operator=(const KvTableView&) = delete;
    ~KvTableView() override;

    // Window coordinates; presses, releases and Esc return 1.
    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // Lays the bars and the cell area out and scrolls back to the origin.
    void Set_objFrame(const KvCore::KvRectI& objFrame) override;
    // The frame without its caption, the shown cells, the bars; 0 without
    // a model.
    int OnPaint(KvCore::KvPainter* ptrPainter) override;
    // Window coordinates: a bar, the view, or null outside the frame.
    KvCore::KvWidget* SetFocusWidget(const KvCore::KvPoint3DI& objPoint) override;

    // Null is ignored; the model is not called to rebuild.
    void SetTableModel(KvCore::KvTableItemModel* ptrModel);
    KvCore::KvTableItemModel* GetTableModelPtr() { return m_ptrTableModel; }
    // The model rebuilds, then the view starts again from the origin.
    void Reset();
    KvCore::KvTableSelection* GetSelection() { return &m_objSelection; }
    KvHorizScrollBar* GetHorizScrollBar() { return &m_objHorizScrollBar; }
    KvVertScrollBar* GetVertScrollBar() { return &m_objVertScrollBar; }
    int GetScrollHorizMin() const { return m_objHorizScrollBar.Get_intMin(); }
    int GetScrollHorizMax() const { return m_objHorizScrollBar.Get_intMax(); }
    int GetScrollVertMin() const { return m_objVertScrollBar.Get_intMin(); }
    int GetScrollVertMax() const { return m_objVertScrollBar.Get_intMax(); }

    long CountRows() const { return static_cast<long>(m_lngRowCount); }
    long CountColumns() const { return static_cast<long>(m_lngColCount); }
    // The view keeps no cells of its own.
    long CountCells() const { return 0; }
    KvTableRow* GetRowPtr(long lngRow);
    KvTableColumn* GetColumnPtr(long lngColumn);
    // 0 without a record.
    int GetRowHeight(long lngRow);
    int GetColumnWidth(long lngColumn);
    // 0 for a negative size or no record; else lays out, repaints, 1.
    int SetRowHeight(long lngRow, int intHeight);
    int SetColumnWidth(long lngColumn, int intWidth);
    // The model's cell at a position of its map, or null.
    KvCore::KvTableModelIndex* GetCellPtr(unsigned int uintPosition);
    KvCore::KvTableModelIndex* GetCellPtr(long lngRow, long lngColumn);
    KvCore::KvRectI GetCellRect(int intRow, int intColumn);
    KvCore::KvPoint3DI GetCellOrigin(long lngRow, long lngColumn);
    // A point in the frame's (parent) coordinates: the shown cell there.
    KvCore::KvTableModelIndex* GetCellFromPt(KvCore::KvPoint3DI objPoint);

    // Each does nothing without cells or for a value outside its bar's
    // range; none moves a bar. Scroll takes a first column and a first row.
    void Scroll(int intColumn, int intRow);
    void ScrollHorizontal(int intColumn);
    void ScrollVertical(int intRow);

    // Setters store only: no layout, no repaint.
    KvCore::KvColor Get_objSelColor() const { return m_objSelColor; }
    void Set_objSelColor(const KvCore::KvColor& objColor);
    KvScrollBarPolicy Get_horizScrollPolicy() const { return m_horizScrollPolicy; }
    void Set_horizScrollPolicy(KvScrollBarPolicy objPolicy);
    KvScrollBarPolicy Get_vertScrollPolicy() const { return m_vertScrollPolicy; }
    void Set_vertScrollPolicy(KvScrollBarPolicy objPolicy);
    KvCore::KvSizeI Get_viewMaxSize() const { return m_viewMaxSize; }
    void Set_viewMaxSize(const KvCore::KvSizeI& objSize);

    KEL::KelSignal00 m_sigSelectionChanged;
    KEL::KelSignal00 m_sigHorizScrolled;
    KEL::KelSignal00 m_sigVertScrolled;
    KEL::KelSignal02<int, int> m_sigScrolled;

protected:
    // The counts from the model's cells; records made for new numbers and
    // deleted for those that fell away.
    void UpdateRowColCount();
    void UpdateScrollGeometry();
    void UpdateTableGeometry();

    KvCore::KvColor m_objSelColor;
    KvScrollBarPolicy m_horizScrollPolicy;
    KvScrollBarPolicy m_vertScrollPolicy;
    KvCore::KvSizeI m_viewMaxSize;
    bool m_blnMouseDown;
    bool m_blnShiftDown;
    KvCore::KvTableItemModel* m_ptrTableModel;
    KvCore::KvTableSelection m_objSelection;
    KEL::KelListMap<KEL::Kel1DIndex, KEL::KEL_BASE, KvTableRow*, KEL::KEL_BASE_PTR> m_arrRows;
    KEL::KelListMap<KEL::Kel1DIndex, KEL::KEL_BASE, KvTableColumn*, KEL::KEL_BASE_PTR> m_arrColumns;
    KvHorizScrollBar m_objHorizScrollBar;
    KvVertScrollBar m_objVertScrollBar;
    uint32_t m_lngRowCount;
    uint32_t m_lngColCount;
    uint32_t m_lngFirstRow;
    // One past the last shown row (column).
    uint32_t m_lngLastRow;
    uint32_t m_lngFirstCol;
    uint32_t m_lngLastCol;
};

} // namespace KvGui
} // namespace KV
