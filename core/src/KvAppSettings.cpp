/*
 * Holds named variant settings together with a description and a version, and stores and restores
 * the settings through KEL elements as a KvObject. The settings live in one map that the add,
 * update and delete methods change in place, while the two text setters also mark the object as
 * modified. Save and Load run the base class first, then handle the map and merge both results.
 */
#include "kvcore/KvAppSettings.h"

#include "kelbase/KelElementVal.h"

namespace KV {
namespace KvCore {

KvAppSettings::KvAppSettings(KvObject* ptrParent) : KvObject(ptrParent)
{
    m_strType = "KvAppSettings";
}

KvAppSettings::KvAppSettings(const KvAppSettings& objSrc)
    : KvObject(objSrc),
      m_strDescription(objSrc.m_strDescription),
      m_strVersion(objSrc.m_strVersion),
      m_arrSettings(objSrc.m_arrSettings)
{
    // Set again after the base copy, so the type name is this class's own whatever KvObject's copy
    // constructor leaves in it.
    m_strType = "KvAppSettings";
}

KvAppSettings& KvAppSettings::operator=(const KvAppSettings& objSrc)
{
    if (this != &objSrc) {
        KvObject::operator=(objSrc);
        m_strDescription = objSrc.m_strDescription;
        m_strVersion = objSrc.m_strVersion;
        m_arrSettings = objSrc.m_arrSettings;
    }
    return *this;
}

KvAppSettings::~KvAppSettings()
{
    m_arrSettings.clear();
}

void KvAppSettings::AddSetting(const std::string& strName, const KvVariant& objValue)
{
    m_arrSettings.insert(strName, objValue);
}

// Changes existing entries only: an unknown name is ignored, not added. find gives the node
// itself, so the assignment writes straight into the map.
void KvAppSettings::UpdateSetting(const std::string& strName, const KvVariant& objValue)
{
    if (m_arrSettings.size() == 0)
        return;
    if (SettingsMap::Node* ptrNode = m_arrSettings.find(strName))
        ptrNode->m_objValue = objValue;
}

void KvAppSettings::DeleteSetting(const std::string& strName)
{
    if (m_arrSettings.size() != 0)
        m_arrSettings.erase(strName);
}

void KvAppSettings::DeleteAllSettings()
{
    m_arrSettings.clear();
}

void KvAppSettings::Set_strDescription(const std::string& strDescription)
{
    m_strDescription = strDescription;
    SetModified(true);
}

void KvAppSettings::Set_strVersion(const std::string& strVersion)
{
    m_strVersion = strVersion;
    SetModified(true);
}

int KvAppSettings::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    int intResult = KvObject::Save(ptrElement, strName, blnRecursive);
    return KEL::CombineResult(
        intResult, KEL::SetElementVal(ptrElement, std::string("m_arrSettings"), m_arrSettings, blnRecursive));
}

int KvAppSettings::Load(KEL::KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    int intResult = KvObject::Load(ptrElement, strName);
    // The key must stay the text that Save writes, or stored settings are no longer found.
    return KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, std::string("m_arrSettings"), m_arrSettings));
}

} // namespace KvCore
} // namespace KV
