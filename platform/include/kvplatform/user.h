#pragma once
// USER32: window classes, windows, message queues, painting requests, input state, caret and capture.
//
// How this layer differs from Windows:
// - No non-client area: a window's outer rectangle equals its client rectangle on
//   both displays (a window manager's decorations lie outside it). SetWindowPos
//   with a width and height gives a client area of exactly that size.
// - Mouse capture: while a button is held, moves and the release go to the window
//   where the press happened, also outside it (X11's implicit grab; the headless
//   display routes injected input by the same rule). SetCapture extends this to
//   moves without a button held, as on Windows.
// - Double clicks: for a class with CS_DBLCLKS a second press of the same button
//   within 500 ms and 4 pixels (each axis) of the first becomes WM_?BUTTONDBLCLK,
//   as on Windows. Messages injected with PostMessageA are delivered as given.
// - Alt and F10 arrive as WM_KEYDOWN/WM_KEYUP (VK_MENU, VK_F10 and the key pressed
//   with Alt), never as WM_SYSKEYDOWN/WM_SYSKEYUP, so the framework sees them; Alt
//   is read from GetAsyncKeyState(VK_MENU).
// - TranslateMessage posts no WM_CHAR; the framework maps keys itself.
// - GetKeyState reports the same process-wide state as GetAsyncKeyState.
// - The wheel goes to the window under the pointer (as X11 reports it), not to
//   the focus window; lParam holds screen coordinates, as on Windows.
// - DestroyWindow from a thread that does not own the window fails, as on Windows;
//   a thread's windows are destroyed (WM_DESTROY, WM_NCDESTROY) when it ends.
// - Keyboard focus is one window per process: the window last activated by
//   ShowWindow, SetWindowPos (without SWP_NOACTIVATE), SetActiveWindow or SetFocus.
// - Cursors and icons are stock handles only; SetCursor records the handle.

#include "kvplatform/kvplatform_export.h"
#include "kvplatform/types.h"

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);

typedef struct KVPLATFORM_EXPORT tagWNDCLASSA {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
} WNDCLASSA, *PWNDCLASSA, *LPWNDCLASSA;

typedef struct KVPLATFORM_EXPORT tagMSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
} MSG, *PMSG, *LPMSG;

typedef struct KVPLATFORM_EXPORT tagPAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
} PAINTSTRUCT, *PPAINTSTRUCT, *LPPAINTSTRUCT;

// lParam of WM_NCCREATE and WM_CREATE.
typedef struct KVPLATFORM_EXPORT tagCREATESTRUCTA {
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy;
  int cx;
  int y;
  int x;
  LONG style;
  LPCSTR lpszName;
  LPCSTR lpszClass;
  DWORD dwExStyle;
} CREATESTRUCTA, *LPCREATESTRUCTA;

// ---- messages ----
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
#define WM_ERASEBKGND 0x0014
#define WM_SHOWWINDOW 0x0018
#define WM_SETCURSOR 0x0020
#define WM_MOUSEACTIVATE 0x0021
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_NCCALCSIZE 0x0083
#define WM_NCHITTEST 0x0084
#define WM_NCPAINT 0x0085
#define WM_NCACTIVATE 0x0086
#define WM_KEYFIRST 0x0100
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_KEYLAST 0x0109
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_MOUSEFIRST 0x0200
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
#define WM_MOUSEWHEEL 0x020A
#define WM_MOUSELAST 0x020A
#define WM_CAPTURECHANGED 0x0215
#define WM_USER 0x0400
#define WM_APP 0x8000

// WM_SIZE wParam
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2

// WM_SYSCOMMAND wParam
#define SC_CLOSE 0xF060

// WM_NCHITTEST result
#define HTCLIENT 1

// WM_MOUSEWHEEL: one notch
#define WHEEL_DELTA 120

// Mouse message wParam flags
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010

// ---- virtual keys ----
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_SNAPSHOT 0x2C
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
#define VK_LWIN 0x5B
#define VK_RWIN 0x5C
#define VK_APPS 0x5D
#define VK_NUMPAD0 0x60
#define VK_NUMPAD1 0x61
#define VK_NUMPAD2 0x62
#define VK_NUMPAD3 0x63
#define VK_NUMPAD4 0x64
#define VK_NUMPAD5 0x65
#define VK_NUMPAD6 0x66
#define VK_NUMPAD7 0x67
#define VK_NUMPAD8 0x68
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3
#define VK_LMENU 0xA4
#define VK_RMENU 0xA5
#define VK_OEM_1 0xBA
#define VK_OEM_PLUS 0xBB
#define VK_OEM_COMMA 0xBC
#define VK_OEM_MINUS 0xBD
#define VK_OEM_PERIOD 0xBE
#define VK_OEM_2 0xBF
#define VK_OEM_3 0xC0
#define VK_OEM_4 0xDB
#define VK_OEM_5 0xDC
#define VK_OEM_6 0xDD
#define VK_OEM_7 0xDE

