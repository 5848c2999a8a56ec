/*
 * Tests the Win32 clipboard calls on the headless display, the Windows-1252 conversions, and the
 * X11 selection against a real xclip. WriteText and ReadText repeat the call sequence of a widget
 * (open, empty or query, transfer, close), and ReadText turns an early stop into a marker string
 * the tests can compare. The clipboard is shared by the whole process, so the headless fixture
 * empties it before each test. The X11 test plays both sides: xclip reads what the process owns,
 * and XclipOwner holds the selection while the process reads.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "clipboard/TextCoding.h"
#include "x11/X11Selection.h"
#include "kernel/Process.h"
#include "kvplatform/testing_services.h"
#include "kvplatform/testing_window.h"
#include "kvplatform/win32.h"

extern char** environ;

namespace {

// The clipboard never looks at the window beyond remembering it.
HWND const kEditor = reinterpret_cast<HWND>(static_cast<uintptr_t>(0x5001));
HWND const kGrid = reinterpret_cast<HWND>(static_cast<uintptr_t>(0x5002));

// Windows-1252 text with the bytes that matter: tab, CR, LF, the euro sign and
// other 0x80-0x9F letters, Latin-1 letters and the undefined byte 0x81.
const std::string kAnsiText = "Gr\xFC\xDF" "e\t\x80 \x8A\x9F\r\nline\xFF\x81";

// The widgets' writing steps.
bool WriteText(HWND window, const std::string& text) {
  if (!OpenClipboard(window)) return false;
  EmptyClipboard();
  // One byte more for the closing NUL of CF_TEXT. The clipboard is already empty here, so a failed
  // allocation loses the old content.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  if (!block) {
    CloseClipboard();
    return false;
  }
  char* bytes = static_cast<char*>(GlobalLock(block));
  std::memcpy(bytes, text.data(), text.size());
  bytes[text.size()] = 0;
  GlobalUnlock(block);
  // On success the clipboard owns the block, so it is not freed here.
  bool set = SetClipboardData(CF_TEXT, block) == block;
  CloseClipboard();
  return set;
}

// The widgets' reading steps; "<closed>", "<none>" or "<null>" when a step stops.
std::string ReadText(HWND window) {
  if (!OpenClipboard(window)) return "<closed>";
  if (!IsClipboardFormatAvailable(CF_TEXT)) {
    CloseClipboard();
    return "<none>";
  }
  std::string text = "<null>";
  if (HANDLE block = GetClipboardData(CF_TEXT)) {
    // The search for the NUL stops at the block's size, so a block without one is not read past
    // its end.
    if (const char* bytes = static_cast<const char*>(GlobalLock(block))) text = std::string(bytes, strnlen(bytes, GlobalSize(block)));
    GlobalUnlock(block);
  }
  CloseClipboard();
  return text;
}

class Clipboard : public ::testing::Test {
 protected:
  void SetUp() override {
    kvp::testing::UseHeadlessDisplay();
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
  }
};

TEST_F(Clipboard, RoundTripKeepsEveryByte) {
  ASSERT_TRUE(WriteText(kEditor, kAnsiText));
  EXPECT_EQ(ReadText(kGrid), kAnsiText);
  EXPECT_EQ(GetClipboardOwner(), kEditor);
  ASSERT_TRUE(WriteText(kGrid, "a\tb\tc\nd\t\tf"));
  EXPECT_EQ(ReadText(kEditor), "a\tb\tc\nd\t\tf");
  EXPECT_EQ(GetClipboardOwner(), kGrid);
}

TEST_F(Clipboard, TheClipboardOwnsTheBlockAndFreesItWhenReplaced) {
  size_t before = kvp::testing::GlobalBlockCount();
  ASSERT_TRUE(WriteText(kEditor, "first"));
  EXPECT_EQ(kvp::testing::GlobalBlockCount(), before + 1);
  ASSERT_TRUE(OpenClipboard(kEditor));
  HANDLE first = GetClipboardData(CF_TEXT);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GetClipboardData(CF_TEXT), first) << "a handle the clipboard keeps";
  CloseClipboard();

  ASSERT_TRUE(WriteText(kEditor, "second"));
  EXPECT_EQ(kvp::testing::GlobalBlockCount(), before + 1);
  EXPECT_EQ(GlobalLock(first), nullptr) << "the old block was freed";

  ASSERT_TRUE(OpenClipboard(kEditor));
  EXPECT_TRUE(EmptyClipboard());
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
  CloseClipboard();
  EXPECT_EQ(kvp::testing::GlobalBlockCount(), before);
  EXPECT_EQ(ReadText(kGrid), "<none>");
}

TEST_F(Clipboard, OpenFailsWhileAnotherThreadHasItOpen) {
  std::atomic<bool> opened{false}, release{false};
  std::thread other([&] {
    EXPECT_TRUE(OpenClipboard(kGrid));
    opened = true;
    // Both waits end after about 10 s, 10000 steps of 1 ms, so a failed open cannot hang the test.
    for (int i = 0; i < 10000 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(CloseClipboard());
  });
  for (int i = 0; i < 10000 && !opened; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  SetLastError(0);
  EXPECT_FALSE(OpenClipboard(kEditor));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_FALSE(CloseClipboard()) << "not ours to close";
  EXPECT_EQ(ReadText(kEditor), "<closed>");
  release = true;
  // The join makes sure the other thread has closed the clipboard before this one opens it.
  other.join();
  EXPECT_TRUE(OpenClipboard(kEditor));
  EXPECT_TRUE(OpenClipboard(kEditor)) << "the thread that has it open may open it again";
  EXPECT_TRUE(CloseClipboard());
}

TEST_F(Clipboard, CallsNeedTheClipboardOpenAndTextFormat) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 2);
  SetLastError(0);
  EXPECT_FALSE(EmptyClipboard());
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN));
  // Neither this call, made with the clipboard closed, nor the later one with another format takes
  // the block, so it can still be freed at the end.
  EXPECT_EQ(SetClipboardData(CF_TEXT, block), nullptr);
  EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
  EXPECT_FALSE(CloseClipboard());

  ASSERT_TRUE(OpenClipboard(kEditor));
  EXPECT_EQ(SetClipboardData(13 /* CF_UNICODETEXT */, block), nullptr);
  EXPECT_EQ(SetClipboardData(CF_TEXT, nullptr), nullptr);
  EXPECT_FALSE(IsClipboardFormatAvailable(13));
  CloseClipboard();
  EXPECT_EQ(GlobalFree(block), nullptr) << "a refused block stays the caller's";
}

