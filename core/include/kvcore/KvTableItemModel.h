#pragma once

#include <string>

#include "kelbase/Kel1DList.h"
#include "kelbase/KelListMap.h"
#include "kvcore/KvObject.h"
#include "kvcore/KvTableModelIndex.h"
#include "kvcore/KvVariant.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Abstract data side of a grid of cells: a deriving model empties the map
// in UpdateModel and inserts one record per cell with its data pointer as
// value. The model owns the records, never the data; it keeps row and
// column header texts by number.
class KVCORE_EXPORT KvTableItemModel : public KvObject {
public:
    using ModelMap = KEL::KelListMap<KvTableModelIndex, -1, void*, -1>;
    using HeaderList = KEL::Kel1DList<std::string, 31>;

    explicit KvTableItemModel(KvObject* ptrParent = nullptr);
    KvTableItemModel(const KvTableItemModel& objSrc);
    KvTableItemModel& operator=(const KvTableItemModel& objSrc);
    virtual ~KvTableItemModel();

    virtual int CountRows() = 0;
    virtual int CountCols() = 0;
    virtual KvVariant GetData(unsigned int uintRow, unsigned int uintColumn) = 0;
    virtual void UpdateModel() = 0;
    virtual void UpdateSyncRow(unsigned int uintRow);
    virtual void UpdateSyncCol(unsigned int uintColumn);

    // The record inside the map with that row and column: valid until its
    // entry goes.
    virtual KvTableModelIndex* GetIndex(unsigned int uintRow, unsigned int uintColumn);
    // The record at a position in insertion order.
    virtual KvTableModelIndex* GetIndex(unsigned int uintPosition);
    // The address of the entry's stored data pointer.
    virtual void* GetDataPtr(unsigned int uintRow, unsigned int uintColumn);
    virtual std::string GetColumnHeader(unsigned int uintColumn);
    // Pads the header list with empty texts up to the number first.
    virtual void SetColumnHeader(unsigned int uintColumn, std::string strText);
    virtual std::string GetRowHeader(unsigned int uintRow);
    virtual void SetRowHeader(unsigned int uintRow, std::string strText);
    // Record and entry get the pointer: 1, or 0 without such a cell.
    virtual int SetItemDataPtr(unsigned int uintRow, unsigned int uintColumn, void* ptrData);

    bool HasIndex(unsigned int uintRow, unsigned int uintColumn);
    unsigned int CountCells() { return m_arrModelMap.size(); }
    ModelMap* GetModelMapPtr() { return &m_arrModelMap; }

protected:
    // A record for the map, not yet in it.
    KvTableModelIndex CreateIndex(unsigned int uintRow, unsigned int uintColumn, void* ptrData);

    ModelMap m_arrModelMap;
    HeaderList m_arrRowHeaders;
    HeaderList m_arrColumnHeaders;

private:
    ModelMap::Node* findCell(unsigned int uintRow, unsigned int uintColumn);
};

} // namespace KvCore
} // namespace KV
