// How many records stand behind each value, and where the others fell,
// worked out by hand for each method.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/axis_setup.h"
#include "support/method_tables.h"
#include "shell/last_run.h"
#include "shell/state.h"
#include "shell/file_command.h"
#include "shell/output_commands.h"
#include "output/cell_evidence.h"
#include "shell/run.h"
#include "support/recording_window.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

// A cell's notes as the window's tooltip puts them: in Russian, a line each.
std::string tooltip(const State& s, int col, int row) {
  std::string text;
  for (const std::string& line : russian_lines(cell_evidence_text(run_evidence(s), col, row)))
    text += (text.empty() ? "" : "\n") + line;
  return text;
}

// records taken vpr_below vpr_above vpr_between ob_below ob_above ob_between map_unmatched no_vpr
std::string fates_text(const GroupFates& g) {
  std::string out = std::to_string(g.records) + " " + std::to_string(g.taken);
  for (int32_t n : g.missed) out += " " + std::to_string(n);
  return out;
}

// Points 2,0 2,5 3,0 ms by 1000 and 2000 rpm, the initial windows (+-0,05 ms, +-100 rpm).
struct Grid {
  State s;
  test::RecordingWindow w;
  Grid() {
    s.window = &w;
    s.fields.l_vprysk.lines = {"2,0", "2,5", "3,0"};
    s.fields.ob_min = "1000";
    s.fields.ob_max = "2000";
    s.fields.ob_step = "1000";
  }
};

// A scanner that reports injection time in steps of 0,256 ms: most of its
// records fall between the narrow windows around the points.
TEST(Evidence, EngineControllerStepsFallBetweenTheWindows) {
  test::TempDir dir;
  Grid g;
  std::string log = "RPM;Fuel PW;STFT;LTFT\n";
  const char* rows[] = {"1000;1,792", "1000;2,048", "1000;2,304", "1000;2,560", "1000;2,816",
                        "1000;3,072", "1500;2,048", "900;2,048",  "2200;2,048", "800;1,792"};
  for (const char* r : rows) log += std::string(r) + ";2;3\n";
  g.s.fields.alg_select.index = method_ecu;
  take_chosen_files(g.s, {dir.write("scanner.csv", log)});
  go_buttonClick(g.s);
  ASSERT_EQ(g.s.calc_error, 0);
  EXPECT_FALSE(g.s.evidence.fates[group_ecu].tallied);  // only when asked for
  tally_last_run(g.s);

  const Evidence& ev = g.s.evidence;
  EXPECT_EQ(ev.n_kor.at(1, 1), 2);  // 2,048 ms at 1000 and at 900 rpm
  EXPECT_EQ(g.s.fields.change_table.cell(1, 1), "5,00");
  for (int c = 1; c <= 2; ++c)
    for (int r = 1; r <= 3; ++r)
      if (c != 1 || r != 1) {
        EXPECT_EQ(ev.n_kor.at(c, r), 0) << c << ", " << r;
        EXPECT_EQ(g.s.fields.change_table.cell(c, r), "-") << c << ", " << r;
      }
  // 1,792 twice below 1,95; 3,072 above 3,05; 2,304 2,560 2,816 between;
  // 800 below 900, 2200 above 2100, 1500 between; the record at 800 rpm and
  // 1,792 ms misses on both counts.
  EXPECT_EQ(fates_text(ev.fates[group_ecu]), "10 2 2 1 3 1 1 1 0 0");
  EXPECT_FALSE(ev.fates[group_benz].tallied);
  // What the window's tooltips say of a filled and of an empty cell.
  EXPECT_EQ(tooltip(g.s, 1, 1), "Записей: 2");
  EXPECT_EQ(tooltip(g.s, 1, 2), "Нет записей в окне 2,45…2,55 мс × 900…1100 об/мин");
  EXPECT_EQ(tooltip(g.s, 0, 1), "");
}

