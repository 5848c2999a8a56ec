#pragma once
// The headless clipboard as another program sees it: put text (or a raw
// block) on it, read it back, and hold it open from another thread.

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include "kvplatform/win32.h"

namespace kvguitest {

// Text of the clipboard, or "<none>" when it holds none.
inline std::string ClipboardText()
{
    if (!OpenClipboard(nullptr))
        return "<closed>";
    std::string strText = "<none>";
    if (HANDLE ptrBlock = GetClipboardData(CF_TEXT)) {
        if (const char* szText = static_cast<const char*>(GlobalLock(ptrBlock)))
            strText.assign(szText, strnlen(szText, GlobalSize(ptrBlock)));
        GlobalUnlock(ptrBlock);
    }
    CloseClipboard();
    return strText;
}

// Puts the bytes as one block, with a terminating zero only when asked.
inline void PutClipboardBytes(const std::string& strBytes, bool blnTerminated = true)
{
    const size_t uintSize = strBytes.size() + (blnTerminated ? 1 : 0);
    HGLOBAL ptrBlock = GlobalAlloc(GMEM_MOVEABLE, uintSize);
    ASSERT_NE(ptrBlock, nullptr);
    char* szTarget = static_cast<char*>(GlobalLock(ptrBlock));
    std::memcpy(szTarget, strBytes.data(), strBytes.size());
    if (blnTerminated)
        szTarget[strBytes.size()] = '\0';
    GlobalUnlock(ptrBlock);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    ASSERT_NE(SetClipboardData(CF_TEXT, ptrBlock), nullptr);
    CloseClipboard();
}

inline void EmptyTheClipboard()
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
}

// True when another thread can open the clipboard now: nobody left it open.
inline bool ClipboardIsFree()
{
    std::atomic<bool> blnOpened{false};
    std::thread objOther([&] {
        blnOpened = OpenClipboard(nullptr) != FALSE;
        if (blnOpened)
            CloseClipboard();
    });
    objOther.join();
    return blnOpened;
}

// Another thread keeps the clipboard open while the object lives.
class ClipboardHolder {
public:
    ClipboardHolder()
        : m_objThread([this] {
              m_blnOpened = OpenClipboard(nullptr) != FALSE;
              m_blnReady = true;
              while (!m_blnRelease)
                  std::this_thread::yield();
              if (m_blnOpened)
                  CloseClipboard();
          })
    {
        while (!m_blnReady)
            std::this_thread::yield();
    }
    ~ClipboardHolder()
    {
        m_blnRelease = true;
        m_objThread.join();
    }
    bool Opened() const { return m_blnOpened; }

private:
    std::atomic<bool> m_blnOpened{false};
    std::atomic<bool> m_blnReady{false};
    std::atomic<bool> m_blnRelease{false};
    std::thread m_objThread;
};

} // namespace kvguitest
