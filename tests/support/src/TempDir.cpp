/*
 * Makes a uniquely named directory on construction and deletes it on destruction; m_previous is
 * filled only when the process entered the directory, which tells the destructor whether to go
 * back.
 */
#include "kvtest/TempDir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kvtest {

TempDir::TempDir(bool enter) {
  std::string templ = (std::filesystem::temp_directory_path() / "kvtest-XXXXXX").string();
  // mkdtemp replaces the X's inside templ, so the path is taken only afterwards.
  if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
  m_path = templ;
  if (enter) {
    m_previous = std::filesystem::current_path().string();
    std::filesystem::current_path(m_path);
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  // Leaves the directory before deleting it; the error_code overloads report failures without
  // throwing from the destructor.
  if (!m_previous.empty()) std::filesystem::current_path(m_previous, ec);
  std::filesystem::remove_all(m_path, ec);
}

std::string TempDir::file(const std::string& name) const { return m_path + "/" + name; }

std::string TempDir::read(const std::string& name) const {
  std::ifstream in(file(name), std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool TempDir::exists(const std::string& name) const { return std::filesystem::exists(file(name)); }

}  // namespace kvtest
