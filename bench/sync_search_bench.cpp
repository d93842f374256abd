// The synchronisation search on a full engine-controller log (131072 records)
// against a gas log of a longer drive capped at the store's capacity: the plain
// scan and the fast path in one binary. Items are candidate-record steps
// (101 x 101 candidates x records); the counters K and B show that both agree.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "bench_logs.h"
#include "calc/reference/sync_search_reference.h"
#include "calc/sync_search.h"
#include "core/record_store.h"

namespace veltaro {
namespace {

struct SyncLogs {
  std::vector<uint16_t> ecu;
  std::vector<uint16_t> gas;
};

// A drive of 200000 gas-controller samples (speed as a bounded random walk with
// idle stretches), of which the store keeps the first 131072; the engine-controller
// scanner samples the same drive 1.21 times slower, starting 17 gas samples
// later, with its own noise, for 131072 records (its last fifth lies beyond
// the kept gas records). The search finds K 1.21 and B 17.
const SyncLogs& full_logs() {
  static const SyncLogs logs = [] {
    const std::vector<uint16_t> drive = bench::drive_speeds(200000, 2024);
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> noise(-25, 25);
    SyncLogs out;
    out.gas.assign(drive.begin(), drive.begin() + MAX_RECORDS);
    out.ecu.resize(MAX_RECORDS);
    for (int32_t e = 0; e < MAX_RECORDS; ++e) {
      const auto j = std::min<long>(std::lround(e * 1.21) + 17, static_cast<long>(drive.size()) - 1);
      out.ecu[e] = static_cast<uint16_t>(std::clamp(drive[j] + noise(rng), 0, 65535));
    }
    return out;
  }();
  return logs;
}

void report(benchmark::State& state, SyncFit fit, int32_t records) {
  state.SetItemsProcessed(state.iterations() * int64_t{101} * 101 * records);
  state.counters["K"] = fit.k;
  state.counters["B"] = fit.b;
}

void BM_SyncSearchReference(benchmark::State& state) {
  const SyncLogs& logs = full_logs();
  SyncFit fit;
  for (auto _ : state) {
    fit = sync_fit_reference(logs.ecu.data(), MAX_RECORDS, logs.gas.data(), MAX_RECORDS);
    benchmark::DoNotOptimize(fit);
  }
  report(state, fit, MAX_RECORDS);
}
BENCHMARK(BM_SyncSearchReference)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arguments: portable kernel (0 widest vector kernel, 1 plain C++), threads (0 all cores).
void BM_SyncSearchFast(benchmark::State& state) {
  const SyncLogs& logs = full_logs();
  const SyncLanes lanes = state.range(0) == 0 ? SyncLanes::best : SyncLanes::portable;
  const int threads = static_cast<int>(state.range(1));
  SyncFit fit;
  for (auto _ : state) {
    fit = sync_fit(logs.ecu.data(), MAX_RECORDS, logs.gas.data(), MAX_RECORDS, lanes, threads);
    benchmark::DoNotOptimize(fit);
  }
  report(state, fit, MAX_RECORDS);
}
BENCHMARK(BM_SyncSearchFast)
    ->ArgNames({"portable", "threads"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace veltaro
