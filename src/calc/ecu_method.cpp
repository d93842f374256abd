/*
 * Bins the engine-controller records by their own injection time and speed, then converts the cell
 * sums to trim values; the grid lives only for the call.
 */
#include <cstdint>

#include "calc/binning.h"
#include "calc/method_cells.h"
#include "calc/methods.h"
#include "calc/record_bins.h"

namespace veltaro {

MethodResult ecu_result(const Axis& a, const RecordStore& s, const CellTick& tick) {
  Windows<double> rows;
  Windows<int64_t> cols;
  axis_windows(a, rows, cols);

  CellGrid trims;
  bin_trims(s, rows, cols, s.ecu_count, [&](int32_t e) { return s.ecu_vpr[e]; }, trims);
  return trim_result(a, trims, ECU_MIN_RECORDS, ECU_DECIMALS, tick);
}

}  // namespace veltaro
