// VCDS measuring-block logs, in either of the two shapes VCDS has written.
//
// Classic: date line, ECU line, blank line, group line (",Group A:,'002,...")
// then names, a time-label line (",TIME,,,,,TIME,...") and units
// ("Marker,STAMP, /min,..."), then rows. Newer: date line, ECU line, group
// line (",,G004,F0,..."), blank line, a label line ("Marker,TIME,Loc. ...,TIME"),
// names (",STAMP,Engine speed,STAMP,..."), units, rows.
//
// Each group (classic) or each value (newer) has a time column of its own.
// The time columns are those whose label equals the label of column 1 in the
// time-label line, so localised files (CZAS, ZEIT) are read alike. The first
// time column becomes the table's time, the other time columns and the marker
// column are left out. Names are kept in the language they were written in;
// bytes that are not UTF-8 are read as Windows-1252, or Windows-1250 when that
// is the charset chosen (Polish VCDS).
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/text.h"
#include "import/charset.h"
#include "import/format_text.h"
#include "import/log_format.h"

namespace veltaro {
namespace {

using format_text::Field;

enum class Shape : uint8_t { none, classic, newer };

// ",Group A:,'002" (any language: a label ending in ':' and a quoted number).
bool is_classic_group_line(const std::vector<Field>& f) {
  return f.size() >= 3 && f[0].text.empty() && !f[1].text.empty() && f[1].text.back() == ':' &&
         !f[2].text.empty() && f[2].text.front() == '\'';
}

// ",,G004,F0": a letter and digits in the third field.
bool is_newer_group_line(const std::vector<Field>& f) {
  if (f.size() < 3 || !f[0].text.empty() || !f[1].text.empty()) return false;
  const std::string_view g = f[2].text;
  if (g.size() < 2 || g.front() < 'A' || g.front() > 'Z') return false;
  for (size_t i = 1; i < g.size(); ++i) {
    if (g[i] < '0' || g[i] > '9') return false;
  }
  return true;
}

FormatOutcome convert_text(std::string_view text) {
  using format_text::refused;
  // The date line, the ECU line and the group line come first; the header
  // ends by line 8 in either shape.
  constexpr size_t kHeadLines = 8;
  std::array<std::string_view, kHeadLines> head{};
  TextLines lines(text, LineEnds::lf);
  size_t got = 0;
  while (got < kHeadLines && lines.next(head[got])) ++got;

  std::vector<Field> f;
  Shape shape = Shape::none;
  size_t group = 0;
  for (size_t g = 1; g + 1 < got && g <= 4 && shape == Shape::none; ++g) {
    format_text::split_fields(head[g], ',', f);
    if (is_classic_group_line(f) && format_text::trim(head[g - 1]).empty()) {
      shape = Shape::classic;
      group = g;
    } else if (is_newer_group_line(f) && format_text::trim(head[g + 1]).empty()) {
      shape = Shape::newer;
      group = g;
    }
  }
  if (shape == Shape::none || format_text::trim(head[0]).empty()) return {};

  // Classic: names, time labels, units. Newer: (blank), labels, names, units.
  const size_t names_at = shape == Shape::classic ? group + 1 : group + 3;
  const size_t labels_at = group + 2;
  const size_t units_at = shape == Shape::classic ? group + 3 : group + 4;
  if (units_at >= got) {
    return refused(LogFormat::vcds, FormatFault::truncated,
                   VT_TR("LogLine", "Журнал VCDS обрывается в строках заголовка."));
  }
  std::vector<Field> names;
  std::vector<Field> labels;
  std::vector<Field> units;
  format_text::split_fields(head[names_at], ',', names);
  format_text::split_fields(head[labels_at], ',', labels);
  format_text::split_fields(head[units_at], ',', units);
  const std::string_view time_label = labels.size() > 1 ? labels[1].text : std::string_view{};
  if (time_label.empty()) {
    return refused(LogFormat::vcds, FormatFault::no_header,
                   VT_TR("LogLine", "В журнале VCDS нет строки с метками столбцов времени."));
  }

  const size_t width = std::max({names.size(), labels.size(), units.size()});
  auto at = [](const std::vector<Field>& v, size_t i) { return i < v.size() ? v[i].text : std::string_view{}; };
  size_t time_column = 0;
  size_t dropped = 0;
  std::vector<size_t> value_columns;
  value_columns.reserve(width);
  for (size_t c = 1; c < width; ++c) {
    if (at(labels, c) == time_label) {
      if (time_column == 0) time_column = c;
      continue;
    }
    if (at(names, c).empty() && at(units, c).empty() && at(labels, c).empty()) continue;
    // A table holds at most MAX_FIELDS fields (the time and the values).
    if (value_columns.size() + 1 >= static_cast<size_t>(MAX_FIELDS)) {
      ++dropped;
      continue;
    }
    value_columns.push_back(c);
  }
  if (time_column == 0 || value_columns.empty()) {
    return refused(LogFormat::vcds, FormatFault::no_header,
                   VT_TR("LogLine", "В заголовке журнала VCDS нет столбцов значений."));
  }

  std::string out;
  out.reserve(text.size() + 32 * value_columns.size());
  out += "Время (с)";
  for (const size_t c : value_columns) {
    out.push_back('\t');
    const std::string_view name = at(names, c);
    const std::string_view unit = at(units, c);
    if (!name.empty()) {
      format_text::append_cell(out, name);
    } else {
      // A value without a name: the label VCDS gave its column, else its number.
      const std::string_view label = at(labels, c);
      if (!label.empty()) {
        format_text::append_cell(out, label);
      } else {
        // A caption of the converted table, read back by recognition and
        // listed as the log's own: data, not a message.
        out += "Столбец " + std::to_string(c + 1);
      }
    }
    if (!unit.empty()) {
      out += " (";
      format_text::append_cell(out, unit);
      out.push_back(')');
    }
  }
  out.push_back('\n');

  // The rows start after the units line: what the head array holds past it,
  // then the rest of the text.
  std::vector<Field> row;
  row.reserve(width + 1);
  auto add_row = [&](std::string_view line) {
    format_text::split_fields(line, ',', row);
    const std::string_view time = at(row, time_column);
    if (time.empty()) return;
    format_text::append_cell(out, time);
    for (const size_t c : value_columns) {
      out.push_back('\t');
      format_text::append_cell(out, at(row, c));
    }
    out.push_back('\n');
  };
  for (size_t i = units_at + 1; i < got; ++i) add_row(head[i]);
  std::string_view line;
  while (lines.next(line)) add_row(line);
  FormatOutcome outcome = format_text::converted(LogFormat::vcds, std::move(out));
  if (dropped > 0) {
    outcome.table.notes.push_back(msg(VT_TR("LogLine", "Значений сверх %1 отброшено: %2"), MAX_FIELDS - 1, dropped));
  }
  return outcome;
}

}  // namespace

FormatOutcome convert_vcds(std::string_view bytes, Charset charset) {
  const std::string_view text = format_text::without_utf8_bom(bytes);
  // The header's shape is ASCII in either encoding: only a file that has it
  // is looked at for its encoding.
  FormatOutcome outcome = convert_text(text);
  if (outcome.kind == FormatOutcome::Kind::not_this_format || is_utf8(text)) return outcome;
  return convert_text(charset == Charset::cp1250 ? cp1250_to_utf8(text) : cp1252_to_utf8(text));
}

FormatOutcome convert_vcds(std::string_view bytes) { return convert_vcds(bytes, Charset::cp1251); }

}  // namespace veltaro
