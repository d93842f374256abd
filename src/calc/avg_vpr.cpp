#include <algorithm>
#include <cstdint>
#include <vector>

#include "calc/binning.h"
#include "calc/method_cells.h"
#include "calc/method_tables.h"
#include "calc/methods.h"
#include "core/log.h"
#include "core/state.h"
#include "core/text.h"

namespace veltaro {

void calc_avg_vpr(State& state) {
  const Axis& a = state.axis;
  log_add(state, "Расчёт по оригинальному макросу...");
  log_add(state, "Дельта впрыска: +" + format_fixed(state, a.vpr_delta_plus, 3) + " -" +
                     format_fixed(state, a.vpr_delta_minus, 3));
  log_add(state, "Дельта оборотов: +" + std::to_string(a.ob_delta_plus) + " -" + std::to_string(a.ob_delta_minus));
  log_add(state, "Дельта MAP: +" + format_fixed(state, a.map_delta_plus, 3) + " -" +
                     format_fixed(state, a.map_delta_minus, 3));
  state.fields.active_page = Page::t_kmap;
  state.window->show_page(Page::t_kmap);
  fill_avg_vpr_tables(state);
}

void fill_avg_vpr_tables(State& state) {
  const Axis& a = state.axis;
  const RecordStore& s = state.store;
  Windows<double> rows;
  Windows<int64_t> cols;
  axis_windows(a, rows, cols);

  CellGrid benz;
  benz.build(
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

  // The gas records of a cell depend on its column and its reference pressure
  // only; a column's cells share few distinct pressures, each summed once.
  std::vector<double> pressures;
  pressures.reserve(a.vpr_count);
  Windows<double> map_windows;
  Windows<int64_t> column;
  CellGrid gas;
  for (int j = 0; j < a.ob_count; ++j) {
    pressures.clear();
    for (int i = 0; i < a.vpr_count; ++i) {
      const CellSum& b = benz.at(i, j);
      if (b.count < 1) continue;
      const double p = reference_pressure(b.sum / b.count);
      if (p == p) pressures.push_back(p);  // a NaN pressure takes no record
    }
    std::sort(pressures.begin(), pressures.end());
    pressures.erase(std::unique(pressures.begin(), pressures.end()), pressures.end());
    map_windows.clear();
    for (double p : pressures) map_windows.add(map_window_low(a, p), map_window_high(a, p));
    column.clear();
    column.add(ob_low(a, j), ob_high(a, j));
    gas.build(
        map_windows, column, s.gas_count,
        [&](int32_t e, double& key, int64_t& speed) {
          if (!(s.gas_vpr_benz[e] > 0)) return false;
          key = s.gas_map[e];
          speed = s.gas_ob[e];
          return true;
        },
        [&](CellSum& c, int32_t e) {
          c.sum += s.gas_vpr_benz[e];
          ++c.count;
        });

    for (int i = 0; i < a.vpr_count; ++i) {
      process_events(state);
      const CellSum& b = benz.at(i, j);
      write_avg_vpr_cell(state, j + 1, i + 1, b.sum, b.count, [&](double p, double& sum, int32_t& count) {
        const auto it = std::lower_bound(pressures.begin(), pressures.end(), p);
        if (it == pressures.end() || !(*it == p)) return;  // NaN
        const CellSum& g = gas.at(static_cast<int>(it - pressures.begin()), 0);
        sum = g.sum;
        count = g.count;
      });
    }
  }
}

}  // namespace veltaro
