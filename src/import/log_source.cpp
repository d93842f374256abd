#include "import/log_source.h"

#include <array>

namespace veltaro {

namespace {

// A format shows itself in its first lines (a signature, a header of its own).
constexpr size_t kShapeLines = 64;

using Converter = FormatOutcome (*)(std::string_view, Charset);
// Binary and byte-order signatures first: they are the surest.
constexpr std::array<Converter, 5> kConverters = {
    [](std::string_view b, Charset) { return convert_stag_osc(b); },
    [](std::string_view b, Charset) { return convert_utf16(b); },
    [](std::string_view b, Charset) { return convert_obd_long(b); },
    [](std::string_view b, Charset) { return convert_me7_logger(b); },
    [](std::string_view b, Charset c) { return convert_vcds(b, c); }};

}  // namespace

FormatOutcome convert_log_file(std::string_view path, Charset charset) {
  FileBytes head;
  if (!file_exists(path) || !read_log_file(path, head, kShapeLines)) return {};
  for (const Converter convert : kConverters) {
    if (convert(head.text(), charset).kind == FormatOutcome::Kind::not_this_format) continue;
    FileBytes whole;
    if (!read_log_file(path, whole, 0)) return {};
    return convert(whole.text(), charset);
  }
  return {};
}

bool LogLines::open(std::string_view path, LogFormat format) {
  converted_ = format != LogFormat::wide;
  table_ = WideTable{};
  reader_ = LineReader(std::string_view{});
  if (!converted_) return stream_.open(path);
  FormatOutcome outcome = convert_log_file(path);
  if (outcome.kind != FormatOutcome::Kind::converted || outcome.format != format) return false;
  table_ = std::move(outcome.table);
  reader_ = LineReader(table_.text);
  return true;
}

bool LogLines::next(std::string_view& line) { return converted_ ? reader_.next(line) : stream_.next(line); }

std::vector<std::string> format_lines(const WideTable& table) {
  std::vector<std::string> lines;
  lines.push_back("Формат журнала: " + std::string(log_format_name(table.format)) + ", преобразован");
  for (const std::string& note : table.notes) lines.push_back(note);
  return lines;
}

}  // namespace veltaro
