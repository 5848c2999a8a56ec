/*
 * Tests each press against the stored previous one, then stores it in its place.
 */
#include "window/DoubleClick.h"

#include <cstdlib>

namespace kvp {

bool DoubleClick::Press(HWND hwnd, int button, int x, int y, DWORD time) {
  // Unsigned subtraction keeps the interval right when the millisecond count wraps past zero.
  bool second = m_armed && hwnd == m_hwnd && button == m_button && time - m_time <= kTimeMs &&
                std::abs(x - m_x) <= kDistance && std::abs(y - m_y) <= kDistance;
  m_armed = !second;
  m_hwnd = hwnd;
  m_button = button;
  m_x = x;
  m_y = y;
  m_time = time;
  return second;
}

}  // namespace kvp
