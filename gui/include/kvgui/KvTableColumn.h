#pragma once

#include "kelbase/Kel1DList.h"
#include "kelbase/KelObjectType.h"
#include "kvcore/KvObject.h"
#include "kvcore/KvTableModelIndex.h"

namespace KV {
namespace KvGui {

// A table or tree view's record of one column: its width and the model
// cells listed for it, which it does not own. Its parent object is the view.
class KvTableColumn : public KvCore::KvObject {
public:
    explicit KvTableColumn(KvCore::KvObject* ptrParent = nullptr);
    KvTableColumn(const KvTableColumn& objSrc) = default;
    KvTableColumn& operator=(const KvTableColumn& objSrc) = default;
    ~KvTableColumn() override;

    long Get_lngColumn() const { return m_lngColumn; }
    void Set_lngColumn(long lngColumn);
    // Stored only: the view lays out again in its own setter.
    int Get_intWidth() const { return m_intWidth; }
    void Set_intWidth(int intWidth);

    long CountCells();
    // The first listed cell of that row, or null.
    KvCore::KvTableModelIndex* GetCellPtr(int intRow);
    // Lists the cells of this column that the parent table view gives by
    // position.
    void ResetCellMembers();

protected:
    long m_lngColumn;
    int m_intWidth;
    KEL::Kel1DList<KvCore::KvTableModelIndex*, KEL::KEL_BASE_PTR> m_arrCells;
};

} // namespace KvGui
} // namespace KV
