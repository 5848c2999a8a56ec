#pragma once

#include "kelbase/Kel1DList.h"
#include "kelbase/KelObjectType.h"
#include "kvcalc/kvcalc_export.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvObject.h"

namespace KV {
namespace KvCalc {

class KvCellData;

// A sheet's record of one row: its height and, once gathered, the cells in
// it, which it does not own. Its parent object is the sheet view. The
// gathered list is emptied by the sheet whenever its cells go.
class KVCALC_EXPORT KvSheetRow : public KvCore::KvObject {
public:
    using CellList = KEL::Kel1DList<KvCellData*, KEL::KEL_BASE_PTR>;

    explicit KvSheetRow(KvCore::KvObject* ptrParent = nullptr);
    KvSheetRow(const KvSheetRow& objSrc) = default;
    KvSheetRow& operator=(const KvSheetRow& objSrc) = default;
    ~KvSheetRow() override;

    long Get_lngRow() const { return m_lngRow; }
    void Set_lngRow(long lngRow);
    int Get_intHeight() const { return m_intHeight; }
    void Set_intHeight(int intHeight);

    long CountCells();
    // The first gathered cell of that column, or null (also before gathering).
    KvCellData* GetCellPtr(int intColumn);
    // Gathers the sheet's cells of this row, in the sheet's order; without a
    // sheet parent the list stays empty.
    void ResetCellMembers();
    // Forgets the gathered cells.
    void ClearCellMembers();
    // Every gathered cell takes the brush's colour.
    void SetBackGround(KvCore::KvBrush& objBrush);
    // Cells have no colour of their own for text: nothing changes.
    void SetForeGround(KvCore::KvBrush& objBrush);

protected:
    long m_lngRow;
    int m_intHeight;
    CellList m_lstCells;
};

} // namespace KvCalc
} // namespace KV
