// Loading files that are no log at all or a log of absurd width, through
// load_gas_files: the absolute times the robustness tests no longer bound
// (they hold only that the time grows linearly, against a tenth of the input).
//
//   BM_JunkWithoutALineEnd  random bytes, no CR or LF, 5 and 50 MB
//   BM_LineOfManyFields     a gas log of 6 rows, 100000 and 1000000 fields a line
//
// Bytes are the file's size; the two sizes of each show the growth.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "bench_logs.h"
#include "shell/load_steps.h"
#include "shell/state.h"

namespace veltaro {
namespace {

std::string junk_without_line_end(size_t size) {
  std::string bytes(size, ' ');
  uint32_t x = 12345;
  for (char& c : bytes) {
    x = x * 1664525u + 1013904223u;
    const char b = static_cast<char>(x >> 24);
    c = b == '\n' || b == '\r' ? ' ' : b;
  }
  return bytes;
}

std::string wide_log_text(int fields) {
  std::string header = "GIRI;BENZ;GAS;MAP", petrol = "1000;2,5;0;0,5", gas = "1000;2,5;2,8;0,5";
  for (int i = 4; i < fields; ++i) {
    header += ";x";
    petrol += ";1";
    gas += ";1";
  }
  std::string text = header + "\n";
  for (int i = 0; i < 3; ++i) text += petrol + "\n" + gas + "\n";
  return text;
}

struct BadLogs {
  bench::LogFolder folder{"bad_input_bench"};
  std::string junk_5 = folder.write("junk_5.csv", junk_without_line_end(5u << 20));
  std::string junk_50 = folder.write("junk_50.csv", junk_without_line_end(50u << 20));
  std::string wide_100000 = folder.write("wide_100000.csv", wide_log_text(100000));
  std::string wide_1000000 = folder.write("wide_1000000.csv", wide_log_text(1000000));
};

const BadLogs& bad_logs() {
  static const BadLogs logs;
  return logs;
}

void load_each_time(benchmark::State& state, const std::string& path) {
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
  state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_JunkWithoutALineEnd(benchmark::State& state) {
  load_each_time(state, state.range(0) == 5 ? bad_logs().junk_5 : bad_logs().junk_50);
}
BENCHMARK(BM_JunkWithoutALineEnd)->ArgName("MB")->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LineOfManyFields(benchmark::State& state) {
  load_each_time(state, state.range(0) == 100000 ? bad_logs().wide_100000 : bad_logs().wide_1000000);
}
BENCHMARK(BM_LineOfManyFields)
    ->ArgName("fields")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace veltaro
