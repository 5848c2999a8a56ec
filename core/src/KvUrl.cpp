/*
 * Empties the URL's text parts and returns the port to 0, its starting value.
 */
#include "kvcore/KvUrl.h"

namespace KV {
namespace KvCore {

KvUrl::KvUrl() : m_intPort(0) {}

void KvUrl::Clear()
{
    m_strUrl.clear();
    m_strUserName.clear();
    m_strPassword.clear();
    m_strHostName.clear();
    m_intPort = 0;
    m_strSQLQuery.clear();
}

} // namespace KvCore
} // namespace KV
