/*
 * Bins petrol and gas records into two grids over the same axis windows, then hands each cell's
 * sums and counts to avg_map_cell along with the result.
 */
#include <cstdint>

#include "calc/binning.h"
#include "calc/method_cells.h"
#include "calc/methods.h"
#include "calc/record_bins.h"

namespace veltaro {

MethodResult avg_map_result(const Axis& a, const RecordStore& s, const CellTick& tick) {
  MethodResult r;
  start_average_result(a, r);
  Windows<double> rows;
  Windows<int64_t> cols;
  axis_windows(a, rows, cols);

  CellGrid benz, gas;
  bin_petrol_map(s, rows, cols, benz);
  gas.build(
      rows, cols, s.gas_count,
      [&](int32_t e, double& key, int64_t& speed) {
        key = s.gas_vpr_benz[e];
        speed = s.gas_ob[e];
        return true;
      },
      [&](CellSum& c, int32_t e) {
        c.sum += s.gas_map[e];
        ++c.count;
      });

  for (int j = 0; j < a.ob_count; ++j) {
    for (int i = 0; i < a.vpr_count; ++i) {
      if (tick) tick();
      const CellSum& b = benz.at(i, j);
      const CellSum& g = gas.at(i, j);
      // The grids take a zero-based row, then column; this call takes a one-based column, then
      // row: i = 0, j = 2 reads at(0, 2) and passes 3, 1.
      avg_map_cell(j + 1, i + 1, b.sum, b.count, g.sum, g.count, r);
    }
  }
  return r;
}

}  // namespace veltaro
