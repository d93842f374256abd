#include "import/log_file.h"

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/file_io.h"
#include "core/record_store.h"
#include "core/text.h"

namespace veltaro {

namespace {

// A path with an embedded NUL names no file (the system would cut it short).
bool usable_path(std::string_view path) { return !path.empty() && path.find('\0') == std::string_view::npos; }

// Counts the line ends in a chunk; a CR at its end counts as a line end even
// when an LF follows in the next chunk, and that LF is then skipped.
size_t count_line_ends(std::string_view chunk, bool& after_cr) {
  size_t ends = 0;
  for (const char c : chunk) {
    if (c == '\n') {
      if (!after_cr) ++ends;
      after_cr = false;
    } else if (c == '\r') {
      ++ends;
      after_cr = true;
    } else {
      after_cr = false;
    }
  }
  return ends;
}

}  // namespace

bool file_exists(std::string_view path) {
  if (!usable_path(path)) return false;
  const FileKind kind = file_kind_of(path);
  return kind.exists && !kind.directory;
}

char* FileBytes::room(size_t n) {
  if (data_.size() - size_ < n) {
    LargeBlock grown(std::max(size_ + n, data_.size() * 2));
    if (size_ > 0) std::memcpy(grown.data(), data_.data(), size_);
    data_ = std::move(grown);
  }
  return data_.data() + size_;
}

bool read_log_file(std::string_view path, FileBytes& bytes, size_t max_lines) {
  bytes.size_ = 0;
  if (!usable_path(path)) return false;
  const int fd = open_for_reading(path);
  if (fd < 0) return false;
  const FileKind kind = file_kind_of(fd);
  if (!kind.regular) {
    ::close(fd);
    return false;
  }
  // Reads of 64 KiB, or of the file's size and one byte when it is smaller:
  // a small file costs a small buffer.
  const size_t chunk = std::min(size_t{1} << 16, static_cast<size_t>(kind.size) + 1);
  // Room for the whole file and one byte more, so the read that finds the end
  // does not move the bytes read so far.
  if (max_lines == 0 && kind.size > 0) bytes.room(static_cast<size_t>(kind.size) + 1);
  size_t lines = 0;
  bool after_cr = false;
  for (;;) {
    const size_t used = bytes.size_;
    const size_t spare = bytes.data_.size() - used;
    const size_t want = spare > 0 ? spare : chunk;
    char* const to = bytes.room(want);
#if defined(_WIN32)
    const int got = ::_read(fd, to, static_cast<unsigned>(std::min<size_t>(want, 1u << 30)));
#else
    const ssize_t got = ::read(fd, to, want);
#endif
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      // Keep only the lines that were read whole.
      const size_t last_end = bytes.text().find_last_of("\r\n");
      bytes.size_ = last_end == std::string_view::npos ? 0 : last_end + 1;
      break;
    }
    if (got == 0) break;
    bytes.size_ = used + static_cast<size_t>(got);
    if (max_lines > 0) {
      lines += count_line_ends(std::string_view(to, static_cast<size_t>(got)), after_cr);
      if (lines >= max_lines) break;
    }
  }
  ::close(fd);
  return true;
}

bool LineStream::open(std::string_view path) {
  close();
  begin_ = end_ = 0;
  done_ = skip_lf_ = false;
  if (!usable_path(path)) return false;
  const int fd = open_for_reading(path);
  if (fd < 0) return false;
  if (!file_kind_of(fd).regular) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  if (capacity_ < piece_) {
    buffer_.reset(new char[piece_]);
    capacity_ = piece_;
  }
  return true;
}

void LineStream::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool LineStream::refill() {
  if (done_ || fd_ < 0) return false;
  // The unread bytes (a line begun) move to the front; a line longer than the
  // buffer makes it grow.
  if (begin_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == capacity_) {
    std::unique_ptr<char[]> grown(new char[capacity_ * 2]);
    std::memcpy(grown.get(), buffer_.get(), end_);
    buffer_ = std::move(grown);
    capacity_ *= 2;
  }
  for (;;) {
#if defined(_WIN32)
    const int got = ::_read(fd_, buffer_.get() + end_, static_cast<unsigned>(std::min<size_t>(capacity_ - end_, 1u << 30)));
#else
    const ssize_t got = ::read(fd_, buffer_.get() + end_, capacity_ - end_);
#endif
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      // An error drops the line begun: only lines read whole are given.
      if (got < 0) end_ = begin_;
      done_ = true;
      close();
      return false;
    }
    end_ += static_cast<size_t>(got);
    return true;
  }
}

bool LineStream::next(std::string_view& line) {
  for (;;) {
    if (skip_lf_ && begin_ < end_) {
      if (buffer_[begin_] == '\n') ++begin_;
      skip_lf_ = false;
    }
    const char* const first = buffer_.get() + begin_;
    const char* const last = buffer_.get() + end_;
    const char* const stop = find_line_end(first, last);
    if (stop != last) {
      line = std::string_view(first, static_cast<size_t>(stop - first));
      begin_ = static_cast<size_t>(stop - buffer_.get()) + 1;
      if (*stop == '\r') skip_lf_ = true;  // an LF right after it belongs to this line end
      return true;
    }
    if (!refill()) {
      if (begin_ == end_) return false;
      // The last line has no line end.
      line = std::string_view(buffer_.get() + begin_, end_ - begin_);
      begin_ = end_;
      return true;
    }
  }
}

bool split_row(std::string_view line, char separator, int widest, RowFields& fields) {
  if (widest <= 0) return true;    // no column asked for: every line will do
  if (line.empty()) return false;  // an empty text has no field at all
  const char* p = line.data();
  const char* const end = p + line.size();
  const char* start = p;
  int k = 1;
  // Fields are short: a plain scan beats a library search per field.
  for (; p != end; ++p) {
    if (*p != separator) continue;
    fields[k] = std::string_view(start, static_cast<size_t>(p - start));
    if (k == widest) return true;
    ++k;
    start = p + 1;
  }
  fields[k] = std::string_view(start, static_cast<size_t>(end - start));
  return k >= widest;
}

bool holds_number(std::string_view field) {
  for (const char c : field)
    if (c >= '0' && c <= '9') return true;
  return false;
}

Message loading_line(std::string_view path, char splitter, std::initializer_list<uint8_t> columns) {
  std::string line(short_name(path));
  line += " ( ";
  line += splitter == ',' ? "C " : splitter == ';' ? "SC " : "TAB ";
  for (const uint8_t col : columns) {
    if (col == 0) continue;
    line += std::to_string(col);
    line += ' ';
  }
  line += ')';
  return msg(VT_TR("LogLine", "Загрузка файла: %1"), std::move(line));
}

Message count_line(MessageKey caption, int32_t count) {
  if (count == MAX_RECORDS) return msg(caption, msg(VT_TR("LogPhrase", "%1 (!максимум!)"), count));
  return msg(caption, count);
}

}  // namespace veltaro
