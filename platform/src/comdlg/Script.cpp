/*
 * Lets tests answer dialogs in advance and inspect what was asked. Tests queue answers through the
 * kvp::testing functions, and the dialog code takes them, oldest first, through the two Next
 * functions, which also record each request. Both sides work on one process-wide Script and hold
 * its mutex for the whole operation, so dialogs and tests may run on different threads. File
 * dialogs and message boxes have separate queues and records.
 */
#include "comdlg/Script.h"

#include <deque>
#include <mutex>
#include <vector>

#include "kvplatform/testing_services.h"

namespace kvp::comdlg {

namespace {

// The mutex guards all four containers. In fileAnswers an empty entry stands for a cancel.
struct Script {
  std::mutex mutex;
  std::deque<std::optional<std::string>> fileAnswers;
  std::vector<kvp::testing::FileDialogRecord> fileRecords;
  std::deque<int> boxAnswers;
  std::vector<kvp::testing::MessageBoxRecord> boxRecords;
};

// A function-local static is built on first use, and the language makes that initialisation
// thread-safe.
Script& TheScript() {
  static Script script;
  return script;
}

}  // namespace

std::optional<std::optional<std::string>> NextFileAnswer(const FileRequest& request, const std::string& filterBlock,
                                                         DWORD structSize, DWORD maxFile) {
  Script& script = TheScript();
  std::lock_guard<std::mutex> guard(script.mutex);
  script.fileRecords.push_back({request.save, request.title, request.filters, filterBlock, request.filterIndex,
                                request.flags, structSize, maxFile, request.initialDir});
  // An empty outer optional tells the caller to show a real dialog; a queued cancel comes back as
  // a filled outer optional holding an empty one.
  if (script.fileAnswers.empty()) return std::nullopt;
  auto answer = script.fileAnswers.front();
  script.fileAnswers.pop_front();
  return answer;
}

std::optional<int> NextMessageBoxAnswer(const std::string& text, const std::string& caption, unsigned type) {
  Script& script = TheScript();
  std::lock_guard<std::mutex> guard(script.mutex);
  script.boxRecords.push_back({text, caption, type});
  if (script.boxAnswers.empty()) return std::nullopt;
  int answer = script.boxAnswers.front();
  script.boxAnswers.pop_front();
  return answer;
}

}  // namespace kvp::comdlg

namespace kvp::testing {

using kvp::comdlg::TheScript;

void QueueFileDialogAnswer(const std::string& path) {
  std::lock_guard<std::mutex> guard(TheScript().mutex);
  TheScript().fileAnswers.push_back(path);
}

void QueueFileDialogCancel() {
  std::lock_guard<std::mutex> guard(TheScript().mutex);
  // This adds an entry that is itself empty; the queue grows by one.
  TheScript().fileAnswers.push_back(std::nullopt);
}

std::vector<FileDialogRecord> TakeFileDialogRecords() {
  std::lock_guard<std::mutex> guard(TheScript().mutex);
  std::vector<FileDialogRecord> out;
  // Swapping hands over the records and leaves the list empty, so the next call returns only newer
  // ones.
  out.swap(TheScript().fileRecords);
  return out;
}

void QueueMessageBoxAnswer(int answer) {
  std::lock_guard<std::mutex> guard(TheScript().mutex);
  TheScript().boxAnswers.push_back(answer);
}

std::vector<MessageBoxRecord> TakeMessageBoxes() {
  std::lock_guard<std::mutex> guard(TheScript().mutex);
  std::vector<MessageBoxRecord> out;
  out.swap(TheScript().boxRecords);
  return out;
}

// Drops unused answers along with the records, so neither carries over into a later test.
void ClearDialogScript() {
  std::lock_guard<std::mutex> guard(TheScript().mutex);
  TheScript().fileAnswers.clear();
  TheScript().fileRecords.clear();
  TheScript().boxAnswers.clear();
  TheScript().boxRecords.clear();
}

}  // namespace kvp::testing
