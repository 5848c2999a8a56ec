#pragma once
// A virtual X server of the calling process's own (Xvfb on a free display
// number), so that tests driving the pointer and keyboard can run in parallel
// without moving each other's pointer. While it lives, $DISPLAY names it.

#include <sys/types.h>

#include <string>

namespace kve2e {

class PrivateDisplay {
 public:
  // Starts Xvfb -displayfd at 1280x1024x24 and sets $DISPLAY; Started() tells
  // whether that worked ($DISPLAY is left alone otherwise).
  PrivateDisplay();
  // Stops the server and gives $DISPLAY its previous value back.
  ~PrivateDisplay();
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;

  bool Started() const { return m_pid > 0; }
  const std::string& Name() const { return m_name; }

 private:
  pid_t m_pid = -1;
  std::string m_name;
  std::string m_previous;
  bool m_hadPrevious = false;
};

}  // namespace kve2e
