#include "kvcore/KvCanvas.h"

namespace KV {
namespace KvCore {

KvCanvas::KvCanvas() : m_ptrParentHDC(nullptr), m_ptrMemHDC(nullptr), m_ptrBitmap(nullptr) {}

KvCanvas::KvCanvas(const KvCanvas&) = default;
KvCanvas& KvCanvas::operator=(const KvCanvas&) = default;

KvCanvas::~KvCanvas() = default;

void KvCanvas::FreeMemory()
{
    // The context goes first: a bitmap still selected into a live context
    // cannot be deleted, and deleting the context releases it.
    if (m_ptrMemHDC)
        DeleteDC(m_ptrMemHDC);
    if (m_ptrBitmap)
        DeleteObject(m_ptrBitmap);
    m_ptrMemHDC = nullptr;
    m_ptrBitmap = nullptr;
}

} // namespace KvCore
} // namespace KV
