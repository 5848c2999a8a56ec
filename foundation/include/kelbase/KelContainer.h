#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "kelbase/KelBase.h"
#include "kelbase/KelBaseFactory.h"
#include "kelbase/KelDebugPrinter.h"
#include "kelbase/KelElement.h"
#include "kelbase/KelElementVal.h"
#include "kelbase/KelGUID128.h"
#include "kelbase/KelObjectType.h"
#include "kelbase/KelSpinLock.h"
#include "kelbase/KelSpinLockScope.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

template <class K, int KT, class V, int VT>
class KelContainer;

// Whether T is a container: containers are archived through their own
// element value overloads.
template <class K, int KT, class V, int VT>
KELBASE_EXPORT std::true_type IsKelContainer(const KelContainer<K, KT, V, VT>*);
KELBASE_EXPORT std::false_type IsKelContainer(const void*);

// Base of every container: type codes of key and value, the default key and
// value handed out for positions it does not hold, its lock and its printer,
// and the archive form shared by all containers.
template <class K, int KT, class V, int VT>
class KELBASE_EXPORT KelContainer : public KelBase {
public:
    KelContainer()
        : m_objKeyType(static_cast<KelObjectType>(KT)),
          m_objValueType(static_cast<KelObjectType>(VT)),
          m_objDefaultKey(),
          m_objDefaultValue()
    {
        m_objType = KEL_CONTAINER;
    }

    // A copy has its own lock; the derived container copies its own items.
    KelContainer(const KelContainer& objSrc)
        : KelBase(objSrc),
          m_objKeyType(objSrc.m_objKeyType),
          m_objValueType(objSrc.m_objValueType),
          m_objDefaultKey(objSrc.m_objDefaultKey),
          m_objDefaultValue(objSrc.m_objDefaultValue),
          m_objPrinter(objSrc.m_objPrinter)
    {
        m_objType = KEL_CONTAINER;
    }

    KelContainer& operator=(const KelContainer& objSrc)
    {
        if (this != &objSrc) {
            m_objDefaultKey = objSrc.m_objDefaultKey;
            m_objDefaultValue = objSrc.m_objDefaultValue;
            m_objPrinter = objSrc.m_objPrinter;
        }
        return *this;
    }

    virtual ~KelContainer() { KelContainer::clear(); }

    virtual int Save(KelElement* ptrElement, std::string strName, bool blnRecursive) override
    {
        if (!ptrElement)
            return 0;
        KelBase::Save(ptrElement, strName, blnRecursive);
        std::string strSubType("TObj");
        std::string strSubBaseType;
        enumToString(m_objValueType, strSubBaseType);
        std::string strNumDim("1");
        SetAttribSubTypeInfo(ptrElement, strSubType, strSubBaseType, strNumDim);
        return 1;
    }

    virtual int Load(KelElement* ptrElement, std::string strName) override
    {
        if (!ptrElement)
            return 0;
        KelBase::Load(ptrElement, strName);
        return 1;
    }

    virtual unsigned int size() { return 0; }
    virtual unsigned int count() { return 0; }
    virtual void recount() {}
    virtual bool isEmpty() { return true; }
    virtual unsigned int capacity() { return 0; }
    virtual void clear() {}
    virtual void* Get_ptrData() { return nullptr; }
    virtual V& at(K) { return m_objDefaultValue; }
    virtual V& operator[](K) { return m_objDefaultValue; }

    // Callers that walk a container another thread may change hold this
    // lock around the walk themselves.
    KelSpinLock& Get_objLock() { return m_objLock; }
    KelDebugPrinter& Get_objPrinter() { return m_objPrinter; }

protected:
    static constexpr bool s_blnItemIsContainer = decltype(IsKelContainer(static_cast<const V*>(nullptr)))::value;

    static std::string ItemName(uint32_t uintIndex) { return "IT_" + std::to_string(uintIndex); }

    // Where a save puts its numbered items. Looking each "IT_<i>" up among
    // all the items already written made saving quadratic in the item count:
    // when the element held no item before the save, no name asked for (each
    // once) can be there yet, so the element is made at once.
    class ItemSlots {
    public:
        explicit ItemSlots(KelElement* ptrElement) : m_ptrElement(ptrElement), m_blnFresh(true)
        {
            const uint32_t uintCount = static_cast<uint32_t>(ptrElement->CountSubElements());
            for (uint32_t i = 0; i < uintCount && m_blnFresh; ++i)
                m_blnFresh = !IsItemName(ptrElement->GetSubElement(i)->Get_strName());
        }