// ---- window and class styles ----
#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_MINIMIZE 0x20000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE 0x01000000L
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
#define WS_OVERLAPPEDWINDOW \
  (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)

#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_NOCLOSE 0x0200
#define CS_SAVEBITS 0x0800
#define CS_GLOBALCLASS 0x4000

#define CW_USEDEFAULT ((int)0x80000000)

// ---- ShowWindow and SetWindowPos ----
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9
#define SW_SHOWDEFAULT 10

#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)
#define HWND_TOPMOST ((HWND)-1)
#define HWND_NOTOPMOST ((HWND)-2)

#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_FRAMECHANGED 0x0020
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOOWNERZORDER 0x0200

// PeekMessageA
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001

// ---- stock icons and cursors ----
#define IDI_APPLICATION MAKEINTRESOURCEA(32512)
#define IDI_HAND MAKEINTRESOURCEA(32513)
#define IDI_QUESTION MAKEINTRESOURCEA(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCEA(32515)
#define IDI_ASTERISK MAKEINTRESOURCEA(32516)
#define IDI_WINLOGO MAKEINTRESOURCEA(32517)

#define IDC_ARROW MAKEINTRESOURCEA(32512)
#define IDC_IBEAM MAKEINTRESOURCEA(32513)
#define IDC_WAIT MAKEINTRESOURCEA(32514)
#define IDC_CROSS MAKEINTRESOURCEA(32515)
#define IDC_UPARROW MAKEINTRESOURCEA(32516)
#define IDC_SIZENWSE MAKEINTRESOURCEA(32642)
#define IDC_SIZENESW MAKEINTRESOURCEA(32643)
#define IDC_SIZEWE MAKEINTRESOURCEA(32644)
#define IDC_SIZENS MAKEINTRESOURCEA(32645)
#define IDC_SIZEALL MAKEINTRESOURCEA(32646)
#define IDC_NO MAKEINTRESOURCEA(32648)
#define IDC_HAND MAKEINTRESOURCEA(32649)

// ---- window classes ----
// Classes are process-wide, keyed by name (without regard to case) and instance.
// A second registration fails with ERROR_CLASS_ALREADY_EXISTS and leaves the first usable.
KVPLATFORM_EXPORT ATOM RegisterClassA(const WNDCLASSA* wc);
// Fails with ERROR_CLASS_HAS_WINDOWS while a window of the class exists.
KVPLATFORM_EXPORT BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance);
KVPLATFORM_EXPORT BOOL GetClassInfoA(HINSTANCE instance, LPCSTR className, LPWNDCLASSA wc);

// ---- windows ----
// Creates a hidden top-level window owned by the calling thread. CW_USEDEFAULT
// places it at the layer's default position; a CW_USEDEFAULT width takes 640 × 480.
KVPLATFORM_EXPORT HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
KVPLATFORM_EXPORT BOOL DestroyWindow(HWND hwnd);
KVPLATFORM_EXPORT BOOL IsWindow(HWND hwnd);
KVPLATFORM_EXPORT BOOL IsWindowVisible(HWND hwnd);
// From any thread; the work runs on the window's thread (WM_SHOWWINDOW, WM_SIZE are sent there).
KVPLATFORM_EXPORT BOOL ShowWindow(HWND hwnd, int cmdShow);
KVPLATFORM_EXPORT BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
KVPLATFORM_EXPORT BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
KVPLATFORM_EXPORT BOOL GetWindowRect(HWND hwnd, LPRECT rect);
KVPLATFORM_EXPORT BOOL GetClientRect(HWND hwnd, LPRECT rect);
KVPLATFORM_EXPORT BOOL SetWindowTextA(HWND hwnd, LPCSTR text);
KVPLATFORM_EXPORT int GetWindowTextA(HWND hwnd, LPSTR buffer, int maxCount);
KVPLATFORM_EXPORT DWORD GetWindowThreadProcessId(HWND hwnd, LPDWORD processId);
// Only for windows of the calling thread; NULL fails.
KVPLATFORM_EXPORT HWND SetActiveWindow(HWND hwnd);
KVPLATFORM_EXPORT HWND GetActiveWindow();
KVPLATFORM_EXPORT HWND SetFocus(HWND hwnd);
KVPLATFORM_EXPORT HWND GetFocus();
// FALSE for a NULL or stale window.
KVPLATFORM_EXPORT BOOL ScreenToClient(HWND hwnd, LPPOINT point);
KVPLATFORM_EXPORT BOOL ClientToScreen(HWND hwnd, LPPOINT point);

