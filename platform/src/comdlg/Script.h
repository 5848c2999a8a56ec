#pragma once
// Answers queued by tests and the record of what the dialogs were asked.

#include <optional>
#include <string>

#include "comdlg/FileRequest.h"

namespace kvp::comdlg {

// Records a file dialog; the next queued answer when there is one (a path, or
// an empty optional for cancel).
std::optional<std::optional<std::string>> NextFileAnswer(const FileRequest& request, const std::string& filterBlock,
                                                         DWORD structSize, DWORD maxFile);
// Records a message box; the next queued answer when there is one.
std::optional<int> NextMessageBoxAnswer(const std::string& text, const std::string& caption, unsigned type);

}  // namespace kvp::comdlg
