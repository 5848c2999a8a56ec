// The life of a framework dialog window, as its thread, its creator and its
// painter use the layer: class registered by every dialog thread, a hidden
// window, a cross-thread resize, off-screen painting copied to the window DC,
// the repaint cycle broken by validation, and calls after the thread ended.

#include "window_test_support.h"

using namespace wintest;

namespace {

struct Dialog {
  std::atomic<HWND> hwnd{nullptr};
  std::atomic<bool> running{true};
  std::atomic<int> paints{0};
  std::atomic<int> sizeEvents{0};
  std::atomic<int> lastWidth{0};
  std::atomic<int> lastHeight{0};
  std::atomic<bool> ended{false};
};

Dialog* g_dialog = nullptr;

// What the framework's painting does: draw into a memory DC of the client
// size, copy it into the window's own DC, then ask for the area again
// (InvalidateRect) and — the framework's mend of the repaint cycle — validate it.
void PostPaint(HWND hwnd) {
  RECT client;
  GetClientRect(hwnd, &client);
  HDC window = GetDC(hwnd);
  HDC memory = CreateCompatibleDC(window);
  HBITMAP bitmap = CreateCompatibleBitmap(window, client.right, client.bottom);
  HGDIOBJ old = SelectObject(memory, bitmap);
  HBRUSH brush = CreateSolidBrush(RGB(200, 200, 200));
  FillRect(memory, &client, brush);
  DeleteObject(brush);
  InvalidateRect(hwnd, &client, FALSE);
  BitBlt(window, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
  ValidateRect(hwnd, &client);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ++g_dialog->paints;
}

LRESULT CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!g_dialog || g_dialog->hwnd != hwnd) return DefWindowProcA(hwnd, message, wParam, lParam);
  PAINTSTRUCT ps;
  switch (message) {
    case WM_SIZE:
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      g_dialog->lastWidth = GET_X_LPARAM(lParam);
      g_dialog->lastHeight = GET_Y_LPARAM(lParam);
      ++g_dialog->sizeEvents;
      PostPaint(hwnd);
      return 0;
    case WM_PAINT:
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      PostPaint(hwnd);
      return 0;
    case WM_CLOSE:
      ShowWindow(hwnd, SW_HIDE);
      g_dialog->running = false;
      return 0;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

// The dialog thread's body: register (again), create hidden, begin painting, loop.
void DialogThread(Dialog* dialog) {
  WNDCLASSA wc{CS_OWNDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
               DialogProc,
               0,
               0,
               GetModuleHandleA(nullptr),
               LoadIconA(nullptr, IDI_WINLOGO),
               LoadCursorA(nullptr, IDC_ARROW),
               nullptr,
               nullptr,
               "KvDialog"};
  RegisterClassA(&wc);  // fails from the second dialog on; ignored
  HWND hwnd = CreateWindowExA(0, "KvDialog", "Windows App", WS_OVERLAPPEDWINDOW | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                              CW_USEDEFAULT, CW_USEDEFAULT, 100, 100, nullptr, nullptr, GetModuleHandleA(nullptr),
                              nullptr);
  ShowWindow(hwnd, SW_HIDE);
  UpdateWindow(hwnd);
  PAINTSTRUCT painter;
  BeginPaint(hwnd, &painter);  // held for the loop's whole life
  dialog->hwnd = hwnd;
  MSG msg;
  while (dialog->running) {
    msg = MSG{};
    if (GetMessageA(&msg, hwnd, 0, 0) <= 0) break;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  EndPaint(hwnd, &painter);
  dialog->ended = true;
}

class DialogWindow : public HeadlessTest {};

}  // namespace

TEST_F(DialogWindow, LivesAsTheFrameworkUsesIt) {
  Dialog dialog;
  g_dialog = &dialog;
  std::thread thread(DialogThread, &dialog);
  for (int i = 0; i < 500 && !dialog.hwnd; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  HWND hwnd = dialog.hwnd;
  ASSERT_NE(hwnd, nullptr);
  EXPECT_FALSE(IsWindowVisible(hwnd));

  // The creator sets the frame 0..999 x 0..599: outer size 1000 x 600, shown.
  RECT r;
  ASSERT_TRUE(GetWindowRect(hwnd, &r));
  ASSERT_TRUE(SetWindowPos(hwnd, HWND_TOP, r.left, r.top, 1000, 600, SWP_SHOWWINDOW));
  EXPECT_EQ(dialog.sizeEvents, 1);
  EXPECT_EQ(dialog.lastWidth, 1000);
  EXPECT_EQ(dialog.lastHeight, 600);
  ASSERT_TRUE(GetWindowRect(hwnd, &r));
  EXPECT_EQ(r.right - r.left, 1000);
  EXPECT_EQ(r.bottom - r.top, 600);

  // The window goes idle: painting validated what it asked for, so no endless WM_PAINT.
  ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
  int paints = dialog.paints;
  EXPECT_GE(paints, 1);
  ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
  EXPECT_EQ(dialog.paints, paints);
  EXPECT_EQ(kvp::testing::WindowPixel(hwnd, 0, 0), RGB(200, 200, 200));
  EXPECT_EQ(kvp::testing::WindowPixel(hwnd, 999, 599), RGB(200, 200, 200));

  // The close box closes it; the loop ends, the thread ends, the window goes with it.
  ASSERT_TRUE(kvp::testing::PressCloseBox(hwnd));
  for (int i = 0; i < 500 && !dialog.ended; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (!dialog.ended) {
    std::fprintf(stderr, "the dialog loop did not end\n");
    std::abort();
  }
  thread.join();
  EXPECT_FALSE(IsWindow(hwnd));
  // What the framework still calls afterwards fails harmlessly.
  EXPECT_FALSE(ShowWindow(hwnd, SW_HIDE));
  EXPECT_FALSE(UpdateWindow(hwnd));
  EXPECT_FALSE(DestroyWindow(hwnd));
  EXPECT_TRUE(UnregisterClassA("KvDialog", GetModuleHandleA(nullptr)));
  g_dialog = nullptr;
}
