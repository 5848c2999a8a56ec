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
#include "kvcore/KvTreeItemModel.h"
#include "kvcore/KvTreeModelIndex.h"
#include "kvcore/KvTreeSelection.h"
#include "kvgui/KelSignal02.h"
#include "kvgui/KvFrame.h"
#include "kvgui/KvHorizScrollBar.h"
#include "kvgui/KvScrollBarPolicy.h"
#include "kvgui/KvTableColumn.h"
#include "kvgui/KvTableRow.h"
#include "kvgui/KvVertScrollBar.h"

namespace KV {
namespace KvGui {

// The nodes of a tree model as an indented outline, one 25-pixel row per
// shown node in pre-order (the children of a node only while it is
// expanded), with a bar at the right and one at the bottom. The root takes
// row position 1 and the others follow; the right bar's value v puts
// position v + 1 at the top, so every node reaches the view. Only rows that
// fit whole are shown. A node with children has a 10-pixel expander box
// left of its text; a press on it expands or collapses the node, a press
// elsewhere on a node selects it, Esc clears. The model is the
// application's; the view writes each node's rectangles into it. Row and
// column records are the view's own (column 0 exists from the start, 300
// wide). The bars are not sub-widgets; their parent is the view. The view
// cannot be copied: the copy would share its records and the bars'
// connections.
class KvTreeView : public KvFrame {
public:
    explicit KvTreeView(KvCore::KvObject* ptrParent = nullptr);
    KvTreeView(const KvTreeView&) = delete;
    KvTreeView& operator=(const KvTreeView&) = delete;
    ~KvTreeView() override;

    // Window coordinates; presses, releases and Esc return 1.
    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // Lays the bars and the node area out and scrolls back to the origin.
    void Set_objFrame(const KvCore::KvRectI& objFrame) override;
    // The frame without its caption, the shown nodes, the bars; 0 without
    // a model.
    int OnPaint(KvCore::KvPainter* ptrPainter) override;
    // Window coordinates: a bar, the view, or null outside the frame.
    KvCore::KvWidget* SetFocusWidget(const KvCore::KvPoint3DI& objPoint) override;

    // Null is ignored.
    void SetTreeModel(KvCore::KvTreeItemModel* ptrModel);
    KvCore::KvTreeItemModel* GetTreeModelPtr() { return m_ptrTreeModel; }
    // After the application rebuilt the model's nodes: the view starts
    // again from the origin.
    void Reset();
    KvCore::KvTreeSelection* GetSelection() { return &m_objSelection; }
    KvHorizScrollBar* GetHorizScrollBar() { return &m_objHorizScrollBar; }
    KvVertScrollBar* GetVertScrollBar() { return &m_objVertScrollBar; }
    int GetScrollHorizMin() const { return m_objHorizScrollBar.Get_intMin(); }
    int GetScrollHorizMax() const { return m_objHorizScrollBar.Get_intMax(); }
    int GetScrollVertMin() const { return m_objVertScrollBar.Get_intMin(); }
    int GetScrollVertMax() const { return m_objVertScrollBar.Get_intMax(); }

    long CountRows() const { return static_cast<long>(m_lngRowCount); }
    long CountColumns() const { return static_cast<long>(m_lngColCount); }
    long CountCells() const { return 0; }
    KvTableRow* GetRowPtr(long lngRow);
    KvTableColumn* GetColumnPtr(long lngColumn);
    // 0 without a record.
    int GetRowHeight(long lngRow);
    int GetColumnWidth(long lngColumn);
    // 0 for a negative size or no record; else lays out, repaints, 1.
    int SetRowHeight(long lngRow, int intHeight);
    int SetColumnWidth(long lngColumn, int intWidth);
    // The model's node of that row in column 0, for a position below its
    // row count; else null.
    KvCore::KvTreeModelIndex* GetCellPtr(unsigned int uintPosition);
    KvCore::KvTreeModelIndex* GetCellPtr(long lngRow, long lngColumn);
    KvCore::KvRectI GetCellRect(int intRow, int intColumn);
    KvCore::KvPoint3DI GetCellOrigin(long lngRow, long lngColumn);
    // A point in the frame's (parent) coordinates: the shown node whose row
    // or expander box holds it; the root is never hit.
    KvCore::KvTreeModelIndex* GetCellFromPt(KvCore::KvPoint3DI objPoint);

    // Each does nothing without nodes or for a value outside its bar's
    // range; none moves a bar. Scroll takes a first column and a bar value;
    // the first column does not move the picture.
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
    int Get_intTab() const { return m_intTab; }
    void Set_intTab(int intTab);
    bool Get_blnDrawGrid() const { return m_blnDrawGrid; }
    void Set_blnDrawGrid(bool blnDrawGrid);

    // Paints the node and, while it is expanded, its children when their
    // row positions are shown; uintPosition counts the positions walked.
    void OnPaintNode(KvCore::KvPainter* ptrPainter, KvCore::KvTreeModelIndex* ptrNode, uint32_t& uintPosition);

    KEL::KelSignal00 m_sigSelectionChanged;
    KEL::KelSignal00 m_sigHorizScrolled;
    KEL::KelSignal00 m_sigVertScrolled;
    KEL::KelSignal02<int, int> m_sigScrolled;

protected:
    // The counts from the model; records made for new numbers and deleted
    // for those that fell away.
    void UpdateRowColCount();
    void UpdateScrollGeometry();
    void UpdateTreeGeometry();
    // Every listed node back to empty rectangles.
    void ClearGeometry();
    // Gives the node its rectangles when its position is shown, then walks
    // its children while it is expanded.
    void UpdateNodeGeometry(KvCore::KvTreeModelIndex* ptrNode, uint32_t& uintPosition);

    KvCore::KvColor m_objSelColor;
    KvScrollBarPolicy m_horizScrollPolicy;
    KvScrollBarPolicy m_vertScrollPolicy;
    KvCore::KvSizeI m_viewMaxSize;
    int m_intTab;
    bool m_blnDrawGrid;
    bool m_blnMouseDown;
    bool m_blnShiftDown;
    KvCore::KvTreeItemModel* m_ptrTreeModel;
    KvCore::KvTreeSelection m_objSelection;
    KEL::KelListMap<KEL::Kel1DIndex, KEL::KEL_BASE, KvTableRow*, KEL::KEL_BASE_PTR> m_arrRows;
    KEL::KelListMap<KEL::Kel1DIndex, KEL::KEL_BASE, KvTableColumn*, KEL::KEL_BASE_PTR> m_arrColumns;
    KvHorizScrollBar m_objHorizScrollBar;
    KvVertScrollBar m_objVertScrollBar;
    // The model's listed nodes, the root not counted.
    uint32_t m_lngRowCount;
    uint32_t m_lngColCount;
    // The right bar's value: positions above it are scrolled out.
    uint32_t m_lngFirstRow;
    // The last shown position; equal to m_lngFirstRow when none is shown.
    uint32_t m_lngLastRow;
    uint32_t m_lngFirstCol;
    // One past the last column that fits.
    uint32_t m_lngLastCol;
};

} // namespace KvGui
} // namespace KV
