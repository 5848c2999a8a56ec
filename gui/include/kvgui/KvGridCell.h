#pragma once

#include "kvcore/KvWidget.h"
#include "kvgui/KvSimpleTextEdit.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

class KvCheckBox;
class KvComboBox;
class KvGridColumn;
class KvGridRow;
class KvGridView;
class KvSpinBox;

// One cell of a grid view: an editor that knows its row and column. Its
// parent object is the grid, which owns, lays out, paints and hit-tests it
// (a cell is no sub-widget). An optional delegate widget (check box, combo
// box, spin box; not owned) is shown over the cell from a press until Enter
// and then takes the cell's events.
class KVGUI_EXPORT KvGridCell : public KvSimpleTextEdit {
public:
    explicit KvGridCell(KvCore::KvObject* ptrParent = nullptr);
    KvGridCell(const KvGridCell& objSrc) = default;
    KvGridCell& operator=(const KvGridCell& objSrc) = default;
    ~KvGridCell() override;

    // 0 without a grid. Clipboard keys go to the grid (copy and cut only
    // when this cell has text), a press to the grid's selection first.
    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    int OnPaint(KvCore::KvPainter* ptrPainter) override;

    bool Get_blnNumeric() const { return m_blnNumeric; }
    void Set_blnNumeric(bool blnNumeric);
    bool Get_blnEditable() const { return m_blnEditable; }
    void Set_blnEditable(bool blnEditable);
    long Get_lngRow() const { return m_lngRow; }
    void Set_lngRow(long lngRow);
    long Get_lngColumn() const { return m_lngColumn; }
    void Set_lngColumn(long lngColumn);
    // Stored only: the layout takes the row heights and column widths.
    int Get_intWidth() const { return m_intWidth; }
    void Set_intWidth(int intWidth);
    int Get_intHeight() const { return m_intHeight; }
    void Set_intHeight(int intHeight);
    KvCore::KvWidget* Get_ptrDelegate() const { return m_ptrDelegate; }
    void Set_ptrDelegate(KvCore::KvWidget* ptrDelegate);

    // The grid's record of this cell's row (column), also kept; null
    // without a grid.
    KvGridRow* GetRowPtr();
    KvGridColumn* GetColumnPtr();
    // The delegate as that kind, or null.
    KvCheckBox* GetCheckBox();
    KvComboBox* GetComboBox();
    KvSpinBox* GetSpinBox();
    void StartModify();
    void EndModify();
    // Forgets the delegate without destroying it.
    void ClearDelegate();
    // The number the text begins with, read in the C locale; 0 when it
    // begins with none.
    double Get_dblValue();

protected:
    KvGridView* GetGrid();

    bool m_blnNumeric;
    bool m_blnEditable;
    long m_lngRow;
    long m_lngColumn;
    int m_intWidth;
    int m_intHeight;
    KvCore::KvWidget* m_ptrDelegate;
    KvGridColumn* m_ptrColumn;
    KvGridRow* m_ptrRow;
    bool m_blnModifying;
};

} // namespace KvGui
} // namespace KV
