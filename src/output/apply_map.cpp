#include "output/apply_map.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/axis.h"
#include "core/value_grid.h"
#include "core/text.h"

namespace veltaro {

namespace {

constexpr std::string_view kMapPrefix = "Карта контроллера: ";

ApplyFailure failure(ApplyError type, int line, int field, std::string message) {
  return {type, line, field, std::move(message)};
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Lines as [begin, end) of the text, their LF or CR LF left out.
struct Span {
  size_t begin, end;
  std::string_view of(std::string_view text) const { return text.substr(begin, end - begin); }
};

std::vector<Span> split_lines(std::string_view text) {
  std::vector<Span> lines;
  TextLines reader(text, LineEnds::lf);
  for (std::string_view line; reader.next(line);) {
    const auto begin = static_cast<size_t>(line.data() - text.data());
    lines.push_back({begin, begin + line.size()});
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

}  // namespace

double on_grid_point(const std::vector<double>& points, double x) {
  // A few float steps: the run's points are floats read from text or summed
  // by the fill dialog, the pasted points doubles read from text.
  constexpr double hair = 8 * std::numeric_limits<float>::epsilon();
  const auto near = [&](double p) { return std::fabs(x - p) <= hair * std::max(1.0, std::fabs(p)); };
  const auto it = std::lower_bound(points.begin(), points.end(), x);
  if (it != points.end() && near(*it)) return *it;
  if (it != points.begin() && near(*(it - 1))) return *(it - 1);
  return x;
}

namespace {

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

AxisKind axis_kind(const std::vector<double>& points) {
  // A speed axis may start at 0 rpm; its points run into the hundreds and thousands.
  const auto speed = [](double v) { return v >= 0 && v <= 20000 && v == std::floor(v); };
  const auto time = [](double v) { return v >= 0 && v <= 50; };
  if (!points.empty() && points.back() >= 100 && std::all_of(points.begin(), points.end(), speed))
    return AxisKind::speeds;
  if (std::all_of(points.begin(), points.end(), time)) return AxisKind::times;
  return AxisKind::neither;
}

CellPlace cell_place(const ControllerMap& map, size_t k) {
  const size_t cols = map.speeds.size();
  if (cols == 0) return {};
  const int t = static_cast<int>(k / cols), s = static_cast<int>(k % cols);
  return map.transposed ? CellPlace{s + 2, t + 2} : CellPlace{t + 2, s + 2};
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

  // The points as the text has them: across line 1 and down field 1; which
  // of them are speeds is settled once both are read.
  std::vector<double> across, down;
  std::vector<std::string> across_texts, down_texts;
  std::vector<MapCell> cells;
  const std::vector<Span> head = split_fields(text, lines[0], map.separator);
  if (head.size() < 3) {
    out.failure = failure(ApplyError::too_few_speeds, 1, 0,
                          std::string(kMapPrefix) + "в первой строке меньше двух точек оборотов.");
    return out;
  }
  for (size_t k = 1; k < head.size(); ++k) {
    double point = 0;
    const int field_no = static_cast<int>(k) + 1;
    if (!read_point(text, head[k], 1, field_no, point, across_texts, out.failure)) return out;
    if (!across.empty() && !(point > across.back())) {
      out.failure = failure(ApplyError::speeds_not_increasing, 1, field_no,
                            std::string(kMapPrefix) + "точки оборотов не возрастают (поле " +
                                std::to_string(field_no) + " первой строки).");
      return out;
    }
    across.push_back(point);
  }
  if (lines.size() < 3) {
    out.failure = failure(ApplyError::too_few_times, 0, 0,
                          std::string(kMapPrefix) + "меньше двух строк с точками времени впрыска.");
    return out;
  }

  cells.reserve((lines.size() - 1) * across.size());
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
    double point = 0;
    if (!read_point(text, fields[0], line_no, 1, point, down_texts, out.failure)) return out;
    if (!down.empty() && !(point > down.back())) {
      out.failure = failure(ApplyError::times_not_increasing, line_no, 1,
                            std::string(kMapPrefix) + "точки времени впрыска не возрастают (строка " +
                                std::to_string(line_no) + ").");
      return out;
    }
    down.push_back(point);
    for (size_t k = 1; k < fields.size(); ++k) {
      MapCell cell;
      read_number(fields[k].of(text), cell);
      cell.offset += fields[k].begin;
      cells.push_back(cell);
    }
  }

  const AxisKind across_kind = axis_kind(across), down_kind = axis_kind(down);
  if (across_kind == AxisKind::speeds && down_kind == AxisKind::times) {
    map.speeds = std::move(across);
    map.times = std::move(down);
    map.speed_texts = std::move(across_texts);
    map.time_texts = std::move(down_texts);
    map.cells = std::move(cells);
    return out;
  }
  if (across_kind == AxisKind::times && down_kind == AxisKind::speeds) {
    map.transposed = true;
    map.speeds = std::move(down);
    map.times = std::move(across);
    map.speed_texts = std::move(down_texts);
    map.time_texts = std::move(across_texts);
    const size_t nt = map.times.size(), ns = map.speeds.size();
    map.cells.resize(cells.size());
    for (size_t s = 0; s < ns; ++s)
      for (size_t t = 0; t < nt; ++t) map.cells[t * ns + s] = cells[s * nt + t];
    return out;
  }
  const auto describe = [](AxisKind kind, const std::vector<std::string>& texts) {
    if (kind == AxisKind::speeds) return std::string("обороты");
    if (kind == AxisKind::times) return std::string("время впрыска");
    return "точки от " + texts.front() + " до " + texts.back() + " - ни обороты, ни время впрыска";
  };
  out.failure = failure(ApplyError::axes_unknown, 0, 0,
                        std::string(kMapPrefix) + "не понять, где обороты, а где время впрыска: в первой строке " +
                            describe(across_kind, across_texts) + ", в первом поле строк " +
                            describe(down_kind, down_texts) +
                            ". Нужны обороты (целые числа до 20000, последняя точка от 100) по одной оси и время "
                            "впрыска (от 0 до 50 мс) по другой.");
  return out;
}

ChangeGridResult change_grid(const Axis& axis, const ChangeValues& change) {
  ChangeGridResult out;
  const ValueGrid& values = change.values;
  const CountTable& counts = change.records;
  const int cols = axis.ob_count, rows = axis.vpr_count;
  if (!values.filled() || cols < 1 || rows < 1 || values.col_count() != cols + 1 || values.row_count() != rows + 1 ||
      counts.col_count() != cols + 1 || counts.row_count() != rows + 1) {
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
  // The windows of the first and last points: a record that far out still
  // counted into the edge cells, so a controller point may take their change.
  g.time_below = axis.vpr_delta_minus;
  g.time_above = axis.vpr_delta_plus;
  g.speed_below = axis.ob_delta_minus;
  g.speed_above = axis.ob_delta_plus;
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) {
      const bool has = values.has(j + 1, i + 1) && std::isfinite(values.at(j + 1, i + 1));
      g.change.push_back(has ? values.at(j + 1, i + 1) : std::numeric_limits<double>::quiet_NaN());
      g.records.push_back(counts.at(j + 1, i + 1));
    }
  return out;
}

PointChange interpolate_change(const ChangeGrid& grid, double time, double speed, int32_t min_records) {
  PointChange out;
  if (grid.times.empty() || grid.speeds.empty()) return out;
  // The axis points are floats as the run keeps them: a hair of slack so that
  // a point written exactly on a window's edge counts as inside.
  constexpr double slack = 1e-6;
  if (time < grid.times.front() - grid.time_below - slack || time > grid.times.back() + grid.time_above + slack ||
      speed < grid.speeds.front() - grid.speed_below - slack ||
      speed > grid.speeds.back() + grid.speed_above + slack) {
    out.status = PointStatus::outside;
    return out;
  }
  double a = 0, b = 0;
  const size_t i = bracket(grid.times, on_grid_point(grid.times, time), a);
  const size_t j = bracket(grid.speeds, on_grid_point(grid.speeds, speed), b);
  const size_t cols = grid.speeds.size();
  const double w[4] = {(1 - a) * (1 - b), a * (1 - b), (1 - a) * b, a * b};
  const size_t r[4] = {i, i + 1, i, i + 1};
  const size_t c[4] = {j, j, j + 1, j + 1};
  double sum_w = 0, sum_wv = 0;
  bool too_few = false;
  int used = 0;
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
    out.cells[used] = cell;
    out.weights[used] = w[k];
    ++used;
  }
  // Cells with a value that carry less than half of the weight would pass
  // their change on to a point that lies mostly among holes.
  if (sum_w >= kValuedShare) {
    out.status = PointStatus::changed;
    out.change = sum_wv / sum_w;
    for (int k = 0; k < used; ++k) out.weights[k] /= sum_w;
  } else {
    out.status = too_few ? PointStatus::few_records : PointStatus::no_value;
    for (double& w_k : out.weights) w_k = 0;
    for (size_t& c_k : out.cells) c_k = 0;
  }
  return out;
}

std::string_view options_fault(const ApplyOptions& options) {
  if (!(options.fraction > 0 && options.fraction <= 1)) return "Доля изменения должна быть больше 0 и не больше 1.";
  if (options.limit && !(*options.limit >= 0)) return "Предел изменения не может быть меньше 0.";
  if (options.min_records < 0) return "Минимум записей не может быть меньше 0.";
  return {};
}

ApplyResult apply_change_map(std::string_view text, const ChangeGrid& grid, const ApplyOptions& options) {
  ApplyResult out;
  if (const std::string_view fault = options_fault(options); !fault.empty()) {
    out.failure = failure(ApplyError::bad_options, 0, 0, std::string(fault));
    return out;
  }
  ControllerMapResult parsed = parse_controller_map(text);
  if (!parsed.ok()) {
    out.failure = std::move(parsed.failure);
    return out;
  }
  out.map = std::move(parsed.map);
  const ControllerMap& map = out.map;
  const size_t cols = map.speeds.size(), rows = map.times.size();
  out.points.resize(map.cells.size());
  out.text.reserve(text.size() + text.size() / 8);
  ApplyCounts& counts = out.counts;
  counts.total = static_cast<int>(map.cells.size());
  size_t copied = 0;  // text up to here is in out.text
  // In the order of the text, so that it is copied in one pass; k is the
  // cell in the usual order.
  for (size_t q = 0; q < map.cells.size(); ++q) {
    const size_t k = map.transposed ? (q % rows) * cols + q / rows : q;
    const MapCell& cell = map.cells[k];
    AppliedPoint& p = out.points[k];
    p.old_text = std::string(text.substr(cell.offset, cell.length));
    p.new_text = p.old_text;
    if (!cell.number) {
      p.status = PointStatus::not_number;
      ++counts.by_status[static_cast<int>(p.status)];
      counts.not_numbers.push_back(k);
      continue;
    }
    const PointChange change = interpolate_change(grid, map.times[k / cols], map.speeds[k % cols], options.min_records);
    p.status = change.status;
    ++counts.by_status[static_cast<int>(p.status)];
    std::copy(std::begin(change.cells), std::end(change.cells), std::begin(p.cells));
    std::copy(std::begin(change.weights), std::end(change.weights), std::begin(p.weights));
    if (change.status != PointStatus::changed) continue;
    p.change = change.change;
    p.applied = options.fraction * change.change;
    if (options.limit && std::fabs(p.applied) > *options.limit) {
      p.applied = std::clamp(p.applied, -*options.limit, *options.limit);
      p.limited = true;
      ++counts.limited;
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

std::string_view unchanged_reason(PointStatus status) {
  switch (status) {
    case PointStatus::changed:
      return {};
    case PointStatus::no_value:
      return "нет значений вокруг";
    case PointStatus::few_records:
      return "мало записей";
    case PointStatus::not_number:
      return "не число";
    case PointStatus::outside:
      return "вне сетки расчёта";
  }
  return {};
}

std::vector<UnchangedCount> unchanged_counts(const ApplyResult& result, int32_t min_records) {
  std::vector<UnchangedCount> out;
  for (int k = 1; k < kPointStatusCount; ++k) {
    const int count = result.counts.by_status[k];
    if (count == 0) continue;
    const auto status = static_cast<PointStatus>(k);
    std::string reason(unchanged_reason(status));
    if (status == PointStatus::few_records) reason += " (меньше " + std::to_string(min_records) + ")";
    if (status == PointStatus::not_number) {
      constexpr size_t named = 3;
      reason += " (";
      const std::vector<size_t>& cells = result.counts.not_numbers;
      for (size_t n = 0; n < cells.size() && n < named; ++n) {
        const CellPlace at = cell_place(result.map, cells[n]);
        if (n > 0) reason += "; ";
        reason += "строка " + std::to_string(at.line) + ", поле " + std::to_string(at.field);
      }
      if (cells.size() > named) reason += " и ещё " + std::to_string(cells.size() - named);
      reason += ")";
    }
    out.push_back({status, std::move(reason), count});
  }
  return out;
}

const std::string_view kTransposedNote =
    "Карта прочитана повёрнутой: обороты в первом поле строк, время впрыска в первой строке; записана в том же виде.";

}  // namespace veltaro
