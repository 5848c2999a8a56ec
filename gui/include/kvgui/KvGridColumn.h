#pragma once

#include "kelbase/Kel1DList.h"
#include "kelbase/KelObjectType.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvObject.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

class KvGridCell;

// A grid's record of one column: its width and the cells in it, which it
// does not own. Its parent object is the grid.
class KVGUI_EXPORT KvGridColumn : public KvCore::KvObject {
public:
    explicit KvGridColumn(KvCore::KvObject* ptrParent = nullptr);
    KvGridColumn(const KvGridColumn& objSrc) = default;
    KvGridColumn& operator=(const KvGridColumn& objSrc) = default;
    ~KvGridColumn() override;

    long Get_lngColumn() const { return m_lngColumn; }
    void Set_lngColumn(long lngColumn);
    // Stored only: the grid lays out again in its own setter.
    int Get_intWidth() const { return m_intWidth; }
    void Set_intWidth(int intWidth);

    long CountCells();
    // The first listed cell of that row, or null.
    KvGridCell* GetCellPtr(int intRow);
    // Lists the grid's cells of this column, in the grid's order.
    void ResetCellMembers();
    // No repaint.
    void SetBackggRound(KvCore::KvBrush& objBrush);
    void SetForeggRound(KvCore::KvBrush& objBrush);

protected:
    long m_lngColumn;
    int m_intWidth;
    KEL::Kel1DList<KvGridCell*, KEL::KEL_BASE_PTR> m_arrCells;
};

} // namespace KvGui
} // namespace KV
