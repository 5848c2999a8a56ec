#pragma once

#include <string>

#include "kelbase/KelBase.h"
#include "kelbase/KelGUID128.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

class KelElement;
class KelObject;

// A reference to an object that lives elsewhere: its address and its
// identifier. Archived as the identifier only; the address is found again
// through the process registry when it is asked for.
class KELBASE_EXPORT KelObjectAggPtr : public KelBase {
public:
    KelObjectAggPtr();
    KelObjectAggPtr(const KelObjectAggPtr& objSrc);
    virtual ~KelObjectAggPtr();

    // A null object makes the pointer null.
    KelObjectAggPtr& operator=(KelObject* ptrObject);
    // The address is looked up at once (null when not registered).
    KelObjectAggPtr& operator=(const KelGUID128& objGUID);
    KelObjectAggPtr& operator=(const KelObjectAggPtr& objSrc);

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

    virtual int Save(KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    // Reads the identifier; the address is left as it was.
    virtual int Load(KelElement* ptrElement, std::string strName) override;

    // By identifier; the addresses are not compared.
    bool operator==(const KelObjectAggPtr& objOther) const { return m_objGUID == objOther.m_objGUID; }
    bool operator!=(const KelObjectAggPtr& objOther) const { return m_objGUID != objOther.m_objGUID; }
    bool operator<(const KelObjectAggPtr& objOther) const { return m_objGUID < objOther.m_objGUID; }
    bool operator<=(const KelObjectAggPtr& objOther) const { return m_objGUID <= objOther.m_objGUID; }
    bool operator>(const KelObjectAggPtr& objOther) const { return m_objGUID > objOther.m_objGUID; }
    bool operator>=(const KelObjectAggPtr& objOther) const { return m_objGUID >= objOther.m_objGUID; }

private:
    void MarkAssigned();

    KelObject* m_ptrObject;
    KelGUID128 m_objGUID;
};

} // namespace KEL
