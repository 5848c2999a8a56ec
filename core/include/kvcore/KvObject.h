#pragma once

#include <string>

#include "kelbase/KelBase.h"
#include "kelbase/KelGUID128.h"
#include "kelbase/KelHasSlots.h"
#include "kvcore/KelSignal00.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

class KvEvent;

// Root of every framework object: a signal receiver and a persistent object
// with a parent, a fresh identifier, a name, a modified flag and a signal
// emitted when it is destroyed.
class KVCORE_EXPORT KvObject : public KEL::KelHasSlots, public KEL::KelBase {
public:
    explicit KvObject(KvObject* ptrParent = nullptr);
    // The copy carries the source's identifier; its destruction signal
    // starts without connections.
    KvObject(const KvObject& objSrc);
    // Copies nothing: derived assignments copy their own members.
    KvObject& operator=(const KvObject& objSrc);
    virtual ~KvObject();

    // Objects have no order: every comparison is false.
    virtual bool operator==(const KvObject& objOther) const;
    virtual bool operator!=(const KvObject& objOther) const;
    virtual bool operator<(const KvObject& objOther) const;
    virtual bool operator>(const KvObject& objOther) const;
    virtual bool operator<=(const KvObject& objOther) const;
    virtual bool operator>=(const KvObject& objOther) const;

    // 0: the event is not taken.
    virtual int HandleEvent(KvEvent* ptrEvent);

    virtual int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    virtual int Load(KEL::KelElement* ptrElement, std::string strName) override;

    KvObject* Get_ptrParent() const { return m_ptrParent; }
    void Set_ptrParent(KvObject* ptrParent);
    KEL::KelGUID128 Get_objGUID() const { return m_objGUID; }
    void Set_objGUID(const KEL::KelGUID128& objGUID);
    std::string Get_strName() const { return m_strName; }
    void Set_strName(const std::string& strName);

    bool IsModified() const { return m_blnModified; }
    void SetModified(bool blnModified) { m_blnModified = blnModified; }

protected:
    KvObject* m_ptrParent;
    KEL::KelGUID128 m_objGUID;
    std::string m_strName;

public:
    KEL::KelSignal00 m_sigDestroyed;

protected:
    bool m_blnModified;
};

} // namespace KvCore
} // namespace KV
