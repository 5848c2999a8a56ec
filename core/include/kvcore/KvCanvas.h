#pragma once

#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvRectI.h"
#include "kvcore/kvcore_export.h"
#include "kvplatform/win32.h"

namespace KV {
namespace KvCore {

// One off-screen drawing target. The painter makes the memory context and
// bitmap when they are null and hands them back here; their owner frees them
// with FreeMemory, or keeps them for the next paint. Widths and heights are
// plain differences (xMax - xMin), not the inclusive Width of KvRectI.
struct KVCORE_EXPORT KvCanvas {
    KvCanvas();
    KvCanvas(const KvCanvas& objSrc);
    KvCanvas& operator=(const KvCanvas& objSrc);
    // Frees nothing: the handles belong to whoever filled the canvas.
    ~KvCanvas();

    // Deletes the memory context and the bitmap and clears both handles.
    void FreeMemory();

    KvRectI m_objTargetRect;
    KvRectI m_objSourceRect;
    KvPoint3DI m_ptTarget;
    KvPoint3DI m_ptSource;
    HDC m_ptrParentHDC;
    HDC m_ptrMemHDC;
    HBITMAP m_ptrBitmap;
};

} // namespace KvCore
} // namespace KV
