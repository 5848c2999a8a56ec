#pragma once

#include <string>

#include "kelbase/KelBase.h"
#include "kelbase/KelGUID128.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

class KelElement;
class KelObject;
template <class T, int N>
class KelCompositeManager;

// A reference to an object that belongs to the referring side: archived as
// the object itself, nested under "m_ptrObject". The target is not owned.
class KELBASE_EXPORT KelObjectCompPtr : public KelBase {
public:
    KelObjectCompPtr();
    KelObjectCompPtr(const KelObjectCompPtr& objSrc);
    virtual ~KelObjectCompPtr();

    // A null object makes the pointer null.
    KelObjectCompPtr& operator=(KelObject* ptrObject);
    // The address is looked up at once (null when not registered).
    KelObjectCompPtr& operator=(const KelGUID128& objGUID);
    KelObjectCompPtr& operator=(const KelObjectCompPtr& objSrc);

    // Resolves a null address, even for a null identifier.
    KelObject* operator->();
    // Resolves a null address when there is an identifier.
    KelObject* GetObjPtr();
    // A null object changes nothing.
    void SetObjPtr(KelObject* ptrObject);
    void SetObjPtr(KelGUID128 objGUID);
    // Resolves again, whatever the address was.
    void SyncObjPtr();
    void SetNull();
    bool IsNull() const;
    bool IsValid() const { return true; }

    // 0 without an object: only the base layout is written.
    virtual int Save(KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    // Loads the held object and takes its identifier; 0 without an object.
    virtual int Load(KelElement* ptrElement, std::string strName) override;

private:
    // Loading gives a fresh pointer its new object before the pointer's Load.
    template <class T, int N>
    friend class KelCompositeManager;

    KelObject* m_ptrObject;
    KelGUID128 m_objGUID;
};

} // namespace KEL
