#include "core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "core/file_size_limit.h"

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

namespace {

// Opens an existing file for writing without changing it: asks whether a
// write would be allowed.
int open_existing_for_writing(const std::string& utf8) {
  return ::_wopen(fs_path(utf8).c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT);
}

// A new file for writing; fails (EEXIST) when the name is taken.
std::FILE* create_new_file(const std::string& utf8) {
  const int fd = ::_wopen(fs_path(utf8).c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT | _O_CREAT | _O_EXCL,
                          _S_IREAD | _S_IWRITE);
  if (fd < 0) return nullptr;
  std::FILE* f = ::_fdopen(fd, "wb");
  if (!f) ::_close(fd);
  return f;
}

bool sync_to_disk(std::FILE* f) { return ::_commit(::_fileno(f)) == 0; }

void close_descriptor(int fd) { ::_close(fd); }

// The read-only attribute has refused the write already; nothing else to carry over.
void copy_permissions(const std::string&, std::FILE*) {}

}  // namespace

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

namespace {

int open_existing_for_writing(const std::string& utf8) {
  return ::open(utf8.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
}

std::FILE* create_new_file(const std::string& utf8) {
  const int fd = ::open(utf8.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  std::FILE* f = ::fdopen(fd, "wb");
  if (!f) ::close(fd);
  return f;
}

bool sync_to_disk(std::FILE* f) { return ::fsync(::fileno(f)) == 0; }

void close_descriptor(int fd) { ::close(fd); }

// A file system without permissions refuses the change; the file then has the
// ordinary permissions of a new file, which is no reason to fail the write.
void copy_permissions(const std::string& from, std::FILE* to) {
  struct stat st {};
  if (::stat(from.c_str(), &st) == 0) (void)::fchmod(::fileno(to), st.st_mode & 07777);
}

}  // namespace

#endif

Message system_error_message(int err) {
  if (err != 0) return Message::verbatim(std::strerror(err));
  return VT_TR("LogLine", "Ошибка ввода-вывода");
}

std::string system_error_text(int err) { return russian(system_error_message(err)); }

namespace {

WriteResult failure(int err) { return {false, system_error_text(err)}; }

// Writes the bytes, flushes them (to the disk too when asked) and closes the
// file in any case; a failed close (data not flushed) is a failure too.
WriteResult write_and_close(std::FILE* f, std::string_view bytes, bool to_disk) {
  errno = 0;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
  if (ok && to_disk) ok = sync_to_disk(f);
  int err = errno;
  errno = 0;
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    err = errno;
  }
  return ok ? WriteResult{} : failure(err);
}

WriteResult write_in_place(const std::string& path, std::string_view bytes) {
  errno = 0;
  std::FILE* f = open_file(path, "wb");
  if (!f) return failure(errno);
  return write_and_close(f, bytes, false);
}

std::string utf8_of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace

WriteResult write_file_atomically(std::string_view utf8, std::string_view bytes) {
  // Beyond the file-size limit the system would stop the program mid-write.
  if (!fits_file_size_limit(bytes.size())) return failure(EFBIG);

  std::string target(utf8);
  std::error_code ec;
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(fs_path(target), ec))) {
    // Renaming over the link would put a file in its place; the file it names is
    // the one to replace. A link to nothing is written through as before.
    const std::filesystem::path real = std::filesystem::canonical(fs_path(target), ec);
    if (ec) return write_in_place(target, bytes);
    target = utf8_of(real);
  }

  const FileKind kind = file_kind_of(target);
  if (kind.exists && !kind.regular && !kind.directory) return write_in_place(target, bytes);
  if (kind.exists) {
    // A file the user may not write (or a folder) is refused as a plain write
    // would refuse it, although the folder would let it be replaced.
    errno = 0;
    const int fd = open_existing_for_writing(target);
    if (fd < 0) return failure(errno);
    close_descriptor(fd);
  }

  // A name beside the target that nothing else holds; a temporary file left
  // by an earlier crash is not taken over.
  std::string temp;
  std::FILE* f = nullptr;
  int err = 0;
  for (int attempt = 0; attempt < 100 && !f; ++attempt) {
    temp = target + ".tmp" + (attempt > 0 ? std::to_string(attempt) : std::string());
    errno = 0;
    f = create_new_file(temp);
    err = errno;
    if (!f && err != EEXIST) break;
  }
  if (!f) {
    // A folder that takes no new files may still hold a file the user may write.
    if (kind.regular && (err == EACCES || err == EPERM)) return write_in_place(target, bytes);
    return failure(err);
  }
  if (kind.exists) copy_permissions(target, f);

  WriteResult result = write_and_close(f, bytes, true);
  if (result.ok) {
    std::filesystem::rename(fs_path(temp), fs_path(target), ec);
    if (!ec) return result;
    result = {false, ec.message()};
  }
  std::error_code ignored;
  std::filesystem::remove(fs_path(temp), ignored);
  // Another user's file in a shared folder (the sticky bit) may not be
  // replaced, though it may be written.
  if (kind.regular && (ec == std::errc::operation_not_permitted || ec == std::errc::permission_denied))
    return write_in_place(target, bytes);
  return result;
}

}  // namespace veltaro
