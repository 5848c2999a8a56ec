#pragma once
// What a file dialog was asked for, as the chooser and the test record see it.

#include <string>
#include <utility>
#include <vector>

#include "kvplatform/types.h"

namespace kvp::comdlg {

struct FileRequest {
  bool save = false;
  std::string title;
  // (name, patterns) pairs; patterns as Windows writes them, "*.txt;*.csv".
  std::vector<std::pair<std::string, std::string>> filters;
  DWORD filterIndex = 0;  // 1-based; 0 means the first
  std::string initialDir;
  DWORD flags = 0;
};

}  // namespace kvp::comdlg
