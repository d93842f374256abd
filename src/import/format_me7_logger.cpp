// ME7 logger CSV: a preamble (the logger's name, the ECU's data, the start
// time), then three header lines — variable names, units, quoted aliases —
// over comma-separated rows padded with blanks. The file is taken by the
// logger's name in the preamble, or, without it, by the three header lines
// together (TimeStamp / sec.ms / "TIME"), which no other log starts with.
#include <algorithm>
#include <string>
#include <vector>

#include "core/text.h"
#include "import/format_text.h"
#include "import/log_format.h"

namespace veltaro {
namespace {

using format_text::Field;

// The preamble is about twenty lines; the names line is looked for this far.
constexpr int kHeaderSearchLines = 64;

bool has_logger_name(std::string_view line) {
  for (size_t i = 0; i + 3 <= line.size(); ++i) {
    if (!format_text::equals_ascii_nocase(line.substr(i, 3), "ME7")) continue;
    std::string_view rest = line.substr(i + 3);
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '_' || rest.front() == ' ')) rest.remove_prefix(1);
    if (format_text::equals_ascii_nocase(rest.substr(0, 6), "Logger")) return true;
  }
  return false;
}

bool first_field_is(const std::vector<Field>& f, std::string_view word) {
  return !f.empty() && format_text::equals_ascii_nocase(f[0].text, word);
}

// A data row starts with its time stamp: a digit, a sign or a point.
bool looks_like_row(std::string_view first) {
  if (first.empty()) return false;
  const char c = first.front();
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

}  // namespace

FormatOutcome convert_me7_logger(std::string_view bytes) {
  using format_text::refused;
  const std::string_view text = format_text::without_utf8_bom(bytes);
  TextLines lines(text, LineEnds::lf);
  std::string_view line;
  std::vector<Field> names;
  bool signed_preamble = false;
  bool names_found = false;
  for (int i = 0; i < kHeaderSearchLines && lines.next(line); ++i) {
    if (has_logger_name(line)) signed_preamble = true;
    format_text::split_fields(line, ',', names);
    if (first_field_is(names, "TimeStamp")) {
      names_found = true;
      break;
    }
  }
  if (!names_found) {
    if (!signed_preamble) return {};
    if (lines.done()) {
      return refused(LogFormat::me7_logger, FormatFault::truncated,
                     VT_TR("LogLine", "Журнал ME7 Logger обрывается до строки имён переменных."));
    }
    return refused(LogFormat::me7_logger, FormatFault::no_header,
                   VT_TR("LogLine", "В журнале ME7 Logger нет строки имён переменных (TimeStamp, ...)."));
  }

  std::vector<Field> units;
  std::vector<Field> aliases;
  std::string_view units_line;
  std::string_view aliases_line;
  const bool have_units = lines.next(units_line);
  const bool have_aliases = have_units && lines.next(aliases_line);
  if (have_units) format_text::split_fields(units_line, ',', units);
  if (have_aliases) format_text::split_fields(aliases_line, ',', aliases);
  const bool shaped = have_aliases && first_field_is(units, "sec.ms") && !aliases.empty() && aliases[0].quoted;
  if (!signed_preamble && !(shaped && format_text::equals_ascii_nocase(aliases[0].text, "TIME"))) return {};
  if (!have_aliases) {
    return refused(LogFormat::me7_logger, FormatFault::truncated,
                   VT_TR("LogLine", "Журнал ME7 Logger обрывается в строках заголовка."));
  }
  if (aliases.empty() || !aliases[0].quoted) {
    return refused(LogFormat::me7_logger, FormatFault::no_header,
                   VT_TR("LogLine", "В журнале ME7 Logger за строками имён и единиц нет строки псевдонимов в "
                                    "кавычках."));
  }

  while (!names.empty() && names.back().text.empty()) names.pop_back();
  // A table holds at most MAX_FIELDS fields; variables past them are left out.
  const size_t columns = std::min(names.size(), static_cast<size_t>(MAX_FIELDS));
  const size_t dropped = names.size() - columns;

  std::string out;
  out.reserve(text.size() + 64 * columns);
  for (size_t c = 0; c < columns; ++c) {
    if (c > 0) out.push_back('\t');
    if (c == 0) {
      out += "Время (с)";
      continue;
    }
    format_text::append_field(out, names[c]);
    const Field alias = c < aliases.size() ? aliases[c] : Field{};
    const std::string_view alias_text = format_text::trim(alias.text);
    if (!alias_text.empty() && alias_text != names[c].text) {
      out.push_back(' ');
      format_text::append_field(out, Field{alias_text, alias.quoted});
    }
    const std::string_view unit = c < units.size() ? format_text::trim(units[c].text) : std::string_view{};
    if (!unit.empty()) {
      out += " (";
      format_text::append_field(out, Field{unit, units[c].quoted});
      out.push_back(')');
    }
  }
  out.push_back('\n');

  std::vector<Field> row;
  row.reserve(columns + 1);
  int32_t skipped = 0;
  while (lines.next(line)) {
    if (format_text::trim(line).empty()) continue;
    format_text::split_fields(line, ',', row);
    if (!looks_like_row(row[0].text)) {
      ++skipped;
      continue;
    }
    for (size_t c = 0; c < columns; ++c) {
      if (c > 0) out.push_back('\t');
      if (c < row.size()) format_text::append_field(out, row[c]);
    }
    out.push_back('\n');
  }

  FormatOutcome outcome = format_text::converted(LogFormat::me7_logger, std::move(out));
  if (skipped > 0)
    outcome.table.notes.push_back(msg(VT_TR("LogLine", "Строк без отметки времени пропущено: %1"), skipped));
  if (dropped > 0) {
    outcome.table.notes.push_back(msg(VT_TR("LogLine", "Переменных сверх %1 отброшено: %2"), MAX_FIELDS, dropped));
  }
  return outcome;
}

}  // namespace veltaro
