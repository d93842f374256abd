#include <cstdint>

#include "calc/binning.h"
#include "calc/method_cells.h"
#include "calc/methods.h"
#include "calc/record_bins.h"
#include "calc/sync.h"

namespace veltaro {

MethodResult two_result(const Axis& a, const RecordStore& s, SyncFit sync, const CellTick& tick) {
  Windows<double> rows;
  Windows<int64_t> cols;
  axis_windows(a, rows, cols);

  // A sample's row comes from the gas controller's record paired with it, its
  // column and trims from the engine controller's. Without gas records no
  // sample has a partner and none is taken.
  const float k = sync.k;
  const int32_t b = sync.b;
  CellGrid trims;
  bin_trims(s, rows, cols, s.gas_count > 0 ? s.ecu_count : 0,
            [&](int32_t e) { return s.gas_vpr_benz[aligned_index(e, k, b, s.gas_count)]; }, trims);
  return trim_result(a, trims, TWO_MIN_PAIRS, TWO_DECIMALS, tick);
}

}  // namespace veltaro
