#pragma once

#include <cstdint>
#include <vector>

#include "kelbase/KelSpinLockScope.h"
#include "kelbase/StlVector.h"
#include "kvcore/KvObject.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// The selected records of a view over an item model, in selection order,
// duplicates allowed; neither the records nor the model are owned. The
// range operations walk from the top-left record's numbers to the
// bottom-right's (counted as unsigned) and ask the model for each; the
// column operations exist for records that have a column.
template <class I, class M>
class KVCORE_EXPORT KvItemSelection : public KvObject {
public:
    using IndexVector = KEL::StlVector<I*, -1>;

    explicit KvItemSelection(KvObject* ptrParent = nullptr)
        : KvObject(ptrParent), m_ptrTopLeft(nullptr), m_ptrBottomRight(nullptr), m_ptrModel(nullptr)
    {
    }

    KvItemSelection(const KvItemSelection& objSrc)
        : KvObject(objSrc),
          m_ptrTopLeft(objSrc.m_ptrTopLeft),
          m_ptrBottomRight(objSrc.m_ptrBottomRight),
          m_ptrModel(objSrc.m_ptrModel),
          m_arrSelIndexes(objSrc.m_arrSelIndexes)
    {
    }

    KvItemSelection& operator=(const KvItemSelection& objSrc)
    {
        if (this != &objSrc) {
            KvObject::operator=(objSrc);
            m_ptrTopLeft = objSrc.m_ptrTopLeft;
            m_ptrBottomRight = objSrc.m_ptrBottomRight;
            m_ptrModel = objSrc.m_ptrModel;
            m_arrSelIndexes = objSrc.m_arrSelIndexes;
        }
        return *this;
    }

    virtual ~KvItemSelection()
    {
        m_ptrTopLeft = nullptr;
        m_ptrBottomRight = nullptr;
        m_arrSelIndexes.clear();
    }

    // Null is ignored.
    void AddSelIndex(I* ptrIndex)
    {
        if (ptrIndex)
            m_arrSelIndexes.push_back(ptrIndex);
    }

    // The first entry equal to the record by its numbers, if any.
    void RemoveSelIndex(I* ptrIndex)
    {
        if (!ptrIndex)
            return;
        KEL::KelSpinLockScope objScope(m_arrSelIndexes.Get_objLock());
        std::vector<I*>& vecItems = m_arrSelIndexes.m_vecItems;
        for (auto it = vecItems.begin(); it != vecItems.end(); ++it) {
            if (*it && **it == *ptrIndex) {
                vecItems.erase(it);
                return;
            }
        }
    }

    void ClearSelection()
    {
        m_arrSelIndexes.clear();
        m_ptrTopLeft = nullptr;
        m_ptrBottomRight = nullptr;
    }

    long Count() { return static_cast<long>(m_arrSelIndexes.size()); }
    bool HasSelection() { return Count() != 0; }

    // That very record, not an equal one.
    bool IsSelected(I* ptrIndex)
    {
        for (I* ptrEntry : m_arrSelIndexes.m_vecItems) {
            if (ptrEntry == ptrIndex)
                return true;
        }
        return false;
    }

    bool IsRowSelected(unsigned int uintRow)
    {
        return hasEntry([uintRow](const I& objIndex) { return static_cast<uint32_t>(objIndex.m_lngRow) == uintRow; });
    }

    bool IsColumnSelected(unsigned int uintColumn)
        requires requires(I objIndex) { objIndex.m_lngColumn; }
    {
        return hasEntry(
            [uintColumn](const I& objIndex) { return static_cast<uint32_t>(objIndex.m_lngColumn) == uintColumn; });
    }

    // The selected records of that column, in selection order.
    IndexVector GetSelectedRows(unsigned int uintColumn)
        requires requires(I objIndex) { objIndex.m_lngColumn; }
    {
        return entriesWhere(
            [uintColumn](const I& objIndex) { return static_cast<uint32_t>(objIndex.m_lngColumn) == uintColumn; });
    }

    // The selected records of that row, in selection order.
    IndexVector GetSelectedColumns(unsigned int uintRow)
        requires requires(I objIndex) { objIndex.m_lngColumn; }
    {
        return entriesWhere([uintRow](const I& objIndex) { return static_cast<uint32_t>(objIndex.m_lngRow) == uintRow; });
    }

    // Replaces the selection by the records the model has from top-left to
    // bottom-right; nothing without a model and both ends.
    void GetSelectedRange()
    {
        if (!m_ptrModel || !m_ptrTopLeft || !m_ptrBottomRight)
            return;
        m_arrSelIndexes.clear();
        // 64-bit counters: a bound of 0xFFFFFFFF must not wrap to 0.
        const uint64_t uintLastRow = static_cast<uint32_t>(m_ptrBottomRight->m_lngRow);
        for (uint64_t r = static_cast<uint32_t>(m_ptrTopLeft->m_lngRow); r <= uintLastRow; ++r) {
            if constexpr (requires(I objIndex) { objIndex.m_lngColumn; }) {
                const uint64_t uintLastColumn = static_cast<uint32_t>(m_ptrBottomRight->m_lngColumn);
                for (uint64_t c = static_cast<uint32_t>(m_ptrTopLeft->m_lngColumn); c <= uintLastColumn; ++c)
                    AddSelIndex(m_ptrModel->GetIndex(static_cast<unsigned int>(r), static_cast<unsigned int>(c)));
            } else {
                AddSelIndex(m_ptrModel->GetIndex(static_cast<unsigned int>(r)));
            }
        }
    }

    IndexVector* GetSelIndexesPtr() { return &m_arrSelIndexes; }

    I* Get_ptrTopLeft() const { return m_ptrTopLeft; }
    I* Get_ptrBottomRight() const { return m_ptrBottomRight; }
    M* Get_ptrModel() const { return m_ptrModel; }

    void Set_ptrTopLeft(I* ptrIndex)
    {
        m_ptrTopLeft = ptrIndex;
        SetModified(true);
    }

    void Set_ptrBottomRight(I* ptrIndex)
    {
        m_ptrBottomRight = ptrIndex;
        SetModified(true);
    }

    void Set_ptrModel(M* ptrModel)
    {
        m_ptrModel = ptrModel;
        SetModified(true);
    }

    void SortSelection() {}

protected:
    I* m_ptrTopLeft;
    I* m_ptrBottomRight;
    M* m_ptrModel;
    IndexVector m_arrSelIndexes;

private:
    template <class F>
    bool hasEntry(F&& fnMatch)
    {
        for (I* ptrEntry : m_arrSelIndexes.m_vecItems) {
            if (ptrEntry && fnMatch(*ptrEntry))
                return true;
        }
        return false;
    }

    template <class F>
    IndexVector entriesWhere(F&& fnMatch)
    {
        IndexVector arrOut;
        for (I* ptrEntry : m_arrSelIndexes.m_vecItems) {
            if (ptrEntry && fnMatch(*ptrEntry))
                arrOut.push_back(ptrEntry);
        }
        return arrOut;
    }
};

} // namespace KvCore
} // namespace KV
