// End to end on the X display: the layer's demo program paints, takes a click
// through XTest at the right place, is captured to PNG and closes with status 0.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "kve2e/PrivateDisplay.h"
#include "kve2e/XDriver.h"

namespace {

std::string Program(const char* name) {
  const char* dir = std::getenv("KV_BIN_DIR");
  return std::string(dir ? dir : ".") + "/" + name;
}

// Where an X display is available (as under xvfb-run), each test program runs
// on a server of its own, so that the pointer is nobody else's.
class LayerDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "DISPLAY is not set: end-to-end tests need an X server";
    server = std::make_unique<kve2e::PrivateDisplay>();
    driver = std::make_unique<kve2e::XDriver>();
    ASSERT_TRUE(driver->Connected());
    pid = driver->Launch({Program("e2e_layer_demo")});
    ASSERT_GT(pid, 0);
    window = driver->FindWindow(pid);
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(driver->WaitPainted(window));
  }
  void TearDown() override {
    if (pid > 0 && window) driver->Close(window);
    if (pid > 0) driver->WaitExit(pid);
    driver.reset();
    server.reset();
  }
  std::unique_ptr<kve2e::PrivateDisplay> server;
  std::unique_ptr<kve2e::XDriver> driver;
  pid_t pid = -1;
  unsigned long window = 0;
};

}  // namespace

TEST_F(LayerDemo, PaintsReactsToAClickAndClosesWithStatusZero) {
  EXPECT_EQ(driver->Width(window), 320);
  EXPECT_EQ(driver->Height(window), 240);
  EXPECT_EQ(driver->Pixel(window, 0, 0), 0x0000FF);
  EXPECT_EQ(driver->Pixel(window, 319, 239), 0x0000FF);
  long frames = driver->Frames(window);
  ASSERT_TRUE(driver->Click(window, 100, 50));
  ASSERT_TRUE(driver->WaitPainted(window));
  EXPECT_GT(driver->Frames(window), frames);
  EXPECT_EQ(driver->Pixel(window, 0, 0), 0xFF0000);
  EXPECT_EQ(driver->Pixel(window, 96, 46), 0xFFFFFF);  // the mark around the click point
  EXPECT_EQ(driver->Pixel(window, 103, 53), 0xFFFFFF);
  EXPECT_EQ(driver->Pixel(window, 104, 50), 0xFF0000);
  EXPECT_EQ(driver->Pixel(window, 95, 50), 0xFF0000);
  std::string png = std::string(std::getenv("KV_TEST_WORKDIR") ? std::getenv("KV_TEST_WORKDIR") : ".") + "/demo.png";
  ASSERT_TRUE(driver->Screenshot(window, png));
  std::ifstream in(png, std::ios::binary);
  char magic[8] = {};
  in.read(magic, 8);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  ASSERT_TRUE(driver->Close(window));
  EXPECT_EQ(driver->WaitExit(pid), 0);
  pid = -1;
}

TEST_F(LayerDemo, KeysAndScreenshotOfAnUntouchedWindow) {
  // Typing reaches no handler of the demo; the window stays as painted.
  ASSERT_TRUE(driver->Move(window, 10, 10));
  ASSERT_TRUE(driver->Type("Ab1"));
  ASSERT_TRUE(driver->Key("ctrl+c"));
  ASSERT_TRUE(driver->WaitPainted(window, 5000, 100));
  EXPECT_EQ(driver->Pixel(window, 160, 120), 0x0000FF);
  EXPECT_FALSE(driver->Key("ctrl+NoSuchKey"));
}
