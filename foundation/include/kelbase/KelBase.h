#pragma once

#include <string>

#include "kelbase/KelObjectType.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

class KelElement;

// Root of every persistent class: a type name, a type code and the virtual
// archive operations.
class KELBASE_EXPORT KelBase {
public:
    KelBase() : m_objType(KEL_BASE), m_blnSafeCall(false) {}
    // A copy starts as a fresh object: the derived constructor sets its own
    // type name and code, whatever the source held.
    KelBase(const KelBase& objSrc);
    KelBase& operator=(const KelBase& objSrc);
    virtual ~KelBase()
    {
        m_strType.clear();
        m_objType = static_cast<KelObjectType>(-1);
    }

    virtual int Save(KelElement* ptrElement, std::string strName, bool blnRecursive);
    virtual int Load(KelElement* ptrElement, std::string strName);

    std::string Get_strType() const { return m_strType; }
    void Set_strType(const std::string& strType) { m_strType = strType; }

    KelObjectType Get_objType() const { return m_objType; }
    // The code of an object that may be null: -1 for null.
    static KelObjectType Get_objType(const KelBase* ptrObject);

    void EnableSafeCall() { m_blnSafeCall = true; }
    void DisableSafeCall() { m_blnSafeCall = false; }

protected:
    std::string m_strType;
    KelObjectType m_objType;
    bool m_blnSafeCall;
};

} // namespace KEL