// ---- messages ----
// Blocks until a message for hwnd (or for any window of the thread and the thread
// itself when hwnd is NULL) is in the calling thread's queue, running messages
// sent from other threads meanwhile. Returns 0 for WM_QUIT (after PostQuitMessage
// on this thread, whatever the filter, or a WM_QUIT posted to it), -1 for a stale hwnd. For a window of
// another thread nothing ever matches, so it blocks (sent messages still run).
KVPLATFORM_EXPORT BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax);
KVPLATFORM_EXPORT BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
// A NULL hwnd posts to the calling thread.
KVPLATFORM_EXPORT BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
KVPLATFORM_EXPORT BOOL PostThreadMessageA(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam);
// Runs the window procedure on the window's thread; the caller waits, running
// messages sent to itself meanwhile. 0 for a stale window or an ended thread.
KVPLATFORM_EXPORT LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
KVPLATFORM_EXPORT void PostQuitMessage(int exitCode);
// Calls the window procedure of msg->hwnd on the calling thread; a cleared MSG does nothing.
KVPLATFORM_EXPORT LRESULT DispatchMessageA(const MSG* msg);
KVPLATFORM_EXPORT BOOL TranslateMessage(const MSG* msg);
KVPLATFORM_EXPORT LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// ---- painting requests ----
// The window's own DC (every window behaves as CS_OWNDC): the same HDC for the
// window's whole life. BeginPaint validates the update region; nested pairs are fine.
KVPLATFORM_EXPORT HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint);
KVPLATFORM_EXPORT BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
// GetDC(NULL) is the calling thread's screen DC (32-bit RGB). ReleaseDC does nothing.
KVPLATFORM_EXPORT HDC GetDC(HWND hwnd);
KVPLATFORM_EXPORT int ReleaseDC(HWND hwnd, HDC hdc);
// From any thread; no effect on hidden windows. Never paints synchronously.
KVPLATFORM_EXPORT BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
KVPLATFORM_EXPORT BOOL ValidateRect(HWND hwnd, const RECT* rect);
KVPLATFORM_EXPORT BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase);
// Sends WM_PAINT to the window's thread when its update region is not empty.
KVPLATFORM_EXPORT BOOL UpdateWindow(HWND hwnd);

// ---- input state ----
// Sign bit set while the key or button is down (physical buttons, never swapped).
KVPLATFORM_EXPORT SHORT GetAsyncKeyState(int vk);
KVPLATFORM_EXPORT SHORT GetKeyState(int vk);
KVPLATFORM_EXPORT BOOL GetCursorPos(LPPOINT point);
KVPLATFORM_EXPORT BOOL SetCursorPos(int x, int y);
KVPLATFORM_EXPORT HCURSOR SetCursor(HCURSOR cursor);
KVPLATFORM_EXPORT HICON LoadIconA(HINSTANCE instance, LPCSTR name);
KVPLATFORM_EXPORT HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
KVPLATFORM_EXPORT UINT GetDoubleClickTime();

// ---- caret: one per thread, a solid bar (a bitmap argument is not drawn) ----
// Starts hidden; ShowCaret/HideCaret count as on Windows. The X11 display draws it
// over every frame it puts on screen.
KVPLATFORM_EXPORT BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height);
KVPLATFORM_EXPORT BOOL DestroyCaret();
KVPLATFORM_EXPORT BOOL ShowCaret(HWND hwnd);
KVPLATFORM_EXPORT BOOL HideCaret(HWND hwnd);
// Client coordinates of the caret's window.
KVPLATFORM_EXPORT BOOL SetCaretPos(int x, int y);
KVPLATFORM_EXPORT BOOL GetCaretPos(LPPOINT point);

// ---- capture ----
// Mouse input goes to this window wherever the cursor is (an X11 pointer grab).
KVPLATFORM_EXPORT HWND SetCapture(HWND hwnd);
KVPLATFORM_EXPORT BOOL ReleaseCapture();
// The capture window when it belongs to the calling thread, else NULL.
KVPLATFORM_EXPORT HWND GetCapture();
