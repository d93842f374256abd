// The engine-controller method against the petrol trims: a cell takes its own
// petrol records as the reference only when it has at least the run's
// threshold of them (the window passes its fading threshold), else the mean
// of all petrol records; the change and the tooltip follow the reference.
#include <gtest/gtest.h>

#include <string>

#include "output/cell_evidence.h"
#include "shell/file_command.h"
#include "shell/output_commands.h"
#include "shell/run.h"
#include "shell/state.h"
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

// Points 2,0 2,5 3,0 ms by 1000 and 2000 rpm, the initial windows.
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

// Gas: three records at 1000 rpm and 2,0 ms with total trim 5 %. Petrol: two
// records there with total trim 2 % and four at 2000 rpm and 3,0 ms with 8 %,
// so the cell's own reference is 2 % and the mean of all is 6 %.
struct Case {
  int32_t threshold;
  PetrolSource source;
  int32_t reference_records;
  const char* change;  // (1,05 / 1,02 - 1) * 100 or (1,05 / 1,06 - 1) * 100
  const char* tooltip;
};

TEST(PetrolThreshold, TheCellsOwnPetrolRecordsCountFromTheThresholdOn) {
  const Case cases[] = {
      {1, petrol_cell, 2, "2,94", "Записей: 3\nОтносительно бензина: записей на бензине в ячейке 2"},
      {2, petrol_cell, 2, "2,94", "Записей: 3\nОтносительно бензина: записей на бензине в ячейке 2"},
      {3, petrol_all, 6, "-0,94",
       "Записей: 3\nОтносительно бензина: среднее всех записей на бензине (6), в ячейке их меньше 3"},
      {5, petrol_all, 6, "-0,94",
       "Записей: 3\nОтносительно бензина: среднее всех записей на бензине (6), в ячейке их меньше 5"},
  };
  test::TempDir dir;
  const std::string gas = dir.write("gas.csv", "RPM;Fuel PW;STFT;LTFT\n1000;2,0;2;3\n1000;2,0;2;3\n1000;2,0;2;3\n");
  const std::string petrol = dir.write("petrol.csv",
                                       "RPM;Fuel PW;STFT;LTFT\n1000;2,0;1;1\n1000;2,0;1;1\n"
                                       "2000;3,0;4;4\n2000;3,0;4;4\n2000;3,0;4;4\n2000;3,0;4;4\n");
  for (const Case& c : cases) {
    SCOPED_TRACE("threshold " + std::to_string(c.threshold));
    Grid g;
    g.s.fields.alg_select.index = method_ecu;
    g.s.trim_options.petrol_reference = true;
    g.s.trim_options.petrol_logs = {petrol};
    g.s.trim_options.petrol_cell_min = c.threshold;
    take_chosen_files(g.s, {gas});
    go_buttonClick(g.s);
    ASSERT_EQ(g.s.calc_error, 0);
    const PetrolEvidence& p = g.s.evidence.petrol;
    ASSERT_TRUE(p.used);
    EXPECT_EQ(p.records, 6);
    EXPECT_EQ(p.source[1 * p.n.row_count() + 1], c.source);
    EXPECT_EQ(p.n.at(1, 1), c.reference_records);
    EXPECT_EQ(g.s.fields.change_table.cell(1, 1), c.change);
    EXPECT_EQ(tooltip(g.s, 1, 1), c.tooltip);
    // No gas record at 2000 rpm and 3,0 ms: no change and no reference there.
    EXPECT_EQ(g.s.fields.change_table.cell(2, 3), "-");
    EXPECT_EQ(p.source[2 * p.n.row_count() + 3], petrol_none);
  }
}

}  // namespace
}  // namespace veltaro
