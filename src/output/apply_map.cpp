#include "output/apply_map.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/state.h"
#include "core/text.h"

namespace veltaro {

namespace {

constexpr std::string_view kMapPrefix = "Карта контроллера: ";

ApplyFailure failure(ApplyError type, int line, int field, std::string message) {
  return {type, line, field, std::move(message)};
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool has_digit(std::string_view text) { return std::any_of(text.begin(), text.end(), is_digit); }

// Lines as [begin, end) of the text, their LF or CR LF left out.
struct Span {
  size_t begin, end;
  std::string_view of(std::string_view text) const { return text.substr(begin, end - begin); }
};

std::vector<Span> split_lines(std::string_view text) {
  std::vector<Span> lines;
  size_t pos = 0;
  for (;;) {
    const size_t lf = text.find('\n', pos);
    const size_t end = lf == std::string_view::npos ? text.size() : lf;
    const size_t content_end = end > pos && text[end - 1] == '\r' ? end - 1 : end;
    lines.push_back({pos, content_end});
    if (lf == std::string_view::npos) break;
    pos = lf + 1;
  }
  while (!lines.empty() && lines.back().begin == lines.back().end) lines.pop_back();
  return lines;
}

std::vector<Span> split_fields(std::string_view text, Span line, char separator) {
  std::vector<Span> fields;
  size_t start = line.begin;
  for (size_t i = line.begin; i < line.end; ++i) {
    if (text[i] != separator) continue;
    fields.push_back({start, i});
    start = i + 1;
  }
  fields.push_back({start, line.end});
  return fields;
}

// A point of line 1 or of column 1: a number, or the failure naming it.
bool read_point(std::string_view text, Span field, int line, int field_no, double& value, std::vector<std::string>& texts,
                ApplyFailure& fail) {
  MapCell cell;
  if (read_number(field.of(text), cell)) {
    value = cell.value;
    texts.emplace_back(field.of(text).substr(cell.offset, cell.length));
    return true;
  }
  const std::string shown(field.of(text));
  fail = line == 1 ? failure(ApplyError::not_a_number, line, field_no,
                             std::string(kMapPrefix) + "точка оборотов в поле " + std::to_string(field_no) +
                                 " первой строки - не число: \"" + shown + "\".")
                   : failure(ApplyError::not_a_number, line, field_no,
                             std::string(kMapPrefix) + "точка времени впрыска в строке " + std::to_string(line) +
                                 " - не число: \"" + shown + "\".");
  return false;
}

// Index i of the bracketing pair i, i+1 and the share a of the way from point
// i to point i+1, x clamped to the points. At the last point (or with a single
// point) i is the last index and a is 0: there is no far neighbour.
size_t bracket(const std::vector<double>& points, double x, double& a) {
  x = std::clamp(x, points.front(), points.back());
  const size_t i = static_cast<size_t>(std::upper_bound(points.begin(), points.end(), x) - points.begin()) - 1;
  a = i + 1 < points.size() ? (x - points[i]) / (points[i + 1] - points[i]) : 0.0;
  return i;
}

}  // namespace

bool read_number(std::string_view field, MapCell& cell) {
  size_t first = 0, last = field.size();
  while (first < last && field[first] == ' ') ++first;
  while (last > first && field[last - 1] == ' ') --last;
  const std::string_view body = field.substr(first, last - first);
  cell = MapCell{};
  cell.offset = first;
  cell.length = body.size();
  cell.value = text_to_float(field);
  size_t i = 0;
  if (i < body.size() && body[i] == '-') ++i;
  int digits = 0, after_mark = 0;
  char mark = 0;
  for (; i < body.size(); ++i) {
    const char c = body[i];
    if (is_digit(c)) {
      ++digits;
      if (mark) ++after_mark;
    } else if ((c == ',' || c == '.') && !mark) {
      mark = c;
    } else {
      return false;
    }
  }
  if (digits == 0) return false;
  cell.number = true;
  cell.decimals = after_mark;
  cell.mark = mark;
  return true;
}

ControllerMapResult parse_controller_map(std::string_view text) {
  ControllerMapResult out;
  ControllerMap& map = out.map;
  const std::vector<Span> lines = split_lines(text);
  if (lines.empty()) {
    out.failure = failure(ApplyError::too_few_speeds, 1, 0,
                          std::string(kMapPrefix) + "в первой строке меньше двух точек оборотов.");
    return out;
  }
  map.separator = lines[0].of(text).find('\t') != std::string_view::npos ? '\t' : ';';

  const std::vector<Span> head = split_fields(text, lines[0], map.separator);
  if (head.size() < 3) {
    out.failure = failure(ApplyError::too_few_speeds, 1, 0,
                          std::string(kMapPrefix) + "в первой строке меньше двух точек оборотов.");
    return out;
  }
  for (size_t k = 1; k < head.size(); ++k) {
    double speed = 0;
    const int field_no = static_cast<int>(k) + 1;
    if (!read_point(text, head[k], 1, field_no, speed, map.speed_texts, out.failure)) return out;
    if (!map.speeds.empty() && !(speed > map.speeds.back())) {
      out.failure = failure(ApplyError::speeds_not_increasing, 1, field_no,
                            std::string(kMapPrefix) + "точки оборотов не возрастают (поле " +
                                std::to_string(field_no) + " первой строки).");
      return out;
    }
    map.speeds.push_back(speed);
  }
  if (lines.size() < 3) {
    out.failure = failure(ApplyError::too_few_times, 0, 0,
                          std::string(kMapPrefix) + "меньше двух строк с точками времени впрыска.");
    return out;
  }

  for (size_t l = 1; l < lines.size(); ++l) {
    const int line_no = static_cast<int>(l) + 1;
    const std::vector<Span> fields = split_fields(text, lines[l], map.separator);
    if (fields.size() != head.size()) {
      out.failure = failure(ApplyError::field_count, line_no, 0,
                            std::string(kMapPrefix) + "в строке " + std::to_string(line_no) + " полей " +
                                std::to_string(fields.size()) + ", а в первой строке " +
                                std::to_string(head.size()) + ".");
      return out;
    }
    double time = 0;
    if (!read_point(text, fields[0], line_no, 1, time, map.time_texts, out.failure)) return out;
    if (!map.times.empty() && !(time > map.times.back())) {
      out.failure = failure(ApplyError::times_not_increasing, line_no, 1,
                            std::string(kMapPrefix) + "точки времени впрыска не возрастают (строка " +
                                std::to_string(line_no) + ").");
      return out;
    }
    map.times.push_back(time);
    for (size_t k = 1; k < fields.size(); ++k) {
      MapCell cell;
      read_number(fields[k].of(text), cell);
      cell.offset += fields[k].begin;
      map.cells.push_back(cell);
    }
  }
  return out;
}

ChangeGridResult change_grid(const State& state) {
  ChangeGridResult out;
  const Evidence& ev = state.evidence;
  const Axis& axis = state.axis;
  const MapTable& kor = state.fields.g_kor;
  const int cols = axis.ob_count, rows = axis.vpr_count;
  if (ev.method < 0 || cols < 1 || rows < 1 || kor.col_count() != cols + 1 || kor.row_count() != rows + 1 ||
      ev.n_kor.col_count() != cols + 1 || ev.n_kor.row_count() != rows + 1) {
    out.failure = failure(ApplyError::no_run, 0, 0, "Нет завершённого расчёта: сначала выполните расчёт.");
    return out;
  }
  ChangeGrid& g = out.grid;
  for (int i = 0; i < rows; ++i) g.times.push_back(axis.vpr_points[i]);
  for (int j = 0; j < cols; ++j) g.speeds.push_back(axis.ob_points[j]);
  const auto increasing = [](const std::vector<double>& p) {
    return std::adjacent_find(p.begin(), p.end(), [](double x, double y) { return !(y > x); }) == p.end();
  };
  if (!increasing(g.times) || !increasing(g.speeds)) {
    out.failure = failure(ApplyError::axis_not_increasing, 0, 0,
                          "Точки осей расчёта не возрастают строго: перенести изменение нельзя.");
    return out;
  }
  const bool averages = ev.method == method_avg_vpr || ev.method == method_avg_map;
  const CountTable& counts = averages ? ev.n_gaz : ev.n_kor;
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) {
      const std::string_view text = kor.cell(j + 1, i + 1);
      g.change.push_back(has_digit(text) ? text_to_float(text) : std::numeric_limits<double>::quiet_NaN());
      g.records.push_back(counts.at(j + 1, i + 1));
    }
  return out;
}

PointChange interpolate_change(const ChangeGrid& grid, double time, double speed, int32_t min_records) {
  PointChange out;
  if (grid.times.empty() || grid.speeds.empty()) return out;
  double a = 0, b = 0;
  const size_t i = bracket(grid.times, time, a);
  const size_t j = bracket(grid.speeds, speed, b);
  const size_t cols = grid.speeds.size();
  const double w[4] = {(1 - a) * (1 - b), a * (1 - b), (1 - a) * b, a * b};
  const size_t r[4] = {i, i + 1, i, i + 1};
  const size_t c[4] = {j, j, j + 1, j + 1};
  double sum_w = 0, sum_wv = 0;
  bool too_few = false;
  for (int k = 0; k < 4; ++k) {
    if (!(w[k] > 0)) continue;  // also the far neighbour past an end
    const size_t cell = r[k] * cols + c[k];
    const double v = grid.change[cell];
    if (std::isnan(v)) continue;
    if (min_records > 0 && !grid.records.empty() && grid.records[cell] < min_records) {
      too_few = true;
      continue;
    }
    sum_w += w[k];
    sum_wv += w[k] * v;
  }
  if (sum_w > 0) {
    out.status = PointStatus::changed;
    out.change = sum_wv / sum_w;
  } else {
    out.status = too_few ? PointStatus::few_records : PointStatus::no_value;
  }
  return out;
}

ApplyResult apply_change_map(std::string_view text, const ChangeGrid& grid, const ApplyOptions& options) {
  ApplyResult out;
  if (!(options.fraction > 0 && options.fraction <= 1)) {
    out.failure = failure(ApplyError::bad_options, 0, 0, "Доля изменения должна быть больше 0 и не больше 1.");
    return out;
  }
  if (options.limit && !(*options.limit >= 0)) {
    out.failure = failure(ApplyError::bad_options, 0, 0, "Предел изменения не может быть меньше 0.");
    return out;
  }
  if (options.min_records < 0) {
    out.failure = failure(ApplyError::bad_options, 0, 0, "Минимум записей не может быть меньше 0.");
    return out;
  }
  ControllerMapResult parsed = parse_controller_map(text);
  if (!parsed.ok()) {
    out.failure = std::move(parsed.failure);
    return out;
  }
  out.map = std::move(parsed.map);
  const ControllerMap& map = out.map;
  const size_t cols = map.speeds.size();
  out.points.resize(map.cells.size());
  size_t copied = 0;  // text up to here is in out.text
  for (size_t k = 0; k < map.cells.size(); ++k) {
    const MapCell& cell = map.cells[k];
    AppliedPoint& p = out.points[k];
    p.old_text = std::string(text.substr(cell.offset, cell.length));
    p.new_text = p.old_text;
    if (!cell.number) {
      p.status = PointStatus::not_number;
      continue;
    }
    const PointChange change = interpolate_change(grid, map.times[k / cols], map.speeds[k % cols], options.min_records);
    p.status = change.status;
    if (change.status != PointStatus::changed) continue;
    p.change = change.change;
    p.applied = options.fraction * change.change;
    if (options.limit && std::fabs(p.applied) > *options.limit) {
      p.applied = std::clamp(p.applied, -*options.limit, *options.limit);
      p.limited = true;
    }
    // A zero change writes nothing new: the old text stays as it was written.
    if (p.applied != 0) p.new_text = format_fixed(cell.value * (1 + p.applied / 100), cell.decimals, cell.mark ? cell.mark : ',');
    out.text.append(text.substr(copied, cell.offset - copied));
    out.text += p.new_text;
    copied = cell.offset + cell.length;
  }
  out.text.append(text.substr(copied));
  return out;
}

}  // namespace veltaro
