#pragma once

#include <string>

#include "kelbase/Kel1DVector.h"
#include "kelbase/KelBase.h"
#include "kelbase/KelElement.h"
#include "kelbase/KelElementVal.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// The archive form both pointer managers share: the manager's base layout,
// a one-dimension mark and the pointers as numbered items "IT_<i>".
class KELBASE_EXPORT KelManagerArchive {
public:
    // The manager's own identifier is not written.
    template <class P, int N>
    static int Save(KelBase& objManager, Kel1DVector<P, N>& vecItems, KelElement* ptrElement,
                    const std::string& strName, bool blnRecursive)
    {
        if (!ptrElement)
            return 0;
        objManager.KelBase::Save(ptrElement, strName, blnRecursive);
        SetAttribIntNumDim(ptrElement, std::string("1"));
        try {
            unsigned int uintIndex = 0;
            for (auto it = vecItems.begin(); it != vecItems.end(); ++it) {
                P objCopy(*it);
                SetElementVal(ptrElement, "IT_" + std::to_string(uintIndex++), objCopy, blnRecursive);
            }
        } catch (...) {
            return -1;
        }
        return 1;
    }

    // Appends the loaded items after those already held; fnPrepare(item) is
    // given each fresh pointer before it is read.
    template <class P, int N, class F>
    static int Load(KelBase& objManager, Kel1DVector<P, N>& vecItems, KelElement* ptrElement,
                    const std::string& strName, F&& fnPrepare)
    {
        if (!ptrElement)
            return 0;
        objManager.KelBase::Load(ptrElement, strName);
        int intResult = 1;
        try {
            unsigned int uintCount = static_cast<unsigned int>(ptrElement->CountSubElements());
            if (vecItems.size() != uintCount)
                vecItems.resize(uintCount);
            for (unsigned int i = 0; i < uintCount; ++i) {
                std::string strItemName = ptrElement->GetSubElement(i)->Get_strName();
                if (strItemName.find("IT_") == std::string::npos)
                    continue;
                P objItem;
                fnPrepare(objItem);
                if (GetElementVal(ptrElement, strItemName, objItem) < 0)
                    intResult = -1;
                vecItems.push_back(objItem);
            }
        } catch (...) {
            return -1;
        }
        return intResult;
    }
};

} // namespace KEL
