#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "calc/binning.h"
#include "calc/method_cells.h"
#include "calc/methods.h"
#include "calc/record_bins.h"

namespace veltaro {

namespace {

// Gas-driving sums are kept per (reference pressure, column); columns are taken
// in groups so that their number stays within this many cells.
constexpr size_t GAS_CELL_BUDGET = size_t{1} << 20;

// The distinct reference pressures of a column's cells that have petrol
// records, ascending. A NaN pressure takes no gas record and is left out.
void column_pressures(const Axis& a, const CellGrid& benz, int j, std::vector<double>& out) {
  out.clear();
  for (int i = 0; i < a.vpr_count; ++i) {
    const CellSum& b = benz.at(i, j);
    if (b.count < 1) continue;
    const double p = reference_pressure(b.sum / b.count);
    if (!std::isnan(p)) out.push_back(p);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace

MethodResult avg_vpr_result(const Axis& a, const RecordStore& s, const CellTick& tick) {
  MethodResult r;
  start_average_result(a, r);
  Windows<double> rows;
  Windows<int64_t> cols;
  axis_windows(a, rows, cols);

  CellGrid benz;
  bin_petrol_map(s, rows, cols, benz);

  // The gas records of a cell depend only on its column and its reference
  // pressure, and the cells share few distinct pressures: the gas records are
  // binned once into (pressure window, column) cells, pressures as rows.
  std::vector<double> pressures, column, merged;
  Windows<double> map_windows;
  Windows<int64_t> group_cols;
  CellGrid gas;
  for (int first = 0, last = 0; first < a.ob_count; first = last) {
    pressures.clear();
    for (last = first; last < a.ob_count; ++last) {
      column_pressures(a, benz, last, column);
      merged.clear();
      std::set_union(pressures.begin(), pressures.end(), column.begin(), column.end(), std::back_inserter(merged));
      if (last > first && merged.size() * static_cast<size_t>(last - first + 1) > GAS_CELL_BUDGET) break;
      pressures.swap(merged);
    }
    map_windows.clear();
    for (double p : pressures) map_windows.add(map_window_low(a, p), map_window_high(a, p));
    group_cols.clear();
    for (int j = first; j < last; ++j) group_cols.add(ob_low(a, j), ob_high(a, j));
    gas.build(
        map_windows, group_cols, pressures.empty() ? 0 : s.gas_count,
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

    for (int j = first; j < last; ++j) {
      for (int i = 0; i < a.vpr_count; ++i) {
        if (tick) tick();
        const CellSum& b = benz.at(i, j);
        avg_vpr_cell(
            a, j + 1, i + 1, b.sum, b.count,
            [&](double p, double& sum, int32_t& count) {
              const auto it = std::lower_bound(pressures.begin(), pressures.end(), p);
              if (it == pressures.end() || !(*it == p)) return;  // NaN
              const CellSum& g = gas.at(static_cast<int>(it - pressures.begin()), j - first);
              sum = g.sum;
              count = g.count;
            },
            r);
      }
    }
  }
  return r;
}

}  // namespace veltaro