TEST(Evidence, AverageInjectionTimeCountsPetrolAndGasRecordsPerCell) {
  Grid g;
  setup_axes(g.s, true);
  RecordStore& st = g.s.store;
  // Petrol at 2,0 ms / 1000 rpm: MAP 0,40 and 0,42 (reference pressure 0,41).
  st.append_benz(1000, 2.0f, 0.40f);
  st.append_benz(1050, 2.02f, 0.42f);
  st.append_benz(2000, 2.5f, 0.60f);  // its column has no gas record at 0,60
  st.append_benz(1000, 2.2f, 0.40f);  // between the windows
  // Gas: two at 0,41 +-0,011 in column 1000, one at 0,50 (no cell there), one with no petrol time.
  st.append_gas(1000, 2.3f, 3.0f, 0.415f);
  st.append_gas(950, 2.4f, 3.0f, 0.405f);
  st.append_gas(1000, 2.3f, 3.0f, 0.50f);
  st.append_gas(1000, 0.0f, 3.0f, 0.41f);
  st.append_gas(1500, 2.3f, 3.0f, 0.41f);
  fill_avg_vpr_tables(g.s);
  tally_record_fates(g.s, method_avg_vpr);

  const Evidence& ev = g.s.evidence;
  EXPECT_EQ(ev.n_benz.at(1, 1), 2);
  EXPECT_EQ(ev.n_gaz.at(1, 1), 2);
  EXPECT_EQ(g.s.fields.gas_table.cell(1, 1), "2,350");
  EXPECT_EQ(ev.n_benz.at(2, 2), 1);
  EXPECT_EQ(ev.n_gaz.at(2, 2), 0);  // a "-" change: no gas record at 0,60 in that column
  EXPECT_EQ(g.s.fields.change_table.cell(2, 2), "-");
  EXPECT_EQ(ev.n_benz.at(1, 2), 0);
  EXPECT_EQ(fates_text(ev.fates[group_benz]), "4 3 0 0 1 0 0 0 0 0");
  EXPECT_EQ(fates_text(ev.fates[group_gaz]), "5 2 0 0 0 0 0 1 1 1");
  EXPECT_EQ(tooltip(g.s, 2, 2), "Записей на бензине: 1; на газе: 0");
  EXPECT_EQ(tooltip(g.s, 2, 3), "Нет записей в окне 2,95…3,05 мс × 1900…2100 об/мин");
}

TEST(Evidence, AverageMapCountsBothGroupsByInjectionTime) {
  Grid g;
  setup_axes(g.s, true);
  RecordStore& st = g.s.store;
  st.append_benz(1000, 3.0f, 0.5f);
  st.append_benz(1000, 3.04f, 0.6f);
  st.append_gas(2000, 2.5f, 3.0f, 0.4f);
  st.append_gas(2000, 3.5f, 3.0f, 0.4f);  // above the last window
  fill_avg_map_tables(g.s);
  tally_record_fates(g.s, method_avg_map);
  const Evidence& ev = g.s.evidence;
  EXPECT_EQ(ev.n_benz.at(1, 3), 2);
  EXPECT_EQ(ev.n_gaz.at(1, 3), 0);
  EXPECT_EQ(ev.n_gaz.at(2, 2), 1);
  EXPECT_EQ(fates_text(ev.fates[group_benz]), "2 2 0 0 0 0 0 0 0 0");
  EXPECT_EQ(fates_text(ev.fates[group_gaz]), "2 1 0 1 0 0 0 0 0 0");
}

TEST(Evidence, TwoControllersCountPairsByTheGasRecordsTime) {
  Grid g;
  setup_axes(g.s, true);
  RecordStore& st = g.s.store;
  // K 1, B 1: engine-controller record e pairs with gas record e + 1.
  const float gas_times[] = {9.0f, 2.0f, 2.0f, 2.25f, 3.0f};
  for (float t : gas_times) st.append_gas(1000, t, 3.0f, 0.4f);
  for (int e = 0; e < 4; ++e) st.append_ecu(1000, 7.0f, static_cast<float>(e), 0.0f);
  g.s.sync_k = 1;
  g.s.sync_b = 1;
  fill_two_table(g.s);
  tally_record_fates(g.s, method_two);
  const Evidence& ev = g.s.evidence;
  EXPECT_EQ(ev.n_kor.at(1, 1), 2);  // pairs 0 and 1, trims 0 and 1
  EXPECT_EQ(g.s.fields.change_table.cell(1, 1), "0,5");
  EXPECT_EQ(ev.n_kor.at(1, 3), 1);  // one pair: too few for a value
  EXPECT_EQ(g.s.fields.change_table.cell(1, 3), "-");
  EXPECT_EQ(fates_text(ev.fates[group_ecu]), "4 3 0 0 1 0 0 0 0 0");
}

}  // namespace
}  // namespace veltaro
