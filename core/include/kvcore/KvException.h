#pragma once

#include <string>

#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Error record (file, line, method, message) for applications; the
// framework itself never throws it. A null text is stored as empty.
class KVCORE_EXPORT KvException {
public:
    KvException(const char* szFile, unsigned long ulngLine, const char* szMethod, const char* szMessage);
    KvException(const KvException& objSrc);
    KvException& operator=(const KvException& objSrc);
    virtual ~KvException();

    std::string Get_strFile() const { return m_strFile; }
    unsigned long Get_lngLine() const { return m_lngLine; }
    std::string Get_strMethod() const { return m_strMethod; }
    std::string Get_strMessage() const { return m_strMessage; }

    void Set_strFile(const std::string& strFile) { m_strFile = strFile; }
    // The line keeps its 32-bit value.
    void Set_lngLine(const unsigned long& ulngLine);
    void Set_strMethod(const std::string& strMethod) { m_strMethod = strMethod; }
    void Set_strMessage(const std::string& strMessage) { m_strMessage = strMessage; }

private:
    std::string m_strFile;
    unsigned long m_lngLine;
    std::string m_strMethod;
    std::string m_strMessage;
};

} // namespace KvCore
} // namespace KV
