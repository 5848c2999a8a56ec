#pragma once

#include <string>

#include "kelbase/Kel1DList.h"
#include "kelbase/KelListMap.h"
#include "kvcore/KvListModelIndex.h"
#include "kvcore/KvObject.h"
#include "kvcore/KvVariant.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Abstract data side of a one-column list: a deriving model fills the map
// with one record per item, rows 0 to Size() - 1, each with its data pointer
// as value. The model owns the records, never the data. Lookups are by row.
class KVCORE_EXPORT KvListItemModel : public KvObject {
public:
    using ModelMap = KEL::KelListMap<KvListModelIndex, -1, void*, -1>;
    using HeaderList = KEL::Kel1DList<std::string, 31>;

    explicit KvListItemModel(KvObject* ptrParent = nullptr);
    KvListItemModel(const KvListItemModel& objSrc);
    KvListItemModel& operator=(const KvListItemModel& objSrc);
    virtual ~KvListItemModel();

    virtual int Size() = 0;
    virtual KvVariant GetData(unsigned int uintItem) = 0;
    virtual void UpdateModel() = 0;

    // The record inside the map: valid until its entry goes.
    virtual KvListModelIndex* GetIndex(unsigned int uintRow);
    virtual std::string GetText(unsigned int uintRow);
    // The map entry's value, which may differ from the record's m_ptrData.
    virtual void* GetDataPtr(unsigned int uintRow);
    virtual int Getflags(unsigned int uintRow);
    // A list has no headers: always empty, setting does nothing.
    virtual std::string GetColumnHeader(unsigned int uintColumn);
    virtual void SetColumnHeader(unsigned int uintColumn, std::string strText);
    virtual std::string GetRowHeader(unsigned int uintRow);
    virtual void SetRowHeader(unsigned int uintRow, std::string strText);
    // Record and entry get the pointer: 1, or 0 without such a row.
    virtual int SetItemDataPtr(unsigned int uintRow, void* ptrData);

    bool HasIndex(unsigned int uintRow);
    ModelMap* GetModelMapPtr() { return &m_arrModelMap; }

protected:
    // A record for the map, not yet in it.
    KvListModelIndex CreateIndex(unsigned int uintRow, void* ptrData);

    ModelMap m_arrModelMap;
    HeaderList m_arrRowHeaders;
    HeaderList m_arrColumnHeaders;

private:
    ModelMap::Node* findRow(unsigned int uintRow);
};

} // namespace KvCore
} // namespace KV
