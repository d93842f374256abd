/*
 * Applies a grid of percentage changes to a settings file and returns the new bytes with a record
 * of what happened to the points. apply_change_to_settings checks the options, recognises the kind
 * and hands over to apply_ddf or apply_ml8. Both parse the file, work out new whole numbers,
 * collect them as edits at byte offsets, splice these in with with_edits, and read the result back
 * before accepting it. The same result object then feeds settings_report_lines.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/text.h"
#include "output/ddf_file.h"
#include "output/ml8_file.h"
#include "output/settings_file.h"
#include "output/settings_text.h"

namespace veltaro {

namespace {

// The change a point takes after the share and the limit, as the pasted map
// and the multiplier curve take it.
double applied_change(double change, const ApplyOptions& options, bool& limited) {
  // With a fraction of 0.5 and a limit of 10, a change of 30 becomes 15 and is cut to 10, with
  // `limited` set; a change of -30 gives -10.
  double applied = options.fraction * change;
  limited = false;
  if (options.limit && std::fabs(applied) > *options.limit) {
    applied = std::clamp(applied, -*options.limit, *options.limit);
    limited = true;
  }
  return applied;
}

// old x (1 + applied/100) as a whole number, rounded as a pasted value
// without decimals is; -1 when it is no number at all.
int64_t scaled_whole(int old_value, double applied) {
  const double v = old_value * (1 + applied / 100);
  // Written as a negated comparison so that NaN is caught as well. The -1 lies below the lowest
  // value both callers accept, so such a point ends up counted as out of range.
  if (!(std::fabs(v) < 1e15)) return -1;
  return text_to_int(format_fixed(v, 0, ','));
}

// Offsets refer to the unedited text, so the edits must not overlap and are copied in ascending
// order. The sort works on the caller's vector, which therefore stays in text order afterwards.
// Replacing "99" by "104" in "K=99" gives "K=104"; the lengths may differ.
std::string with_edits(std::string_view text, std::vector<SettingsEdit>& edits) {
  std::sort(edits.begin(), edits.end(), [](const SettingsEdit& a, const SettingsEdit& b) { return a.offset < b.offset; });
  std::string out;
  out.reserve(text.size() + edits.size() * 4);
  size_t copied = 0;
  for (const SettingsEdit& e : edits) {
    out.append(text.substr(copied, e.offset - copied));
    out += e.new_text;
    copied = e.offset + e.length;
  }
  out.append(text.substr(copied));
  return out;
}

// `text` must be the very text `at` was read from: the whole file for a .ddf, the decoded body for
// an .ml8.
SettingsEdit edit(std::string key, const KeyValue& at, std::string_view text, std::string new_text) {
  return {std::move(key), at.offset, at.length, std::string(text.substr(at.offset, at.length)), std::move(new_text)};
}

Failure read_back_failure() {
  return settings_failure(SettingsError::read_back, 0, {});
}

std::optional<Failure> apply_ddf(std::string_view bytes, const ChangeGrid& grid, const ApplyOptions& options,
                                 SettingsApplyResult& out) {
  DdfRead read = read_ddf(bytes);
  if (!read.ok()) return std::move(read.failure);
  const DdfModel& m = read.model;
  CurveResult& c = out.curve;
  c.curve.separator = '=';
  // -1 means that point 0 was not edited; an accepted value is at least 1, so the two cannot be
  // confused.
  int new_y0 = -1;
  for (int k = 0; k < kDdfPoints; ++k) {
    // Unused points get no entry in the curve, so positions in the result can differ from k;
    // `line` keeps the point's own number.
    if (!m.used(k)) continue;
    CurvePoint point;
    point.line = k;
    point.time = m.x[k].value / kDdfTicksPerMs;
    point.time_text = format_fixed(point.time, 3, m.mark);
    point.multiplier = {m.y[k].offset, m.y[k].length, true, m.y[k].value / kDdfTicksPerMs, 3, m.mark};
    CurvePointResult p;
    p.line = k;
    p.time = point.time;
    p.time_text = point.time_text;
    // The multiplier fields carry gas times in ms here: 374 ticks / 187 = 2 ms.
    p.old_multiplier = p.new_multiplier = point.multiplier.value;
    p.old_text = p.new_text = format_fixed(p.old_multiplier, 3, m.mark);
    const CurveChange change = curve_change_at(grid, point.time, options.min_records);
    p.status = change.status;
    p.records = change.records;
    if (change.status == CurveStatus::changed) {
      p.change = change.change;
      p.applied = applied_change(change.change, options, p.limited);
      const int64_t raw = p.applied != 0 ? scaled_whole(m.y[k].value, p.applied) : m.y[k].value;
      // 65535 is shut out along with anything above it, because it would turn the point into an
      // unused one. A point out of range keeps its old value instead of being moved to the bound,
      // and is not counted as changed.
      if (raw < 1 || raw >= kDdfUnused) {
        ++out.out_of_range;
        p.limited = false;
      } else {
        // A small change can round back to the old number: 40 with +1 % is 40.4, again 40. That
        // makes no edit, yet the point still counts as changed.
        if (raw != m.y[k].value) {
          out.edits.push_back(edit("M2YP" + std::to_string(k), m.y[k], bytes, std::to_string(raw)));
          if (k == 0) new_y0 = static_cast<int>(raw);
        }
        // Taken from the rounded ticks, so the report shows the value the file will hold.
        p.new_multiplier = raw / kDdfTicksPerMs;
        p.new_text = format_fixed(p.new_multiplier, 3, m.mark);
        ++c.counts.changed;
        if (p.limited) ++c.counts.limited;
      }
    } else if (change.status == CurveStatus::no_value) {
      ++c.counts.no_value;
    } else if (change.status == CurveStatus::no_value_near) {
      ++c.counts.no_value_near;
    } else if (change.status == CurveStatus::few_records) {
      ++c.counts.few_records;
    } else {
      ++c.counts.outside_grid;
    }
    c.curve.points.push_back(std::move(point));
    c.points.push_back(std::move(p));
  }
  // Offset is point 0's gas time in ms: it follows the point, and only then.
  const std::string offset_text = new_y0 >= 0 ? ddf_float_text(new_y0 / kDdfTicksPerMs, m.mark) : std::string();
  // Offset repeats point 0's gas time, so both must change together: 561 ticks there mean 3 ms
  // here.
  if (new_y0 >= 0) out.edits.push_back(edit("Offset", m.offset, bytes, offset_text));
  out.bytes = with_edits(bytes, out.edits);

  // The new text read as the program will read it: the meant values, and the
  // same model wherever nothing was edited.
  const DdfRead again = read_ddf(out.bytes);
  bool same = again.ok();
  for (int k = 0; same && k < kDdfPoints; ++k) {
    // The expected value is the old one unless an edit bears this point's key.
    int meant = m.y[k].value;
    for (const SettingsEdit& e : out.edits)
      if (e.key == "M2YP" + std::to_string(k)) meant = static_cast<int>(text_to_int(e.new_text));
    same = again.model.x[k].value == m.x[k].value && again.model.y[k].value == meant;
  }
  // Offset is compared as text, since read_ddf gives its position but not its value; that position
  // counts in the new bytes.
  if (same && new_y0 >= 0)
    same = out.bytes.substr(again.model.offset.offset, again.model.offset.length) == offset_text;
  if (!same) return read_back_failure();
  return std::nullopt;
}

// Works on the decoded body throughout and encodes it again at the end. Cells are numbered row by
// row, so k / cols is the row and k % cols the column.
std::optional<Failure> apply_ml8(std::string_view bytes, const ChangeGrid& grid, const ApplyOptions& options,
                                 SettingsApplyResult& out) {
  Ml8Read read = read_ml8(bytes);
  if (!read.ok()) return std::move(read.failure);
  const Ml8Map& m = read.map;
  const std::string_view text = m.text;
  const size_t rows = static_cast<size_t>(m.rows), cols = static_cast<size_t>(m.cols);
  ApplyResult& a = out.map;
  ControllerMap& cm = a.map;
  for (size_t c = 0; c < cols; ++c) {
    cm.speeds.push_back(m.speeds[c].value);
    cm.speed_texts.push_back(std::to_string(m.speeds[c].value));
  }
  for (size_t r = 0; r < rows; ++r) {
    cm.times.push_back(m.time_ms(static_cast<int>(r)));
    cm.time_texts.push_back(format_fixed(cm.times.back(), 2, ','));  // ticks make 2 ms 1,99936 ms
  }
  a.points.resize(rows * cols);
  a.counts.total = static_cast<int>(rows * cols);
  // Holds the value each cell should have in the end, hidden row included; the edits and the
  // read-back check are both drawn from it.
  std::vector<int> meant(m.cells.size());
  for (size_t k = 0; k < rows * cols; ++k) {
    const KeyValue& v = m.cells[k];
    cm.cells.push_back({v.offset, v.length, true, static_cast<double>(v.value), 0, 0});
    AppliedPoint& p = a.points[k];
    p.old_text = p.new_text = std::string(text.substr(v.offset, v.length));
    meant[k] = v.value;
    const PointChange change = interpolate_change(grid, cm.times[k / cols], cm.speeds[k % cols], options.min_records);
    p.status = change.status;
    std::copy(std::begin(change.cells), std::end(change.cells), std::begin(p.cells));
    std::copy(std::begin(change.weights), std::end(change.weights), std::begin(p.weights));
    if (change.status != PointStatus::changed) {
      ++a.counts.by_status[static_cast<int>(p.status)];
      continue;
    }
    p.change = change.change;
    p.applied = applied_change(change.change, options, p.limited);
    const int64_t value = p.applied != 0 ? scaled_whole(v.value, p.applied) : v.value;
    // 250 with +5 % is 262.5, above 255, so the cell stays at 250. Such cells go to out_of_range
    // and not to by_status; a cell is counted in one of the two.
    if (value < kMl8MinValue || value > kMl8MaxValue) {
      ++out.out_of_range;
      p.limited = false;
      continue;
    }
    ++a.counts.by_status[static_cast<int>(PointStatus::changed)];
    if (p.limited) ++a.counts.limited;
    meant[k] = static_cast<int>(value);
    p.new_text = std::to_string(value);
  }
  for (size_t k = 0; k < m.cells.size(); ++k) {
    // The hidden row after the last stays a copy of it.
    const size_t r = k / cols, c = k % cols;
    // Needs the last row's final values, which the loop above has already settled.
    if (r == rows) meant[k] = meant[(rows - 1) * cols + c];
    if (meant[k] == m.cells[k].value) continue;
    out.edits.push_back(edit("MappaK" + std::to_string(r) + "_" + std::to_string(c), m.cells[k], text, std::to_string(meant[k])));
  }
  const std::string decoded = with_edits(text, out.edits);
  // The whole body is encoded anew from its first byte: an edit such as 99 to 104 shifts what
  // follows, and a shifted byte meets another keystream byte. The clear line is put back because
  // read_ml8 had cut it off.
  out.bytes = std::string(kMl8Head) + ml8_xor(decoded, m.key);

  const Ml8Read again = read_ml8(out.bytes);
  // The keystream is detected afresh, so it must come out the same. Equal sizes are tested first
  // because the loops below index both maps alike.
  bool same = again.ok() && again.map.key == m.key && again.map.rows == m.rows && again.map.cols == m.cols;
  for (size_t k = 0; same && k < m.cells.size(); ++k) same = again.map.cells[k].value == meant[k];
  for (size_t c = 0; same && c < cols; ++c) same = again.map.speeds[c].value == m.speeds[c].value;
  for (size_t r = 0; same && r < rows; ++r) same = again.map.times[r].value == m.times[r].value;
  if (!same) return read_back_failure();
  return std::nullopt;
}

}  // namespace

Outcome<SettingsApplyResult> apply_change_to_settings(std::string_view bytes, const ChangeGrid& grid,
                                                      const ApplyOptions& options) {
  // Bad options are refused before the file is looked at, whatever its kind.
  if (std::optional<Failure> fault = options_fault(options)) {
    // The same texts as the map's; the code the settings file's own.
    fault->code = FailureCode::settings_refused;
    fault->area_code = static_cast<uint8_t>(SettingsError::bad_options);
    return std::move(*fault);
  }
  SettingsApplyResult out;
  out.kind = settings_file_kind(bytes);
  std::optional<Failure> fail;
  switch (out.kind) {
    case SettingsKind::ddf: fail = apply_ddf(bytes, grid, options, out); break;
    case SettingsKind::ml8: fail = apply_ml8(bytes, grid, options, out); break;
    case SettingsKind::none: fail = settings_failure(SettingsError::not_settings, 0, {}); break;
  }
  // A partly filled result is dropped here, so the two apply functions need not clean up after a
  // failure.
  if (fail) return std::move(*fail);
  return out;
}

// Takes the same path as a real change, with an empty grid and default options, so the file meets
// the same reading and read-back checks.
Outcome<SettingsApplyResult> read_settings_file(std::string_view bytes) {
  return apply_change_to_settings(bytes, ChangeGrid{}, ApplyOptions{});
}

std::vector<Message> settings_report_lines(const SettingsApplyResult& result, int32_t min_records) {
  std::vector<Message> lines;
  if (result.kind == SettingsKind::none) return lines;
  lines.push_back(msg(VT_TR("LogLine", "Файл настроек %1: меняются значения раздела %2"),
                      settings_kind_name(result.kind), settings_section(result.kind)));
  if (result.kind == SettingsKind::ddf) {
    for (Message& line : curve_report_lines(result.curve, min_records)) lines.push_back(std::move(line));
  } else {
    for (const UnchangedCount& c : unchanged_counts(result.map, min_records)) lines.push_back(unchanged_line(c));
    if (result.map.counts.limited > 0)
      lines.push_back(msg(VT_TR("LogLine", "Точек, где изменение ограничено пределом: %1"), result.map.counts.limited));
  }
  if (result.out_of_range > 0) {
    // These bounds must match the tests in apply_ddf and apply_ml8: 1 to 65534 for a .ddf, 1 to
    // 255 for an .ml8.
    const int high = result.kind == SettingsKind::ddf ? kDdfUnused - 1 : kMl8MaxValue;
    lines.push_back(msg(VT_TR("LogLine", "Точек без изменения, %1: %2"),
                        msg(VT_TR("LogPhrase", "выходит за пределы %1…%2"), 1, high), result.out_of_range));
  }
  // Counts edited keys, not points: Offset and the hidden row's cells are included, so changing
  // one last-row cell of an .ml8 gives 2.
  lines.push_back(msg(VT_TR("LogLine", "Изменено ключей: %1"), result.edits.size()));
  return lines;
}

}  // namespace veltaro
