/*
 * Starts with a null font pointer and metrics zeroed byte by byte.
 */
#include "kvcore/KvWinFont.h"

#include <cstring>

namespace KV {
namespace KvCore {

KvWinFont::KvWinFont() : m_ptrFont(nullptr)
{
    std::memset(&m_objMetrics, 0, sizeof(m_objMetrics));
}

} // namespace KvCore
} // namespace KV
