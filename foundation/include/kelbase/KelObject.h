#pragma once

#include <string>
#include <type_traits>

#include "kelbase/KelBase.h"
#include "kelbase/KelElementVal.h"
#include "kelbase/KelGUID128.h"
#include "kelbase/KelHasSlots.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

class KelElement;
class KelObjectMap;

// An object with a lasting identity, archived as "m_objGUID". Registration
// in the process registry is the caller's: nothing here registers or
// unregisters an object, not even the destructor.
class KELBASE_EXPORT KelObject : public KelHasSlots, public KelBase {
public:
    KelObject();
    // A copy carries the source's identifier.
    KelObject(const KelObject& objSrc);
    KelObject& operator=(const KelObject& objSrc);
    virtual ~KelObject();

    KelGUID128 Get_objGUID() const { return m_objGUID; }
    // The registry is not told.
    void Set_objGUID(const KelGUID128& objGUID) { m_objGUID = objGUID; }
    KelObject* Get_ptrOwner() const { return m_ptrOwner; }
    void Set_ptrOwner(KelObject* ptrOwner) { m_ptrOwner = ptrOwner; }
    KelObject* Get_ptrParent() const { return m_ptrParent; }
    void Set_ptrParent(KelObject* ptrParent) { m_ptrParent = ptrParent; }
    bool IsChanged() const { return m_blnChanged; }
    void SetChanged() { m_blnChanged = true; }

    // Hooks for derived classes that keep named references to other objects.
    virtual void AddBiDirPtr(KelObject* ptrObject, std::string strName);
    virtual void RemoveBiDirPtr(KelObject* ptrObject, std::string strName);

    // Saving clears the changed flag.
    virtual int Save(KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    virtual int Load(KelElement* ptrElement, std::string strName) override;

    // The process registry, made on first use; never null.
    static KelObjectMap* GetObjRegistry();
    static KelObject* Get_objRefPtr(const KelGUID128& objGUID);
    // A text that does not parse looks up what the parse left.
    static KelObject* Get_objRefPtr(const std::string& strGUID);

protected:
    KelObject* m_ptrParent;
    KelObject* m_ptrOwner;
    KelGUID128 m_objGUID;
    bool m_blnChanged;
};

// Pointer members to objects are archived as KEL_OBJECT_PTR.
template <class P>
struct KELBASE_EXPORT KelPointerArchive<P, std::enable_if_t<std::is_base_of_v<KelObject, P>>> {
    static constexpr int intCode = static_cast<int>(KEL_OBJECT_PTR);
};

} // namespace KEL
