#include "calc/zero_trims.h"

#include <cmath>

#include "calc/binning.h"
#include "calc/sync.h"

namespace veltaro {

ZeroTrimCells zero_trim_cells(const Axis& a, const RecordStore& s, const MethodResult& result, bool two,
                              SyncFit sync) {
  ZeroTrimCells z;
  const int cols = a.ob_count + 1, rows = a.vpr_count + 1;
  z.cells.reset(static_cast<size_t>(cols) * rows);
  if (!result.kor.filled()) return z;
  Windows<double> row_windows;
  Windows<int64_t> col_windows;
  axis_windows(a, row_windows, col_windows);
  // The same records the method binned, each cell counting those with a trim.
  const int32_t count = two ? (s.gas_count > 0 ? s.ecu_count : 0) : s.ecu_count;
  CellGrid grid;
  grid.build(
      row_windows, col_windows, count,
      [&](int32_t e, double& key, int64_t& speed) {
        key = two ? s.gas_vpr_benz[aligned_index(e, sync.k, sync.b, s.gas_count)] : s.ecu_vpr[e];
        speed = s.ecu_ob[e];
        return !std::isnan(s.ecu_sft[e]);
      },
      [&](CellSum& c, int32_t e) {
        // The short-term trim alone tells whether the controller was correcting:
        // the long-term one is an adaptation it keeps applying in open loop too.
        c.sum += s.ecu_sft[e] != 0 ? 1 : 0;
        ++c.count;
      });
  for (int j = 0; j < a.ob_count; ++j) {
    for (int i = 0; i < a.vpr_count; ++i) {
      const CellSum& c = grid.at(i, j);
      if (!result.kor.has(j + 1, i + 1) || c.count == 0 || c.sum != 0) continue;
      z.cells[static_cast<size_t>(j + 1) * rows + (i + 1)] = 1;
      ++z.count;
    }
  }
  return z;
}

}  // namespace veltaro
