#pragma once
// The zenity program as the layer's file chooser and message box.

#include <string>
#include <vector>

#include "comdlg/FileRequest.h"

namespace kvp::comdlg {

// The argument vector of a file chooser for the request.
std::vector<std::string> FileChooserArguments(const FileRequest& request);
// Runs the chooser: 1 with the chosen path, 0 when cancelled, -1 when zenity
// could not run.
int RunFileChooser(const FileRequest& request, std::string* path);

// The argument vector of a message box with these button labels; zenity offers
// at most two (exit status 0 for the first, 1 for the second).
std::vector<std::string> MessageBoxArguments(const std::string& text, const std::string& caption, unsigned type,
                                             const std::vector<std::string>& labels);

}  // namespace kvp::comdlg
