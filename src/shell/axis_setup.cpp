/*
 * Turns the text fields of the window into the run's grid: injection-time points as rows,
 * engine-speed points as columns. lay_out_axes parses and optionally checks the points, stores the
 * tolerances, and only then resizes the tables and the evidence, so a failed check leaves those
 * untouched. setup_axes adds the reporting of a failure. s_vpryskChange works earlier, filling the
 * list of injection times that a later layout reads.
 */
#include "shell/axis_setup.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "shell/log.h"
#include "shell/state.h"
#include "core/text.h"
#include "shell/report.h"

namespace veltaro {

namespace {

// The counts are stored as uint8_t, so 255 is the most they can hold; 256 would become 0.
constexpr int MAX_POINTS = 255;
constexpr int32_t OB_LIMIT_MAX = 10000;

// Keeps the low 32 bits of an out-of-range number instead of saturating: 4294967297 becomes 1.
// low16 does the same with 16 bits, so 65536 becomes 0 and -1 becomes 65535.
int32_t low32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }
uint16_t low16(int64_t v) { return static_cast<uint16_t>(static_cast<uint64_t>(v)); }

// Reads l_vprysk: positive values are taken in line order, at most 255 of them.
void read_vpr_points(State& state) {
  Axis& axis = state.axis;
  int count = 0;
  for (const std::string& line : state.fields.l_vprysk.lines) {
    const float value = static_cast<float>(text_to_float(line));
    axis.vpr_points[count] = value;  // a value not taken is overwritten by the next line
    // Written as a negation so that NaN is skipped along with zero and negative values.
    if (!(value > 0)) continue;
    // A 256th positive value has already been stored at index 255 when the loop ends here, so the
    // array needs one slot more than the count can reach.
    if (count == MAX_POINTS) break;
    ++count;
  }
  axis.vpr_count = static_cast<uint8_t>(count);
}

// Generates the speed points from the first point up to the first one that
// reaches the limit, at most 255 of them.
void generate_ob_points(Axis& axis, int32_t first, int32_t limit, int32_t step) {
  // The last point may pass the limit: first 500, limit 1000, step 300 gives 500, 800, 1100. A
  // first point at or above the limit stays the only one. The step must be at least 1, which the
  // caller ensures, or the same point would repeat until the array is full.
  axis.ob_points[0] = first;
  int count = 1;
  int64_t point = first;
  while (point < limit) {
    // A huge step must not wrap to a negative point: the points stay increasing.
    point = std::min<int64_t>(point + step, INT32_MAX);
    axis.ob_points[count] = static_cast<int32_t>(point);
    if (count == MAX_POINTS) break;
    ++count;
  }
  axis.ob_count = static_cast<uint8_t>(count);
}

// Row 0 and column 0 hold the headers, hence the sizes of count + 1 and the shift by one between a
// cell index and its point. Both counts must be final before this runs.
void size_and_label(State& state) {
  const Axis& axis = state.axis;
  MapTable* tables[] = {&state.fields.change_table, &state.fields.petrol_table, &state.fields.gas_table};
  for (MapTable* t : tables) {
    t->clear();
    t->set_size(axis.ob_count + 1, axis.vpr_count + 1);
  }
  state.fields.change_table.set_cell(0, 0, MENU_CORNER);
  reset_evidence(state.evidence, axis.ob_count + 1, axis.vpr_count + 1);
  for (int r = 1; r <= axis.vpr_count; ++r) {
    const std::string label = format_fixed(state, axis.vpr_points[r - 1], 1);
    for (MapTable* t : tables) t->set_cell(0, r, label);
  }
  for (int c = 1; c <= axis.ob_count; ++c) {
    const std::string label = std::to_string(axis.ob_points[c - 1]);
    for (MapTable* t : tables) t->set_cell(c, 0, label);
  }
}

}  // namespace

Checked lay_out_axes(State& state, bool strict) {
  Axis& axis = state.axis;
  // Cleared first so that a strict failure on the injection times leaves no speed points from an
  // earlier run counted.
  axis.ob_count = 0;
  axis.vpr_count = 0;

  read_vpr_points(state);
  std::string points;
  for (int i = 0; i < axis.vpr_count; ++i) points += format_fixed(state, axis.vpr_points[i], 1) + " ";
  // Logged ahead of the checks, so the points that were read can be seen even when they are
  // refused.
  log_add(state, msg(VT_TR("LogLine", "Точки времени впрыска: %1"), points));

  if (strict) {
    for (int i = 1; i < axis.vpr_count; ++i) {
      // Only a falling pair is refused; equal neighbours pass.
      if (axis.vpr_points[i] < axis.vpr_points[i - 1]) {
        return Failure{FailureCode::injection_points_disordered, {}, {}};
      }
    }
    if (axis.vpr_count < 2) {
      return Failure{FailureCode::too_few_injection_points, {}, {}};
    }
  }

  // The clamps come before the strict check: a minimum of 0 becomes 1 and is then refused as below
  // 100, while a maximum of 20000 is cut to 10000. Without strict, a minimum above the limit
  // simply yields one column.
  const int32_t first = std::max(low32(text_to_int(state.fields.ob_min)), 1);
  const int32_t limit = std::min(low32(text_to_int(state.fields.ob_max)), OB_LIMIT_MAX);
  const int32_t step = std::max(low32(text_to_int(state.fields.ob_step)), 1);
  axis.ob_points[0] = first;
  axis.ob_count = 1;
  if (strict && (first > limit || first < 100)) {
    return Failure{FailureCode::speed_setup, {}, {}};
  }
  generate_ob_points(axis, first, limit, step);

  if (strict) {
    std::string speeds;
    for (int j = 0; j < axis.ob_count; ++j) speeds += std::to_string(axis.ob_points[j]) + " ";
    log_add(state, msg(VT_TR("LogLine", "Точки оборотов: %1"), speeds));
  }

  const WorkingFields& f = state.fields;
  axis.vpr_delta_minus = static_cast<float>(text_to_float(f.dm_vprysk));
  axis.vpr_delta_plus = static_cast<float>(text_to_float(f.dp_vprysk));
  axis.ob_delta_minus = low16(text_to_int(f.dm_oboroty));
  axis.ob_delta_plus = low16(text_to_int(f.dp_oboroty));
  axis.map_delta_minus = static_cast<float>(text_to_float(f.dm_map));
  axis.map_delta_plus = static_cast<float>(text_to_float(f.dp_map));

  size_and_label(state);
  return Done{};
}

Checked setup_axes(State& state, bool strict) {
  const Checked laid_out = lay_out_axes(state, strict);
  if (!laid_out) return stopped(state, laid_out.failure());
  return Done{};
}

void s_vpryskChange(State& state) {
  Lines& points = state.fields.l_vprysk;
  switch (state.fields.s_vprysk.index) {
    case 0:
      points.editable = true;
      state.window->show_fill_dialog();
      return;
    case 1:
      points.lines = {"2,0", "2,5", "3,0", "3,5", "4,5", "6,0", "8,0", "10,0", "12,0", "14,0", "16,0", "18,0"};
      break;
    case 2:
    case 3: {
      const int last = state.fields.s_vprysk.index == 2 ? 16 : 32;
      points.lines = half_step_points(last, state.decimal_separator);
      break;
    }
    default:
      return;  // no preset chosen: the list stays as it is
  }
  // Reached only by presets 1 to 3, whose lists are locked against editing; the manual choice has
  // returned above with the list left editable.
  points.editable = false;
}

}  // namespace veltaro
