// GetOpenFileNameA / GetSaveFileNameA: a queued test answer, else the
// display's file chooser (zenity on X11).
#include <sys/stat.h>

#include <cstring>
#include <optional>
#include <string>

#include "comdlg/FileRequest.h"
#include "comdlg/Script.h"
#include "kernel/Paths.h"
#include "kvplatform/comdlg.h"
#include "kvplatform/kernel.h"
#include "window/DisplayDriver.h"

namespace {

using kvp::comdlg::FileRequest;

// Kept per thread, so a dialog failing on one thread does not change what CommDlgExtendedError
// reports on another.
thread_local DWORD t_dialogError = 0;

// Returns FALSE so that callers can record the reason and leave in one statement.
BOOL Fail(DWORD reason) {
  t_dialogError = reason;
  return FALSE;
}

// Reads the "name\0patterns\0...\0" list; returns the bytes it spans, closing NUL included.
std::string ReadFilters(LPCSTR filter, FileRequest* request) {
  if (!filter) return {};
  const char* p = filter;
  while (*p) {
    std::string name = p;
    p += name.size() + 1;
    if (!*p) break;  // a name without patterns: p stands on the closing NUL
    std::string patterns = p;
    p += patterns.size() + 1;
    request->filters.emplace_back(name, patterns);
  }
  // For "Text\0*.txt\0\0" p has advanced 5 + 6 = 11 bytes, and the closing NUL makes 12. The
  // explicit length keeps the embedded NULs in the string.
  return std::string(filter, static_cast<size_t>(p - filter) + 1);
}

bool IsDirectory(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// What the Windows dialog would not let the user confirm.
bool Acceptable(const std::string& chosen, DWORD flags) {
  // Only the checks use the converted path; the caller later receives the chosen string unchanged.
  std::string path = kvp::LinuxPath(chosen.c_str());
  if (path.empty() || path.back() == '/') return false;
  size_t slash = path.rfind('/');
  // A bare name is checked against the current directory, and "/a.txt" against the root, where
  // cutting at the slash would leave an empty folder.
  std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  // OFN_FILEMUSTEXIST implies the folder check as well.
  if ((flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !IsDirectory(folder)) return false;
  if ((flags & OFN_FILEMUSTEXIST) && !IsFile(path)) return false;
  return true;
}

// Fills the caller's structure from a path that has already been accepted. The size test counts
// the terminating NUL, so a path of 10 characters needs nMaxFile of at least 11.
BOOL Deliver(LPOPENFILENAMEA ofn, const std::string& path) {
  if (path.size() + 1 > ofn->nMaxFile) {
    // The needed size goes into the first two bytes of the buffer, capped at 0xFFFF, which is why
    // a one-byte buffer gets nothing.
    if (ofn->nMaxFile >= 2) {
      WORD needed = static_cast<WORD>(path.size() + 1 > 0xFFFF ? 0xFFFF : path.size() + 1);
      std::memcpy(ofn->lpstrFile, &needed, sizeof needed);
    }
    return Fail(FNERR_BUFFERTOOSMALL);
  }
  std::memcpy(ofn->lpstrFile, path.c_str(), path.size() + 1);
  size_t name = path.find_last_of("/\\");
  name = name == std::string::npos ? 0 : name + 1;
  // A dot counts only inside the file name. "/tmp/a.txt" gives offset 5 and extension 7, while
  // "/a.b/c" gives offset 5 and extension 0.
  size_t dot = path.rfind('.');
  ofn->nFileOffset = static_cast<WORD>(name);
  ofn->nFileExtension = static_cast<WORD>(dot != std::string::npos && dot >= name ? dot + 1 : 0);
  // A title buffer that is too small is left untouched and the call still succeeds.
  if (ofn->lpstrFileTitle && ofn->nMaxFileTitle > path.size() - name)
    std::memcpy(ofn->lpstrFileTitle, path.c_str() + name, path.size() - name + 1);
  t_dialogError = 0;
  return TRUE;
}

// Validates the structure, builds the request, obtains an answer, then checks and delivers it.
// Scripted and real answers pass through the same last two steps.
BOOL RunFileDialog(LPOPENFILENAMEA ofn, bool save) {
  if (!ofn) return Fail(CDERR_INITIALIZATION);
  if (ofn->lStructSize != OPENFILENAME_SIZE_32BIT && ofn->lStructSize != OPENFILENAME_SIZE_VERSION_400A &&
      ofn->lStructSize != sizeof(OPENFILENAMEA))
    return Fail(CDERR_STRUCTSIZE);
  if (!ofn->lpstrFile || ofn->nMaxFile == 0) return Fail(CDERR_INITIALIZATION);

  FileRequest request;
  request.save = save;
  request.title = ofn->lpstrTitle ? ofn->lpstrTitle : save ? "Save As" : "Open";
  std::string filterBlock = ReadFilters(ofn->lpstrFilter, &request);
  request.filterIndex = ofn->nFilterIndex;
  request.initialDir = ofn->lpstrInitialDir ? kvp::LinuxPath(ofn->lpstrInitialDir) : std::string();
  request.flags = ofn->Flags;

  std::optional<std::string> chosen;
  // This call records the request even when no answer is queued, so it has to come before the
  // driver is asked.
  if (auto scripted = kvp::comdlg::NextFileAnswer(request, filterBlock, ofn->lStructSize, ofn->nMaxFile)) {
    chosen = *scripted;
  } else {
    std::string path;
    std::optional<int> result = kvp::Driver().ChooseFile(request, &path);
    if (!result) {
      SetLastError(ERROR_NOT_SUPPORTED);
      return Fail(CDERR_INITIALIZATION);
    }
    if (*result < 0) return Fail(CDERR_INITIALIZATION);
    if (*result == 1) chosen = path;
  }
  // Cancelling returns FALSE with error 0, which is how a caller tells it from a failure.
  if (!chosen) return Fail(0);
  if (!Acceptable(*chosen, ofn->Flags)) return Fail(FNERR_INVALIDFILENAME);
  return Deliver(ofn, *chosen);
}

}  // namespace

BOOL GetOpenFileNameA(LPOPENFILENAMEA ofn) { return RunFileDialog(ofn, false); }

BOOL GetSaveFileNameA(LPOPENFILENAMEA ofn) { return RunFileDialog(ofn, true); }

DWORD CommDlgExtendedError() { return t_dialogError; }
