// The binning search on the largest grid (255 injection-time points 1,0 to
// 26,4 ms by 255 speed points 100 to 10006 rpm): for 131072 records of a drive
// whose speed and load wander over the whole map (as in
// scripts/gen/trip_log.awk), the run of rows and the run of columns that hold
// each record. Items are records.
//
//   BM_WindowSearchPlain   bisection outwards from the first window (Windows::run)
//   BM_WindowSearchDirect  from the value: Windows::locate for the injection
//                          time, the speed table (Windows::tabulate) for the speed
//   BM_BinPetrolMap        the whole petrol grid of a run (bin_petrol_map):
//                          both searches twice, the cells' sums
//
// The counter `check` adds up every run found, the same in both searches.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "calc/binning.h"
#include "calc/record_bins.h"
#include "core/axis.h"
#include "core/record_store.h"

namespace veltaro {
namespace {

Axis largest_axis() {
  Axis a;
  a.vpr_count = 255;
  for (int i = 0; i < 255; ++i) a.vpr_points[i] = static_cast<float>(10 + i) / 10;
  a.vpr_delta_minus = a.vpr_delta_plus = 0.05f;
  a.ob_count = 255;
  for (int j = 0; j < 255; ++j) a.ob_points[j] = 100 + 39 * j;
  a.ob_delta_minus = a.ob_delta_plus = 20;
  return a;
}

struct Drive {
  std::vector<float> vpr;
  std::vector<uint16_t> ob;
  std::vector<float> map;
};

const Drive& drive() {
  static const Drive d = [] {
    Drive d;
    std::mt19937 rng(20261215);
    std::uniform_int_distribution<int> speed_step(-90, 90), load_step(-4000, 4000), noise(-50, 49);
    int v = 850;
    double load = 0.3;
    for (int e = 0; e < MAX_RECORDS; ++e) {
      v = std::clamp(v + speed_step(rng), 150, 9950);
      load = std::clamp(load + load_step(rng) / 100000.0, 0.0, 1.0);
      d.vpr.push_back(static_cast<float>(1.0 + 25.4 * load + noise(rng) / 1000.0));
      d.ob.push_back(static_cast<uint16_t>(v));
      d.map.push_back(static_cast<float>(0.15 + 0.85 * load));
    }
    return d;
  }();
  return d;
}

void BM_WindowSearchPlain(benchmark::State& state) {
  const Axis a = largest_axis();
  Windows<double> rows;
  Windows<int64_t> cols;
  axis_windows(a, rows, cols);
  const Drive& d = drive();
  int64_t check = 0;
  for (auto _ : state) {
    check = 0;
    for (size_t e = 0; e < d.vpr.size(); ++e) {
      const auto [c0, c1] = cols.run(d.ob[e]);
      const auto [r0, r1] = rows.run(d.vpr[e]);
      check += c0 + c1 + r0 + r1;
    }
    benchmark::DoNotOptimize(check);
  }
  state.counters["check"] = static_cast<double>(check);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(d.vpr.size()));
}
BENCHMARK(BM_WindowSearchPlain)->Unit(benchmark::kMicrosecond);

void BM_WindowSearchDirect(benchmark::State& state) {
  const Axis a = largest_axis();
  Windows<double> rows;
  Windows<int64_t> cols;
  axis_windows(a, rows, cols);
  const Drive& d = drive();
  std::vector<uint32_t> table;
  int64_t base = 0;
  int64_t check = 0;
  for (auto _ : state) {
    cols.tabulate(table, base, int64_t{1} << 17);  // once per grid, as a run does
    check = 0;
    for (size_t e = 0; e < d.vpr.size(); ++e) {
      const uint64_t at = static_cast<uint64_t>(int64_t{d.ob[e]} - base);
      const auto [c0, c1] = at < table.size() ? std::pair<int, int>(table[at] & 0xFFFFu, table[at] >> 16)
                                              : cols.locate(d.ob[e]);
      const auto [r0, r1] = rows.locate(d.vpr[e]);
      check += c0 + c1 + r0 + r1;
    }
    benchmark::DoNotOptimize(check);
  }
  state.counters["check"] = static_cast<double>(check);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(d.vpr.size()));
}
BENCHMARK(BM_WindowSearchDirect)->Unit(benchmark::kMicrosecond);

void BM_BinPetrolMap(benchmark::State& state) {
  const Axis a = largest_axis();
  Windows<double> rows;
  Windows<int64_t> cols;
  axis_windows(a, rows, cols);
  const Drive& d = drive();
  static RecordStore store;
  store.reset_counts();
  for (size_t e = 0; e < d.vpr.size(); ++e) store.append_benz(d.ob[e], d.vpr[e], d.map[e]);
  for (auto _ : state) {
    CellGrid grid;
    bin_petrol_map(store, rows, cols, grid);
    benchmark::DoNotOptimize(grid.at(100, 100));
  }
  state.SetItemsProcessed(state.iterations() * store.benz_count);
}
BENCHMARK(BM_BinPetrolMap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltaro
