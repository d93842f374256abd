/*
 * Moves a map between disk and memory as raw bytes, turning each failure into a Failure value that
 * carries the path and an error text.
 */
#include "output/apply_map_file.h"

#include <cerrno>
#include <cstdio>

#include "core/file_io.h"

namespace veltaro {

Outcome<std::string> read_map_file(const std::string& path) {
  // Cleared so that an error left by an earlier call is not reported.
  errno = 0;
  std::FILE* f = open_file(path, "rb");
  if (!f) return file_failure(path, system_error_text(errno));
  std::string bytes;
  char buf[65536];
  size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
  // errno is taken before fclose, which may overwrite it.
  const int err = std::ferror(f) ? errno : 0;
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return file_failure(path, system_error_text(err));
  return bytes;
}

Checked write_map_file(const std::string& path, const std::string& bytes) {
  const WriteResult written = write_file_atomically(path, bytes);
  if (!written.ok) return file_failure(path, written.error);
  return Done{};
}

}  // namespace veltaro
