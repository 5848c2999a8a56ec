/*
 * Holds the place and message of an error as copies, so the exception does not depend on the
 * lifetime of the caller's strings.
 */
#include "kvcore/KvException.h"

#include <cstdint>

namespace KV {
namespace KvCore {

namespace {

std::string TextOf(const char* szText)
{
    // Building a std::string from a null pointer is undefined, so null becomes an empty text.
    return szText ? std::string(szText) : std::string();
}

} // namespace

KvException::KvException(const char* szFile, unsigned long ulngLine, const char* szMethod, const char* szMessage)
    : m_strFile(TextOf(szFile)),
      m_lngLine(static_cast<uint32_t>(ulngLine)),
      m_strMethod(TextOf(szMethod)),
      m_strMessage(TextOf(szMessage))
{
}

KvException::KvException(const KvException& objSrc) = default;

KvException& KvException::operator=(const KvException& objSrc) = default;

KvException::~KvException()
{
    m_strFile.clear();
    m_lngLine = static_cast<uint32_t>(-1);
    m_strMethod.clear();
    m_strMessage.clear();
}

void KvException::Set_lngLine(const unsigned long& ulngLine)
{
    // Keeps the low 32 bits: where unsigned long has 64 bits, 4294967297 becomes 1.
    m_lngLine = static_cast<uint32_t>(ulngLine);
}

} // namespace KvCore
} // namespace KV
