// Files and directories: searches are listed in full when they start, so that
// FindNextFileA sees a stable order ("." and ".." first, as NTFS lists them).
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "HandleTable.h"
#include "kernel/Errno.h"
#include "kernel/Paths.h"
#include "kvplatform/kernel.h"

namespace {

// One running search: the full listing taken at the start and the index of the entry that
// FindNextFileA hands out next.
struct Search {
  std::vector<WIN32_FIND_DATAA> entries;
  size_t next = 0;
};

kvp::HandleTable<Search>& Searches() {
  static kvp::HandleTable<Search> table(kvp::kKindFind);
  return table;
}

// Returns false so that a failing function can set the last error and leave in one statement; as a
// BOOL the result is FALSE.
bool Fail(DWORD code) {
  SetLastError(code);
  return false;
}

// Call it straight after the failed system call, before anything else can change errno.
bool FailErrno() { return Fail(kvp::Win32ErrorFromErrno(errno)); }

// The casts matter: std::tolower is undefined for negative values, which a plain char above 127
// can have.
bool SameCharacter(char pattern, char name) {
  return pattern == '?' || std::tolower(static_cast<unsigned char>(pattern)) == std::tolower(static_cast<unsigned char>(name));
}

// DOS wildcard match without regard to case: "*" any run, "?" one character.
// On a mismatch only the last '*' seen takes one character more: whatever an
// earlier '*' could take, the last one can take too. So the time is at most
// pattern length times name length and the stack stays flat (a recursion
// per pattern character overflowed it and backtracked exponentially).
bool Matches(const char* pattern, const char* name) {
  // Where to resume after a mismatch: the last '*' and the first name character it has not yet
  // taken. "*ab" against "aab" fails at the second 'a', lets the star take one character, then
  // matches "ab".
  const char* star = nullptr;
  const char* starName = nullptr;
  while (*name) {
    if (*pattern == '*') {
      star = pattern++;
      starName = name;
    } else if (*pattern && SameCharacter(*pattern, *name)) {
      ++pattern;
      ++name;
    } else if (star) {
      pattern = star + 1;
      name = ++starName;
    } else {
      return false;
    }
  }
  while (*pattern == '*') ++pattern;
  // The name is used up, so only trailing stars may remain. A leftover '?' fails: "a?" does not
  // match "a".
  return !*pattern;
}

bool HasWildcards(const std::string& text) { return text.find_first_of("*?") != std::string::npos; }

// The epoch difference is the number of seconds from 1601 to 1970. Time 0 gives 116444736000000000
// ticks, split into high 0x019DB1DE and low 0xD53E8000.
FILETIME ToFileTime(const timespec& time) {
  // 100-ns intervals since 1601-01-01.
  const uint64_t kEpochDifference = 11644473600ull;
  uint64_t ticks = (static_cast<uint64_t>(time.tv_sec) + kEpochDifference) * 10000000ull +
                   static_cast<uint64_t>(time.tv_nsec) / 100u;
  return {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

// Read-only reflects the owner's write bit alone, not whether this process could write.
// FILE_ATTRIBUTE_NORMAL is used only when no other attribute is set.
DWORD Attributes(const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return FILE_ATTRIBUTE_DIRECTORY | ((info.st_mode & S_IWUSR) ? 0 : FILE_ATTRIBUTE_READONLY);
  return (info.st_mode & S_IWUSR) ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
}

// stat follows symbolic links; the lstat fallback keeps a link with a missing target visible as an
// entry. When both fail, errno is the one from lstat.
bool StatEntry(const std::string& path, struct stat* info) {
  return stat(path.c_str(), info) == 0 || lstat(path.c_str(), info) == 0;
}

bool MakeEntry(const std::string& directory, const std::string& name, WIN32_FIND_DATAA* entry) {
  struct stat info;
  // The length limit keeps room for the terminating null that the memcpy below copies along.
  if (name.size() >= MAX_PATH || !StatEntry(directory + "/" + name, &info)) return false;
  std::memset(entry, 0, sizeof *entry);
  entry->dwFileAttributes = Attributes(info);
  entry->ftCreationTime = ToFileTime(info.st_ctim);
  entry->ftLastAccessTime = ToFileTime(info.st_atim);
  entry->ftLastWriteTime = ToFileTime(info.st_mtim);
  // Directories report size 0. A file of 5368709120 bytes gives high 1 and low 1073741824.
  uint64_t size = S_ISDIR(info.st_mode) ? 0 : static_cast<uint64_t>(info.st_size);
  entry->nFileSizeHigh = static_cast<DWORD>(size >> 32);
  entry->nFileSizeLow = static_cast<DWORD>(size);
  std::memcpy(entry->cFileName, name.c_str(), name.size() + 1);
  return true;
}

// A total order: "." and "..", then names without regard to case, then byte order for names that
// differ only in case. "README" therefore comes before "Readme" whatever order readdir returned.
bool NameOrder(const WIN32_FIND_DATAA& a, const WIN32_FIND_DATAA& b) {
  auto rank = [](const char* name) { return std::strcmp(name, ".") == 0 ? 0 : std::strcmp(name, "..") == 0 ? 1 : 2; };
  int ra = rank(a.cFileName), rb = rank(b.cFileName);
  if (ra != rb) return ra < rb;
  int folded = strcasecmp(a.cFileName, b.cFileName);
  return folded != 0 ? folded < 0 : std::strcmp(a.cFileName, b.cFileName) < 0;
}

// Appends the matching entries to out and sorts them. Returns false with the last error set when
// the directory cannot be opened or nothing matches.
bool ListDirectory(const std::string& directory, const std::string& pattern, std::vector<WIN32_FIND_DATAA>* out) {
  DIR* dir = opendir(directory.c_str());
  if (!dir) return Fail(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : kvp::Win32ErrorFromErrno(errno));
  // In DOS usage "*.*" means every name, also one without a dot such as "Makefile"; Matches would
  // insist on the dot.
  const std::string dosPattern = pattern == "*.*" ? "*" : pattern;
  while (dirent* item = readdir(dir)) {
    WIN32_FIND_DATAA entry;
    // An entry that can no longer be examined, for example because it was deleted since readdir,
    // is left out and does not fail the search.
    if (Matches(dosPattern.c_str(), item->d_name) && MakeEntry(directory, item->d_name, &entry)) out->push_back(entry);
  }
  closedir(dir);
  std::sort(out->begin(), out->end(), NameOrder);
  return out->empty() ? Fail(ERROR_FILE_NOT_FOUND) : true;
}

}  // namespace

// Wildcards count only in the last path component; the directory part is opened literally. The
// caller ends a successful search with FindClose.
HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data) {
  if (!pattern || !data || !*pattern) {
    SetLastError(pattern && data ? ERROR_PATH_NOT_FOUND : ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  std::string path = kvp::LinuxPath(pattern);
  size_t slash = path.rfind('/');
  // "a\b\*.txt" searches "a/b", "\*.txt" searches "/", and "*.txt" searches the current directory.
  std::string directory = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // A path ending in a separator names no entry to look for.
  if (name.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  auto search = std::make_shared<Search>();
  if (HasWildcards(name)) {
    if (!ListDirectory(directory, name, &search->entries)) return INVALID_HANDLE_VALUE;
  } else {
    // One entry; Windows names match without regard to case, so look further
    // when the exact spelling is not there.
    WIN32_FIND_DATAA entry;
    // The exact spelling wins. Otherwise the listing matches the name without regard to case and
    // its first entry is kept: with "README.TXT" and "Readme.txt" present, "readme.txt" finds
    // "README.TXT".
    if (MakeEntry(directory, name, &entry))
      search->entries.push_back(entry);
    else if (ListDirectory(directory, name, &search->entries))
      search->entries.resize(1);
    else
      return INVALID_HANDLE_VALUE;
  }
  *data = search->entries[0];
  // Entry 0 has just been returned, so FindNextFileA goes on with entry 1.
  search->next = 1;
  return reinterpret_cast<HANDLE>(Searches().Insert(search));
}

BOOL FindNextFileA(HANDLE handle, LPWIN32_FIND_DATAA data) {
  auto search = Searches().Find(reinterpret_cast<uintptr_t>(handle));
  if (!search) return Fail(ERROR_INVALID_HANDLE);
  if (!data) return Fail(ERROR_INVALID_PARAMETER);
  if (search->next >= search->entries.size()) return Fail(ERROR_NO_MORE_FILES);
  *data = search->entries[search->next++];
  return TRUE;
}

BOOL FindClose(HANDLE handle) {
  if (!Searches().Remove(reinterpret_cast<uintptr_t>(handle))) return Fail(ERROR_INVALID_HANDLE);
  return TRUE;
}

DWORD GetFileAttributesA(LPCSTR path) {
  struct stat info;
  if (!path || !StatEntry(kvp::LinuxPath(path), &info)) {
    SetLastError(path ? kvp::Win32ErrorFromErrno(errno) : ERROR_INVALID_PARAMETER);
    return INVALID_FILE_ATTRIBUTES;
  }
  return Attributes(info);
}

BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES) {
  if (!path) return Fail(ERROR_INVALID_PARAMETER);
  // For mkdir, ENOENT means that a parent directory is missing, which Windows reports as a path
  // error; the general mapping would say file not found.
  if (mkdir(kvp::LinuxPath(path).c_str(), 0777) != 0)
    return errno == ENOENT ? Fail(ERROR_PATH_NOT_FOUND) : FailErrno();
  return TRUE;
}

BOOL RemoveDirectoryA(LPCSTR path) {
  if (!path) return Fail(ERROR_INVALID_PARAMETER);
  if (rmdir(kvp::LinuxPath(path).c_str()) != 0) return FailErrno();
  return TRUE;
}

BOOL DeleteFileA(LPCSTR path) {
  if (!path) return Fail(ERROR_INVALID_PARAMETER);
  // On Linux unlink refuses a directory with EISDIR, which becomes ERROR_ACCESS_DENIED.
  if (unlink(kvp::LinuxPath(path).c_str()) != 0) return FailErrno();
  return TRUE;
}

BOOL MoveFileA(LPCSTR existingName, LPCSTR newName) {
  if (!existingName || !newName) return Fail(ERROR_INVALID_PARAMETER);
  std::string from = kvp::LinuxPath(existingName), to = kvp::LinuxPath(newName);
  // A plain rename would silently replace an existing target; with this flag it fails with EEXIST,
  // reported as ERROR_ALREADY_EXISTS.
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return TRUE;
  // EINVAL can also mean an impossible move, such as a directory into itself; the plain rename
  // below then fails the same way and reports it.
  if (errno != EINVAL && errno != ENOSYS) return FailErrno();
  // File systems without RENAME_NOREPLACE: check first (not atomic).
  struct stat info;
  // lstat, so that a symbolic link with a missing target also counts as existing.
  if (lstat(to.c_str(), &info) == 0) return Fail(ERROR_ALREADY_EXISTS);
  if (rename(from.c_str(), to.c_str()) != 0) return FailErrno();
  return TRUE;
}
