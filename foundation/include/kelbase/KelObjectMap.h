#pragma once

#include "kelbase/KelDebugPrinter.h"
#include "kelbase/KelGUID128.h"
#include "kelbase/KelListMap.h"
#include "kelbase/KelObject.h"
#include "kelbase/KelSpinLock.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// Identifier to live object, in insertion order, traced to
// "KelObjectMap.txt". The changing operations hold the registry lock, taken
// with the registry's own identifier; lookups and ClearRegistry do not.
class KELBASE_EXPORT KelObjectMap {
public:
    using Map = KelListMap<KelGUID128, 29, KelObject*, 23>;

    KelObjectMap();
    KelObjectMap(const KelObjectMap& objSrc);
    KelObjectMap& operator=(const KelObjectMap& objSrc);
    virtual ~KelObjectMap();

    // 1 registered under the object's identifier (or the key); 0 null object.
    int RegisterKelObject(KelObject* ptrObject);
    int RegisterKelObject(KelObject* ptrObject, const KelGUID128& objKey);
    // Always 1.
    int UnRegisterKelObject(const KelGUID128& objKey);
    // 1; 0 null object. Finds the entry by the object's identifier only.
    int UnRegisterKelObject(KelObject* ptrObject);
    // 1 the key's entry now holds the object; 0 a new entry or null object.
    int UpdateKelObject(const KelGUID128& objKey, KelObject* ptrObject);
    // 1 the object's first entry moved to the new key, at the end; 0 a new
    // entry or null object.
    int UpdateKelObject(KelObject* ptrObject, const KelGUID128& objKey);
    KelObject* GetKelObjectPtr(const KelGUID128& objKey);
    bool DoesKelObjectExist(const KelGUID128& objKey);
    // The objects themselves are untouched.
    void ClearRegistry();

    // The entries, for callers that walk them.
    Map& Get_objKelObjectMap() { return m_objKelObjectMap; }
    KelDebugPrinter& Get_objPrinter() { return m_objPrinter; }

private:
    class RegistryScope;
    template <class... Args>
    void trace(const char* ptrFormat, Args... args);

    Map m_objKelObjectMap;
    KelSpinLock m_objLock;
    KelGUID128 m_objRegistryID;
    KelDebugPrinter m_objPrinter;
};

} // namespace KEL
