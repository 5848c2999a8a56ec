#pragma once
// USER32 clipboard (CF_TEXT).
//
// On the X11 display the clipboard is the CLIPBOARD selection, served by a
// thread of the layer with its own connection, so other programs can paste our
// text while the process lives and a busy UI thread never stalls them. Text is
// Windows-1252 in the process and UTF8_STRING (or Latin-1 STRING) on the wire;
// bytes that have a Unicode form come back exact. On the headless display the
// clipboard is a store of the process. Differences from Windows:
// - only CF_TEXT exists; other formats and delayed rendering (a NULL block) fail
//   with ERROR_NOT_SUPPORTED;
// - on X11 the text is gone when the process ends (no clipboard manager holds it);
// - texts of other programs larger than one X request (INCR transfers) are not read.

#include "kvplatform/kvplatform_export.h"
#include "kvplatform/types.h"

#define CF_TEXT 1

// Fails (ERROR_ACCESS_DENIED) while another thread has the clipboard open; the
// thread that has it open may open it again.
KVPLATFORM_EXPORT BOOL OpenClipboard(HWND owner);
// ERROR_CLIPBOARD_NOT_OPEN unless the calling thread has the clipboard open.
KVPLATFORM_EXPORT BOOL CloseClipboard();
// Frees the content and makes the opening window the owner. Needs the clipboard open.
KVPLATFORM_EXPORT BOOL EmptyClipboard();
// The clipboard takes the block (GlobalAlloc'd, zero-terminated text) and frees
// it when the content is replaced. Returns the block, NULL on failure. Needs the
// clipboard open.
KVPLATFORM_EXPORT HANDLE SetClipboardData(UINT format, HANDLE block);
// A block the clipboard still owns (valid until the content changes), NULL when
// there is no text. Needs the clipboard open.
KVPLATFORM_EXPORT HANDLE GetClipboardData(UINT format);
// Whether text is on the clipboard; the clipboard need not be open.
KVPLATFORM_EXPORT BOOL IsClipboardFormatAvailable(UINT format);
// The window that emptied the clipboard last in this process; NULL when the
// content belongs to another program or nobody.
KVPLATFORM_EXPORT HWND GetClipboardOwner();
