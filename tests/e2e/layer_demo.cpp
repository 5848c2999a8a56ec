// A program of the platform layer alone, for its end-to-end test: a window that
// paints itself blue, and on a left click turns red with a white 8 x 8 mark at
// the click point. Closing the window ends the program with status 0.

#include "kvplatform/win32.h"

namespace {

COLORREF g_background = RGB(0, 0, 255);
POINT g_mark{-100, -100};

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  HBRUSH back = CreateSolidBrush(g_background);
  FillRect(hdc, &client, back);
  DeleteObject(back);
  RECT mark{g_mark.x - 4, g_mark.y - 4, g_mark.x + 4, g_mark.y + 4};
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  FillRect(hdc, &mark, white);
  DeleteObject(white);
  EndPaint(hwnd, &ps);
}

LRESULT CALLBACK DemoProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_LBUTTONDOWN:
      g_background = RGB(255, 0, 0);
      g_mark = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

int main() {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA wc{CS_OWNDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
               DemoProc,
               0,
               0,
               instance,
               LoadIconA(nullptr, IDI_WINLOGO),
               LoadCursorA(nullptr, IDC_ARROW),
               nullptr,
               nullptr,
               "KvLayerDemo"};
  if (!RegisterClassA(&wc)) return 1;
  HWND hwnd = CreateWindowExA(0, "KvLayerDemo", "Windows App", WS_OVERLAPPEDWINDOW, 60, 40, 320, 240, nullptr, nullptr,
                              instance, nullptr);
  if (!hwnd) return 1;
  ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return static_cast<int>(msg.wParam);
}
