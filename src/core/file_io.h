#pragma once
// Files named by UTF-8 paths on every platform. Windows' narrow file calls read a
// path in the ANSI code page, which loses Cyrillic names and any letter outside
// it; there the paths go through the wide-character calls instead.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/message.h"

namespace veltaro {

// The path as the standard library's file system functions take it.
std::filesystem::path fs_path(std::string_view utf8);

// fopen with a UTF-8 path; mode as for fopen ("rb", "wb": always binary here).
std::FILE* open_file(const std::string& utf8, const char* mode);

// A descriptor for reading in binary mode, -1 (errno set) on failure. On POSIX
// the open does not block on a FIFO; it is refused after the open anyway.
int open_for_reading(std::string_view utf8);

struct FileKind {
  bool exists = false;
  bool regular = false;
  bool directory = false;
  uint64_t size = 0;
};

// What the path names (following links); all false when it cannot be asked.
FileKind file_kind_of(std::string_view utf8);
// The same for an open descriptor.
FileKind file_kind_of(int fd);

// The system's description of an errno value, as the program shows it when a
// file cannot be read or written (shown as the system gives it, in every
// language); "Ошибка ввода-вывода" when there is none (0).
Message system_error_message(int err);
// The same in Russian.
std::string system_error_text(int err);

// How a write ended: `error` holds the system's description when it failed.
struct WriteResult {
  bool ok = true;
  std::string error;
};

// Writes `bytes` as the whole file at the path. A file (or no file) there is
// replaced in one step: the bytes go to a temporary file in the same folder,
// reach the disk, and the temporary file is renamed over the target, so a
// failed or interrupted write leaves the old file whole and no temporary file
// behind. The new file keeps the old one's permissions; a link is followed to
// the file it names. A target the user may not write is refused with the
// error an ordinary write would give. A device or a pipe (/dev/stdout) is
// written in place.
WriteResult write_file_atomically(std::string_view utf8, std::string_view bytes);

}  // namespace veltaro
