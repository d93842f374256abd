#pragma once
// Reading trip logs: the whole file (or its first lines) in one buffer, lines
// ended by CR LF, LF or CR, and fields cut only as far as they are needed.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "core/large_block.h"
#include "core/message.h"
#include "core/text.h"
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

// The lines of a whole file, read in pieces through one buffer that is reused:
// the file is never held at once, so a large log costs no fresh memory and
// its bytes pass through the cache once. Lines end as TextLines ends them (any
// of CR, LF and CR LF); a
// read error ends the lines after the last complete one read before it. A
// line given by next() stays valid until the next call.
class LineStream {
 public:
  explicit LineStream(size_t piece = size_t{1} << 18) : piece_(piece > 0 ? piece : 1) {}
  ~LineStream() { close(); }
  LineStream(const LineStream&) = delete;
  LineStream& operator=(const LineStream&) = delete;

  // False when the file is missing, a folder, not a regular file or cannot be opened.
  bool open(std::string_view path);
  bool next(std::string_view& line);

 private:
  void close();
  // Reads more bytes after the unread ones; false at the end or on an error.
  bool refill();

  size_t piece_;
  std::unique_ptr<char[]> buffer_;
  size_t capacity_ = 0;
  size_t begin_ = 0, end_ = 0;  // unread bytes [begin_, end_)
  int fd_ = -1;
  bool done_ = false;     // end of file or a read error: no more bytes
  bool skip_lf_ = false;  // the last line ended in a CR at the end of the bytes read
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
Message loading_line(std::string_view path, char splitter, std::initializer_list<uint8_t> columns);

// A count line (`caption` with %1 for the count), with " (!максимум!)" after
// the count when the group is full.
Message count_line(MessageKey caption, int32_t count);

}  // namespace veltaro
