/*
 * Loads a bitmap from a file or from a module's resources, scales it to a rectangle and draws it
 * on a device context. The raw handles do the work, while shared owners beside them decide when
 * the bitmaps and the open file are released, so assigned objects can share one picture. Loading
 * fills the original, ScaleBitmap derives a second bitmap from it, and DrawBitmap prefers the
 * second one when there is one.
 */
#include "kvcore/KvBitmap.h"

#include <cstring>

#include "KvBitmapScale.h"
#include "kvplatform/kernel.h"

namespace KV {
namespace KvCore {

namespace {

std::shared_ptr<void> OwnBitmap(HBITMAP ptrBitmap)
{
    // A null handle gets an empty owner, so DeleteObject is not called for a load or a scaling
    // that failed.
    if (!ptrBitmap)
        return nullptr;
    return std::shared_ptr<void>(ptrBitmap, [](void* ptrHandle) { DeleteObject(ptrHandle); });
}

} // namespace

KvBitmap::KvBitmap() : m_ptrBitmap(nullptr), m_ptrScaledBitmap(nullptr), m_intResourceID(0), m_ptrFile(nullptr)
{
    std::memset(&m_objBmpInfo, 0, sizeof(m_objBmpInfo));
}

KvBitmap::KvBitmap(long, long) : KvBitmap() {}

KvBitmap::KvBitmap(const KvBitmap&) : KvBitmap() {}

KvBitmap& KvBitmap::operator=(const KvBitmap& objSrc)
{
    if (this == &objSrc)
        return *this;
    // Handles and owners must be copied together: a handle without its owner would dangle once the
    // source object lets go. Replacing the owners below releases what this object held, unless
    // another copy still shares it.
    m_ptrBitmap = objSrc.m_ptrBitmap;
    m_ptrScaledBitmap = objSrc.m_ptrScaledBitmap;
    m_objBmpInfo = objSrc.m_objBmpInfo;
    m_strFileName = objSrc.m_strFileName;
    m_intResourceID = objSrc.m_intResourceID;
    m_ptrFile = objSrc.m_ptrFile;
    m_objRect = objSrc.m_objRect;
    m_objBitmapOwner = objSrc.m_objBitmapOwner;
    m_objScaledOwner = objSrc.m_objScaledOwner;
    m_objFileOwner = objSrc.m_objFileOwner;
    return *this;
}

// The owners release the file and both bitmaps once no copy holds them.
KvBitmap::~KvBitmap() = default;

void KvBitmap::Reset()
{
    m_objFileOwner.reset();
    m_ptrFile = nullptr;
    m_objBitmapOwner.reset();
    m_ptrBitmap = nullptr;
    m_objScaledOwner.reset();
    m_ptrScaledBitmap = nullptr;
}

void KvBitmap::Load(const std::string& strModuleName)
{
    LoadFrom(GetModuleHandleA(strModuleName.c_str()));
}

void KvBitmap::Load()
{
    LoadFrom(GetModuleHandleA(nullptr));
}

void KvBitmap::LoadFrom(HMODULE ptrModule)
{
    // Comes first, so a load that fails further down leaves no picture instead of the previous
    // one.
    Reset();
    HANDLE ptrImage = nullptr;
    if (!m_strFileName.empty()) {
        FILE* ptrFile = std::fopen(m_strFileName.c_str(), "rb");
        if (!ptrFile)
            return;
        m_objFileOwner.reset(ptrFile, [](FILE* ptrOpen) { std::fclose(ptrOpen); });
        m_ptrFile = ptrFile;
        ptrImage = LoadImageA(nullptr, m_strFileName.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    } else {
        // An ID of 0 stands for no resource. It counts only when there is no file name, which
        // takes precedence.
        if (m_intResourceID == 0)
            return;
        ptrImage = LoadImageA(ptrModule, MAKEINTRESOURCEA(m_intResourceID), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR);
    }
    m_ptrBitmap = static_cast<HBITMAP>(ptrImage);
    m_objBitmapOwner = OwnBitmap(m_ptrBitmap);
    if (m_ptrBitmap && GetObjectA(m_ptrBitmap, sizeof(m_objBmpInfo), &m_objBmpInfo) != 0) {
        m_objRect.SetRight(m_objBmpInfo.bmWidth);
        m_objRect.SetBottom(m_objBmpInfo.bmHeight);
    }
}

// Starts from the original bitmap each time, not from the last scaled copy, so repeated resizing
// does not pile up rounding losses.
void KvBitmap::ScaleBitmap(KvRectI objRect)
{
    const long lngWidth = objRect.Width(), lngHeight = objRect.Height();
    // A negative side becomes 0. Cast directly, -1 would end up as 65535 once the scaler takes the
    // side as a 16-bit number.
    const unsigned int uintWidth = lngWidth > 0 ? static_cast<unsigned int>(lngWidth) : 0u;
    const unsigned int uintHeight = lngHeight > 0 ? static_cast<unsigned int>(lngHeight) : 0u;
    // A target larger than any bitmap can be is refused: the picture stays
    // as it was, rectangle and scaled copy.
    if (!FitsScaledBitmap(uintWidth, uintHeight))
        return;
    m_objRect = objRect;
    if (!m_ptrBitmap)
        return;
    // The previous copy is released here (or by the last copy sharing it).
    m_ptrScaledBitmap = ScaleHBitmapFixed(m_ptrBitmap, uintWidth, uintHeight);
    m_objScaledOwner = OwnBitmap(m_ptrScaledBitmap);
}

void KvBitmap::DrawBitmap(HDC& ptrDC)
{
    HBITMAP ptrDraw = m_ptrScaledBitmap ? m_ptrScaledBitmap : m_ptrBitmap;
    if (!ptrDraw)
        return;
    HDC ptrMemory = CreateCompatibleDC(ptrDC);
    if (!ptrMemory)
        return;
    HGDIOBJ ptrOld = SelectObject(ptrMemory, ptrDraw);
    BitBlt(ptrDC, m_objRect.GetLeft(), m_objRect.GetTop(), m_objRect.Width(), m_objRect.Height(), ptrMemory, 0, 0, SRCCOPY);
    // The memory context must give the bitmap back before it is deleted, since a bitmap still
    // selected into a context cannot be deleted by its owner.
    if (ptrOld)
        SelectObject(ptrMemory, ptrOld);
    DeleteDC(ptrMemory);
}

HBITMAP KvBitmap::GetBmpPtr() const
{
    return m_ptrBitmap;
}

bool KvBitmap::IsLoaded() const
{
    return m_ptrBitmap != nullptr;
}

} // namespace KvCore
} // namespace KV