TEST_F(Clipboard, InjectedFailuresStopTheWidgetSteps) {
  // One failure is injected and WriteText uses it up; the ReadText right after opens the clipboard
  // again and finds it empty from SetUp.
  kvp::testing::FailOpenClipboard(1);
  EXPECT_FALSE(WriteText(kEditor, "lost"));
  EXPECT_EQ(ReadText(kEditor), "<none>");

  ASSERT_TRUE(WriteText(kEditor, "kept"));
  kvp::testing::FailGlobalAlloc(1);
  EXPECT_FALSE(WriteText(kEditor, "lost"));
  EXPECT_EQ(ReadText(kEditor), "<none>") << "emptied before the allocation failed";

  ASSERT_TRUE(WriteText(kEditor, "there"));
  // This failure hits one read only: the first gives the null marker, the second finds the text
  // still there.
  kvp::testing::FailGetClipboardData(1);
  EXPECT_EQ(ReadText(kEditor), "<null>");
  EXPECT_EQ(ReadText(kEditor), "there");
}

TEST(TextCoding, Windows1252AndUtf8) {
  using namespace kvp::clipboard;
  // 0x80 is the euro sign U+20AC, three bytes in UTF-8; 0x81 and 0x9D have no character and map to
  // the control codes U+0081 and U+009D, so they survive the way back.
  const struct {
    std::string ansi, utf8;
  } cases[] = {
      {"plain\t\r\n", "plain\t\r\n"},
      {"\x80", "\xE2\x82\xAC"},
      {"\x8A\x9F", "\xC5\xA0\xC5\xB8"},
      {"\xFC\xDF\xFF", "\xC3\xBC\xC3\x9F\xC3\xBF"},
      {"\x81\x9D", "\xC2\x81\xC2\x9D"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1252ToUtf8(c.ansi), c.utf8);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.ansi);
  }
  std::string every;
  // Bytes 1 to 255, to show that no two of them share a UTF-8 form.
  for (int byte = 1; byte < 256; ++byte) every.push_back(static_cast<char>(byte));
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(every)), every);
  // The three-byte and the four-byte character become one question mark each, not one per byte.
  EXPECT_EQ(Utf8ToCp1252("\xE2\x9C\x93 \xF0\x9F\x98\x80"), "? ?") << "no Windows-1252 byte";
  EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?") << "cut sequence";
  EXPECT_EQ(Cp1252ToLatin1("\x80\xE9"), "?\xE9");
  EXPECT_EQ(Latin1ToCp1252("\xE9\x80"), "\xE9?") << "U+0080 has no Windows-1252 byte";
}

// ---- the X11 CLIPBOARD selection against xclip ----

std::string Xclip(const std::vector<std::string>& args) {
  std::vector<std::string> argv{"xclip", "-selection", "clipboard"};
  argv.insert(argv.end(), args.begin(), args.end());
  std::string out;
  return kvp::RunProgram(argv, "", &out) == 0 ? out : "<xclip failed>";
}

