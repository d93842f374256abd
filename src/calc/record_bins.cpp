/*
 * Sums petrol pressures into grid cells, and turns binned trim sums into a result map.
 */
#include "calc/record_bins.h"

#include "calc/method_cells.h"

namespace veltaro {

void bin_petrol_map(const RecordStore& s, const Windows<double>& rows, const Windows<int64_t>& cols,
                    CellGrid& grid) {
  grid.build(
      rows, cols, s.benz_count,
      [&](int32_t e, double& key, int64_t& speed) {
        key = s.benz_vpr[e];
        speed = s.benz_ob[e];
        // No petrol record is skipped here; the windows alone decide.
        return true;
      },
      [&](CellSum& c, int32_t e) {
        c.sum += s.benz_map[e];
        ++c.count;
      });
}

MethodResult trim_result(const Axis& a, const CellGrid& trims, int32_t min_count, int decimals,
                         const CellTick& tick) {
  MethodResult r;
  start_trim_result(a, decimals, r);
  for (int j = 0; j < a.ob_count; ++j) {
    for (int i = 0; i < a.vpr_count; ++i) {
      if (tick) tick();
      const CellSum& c = trims.at(i, j);
      // The grid takes (row, column) from 0, the result (column, row) from 1: grid cell (0, 2)
      // lands in column 3, row 1.
      trim_cell(j + 1, i + 1, c.sum, c.count, min_count, r);
    }
  }
  return r;
}

}  // namespace veltaro
