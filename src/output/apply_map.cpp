/*
 * Carries the percentage changes of a finished run over to a controller's map pasted as text, and
 * rebuilds that text with only the changed numbers replaced. The paste is parsed into two axes and
 * a list of cells that remember their byte offsets, while the run's tables become a plain grid in
 * which a missing value is NaN. Each numeric cell then takes a weighted mean of the grid cells
 * around its time and speed, scaled by the fraction and cut by the limit. Cells are stored time by
 * time whatever the orientation of the paste, but the output pass must visit them in text order,
 * because it copies the stretches between them. Failures come back as values carrying a code, a
 * message and, where one applies, a line and field.
 */
#include "output/apply_map.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "core/code_texts.h"
#include "core/axis.h"
#include "core/value_grid.h"
#include "core/text.h"

namespace veltaro {

namespace {

// Each code beside its texts, in the order of the codes; a code with several
// texts has a row for each, in the order of their variants.
constexpr CodeText<ApplyError> kApplyErrorTexts[] = {
    {ApplyError::none, {}},
    {ApplyError::too_few_speeds, VT_TR("LogPhrase", "в первой строке меньше двух точек оборотов.")},
    {ApplyError::too_few_times, VT_TR("LogPhrase", "меньше двух строк с точками времени впрыска.")},
    {ApplyError::field_count, VT_TR("LogPhrase", "в строке %1 полей %2, а в первой строке %3.")},
    {ApplyError::not_a_number, VT_TR("LogPhrase", "точка оборотов в поле %1 первой строки - не число: \"%2\".")},
    {ApplyError::not_a_number, VT_TR("LogPhrase", "точка времени впрыска в строке %1 - не число: \"%2\".")},
    {ApplyError::speeds_not_increasing, VT_TR("LogPhrase", "точки оборотов не возрастают (поле %1 первой строки).")},
    {ApplyError::times_not_increasing, VT_TR("LogPhrase", "точки времени впрыска не возрастают (строка %1).")},
    {ApplyError::no_run, VT_TR("LogLine", "Нет завершённого расчёта: сначала выполните расчёт.")},
    {ApplyError::axis_not_increasing,
     VT_TR("LogLine", "Точки осей расчёта не возрастают строго: перенести изменение нельзя.")},
    {ApplyError::bad_options, VT_TR("LogLine", "Доля изменения должна быть больше 0 и не больше 1.")},
    {ApplyError::bad_options, VT_TR("LogLine", "Предел изменения не может быть меньше 0.")},
    {ApplyError::bad_options, VT_TR("LogLine", "Минимум записей не может быть меньше 0.")},
    {ApplyError::axes_unknown,
     VT_TR("LogPhrase",
           "не понять, где обороты, а где время впрыска: в первой строке %1, в первом поле строк %2. Нужны обороты "
           "(целые числа до 20000, последняя точка от 100) по одной оси и время впрыска (от 0 до 50 мс) по другой.")},
};

static_assert(texts_paired(kApplyErrorTexts, kApplyErrorCount),
              "every apply error stands beside its own texts, in the order of the codes");

// A stop in the pasted map: "Карта контроллера: <what>".
Failure map_failure(ApplyError code, Message what, int line, int field) {
  return apply_failure(code, msg(VT_TR("LogLine", "Карта контроллера: %1"), std::move(what)), line, field);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Lines as [begin, end) of the text, their LF or CR LF left out.
struct Span {
  // Positions are kept instead of copies, so a field can be traced back to its bytes in the pasted
  // text.
  size_t begin, end;
  std::string_view of(std::string_view text) const { return text.substr(begin, end - begin); }
};

// Only empty lines at the end are dropped. One in the middle stays and later fails the field
// count, and a line holding just spaces is not empty here.
std::vector<Span> split_lines(std::string_view text) {
  std::vector<Span> lines;
  TextLines reader(text, LineEnds::lf);
  for (std::string_view line; reader.next(line);) {
    // The reader's view points into the text itself, so the pointer difference is the line's byte
    // offset.
    const auto begin = static_cast<size_t>(line.data() - text.data());
    lines.push_back({begin, begin + line.size()});
  }
  while (!lines.empty() && lines.back().begin == lines.back().end) lines.pop_back();
  return lines;
}

// Yields one field more than there are separators: an empty line gives one empty field, and a
// separator at the end gives an empty last field. Nothing is trimmed, so blanks stay inside the
// spans.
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
                std::optional<Failure>& fail) {
  MapCell cell;
  if (read_number(field.of(text), cell)) {
    value = cell.value;
    texts.emplace_back(field.of(text).substr(cell.offset, cell.length));
    return true;
  }
  const std::string shown(field.of(text));
  fail = line == 1 ? map_failure(ApplyError::not_a_number, msg(apply_error_text(ApplyError::not_a_number, 0), field_no, shown),
                                 line, field_no)
                   : map_failure(ApplyError::not_a_number, msg(apply_error_text(ApplyError::not_a_number, 1), line, shown),
                                 line, field_no);
  return false;
}

}  // namespace

// Returns the grid point itself when x lies within a few float steps of it, else x unchanged.
// Without this a neighbour would get a tiny positive weight and be listed among the cells behind
// the point.
double on_grid_point(const std::vector<double>& points, double x) {
  // A few float steps: the run's points are floats read from text or summed
  // by the fill dialog, the pasted points doubles read from text.
  constexpr double hair = 8 * std::numeric_limits<float>::epsilon();
  // The tolerance grows with the point above 1 and is absolute below that, so it does not shrink
  // to nothing near 0.
  const auto near = [&](double p) { return std::fabs(x - p) <= hair * std::max(1.0, std::fabs(p)); };
  // The nearest point may be on either side, so both are tried. The float 2.3 is about 2.29999995:
  // a pasted 2.3 lies just above it, the search lands on the next point, and only the look back
  // finds the match.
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
  // The points must not be empty. Clamping also keeps x at or above the first point, so the search
  // below finds at least index 1 and subtracting 1 cannot wrap around.
  x = std::clamp(x, points.front(), points.back());
  // With points 2, 4, 8 and x = 5, the first point above x has index 2, so i = 1 and a = (5 - 4) /
  // (8 - 4) = 0.25.
  const size_t i = static_cast<size_t>(std::upper_bound(points.begin(), points.end(), x) - points.begin()) - 1;
  a = i + 1 < points.size() ? (x - points[i]) / (points[i + 1] - points[i]) : 0.0;
  return i;
}

}  // namespace

