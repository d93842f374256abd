// The methods as a run calls them on the state: their log lines, the page
// switch, the window's events once per cell and the checks before loading.
// The cell values themselves are tested in tests/calc/methods_test.cpp.
#include "shell/method_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shell/state.h"
#include "shell/axis_setup.h"
#include "support/recording_window.h"

namespace veltaro {
namespace {

// A state whose axis is built by the strict set-up from these fields.
struct Bench {
  State s;
  test::RecordingWindow w;
  // The state keeps a pointer to the sibling member w, so a Bench must not be copied or moved: the
  // copy's state would still point at the old window.
  Bench(std::vector<std::string> points, const char* ob_min, const char* ob_max, const char* ob_step) {
    s.window = &w;
    s.fields.l_vprysk.lines = std::move(points);
    s.fields.ob_min = ob_min;
    s.fields.ob_max = ob_max;
    s.fields.ob_step = ob_step;
  }
  // Kept apart from the constructor so that a test can change fields, such as the pressure
  // tolerances, before the axes are built. ASSERT_EQ also needs a function returning void. When it
  // fails it leaves only this function, and the calling test goes on.
  void setup() {
    setup_axes(s, true);
    ASSERT_EQ(s.calc_error, 0);
  }
  // The log must hold at least n lines, otherwise the range would start before its beginning.
  std::vector<std::string> log_tail(size_t n) const {
    return {s.fields.logtext.end() - static_cast<std::ptrdiff_t>(n), s.fields.logtext.end()};
  }
};

TEST(MethodSteps, AverageMethodsLogTheirTolerancesAndShowTheChangeMap) {
  struct Case {
    const char* name;
    void (*step)(State&);
    const char* map_tolerance;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"average injection time", calc_avg_vpr, "0,010",
       {"Расчёт по оригинальному макросу...", "Дельта впрыска: +0,050 -0,050", "Дельта оборотов: +100 -100",
        "Дельта MAP: +0,010 -0,010"}},
      {"average injection time, the pressure tolerance as typed", calc_avg_vpr, "0,005",
       {"Расчёт по оригинальному макросу...", "Дельта впрыска: +0,050 -0,050", "Дельта оборотов: +100 -100",
        "Дельта MAP: +0,005 -0,005"}},
      // The letters МАР here are Cyrillic; no pressure tolerance line.
      {"average MAP", calc_avg_map, "0,010",
       {"Расчёт по средним значениям МАР...", "Дельта впрыска: +0,050 -0,050", "Дельта оборотов: +100 -100"}},
  };
  for (const Case& c : cases) {
    // Three points by the speeds 1000, 2000 and 3000 give the nine cells. The injection-time
    // method therefore processes events 4 + 9 = 13 times and the average MAP method 3 + 9 = 12
    // times.
    Bench b({"2", "3", "4"}, "1000", "3000", "1000");
    b.s.fields.dm_map = b.s.fields.dp_map = c.map_tolerance;
    b.setup();
    // Taken after the set-up, so that events processed while building the axes do not count.
    const int events_before = b.w.events_processed;
    c.step(b.s);
    EXPECT_EQ(b.log_tail(c.log.size()), c.log) << c.name;
    EXPECT_EQ(b.s.fields.active_page, Page::t_kmap) << c.name;
    EXPECT_EQ(b.w.pages_shown, std::vector<Page>{Page::t_kmap}) << c.name;
    // A log line each, and nine cells.
    EXPECT_EQ(b.w.events_processed - events_before, static_cast<int>(c.log.size()) + 9) << c.name;
    EXPECT_EQ(b.s.calc_error, 0) << c.name;
  }
}

TEST(MethodSteps, TwoControllersShowTheChangeMap) {
  Bench b({"2,0", "3,0"}, "1000", "1000", "1000");
  b.setup();
  // calc_two is called without run_two here, so the coefficients are put straight into the state
  // and not into the text fields.
  b.s.sync_k = 1;
  b.s.sync_b = 0;
  // The gas record's speed of 5000 and the engine controller's time of 9 are both off the axes.
  // The cell is still filled, because its column follows the engine controller's speed and its row
  // the gas record's petrol time.
  b.s.store.append_gas(5000, 2.0f, 0, 0);
  b.s.store.append_ecu(1000, 9.0f, 0.5f, 0.5f);
  b.s.store.append_ecu(1000, 9.0f, 1.0f, 1.0f);
  calc_two(b.s);
  // The trim totals 1 and 2 average to 1,5, so the second record counts although only one gas
  // record is stored.
  EXPECT_EQ(b.s.fields.change_table.cell(1, 1), "1,5");
  EXPECT_EQ(b.s.fields.active_page, Page::t_kmap);
  EXPECT_EQ(b.w.pages_shown, std::vector<Page>{Page::t_kmap});
}

TEST(MethodSteps, ACoefficientNotAboveZeroStopsTwoControllersBeforeLoading) {
  // Text that is no number is refused in the same way as zero and negative values.
  for (const char* k : {"0", "-1", "abc", "-0,5"}) {
    Bench b({"2", "3"}, "1000", "2000", "1000");
    b.setup();
    b.s.fields.ds_k_text = k;
    // One record of each kind, so that the zero counts below prove the store was emptied even
    // though the run stopped at the coefficient.
    b.s.store.append_gas(1000, 2.0f, 3.0f, 0.5f);
    b.s.store.append_benz(1000, 2.0f, 0.5f);
    b.s.store.append_ecu(1000, 2.0f, 0, 0);
    const size_t lines = b.s.fields.logtext.size();
    run_two(b.s);
    EXPECT_EQ(b.s.calc_error, 1) << k;
    ASSERT_EQ(b.s.fields.logtext.size(), lines + 2) << k;
    EXPECT_EQ(b.s.fields.logtext[lines], "Расчёт по данным двух контроллеров...");
    EXPECT_EQ(b.s.fields.logtext[lines + 1], "Ошибка: Задан некорректный коэффициент \"К\" !");
    EXPECT_EQ(b.s.store.gas_count + b.s.store.benz_count + b.s.store.ecu_count, 0) << k;
    const MapTable& t = b.s.fields.change_table;
    for (int c = 1; c < t.col_count(); ++c)
      for (int r = 1; r < t.row_count(); ++r) EXPECT_EQ(t.cell(c, r), "") << k;
  }
}

}  // namespace
}  // namespace veltaro
