#pragma once

#include "kelbase/Kel1DList.h"
#include "kelbase/KelObjectType.h"
#include "kvcore/KvObject.h"
#include "kvcore/KvTableModelIndex.h"

namespace KV {
namespace KvGui {

// A table or tree view's record of one row: its height and the model
// cells listed for it, which it does not own. Its parent object is the view.
class KvTableRow : public KvCore::KvObject {
public:
    explicit KvTableRow(KvCore::KvObject* ptrParent = nullptr);
    KvTableRow(const KvTableRow& objSrc) = default;
    KvTableRow& operator=(const KvTableRow& objSrc) = default;
    ~KvTableRow() override;

    long Get_lngRow() const { return m_lngRow; }
    void Set_lngRow(long lngRow);
    // Stored only: the view lays out again in its own setter.
    int Get_intHeight() const { return m_intHeight; }
    void Set_intHeight(int intHeight);

    long CountCells();
    // The first listed cell of that column, or null.
    KvCore::KvTableModelIndex* GetCellPtr(int intColumn);
    // Lists the cells of this row that the parent table view gives by
    // position.
    void ResetCellMembers();

protected:
    long m_lngRow;
    int m_intHeight;
    KEL::Kel1DList<KvCore::KvTableModelIndex*, KEL::KEL_BASE_PTR> m_arrCells;
};

} // namespace KvGui
} // namespace KV
