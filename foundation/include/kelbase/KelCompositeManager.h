#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kelbase/Kel1DVector.h"
#include "kelbase/KelElement.h"
#include "kelbase/KelElementVal.h"
#include "kelbase/KelObject.h"
#include "kelbase/KelObjectCompPtr.h"

namespace KEL {

// A list of composition pointers, archived as numbered items "IT_<i>" with
// the objects nested inside. Loading makes one new T per item; the manager
// owns the objects it made and deletes them with itself.
template <class T, int N>
class KelCompositeManager : public KelObject {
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
        if (!ptrElement)
            return 0;
        KelBase::Save(ptrElement, strName, blnRecursive);
        SetAttribIntNumDim(ptrElement, std::string("1"));
        try {
            unsigned int uintIndex = 0;
            for (auto it = m_vecItems.begin(); it != m_vecItems.end(); ++it) {
                KelObjectCompPtr objCopy(*it);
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
                KelObjectCompPtr objItem;
                m_vecMade.push_back(std::make_unique<T>());
                // The identifier stays null until the pointer's Load reads it.
                objItem.m_ptrObject = m_vecMade.back().get();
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
    std::vector<std::unique_ptr<T>> m_vecMade;
};

} // namespace KEL
