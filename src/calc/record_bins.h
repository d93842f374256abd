#pragma once
// Binning of record groups that several methods share.
#include <cmath>
#include <cstdint>

#include "calc/binning.h"
#include "calc/method_result.h"
#include "core/axis.h"
#include "core/record_store.h"

namespace veltaro {

// Petrol-driving records by injection time and speed, their MAP summed.
void bin_petrol_map(const RecordStore& s, const Windows<double>& rows, const Windows<int64_t>& cols,
                    CellGrid& grid);

// Engine-controller records by `row_key(e)` and their own speed, the
// long-term and then the short-term trim summed.
template <class RowKey>
void bin_trims(const RecordStore& s, const Windows<double>& rows, const Windows<int64_t>& cols, int32_t count,
               RowKey&& row_key, CellGrid& grid) {
  grid.build(
      rows, cols, count,
      [&](int32_t e, double& key, int64_t& speed) {
        key = row_key(e);
        speed = s.ecu_ob[e];
        return !std::isnan(s.ecu_sft[e]);  // a record without a value adds to no cell
      },
      [&](CellSum& c, int32_t e) {
        c.sum += s.ecu_lft[e];  // long-term trim first, then short-term
        c.sum += s.ecu_sft[e];
        ++c.count;
      });
}

// The change map of a trim method: the mean trim of every cell with at least
// min_count records, in visiting order (columns outer, rows inner), `tick`
// called once per cell.
MethodResult trim_result(const Axis& axis, const CellGrid& trims, int32_t min_count, int decimals,
                         const CellTick& tick);

}  // namespace veltaro
