#pragma once
// The process's one EGL display on Mesa's surfaceless platform, and the frame
// buffer configuration of every GL buffer the layer makes.

#include <EGL/egl.h>

namespace kvp::wgl {

class EglDisplay {
 public:
  // Initialised on first use; null when no EGL device is there.
  static EglDisplay* Get();

  EglDisplay(EGLDisplay display, EGLConfig config) : m_display(display), m_config(config) {}
  EGLDisplay Display() const { return m_display; }
  EGLConfig Config() const { return m_config; }

 private:
  EGLDisplay m_display;
  EGLConfig m_config;
};

}  // namespace kvp::wgl
