#pragma once

#include "kelbase/Kel1DList.h"
#include "kelbase/KelObjectType.h"
#include "kvcalc/kvcalc_export.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvObject.h"

namespace KV {
namespace KvCalc {

class KvCellData;

// A sheet's record of one column: its width and, once gathered, the cells in
// it, which it does not own. Its parent object is the sheet view. The
// gathered list is emptied by the sheet whenever its cells go.
class KVCALC_EXPORT KvSheetColumn : public KvCore::KvObject {
public:
    using CellList = KEL::Kel1DList<KvCellData*, KEL::KEL_BASE_PTR>;

    explicit KvSheetColumn(KvCore::KvObject* ptrParent = nullptr);
    KvSheetColumn(const KvSheetColumn& objSrc) = default;
    KvSheetColumn& operator=(const KvSheetColumn& objSrc) = default;
    ~KvSheetColumn() override;

    long Get_lngColumn() const { return m_lngColumn; }
    void Set_lngColumn(long lngColumn);
    int Get_intWidth() const { return m_intWidth; }
    void Set_intWidth(int intWidth);

    long CountCells();
    // The first gathered cell of that row, or null (also before gathering).
    KvCellData* GetCellPtr(int intRow);
    // Gathers the sheet's cells of this column, in the sheet's order; without a
    // sheet parent the list stays empty.
    void ResetCellMembers();
    // Forgets the gathered cells.
    void ClearCellMembers();
    // Every gathered cell takes the brush's colour.
    void SetBackGround(KvCore::KvBrush& objBrush);
    // Cells have no colour of their own for text: nothing changes.
    void SetForeGround(KvCore::KvBrush& objBrush);

protected:
    long m_lngColumn;
    int m_intWidth;
    CellList m_lstCells;
};

} // namespace KvCalc
} // namespace KV
