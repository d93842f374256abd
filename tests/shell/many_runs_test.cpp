// The window runs calculations over and over without a restart. Every method
// 200 times in one process, switching methods, files and axes between runs:
// a repeated run gives exactly what the first run of its set-up gave, and the
// memory held after a run does not grow. Under the sanitizers (CI runs the
// tests a second time with them) leaks and stale reads also show here.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define VELTARO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELTARO_ASAN 1
#endif
#endif
#if defined(VELTARO_ASAN)
// From the sanitizer runtime (its header is not installed with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

#include "shell/axis_setup.h"
#include "shell/last_run.h"
#include "core/evidence.h"
#include "shell/state.h"
#include "shell/file_command.h"
#include "shell/main_form.h"
#include "shell/run.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

// Bytes the program holds on the heap now (0 where that cannot be asked).
size_t heap_in_use() {
#if defined(VELTARO_ASAN)
  return __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
  return mallinfo2().uordblks;
#else
  return 0;
#endif
}

// A small repeatable sequence of numbers for the generated logs.
struct Lcg {
  uint32_t x;
  double next(double lo, double hi) {
    x = x * 1664525u + 1013904223u;
    return lo + (hi - lo) * (x >> 8) / double(1u << 24);
  }
};

std::string num(double v, int decimals, char mark) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  for (char* p = buf; *p; ++p)
    if (*p == '.') *p = mark;
  return buf;
}

// A gas-controller log: petrol rows (gas time 0) and gas rows over the map.
std::string gas_log(uint32_t seed, int rows, char sep, double mbar_scale) {
  Lcg r{seed};
  std::string out = std::string("GIRI") + sep + "BENZ" + sep + "GAS" + sep + "MAP\r\n";
  for (int i = 0; i < rows; ++i) {
    const double ob = r.next(600, 4400), benz = r.next(2, 10), map = r.next(0.3, 1.0) * mbar_scale;
    const double gas = i % 2 ? benz * r.next(1.0, 1.3) : 0;
    out += num(ob, 0, ',') + sep + num(benz, 2, ',') + sep + num(gas, 2, ',') + sep + num(map, 2, ',') + "\r\n";
  }
  return out;
}

// An engine-controller scanner log with trims in percent or as ratios.
std::string ecu_log(uint32_t seed, int rows, bool ratios) {
  Lcg r{seed};
  std::string out = "TIME;RPM;FUEL PW;STFT;LTFT\n";
  for (int i = 0; i < rows; ++i) {
    const double sft = r.next(-8, 8), lft = r.next(-4, 4);
    out += std::to_string(i) + ";" + num(r.next(600, 4400), 0, '.') + ";" + num(r.next(2, 10), 2, '.') + ";" +
           (ratios ? num(1 + sft / 100, 3, '.') + ";" + num(1 + lft / 100, 3, '.')
                   : num(sft, 1, '.') + ";" + num(lft, 1, '.')) +
           "\n";
  }
  return out;
}

// Two logs of one drive: the gas controller samples twice as often.
std::pair<std::string, std::string> pair_logs(uint32_t seed, int ecu_rows) {
  Lcg r{seed};
  std::string gas = "GIRI;BENZ;GAS;MAP\n", ecu = "TIME;RPM;FUEL PW;STFT;LTFT\n";
  double ob = 1500;
  for (int i = 0; i < ecu_rows; ++i) {
    ob = std::min(4400.0, std::max(700.0, ob + r.next(-300, 300)));
    const double benz = 2 + ob / 600, sft = r.next(-6, 6);
    for (int k = 0; k < 2; ++k)
      gas += num(ob + k * 10, 0, ',') + ";" + num(benz, 2, ',') + ";" + num(benz * 1.15, 2, ',') + ";0,6\n";
    ecu += std::to_string(i) + ";" + num(ob, 0, '.') + ";" + num(benz, 2, '.') + ";" + num(sft, 1, '.') + ";0\n";
  }
  return {gas, ecu};
}

struct Axes {
  int preset;  // s_vprysk item
  const char* ob_min;
  const char* ob_max;
  const char* ob_step;
};

constexpr Axes kAxes[] = {
    {2, "500", "4500", "500"}, {3, "800", "6000", "400"}, {1, "1000", "3000", "250"}, {2, "600", "4400", "200"}};

// What a run leaves for the user to see: the three tables, the log without
// its clock lines, the chart and the synchronisation coefficients.
struct Outcome {
  std::vector<std::string> cells;
  std::vector<std::string> log;
  std::vector<size_t> chart;
  std::string k, b;
  bool operator==(const Outcome&) const = default;
};

void add_table(std::vector<std::string>& out, const MapTable& t) {
  out.push_back(std::to_string(t.col_count()) + "x" + std::to_string(t.row_count()));
  for (int c = 0; c < t.col_count(); ++c)
    for (int r = 0; r < t.row_count(); ++r) out.emplace_back(t.cell(c, r));
}

Outcome outcome(const State& s) {
  Outcome o;
  add_table(o.cells, s.fields.change_table);
  add_table(o.cells, s.fields.petrol_table);
  add_table(o.cells, s.fields.gas_table);
  for (const std::string& line : s.fields.logtext)
    if (line.rfind("Начало: ", 0) != 0 && line.rfind("Завершение: ", 0) != 0) o.log.push_back(line);
  for (const ChartSeries& series : s.fields.ds_chart.series) o.chart.push_back(series.points.size());
  o.k = s.fields.ds_k_text;
  o.b = s.fields.ds_b_text;
  return o;
}

TEST(ManyRuns, EveryMethod200TimesSwitchingFilesAndAxes) {
  test::TempDir dir;
  // Per method, file sets to switch between (the chosen files of one run).
  const std::array<std::vector<std::vector<std::string>>, 4> files = {{
      {{dir.write("a.csv", gas_log(1, 120, ';', 1))},
       {dir.write("b.txt", gas_log(2, 80, '\t', 1000)), dir.write("c.csv", gas_log(3, 60, ';', 1))},
       {dir.write("few.csv", gas_log(4, 4, ';', 1))}},  // too few records: a stopped run
      {{dir.file("a.csv")}, {dir.file("b.txt"), dir.file("c.csv")}},
      {{dir.write("e1.csv", ecu_log(5, 150, false))}, {dir.write("e2.csv", ecu_log(6, 90, true))}},
      {},
  }};
  std::vector<std::vector<std::string>> pairs;
  for (uint32_t seed : {7u, 8u}) {
    const auto [gas, ecu] = pair_logs(seed, 120);
    const std::string n = std::to_string(seed);
    pairs.push_back({dir.write("pg" + n + ".csv", gas), dir.write("pe" + n + ".csv", ecu)});
  }
  pairs.push_back({dir.write("lonely.csv", gas_log(9, 40, ';', 1))});  // no engine-controller log
  auto all_files = files;
  all_files[3] = pairs;

  auto s = std::make_unique<State>();
  s_vpryskChange(*s);
  std::map<std::tuple<int, size_t, size_t>, Outcome> first;
  size_t heap_after_warm_up = 0;
  constexpr int kRunsPerMethod = 200;
  for (int run = 0; run < 4 * kRunsPerMethod; ++run) {
    const int method = run % 4;
    const auto& sets = all_files[method];
    const size_t set = (run / 4) % sets.size();
    const size_t axes = (run / 4 + run / 7) % std::size(kAxes);

    WorkingFields& f = s->fields;
    f.alg_select.index = method;
    alg_selectChange(*s);
    clear_buttonClick(*s);
    f.s_vprysk.index = kAxes[axes].preset;
    s_vpryskChange(*s);
    f.ob_min = kAxes[axes].ob_min;
    f.ob_max = kAxes[axes].ob_max;
    f.ob_step = kAxes[axes].ob_step;
    take_chosen_files(*s, sets[set]);
    go_buttonClick(*s);

    const Outcome now = outcome(*s);
    const auto [it, inserted] = first.try_emplace({method, set, axes}, now);
    if (!inserted) {
      ASSERT_TRUE(it->second == now) << "run " << run << ": method " << method << ", files " << set
                                     << ", axes " << axes << " differs from its first run";
    }
    if (run == 4 * 40 - 1) heap_after_warm_up = heap_in_use();
  }
  // Every set-up has run by now, and many of them stopped with an error.
  EXPECT_EQ(first.size(), 3u * 4 + 2 * 4 + 2 * 4 + 3 * 4);
  const size_t heap_at_end = heap_in_use();
  EXPECT_LE(heap_at_end, heap_after_warm_up + 64 * 1024)
      << "memory grew from " << heap_after_warm_up << " to " << heap_at_end << " bytes";
}

// Where the records of a run fell: the tally behind --counts and the coverage
// window, the records each group shows and the counts behind the maps' cells.
struct Tally {
  std::vector<std::pair<std::string, int32_t>> fates;
  std::array<size_t, group_kinds> points{};
  std::vector<int32_t> counts;
  bool operator==(const Tally&) const = default;
};

void add_counts(std::vector<int32_t>& out, const CountTable& n) {
  out.push_back(n.col_count());
  out.push_back(n.row_count());
  for (int c = 0; c < n.col_count(); ++c)
    for (int r = 0; r < n.row_count(); ++r) out.push_back(n.at(c, r));
}

// Runs the method over the files and looks at where the records fell, as
// --counts and the coverage window do after a run.
Tally run_and_tally(State& s, int method, const std::vector<std::string>& files) {
  WorkingFields& f = s.fields;
  f.alg_select.index = method;
  alg_selectChange(s);
  clear_buttonClick(s);
  take_chosen_files(s, files);
  go_buttonClick(s);
  tally_last_run(s);
  Tally t;
  for (const FateLine& line : fate_summary(s.evidence)) t.fates.emplace_back(line.name, line.count);
  std::vector<RecordPoint> points;
  for (int g = 0; g < group_kinds; ++g) {
    record_points(s, static_cast<RecordGroup>(g), points);
    t.points[g] = points.size();
  }
  for (const CountTable* n : {&s.evidence.n_benz, &s.evidence.n_gaz, &s.evidence.n_kor}) add_counts(t.counts, *n);
  return t;
}

std::string describe(const Tally& t) {
  std::string out;
  for (const auto& [name, count] : t.fates) out += name + "=" + std::to_string(count) + " ";
  return out;
}

// A second run in the same window tallies its own records: what it shows is
// what a fresh program shows for the second run alone, never the first run's
// figures, whichever method and logs the first run had.
TEST(ManyRuns, TheSecondRunsTallyIsItsOwn) {
  test::TempDir dir;
  const std::string big_gas = dir.write("big.csv", gas_log(11, 300, ';', 1));
  const std::string small_gas = dir.write("small.csv", gas_log(12, 40, ';', 1));
  const std::string big_ecu = dir.write("big_ecu.csv", ecu_log(13, 300, false));
  const std::string small_ecu = dir.write("small_ecu.csv", ecu_log(14, 30, false));
  const auto [pair_gas, pair_ecu] = pair_logs(15, 200);
  const std::vector<std::string> pair = {dir.write("pg.csv", pair_gas), dir.write("pe.csv", pair_ecu)};
  const auto [short_gas, short_ecu] = pair_logs(16, 60);
  const std::vector<std::string> short_pair = {dir.write("spg.csv", short_gas), dir.write("spe.csv", short_ecu)};

  struct Run {
    int method;
    std::vector<std::string> files;
  };
  struct Case {
    const char* name;
    Run first, second;
  };
  const Case cases[] = {
      {"average injection time, smaller log", {0, {big_gas}}, {0, {small_gas}}},
      {"average MAP, smaller log", {1, {big_gas}}, {1, {small_gas}}},
      {"engine controller, smaller log", {2, {big_ecu}}, {2, {small_ecu}}},
      {"two controllers, shorter logs", {3, pair}, {3, short_pair}},
      {"gas method, then the engine controller", {0, {big_gas}}, {2, {small_ecu}}},
      {"engine controller, then a gas method", {2, {big_ecu}}, {1, {small_gas}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto fresh = std::make_unique<State>();
    s_vpryskChange(*fresh);
    const Tally alone = run_and_tally(*fresh, c.second.method, c.second.files);
    ASSERT_FALSE(alone.fates.empty());

    auto s = std::make_unique<State>();
    s_vpryskChange(*s);
    const Tally first = run_and_tally(*s, c.first.method, c.first.files);
    ASSERT_FALSE(first.fates.empty());
    ASSERT_NE(first, alone);  // otherwise the case shows nothing
    const Tally second = run_and_tally(*s, c.second.method, c.second.files);
    EXPECT_EQ(second, alone) << "second run: " << describe(second) << "\nalone: " << describe(alone);
  }
}

}  // namespace
}  // namespace veltaro