// xclip serving text in the foreground until it loses the selection.
class XclipOwner {
 public:
  explicit XclipOwner(const std::string& utf8) {
    int in[2];
    if (pipe(in) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    // The child drops its copy of the write end; with it open, xclip would wait for an end of
    // input that never comes.
    posix_spawn_file_actions_addclose(&actions, in[1]);
    const char* argv[] = {"xclip", "-selection", "clipboard", "-i", "-quiet", nullptr};
    if (posix_spawnp(&m_pid, "xclip", &actions, nullptr, const_cast<char**>(argv), environ) != 0) m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    // If xclip has already exited, the write then returns an error the test can report instead of
    // killing the process. The setting stays for the rest of the run.
    signal(SIGPIPE, SIG_IGN);
    if (write(in[1], utf8.data(), utf8.size()) != static_cast<ssize_t>(utf8.size())) ADD_FAILURE() << "write to xclip";
    close(in[1]);
  }
  // Waits up to 2 s (200 steps of 10 ms) for xclip to exit by itself, which it does once the
  // selection is taken from it, and terminates it only after that. Tests therefore take the
  // selection back before the scope ends.
  ~XclipOwner() {
    if (m_pid <= 0) return;
    for (int i = 0; i < 200; ++i) {
      if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
  }

 private:
  pid_t m_pid = -1;
};

class X11Clipboard : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display";
    if (!kvp::ProgramOnPath("xclip")) GTEST_SKIP() << "xclip is not installed";
    selection = kvp::clipboard::X11Selection::Start(display);
    ASSERT_NE(selection, nullptr);
  }
  std::unique_ptr<kvp::clipboard::X11Selection> selection;
};

// One test, so that no two processes of this suite contend for the one CLIPBOARD.
TEST_F(X11Clipboard, TextCrossesToAndFromXclipByteExact) {
  ASSERT_TRUE(selection->Own(kAnsiText));
  EXPECT_TRUE(selection->Owned());
  EXPECT_EQ(Xclip({"-o"}), kvp::clipboard::Cp1252ToUtf8(kAnsiText));
  EXPECT_EQ(Xclip({"-o", "-t", "STRING"}), kvp::clipboard::Cp1252ToLatin1(kAnsiText));
  std::string targets = Xclip({"-o", "-t", "TARGETS"});
  EXPECT_NE(targets.find("UTF8_STRING"), std::string::npos) << targets;
  std::string own;
  EXPECT_EQ(selection->Read(&own), 1);
  EXPECT_EQ(own, kAnsiText);

  {
    const std::string fromXclip = "from xclip \xE2\x82\xAC\t\xC3\xA9\n\xC2\x81";
    XclipOwner xclip(fromXclip);
    std::string text;
    // Waits until xclip owns the selection and its text was read. Read is called only after
    // ownership is lost, as before that it would return our own text.
    for (int i = 0; i < 500 && (selection->Owned() || text.empty()); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      if (!selection->Owned()) selection->Read(&text);
    }
    EXPECT_FALSE(selection->Owned()) << "xclip took the selection";
    EXPECT_TRUE(selection->HasText());
    EXPECT_EQ(text, "from xclip \x80\t\xE9\n\x81");
    ASSERT_TRUE(selection->Own(std::nullopt)) << "taking it back ends xclip";
  }
  EXPECT_FALSE(selection->HasText()) << "an emptied clipboard offers no text";
  // With no text owned just TARGETS is served, so xclip's request for text is refused.
  EXPECT_EQ(Xclip({"-o"}), "<xclip failed>");

  // Through the Win32 calls, when this process runs on the X11 display.
  if (!kvp::testing::UsingX11Display()) GTEST_SKIP() << "this process runs on the headless display";
  // Closes this connection and so gives up its selection before the Win32 calls take over.
  selection.reset();
  ASSERT_TRUE(WriteText(kEditor, kAnsiText));
  EXPECT_EQ(Xclip({"-o"}), kvp::clipboard::Cp1252ToUtf8(kAnsiText));
  {
    XclipOwner xclip("pasted \xC3\xBC");
    std::string text;
    // Ownership moves some time after xclip starts, so reading is repeated, with 500 pauses of 10
    // ms at most, until the pasted text appears.
    for (int i = 0; i < 500 && text != "pasted \xFC"; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      text = ReadText(kGrid);
    }
    EXPECT_EQ(text, "pasted \xFC");
    EXPECT_EQ(GetClipboardOwner(), nullptr) << "another program's content";
    // Taking the clipboard back lets xclip exit before its destructor waits.
    ASSERT_TRUE(WriteText(kEditor, "ours again"));
  }
  EXPECT_EQ(ReadText(kGrid), "ours again");
}

}  // namespace
