// The pivot of a phone OBD app's long format (one reading per row) against a
// baseline: splitting the same data already laid out as a wide table, line by
// line and field by field, as loading a wide log does. 250,000 readings of
// eight parameters in turn, engine speed one in eight (31,250 rows).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>

#include "import/log_file.h"
#include "import/log_format.h"

namespace veltaro {
namespace {

constexpr int kReadings = 250000;

std::string long_format_text(int readings) {
  struct Param {
    const char* name;
    const char* unit;
    double base, spread;
  };
  constexpr std::array<Param, 8> params = {{
      {"Engine RPM", "rpm", 800, 4000},
      {"Intake manifold absolute pressure", "kPa", 25, 75},
      {"Short term fuel trim—Bank 1", "%", -10, 20},
      {"Long term fuel trim—Bank 1", "%", -5, 10},
      {"Vehicle speed", "km/h", 0, 120},
      {"Engine coolant temperature", "°C", 80, 15},
      {"Throttle position", "%", 0, 100},
      {"Calculated engine load", "%", 10, 90},
  }};
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::string out = "\"SECONDS\";\"PID\";\"VALUE\";\"UNITS\";\"LATITUDE\";\"LONGITUDE\"\n";
  out.reserve(static_cast<size_t>(readings) * 80);
  char buf[256];
  for (int i = 0; i < readings; ++i) {
    const Param& p = params[static_cast<size_t>(i) % params.size()];
    const int n = std::snprintf(buf, sizeof buf, "\"%.3f\";\"%s\";\"%.2f\";\"%s\";\"55.7512\";\"37.6184\"\n",
                                i * 0.05, p.name, p.base + p.spread * unit(rng), p.unit);
    out.append(buf, static_cast<size_t>(n));
  }
  return out;
}

const std::string& long_text() {
  static const std::string text = long_format_text(kReadings);
  return text;
}

void BM_ConvertObdLong(benchmark::State& state) {
  const std::string& text = long_text();
  size_t rows = 0;
  for (auto _ : state) {
    const FormatOutcome o = convert_obd_long(text);
    rows = o.table.text.size();
    benchmark::DoNotOptimize(rows);
    if (o.kind != FormatOutcome::Kind::converted) state.SkipWithError("not converted");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  state.counters["readings"] = kReadings;
}
BENCHMARK(BM_ConvertObdLong)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same readings as the wide table the pivot makes, split as a wide log is.
void BM_SplitWideBaseline(benchmark::State& state) {
  const std::string wide = convert_obd_long(long_text()).table.text;
  RowFields fields;
  for (auto _ : state) {
    TextLines lines(wide);
    std::string_view line;
    size_t cells = 0;
    while (lines.next(line)) {
      if (split_row(line, '\t', 9, fields)) cells += fields[9].size();
    }
    benchmark::DoNotOptimize(cells);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(wide.size()));
}
BENCHMARK(BM_SplitWideBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace veltaro