// Accepts an optional minus, digits and at most one comma or dot, with spaces around them. A plus
// sign, an exponent or a space between digits is refused. "1,25" gives two decimals and the mark
// ',', which is what later lets the new number be written in the same style.
bool read_number(std::string_view field, MapCell& cell) {
  size_t first = 0, last = field.size();
  while (first < last && field[first] == ' ') ++first;
  while (last > first && field[last - 1] == ' ') --last;
  const std::string_view body = field.substr(first, last - first);
  // Offset and length are filled before the check, so a refused field still tells where its text
  // stands. The map parser relies on that for cells that are not numbers.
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
  // Without a digit, an empty field, a lone minus or a lone mark would pass the loop above.
  if (digits == 0) return false;
  cell.number = true;
  cell.decimals = after_mark;
  cell.mark = mark;
  return true;
}

// The two kinds cannot both fit: speeds must end at 100 or more, and times may not exceed 50. Axes
// that fit neither, such as one ending at 80, are left for the caller to refuse.
AxisKind axis_kind(const std::vector<double>& points) {
  // A speed axis may start at 0 rpm; its points run into the hundreds and thousands.
  const auto speed = [](double v) { return v >= 0 && v <= 20000 && v == std::floor(v); };
  const auto time = [](double v) { return v >= 0 && v <= 50; };
  // The emptiness test has to come first, since back() needs an element.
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

// Reads strictly in text order and stops at the first fault, so the reported place is the earliest
// one. Unlike an axis point, a cell that is not a number does not stop the parse. On success both
// axes have at least two points, strictly increasing, and there is one cell for each pair.
ControllerMapResult parse_controller_map(std::string_view text) {
  ControllerMap map;
  std::optional<Failure> fail;
  const std::vector<Span> lines = split_lines(text);
  if (lines.empty()) {
    return map_failure(ApplyError::too_few_speeds, apply_error_text(ApplyError::too_few_speeds), 1, 0);
  }
  map.separator = lines[0].of(text).find('\t') != std::string_view::npos ? '\t' : ';';

  // The points as the text has them: across line 1 and down field 1; which
  // of them are speeds is settled once both are read.
  std::vector<double> across, down;
  std::vector<std::string> across_texts, down_texts;
  std::vector<MapCell> cells;
  const std::vector<Span> head = split_fields(text, lines[0], map.separator);
  // Three fields mean the corner and two points. The corner itself is never read, so it may hold
  // anything.
  if (head.size() < 3) {
    return map_failure(ApplyError::too_few_speeds, apply_error_text(ApplyError::too_few_speeds), 1, 0);
  }
  for (size_t k = 1; k < head.size(); ++k) {
    double point = 0;
    const int field_no = static_cast<int>(k) + 1;
    if (!read_point(text, head[k], 1, field_no, point, across_texts, fail)) return *fail;
    // Written as a negated "greater than" so that equal points, and a NaN, are refused along with
    // falling ones. Later interpolation divides by the distance between neighbours.
    if (!across.empty() && !(point > across.back())) {
      return map_failure(ApplyError::speeds_not_increasing,
                         msg(apply_error_text(ApplyError::speeds_not_increasing), field_no), 1, field_no);
    }
    across.push_back(point);
  }
  if (lines.size() < 3) {
    return map_failure(ApplyError::too_few_times, apply_error_text(ApplyError::too_few_times), 0, 0);
  }

  cells.reserve((lines.size() - 1) * across.size());
  for (size_t l = 1; l < lines.size(); ++l) {
    const int line_no = static_cast<int>(l) + 1;
    const std::vector<Span> fields = split_fields(text, lines[l], map.separator);
    if (fields.size() != head.size()) {
      return map_failure(ApplyError::field_count,
                         msg(apply_error_text(ApplyError::field_count), line_no, fields.size(), head.size()), line_no, 0);
    }
    double point = 0;
    if (!read_point(text, fields[0], line_no, 1, point, down_texts, fail)) return *fail;
    if (!down.empty() && !(point > down.back())) {
      return map_failure(ApplyError::times_not_increasing,
                         msg(apply_error_text(ApplyError::times_not_increasing), line_no), line_no, 1);
    }
    down.push_back(point);
    for (size_t k = 1; k < fields.size(); ++k) {
      MapCell cell;
      // The result is deliberately unused: the cell is stored either way, and its number flag
      // tells the two cases apart.
      read_number(fields[k].of(text), cell);
      // The offset was relative to the field. From here on it counts from the start of the whole
      // text, as the output pass needs.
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
    return map;
  }
  // Speeds run down the paste here, so axes and cells are swapped into the usual order, and the
  // flag remembers how to get back to text positions.
  if (across_kind == AxisKind::times && down_kind == AxisKind::speeds) {
    map.transposed = true;
    map.speeds = std::move(down);
    map.times = std::move(across);
    map.speed_texts = std::move(down_texts);
    map.time_texts = std::move(across_texts);
    const size_t nt = map.times.size(), ns = map.speeds.size();
    map.cells.resize(cells.size());
    // With 2 speeds and 3 times, the text's cell 3 (s = 1, t = 0) moves to index 0 * 2 + 1 = 1.
    for (size_t s = 0; s < ns; ++s)
      for (size_t t = 0; t < nt; ++t) map.cells[t * ns + s] = cells[s * nt + t];
    return map;
  }
  const auto describe = [](AxisKind kind, const std::vector<std::string>& texts) -> Message {
    if (kind == AxisKind::speeds) return VT_TR("LogPhrase", "обороты");
    if (kind == AxisKind::times) return VT_TR("LogPhrase", "время впрыска");
    return msg(VT_TR("LogPhrase", "точки от %1 до %2 - ни обороты, ни время впрыска"), texts.front(), texts.back());
  };
  // Also reached when both axes are of the same kind. No single line is to blame, so line and
  // field are 0.
  return map_failure(ApplyError::axes_unknown,
                     msg(apply_error_text(ApplyError::axes_unknown), describe(across_kind, across_texts),
                         describe(down_kind, down_texts)),
                     0, 0);
}

// Flattens the run's tables into row-major vectors, a row per time and a column per speed, with
// change and records sharing one index.
ChangeGridResult change_grid(const Axis& axis, const ChangeValues& change) {
  const ValueGrid& values = change.values;
  const CountTable& counts = change.records;
  const int cols = axis.ob_count, rows = axis.vpr_count;
  // Both tables carry one extra row and column at index 0, which is why they must be one larger
  // than the axes and are read at j + 1, i + 1. Checking the sizes first keeps those reads in
  // range.
  if (!values.filled() || cols < 1 || rows < 1 || values.col_count() != cols + 1 || values.row_count() != rows + 1 ||
      counts.col_count() != cols + 1 || counts.row_count() != rows + 1) {
    return apply_failure(ApplyError::no_run, apply_error_text(ApplyError::no_run));
  }
  ChangeGrid g;
  for (int i = 0; i < rows; ++i) g.times.push_back(axis.vpr_points[i]);
  for (int j = 0; j < cols; ++j) g.speeds.push_back(axis.ob_points[j]);
  // Looks for a neighbouring pair that does not rise; equal points count as a fault too.
  const auto increasing = [](const std::vector<double>& p) {
    return std::adjacent_find(p.begin(), p.end(), [](double x, double y) { return !(y > x); }) == p.end();
  };
  if (!increasing(g.times) || !increasing(g.speeds)) {
    return apply_failure(ApplyError::axis_not_increasing, apply_error_text(ApplyError::axis_not_increasing));
  }
  // The windows of the first and last points: a record that far out still
  // counted into the edge cells, so a controller point may take their change.
  g.time_below = axis.vpr_delta_minus;
  g.time_above = axis.vpr_delta_plus;
  g.speed_below = axis.ob_delta_minus;
  g.speed_above = axis.ob_delta_plus;
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) {
      // A stored value that is infinite or NaN is treated as missing, so NaN is the one sign of a
      // hole that later steps have to test.
      const bool has = values.has(j + 1, i + 1) && std::isfinite(values.at(j + 1, i + 1));
      g.change.push_back(has ? values.at(j + 1, i + 1) : std::numeric_limits<double>::quiet_NaN());
      g.records.push_back(counts.at(j + 1, i + 1));
    }
  return g;
}

// Bilinear interpolation that tolerates holes: the up to four surrounding cells are weighted,
// unusable ones drop out, and the rest are rescaled if they carry enough of the weight. The
// returned cells and weights name what the change was built from.
PointChange interpolate_change(const ChangeGrid& grid, double time, double speed, int32_t min_records) {
  PointChange out;
  if (grid.times.empty() || grid.speeds.empty()) return out;
  // The axis points are floats as the run keeps them: a hair of slack so that
  // a point written exactly on a window's edge counts as inside.
  constexpr double slack = 1e-6;
  // Between an edge point and the end of its window the edge's change is used unscaled. With a
  // first time of 2 and a window of 0.5 below, 1.6 is clamped to 2, while 1.4 is outside.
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
  // For times 2 and 4, speeds 1000 and 2000 and a point at 2.5 and 1500, a = 0.25 and b = 0.5,
  // giving 0.375, 0.125, 0.375, 0.125. The three arrays must keep the same corner order.
  const double w[4] = {(1 - a) * (1 - b), a * (1 - b), (1 - a) * b, a * b};
  const size_t r[4] = {i, i + 1, i, i + 1};
  const size_t c[4] = {j, j, j + 1, j + 1};
  double sum_w = 0, sum_wv = 0;
  bool too_few = false;
  int used = 0;
  for (int k = 0; k < 4; ++k) {
    // This must come before the cell is read: past the last point i + 1 or j + 1 is no valid
    // index, and its weight of 0 is what keeps it from being used.
    if (!(w[k] > 0)) continue;  // also the far neighbour past an end
    const size_t cell = r[k] * cols + c[k];
    const double v = grid.change[cell];
    if (std::isnan(v)) continue;
    // A minimum of 0 or a grid without records switches this filter off. Holes were skipped above,
    // so the flag is raised only by cells that do have a value.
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
    // Dividing by the weight that remains makes this a true mean. If the cells weighted 0.375 and
    // 0.375 hold 10 and 20 and the others are holes, 11.25 / 0.75 = 15.
    out.change = sum_wv / sum_w;
    for (int k = 0; k < used; ++k) out.weights[k] /= sum_w;
  } else {
    // One cell dropped for its records is enough to report few records, even if other corners are
    // holes.
    out.status = too_few ? PointStatus::few_records : PointStatus::no_value;
    // Some cells may have been noted before the share proved too small; they are cleared so that
    // an unchanged point names no sources.
    for (double& w_k : out.weights) w_k = 0;
    for (size_t& c_k : out.cells) c_k = 0;
  }
  return out;
}

// Reports the first fault only. The comparisons are negated so that a NaN fraction or limit is
// refused as well, and the variant numbers must follow the order of the bad_options rows in the
// text table.
std::optional<Failure> options_fault(const ApplyOptions& options) {
  int variant = -1;
  if (!(options.fraction > 0 && options.fraction <= 1)) variant = 0;
  else if (options.limit && !(*options.limit >= 0)) variant = 1;
  else if (options.min_records < 0) variant = 2;
  if (variant < 0) return std::nullopt;
  return apply_failure(ApplyError::bad_options, apply_error_text(ApplyError::bad_options, variant));
}

// Options are checked before the text is parsed, so a bad option is reported even when the paste
// is faulty too.
Outcome<ApplyResult> apply_change_map(std::string_view text, const ChangeGrid& grid, const ApplyOptions& options) {
  if (std::optional<Failure> fault = options_fault(options)) return std::move(*fault);
  ControllerMapResult parsed = parse_controller_map(text);
  if (!parsed.ok()) return parsed.failure();
  ApplyResult out;
  out.map = std::move(parsed.value());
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
    // For a transposed map q counts in text order. With 3 times and 2 speeds, q = 3 gives (3 % 3)
    // * 2 + 3 / 3 = 1, the reverse of the parser's swap.
    const size_t k = map.transposed ? (q % rows) * cols + q / rows : q;
    const MapCell& cell = map.cells[k];
    AppliedPoint& p = out.points[k];
    p.old_text = std::string(text.substr(cell.offset, cell.length));
    // Starting from the old text means every early exit below leaves the point's number as it was.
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
    // A change of 12 with a fraction of 0.5 gives 6, and a limit of 5 cuts it to 5, so a cell of
    // 80 becomes 84. The limit applies after the fraction and in both directions. A limit of 0
    // still counts the point as changed and limited, but its text stays.
    if (options.limit && std::fabs(p.applied) > *options.limit) {
      p.applied = std::clamp(p.applied, -*options.limit, *options.limit);
      p.limited = true;
      ++counts.limited;
    }
    // A zero change writes nothing new: the old text stays as it was written.
    if (p.applied != 0) p.new_text = format_fixed(cell.value * (1 + p.applied / 100), cell.decimals, cell.mark ? cell.mark : ',');
    // Copies everything since the last changed cell, including cells skipped on the way, which is
    // how unchanged numbers reach the output. It relies on offsets rising from cell to cell.
    out.text.append(text.substr(copied, cell.offset - copied));
    out.text += p.new_text;
    copied = cell.offset + cell.length;
  }
  // Brings over what follows the last changed cell, or the whole text if no cell changed.
  out.text.append(text.substr(copied));
  return out;
}

MessageKey unchanged_reason(PointStatus status) {
  switch (status) {
    case PointStatus::changed:
      return {};
    case PointStatus::no_value:
      return VT_TR("LogPhrase", "нет значений вокруг");
    case PointStatus::few_records:
      return VT_TR("LogPhrase", "мало записей");
    case PointStatus::not_number:
      return VT_TR("LogPhrase", "не число");
    case PointStatus::outside:
      return VT_TR("LogPhrase", "вне сетки расчёта");
  }
  return {};
}

// Builds one entry per status that has points, in the order of the status values; index 0 is
// passed over. The minimum is passed in only to be named in the few-records reason.
std::vector<UnchangedCount> unchanged_counts(const ApplyResult& result, int32_t min_records) {
  std::vector<UnchangedCount> out;
  for (int k = 1; k < kPointStatusCount; ++k) {
    const int count = result.counts.by_status[k];
    if (count == 0) continue;
    const auto status = static_cast<PointStatus>(k);
    Message reason = unchanged_reason(status);
    if (status == PointStatus::few_records) reason = msg(VT_TR("LogPhrase", "%1 (меньше %2)"), reason, min_records);
    if (status == PointStatus::not_number) {
      // The first cells named by line and field; the last named one tells how many more there are.
      constexpr size_t named = 3;
      const std::vector<size_t>& cells = result.counts.not_numbers;
      std::vector<Message> places;
      for (size_t n = 0; n < cells.size() && n < named; ++n) {
        const CellPlace at = cell_place(result.map, cells[n]);
        // With 5 such cells three are named and the third adds "и ещё 2"; with exactly 3 nothing
        // is added.
        const bool last = n + 1 == named && cells.size() > named;
        places.push_back(last ? msg(VT_TR("LogPhrase", "строка %1, поле %2 и ещё %3"), at.line, at.field,
                                    cells.size() - named)
                              : msg(VT_TR("LogPhrase", "строка %1, поле %2"), at.line, at.field));
      }
      reason = msg(VT_TR("LogPhrase", "не число (%1)"), phrase_list(std::move(places), "; "));
    }
    out.push_back({status, std::move(reason), count});
  }
  return out;
}

Message unchanged_line(const UnchangedCount& count) {
  return msg(VT_TR("LogLine", "Точек без изменения, %1: %2"), count.reason, count.count);
}

MessageKey apply_error_text(ApplyError code, int variant) {
  return code_text<ApplyError>(kApplyErrorTexts, code, variant);
}

Failure apply_failure(ApplyError code, Message message, int line, int field) {
  return area_failure(FailureCode::map_refused, code, std::move(message), line, field);
}

}  // namespace veltaro
