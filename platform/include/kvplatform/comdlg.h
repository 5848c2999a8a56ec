#pragma once
// COMDLG32 file dialogs and the USER32 message box.
//
// Both run modally on the calling thread. On the X11 display they use the
// `zenity` program when it is installed (started with an argument vector, never
// through a shell); the answers that tests queue through the test hooks come
// first on either display.

#include "kvplatform/kvplatform_export.h"
#include "kvplatform/types.h"

// ---- message box ----

#define MB_OK 0x00000000L
#define MB_OKCANCEL 0x00000001L
#define MB_ABORTRETRYIGNORE 0x00000002L
#define MB_YESNOCANCEL 0x00000003L
#define MB_YESNO 0x00000004L
#define MB_RETRYCANCEL 0x00000005L
#define MB_TYPEMASK 0x0000000FL
#define MB_ICONHAND 0x00000010L
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONEXCLAMATION 0x00000030L
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONASTERISK 0x00000040L
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_ICONMASK 0x000000F0L

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

// A NULL caption reads "Error", as on Windows. On the X11 display the box is
// modal: zenity when it is installed (offering the first two buttons only),
// otherwise a box of the layer's own (Return takes the first button, Escape and
// the close box the last). On the headless display, or when no box can be
// shown, it does not block: "caption: text" goes to the standard error stream
// and the result is the first button (IDOK, IDYES, IDABORT or IDRETRY).
KVPLATFORM_EXPORT int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// ---- file dialogs ----

typedef UINT_PTR(CALLBACK* LPOFNHOOKPROC)(HWND, UINT, WPARAM, LPARAM);

// The 32-bit block is 88 bytes: callers write 88 in lStructSize (76 for the
// older form without the last three fields), which the layer accepts beside
// its own, larger sizeof.
typedef struct KVPLATFORM_EXPORT tagOFNA {
  DWORD lStructSize;
  HWND hwndOwner;
  HINSTANCE hInstance;
  LPCSTR lpstrFilter;
  LPSTR lpstrCustomFilter;
  DWORD nMaxCustFilter;
  DWORD nFilterIndex;
  LPSTR lpstrFile;
  DWORD nMaxFile;
  LPSTR lpstrFileTitle;
  DWORD nMaxFileTitle;
  LPCSTR lpstrInitialDir;
  LPCSTR lpstrTitle;
  DWORD Flags;
  WORD nFileOffset;
  WORD nFileExtension;
  LPCSTR lpstrDefExt;
  LPARAM lCustData;
  LPOFNHOOKPROC lpfnHook;
  LPCSTR lpTemplateName;
  void* pvReserved;
  DWORD dwReserved;
  DWORD FlagsEx;
} OPENFILENAMEA, *LPOPENFILENAMEA;

#define OPENFILENAME_SIZE_VERSION_400A 76
#define OPENFILENAME_SIZE_32BIT 88

#define OFN_READONLY 0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_NOVALIDATE 0x00000100
#define OFN_ALLOWMULTISELECT 0x00000200
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000
#define OFN_CREATEPROMPT 0x00002000
#define OFN_EXPLORER 0x00080000

// Reasons CommDlgExtendedError gives (0 when the user cancelled).
#define CDERR_STRUCTSIZE 0x0001
#define CDERR_INITIALIZATION 0x0002
#define FNERR_INVALIDFILENAME 0x3002
#define FNERR_BUFFERTOOSMALL 0x3003

// TRUE with the chosen path (Linux form, "/" separators) NUL-terminated in
// lpstrFile, nFileOffset/nFileExtension and lpstrFileTitle filled. FALSE when
// cancelled or failed; CommDlgExtendedError tells which. The open dialog takes
// only an existing file in an existing folder when OFN_FILEMUSTEXIST /
// OFN_PATHMUSTEXIST ask for it. A path that does not fit nMaxFile fails with
// FNERR_BUFFERTOOSMALL (the size needed in the first two bytes of lpstrFile).
// Where no chooser exists (headless without a queued answer, X11 without
// zenity) the result is FALSE with CDERR_INITIALIZATION, also in GetLastError
// as ERROR_NOT_SUPPORTED. OFN_ALLOWMULTISELECT and hook procedures are not
// supported; OFN_OVERWRITEPROMPT is always on for saving with zenity.
KVPLATFORM_EXPORT BOOL GetOpenFileNameA(LPOPENFILENAMEA ofn);
KVPLATFORM_EXPORT BOOL GetSaveFileNameA(LPOPENFILENAMEA ofn);
// The reason of the calling thread's last failed file dialog.
KVPLATFORM_EXPORT DWORD CommDlgExtendedError();
