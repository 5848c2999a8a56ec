/*
 * Moves plain text between a std::string and the Windows clipboard. Both directions open the
 * clipboard for the given window and close it again on each path after a successful open.
 */
#include "kvgui/KvClipboardText.h"

#include <cstring>

namespace KV {
namespace KvGui {

bool StoreRootWindow(KvCore::KvWidget& objWidget)
{
    KvCore::KvWidget* ptrRoot = objWidget.GetRootWidget();
    if (!ptrRoot)
        return false;
    // Clipboard calls need a window handle, so the widget takes over its root's; without a root it
    // stays unchanged.
    objWidget.Set_winID(ptrRoot->Get_winID());
    return true;
}

int WriteClipboardText(HWND ptrOwner, const std::string& strText)
{
    // One byte more than the text, for the zero: "abc" takes 4 bytes.
    HGLOBAL ptrBlock = GlobalAlloc(GMEM_MOVEABLE, strText.size() + 1);
    if (!ptrBlock)
        return 0;
    char* szTarget = static_cast<char*>(GlobalLock(ptrBlock));
    if (!szTarget) {
        GlobalFree(ptrBlock);
        return 0;
    }
    std::memcpy(szTarget, strText.data(), strText.size());
    szTarget[strText.size()] = '\0';
    GlobalUnlock(ptrBlock);
    if (!OpenClipboard(ptrOwner)) {
        // The clipboard has not taken the block yet, so it must be freed here.
        GlobalFree(ptrBlock);
        return 0;
    }
    EmptyClipboard();
    // From here on the block is the clipboard's.
    const bool blnSet = SetClipboardData(CF_TEXT, ptrBlock) != nullptr;
    if (!blnSet)
        GlobalFree(ptrBlock);
    CloseClipboard();
    return blnSet ? 1 : 0;
}

int ReadClipboardText(HWND ptrOwner, std::string& strText)
{
    if (!OpenClipboard(ptrOwner))
        return 0;
    if (!IsClipboardFormatAvailable(CF_TEXT)) {
        CloseClipboard();
        return 0;
    }
    // Stays -1 when CF_TEXT is offered but its block cannot be fetched or locked; strText is then
    // untouched.
    int intResult = -1;
    if (HANDLE ptrBlock = GetClipboardData(CF_TEXT)) {
        if (const char* szSource = static_cast<const char*>(GlobalLock(ptrBlock))) {
            // A block written without its zero ends at its size.
            const size_t uintSize = GlobalSize(ptrBlock);
            const void* ptrZero = std::memchr(szSource, '\0', uintSize);
            strText.assign(szSource, ptrZero ? static_cast<const char*>(ptrZero) - szSource : uintSize);
            intResult = 1;
        }
        GlobalUnlock(ptrBlock);
    }
    CloseClipboard();
    return intResult;
}

} // namespace KvGui
} // namespace KV
