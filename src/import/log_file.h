#pragma once
// Reading trip logs: the whole file (or its first lines) in one buffer, lines
// ended by CR LF, LF or CR, and fields cut only as far as they are needed.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "core/large_block.h"
#include <string>
#include <string_view>

namespace veltaro {

// True for an existing file that is not a folder.
bool file_exists(std::string_view path);

// The bytes of one file. A whole file is read in one go into a buffer of its
// size, a file's first lines in chunks. The buffer is a LargeBlock (huge pages
// where the system has them): filling it costs a few page faults, not one per
// 4 KiB. Not mapped: a log cut short by another program while it is read would
// stop the program at the first missing page, where a read only ends early.
class FileBytes {
 public:
  std::string_view text() const { return {data_.data(), size_}; }

 private:
  friend bool read_log_file(std::string_view path, FileBytes& bytes, size_t max_lines);
  // Room for at least n more bytes after the current ones.
  char* room(size_t n);

  LargeBlock data_;
  size_t size_ = 0;
};

// Reads the file into bytes. False (bytes empty) when it is missing, a folder,
// not a regular file or cannot be opened. With max_lines > 0 reading may stop
// once that many lines have ended. A read error ends the bytes after the last
// complete line read before it.
bool read_log_file(std::string_view path, FileBytes& bytes, size_t max_lines = 0);

// Lines of a text: a lone CR, a lone LF and CR LF each end a line; a last line
// without a line end is still a line. Each byte is looked at once.
class LineReader {
 public:
  explicit LineReader(std::string_view text);
  bool next(std::string_view& line);

 private:
  const char* pos_;
  const char* end_;
};

// Fields of a data row as split_line would give them, cut only up to field
// `widest` (1..255). False when the row has fewer fields than that; fields
// 1..widest are then partly unset.
using RowFields = std::array<std::string_view, 257>;
bool split_row(std::string_view line, char separator, int widest, RowFields& fields);

// True when the field holds a digit: the number readers give 0 for any other
// text, so a column without one anywhere was never filled in.
bool holds_number(std::string_view field);

// "Загрузка файла: <short name> ( <tag> <columns> )" with the columns that are not 0.
std::string loading_line(std::string_view path, char splitter, std::initializer_list<uint8_t> columns);

// A count line, with " (!максимум!)" when the group is full.
std::string count_line(std::string_view caption, int32_t count);

}  // namespace veltaro
