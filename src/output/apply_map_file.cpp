#include "output/apply_map_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/file_io.h"
#include "core/file_size_limit.h"

namespace veltaro {

namespace {

std::string system_error(int err) {
  return err != 0 ? std::string(std::strerror(err)) : std::string("Ошибка ввода-вывода");
}

}  // namespace

bool read_map_file(const std::string& path, std::string& bytes, std::string& error) {
  errno = 0;
  std::FILE* f = open_file(path, "rb");
  if (!f) {
    error = system_error(errno);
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
    error = system_error(err);
    return false;
  }
  return true;
}

bool write_map_file(const std::string& path, const std::string& bytes, std::string& error) {
  // Beyond the file-size limit the system would stop the program mid-write.
  if (!fits_file_size_limit(bytes.size())) {
    error = system_error(EFBIG);
    return false;
  }
  errno = 0;
  std::FILE* f = open_file(path, "wb");
  if (!f) {
    error = system_error(errno);
    return false;
  }
  errno = 0;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  int err = errno;
  errno = 0;
  const bool closed = std::fclose(f) == 0;  // a failed close (data not flushed) is a failure too
  if (written && !closed) err = errno;
  if (!written || !closed) {
    error = system_error(err);
    return false;
  }
  return true;
}

}  // namespace veltaro
