#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kelbase/Kel1DVector.h"
#include "kelbase/KelManagerArchive.h"
#include "kelbase/KelObject.h"
#include "kelbase/KelObjectCompPtr.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// A list of composition pointers, archived as numbered items "IT_<i>" with
// the objects nested inside. Loading makes one new T per item; the manager
// owns the objects it made and deletes them with itself.
template <class T, int N>
class KELBASE_EXPORT KelCompositeManager : public KelObject {
public:
    using Items = Kel1DVector<KelObjectCompPtr, N>;

    KelCompositeManager()
    {
        m_strType = "KelCompositeManager";
        m_objType = KEL_BASE;
        m_ptrOwner = nullptr;
    }
    KelCompositeManager(const KelCompositeManager&) = delete;
    KelCompositeManager& operator=(const KelCompositeManager&) = delete;
    // Pointers to the objects made by Load dangle afterwards.
    virtual ~KelCompositeManager() = default;

    Items& Get_vecItems() { return m_vecItems; }

    // The manager's own identifier is not written and its changed flag stays.
    virtual int Save(KelElement* ptrElement, std::string strName, bool blnRecursive) override
    {
        return KelManagerArchive::Save(*this, m_vecItems, ptrElement, strName, blnRecursive);
    }

    // Appends the loaded items after those already held.
    virtual int Load(KelElement* ptrElement, std::string strName) override
    {
        return KelManagerArchive::Load(*this, m_vecItems, ptrElement, strName, [this](KelObjectCompPtr& objItem) {
            m_vecMade.push_back(std::make_unique<T>());
            // The identifier stays null until the pointer's Load reads it.
            objItem.m_ptrObject = m_vecMade.back().get();
        });
    }

private:
    Items m_vecItems;
    std::vector<std::unique_ptr<T>> m_vecMade;
};

} // namespace KEL
