#include "cli/input_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/file_io.h"

namespace veltaro::cli {

bool readable_file(const std::string& path, std::string& why) {
  // The kind first: opening a pipe for reading would wait for a writer.
  errno = 0;
  const FileKind kind = file_kind_of(path);
  if (!kind.exists) {
    why = std::strerror(errno != 0 ? errno : ENOENT);
    return false;
  }
  if (kind.directory) {
    why = std::strerror(EISDIR);
    return false;
  }
  if (!kind.regular) {
    why = std::strerror(EINVAL);
    return false;
  }
  errno = 0;
  std::FILE* f = open_file(path, "rb");
  if (!f) {
    why = std::strerror(errno != 0 ? errno : EACCES);
    return false;
  }
  std::fclose(f);
  return true;
}

}  // namespace veltaro::cli
