#pragma once
// What the methods make of one cell once its records are summed; shared by
// the fast grid fillers and the plain per-cell scans they are held against.
#include <cmath>
#include <cstdint>

#include "calc/method_result.h"
#include "core/axis.h"

namespace veltaro {

// The change map of the engine-controller method: a cell with one record has a
// value, shown to hundredths; two controllers: two pairs, tenths.
inline constexpr int32_t ECU_MIN_RECORDS = 1;
inline constexpr int ECU_DECIMALS = 2;
inline constexpr int32_t TWO_MIN_PAIRS = 2;
inline constexpr int TWO_DECIMALS = 1;

// The shape every method gives its result: the map's columns and rows with
// their headers. The average methods fill all three grids, the trim methods
// only the change map.
void start_average_result(const Axis& axis, MethodResult& r);
void start_trim_result(const Axis& axis, int decimals, MethodResult& r);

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
void avg_vpr_cell(const Axis& axis, int col, int row, double benz_sum, int32_t benz_count, GasAt&& gas_at,
                  MethodResult& r) {
  const size_t at = static_cast<size_t>(col) * r.n_benz.row_count() + row;
  r.n_benz.set(col, row, benz_count);
  if (benz_count < 1) {
    r.reference_pressure[at] = std::nan("");
    return;
  }
  const double benz_mean = benz_sum / benz_count;
  r.benz.set(col, row, benz_mean);
  double gas_sum = 0;
  int32_t gas_count = 0;
  const double reference = reference_pressure(benz_mean);
  r.reference_pressure[at] = reference;
  gas_at(reference, gas_sum, gas_count);
  r.n_gaz.set(col, row, gas_count);
  if (gas_count < 1) return;
  const double gas_mean = gas_sum / gas_count;
  r.gaz.set(col, row, gas_mean);
  // The divisor is the row's axis point, never a measured time; points are > 0.
  const double point = axis.vpr_points[row - 1];
  r.kor.set(col, row, (gas_mean - point) / point * 100);
}

// Method 1, cell (col, row) from the petrol and gas pressure sums.
inline void avg_map_cell(int col, int row, double benz_sum, int32_t benz_count, double gas_sum,
                         int32_t gas_count, MethodResult& r) {
  r.n_benz.set(col, row, benz_count);
  r.n_gaz.set(col, row, gas_count);
  double benz_mean = 0, gas_mean = 0;
  if (benz_count >= 1) {
    benz_mean = benz_sum / benz_count;
    r.benz.set(col, row, benz_mean);
  }
  if (gas_count >= 1) {
    gas_mean = gas_sum / gas_count;
    r.gaz.set(col, row, gas_mean);
  }
  // A mean of exactly 0 counts as no data; a change of exactly 0 shows as "-".
  const double change = (benz_mean != 0 && gas_mean != 0) ? (benz_mean - gas_mean) / gas_mean * 100 : 0;
  if (change != 0) r.kor.set(col, row, change);
}

// Methods 2 and 3: the mean total trim once at least min_count records are taken.
inline void trim_cell(int col, int row, double sum, int32_t count, int32_t min_count, MethodResult& r) {
  r.n_kor.set(col, row, count);
  if (count >= min_count) r.kor.set(col, row, sum / count);
}

}  // namespace veltaro
