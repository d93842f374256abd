#include "output/apply_map_file.h"

#include <cerrno>
#include <cstdio>

#include "core/file_io.h"

namespace veltaro {

bool read_map_file(const std::string& path, std::string& bytes, std::string& error) {
  errno = 0;
  std::FILE* f = open_file(path, "rb");
  if (!f) {
    error = system_error_text(errno);
    return false;
  }
  bytes.clear();
  char buf[65536];
  size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
  const int err = std::ferror(f) ? errno : 0;
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) {
    error = system_error_text(err);
    return false;
  }
  return true;
}

bool write_map_file(const std::string& path, const std::string& bytes, std::string& error) {
  const WriteResult written = write_file_atomically(path, bytes);
  if (!written.ok) error = written.error;
  return written.ok;
}

}  // namespace veltaro
