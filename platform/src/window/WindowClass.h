#pragma once
// A registered window class (process-wide, keyed by name and instance).

#include <atomic>
#include <string>

#include "kvplatform/user.h"

namespace kvp {

struct WindowClass {
  std::string name;  // as registered
  std::string key;   // lower-case name, for lookups
  ATOM atom = 0;
  UINT style = 0;
  WNDPROC proc = nullptr;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  std::atomic<int> windows{0};
};

}  // namespace kvp
