// The method-0 run on the largest grid (255 x 255) with full record sets,
// started from the window's "СТАРТ" on the offscreen platform, against the same
// run without a window. The window shows the log and the tables filling while
// it runs; its event processing is throttled so that this costs little.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

#include "../bench_logs.h"
#include "shell/state.h"
#include "gui/main_window.h"
#include "gui/setup_page.h"
#include "shell/handlers.h"

namespace veltaro {
namespace {

const std::string& trip_log() {
  static bench::LogFolder folder{"gui_bench"};
  static const std::string trip =
      folder.write("trip.csv", bench::wide_gas_log_text(bench::wide_drive(2 * MAX_RECORDS, 4), 4096));
  return trip;
}

// The working fields of a method-0 run on the largest grid: points 1,0 to
// 26,4 by 0,1 and speeds 100 to 10006 by 39.
void set_up_largest_run(State& s) {
  s.fields.alg_select.index = method_avg_vpr;
  alg_selectChange(s);
  s.fields.s_vprysk.index = 0;
  s.fields.l_vprysk.lines.clear();
  for (int tenths = 10; tenths < 265; ++tenths)
    s.fields.l_vprysk.lines.push_back(std::to_string(tenths / 10) + "," + std::to_string(tenths % 10));
  s.fields.ob_min = "100";
  s.fields.ob_max = "10000";
  s.fields.ob_step = "39";
  s.fields.files_list.items = {trip_log()};
}

void check(benchmark::State& bm, const State& s) {
  if (s.calc_error || s.fields.change_table.col_count() != 256 || s.fields.change_table.row_count() != 256)
    bm.SkipWithError("the run did not complete on the 255 x 255 grid");
}

void BM_Method0LargestHeadless(benchmark::State& bm) {
  trip_log();
  auto s = std::make_unique<State>();
  for (auto _ : bm) {
    set_up_largest_run(*s);
    go_buttonClick(*s);
  }
  check(bm, *s);
}

void BM_Method0LargestThroughWindow(benchmark::State& bm) {
  trip_log();
  auto s = std::make_unique<State>();
  MainWindow window(*s);
  window.show();
  QApplication::processEvents();
  auto* go = window.findChild<QPushButton*>("go_button");
  for (auto _ : bm) {
    set_up_largest_run(*s);
    window.refresh_views();
    go->click();  // returns when the run has ended
    QApplication::processEvents();  // the final repaint belongs to the run
  }
  check(bm, *s);
}

BENCHMARK(BM_Method0LargestHeadless)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_Method0LargestThroughWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace
}  // namespace veltaro

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
