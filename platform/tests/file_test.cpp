/*
 * Runs the Win32 file calls for searching, attributes, creating, removing, deleting and moving
 * against real files in a temporary directory. Before each test the fixture writes two text files,
 * an empty file and a folder, so the expected listings start from that known set. Test data is
 * written with ordinary streams, while the calls under test get backslash paths. Where an error
 * code matters it is read straight after the failing call, since a later call may replace it.
 * Wildcard searches are also compared with a small recursive matcher over pseudo-random names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "kvplatform/win32.h"
#include "kvtest/TempDir.h"
#include "kvtest/Watchdog.h"

namespace {

class Files : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so moves and deletions in one test do not reach the
  // next. A failed ASSERT here keeps the test body from running.
  void SetUp() override {
    Write("a.txt", "alpha");
    Write("b.txt", "bb");
    Write("Readme", "");
    ASSERT_TRUE(CreateDirectoryA(Win("sub").c_str(), nullptr));
  }
  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // next call looks at it. Empty text still creates the file.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir.file(name)) << text; }
  // The framework's form of a path: backslashes.
  std::string Win(const std::string& name) const {
    // The directory part is converted along with the name, so no forward slash is left in the
    // result.
    std::string path = dir.path() + "\\" + name;
    for (char& c : path)
      if (c == '/') c = '\\';
    return path;
  }
  // Every name a search returns, in order; {"<fail>", code} when it cannot start.
  std::vector<std::string> Search(const std::string& pattern) {
    WIN32_FIND_DATAA data;
    HANDLE search = FindFirstFileA(pattern.c_str(), &data);
    // "2" in the expected lists is ERROR_FILE_NOT_FOUND and "3" is ERROR_PATH_NOT_FOUND.
    if (search == INVALID_HANDLE_VALUE) return {"<fail>", std::to_string(GetLastError())};
    // Starting the search already delivers the first entry, which would be lost if the list began
    // with FindNextFileA.
    std::vector<std::string> names{data.cFileName};
    while (FindNextFileA(search, &data)) names.push_back(data.cFileName);
    // The loop stops on any failure, so the code tells a normal end from an error. It has to be
    // read before FindClose.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
    EXPECT_TRUE(FindClose(search));
    return names;
  }
  kvtest::TempDir dir;
};

using Names = std::vector<std::string>;

// Order counts here: the dot entries come first, then names sorted without regard to case, so
// Readme follows b.txt. "*.*" also matches names without a dot. A missing folder gives 3, an
// existing folder without a match gives 2.
TEST_F(Files, PatternsMatchTheLastComponent) {
  const struct {
    std::string pattern;
    Names expected;
  } cases[] = {
      {"*", {".", "..", "a.txt", "b.txt", "Readme", "sub"}},
      {"*.*", {".", "..", "a.txt", "b.txt", "Readme", "sub"}},
      {"*.txt", {"a.txt", "b.txt"}},
      {"?.TXT", {"a.txt", "b.txt"}},
      {"su?", {"sub"}},
      {"README", {"Readme"}},
      {"a.txt", {"a.txt"}},
      {"sub", {"sub"}},
      {"zz*", {"<fail>", "2"}},
      {"missing.txt", {"<fail>", "2"}},
      {"nodir\\*", {"<fail>", "3"}},
      {"", {"<fail>", "2"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Search(Win(c.pattern)), c.expected) << c.pattern;
}

// The plain recursive match, for comparison on short texts.
bool ReferenceMatch(const char* pattern, const char* name) {
  if (!*pattern) return !*name;
  // A star either ends here or swallows one character and stays. For "*b" and "ab" it swallows the
  // a, then ends, and b meets b.
  if (*pattern == '*') return ReferenceMatch(pattern + 1, name) || (*name && ReferenceMatch(pattern, name + 1));
  if (!*name) return false;
  // tolower is undefined for negative values, hence the casts to unsigned char.
  if (*pattern != '?' && std::tolower(static_cast<unsigned char>(*pattern)) != std::tolower(static_cast<unsigned char>(*name)))
    return false;
  return ReferenceMatch(pattern + 1, name + 1);
}

TEST_F(Files, WildcardsMatchAsTheRecursiveRuleDoes) {
  // The fixed seed repeats the same names and patterns on every run.
  std::mt19937 random(8642);
  auto text = [&](const std::string& alphabet, size_t longest) {
    std::string out(random() % (longest + 1), ' ');
    for (char& c : out) c = alphabet[random() % alphabet.size()];
    return out;
  };
  ASSERT_TRUE(CreateDirectoryA(Win("names").c_str(), nullptr));
  std::vector<std::string> names{".", ".."};
  for (int i = 0; i < 60; ++i) {
    // The leading x keeps a name from being empty, "." or "..".
    std::string name = "x" + text("aAb.", 7);
    // A repeated name would be one file on disk but two entries in the expected list.
    if (std::find(names.begin(), names.end(), name) != names.end()) continue;
    Write("names/" + name, "");
    names.push_back(name);
  }
  for (int round = 0; round < 400; ++round) {
    const std::string pattern = text("aAb.*?x", 8);
    // These two differ from the plain rule: an empty pattern leaves just the folder path, and
    // "*.*" would demand a dot in the reference.
    if (pattern.empty() || pattern == "*.*") continue;
    Names expected;
    for (const std::string& name : names)
      if (ReferenceMatch(pattern.c_str(), name.c_str())) expected.push_back(name);
    Names found = Search(Win("names\\" + pattern));
    // front() needs an entry, and Search returns at least one on success and two on failure.
    if (found.front() == "<fail>") found.clear();
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    // A pattern without wildcards finds one spelling of the name.
    if (pattern.find_first_of("*?") == std::string::npos) {
      // Names such as "xa" and "xA" can both exist and both satisfy the reference, so only found
      // or not found is compared.
      EXPECT_LE(found.size(), 1u) << pattern;
      EXPECT_EQ(found.empty(), expected.empty()) << pattern;
    } else {
      EXPECT_EQ(found, expected) << pattern;
    }
  }
}

// The match recursed once per pattern character (300 000 '*' overflowed the
// stack) and backtracked exponentially (*a*a*a*a*b against 200 letters: 19 s).
TEST_F(Files, WildcardMatchTakesLinearSpaceAndPolynomialTime) {
  ASSERT_TRUE(CreateDirectoryA(Win("empty").c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA(Win("long").c_str(), nullptr));
  Write("long/" + std::string(200, 'a'), "");
  kvtest::RunWithWatchdog(
      [&] {
        EXPECT_EQ(Search(Win("empty\\" + std::string(300000, '*'))), (Names{".", ".."}));
        // The name has no b, so every way of sharing out the letters among the stars fails.
        EXPECT_EQ(Search(Win("long\\*a*a*a*a*b")), (Names{"<fail>", "2"}));
        EXPECT_EQ(Search(Win("long\\*a*a*a*a*a*a*a*a*a*a*A")), (Names{std::string(200, 'a')}));
        // 150 + 49 + 1 question marks use up all 200 letters, so the star must match nothing.
        EXPECT_EQ(Search(Win("long\\" + std::string(150, '?') + "*" + std::string(49, '?') + "?")),
                  (Names{std::string(200, 'a')}));
      },
      std::chrono::seconds(15));
}

TEST_F(Files, FolderAndFileListsAsTheFrameworkBuildsThem) {
  // Skip the first entry unexamined, then sort by the directory attribute.
  WIN32_FIND_DATAA data;
  HANDLE search = FindFirstFileA(Win("*").c_str(), &data);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  // Dropping the first entry unseen is right only if it is ".", while ".." stays among the
  // folders.
  EXPECT_STREQ(data.cFileName, ".");
  Names files, folders;
  while (FindNextFileA(search, &data))
    ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? folders : files).push_back(data.cFileName);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
  FindClose(search);
  EXPECT_EQ(files, (Names{"a.txt", "b.txt", "Readme"}));
  EXPECT_EQ(folders, (Names{"..", "sub"}));
}

TEST_F(Files, EntriesCarrySizeAndAttributes) {
  WIN32_FIND_DATAA data;
  HANDLE search = FindFirstFileA(Win("a.txt").c_str(), &data);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  EXPECT_EQ(data.nFileSizeLow, 5u);
  EXPECT_EQ(data.nFileSizeHigh, 0u);
  EXPECT_EQ(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
  // FILETIME counts 100 ns steps from 1601, so a present-day time has a non-zero high half.
  EXPECT_NE(data.ftLastWriteTime.dwHighDateTime, 0u);
  FindClose(search);
  EXPECT_FALSE(FindClose(search));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_FALSE(FindNextFileA(search, &data));
}

TEST_F(Files, AttributesOfFoldersFilesAndMissingPaths) {
  EXPECT_EQ(GetFileAttributesA(Win("sub").c_str()) & FILE_ATTRIBUTE_DIRECTORY, static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
  DWORD file = GetFileAttributesA(Win("a.txt").c_str());
  // INVALID_FILE_ATTRIBUTES has every bit set, the directory bit included, so failure must be
  // ruled out before a bit is tested.
  EXPECT_NE(file, INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(file & FILE_ATTRIBUTE_DIRECTORY, 0u);
  EXPECT_EQ(GetFileAttributesA(Win("nothing").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(GetFileAttributesA(nullptr), INVALID_FILE_ATTRIBUTES);
}

TEST_F(Files, CreateRemoveDeleteAndMove) {
  EXPECT_FALSE(CreateDirectoryA(Win("sub").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  // Only the last component can be created, and the parent x does not exist.
  EXPECT_FALSE(CreateDirectoryA(Win("x\\y").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));

  Write("sub/inner.txt", "i");
  EXPECT_FALSE(RemoveDirectoryA(Win("sub").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIR_NOT_EMPTY));

  // A move onto an existing file must fail and leave the target's text as it was.
  EXPECT_FALSE(MoveFileA(Win("a.txt").c_str(), Win("b.txt").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  EXPECT_EQ(dir.read("b.txt"), "bb");
  EXPECT_TRUE(MoveFileA(Win("a.txt").c_str(), Win("sub\\moved.txt").c_str()));
  EXPECT_EQ(dir.read("sub/moved.txt"), "alpha");

  // The folder has to be emptied before RemoveDirectoryA can succeed below.
  EXPECT_TRUE(DeleteFileA(Win("sub\\inner.txt").c_str()));
  EXPECT_TRUE(DeleteFileA(Win("sub\\moved.txt").c_str()));
  EXPECT_FALSE(DeleteFileA(Win("sub\\moved.txt").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_FALSE(DeleteFileA(Win("sub").c_str()));
  EXPECT_TRUE(RemoveDirectoryA(Win("sub").c_str()));
  EXPECT_EQ(GetFileAttributesA(Win("sub").c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
