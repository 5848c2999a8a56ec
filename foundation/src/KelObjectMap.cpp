/*
 * Maps GUIDs to object pointers and traces its work to a text file. Registering, updating and
 * unregistering run inside a RegistryScope, while lookups do not enter one. The key is usually the
 * object's own GUID, but some calls accept another key, and such an entry is found and removed
 * only by that key. Entries are plain pointers whose objects are read during lookups, so an object
 * has to be unregistered before it is destroyed.
 */
#include "kelbase/KelObjectMap.h"

#include <string>

namespace KEL {

// Holds the registry lock, owned by the registry's identifier, for a scope.
class KelObjectMap::RegistryScope {
public:
    explicit RegistryScope(KelObjectMap& objMap) : m_objMap(objMap)
    {
        m_objMap.m_objLock.lock(m_objMap.m_objRegistryID);
    }
    // Running in the destructor, this covers early returns and exceptions as well. The identifier
    // must be the one given to lock, because the mutex releases only for its recorded owner.
    ~RegistryScope() { m_objMap.m_objLock.unlock(m_objMap.m_objRegistryID); }
    // A copied scope would unlock a second time for a single lock.
    RegistryScope(const RegistryScope&) = delete;
    RegistryScope& operator=(const RegistryScope&) = delete;

private:
    KelObjectMap& m_objMap;
};

KelObjectMap::KelObjectMap()
{
    // This identifier names the registry as the owner of its lock, so it must exist before the
    // first scope.
    m_objRegistryID.newID();
    m_objPrinter.Set_strFileName(std::string("KelObjectMap.txt"));
    m_objPrinter.Set_blnPrintToFile(true);
    m_objPrinter.Set_blnPrintToStream(false);
    m_objPrinter.Set_blnPrintToTextEdit(false);
}

KelObjectMap::KelObjectMap(const KelObjectMap& objSrc)
    : m_objKelObjectMap(objSrc.m_objKelObjectMap),
      m_objLock(objSrc.m_objLock),
      m_objRegistryID(objSrc.m_objRegistryID),
      m_objPrinter(objSrc.m_objPrinter)
{
}

KelObjectMap& KelObjectMap::operator=(const KelObjectMap& objSrc)
{
    if (this != &objSrc) {
        m_objKelObjectMap = objSrc.m_objKelObjectMap;
        m_objLock = objSrc.m_objLock;
        m_objRegistryID = objSrc.m_objRegistryID;
        m_objPrinter = objSrc.m_objPrinter;
    }
    return *this;
}

KelObjectMap::~KelObjectMap()
{
    ClearRegistry();
}

template <class... Args>
void KelObjectMap::trace(const char* ptrFormat, Args... args)
{
    // The arguments go on to a printf-style format, so callers pass strings through c_str() and
    // pointers as void*.
    m_objPrinter.DebugPrint(1, ptrFormat, args...);
}

int KelObjectMap::RegisterKelObject(KelObject* ptrObject)
{
    if (!ptrObject)
        return 0;
    RegistryScope objScope(*this);
    std::string strGUID = ptrObject->Get_objGUID().toStdString();
    trace("\nKelObjectMap::RegisterKelObject1\n");
    trace("placing %s\n", ptrObject->Get_strType().c_str());
    trace("Search GUID: %s\n", strGUID.c_str());
    // A GUID already present keeps its single entry and gets the new pointer, so the last
    // registration wins.
    if (Map::Node* ptrNode = m_objKelObjectMap.find(ptrObject->Get_objGUID())) {
        trace("Found GUID: %s\n", ptrNode->m_objKey.toStdString().c_str());
        trace("New GUID: %s\n", strGUID.c_str());
        ptrNode->setValue(ptrObject);
    } else {
        trace("New GUID: %s\n", strGUID.c_str());
        m_objKelObjectMap.insert(ptrObject->Get_objGUID(), ptrObject);
    }
    return 1;
}

// Files the object under a key that may differ from its own GUID. Such an entry must be removed by
// key, since unregistering by pointer looks only for the object's own GUID.
int KelObjectMap::RegisterKelObject(KelObject* ptrObject, const KelGUID128& objKey)
{
    if (!ptrObject)
        return 0;
    RegistryScope objScope(*this);
    std::string strOwnGUID = ptrObject->Get_objGUID().toStdString();
    trace("\nKelObjectMap::RegisterKelObject2\n");
    trace("placing %s\n", ptrObject->Get_strType().c_str());
    trace("Search GUID: %s\n", objKey.toStdString().c_str());
    if (Map::Node* ptrNode = m_objKelObjectMap.find(objKey)) {
        trace("Found GUID: %s\n", ptrNode->m_objKey.toStdString().c_str());
        trace("New GUID: %s\n", strOwnGUID.c_str());
        ptrNode->setValue(ptrObject);
    } else {
        trace("New GUID: %s\n", objKey.toStdString().c_str());
        trace("Check GUID: %s\n", strOwnGUID.c_str());
        m_objKelObjectMap.insert(objKey, ptrObject);
    }
    return 1;
}

// Returns 1 whether or not the key was present, so the result does not tell if an entry was
// removed.
int KelObjectMap::UnRegisterKelObject(const KelGUID128& objKey)
{
    RegistryScope objScope(*this);
    if (m_objKelObjectMap.size() > 0)
        m_objKelObjectMap.erase(objKey);
    return 1;
}

// Reads the GUID from the object, so the object must still be alive at this point.
int KelObjectMap::UnRegisterKelObject(KelObject* ptrObject)
{
    RegistryScope objScope(*this);
    if (!ptrObject)
        return 0;
    if (m_objKelObjectMap.size() > 0)
        m_objKelObjectMap.erase(ptrObject->Get_objGUID());
    return 1;
}

// Returns 1 when an entry with this key got the new pointer. It returns 0 both when a new entry
// was added and when the object is null.
int KelObjectMap::UpdateKelObject(const KelGUID128& objKey, KelObject* ptrObject)
{
    if (!ptrObject)
        return 0;
    RegistryScope objScope(*this);
    trace("\nKelObjectMap::UpdateKelObject2\n");
    trace("placing %s\n", ptrObject->Get_strType().c_str());
    // The map keeps the position of the walk itself: begin sets it and each next moves it on, so
    // no other walk of the same map may start inside the loop.
    m_objKelObjectMap.begin();
    for (Map::Node* ptrNode = m_objKelObjectMap.next(); ptrNode != m_objKelObjectMap.end();
         ptrNode = m_objKelObjectMap.next()) {
        if (ptrNode->m_objKey == objKey) {
            trace("Current GUID: %s\n", objKey.toStdString().c_str());
            trace("Check GUID: %s\n", ptrObject->Get_objGUID().toStdString().c_str());
            ptrNode->setValue(ptrObject);
            return 1;
        }
    }
    m_objKelObjectMap.insert(objKey, ptrObject);
    return 0;
}

// Searches by pointer and moves the object to a new key, the reverse of the overload above, which
// searches by key. The map is ordered for GUIDs only, so this takes a walk over the entries.
int KelObjectMap::UpdateKelObject(KelObject* ptrObject, const KelGUID128& objKey)
{
    if (!ptrObject)
        return 0;
    RegistryScope objScope(*this);
    trace("\nKelObjectMap::UpdateKelObject1\n");
    trace("placing %s\n", ptrObject->Get_strType().c_str());
    if (m_objKelObjectMap.size() == 0) {
        trace("m_objKelObjectMap size = 0 \n");
        m_objKelObjectMap.insert(objKey, ptrObject);
        return 0;
    }
    int intCounter = 0;
    m_objKelObjectMap.begin();
    for (Map::Node* ptrNode = m_objKelObjectMap.next(); ptrNode != m_objKelObjectMap.end();
         ptrNode = m_objKelObjectMap.next()) {
        trace("checking..%02d\n", intCounter);
        if (ptrNode->m_objValue == ptrObject) {
            // Copied because erasing removes the node that holds the key, and the trace and erase
            // still need it.
            KelGUID128 objOldKey = ptrNode->m_objKey;
            trace("Current GUID: %s\n", objOldKey.toStdString().c_str());
            m_objKelObjectMap.erase(objOldKey);
            trace("New GUID: %s\n", objKey.toStdString().c_str());
            trace("Checked GUID: %s\n", ptrObject->Get_objGUID().toStdString().c_str());
            m_objKelObjectMap.insert(objKey, ptrObject);
            // Leaves at once, as the node the walk stood on is gone. If the object is filed under
            // several keys, only the first one found is moved.
            return 1;
        }
        ++intCounter;
    }
    m_objKelObjectMap.insert(objKey, ptrObject);
    return 0;
}

KelObject* KelObjectMap::GetKelObjectPtr(const KelGUID128& objKey)
{
    trace("KelObjectMap::GetKelObjectPtr\n");
    if (m_objKelObjectMap.size() == 0)
        return nullptr;
    trace("Searching GUID: %s\n", objKey.toStdString().c_str());
    Map::Node* ptrNode = m_objKelObjectMap.find(objKey);
    // An unknown GUID gives null, the same answer as an empty registry.
    if (!ptrNode)
        return nullptr;
    KelObject* ptrObject = ptrNode->m_objValue;
    trace("Iterator Found: %p\n", static_cast<void*>(ptrObject));
    // The GUID is read from the object on each successful lookup, so an entry must not outlive its
    // object.
    if (ptrObject)
        trace("Found GUID: %s\n", ptrObject->Get_objGUID().toStdString().c_str());
    return ptrObject;
}

bool KelObjectMap::DoesKelObjectExist(const KelGUID128& objKey)
{
    if (m_objKelObjectMap.size() == 0)
        return false;
    Map::Node* ptrNode = m_objKelObjectMap.find(objKey);
    // An entry that holds a null pointer counts as missing.
    return ptrNode && ptrNode->m_objValue;
}

void KelObjectMap::ClearRegistry()
{
    // From here on lookups give null until objects are registered again.
    m_objKelObjectMap.clear();
}

} // namespace KEL
