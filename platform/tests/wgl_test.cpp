/*
 * Drives OpenGL through the WGL calls on a headless window and checks the pixels, return values
 * and error codes that come back. The fixture gives each test a window and its DC; a test that
 * draws then sets a pixel format, creates a context, makes it current and draws, and reads the
 * result from the GL buffer, a bitmap copy or the window itself. That order is fixed, since a
 * context needs the format and drawing needs a context current on the calling thread. Where
 * context creation reports that it is not supported, a test skips instead of failing.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "kvplatform/testing.h"
#include "kvplatform/win32.h"
// after the layer's headers, as the framework's GL views include them
#include <GL/gl.h>
#include <GL/glu.h>

namespace {

// Colour channels of a COLORREF within a tolerance of 2.
::testing::AssertionResult Near(COLORREF actual, int r, int g, int b) {
  // The tolerance absorbs rounding of float colours: a clear value of 0.1 is 25.5 in 8 bits and
  // 0.3 is 76.5, so either neighbour may be stored where the tests ask for 26 and 77.
  int dr = GetRValue(actual) - r, dg = GetGValue(actual) - g, db = GetBValue(actual) - b;
  if (std::abs(dr) <= 2 && std::abs(dg) <= 2 && std::abs(db) <= 2) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << int(GetRValue(actual)) << "," << int(GetGValue(actual)) << ","
                                       << int(GetBValue(actual)) << "), want (" << r << "," << g << "," << b << ")";
}

// A headless window whose own DC carries the painter's pixel format.
class GlWindow : public ::testing::Test {
 protected:
  static constexpr int kWidth = 96, kHeight = 80;

  // A failed ASSERT here keeps the test body from running, but TearDown still runs, which is why
  // it checks hwnd.
  void SetUp() override {
    kvp::testing::UseHeadlessDisplay();
    WNDCLASSA wc{};
    // With its own DC the window keeps one hdc and one pixel format for life, so hdc can be stored
    // and needs no ReleaseDC.
    wc.style = CS_OWNDC;
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "KvGlTest";
    // The result is not checked: if the class is still registered from an earlier test, this fails
    // and the existing class serves.
    RegisterClassA(&wc);
    hwnd = CreateWindowExA(0, "KvGlTest", "gl", WS_POPUP, 0, 0, kWidth, kHeight, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    hdc = GetDC(hwnd);
    ASSERT_NE(hdc, nullptr);
  }
  void TearDown() override {
    // A test that stopped at a failed ASSERT can leave its context current, so it is released
    // before the window goes.
    wglMakeCurrent(nullptr, nullptr);
    if (hwnd) DestroyWindow(hwnd);
  }

  // The format KvBeginPainting sets at every paint.
  void SetPainterFormat() {
    PIXELFORMATDESCRIPTOR pfd{};
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_SUPPORT_OPENGL | PFD_DRAW_TO_WINDOW | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;
    pfd.cDepthBits = 24;
    pfd.iLayerType = PFD_MAIN_PLANE;
    // Format indexes start at 1, so 0 means that nothing matched.
    int format = ChoosePixelFormat(hdc, &pfd);
    ASSERT_NE(format, 0);
    ASSERT_TRUE(SetPixelFormat(hdc, format, &pfd));
  }

  // A context on the window DC, or a visible skip where EGL has no device.
  HGLRC MakeContext() {
    // A failed ASSERT in SetPainterFormat returns from that function only; this one goes on, and
    // the recorded failure is what CONTEXT_OR_SKIP finds through HasFailure.
    SetPainterFormat();
    HGLRC context = wglCreateContext(hdc);
    if (!context && GetLastError() == static_cast<DWORD>(ERROR_NOT_SUPPORTED)) return nullptr;
    EXPECT_NE(context, nullptr);
    return context;
  }

  HWND hwnd = nullptr;
  HDC hdc = nullptr;
};

// A macro, because both the return and GTEST_SKIP must leave the test itself. A null context with
// a recorded failure ends the test as failed; a null one without a failure means not supported and
// becomes a skip.
#define CONTEXT_OR_SKIP(name)                                   \
  HGLRC name = MakeContext();                                    \
  if (!name) {                                                   \
    if (HasFailure()) return;                                    \
    GTEST_SKIP() << "no EGL device for OpenGL on this machine"; \
  }

TEST_F(GlWindow, WGLCreateContextNeedsAPixelFormat) {
  // Cleared first, so the code checked below must come from this call. No test step has set a
  // pixel format on hdc yet.
  SetLastError(0);
  EXPECT_EQ(wglCreateContext(hdc), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PIXEL_FORMAT));
  EXPECT_EQ(wglCreateContext(nullptr), nullptr);
}

// Draws the frame rectangle (x, y, w, h) as the 3-D views do: a lit red sphere
// on a dark blue background and a green band along the frame's top rows.
void DrawScene(int x, int y, int w, int h) {
  glViewport(x, y, w, h);
  // glClear obeys the scissor box but not the viewport, so with the test off this clear covers the
  // whole buffer and not just the frame.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.1f, 0.1f, 0.3f, 0.0f);  // alpha 0, as a cleared GL frame has
  glClearDepth(1.0);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45.0, static_cast<double>(w) / h, 0.1, 1000.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // The eye is 5 units from a sphere of radius 1. With a 45 degree view, the sphere's outline
  // reaches about 0.49 of the half height, so in a frame 60 rows high its radius is about 15
  // pixels.
  gluLookAt(0, 0, 5, 0, 0, 0, 0, 1, 0);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  // Under lighting glColor3f has no effect on the surface unless colour material is enabled.
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  // The last component 0 makes this a direction, not a place: light falls along the view axis,
  // brightest where the sphere faces the eye.
  const GLfloat position[] = {0.0f, 0.0f, 10.0f, 0.0f};
  const GLfloat white[] = {1.0f, 1.0f, 1.0f, 1.0f};
  glLightfv(GL_LIGHT0, GL_POSITION, position);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
  glColor3f(1.0f, 0.0f, 0.0f);
  GLUquadric* sphere = gluNewQuadric();
  gluQuadricNormals(sphere, GLU_SMOOTH);
  gluQuadricDrawStyle(sphere, GLU_FILL);
  gluSphere(sphere, 1.0, 32, 32);
  gluDeleteQuadric(sphere);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  // With the scissor on, the second clear paints only the band. For y = 10 and h = 60 it fills GL
  // rows 66 to 69.
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y + h - 4, w, 4);  // GL rows count from the bottom: these are the frame's top rows
  glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  glFlush();
}

TEST_F(GlWindow, WGLLitSphereReadBackAndBlittedTheRightWayUp) {
  CONTEXT_OR_SKIP(context);
  ASSERT_TRUE(wglMakeCurrent(hdc, context));
  EXPECT_EQ(wglGetCurrentContext(), context);
  EXPECT_EQ(wglGetCurrentDC(), hdc);
  const int x = 8, y = 10, w = 64, h = 60;  // the frame inside the window
  DrawScene(x, y, w, h);

  // The framework's copy: a bottom-up 32-bpp DIB filled by glReadPixels, then BitBlt.
  BITMAPINFO info{};
  info.bmiHeader.biSize = 40;
  info.bmiHeader.biWidth = w;
  // A positive height means the first row in memory is the bottom one, the order in which
  // glReadPixels writes, so no flip is needed. At 4 bytes a pixel the rows also need no padding.
  info.bmiHeader.biHeight = h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  info.bmiHeader.biSizeImage = w * h * 4;
  HDC canvas = CreateCompatibleDC(nullptr);
  // Made compatible with the window DC, because a fresh memory DC holds a monochrome bitmap and
  // would yield another.
  HBITMAP canvasBitmap = CreateCompatibleBitmap(hdc, kWidth, kHeight);
  HGDIOBJ oldCanvas = SelectObject(canvas, canvasBitmap);
  HDC memory = CreateCompatibleDC(canvas);
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(dib, nullptr);
  glReadPixels(x, y, w, h, GL_BGRA, GL_UNSIGNED_BYTE, bits);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  HGDIOBJ oldMemory = SelectObject(memory, dib);
  ASSERT_TRUE(BitBlt(canvas, x, y, w, h, memory, 0, 0, SRCCOPY));

  // The two probes sit near opposite edges, so an upside-down copy would fail both.
  EXPECT_TRUE(Near(GetPixel(canvas, x + 2, y + 1), 0, 255, 0)) << "band on top";
  EXPECT_TRUE(Near(GetPixel(canvas, x + 2, y + h - 2), 26, 26, 77)) << "background below";
  COLORREF centre = GetPixel(canvas, x + w / 2, y + h / 2);
  EXPECT_GT(GetRValue(centre), 200) << "lit sphere facing the light";
  EXPECT_LT(GetGValue(centre), 40);
  EXPECT_LT(GetBValue(centre), 40);
  // 13 pixels out is still inside the outline of about 15, where the surface has turned well away
  // from the light.
  COLORREF rim = GetPixel(canvas, x + w / 2 + 13, y + h / 2);
  EXPECT_LT(GetRValue(rim), GetRValue(centre)) << "shading falls off towards the rim";
  EXPECT_GT(GetRValue(rim), 60);

  // A bitmap must be out of its DC before it is deleted, so the old objects go back first.
  SelectObject(memory, oldMemory);
  DeleteObject(dib);
  DeleteDC(memory);
  SelectObject(canvas, oldCanvas);
  DeleteObject(canvasBitmap);
  DeleteDC(canvas);
  EXPECT_TRUE(wglMakeCurrent(hdc, nullptr));
  EXPECT_EQ(wglGetCurrentContext(), nullptr);
  EXPECT_TRUE(wglDeleteContext(context));
}

TEST_F(GlWindow, WGLSwapBuffersCopiesTheFrameIntoTheWindow) {
  CONTEXT_OR_SKIP(context);
  ASSERT_TRUE(wglMakeCurrent(hdc, context));
  DrawScene(0, 0, kWidth, kHeight);
  // The format is double-buffered, so the scene reaches the window only with this call.
  ASSERT_TRUE(SwapBuffers(hdc));
  EXPECT_TRUE(Near(kvp::testing::WindowPixel(hwnd, 3, 1), 0, 255, 0));
  EXPECT_TRUE(Near(kvp::testing::WindowPixel(hwnd, 3, kHeight - 1), 26, 26, 77));
  EXPECT_GT(GetRValue(kvp::testing::WindowPixel(hwnd, kWidth / 2, kHeight / 2)), 200);
  wglMakeCurrent(nullptr, nullptr);
  // hdc still has its pixel format here; what is missing is a current context.
  EXPECT_FALSE(SwapBuffers(hdc)) << "nothing current";
  wglDeleteContext(context);
}

TEST_F(GlWindow, WGLContextIsCurrentOnOneThreadAtATime) {
  CONTEXT_OR_SKIP(context);
  ASSERT_TRUE(wglMakeCurrent(hdc, context));
  // Each flag starts opposite to the expected result, so a thread that did nothing would fail the
  // test.
  DWORD makeError = 0, deleteError = 0;
  BOOL made = TRUE, deleted = TRUE, afterRelease = FALSE;
  // The last error belongs to a thread, so it is read here right after each call, not after the
  // join.
  std::thread([&] {
    made = wglMakeCurrent(hdc, context);
    makeError = GetLastError();
    deleted = wglDeleteContext(context);
    deleteError = GetLastError();
  }).join();
  EXPECT_FALSE(made);
  EXPECT_EQ(makeError, static_cast<DWORD>(ERROR_BUSY));
  EXPECT_FALSE(deleted);
  EXPECT_EQ(deleteError, static_cast<DWORD>(ERROR_BUSY));

  ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));
  std::thread([&] {
    afterRelease = wglMakeCurrent(hdc, context);
    // Released by hand, to keep this case apart from the next, where the thread ends with the
    // context still current.
    wglMakeCurrent(hdc, nullptr);
  }).join();
  EXPECT_TRUE(afterRelease) << "free again once released";
  std::thread([&] { wglMakeCurrent(hdc, context); }).join();
  EXPECT_TRUE(wglMakeCurrent(hdc, context)) << "a thread that ends gives its context up";
  ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));

  // Several contexts on one DC share its buffer.
  HGLRC second = wglCreateContext(hdc);
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(wglMakeCurrent(hdc, context));
  glClearColor(1, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Finishes the yellow clear before the other context reads it. In BGRA order yellow is 0, 255,
  // 255.
  glFinish();
  ASSERT_TRUE(wglMakeCurrent(hdc, second));
  EXPECT_EQ(wglGetCurrentContext(), second);
  unsigned char pixel[4] = {};
  glReadPixels(5, 5, 1, 1, GL_BGRA, GL_UNSIGNED_BYTE, pixel);
  EXPECT_EQ(pixel[0], 0);
  EXPECT_EQ(pixel[1], 255);
  EXPECT_EQ(pixel[2], 255);
  EXPECT_TRUE(wglDeleteContext(second)) << "current on this thread: released, then deleted";
  EXPECT_EQ(wglGetCurrentContext(), nullptr);
  EXPECT_TRUE(wglDeleteContext(context));
}

TEST_F(GlWindow, WGLBufferFollowsTheWindowSize) {
  CONTEXT_OR_SKIP(context);
  ASSERT_TRUE(wglMakeCurrent(hdc, context));
  // The context was current once at 96 by 80, so making it current again must pick up the new
  // size.
  wglMakeCurrent(nullptr, nullptr);
  ASSERT_TRUE(SetWindowPos(hwnd, nullptr, 0, 0, 150, 120, SWP_NOMOVE | SWP_NOZORDER));
  ASSERT_TRUE(wglMakeCurrent(hdc, context));
  glViewport(0, 0, 150, 120);
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  unsigned char pixel[4] = {};
  // (149, 119) is the last pixel of 150 by 120 and lies outside the old size. Reading outside the
  // buffer raises no GL error, so the blue value is the real proof; the zeroed array cannot pass
  // by itself.
  glReadPixels(149, 119, 1, 1, GL_BGRA, GL_UNSIGNED_BYTE, pixel);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_EQ(pixel[0], 255) << "the far corner exists in the resized buffer";
  wglMakeCurrent(nullptr, nullptr);
  wglDeleteContext(context);
}

TEST_F(GlWindow, GlCallsWithoutAContextDoNotCrash) {
  EXPECT_TRUE(wglMakeCurrent(nullptr, nullptr));
  EXPECT_TRUE(wglMakeCurrent(hdc, nullptr));
  EXPECT_EQ(wglGetCurrentContext(), nullptr);
  GLdouble matrix[16];
  // 7.0 is no element of an identity matrix, so a default matrix written here would show.
  for (double& m : matrix) m = 7.0;
  glGetDoublev(GL_MODELVIEW_MATRIX, matrix);
  EXPECT_EQ(matrix[0], 7.0) << "left unchanged";
  glClear(GL_COLOR_BUFFER_BIT);
  glBegin(GL_TRIANGLES);
  glVertex3f(0, 0, 0);
  glEnd();
  GLUquadric* quadric = gluNewQuadric();  // needs no context
  EXPECT_NE(quadric, nullptr);
  gluDeleteQuadric(quadric);

  EXPECT_FALSE(wglDeleteContext(nullptr));
  // Placed after the checks that need no context, so those also run on a machine without a device.
  CONTEXT_OR_SKIP(context);
  EXPECT_TRUE(wglDeleteContext(context));
  EXPECT_FALSE(wglDeleteContext(context)) << "already deleted";
  EXPECT_FALSE(wglMakeCurrent(hdc, context));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

}  // namespace
