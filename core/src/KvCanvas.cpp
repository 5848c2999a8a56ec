#include "kvcore/KvCanvas.h"

namespace KV {
namespace KvCore {

KvCanvas::KvCanvas() : m_ptrParentHDC(nullptr), m_ptrMemHDC(nullptr), m_ptrBitmap(nullptr) {}

KvCanvas::KvCanvas(const KvCanvas& objSrc)
    : m_objTargetRect(objSrc.m_objTargetRect),
      m_objSourceRect(objSrc.m_objSourceRect),
      m_ptTarget(objSrc.m_ptTarget),
      m_ptSource(objSrc.m_ptSource),
      m_ptrParentHDC(objSrc.m_ptrParentHDC),
      m_ptrMemHDC(objSrc.m_ptrMemHDC),
      m_ptrBitmap(objSrc.m_ptrBitmap)
{
}

KvCanvas& KvCanvas::operator=(const KvCanvas& objSrc)
{
    if (this != &objSrc) {
        m_objTargetRect = objSrc.m_objTargetRect;
        m_objSourceRect = objSrc.m_objSourceRect;
        m_ptTarget = objSrc.m_ptTarget;
        m_ptSource = objSrc.m_ptSource;
        m_ptrParentHDC = objSrc.m_ptrParentHDC;
        m_ptrMemHDC = objSrc.m_ptrMemHDC;
        m_ptrBitmap = objSrc.m_ptrBitmap;
    }
    return *this;
}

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
