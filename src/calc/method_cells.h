#pragma once
// What the methods write into one cell once its records are summed; shared by
// the fast table fillers and the plain per-cell scans they are held against.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/map_table.h"
#include "core/state.h"
#include "core/text.h"

namespace veltaro {

inline constexpr std::string_view NO_VALUE = "-";

// Writes one cell. Kept out of line: inlined, GCC 12 at -O3 warns falsely
// (-Wrestrict) about the string copy.
void put_cell(MapTable& table, int col, int row, std::string_view text);

// The injection-time and speed window lines that the two average methods log.
void log_window_lines(State& state);

// The pressure that method 0 looks gas records up at: the petrol mean rounded
// to hundredths, an exact half to the even neighbour. Done in double so that
// a mean too large for an integer keeps its value instead of wrapping.
inline double reference_pressure(double mean) { return std::nearbyint(mean * 100) / 100; }

// Gas-record pressure window of method 0 around a reference pressure; the
// extra thousandth on each side keeps values printed at the edge inside.
inline double map_window_low(const Axis& axis, double reference) {
  return reference - static_cast<double>(axis.map_delta_minus) - 0.001;
}
inline double map_window_high(const Axis& axis, double reference) {
  return reference + static_cast<double>(axis.map_delta_plus) + 0.001;
}

// Method 0, cell (col, row) from the petrol sum and a lookup of the gas sum at a
// reference pressure (called only when the cell has petrol records).
template <class GasAt>
void write_avg_vpr_cell(State& state, int col, int row, double benz_sum, int32_t benz_count, GasAt&& gas_at) {
  WorkingFields& f = state.fields;
  Evidence& ev = state.evidence;
  ev.n_benz.set(col, row, benz_count);
  if (benz_count < 1) {
    ev.reference_pressure[static_cast<size_t>(col) * ev.n_benz.row_count() + row] = std::nan("");
    put_cell(f.g_benz, col, row, NO_VALUE);
    put_cell(f.g_gaz, col, row, NO_VALUE);
    put_cell(f.g_kor, col, row, NO_VALUE);
    return;
  }
  const double benz_mean = benz_sum / benz_count;
  f.g_benz.set_cell_fixed(col, row, benz_mean, 3, state.decimal_separator);
  double gas_sum = 0;
  int32_t gas_count = 0;
  const double reference = reference_pressure(benz_mean);
  ev.reference_pressure[static_cast<size_t>(col) * ev.n_benz.row_count() + row] = reference;
  gas_at(reference, gas_sum, gas_count);
  ev.n_gaz.set(col, row, gas_count);
  if (gas_count < 1) {
    put_cell(f.g_gaz, col, row, NO_VALUE);
    put_cell(f.g_kor, col, row, NO_VALUE);
    return;
  }
  const double gas_mean = gas_sum / gas_count;
  f.g_gaz.set_cell_fixed(col, row, gas_mean, 3, state.decimal_separator);
  // The divisor is the row's axis point, never a measured time; points are > 0.
  const double point = state.axis.vpr_points[row - 1];
  f.g_kor.set_cell_fixed(col, row, (gas_mean - point) / point * 100, 2, state.decimal_separator);
}

// Method 1, cell (col, row) from the petrol and gas pressure sums.
inline void write_avg_map_cell(State& state, int col, int row, double benz_sum, int32_t benz_count,
                               double gas_sum, int32_t gas_count) {
  WorkingFields& f = state.fields;
  state.evidence.n_benz.set(col, row, benz_count);
  state.evidence.n_gaz.set(col, row, gas_count);
  double benz_mean = 0, gas_mean = 0;
  if (benz_count >= 1) {
    benz_mean = benz_sum / benz_count;
    f.g_benz.set_cell_fixed(col, row, benz_mean, 3, state.decimal_separator);
  } else {
    put_cell(f.g_benz, col, row, NO_VALUE);
  }
  if (gas_count >= 1) {
    gas_mean = gas_sum / gas_count;
    f.g_gaz.set_cell_fixed(col, row, gas_mean, 3, state.decimal_separator);
  } else {
    put_cell(f.g_gaz, col, row, NO_VALUE);
  }
  // A mean of exactly 0 counts as no data; a change of exactly 0 shows as "-".
  const double change = (benz_mean != 0 && gas_mean != 0) ? (benz_mean - gas_mean) / gas_mean * 100 : 0;
  if (change != 0)
    f.g_kor.set_cell_fixed(col, row, change, 2, state.decimal_separator);
  else
    put_cell(f.g_kor, col, row, NO_VALUE);
}

// Methods 2 and 3: the mean total trim once at least min_count records are taken.
inline void write_trim_cell(State& state, int col, int row, double sum, int32_t count, int32_t min_count,
                            int decimals) {
  state.evidence.n_kor.set(col, row, count);
  if (count >= min_count)
    state.fields.g_kor.set_cell_fixed(col, row, sum / count, decimals, state.decimal_separator);
  else
    put_cell(state.fields.g_kor, col, row, NO_VALUE);
}

}  // namespace veltaro
