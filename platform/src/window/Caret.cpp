// The caret: one per thread, kept in the thread's queue. The X11 display draws
// the visible caret over every area it presents, so a change re-presents the
// old and the new caret areas from the backing surface.

#include "window/Caret.h"

#include "window/WindowCore.h"

namespace kvp {

namespace {

void Refresh(const Caret& caret) {
  if (!caret.Visible()) return;
  if (auto window = FindWindow(caret.hwnd)) PresentArea(window, caret.Rect());
}

// Replaces the calling thread's caret and puts both on screen as they now are.
void Change(const Caret& now) {
  auto queue = CurrentQueue();
  Caret old = queue->GetCaret();
  queue->SetCaret(now);
  Refresh(old);
  Refresh(now);
}

}  // namespace

bool VisibleCaret(HWND hwnd, RECT* rect) {
  for (auto& queue : AllQueues()) {
    Caret caret = queue->GetCaret();
    if (caret.Visible() && caret.hwnd == hwnd) {
      *rect = caret.Rect();
      return true;
    }
  }
  return false;
}

}  // namespace kvp

using namespace kvp;

BOOL CreateCaret(HWND hwnd, HBITMAP, int width, int height) {
  if (!IsWindow(hwnd)) return FALSE;
  Caret caret;
  caret.hwnd = hwnd;
  caret.width = width > 0 ? width : 1;
  caret.height = height > 0 ? height : 1;
  Change(caret);
  return TRUE;
}

BOOL DestroyCaret() {
  if (!CurrentQueue()->GetCaret().hwnd) return FALSE;
  Change(Caret{});
  return TRUE;
}

static BOOL Count(HWND hwnd, int step) {
  Caret caret = CurrentQueue()->GetCaret();
  if (!caret.hwnd || (hwnd && hwnd != caret.hwnd)) return FALSE;
  if (step < 0 && caret.hideCount <= 0) return TRUE;
  caret.hideCount += step;
  Change(caret);
  return TRUE;
}

BOOL ShowCaret(HWND hwnd) { return Count(hwnd, -1); }

BOOL HideCaret(HWND hwnd) { return Count(hwnd, +1); }

BOOL SetCaretPos(int x, int y) {
  Caret caret = CurrentQueue()->GetCaret();
  if (!caret.hwnd) return FALSE;
  caret.x = x;
  caret.y = y;
  Change(caret);
  return TRUE;
}

BOOL GetCaretPos(LPPOINT point) {
  Caret caret = CurrentQueue()->GetCaret();
  if (!caret.hwnd || !point) return FALSE;
  *point = POINT{caret.x, caret.y};
  return TRUE;
}
