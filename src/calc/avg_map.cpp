#include <cstdint>
#include <string>

#include "calc/binning.h"
#include "calc/method_cells.h"
#include "calc/method_tables.h"
#include "calc/methods.h"
#include "calc/record_bins.h"
#include "core/log.h"
#include "core/pages.h"
#include "core/state.h"
#include "core/text.h"

namespace veltaro {

void calc_avg_map(State& state) {
  log_add(state, "Расчёт по средним значениям МАР...");
  log_window_lines(state);
  show_page(state, Page::t_kmap);
  fill_avg_map_tables(state);
}

void fill_avg_map_tables(State& state) {
  const Axis& a = state.axis;
  const RecordStore& s = state.store;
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
      process_events(state);
      const CellSum& b = benz.at(i, j);
      const CellSum& g = gas.at(i, j);
      write_avg_map_cell(state, j + 1, i + 1, b.sum, b.count, g.sum, g.count);
    }
  }
}

}  // namespace veltaro