        KelElement* Get_ptrElement() const { return m_ptrElement; }

        // What GetOrMakeElement gives, for a name not asked for before.
        KelElement* FindOrMake(const std::string& strName)
        {
            if (!m_blnFresh)
                return GetOrMakeElement(m_ptrElement, strName);
            KelElement* ptrMade = m_ptrElement->AddSubElement();
            if (ptrMade)
                ptrMade->Set_strName(strName);
            return ptrMade;
        }

    private:
        KelElement* m_ptrElement;
        bool m_blnFresh;
    };

    // One positional item as "IT_<i>"; items without an archive type are
    // not written.
    static void SaveItem(ItemSlots& objSlots, uint32_t uintIndex, V& objItem, bool blnRecursive)
    {
        if constexpr (VT != -1) {
            KelElement* ptrElement = objSlots.Get_ptrElement();
            const std::string strName = ItemName(uintIndex);
            // Container items keep their own overloads.
            if constexpr (s_blnItemIsContainer)
                SetElementVal(ptrElement, strName, objItem, blnRecursive);
            else
                SetElementValWith(ptrElement, strName, objItem, blnRecursive,
                                  [&] { return objSlots.FindOrMake(strName); });
        }
    }

    static bool IsItemName(const std::string& strName) { return strName.find("IT_") != std::string::npos; }

    // The zero state of a key: 0, an index with zero coordinates, a null
    // identifier.
    static void ZeroKey(K& objKey)
    {
        if constexpr (requires { objKey.Zero(); })
            objKey.Zero();
        else if constexpr (requires { objKey.setNull(); })
            objKey.setNull();
        else
            objKey = K();
    }

    // Gives a fresh item the value a loader starts from. Pointer items are
    // made through the base factory from the saved type name, or as the
    // declared item type when the factory does not know it.
    template <class T>
    static void MakeLoadItem(KelElement* ptrItemElement, T& objItem)
    {
        if constexpr (std::is_pointer_v<T> && std::is_base_of_v<KelBase, std::remove_cv_t<std::remove_pointer_t<T>>>) {
            using P = std::remove_cv_t<std::remove_pointer_t<T>>;
            objItem = nullptr;
            if (!ptrItemElement)
                return;
            std::string strTypeName;
            if (KelAttribute* ptrAttrib = ptrItemElement->GetAttribute(std::string("T")))
                strTypeName = ptrAttrib->Get_strValue();
            KelBaseFactory* ptrFactory = GetBaseFactoryPtr();
            if (!strTypeName.empty() && ptrFactory->DoesClassExist(strTypeName)) {
                KelBase* ptrMade = ptrFactory->Create(strTypeName);
                objItem = dynamic_cast<P*>(ptrMade);
                if (!objItem)
                    delete ptrMade;
            }
            if constexpr (std::is_default_constructible_v<P> && !std::is_abstract_v<P>) {
                if (!objItem)
                    objItem = new P();
            }
        } else {
            SetDefaultVal(objItem);
        }
    }

    // Reads every sub-element whose name contains "IT_" as one item and
    // hands it to fnAppend; the positional containers load this way.
    template <class F>
    static int LoadPositionalItems(KelElement* ptrElement, F&& fnAppend)
    {
        if constexpr (VT == -1) {
            return 1;
        } else {
            int intResult = 1;
            try {
                // While the items so far are exactly "IT_0", "IT_1", ... the
                // next one named in that row is the first of its name (no
                // other name contains "IT_"), so it needs no lookup: the
                // lookup among all items before it made loading quadratic.
                bool blnInRow = true;
                uint32_t uintItem = 0;
                uint32_t uintCount = static_cast<uint32_t>(ptrElement->CountSubElements());
                for (uint32_t i = 0; i < uintCount; ++i) {
                    KelElement* ptrSub = ptrElement->GetSubElement(i);
                    if (!ptrSub)
                        continue;
                    std::string strItemName = ptrSub->Get_strName();
                    if (!IsItemName(strItemName))
                        continue;
                    blnInRow = blnInRow && strItemName == ItemName(uintItem++);
                    V objItem{};
                    MakeLoadItem(ptrSub, objItem);
                    int intStep;
                    if constexpr (s_blnItemIsContainer)
                        intStep = GetElementVal(ptrElement, strItemName, objItem);
                    else
                        intStep = GetElementValWith(ptrElement, strItemName, objItem, [&] {
                            return blnInRow ? ptrSub : ptrElement->GetSubElement(strItemName);
                        });
                    if (intStep < 0)
                        intResult = -1;
                    fnAppend(objItem);
                }
            } catch (...) {
                intResult = -1;
            }
            return intResult;
        }
    }

