#include "gdi/DeviceContext.h"
#include "internal.h"
#include "kvplatform/kernel.h"

using namespace kvp::gdi;

// The one format every DC offers: what the framework's painter and GL views ask for.
static constexpr int kOnlyFormat = 1;

int ChoosePixelFormat(HDC hdc, const PIXELFORMATDESCRIPTOR* descriptor) {
  if (!FindDC(hdc) || !descriptor) return 0;
  if (descriptor->nVersion != 1 || descriptor->iPixelType != PFD_TYPE_RGBA) return 0;
  return kOnlyFormat;
}

BOOL SetPixelFormat(HDC hdc, int format, const PIXELFORMATDESCRIPTOR*) {
  std::shared_ptr<DeviceContext> dc = FindDC(hdc);
  if (!dc || format != kOnlyFormat) {
    SetLastError(dc ? ERROR_INVALID_PIXEL_FORMAT : ERROR_INVALID_HANDLE);
    return FALSE;
  }
  std::lock_guard<std::mutex> guard(dc->mutex);
  // Windows sets a DC's format once and refuses a different one; with one
  // format on offer, repeating it (the painter does at every paint) succeeds.
  dc->pixelFormat = format;
  return TRUE;
}

int GetPixelFormat(HDC hdc) { return kvp::DCPixelFormat(hdc); }

// Puts the frame of the calling thread's current GL context on the window.
BOOL SwapBuffers(HDC hdc) { return FindDC(hdc) && kvp::PresentGLFrame(hdc) ? TRUE : FALSE; }
