/*
 * Keeps a url text side by side with user name, password, host name, port and query as independent
 * values. Each setter changes its own field alone, so setting the host or port does not rebuild
 * the url text, and setting the url text leaves the parts as they were. Whoever fills a record has
 * to keep the two in step.
 */
#pragma once

#include <string>

#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Plain record of the parts of a resource locator; nothing parses, stores
// or sends them. Records compare by their url text alone.
class KVCORE_EXPORT KvUrl {
public:
    // Empty texts, port 0.
    KvUrl();
    KvUrl(const KvUrl& objSrc) = default;
    KvUrl& operator=(const KvUrl& objSrc) = default;
    ~KvUrl() = default;

    // Two records with the same url text but ports 80 and 8080 are equal. The address test only
    // spares the text comparison.
    bool operator==(const KvUrl& objOther) const { return this == &objOther || m_strUrl == objOther.m_strUrl; }
    bool operator!=(const KvUrl& objOther) const { return !operator==(objOther); }

    void Clear();

    std::string Get_strUrl() const { return m_strUrl; }
    void Set_strUrl(const std::string& strUrl) { m_strUrl = strUrl; }
    std::string Get_strUserName() const { return m_strUserName; }
    void Set_strUserName(const std::string& strUserName) { m_strUserName = strUserName; }
    std::string Get_strPassword() const { return m_strPassword; }
    void Set_strPassword(const std::string& strPassword) { m_strPassword = strPassword; }
    std::string Get_strHostName() const { return m_strHostName; }
    void Set_strHostName(const std::string& strHostName) { m_strHostName = strHostName; }
    int Get_intPort() const { return m_intPort; }
    void Set_intPort(int intPort) { m_intPort = intPort; }
    std::string Get_strSQLQuery() const { return m_strSQLQuery; }
    void Set_strSQLQuery(const std::string& strSQLQuery) { m_strSQLQuery = strSQLQuery; }

private:
    std::string m_strUrl;
    std::string m_strUserName;
    std::string m_strPassword;
    std::string m_strHostName;
    int m_intPort;
    std::string m_strSQLQuery;
};

} // namespace KvCore
} // namespace KV
