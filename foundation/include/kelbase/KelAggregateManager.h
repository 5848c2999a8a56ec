#pragma once

#include <string>

#include "kelbase/Kel1DVector.h"
#include "kelbase/KelManagerArchive.h"
#include "kelbase/KelObject.h"
#include "kelbase/KelObjectAggPtr.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// A list of aggregation pointers, archived as numbered items "IT_<i>".
// Loaded pointers hold identifiers only; the registry resolves them later.
template <class T, int N>
class KELBASE_EXPORT KelAggregateManager : public KelObject {
public:
    using Items = Kel1DVector<KelObjectAggPtr, N>;

    KelAggregateManager()
    {
        m_strType = "KelAggregateManager";
        m_objType = KEL_BASE;
        m_ptrOwner = nullptr;
    }
    KelAggregateManager(const KelAggregateManager&) = delete;
    KelAggregateManager& operator=(const KelAggregateManager&) = delete;
    // The targets are not deleted.
    virtual ~KelAggregateManager() = default;

    Items& Get_vecItems() { return m_vecItems; }

    // The manager's own identifier is not written and its changed flag stays.
    virtual int Save(KelElement* ptrElement, std::string strName, bool blnRecursive) override
    {
        return KelManagerArchive::Save(*this, m_vecItems, ptrElement, strName, blnRecursive);
    }

    // Appends the loaded items after those already held.
    virtual int Load(KelElement* ptrElement, std::string strName) override
    {
        return KelManagerArchive::Load(*this, m_vecItems, ptrElement, strName, [](KelObjectAggPtr&) {});
    }

private:
    Items m_vecItems;
};

} // namespace KEL
