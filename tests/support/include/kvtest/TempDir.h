#pragma once
#include <string>

namespace kvtest {

// A fresh directory under the system's temporary folder, removed with all its
// contents when the object goes. With enter set, the process works in it for the
// object's life (the previous working directory comes back afterwards), so trace
// files written to the working directory land there.
class TempDir {
 public:
  explicit TempDir(bool enter = false);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return m_path; }
  // path() + "/" + name
  std::string file(const std::string& name) const;
  // Whole contents of a file inside the directory ("" when missing).
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::string m_path;
  std::string m_previous;
};

}  // namespace kvtest
