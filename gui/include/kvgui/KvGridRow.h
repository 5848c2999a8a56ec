#pragma once

#include "kelbase/Kel1DList.h"
#include "kelbase/KelObjectType.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvObject.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

class KvGridCell;

// A grid's record of one row: its height and the cells in it, which it
// does not own. Its parent object is the grid.
class KVGUI_EXPORT KvGridRow : public KvCore::KvObject {
public:
    explicit KvGridRow(KvCore::KvObject* ptrParent = nullptr);
    KvGridRow(const KvGridRow& objSrc) = default;
    KvGridRow& operator=(const KvGridRow& objSrc) = default;
    ~KvGridRow() override;

    long Get_lngRow() const { return m_lngRow; }
    void Set_lngRow(long lngRow);
    // Stored only: the grid lays out again in its own setter.
    int Get_intHeight() const { return m_intHeight; }
    void Set_intHeight(int intHeight);

    long CountCells();
    // The first listed cell of that column, or null.
    KvGridCell* GetCellPtr(int intColumn);
    // Lists the grid's cells of this row, in the grid's order.
    void ResetCellMembers();
    // No repaint.
    void SetBackggRound(KvCore::KvBrush& objBrush);
    void SetForeggRound(KvCore::KvBrush& objBrush);

protected:
    long m_lngRow;
    int m_intHeight;
    KEL::Kel1DList<KvGridCell*, KEL::KEL_BASE_PTR> m_arrCells;
};

} // namespace KvGui
} // namespace KV
