/*
 * Tests the file dialogs and message boxes at three levels: the Win32 calls on the headless
 * display, the zenity command lines, and the layer's own box on a real X11 display. On the
 * headless display answers are queued before a dialog runs, and the requests it made are taken
 * back as records afterwards. The zenity tests compare argument vectors or put a recording script
 * first on PATH. For the X11 box the test finds the window by its title and sends it synthetic
 * events while another thread waits inside the box.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "x11/X11MessageBox.h"
#include "comdlg/Zenity.h"
#include "kvplatform/testing_services.h"
#include "kvplatform/testing_window.h"
#include "kvplatform/win32.h"
#include "kvtest/TempDir.h"
// Xlib last: its macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

using kvp::testing::FileDialogRecord;
using Filters = std::vector<std::pair<std::string, std::string>>;

// The block as the framework's file dialogs fill it: 88 bytes, a 512-char buffer.
struct FrameworkDialog {
  // The length is given because the text holds NULs: 5 + 6 + 5 + 6 = 22 characters, the last NUL
  // included. c_str() adds the second NUL that ends the list.
  explicit FrameworkDialog(bool open, std::string filterList = std::string("Data\0*.xml\0Text\0*.txt\0", 22))
      : open(open), filter(std::move(filterList)) {
    std::memset(&ofn, 0, sizeof ofn);
    ofn.lStructSize = 88;
    // The block points into this object's own filter and file, so a copy of the object would still
    // point at the original's.
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file;
    ofn.nMaxFile = 512;
    ofn.lpstrTitle = open ? "KV Open File Dialog" : "KV Save File Dialog";
    ofn.Flags = open ? OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST : 0;
    file[0] = 0;
  }
  BOOL Run() { return open ? GetOpenFileNameA(&ofn) : GetSaveFileNameA(&ofn); }
  bool open;
  std::string filter;
  char file[512];
  OPENFILENAMEA ofn;
};

class FileDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    kvp::testing::UseHeadlessDisplay();
    kvp::testing::ClearDialogScript();
    std::ofstream(dir.file("data.xml")) << "<x/>";
    existing = dir.file("data.xml");
  }
  FileDialogRecord OnlyRecord() {
    auto records = kvp::testing::TakeFileDialogRecords();
    EXPECT_EQ(records.size(), 1u);
    return records.empty() ? FileDialogRecord{} : records[0];
  }
  kvtest::TempDir dir;
  std::string existing;
};

TEST_F(FileDialogs, OpenReturnsTheScriptedFileAndRecordsTheRequest) {
  FrameworkDialog dialog(true);
  kvp::testing::QueueFileDialogAnswer(existing);
  ASSERT_TRUE(dialog.Run());
  EXPECT_EQ(std::string(dialog.file), existing);
  // Both are indexes into the path: in /tmp/a/data.xml, 15 characters long, the name starts at 7
  // and the extension, after its dot, at 15 - 3 = 12.
  EXPECT_EQ(dialog.ofn.nFileOffset, existing.rfind('/') + 1);
  EXPECT_EQ(dialog.ofn.nFileExtension, existing.size() - 3);

  FileDialogRecord record = OnlyRecord();
  EXPECT_FALSE(record.save);
  EXPECT_EQ(record.title, "KV Open File Dialog");
  EXPECT_EQ(record.filters, (Filters{{"Data", "*.xml"}, {"Text", "*.txt"}}));
  EXPECT_EQ(record.filterBlock, std::string("Data\0*.xml\0Text\0*.txt\0\0", 23)) << "the list ends in two NULs";
  EXPECT_EQ(record.filterIndex, 1u);
  EXPECT_EQ(record.flags, 0x1800u);
  EXPECT_EQ(record.structSize, 88u);
  EXPECT_EQ(record.maxFile, 512u);
}

TEST_F(FileDialogs, OpenTakesOnlyAnExistingFileInAnExistingFolder) {
  // A missing file, a missing folder and a folder in place of a file each fail the same way, and
  // the buffer keeps its empty string.
  for (const std::string& bad : {dir.file("missing.xml"), dir.file("nofolder/data.xml"), dir.path()}) {
    FrameworkDialog dialog(true);
    kvp::testing::QueueFileDialogAnswer(bad);
    EXPECT_FALSE(dialog.Run()) << bad;
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(FNERR_INVALIDFILENAME));
    EXPECT_STREQ(dialog.file, "");
  }
}

TEST_F(FileDialogs, SaveAcceptsANewNameAndCancelIsNotAnError) {
  FrameworkDialog save(false);
  kvp::testing::QueueFileDialogAnswer(dir.file("new.kvw"));
  ASSERT_TRUE(save.Run());
  EXPECT_EQ(std::string(save.file), dir.file("new.kvw"));
  FileDialogRecord record = OnlyRecord();
  EXPECT_TRUE(record.save);
  EXPECT_EQ(record.title, "KV Save File Dialog");
  EXPECT_EQ(record.flags, 0u);

  FrameworkDialog cancelled(false);
  kvp::testing::QueueFileDialogCancel();
  EXPECT_FALSE(cancelled.Run());
  // A cancel also returns false; the extended error of 0 is what sets it apart from a failure.
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  EXPECT_STREQ(cancelled.file, "");
}

TEST_F(FileDialogs, WithoutAChooserTheDialogFailsReadably) {
  FrameworkDialog dialog(true);
  SetLastError(0);
  // No answer was queued, and the headless display has no chooser to fall back on. The request is
  // recorded all the same.
  EXPECT_FALSE(dialog.Run());
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_INITIALIZATION));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
  EXPECT_EQ(OnlyRecord().title, "KV Open File Dialog");
}

TEST_F(FileDialogs, PathLongerThanTheBufferFails) {
  FrameworkDialog dialog(false);
  std::string longPath = dir.path() + "/" + std::string(600, 'n');
  kvp::testing::QueueFileDialogAnswer(longPath);
  EXPECT_FALSE(dialog.Run());
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(FNERR_BUFFERTOOSMALL));
  WORD needed;
  // On this error the first two bytes of the buffer hold the size needed, the closing NUL
  // included; memcpy reads them as a WORD out of a char array.
  std::memcpy(&needed, dialog.file, sizeof needed);
  EXPECT_EQ(needed, longPath.size() + 1);
}

TEST_F(FileDialogs, BlockSizesAndEmptyFilterList) {
  FrameworkDialog wrong(true);
  // A size the call does not know is refused before the request is recorded.
  wrong.ofn.lStructSize = 0;
  EXPECT_FALSE(wrong.Run());
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_STRUCTSIZE));
  EXPECT_TRUE(kvp::testing::TakeFileDialogRecords().empty());

  FrameworkDialog older(false, std::string());
  // 76 is accepted next to the framework's 88. An empty filter list leaves a single NUL, and a
  // name without a dot gives extension offset 0.
  older.ofn.lStructSize = 76;
  kvp::testing::QueueFileDialogAnswer(dir.file("x"));
  EXPECT_TRUE(older.Run());
  FileDialogRecord record = OnlyRecord();
  EXPECT_TRUE(record.filters.empty());
  EXPECT_EQ(record.filterBlock, std::string(1, '\0'));
  EXPECT_EQ(older.ofn.nFileExtension, 0u);
}

TEST(Zenity, FileChooserArgumentVector) {
  kvp::comdlg::FileRequest request;
  request.save = true;
  request.title = "KV Save File Dialog";
  request.filters = {{"Data", "*.xml"}, {"Sheets", "*.kvs;*.csv"}};
  // The index counts from 1, so 2 is Sheets, which moves ahead of Data in the arguments. Its
  // semicolon becomes a space, and the folder gets a trailing slash so that zenity takes it as a
  // folder and not as a file name.
  request.filterIndex = 2;
  request.initialDir = "/tmp/d";
  EXPECT_EQ(kvp::comdlg::FileChooserArguments(request),
            (std::vector<std::string>{"zenity", "--file-selection", "--title=KV Save File Dialog", "--save",
                                      "--confirm-overwrite", "--filename=/tmp/d/", "--file-filter=Sheets | *.kvs *.csv",
                                      "--file-filter=Data | *.xml"}));
  request.save = false;
  request.filters.clear();
  request.initialDir.clear();
  EXPECT_EQ(kvp::comdlg::FileChooserArguments(request),
            (std::vector<std::string>{"zenity", "--file-selection", "--title=KV Save File Dialog"}));
}

// Windows' "*.*" takes names without a dot as well; zenity's glob would not.
TEST(Zenity, EveryFilePatternReachesZenityAsStar) {
  kvp::comdlg::FileRequest request;
  request.title = "Open";
  request.filters = {{"All", "*.*"}, {"Any", "*"}, {"Mixed", "*.txt;*.*"}};
  request.filterIndex = 1;
  EXPECT_EQ(kvp::comdlg::FileChooserArguments(request),
            (std::vector<std::string>{"zenity", "--file-selection", "--title=Open", "--file-filter=All | *",
                                      "--file-filter=Any | *", "--file-filter=Mixed | *.txt *"}));
}

// A stand-in zenity on PATH that records its arguments, one a line.
class FakeZenity : public ::testing::Test {
 protected:
  // The script writes each argument on a line of its own, prints the answer as zenity would and
  // exits with the status. The answer stands between single quotes in the script, so it must not
  // contain one.
  void Install(const std::string& answer, int status) {
    std::ofstream(dir.file("zenity")) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << dir.file("args") << "'\n"
                                      << "printf '%s\\n' '" << answer << "'\nexit " << status << "\n";
    chmod(dir.file("zenity").c_str(), 0755);
    setenv("PATH", (dir.path() + ":" + oldPath).c_str(), 1);
  }
  void SetUp() override {
    const char* path = std::getenv("PATH");
    oldPath = path ? path : "";
  }
  void TearDown() override { setenv("PATH", oldPath.c_str(), 1); }
  kvtest::TempDir dir;
  std::string oldPath;
};

TEST_F(FakeZenity, ChooserGetsItsArgumentsWithoutAShell) {
  Install("/data/chosen file.xml", 0);
  kvp::comdlg::FileRequest request;
  // If a shell read this title, the command in it would create the file pwned, and the quotes and
  // the semicolon would change the argument as well.
  request.title = "Open; $(touch " + dir.file("pwned") + ") 'q'";
  request.filters = {{"Data", "*.xml"}};
  std::string path;
  ASSERT_EQ(kvp::comdlg::RunFileChooser(request, &path), 1);
  EXPECT_EQ(path, "/data/chosen file.xml");
  EXPECT_EQ(dir.read("args"), "--file-selection\n--title=" + request.title + "\n--file-filter=Data | *.xml\n");
  EXPECT_FALSE(dir.exists("pwned"));
}

TEST_F(FakeZenity, CancelAndFailureOfTheChooser) {
  // Exit status 1 is a cancel and gives 0, leaving the path alone; another status, such as the 5
  // below, is a failure and gives -1.
  Install("", 1);
  kvp::comdlg::FileRequest request;
  std::string path = "untouched";
  EXPECT_EQ(kvp::comdlg::RunFileChooser(request, &path), 0);
  EXPECT_EQ(path, "untouched");
  Install("", 5);
  EXPECT_EQ(kvp::comdlg::RunFileChooser(request, &path), -1);
}

TEST(MessageBox, HeadlessBoxDoesNotBlockAndLogsTheText) {
  kvp::testing::UseHeadlessDisplay();
  kvp::testing::ClearDialogScript();
  ::testing::internal::CaptureStderr();
  // Without a queued answer the box returns IDOK, or IDYES when it asks yes or no. A null caption
  // becomes Error, in the log and in the record.
  EXPECT_EQ(MessageBoxA(nullptr, "Failed wglMakeCurrent", "Error!", MB_ICONERROR), IDOK);
  EXPECT_EQ(MessageBoxA(nullptr, "ChoosePixelFormat Failed", nullptr, MB_ICONERROR), IDOK);
  EXPECT_EQ(MessageBoxA(nullptr, "Go on?", "Q", MB_YESNO | MB_ICONQUESTION), IDYES);
  std::string logged = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(logged.find("Error!: Failed wglMakeCurrent\n"), std::string::npos) << logged;
  EXPECT_NE(logged.find("Error: ChoosePixelFormat Failed\n"), std::string::npos) << logged;

  kvp::testing::QueueMessageBoxAnswer(IDNO);
  EXPECT_EQ(MessageBoxA(nullptr, "Again?", "Q", MB_YESNO), IDNO);
  auto boxes = kvp::testing::TakeMessageBoxes();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0].text, "Failed wglMakeCurrent");
  EXPECT_EQ(boxes[0].caption, "Error!");
  EXPECT_EQ(boxes[0].type, static_cast<unsigned>(MB_ICONERROR));
  EXPECT_EQ(boxes[1].caption, "Error");
}

TEST(Zenity, MessageBoxArgumentVector) {
  // With a single button no label argument is passed. --no-markup keeps the tags in the text as
  // plain characters.
  EXPECT_EQ(kvp::comdlg::MessageBoxArguments("<b>x</b>", "Error!", MB_ICONERROR, {"OK"}),
            (std::vector<std::string>{"zenity", "--error", "--no-markup", "--title=Error!", "--text=<b>x</b>"}));
  EXPECT_EQ(kvp::comdlg::MessageBoxArguments("Save?", "T", MB_YESNO, {"Yes", "No"}),
            (std::vector<std::string>{"zenity", "--question", "--no-markup", "--title=T", "--text=Save?",
                                      "--ok-label=Yes", "--cancel-label=No"}));
}

// ---- the layer's own box on X11, played through Xlib as a user would ----

class X11Box : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) GTEST_SKIP() << "no X display";
    displayName = name;
    display = XOpenDisplay(name);
    ASSERT_NE(display, nullptr);
    // Windows of other programs on the display come and go while the tree
    // is walked: a name asked of a window just destroyed is no failure.
    previousHandler = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  }
  void TearDown() override {
    // TearDown also runs after a skipped SetUp, when no display was opened and no handler was
    // replaced.
    if (display) {
      XSetErrorHandler(previousHandler);
      XCloseDisplay(display);
    }
  }
  int (*previousHandler)(Display*, XErrorEvent*) = nullptr;
  // The top-level window with this title; 0 when it does not come within 10 s.
  Window Find(const std::string& title) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
      Window root, parent, *children = nullptr;
      unsigned count = 0;
      Window found = 0;
      // Looks at the direct children of the root window; the list and each name belong to the
      // caller and are freed with XFree.
      if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i) {
          char* name = nullptr;
          if (XFetchName(display, children[i], &name) && name) {
            if (title == name) found = children[i];
            XFree(name);
          }
        }
        if (children) XFree(children);
      }
      if (found) return found;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
  }
  // The mask picks the clients that get the event: those that selected such input on the window.
  // With NoEventMask it goes to the client that created the window.
  void Send(Window w, XEvent event, long mask) {
    event.xany.window = w;
    XSendEvent(display, w, False, mask, &event);
    XFlush(display);
  }
  void Key(Window w, KeySym key) {
    XEvent event{};
    event.type = KeyPress;
    // Key events carry keycodes, so the keysym is translated through the display's keyboard
    // mapping.
    event.xkey.keycode = XKeysymToKeycode(display, key);
    event.xkey.same_screen = True;
    Send(w, event, KeyPressMask);
  }
  void Click(Window w, int x, int y) {
    XEvent event{};
    event.xbutton.button = Button1;
    event.xbutton.x = x;
    event.xbutton.y = y;
    event.xbutton.same_screen = True;
    event.type = ButtonPress;
    Send(w, event, ButtonPressMask);
    event.type = ButtonRelease;
    Send(w, event, ButtonReleaseMask);
  }
  void CloseBox(Window w) {
    // The message a window manager sends when the user closes a window: format 32, with the
    // protocol's atom in the first long.
    XEvent event{};
    event.type = ClientMessage;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    Send(w, event, NoEventMask);
  }
  std::string displayName;
  Display* display = nullptr;
};

TEST_F(X11Box, KeysClicksAndTheCloseBoxChooseButtons) {
  const std::vector<std::string> labels{"Yes", "No", "Cancel"};
  enum Action { kReturn, kEscape, kClose, kClickSecond };
  const struct {
    Action action;
    int expected;
  } cases[] = {{kReturn, 0}, {kEscape, 2}, {kClose, 2}, {kClickSecond, 1}};
  int round = 0;
  for (const auto& c : cases) {
    // Process id and round make the title unique, so Find cannot pick up the box of an earlier
    // round or of another run.
    std::string title = "KV box " + std::to_string(getpid()) + "-" + std::to_string(round++);
    // The call blocks until a button is chosen, so it needs a thread of its own. The title is
    // declared before the future and outlives it, as the lambda holds it by reference.
    auto result = std::async(std::launch::async, [&] {
      return kvp::comdlg::RunX11MessageBox(displayName, "Save the changes?\nSecond line", title, labels);
    });
    Window box = Find(title);
    ASSERT_NE(box, 0u) << title;
    // The box names its window before it selects its input and maps it:
    // events sent before the map would find nobody listening.
    XWindowAttributes attributes{};
    for (int attempt = 0; attempt < 1000; ++attempt) {
      if (XGetWindowAttributes(display, box, &attributes) && attributes.map_state == IsViewable) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(attributes.map_state, IsViewable) << title;
    switch (c.action) {
      case kReturn: Key(box, XK_Return); break;
      case kEscape: Key(box, XK_Escape); break;
      case kClose: CloseBox(box); break;
      case kClickSecond:
        // Three 80-px buttons 10 px apart, centred, 16 px above the bottom edge.
        Click(box, (attributes.width - 260) / 2 + 90 + 40, attributes.height - 16 - 13);
        break;
    }
    if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      CloseBox(box);  // let the box end so the test does too
      ADD_FAILURE() << "the box did not answer";
    }
    EXPECT_EQ(result.get(), c.expected) << title;
  }
}

}  // namespace