    // One map entry: a fresh "IT_<i>" element holding "m_objKey" and
    // "m_objValue".
    static void SaveMapItem(KelElement* ptrElement, uint32_t uintIndex, K& objKey, V& objValue, bool blnRecursive)
    {
        KelElement* ptrItem = ptrElement->AddSubElement();
        if (!ptrItem)
            return;
        ptrItem->Set_strName(ItemName(uintIndex));
        if constexpr (KT != -1)
            SetElementVal(ptrItem, std::string("m_objKey"), objKey, blnRecursive);
        if constexpr (VT != -1)
            SetElementVal(ptrItem, std::string("m_objValue"), objValue, blnRecursive);
    }

    // Reads every "IT_" entry into a value-initialised key and value and
    // hands the pair to fnInsert; a missing key or value stays as it starts.
    template <class F>
    static int LoadMapItems(KelElement* ptrElement, F&& fnInsert)
    {
        try {
            uint32_t uintCount = static_cast<uint32_t>(ptrElement->CountSubElements());
            std::string strKeyName("m_objKey");
            std::string strValueName("m_objValue");
            for (uint32_t i = 0; i < uintCount; ++i) {
                KelElement* ptrSub = ptrElement->GetSubElement(i);
                if (!ptrSub || !IsItemName(ptrSub->Get_strName()))
                    continue;
                K objKey{};
                V objValue{};
                if constexpr (KT != -1) {
                    if (KelElement* ptrKey = ptrSub->GetSubElement(strKeyName))
                        MakeLoadItem(ptrKey, objKey);
                    GetElementVal(ptrSub, strKeyName, objKey);
                }
                if constexpr (VT != -1) {
                    if (KelElement* ptrValue = ptrSub->GetSubElement(strValueName))
                        MakeLoadItem(ptrValue, objValue);
                    GetElementVal(ptrSub, strValueName, objValue);
                }
                fnInsert(objKey, objValue);
            }
        } catch (...) {
            return -1;
        }
        return 1;
    }

    KelObjectType m_objKeyType;
    KelObjectType m_objValueType;
    K m_objDefaultKey;
    V m_objDefaultValue;
    KelSpinLock m_objLock;
    KelDebugPrinter m_objPrinter;
};

// The container rows of the element value functions: a container member is
// written like an object member, with its own base type name.
template <class K, int KT, class V, int VT>
KELBASE_EXPORT int SetContainerElementVal(KelElement* ptrParent, const std::string& strName,
                           KelContainer<K, KT, V, VT>& objContainer, const char* szBaseType, bool blnRecursive)
{
    if (!ptrParent)
        return 0;
    try {
        KelElement* ptrElement = GetOrMakeElement(ptrParent, strName);
        if (!ptrElement)
            return -1;
        std::string strType = objContainer.Get_strType();
        std::string strBaseType(szBaseType);
        SetAttribTypeInfo(ptrElement, strType, strBaseType);
        if (blnRecursive)
            objContainer.Save(ptrElement, strName, blnRecursive);
        return 1;
    } catch (...) {
        return -1;
    }
}

template <class K, int KT, class V, int VT>
KELBASE_EXPORT int GetContainerElementVal(KelElement* ptrParent, const std::string& strName, KelContainer<K, KT, V, VT>& objContainer)
{
    if (!ptrParent)
        return 0;
    try {
        KelElement* ptrElement = ptrParent->GetSubElement(strName);
        if (!ptrElement)
            return 0;
        objContainer.Load(ptrElement, strName);
        return 1;
    } catch (...) {
        return -1;
    }
}

} // namespace KEL
