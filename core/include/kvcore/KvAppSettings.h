#pragma once

#include <string>

#include "kelbase/KelListMap.h"
#include "kvcore/KvObject.h"
#include "kvcore/KvVariant.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Named variant values in the order they were added, with a free
// description and version text. No file of its own: the application saves
// and loads the object through the archive. Names compare exactly; the two
// texts are not saved.
class KVCORE_EXPORT KvAppSettings : public KvObject {
public:
    using SettingsMap = KEL::KelListMap<std::string, 31, KvVariant, 20>;

    explicit KvAppSettings(KvObject* ptrParent = nullptr);
    KvAppSettings(const KvAppSettings& objSrc);
    KvAppSettings& operator=(const KvAppSettings& objSrc);
    virtual ~KvAppSettings();

    // A new name is appended; an existing one takes the value.
    void AddSetting(const std::string& strName, const KvVariant& objValue);
    // Only a name already present.
    void UpdateSetting(const std::string& strName, const KvVariant& objValue);
    void DeleteSetting(const std::string& strName);
    void DeleteAllSettings();
    unsigned int CountSettings() { return m_arrSettings.size(); }
    // Positional and by-name access to the values.
    SettingsMap* GetSettingsMapPtr() { return &m_arrSettings; }

    std::string Get_strDescription() const { return m_strDescription; }
    void Set_strDescription(const std::string& strDescription);
    std::string Get_strVersion() const { return m_strVersion; }
    void Set_strVersion(const std::string& strVersion);

    virtual int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    virtual int Load(KEL::KelElement* ptrElement, std::string strName) override;

private:
    std::string m_strDescription;
    std::string m_strVersion;
    SettingsMap m_arrSettings;
};

} // namespace KvCore
} // namespace KV
