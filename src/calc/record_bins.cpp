#include "calc/record_bins.h"

#include "calc/method_cells.h"
#include "core/log.h"

namespace veltaro {

void bin_petrol_map(const RecordStore& s, const Windows<double>& rows, const Windows<int64_t>& cols,
                    CellGrid& grid) {
  grid.build(
      rows, cols, s.benz_count,
      [&](int32_t e, double& key, int64_t& speed) {
        key = s.benz_vpr[e];
        speed = s.benz_ob[e];
        return true;
      },
      [&](CellSum& c, int32_t e) {
        c.sum += s.benz_map[e];
        ++c.count;
      });
}

void write_trim_table(State& state, const CellGrid& trims, int32_t min_count, int decimals) {
  const Axis& a = state.axis;
  for (int j = 0; j < a.ob_count; ++j) {
    for (int i = 0; i < a.vpr_count; ++i) {
      process_events(state);
      const CellSum& c = trims.at(i, j);
      write_trim_cell(state, j + 1, i + 1, c.sum, c.count, min_count, decimals);
    }
  }
}

}  // namespace veltaro
