#pragma once
// A fresh temporary folder per test, removed afterwards, with helpers to
// write fixture files into it.
#include <filesystem>
#include <string>
#include <string_view>

namespace veltaro::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes the bytes as they stand; returns the full path of the file.
  std::string write(std::string_view name, std::string_view bytes) const;
  std::string file(std::string_view name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

std::string read_file(const std::string& path);

}  // namespace veltaro::test
