#pragma once

#include <string>

#include "kelbase/Kel1DVector.h"
#include "kelbase/KelElement.h"
#include "kelbase/KelElementVal.h"
#include "kelbase/KelObject.h"
#include "kelbase/KelObjectAggPtr.h"

namespace KEL {

// A list of aggregation pointers, archived as numbered items "IT_<i>".
// Loaded pointers hold identifiers only; the registry resolves them later.
template <class T, int N>
class KelAggregateManager : public KelObject {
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
        if (!ptrElement)
            return 0;
        KelBase::Save(ptrElement, strName, blnRecursive);
        SetAttribIntNumDim(ptrElement, std::string("1"));
        try {
            unsigned int uintIndex = 0;
            for (auto it = m_vecItems.begin(); it != m_vecItems.end(); ++it) {
                KelObjectAggPtr objCopy(*it);
                SetElementVal(ptrElement, "IT_" + std::to_string(uintIndex++), objCopy, blnRecursive);
            }
        } catch (...) {
            return -1;
        }
        return 1;
    }

    // Appends the loaded items after those already held.
    virtual int Load(KelElement* ptrElement, std::string strName) override
    {
        if (!ptrElement)
            return 0;
        KelBase::Load(ptrElement, strName);
        int intResult = 1;
        try {
            unsigned int uintCount = static_cast<unsigned int>(ptrElement->CountSubElements());
            if (m_vecItems.size() != uintCount)
                m_vecItems.resize(uintCount);
            for (unsigned int i = 0; i < uintCount; ++i) {
                std::string strItemName = ptrElement->GetSubElement(i)->Get_strName();
                if (strItemName.find("IT_") == std::string::npos)
                    continue;
                KelObjectAggPtr objItem;
                if (GetElementVal(ptrElement, strItemName, objItem) < 0)
                    intResult = -1;
                m_vecItems.push_back(objItem);
            }
        } catch (...) {
            return -1;
        }
        return intResult;
    }

private:
    Items m_vecItems;
};

} // namespace KEL
