#include "import/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/record_store.h"
#include "core/text.h"

namespace veltaro {

namespace {

// A path with an embedded NUL names no file (the system would cut it short).
bool usable_path(std::string_view path) {
  return !path.empty() && path.find('\0') == std::string_view::npos;
}

// Counts line ends in bytes [from, to); a CR at `to - 1` is counted as a line
// end even when an LF follows in the next chunk, and that LF is then skipped.
size_t count_line_ends(const std::string& bytes, size_t from, size_t to, bool& after_cr) {
  size_t ends = 0;
  for (size_t i = from; i < to; ++i) {
    const char c = bytes[i];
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
  struct stat st {};
  if (::stat(std::string(path).c_str(), &st) != 0) return false;
  return !S_ISDIR(st.st_mode);
}

bool read_log_file(std::string_view path, std::string& bytes, size_t max_lines) {
  bytes.clear();
  if (!usable_path(path)) return false;
  // Non-blocking so that a FIFO cannot hold the open; it is refused below anyway.
  const int fd = ::open(std::string(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  constexpr size_t kChunk = size_t{1} << 16;
  // Room for the whole file and one more chunk, so the read that finds the end
  // does not move the bytes read so far.
  if (max_lines == 0 && st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size) + kChunk);
  size_t lines = 0;
  bool after_cr = false;
  for (;;) {
    const size_t used = bytes.size();
    const size_t want = max_lines == 0 ? std::max(kChunk, bytes.capacity() - used) : kChunk;
    bytes.resize(used + want);
    const ssize_t got = ::read(fd, bytes.data() + used, want);
    if (got < 0 && errno == EINTR) {
      bytes.resize(used);
      continue;
    }
    if (got <= 0) {
      bytes.resize(used);
      if (got < 0) {
        // Keep only the lines that were read whole.
        const size_t last_end = bytes.find_last_of("\r\n");
        bytes.resize(last_end == std::string::npos ? 0 : last_end + 1);
      }
      break;
    }
    bytes.resize(used + static_cast<size_t>(got));
    if (max_lines > 0) {
      lines += count_line_ends(bytes, used, bytes.size(), after_cr);
      if (lines >= max_lines) break;
    }
  }
  ::close(fd);
  return true;
}

LineReader::LineReader(std::string_view text)
    : pos_(text.data()), end_(text.data() + text.size()) {
  next_lf_ = find_from('\n');
  next_cr_ = find_from('\r');
}

const char* LineReader::find_from(char c) const {
  if (pos_ == end_) return end_;
  const void* hit = std::memchr(pos_, c, static_cast<size_t>(end_ - pos_));
  return hit == nullptr ? end_ : static_cast<const char*>(hit);
}

bool LineReader::next(std::string_view& line) {
  if (pos_ == end_) return false;
  // Each search runs again only once its last hit has been passed.
  if (next_lf_ < pos_) next_lf_ = find_from('\n');
  if (next_cr_ < pos_) next_cr_ = find_from('\r');
  const char* stop = std::min(next_lf_, next_cr_);
  line = std::string_view(pos_, static_cast<size_t>(stop - pos_));
  if (stop == end_) {
    pos_ = end_;
  } else if (*stop == '\r' && stop + 1 != end_ && stop[1] == '\n') {
    pos_ = stop + 2;
  } else {
    pos_ = stop + 1;
  }
  return true;
}

bool split_row(std::string_view line, char separator, int widest, RowFields& fields) {
  if (line.empty()) return widest <= 0;  // an empty text has no field at all
  size_t start = 0;
  for (int k = 1; k <= widest; ++k) {
    const size_t sep = line.find(separator, start);
    if (sep == std::string_view::npos) {
      fields[k] = line.substr(start);
      return k >= widest;
    }
    fields[k] = line.substr(start, sep - start);
    start = sep + 1;
  }
  return true;
}

std::string loading_line(std::string_view path, char splitter, std::initializer_list<uint8_t> columns) {
  std::string line = "Загрузка файла: ";
  line += short_name(path);
  line += " ( ";
  line += splitter == ',' ? "C " : splitter == ';' ? "SC " : "TAB ";
  for (const uint8_t col : columns) {
    if (col == 0) continue;
    line += std::to_string(col);
    line += ' ';
  }
  line += ')';
  return line;
}

std::string count_line(std::string_view caption, int32_t count) {
  std::string line(caption);
  line += std::to_string(count);
  if (count == MAX_RECORDS) line += " (!максимум!)";
  return line;
}

}  // namespace veltaro
