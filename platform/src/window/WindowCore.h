#pragma once
// The window core's shared state and the services its parts use among
// themselves: the window table, thread queues, calls into window procedures,
// cross-thread work, focus, z-order and surfaces.

#include <functional>
#include <memory>
#include <vector>

#include "window/ThreadQueue.h"
#include "window/Window.h"

namespace kvp {

// The window behind a handle; null for null, stale or foreign handles.
std::shared_ptr<Window> FindWindow(HWND hwnd);
HWND InsertWindow(std::shared_ptr<Window> window);
void RemoveWindow(HWND hwnd);

// The calling thread's queue, made on first use; its windows are destroyed when the thread ends.
std::shared_ptr<ThreadQueue> CurrentQueue();
std::shared_ptr<ThreadQueue> FindQueue(DWORD threadId);
std::vector<std::shared_ptr<ThreadQueue>> AllQueues();
DWORD CurrentThreadId();
bool IsOwnerThread(const Window& window);

// Milliseconds of the message clock (wraps at 2^32).
DWORD MessageTime();

// Calls the window procedure on the calling thread.
LRESULT CallProc(const std::shared_ptr<Window>& window, UINT message, WPARAM wParam, LPARAM lParam);
// Calls it on the owner thread: directly there, else through the owner's queue,
// waiting and running messages sent to the caller meanwhile.
LRESULT SendToWindow(const std::shared_ptr<Window>& window, UINT message, WPARAM wParam, LPARAM lParam);
// Runs a task on the owner thread the same way; 0 when the owner has ended.
LRESULT RunOnOwner(const std::shared_ptr<Window>& window, const std::function<LRESULT()>& task);
// Runs every message other threads sent to the calling thread.
void RunSentMessages(ThreadQueue& queue);
bool PostToWindow(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Destroys a window on its owner thread (WM_DESTROY, WM_NCDESTROY, handle gone).
void DestroyOwnedWindow(const std::shared_ptr<Window>& window);

// Keyboard focus (one window per process) and z-order (front first).
HWND FocusWindow();
void SetFocusWindow(HWND hwnd);
// When the window holds the focus (it is being hidden or destroyed), the
// focus goes to the topmost other visible window, or to none, as Windows
// activates the next window.
void PassFocusOn(HWND hwnd);
void RaiseWindow(HWND hwnd);
std::vector<HWND> ZOrder();
HWND CaptureWindowHandle();
void SetCaptureWindowHandle(HWND hwnd);

// With the window's lock held: new client size for the backing surface (content kept).
void ResizeSurface(Window& window, int width, int height);
// With the window's lock held: adds to the update region (visible windows only).
void AddUpdate(Window& window, const RECT& area, bool erase);
// Applies a new client size coming from the display: surface, WM_SIZE, repaint.
void ApplyDisplaySize(const std::shared_ptr<Window>& window, int width, int height);
// Puts an area of the window on screen (any thread).
void PresentArea(const std::shared_ptr<Window>& window, const RECT& area);

}  // namespace kvp
