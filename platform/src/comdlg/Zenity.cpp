/*
 * Translates dialog requests into zenity command lines and, for the file chooser, runs the program
 * and interprets its result. FileChooserArguments and MessageBoxArguments only build argument
 * vectors, while RunFileChooser passes the former to RunProgram and turns exit status and output
 * into a three-way answer.
 */
#include "comdlg/Zenity.h"

#include <algorithm>

#include "kernel/Process.h"
#include "kvplatform/comdlg.h"

namespace kvp::comdlg {

namespace {

// zenity separates patterns with spaces where Windows uses ';'. Windows'
// "*.*" matches every name, those without a dot too; zenity's glob would not,
// so it becomes "*".
std::string ZenityPatterns(const std::string& patterns) {
  std::string out;
  size_t start = 0;
  // The "<=" gives an empty list one round and ends the loop once start passes the size.
  // "*.txt;*.*" becomes "*.txt *".
  while (start <= patterns.size()) {
    size_t end = patterns.find(';', start);
    if (end == std::string::npos) end = patterns.size();
    std::string pattern = patterns.substr(start, end - start);
    if (pattern == "*.*") pattern = "*";
    if (start > 0) out += ' ';
    out += pattern;
    start = end + 1;
  }
  return out;
}

}  // namespace

std::vector<std::string> FileChooserArguments(const FileRequest& request) {
  std::vector<std::string> args{"zenity", "--file-selection", "--title=" + request.title};
  if (request.save) {
    args.push_back("--save");
    args.push_back("--confirm-overwrite");
  }
  // The trailing slash makes zenity open the folder instead of proposing it as a file name.
  if (!request.initialDir.empty()) args.push_back("--filename=" + request.initialDir + "/");
  // zenity preselects the first filter: put the chosen one first.
  std::vector<std::pair<std::string, std::string>> filters = request.filters;
  size_t chosen = request.filterIndex > 0 ? request.filterIndex - 1 : 0;
  // With filters A, B, C and filterIndex 3, chosen is 2 and the order becomes C, A, B. An index
  // past the end leaves the order alone.
  if (chosen < filters.size()) std::rotate(filters.begin(), filters.begin() + static_cast<long>(chosen),
                                           filters.begin() + static_cast<long>(chosen) + 1);
  for (const auto& [name, patterns] : filters) args.push_back("--file-filter=" + name + " | " + ZenityPatterns(patterns));
  return args;
}

int RunFileChooser(const FileRequest& request, std::string* path) {
  std::string out;
  int status = RunProgram(FileChooserArguments(request), "", &out);
  // zenity exits with 1 when the user cancels; other nonzero statuses count as failure.
  if (status == 1) return 0;
  if (status != 0) return -1;
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  // Success without a path is treated as a cancel, and *path is written only when 1 is returned.
  if (out.empty()) return 0;
  *path = out;
  return 1;
}

std::vector<std::string> MessageBoxArguments(const std::string& text, const std::string& caption, unsigned type,
                                             const std::vector<std::string>& labels) {
  // With two or more buttons the question form replaces the icon's kind, so a warning with OK and
  // Cancel is shown as a question.
  bool question = labels.size() > 1;
  std::string kind = "--info";
  switch (type & MB_ICONMASK) {
    case MB_ICONERROR: kind = "--error"; break;
    case MB_ICONWARNING: kind = "--warning"; break;
    default: break;
  }
  std::vector<std::string> args{"zenity", question ? "--question" : kind, "--no-markup", "--title=" + caption,
                                "--text=" + text};
  if (question) {
    args.push_back("--ok-label=" + labels[0]);
    // A third label is dropped: Yes, No, Cancel offers only Yes and No.
    args.push_back("--cancel-label=" + labels[1]);
  }
  return args;
}

}  // namespace kvp::comdlg
