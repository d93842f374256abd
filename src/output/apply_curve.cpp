/*
 * Applies a grid of percentage changes to a pasted two-column curve of injection times and
 * multipliers, and gives back the same text with only the changed multipliers rewritten. The text
 * is parsed into points that remember where each multiplier stands, each point's change is
 * interpolated from the grid, and the result is spliced together from the untouched bytes and the
 * new numbers. This works only while all offsets count from the start of the text the caller
 * passed. Faults in the options or the curve end the run with a failure before the grid is looked
 * at.
 */
#include "output/apply_curve.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/code_texts.h"
#include "core/text.h"

namespace veltaro {

namespace {

// Each code beside its texts, in the order of the codes; a code with several
// texts has a row for each, in the order of their variants.
constexpr CodeText<CurveError> kCurveErrorTexts[] = {
    {CurveError::none, {}},
    {CurveError::too_few_points, VT_TR("LogLine", "В кривой меньше двух точек: нужно от %1 до %2.")},
    {CurveError::too_many_points, VT_TR("LogPhrase", "в кривой больше %1 точек.")},
    {CurveError::empty_line, VT_TR("LogPhrase", "пустая строка внутри кривой.")},
    {CurveError::field_count, VT_TR("LogPhrase", "полей %1, а нужно 2: время впрыска и множитель.")},
    {CurveError::not_a_number, VT_TR("LogPhrase", "время впрыска - не число: \"%1\".")},
    {CurveError::not_a_number, VT_TR("LogPhrase", "множитель - не число: \"%1\".")},
    {CurveError::times_not_increasing, VT_TR("LogPhrase", "время впрыска не возрастает.")},
    {CurveError::bad_options, VT_TR("LogLine", "Доля изменения должна быть больше 0 и не больше 1.")},
    {CurveError::bad_options, VT_TR("LogLine", "Предел изменения не может быть меньше 0.")},
    {CurveError::bad_options, VT_TR("LogLine", "Минимум записей не может быть меньше 0.")},
};

static_assert(texts_paired(kCurveErrorTexts, kCurveErrorCount),
              "every curve error stands beside its own texts, in the order of the codes");

// A stop at a line of the pasted curve: "Строка N: <what>".
Failure line_failure(CurveError code, int line, int field, Message what) {
  return curve_failure(code, msg(VT_TR("LogLine", "Строка %1: %2"), line, std::move(what)), line, field);
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Holds offsets rather than a view, because the place of a multiplier in the whole text is needed
// later to replace it. The text passed to its methods must be the one the offsets were taken from.
struct Span {
  size_t begin, end;
  std::string_view of(std::string_view text) const { return text.substr(begin, end - begin); }
  bool blank(std::string_view text) const {
    const std::string_view s = of(text);
    // True for an empty span as well, so a line with no characters counts as blank.
    return std::all_of(s.begin(), s.end(), is_blank);
  }
};

// Lines as [begin, end) of the text, their LF or CR LF left out; blank lines
// at the end dropped. A UTF-8 byte-order mark that a text editor saved first is
// no part of line 1 (and is copied to the result like the other bytes).
std::vector<Span> split_lines(std::string_view text) {
  std::vector<Span> lines;
  TextLines reader(text.substr(text.starts_with("\xEF\xBB\xBF") ? 3 : 0), LineEnds::lf);
  for (std::string_view line; reader.next(line);) {
    // Measured from the start of the whole text, not from what the reader was given: after a
    // byte-order mark the first line begins at 3.
    const auto begin = static_cast<size_t>(line.data() - text.data());
    lines.push_back({begin, begin + line.size()});
  }
  while (!lines.empty() && lines.back().blank(text)) lines.pop_back();
  return lines;
}

// A TAB or ';' separates at every occurrence (an empty field counts); blanks
// separate in runs, and blanks at either end separate nothing.
std::vector<Span> split_fields(std::string_view text, Span line, char separator) {
  std::vector<Span> fields;
  if (separator != ' ') {
    size_t start = line.begin;
    for (size_t i = line.begin; i < line.end; ++i) {
      if (text[i] != separator) continue;
      fields.push_back({start, i});
      start = i + 1;
    }
    // The last field runs to the end of the line even when nothing is left, so "2,5;" gives two
    // fields, the second empty, and "2,5;1,10;" gives three.
    fields.push_back({start, line.end});
    return fields;
  }
  size_t i = line.begin;
  for (;;) {
    while (i < line.end && is_blank(text[i])) ++i;
    if (i == line.end) break;
    const size_t start = i;
    while (i < line.end && !is_blank(text[i])) ++i;
    fields.push_back({start, i});
  }
  return fields;
}

// Only the first line decides, and a TAB wins over ';'. A ';' curve with a later line "3 1,1"
// therefore gets one field there and is refused for its field count.
char find_separator(std::string_view first_line) {
  if (first_line.find('\t') != std::string_view::npos) return '\t';
  if (first_line.find(';') != std::string_view::npos) return ';';
  return ' ';
}

// The record-weighted mean of one row's cells that count.
struct RowMean {
  double sum_w = 0, sum_wv = 0;
  int32_t records = 0;
  bool dropped = false;  // a cell with a value fell below the minimum of records
};

// Cells lie row by row, so a cell's index is row * cols + col. Each value weighs as much as its
// records, or 1 when the grid has no records: 4 on 10 records and 10 on 20 give (40 + 200) / 30 =
// 8. With a minimum of 15 the first cell drops out and the mean is 10. A row with nothing left has
// sum_w 0, which the caller must check before dividing.
RowMean row_mean(const ChangeGrid& grid, size_t row, int32_t min_records) {
  RowMean m;
  const size_t cols = grid.speeds.size();
  for (size_t col = 0; col < cols; ++col) {
    const size_t cell = row * cols + col;
    const double v = grid.change[cell];
    // A cell without a value is skipped before the records are looked at, so it does not set
    // `dropped`.
    if (std::isnan(v)) continue;
    double w = 1;
    if (!grid.records.empty()) {
      const int32_t n = grid.records[cell];
      // A value on no record at all carries no weight either way.
      if (n <= 0 || n < min_records) {
        m.dropped = true;
        continue;
      }
      w = n;
      m.records += n;
    }
    m.sum_w += w;
    m.sum_wv += w * v;
  }
  return m;
}

}  // namespace

int CurveCounts::of(CurveStatus status) const {
  switch (status) {
    case CurveStatus::changed: return changed;
    case CurveStatus::no_value: return no_value;
    case CurveStatus::no_value_near: return no_value_near;
    case CurveStatus::few_records: return few_records;
    case CurveStatus::outside_grid: return outside_grid;
  }
  // Reached only by a value outside the enum.
  return 0;
}

// Stops at the first fault, naming its line from 1 and, where one field is to blame, that field as
// 1 or 2. An empty text passes through the loop untouched and ends as too few points.
CurveParseResult parse_multiplier_curve(std::string_view text) {
  MultiplierCurve curve;
  const std::vector<Span> lines = split_lines(text);
  if (!lines.empty()) curve.separator = find_separator(lines[0].of(text));
  for (size_t l = 0; l < lines.size(); ++l) {
    const int line_no = static_cast<int>(l) + 1;
    const Span line = lines[l];
    if (line.blank(text))
      return line_failure(CurveError::empty_line, line_no, 0, curve_error_text(CurveError::empty_line));
    // Tested before the line is read, so the failure names the first line beyond the maximum
    // whatever that line holds.
    if (curve.points.size() == static_cast<size_t>(kCurveMaxPoints))
      return line_failure(CurveError::too_many_points, line_no, 0,
                          msg(curve_error_text(CurveError::too_many_points), kCurveMaxPoints));
    const std::vector<Span> fields = split_fields(text, line, curve.separator);
    if (fields.size() != 2)
      return line_failure(CurveError::field_count, line_no, 0, msg(curve_error_text(CurveError::field_count), fields.size()));
    CurvePoint p;
    p.line = line_no;
    MapCell time;
    if (!read_number(fields[0].of(text), time))
      return line_failure(CurveError::not_a_number, line_no, 1,
                          msg(curve_error_text(CurveError::not_a_number, 0), fields[0].of(text)));
    if (!read_number(fields[1].of(text), p.multiplier))
      return line_failure(CurveError::not_a_number, line_no, 2,
                          msg(curve_error_text(CurveError::not_a_number, 1), fields[1].of(text)));
    p.time = time.value;
    p.time_text = std::string(fields[0].of(text).substr(time.offset, time.length));
    // read_number saw only the field, so its offset counts from the field's start; adding the
    // field's own start makes it an offset in the whole text, as the splicing needs.
    p.multiplier.offset += fields[1].begin;
    // Equal times are refused too, and the negated test also refuses a time that does not compare.
    if (!curve.points.empty() && !(p.time > curve.points.back().time))
      return line_failure(CurveError::times_not_increasing, line_no, 1,
                          curve_error_text(CurveError::times_not_increasing));
    curve.points.push_back(std::move(p));
  }
  if (curve.points.size() < static_cast<size_t>(kCurveMinPoints))
    return curve_failure(CurveError::too_few_points,
                         msg(curve_error_text(CurveError::too_few_points), kCurveMinPoints, kCurveMaxPoints));
  return curve;
}

// Takes the mean of each of the two grid rows around the time and interpolates between them by
// distance. A grid that is empty or whose arrays disagree in size gives the default result, before
// any cell is indexed.
CurveChange curve_change_at(const ChangeGrid& grid, double time, int32_t min_records) {
  CurveChange out;
  const size_t rows = grid.times.size(), cols = grid.speeds.size();
  if (rows == 0 || cols == 0 || grid.change.size() != rows * cols ||
      (!grid.records.empty() && grid.records.size() != rows * cols))
    return out;
  time = on_grid_point(grid.times, time);
  // Nothing is extrapolated beyond the first and last row. Written negated so that a NaN time also
  // ends here instead of reaching the row search.
  if (!(time >= grid.times.front() && time <= grid.times.back())) {
    out.status = CurveStatus::outside_grid;
    return out;
  }
  // The last row at or below the time. The range test above makes sure at least the first row
  // qualifies, so the subtraction cannot wrap below zero.
  const size_t i = static_cast<size_t>(std::upper_bound(grid.times.begin(), grid.times.end(), time) - grid.times.begin()) - 1;
  // With rows at 2 and 4 and a time of 2.5, a is 0.25 and the rows weigh 0.75 and 0.25. On the
  // last row a is 0, so the row after it gets no weight and is skipped before it is read.
  const double a = i + 1 < rows ? (time - grid.times[i]) / (grid.times[i + 1] - grid.times[i]) : 0.0;
  const std::pair<size_t, double> around[2] = {{i, 1 - a}, {i + 1, a}};
  double sum_w = 0, sum_wv = 0;
  bool dropped = false;
  for (const auto& [row, w] : around) {
    if (!(w > 0)) continue;  // on a row: the far one plays no part
    const RowMean m = row_mean(grid, row, min_records);
    // A row whose every value dropped out for its records; one that kept some
    // has a value, and a point refused beside it lies nearer a row without.
    if (!(m.sum_w > 0)) {
      dropped = dropped || m.dropped;
      continue;
    }
    sum_w += w;
    // Rows count by their distance to the time, not by their records: means of 4 and 8 with
    // weights 0.75 and 0.25 give 5.
    sum_wv += w * (m.sum_wv / m.sum_w);
    out.records += m.records;
  }
  // As on a map: the rows with values must carry at least half of the weight.
  if (sum_w >= kValuedShare) {
    out.status = CurveStatus::changed;
    // Dividing by the weight found lets a lone row give its full value: a mean of 4 at weight 0.75
    // stays 4 and does not shrink to 3.
    out.change = sum_wv / sum_w;
  } else {
    // Dropped cells are named first, even when the other row had a value; otherwise a value too
    // far away is told apart from none at all. The records are cleared since they back no change.
    out.status = dropped ? CurveStatus::few_records : sum_w > 0 ? CurveStatus::no_value_near : CurveStatus::no_value;
    out.records = 0;
  }
  return out;
}

// Walks the points in the order of the text, copying what lies between the changed multipliers
// byte for byte, so separators, line ends and times come out as they were pasted.
Outcome<CurveResult> apply_change_to_curve(std::string_view text, const ChangeGrid& grid, const ApplyOptions& options) {
  if (std::optional<Failure> fault = options_fault(options)) {
    // The same texts as the map's; the code the curve's own.
    fault->code = FailureCode::curve_refused;
    fault->area_code = static_cast<uint8_t>(CurveError::bad_options);
    return std::move(*fault);
  }
  CurveParseResult parsed = parse_multiplier_curve(text);
  if (!parsed.ok()) return parsed.failure();
  CurveResult out;
  out.curve = std::move(parsed.value());
  out.points.resize(out.curve.points.size());
  size_t copied = 0;  // text up to here is in out.text
  for (size_t k = 0; k < out.curve.points.size(); ++k) {
    const CurvePoint& point = out.curve.points[k];
    const MapCell& cell = point.multiplier;
    CurvePointResult& p = out.points[k];
    p.line = point.line;
    p.time = point.time;
    p.time_text = point.time_text;
    // Old and new start out equal, so a point that gets no change already reports its own
    // multiplier and text.
    p.old_multiplier = p.new_multiplier = cell.value;
    p.old_text = p.new_text = std::string(text.substr(cell.offset, cell.length));
    const CurveChange change = curve_change_at(grid, point.time, options.min_records);
    p.status = change.status;
    p.records = change.records;
    // `copied` stays where it is, so this point's multiplier goes out with the next stretch of
    // untouched text.
    if (change.status != CurveStatus::changed) continue;
    p.change = change.change;
    // A change of 8 % at a fraction of 0.5 becomes 4 %, and a limit of 3 cuts that to 3 %. A
    // multiplier of 1,10 then becomes 1.133 and is written as 1,13.
    p.applied = options.fraction * change.change;
    if (options.limit && std::fabs(p.applied) > *options.limit) {
      p.applied = std::clamp(p.applied, -*options.limit, *options.limit);
      p.limited = true;
    }
    // A zero change writes nothing new: the old text stays as it was written.
    if (p.applied != 0) {
      p.new_multiplier = cell.value * (1 + p.applied / 100);
      // Keeps the decimals and the decimal mark of the old number, with a comma where it had no
      // mark. Only the text is rounded; new_multiplier keeps the full value.
      p.new_text = format_fixed(p.new_multiplier, cell.decimals, cell.mark ? cell.mark : ',');
    }
    out.text.append(text.substr(copied, cell.offset - copied));
    out.text += p.new_text;
    copied = cell.offset + cell.length;
  }
  // The rest after the last changed multiplier, or the whole text when no point changed.
  out.text.append(text.substr(copied));
  for (const CurvePointResult& p : out.points) {
    switch (p.status) {
      case CurveStatus::changed: ++out.counts.changed; break;
      case CurveStatus::no_value: ++out.counts.no_value; break;
      case CurveStatus::no_value_near: ++out.counts.no_value_near; break;
      case CurveStatus::few_records: ++out.counts.few_records; break;
      case CurveStatus::outside_grid: ++out.counts.outside_grid; break;
    }
    // Counted besides the status, as a limited point is also a changed one.
    if (p.limited) ++out.counts.limited;
  }
  return out;
}

MessageKey curve_status_text(CurveStatus status) {
  switch (status) {
    case CurveStatus::changed: return VT_TR("LogPhrase", "изменён");
    case CurveStatus::no_value: return VT_TR("LogPhrase", "нет значений");
    case CurveStatus::no_value_near: return VT_TR("LogPhrase", "нет значений вокруг");
    case CurveStatus::few_records: return VT_TR("LogPhrase", "мало записей");
    case CurveStatus::outside_grid: return VT_TR("LogPhrase", "вне сетки расчёта");
  }
  return {};
}

std::vector<Message> curve_report_lines(const CurveResult& result, int32_t min_records) {
  std::vector<Message> lines;
  // The order of the report lines; a reason that met no point gets no line.
  for (const CurveStatus reason :
       {CurveStatus::no_value, CurveStatus::no_value_near, CurveStatus::few_records, CurveStatus::outside_grid}) {
    const int n = result.counts.of(reason);
    if (n == 0) continue;
    Message why = curve_status_text(reason);
    if (reason == CurveStatus::few_records) why = msg(VT_TR("LogPhrase", "%1 (меньше %2)"), std::move(why), min_records);
    lines.push_back(msg(VT_TR("LogLine", "Точек без изменения, %1: %2"), std::move(why), n));
  }
  if (result.counts.limited > 0)
    lines.push_back(msg(VT_TR("LogLine", "Точек, где изменение ограничено пределом: %1"), result.counts.limited));
  return lines;
}

MessageKey curve_error_text(CurveError code, int variant) {
  return code_text<CurveError>(kCurveErrorTexts, code, variant);
}

Failure curve_failure(CurveError code, Message message, int line, int field) {
  return area_failure(FailureCode::curve_refused, code, std::move(message), line, field);
}

// One row per point, tab-separated, in the Russian source texts. The decimal separator applies to
// the two percentage columns alone, since the time and both multipliers are shown as their texts
// stand. A point without a change shows "-" for its percentages and records.
std::string format_curve_table(const CurveResult& result, char decimal_separator) {
  std::string s = "Время, мс\tБыло\tИзменение, %\tПрименено, %\tСтало\tЗаписей\tСостояние\n";
  for (const CurvePointResult& p : result.points) {
    const bool changed = p.status == CurveStatus::changed;
    s += p.time_text;
    s += '\t';
    s += p.old_text;
    s += '\t';
    if (changed) append_fixed(s, p.change, 2, decimal_separator); else s += '-';
    s += '\t';
    if (changed) append_fixed(s, p.applied, 2, decimal_separator); else s += '-';
    s += '\t';
    s += p.new_text;
    s += '\t';
    s += changed ? std::to_string(p.records) : std::string("-");
    s += '\t';
    s += curve_status_text(p.status).source;
    if (p.limited) {
      s += ", ";
      s += kCurveLimitText.source;
    }
    s += '\n';
  }
  return s;
}

}  // namespace veltaro
