// The four methods' cell loops, plain per-cell scan against the binned fast
// path, on full record sets (131072 records in every group) and two grids: the
// initial one (17 injection-time points by 9 speed points) and the largest one
// (255 by 255). Items are map cells. When the reference of a method has run
// before its fast path, the fast path's counter "same" is 1 if every cell text
// of the three tables came out the same, 0 otherwise.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "shell/axis_setup.h"
#include "shell/last_run.h"
#include "support/method_tables.h"
#include "shell/state.h"

namespace veltaro {
namespace {

// A long drive sampled at the store's capacity: speed and load as bounded
// random walks with idle stretches; injection time and manifold pressure follow
// the load with some noise, a little richer on gas. Trims wander around zero.
void fill_drive(RecordStore& st) {
  std::mt19937 rng(4242);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  std::uniform_int_distribution<int> idle(0, 499);
  int speed = 850;
  float load = 0.3f;
  auto step = [&] {
    if (idle(rng) == 0) {
      speed = 800;
      load = 0.25f;
    }
    speed = std::clamp(speed + static_cast<int>(45 * unit(rng)), 700, 6200);
    load = std::clamp(load + 0.02f * unit(rng), 0.15f, 1.0f);
  };
  st.reset_counts();
  for (int32_t n = 0; n < MAX_RECORDS; ++n) {
    step();
    st.append_benz(static_cast<uint16_t>(speed), 1.2f + 14 * load + 0.1f * unit(rng),
                   0.15f + 0.85f * load + 0.01f * unit(rng));
  }
  for (int32_t n = 0; n < MAX_RECORDS; ++n) {
    step();
    st.append_gas(static_cast<uint16_t>(speed), 1.25f + 14.5f * load + 0.1f * unit(rng), 2 + 10 * load,
                  0.15f + 0.85f * load + 0.01f * unit(rng));
  }
  float lft = 2;
  for (int32_t n = 0; n < MAX_RECORDS; ++n) {
    step();
    lft = std::clamp(lft + 0.01f * unit(rng), -10.0f, 10.0f);
    st.append_ecu(static_cast<uint16_t>(speed), 1.2f + 14 * load + 0.1f * unit(rng), 4 * unit(rng), lft);
  }
}

enum Grid { initial_grid = 0, largest_grid = 1 };

// One state per grid, built once: axis from the working fields, full records.
State& bench_state(Grid grid) {
  static std::unique_ptr<State> states[2];
  std::unique_ptr<State>& s = states[grid];
  if (s) return *s;
  s = std::make_unique<State>();
  if (grid == initial_grid) {
    s_vpryskChange(*s);  // preset 2: 2,0 to 10,0 by 0,5; speeds 500 to 4500 by 500
  } else {
    s->fields.l_vprysk.lines.clear();
    for (int tenths = 10; tenths < 265; ++tenths)  // 1,0 to 26,4 by 0,1
      s->fields.l_vprysk.lines.push_back(std::to_string(tenths / 10) + "," + std::to_string(tenths % 10));
    s->fields.ob_min = "100";
    s->fields.ob_max = "10000";
    s->fields.ob_step = "39";
  }
  setup_axes(*s, true);
  fill_drive(s->store);
  s->sync_k = 1.21f;
  s->sync_b = 17;
  return *s;
}

uint64_t cells_hash(const State& s) {
  uint64_t h = 14695981039346656037u;  // FNV-1a over every cell text of the three tables
  for (const MapTable* t : {&s.fields.change_table, &s.fields.petrol_table, &s.fields.gas_table})
    for (int c = 0; c < t->col_count(); ++c)
      for (int r = 0; r < t->row_count(); ++r) {
        for (unsigned char ch : t->cell(c, r)) h = (h ^ ch) * 1099511628211u;
        h = (h ^ 0xFFu) * 1099511628211u;
      }
  return h;
}

enum MethodIndex { avg_vpr, avg_map, ecu, two };

void run(benchmark::State& bm, MethodIndex method, bool reference, void (*fill)(State&)) {
  static uint64_t reference_hash[4][2] = {};
  const auto grid = static_cast<Grid>(bm.range(0));
  State& s = bench_state(grid);
  for (auto _ : bm) fill(s);
  bm.SetItemsProcessed(bm.iterations() * int64_t{s.axis.vpr_count} * s.axis.ob_count);
  const uint64_t h = cells_hash(s);
  if (reference)
    reference_hash[method][grid] = h;
  else if (reference_hash[method][grid] != 0)
    bm.counters["same"] = h == reference_hash[method][grid];
}

void BM_AvgVpr_Reference(benchmark::State& bm) { run(bm, avg_vpr, true, fill_avg_vpr_tables_reference); }
void BM_AvgVpr_Fast(benchmark::State& bm) { run(bm, avg_vpr, false, fill_avg_vpr_tables); }
void BM_AvgMap_Reference(benchmark::State& bm) { run(bm, avg_map, true, fill_avg_map_tables_reference); }
void BM_AvgMap_Fast(benchmark::State& bm) { run(bm, avg_map, false, fill_avg_map_tables); }
void BM_Ecu_Reference(benchmark::State& bm) { run(bm, ecu, true, fill_ecu_table_reference); }
void BM_Ecu_Fast(benchmark::State& bm) { run(bm, ecu, false, fill_ecu_table); }
void BM_Two_Reference(benchmark::State& bm) { run(bm, two, true, fill_two_table_reference); }
void BM_Two_Fast(benchmark::State& bm) { run(bm, two, false, fill_two_table); }

// Argument: 0 the initial grid, 1 the 255 x 255 grid. A reference pass over the
// largest grid takes seconds, so it runs once.
#define VELTARO_METHOD_BENCH(reference, fast)                                             \
  BENCHMARK(reference)->Arg(initial_grid)->Unit(benchmark::kMillisecond);                 \
  BENCHMARK(reference)->Arg(largest_grid)->Iterations(1)->Unit(benchmark::kMillisecond); \
  BENCHMARK(fast)->Arg(initial_grid)->Arg(largest_grid)->Unit(benchmark::kMillisecond);

VELTARO_METHOD_BENCH(BM_AvgVpr_Reference, BM_AvgVpr_Fast)
VELTARO_METHOD_BENCH(BM_AvgMap_Reference, BM_AvgMap_Fast)
VELTARO_METHOD_BENCH(BM_Ecu_Reference, BM_Ecu_Fast)
VELTARO_METHOD_BENCH(BM_Two_Reference, BM_Two_Fast)

// Where the records fell, tallied after the method (argument 1: method number,
// argument 0: grid). Compare with the method's own fast fill above.
void BM_TallyRecordFates(benchmark::State& bm) {
  const auto grid = static_cast<Grid>(bm.range(0));
  const auto method = static_cast<veltaro::Method>(bm.range(1));
  State& s = bench_state(grid);
  void (*fills[])(State&) = {fill_avg_vpr_tables, fill_avg_map_tables, fill_ecu_table, fill_two_table};
  fills[method](s);  // the reference pressures method 0 tallies by
  for (auto _ : bm) tally_record_fates(s, method);
}
BENCHMARK(BM_TallyRecordFates)
    ->ArgsProduct({{initial_grid, largest_grid}, {0, 1, 2, 3}})
    ->ArgNames({"grid", "method"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltaro
