// Loading gas-controller logs through load_gas_files: recognition, reading,
// splitting, number reading and the sorting into petrol and gas records.
// Bytes are the file's size; a log of 131072 rows fills the store's groups
// only in part, one of 300000 rows overflows the gas group (the rest is read
// and dropped).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "bench_logs.h"
#include "shell/state.h"
#include "shell/load_steps.h"

namespace veltaro {
namespace {

struct LoadLogs {
  bench::LogFolder folder{"load_bench"};
  std::string rows_131072 = folder.write("gas_131072.csv", bench::gas_log_text(bench::drive_speeds(131072, 5), true));
  std::string rows_300000 = folder.write("gas_300000.csv", bench::gas_log_text(bench::drive_speeds(300000, 5), true));
};

const LoadLogs& load_logs() {
  static const LoadLogs logs;
  return logs;
}

void BM_LoadGasFiles(benchmark::State& state) {
  const std::string& path = state.range(0) == 131072 ? load_logs().rows_131072 : load_logs().rows_300000;
  std::error_code ec;
  const auto bytes = static_cast<int64_t>(std::filesystem::file_size(path, ec));
  State s;
  s.fields.files_list.items = {path};
  for (auto _ : state) {
    s.fields.logtext.clear();
    s.calc_error = 0;
    load_gas_files(s, s.fields.files_list.items);
    benchmark::DoNotOptimize(s.store.gas_count);
  }
  if (s.calc_error || s.store.gas_count == 0) state.SkipWithError("the log did not load");
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["benz"] = s.store.benz_count;
  state.counters["gas"] = s.store.gas_count;
}
BENCHMARK(BM_LoadGasFiles)
    ->ArgName("rows")
    ->Arg(131072)
    ->Arg(300000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace veltaro
