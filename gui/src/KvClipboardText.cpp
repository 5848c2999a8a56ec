#include "KvClipboardText.h"

#include <cstring>

namespace KV {
namespace KvGui {

int WriteClipboardText(HWND hwnd, const std::string& strText)
{
    if (!hwnd)
        return 0;
    HGLOBAL ptrBlock = GlobalAlloc(GMEM_MOVEABLE, strText.size() + 1);
    if (!ptrBlock)
        return 0;
    auto* ptrBytes = static_cast<char*>(GlobalLock(ptrBlock));
    if (!ptrBytes) {
        GlobalFree(ptrBlock);
        return 0;
    }
    std::memcpy(ptrBytes, strText.data(), strText.size());
    ptrBytes[strText.size()] = 0;
    GlobalUnlock(ptrBlock);
    if (!OpenClipboard(hwnd)) {
        GlobalFree(ptrBlock);
        return 0;
    }
    EmptyClipboard();
    const bool blnTaken = SetClipboardData(CF_TEXT, ptrBlock) != nullptr;
    if (!blnTaken)
        GlobalFree(ptrBlock);
    CloseClipboard();
    return blnTaken ? 1 : 0;
}

int ReadClipboardText(HWND hwnd, std::string& strText)
{
    if (!hwnd || !OpenClipboard(hwnd))
        return 0;
    int intResult = 0;
    if (IsClipboardFormatAvailable(CF_TEXT)) {
        HANDLE ptrBlock = GetClipboardData(CF_TEXT);
        if (ptrBlock) {
            const auto* ptrBytes = static_cast<const char*>(GlobalLock(ptrBlock));
            if (ptrBytes) {
                const SIZE_T uintSize = GlobalSize(ptrBlock);
                const void* ptrZero = std::memchr(ptrBytes, 0, uintSize);
                const SIZE_T uintLength =
                    ptrZero ? static_cast<SIZE_T>(static_cast<const char*>(ptrZero) - ptrBytes) : uintSize;
                strText.assign(ptrBytes, uintLength);
                intResult = 1;
            }
            GlobalUnlock(ptrBlock);
        }
    }
    CloseClipboard();
    return intResult;
}

} // namespace KvGui
} // namespace KV
