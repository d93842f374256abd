// "Применить к карте контроллера…" on the largest grid: a 255 x 255 change map
// applied to a 255 x 255 controller's map. The window's opening (paste, apply,
// the three tables shown) and one step of an option's spin box are measured
// against what veltaro-cli does for the same map (read the change map, apply,
// write the text); the counter vs_cli is the window's time over the CLI's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QSpinBox>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "shell/state.h"
#include "core/text.h"
#include "gui/apply_map_window.h"
#include "output/apply_map.h"
#include "shell/output_commands.h"

namespace veltaro {
namespace {

constexpr int kSide = 255;

// A completed method-0 run on points 1,0 to 26,4 ms by 0,1 and 100 to 10006
// rpm by 39: changes between -20 and +20 %, every seventh cell "-", 1 to 12
// records behind each.
std::unique_ptr<State> largest_run() {
  auto s = std::make_unique<State>();
  s->decimal_separator = ',';
  for (int i = 0; i < kSide; ++i) {
    s->axis.vpr_points[i] = static_cast<float>(10 + i) / 10;
    s->axis.ob_points[i] = 100 + 39 * i;
  }
  s->axis.vpr_count = kSide;
  s->axis.ob_count = kSide;
  s->axis.vpr_delta_minus = s->axis.vpr_delta_plus = 0.05f;
  s->axis.ob_delta_minus = s->axis.ob_delta_plus = 100;
  s->fields.change_table.set_size(kSide + 1, kSide + 1);
  reset_evidence(s->evidence, kSide + 1, kSide + 1);
  ValueGrid& change = s->change.values;
  change.reset(kSide + 1, kSide + 1, 2);
  s->change.records.reset(kSide + 1, kSide + 1);
  for (int i = 1; i <= kSide; ++i)
    for (int j = 1; j <= kSide; ++j) {
      const int k = i * 31 + j * 17;
      if (k % 7 == 0) {
        s->fields.change_table.set_cell(j, i, "-");
      } else {
        change.set(j, i, (k % 41) - 20.0);
        s->fields.change_table.set_cell_fixed(j, i, change.at(j, i), 2, ',');
      }
      s->evidence.n_gaz.set(j, i, 1 + k % 12);
      s->change.records.set(j, i, 1 + k % 12);
    }
  s->evidence.method = method_avg_vpr;
  return s;
}

// The controller's map on the run's own points, TAB-separated, CR LF lines.
const std::string& largest_map() {
  static const std::string text = [] {
    std::string t = "мс\\об";
    for (int j = 0; j < kSide; ++j) t += "\t" + std::to_string(100 + 39 * j);
    t += "\r\n";
    for (int i = 0; i < kSide; ++i) {
      t += format_fixed((10 + i) / 10.0, 1, ',');
      for (int j = 0; j < kSide; ++j) t += j % 3 ? "\t1,00" : "\t1,250";
      t += "\r\n";
    }
    return t;
  }();
  return text;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// What veltaro-cli's --apply-to does after the run, the file reading and
// writing aside: read the change map and apply it to the map's bytes.
std::string cli_apply(const State& s, const ApplyOptions& options) {
  const ChangeGridResult grid = last_change_grid(s);
  return apply_change_map(largest_map(), grid.value(), options)->text;
}

// The CLI's time per apply, the best of a few, for the ratios.
double cli_seconds(const State& s) {
  double best = 1e9;
  for (int k = 0; k < 5; ++k) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(cli_apply(s, {}));
    best = std::min(best, seconds_since(start));
  }
  return best;
}

void BM_ApplyCli(benchmark::State& bm) {
  const auto s = largest_run();
  for (auto _ : bm) benchmark::DoNotOptimize(cli_apply(*s, {}));
}

void BM_ApplyWindowOpen(benchmark::State& bm) {
  const auto s = largest_run();
  const double cli = cli_seconds(*s);
  double total = 0;
  for (auto _ : bm) {
    const auto start = std::chrono::steady_clock::now();
    ApplyMapWindow w(*s);
    w.show();
    w.set_source(largest_map());
    QApplication::processEvents();  // laid out and painted
    total += seconds_since(start);
    if (!w.result().ok() || w.result()->points.size() != size_t(kSide) * kSide) bm.SkipWithError("not applied");
  }
  bm.counters["vs_cli"] = total / static_cast<double>(bm.iterations()) / cli;
}

// One step of a spin box: "Доля изменения" (spin 0) or "Минимум записей" (spin 1).
void BM_ApplyWindowOptionStep(benchmark::State& bm) {
  const auto s = largest_run();
  const double cli = cli_seconds(*s);
  ApplyMapWindow w(*s);
  w.show();
  w.set_source(largest_map());
  QApplication::processEvents();
  const bool fraction = bm.range(0) == 0;
  int step = -1;
  double total = 0;
  for (auto _ : bm) {
    const auto start = std::chrono::steady_clock::now();
    if (fraction)
      w.fraction()->stepBy(step);
    else
      w.min_records()->stepBy(step);
    QApplication::processEvents();
    total += seconds_since(start);
    step = -step;
  }
  bm.counters["vs_cli"] = total / static_cast<double>(bm.iterations()) / cli;
}

BENCHMARK(BM_ApplyCli)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ApplyWindowOpen)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_ApplyWindowOptionStep)->ArgName("spin")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace
}  // namespace veltaro
