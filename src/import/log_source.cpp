/*
 * Turns a log of another known shape into a wide table, and hands out lines from that table or
 * straight from the file, so callers read both alike.
 */
#include "import/log_source.h"

namespace veltaro {

namespace {

// A format shows itself in its first lines (a signature, a header of its own).
constexpr size_t kShapeLines = 64;

}  // namespace

FormatOutcome convert_log_file(std::string_view path, Charset charset) {
  FileBytes head;
  if (!file_exists(path) || !read_log_file(path, head, kShapeLines)) return {};
  for (const LogFormatRow& format : log_formats()) {
    // The first format to claim the head ends the search, even with a refusal: 64 lines may cut a
    // record short, so only the verdict on the whole file is returned.
    if (format.convert(head.text(), charset).kind == FormatOutcome::Kind::not_this_format) continue;
    FileBytes whole;
    if (!read_log_file(path, whole, 0)) return {};
    return format.convert(whole.text(), charset);
  }
  return {};
}

bool LogLines::open(std::string_view path, ConvertedLog converted) {
  // Stored first because reader_ only views the text, which table_ keeps alive.
  table_ = std::move(converted);
  reader_ = TextLines(table_ ? std::string_view(table_->text) : std::string_view{});
  return table_ || stream_.open(path);
}

bool LogLines::next(std::string_view& line) { return table_ ? reader_.next(line) : stream_.next(line); }

std::vector<Message> format_lines(const WideTable& table) {
  std::vector<Message> lines;
  lines.push_back(msg(VT_TR("LogLine", "Формат журнала: %1, преобразован"), log_format_name(table.format)));
  for (const Message& note : table.notes) lines.push_back(note);
  return lines;
}

}  // namespace veltaro
