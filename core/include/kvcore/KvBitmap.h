#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "kvcore/KvRectI.h"
#include "kvcore/kvcore_export.h"
#include "kvplatform/gdi.h"

namespace KV {
namespace KvCore {

// A GDI bitmap loaded from a .bmp file (m_strFileName) or from a bitmap
// resource (m_intResourceID), with a scaled copy that is drawn in its place.
//
// The loaded and scaled bitmaps and the kept file are shared by every
// KvBitmap assigned from the same one and released by the last of them: a
// frame that got a bitmap by assignment keeps drawing it after the source
// is reloaded or destroyed, and no handle is deleted twice.
class KVCORE_EXPORT KvBitmap {
public:
    KvBitmap();
    // The size is not used.
    KvBitmap(long lngWidth, long lngHeight);
    // An empty bitmap: a copy takes nothing from its source.
    KvBitmap(const KvBitmap& objSrc);
    // Shares the source's bitmaps, file and settings.
    KvBitmap& operator=(const KvBitmap& objSrc);
    ~KvBitmap();

    // From m_strFileName, else from the resource of the named module (the
    // program itself for the form without argument). Starts with Reset.
    void Load(const std::string& strModuleName);
    void Load();
    // Releases the kept file and both bitmaps.
    void Reset();
    // Fits the loaded bitmap to the rectangle; when one axis would grow and
    // the other shrink the bitmap is drawn unscaled. A rectangle of more than
    // 2^26 pixels (the largest bitmap) is refused and changes nothing.
    void ScaleBitmap(KvRectI objRect);
    // Blits the scaled bitmap, else the loaded one, at the rectangle.
    void DrawBitmap(HDC& ptrDC);

    HBITMAP GetBmpPtr() const;
    bool IsLoaded() const;

    HBITMAP m_ptrBitmap;
    HBITMAP m_ptrScaledBitmap;
    BITMAP m_objBmpInfo;
    std::string m_strFileName;
    unsigned int m_intResourceID;
    FILE* m_ptrFile;
    KvRectI m_objRect;

private:
    void LoadFrom(HMODULE ptrModule);

    std::shared_ptr<void> m_objBitmapOwner;
    std::shared_ptr<void> m_objScaledOwner;
    std::shared_ptr<FILE> m_objFileOwner;
};

} // namespace KvCore
} // namespace KV
