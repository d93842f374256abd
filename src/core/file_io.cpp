#include "core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace veltaro {

std::filesystem::path fs_path(std::string_view utf8) {
  // char8_t text is UTF-8 on every platform; plain char would be the ANSI code page on Windows.
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

#if defined(_WIN32)

std::FILE* open_file(const std::string& utf8, const char* mode) {
  const std::wstring wide_mode(mode, mode + std::char_traits<char>::length(mode));
  return ::_wfopen(fs_path(utf8).c_str(), wide_mode.c_str());
}

int open_for_reading(std::string_view utf8) {
  return ::_wopen(fs_path(utf8).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

namespace {
FileKind kind_from(const struct _stat64& st) {
  FileKind kind;
  kind.exists = true;
  kind.regular = (st.st_mode & _S_IFMT) == _S_IFREG;
  kind.directory = (st.st_mode & _S_IFMT) == _S_IFDIR;
  kind.size = st.st_size > 0 ? static_cast<uint64_t>(st.st_size) : 0;
  return kind;
}
}  // namespace

FileKind file_kind_of(std::string_view utf8) {
  struct _stat64 st {};
  if (::_wstat64(fs_path(utf8).c_str(), &st) != 0) return {};
  return kind_from(st);
}

FileKind file_kind_of(int fd) {
  struct _stat64 st {};
  if (::_fstat64(fd, &st) != 0) return {};
  return kind_from(st);
}

#else

std::FILE* open_file(const std::string& utf8, const char* mode) { return std::fopen(utf8.c_str(), mode); }

int open_for_reading(std::string_view utf8) {
  return ::open(std::string(utf8).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

namespace {
FileKind kind_from(const struct stat& st) {
  FileKind kind;
  kind.exists = true;
  kind.regular = S_ISREG(st.st_mode);
  kind.directory = S_ISDIR(st.st_mode);
  kind.size = st.st_size > 0 ? static_cast<uint64_t>(st.st_size) : 0;
  return kind;
}
}  // namespace

FileKind file_kind_of(std::string_view utf8) {
  struct stat st {};
  if (::stat(std::string(utf8).c_str(), &st) != 0) return {};
  return kind_from(st);
}

FileKind file_kind_of(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return {};
  return kind_from(st);
}

#endif

}  // namespace veltaro
