#pragma once
// Decides when a button press completes a double click, by Windows' rule: the
// same button in the same window within 500 ms and 4 pixels (each axis) of the
// previous press. The press after a double click starts afresh.

#include "kvplatform/user.h"

namespace kvp {

class DoubleClick {
 public:
  static constexpr DWORD kTimeMs = 500;
  static constexpr int kDistance = 4;

  // True when this press (screen coordinates, time in ms) is the second of a double click.
  bool Press(HWND hwnd, int button, int x, int y, DWORD time);

 private:
  bool m_armed = false;
  HWND m_hwnd = nullptr;
  int m_button = 0;
  int m_x = 0;
  int m_y = 0;
  DWORD m_time = 0;
};

}  // namespace kvp
