/*
 * Calls the main window's start, close, method-choice and clear handlers directly on a State and
 * compares the fields they leave. Tests that start or close the form first make a temporary folder
 * the current one, because the settings file is looked up there by its bare name. Where a close is
 * followed by a start, each uses its own State, so the file written by FormHide is all that
 * carries over to FormShow. The visible and enabled flags of the controls are compared as one
 * string per method.
 */
#include "shell/main_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/state.h"
#include "support/recording_window.h"
#include "support/temp_dir.h"
#include "shell/run.h"
#include "shell/settings_file.h"

namespace veltaro {
namespace {

// The settings file lives in the current folder: run each start and close in
// a folder of its own.
class InFolder {
 public:
  // The initializer list runs before the body, so old_ holds the folder from before the switch.
  // Declare this object after the TempDir: it is then destroyed first, and the process has left
  // the folder before the TempDir's destructor runs.
  explicit InFolder(const std::filesystem::path& dir) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~InFolder() { std::filesystem::current_path(old_); }

 private:
  std::filesystem::path old_;
};

// Writes one digit per flag in the order of the braces. kMethodControls relies on that order, so a
// flag moved here has to move there too. Method 0's "10000011" reads: file list shown, both
// tolerance windows enabled, the rest off.
std::string controls_text(const MethodControls& c) {
  std::string out;
  for (bool b : {c.files_list_visible, c.file_cont_visible, c.file_gas_visible, c.graph_group_visible,
                 c.sync_fields_visible, c.column_choice_enabled, c.vpr_delta_enabled, c.map_delta_enabled})
    out += b ? '1' : '0';
  return out;
}

// files_list, file_cont, file_gas, graph_group, K/B fields, column choice,
// injection-time windows, MAP windows.
const char* const kMethodControls[] = {"10000011", "10000010", "01000110", "01111010"};

// Gives the fields values that differ from those of a fresh start, so a field that FormShow or
// clear_buttonClick fails to reset shows up in the expectations.
void mess_up(State& s) {
  WorkingFields& f = s.fields;
  f.logtext.push_back("строка прошлого запуска");
  f.files_list.items = {"a.csv"};
  f.file_gas = f.file_cont = "x.csv";
  f.ds_k_text = "1,5";
  f.ds_b_text = "-7";
  f.ds_chart.series.resize(2);
  f.ob_min = "7";
  f.alg_select.index = 3;
  f.s_vprysk.index = 1;
  f.change_table.set_size(5, 5);
  f.change_table.set_cell(0, 0, "");
  f.controls.map_delta_enabled = false;
  s.calc_error = 1;
  s.all_as_gas = 1;
}

TEST(MainForm, FirstStartWithoutSettingsFile) {
  test::TempDir dir;
  InFolder here(dir.path());
  State s;
  test::RecordingWindow w;
  s.window = &w;
  mess_up(s);
  FormShow(s);
  const WorkingFields& f = s.fields;
  EXPECT_EQ(f.logtext, std::vector<std::string>{"Veltaro v. 0.4.2 a3 (сборка 2020/02/04)"});
  EXPECT_EQ(f.alg_select.index, 0);
  EXPECT_EQ(controls_text(f.controls), kMethodControls[0]);
  // Preset 2 replaces the 1 set by mess_up. Its points run from 2,0 to 10,0 by 0,5, which makes
  // (10 - 2) / 0,5 + 1 = 17 lines.
  EXPECT_EQ(f.s_vprysk.index, 2);
  ASSERT_EQ(f.l_vprysk.lines.size(), 17u);
  EXPECT_EQ(f.l_vprysk.lines.front(), "2,0");
  EXPECT_EQ(f.l_vprysk.lines.back(), "10,0");
  EXPECT_FALSE(f.l_vprysk.editable);
  EXPECT_TRUE(f.files_list.items.empty());
  EXPECT_EQ(f.file_gas, "Файл данных газового контроллера не открыт");
  EXPECT_EQ(f.file_cont, "Файл данных контроллера двигателя не открыт");
  EXPECT_EQ(f.ob_min, "500");
  EXPECT_EQ(f.dm_vprysk, "0,05");
  EXPECT_EQ(f.ds_k_text, "1");
  EXPECT_EQ(f.ds_b_text, "0");
  EXPECT_TRUE(f.ds_chart.series.empty());
  ASSERT_EQ(f.change_table.col_count(), 2);
  ASSERT_EQ(f.change_table.row_count(), 2);
  EXPECT_EQ(f.change_table.cell(0, 0), "[Меню]");
  EXPECT_EQ(f.active_page, Page::t_setup);
  EXPECT_EQ(s.calc_error, 0);
  EXPECT_EQ(s.all_as_gas, 0);
  EXPECT_EQ(w.fill_dialogs_shown, 0);
  EXPECT_TRUE(w.error_boxes.empty());
  EXPECT_FALSE(std::filesystem::exists("veltaro.bcfg"));
}

// A settings file of preset "Вручную" cut off before its points: the load
// stops there and the run works on the initial points, not on an empty list.
TEST(MainForm, SettingsCutBeforeThePointsLeaveTheInitialPoints) {
  test::TempDir dir;
  InFolder here(dir.path());
  {
    State s;
    FormShow(s);
    s.fields.s_vprysk.index = 0;
    // Three points, so that the list after the cut load can be told from the 17 initial ones.
    s.fields.l_vprysk.lines = {"3,0", "4,0", "5,0"};
    FormHide(s);
  }
  const std::string image = test::read_file("veltaro.bcfg");
  dir.write("veltaro.bcfg", image.substr(0, 40));  // up to the preset and the point count

  State s;
  test::RecordingWindow w;
  s.window = &w;
  FormShow(s);
  // Index 0 can only come from the cut file, as a start without a file gives 2. So the load did
  // begin before it stopped.
  EXPECT_EQ(s.fields.s_vprysk.index, 0);
  EXPECT_EQ(s.fields.l_vprysk.lines.size(), 17u);
  const std::string fixtures = std::string(VELTARO_FIXTURES) + "/run/";
  s.fields.files_list.items = {fixtures + "trip_a.csv", fixtures + "trip_b.txt"};
  go_buttonClick(s);
  EXPECT_EQ(s.calc_error, 0);
  ASSERT_GE(s.fields.logtext.size(), 3u);
  EXPECT_EQ(s.fields.logtext[2],
            "Точки времени впрыска: 2,0 2,5 3,0 3,5 4,0 4,5 5,0 5,5 6,0 6,5 7,0 7,5 8,0 8,5 9,0 9,5 10,0 ");
}

TEST(MainForm, CloseThenStartRestoresTheSetUp) {
  test::TempDir dir;
  InFolder here(dir.path());
  {
    State s;
    test::RecordingWindow w;
    s.window = &w;
    FormShow(s);
    s.fields.alg_select.index = 2;
    s.fields.s_vprysk.index = 0;
    s.fields.l_vprysk.lines = {"2,26", "3", "5"};
    s.fields.dm_vprysk = "0,05";
    s.fields.ob_max = "4 600";
    s.fields.change_table.set_cell(1, 1, "12,50");  // a body cell: emptied by the close
    FormHide(s);
    EXPECT_TRUE(w.error_boxes.empty());
  }
  ASSERT_TRUE(std::filesystem::exists("veltaro.bcfg"));
  State s;
  test::RecordingWindow w;
  s.window = &w;
  FormShow(s);
  const WorkingFields& f = s.fields;
  EXPECT_EQ(f.logtext.size(), 1u);
  EXPECT_EQ(f.alg_select.index, 2);
  EXPECT_EQ(controls_text(f.controls), kMethodControls[2]);
  // The space typed in "4 600" does not survive the round trip. The numbers come back in the
  // program's own format, so 0,05 returns as 0,050 and the points take one decimal: 2,26 becomes
  // 2,3 and 3 becomes 3,0.
  EXPECT_EQ(f.ob_max, "4600");
  EXPECT_EQ(f.dm_vprysk, "0,050");
  EXPECT_EQ(f.s_vprysk.index, 0);
  EXPECT_EQ(f.l_vprysk.lines, (std::vector<std::string>{"2,3", "3,0", "5,0"}));
  EXPECT_TRUE(f.l_vprysk.editable);
  EXPECT_EQ(w.fill_dialogs_shown, 1);
  // The map comes back with the headers of the silent set-up: 2,26 3 5 by
  // 500 ... 5000, the body empty.
  ASSERT_EQ(f.change_table.col_count(), 11);
  // Cells are addressed by column, then row. Ten speeds and the header column make 11, the last
  // speed lying beyond the maximum of 4600; three points and the header row make 4.
  ASSERT_EQ(f.change_table.row_count(), 4);
  EXPECT_EQ(f.change_table.cell(0, 1), "2,3");
  EXPECT_EQ(f.change_table.cell(10, 0), "5000");
  EXPECT_EQ(f.change_table.cell(1, 1), "");
  EXPECT_EQ(f.change_table.cell(0, 0), "[Меню]");
}

TEST(MainForm, FailedSaveOnCloseIsShown) {
  test::TempDir dir;
  InFolder here(dir.path());
  // A folder that bears the settings file's name and is not empty can be neither opened for
  // writing nor replaced by a renamed file, so the save fails whatever the user's permissions are.
  std::filesystem::create_directory("veltaro.bcfg");
  std::filesystem::create_directory("veltaro.bcfg/keep");
  State s;
  test::RecordingWindow w;
  s.window = &w;
  FormHide(s);
  EXPECT_EQ(w.error_boxes.size(), 1u);
}

TEST(MainForm, ControlsPerMethod) {
  for (int method = 0; method < 4; ++method) {
    State s;
    s.fields.alg_select.index = method;
    // Read in the order of controls_text, these are the exact opposite of what methods 0 and 1
    // must leave, so the handler has to set all eight. For methods 2 and 3 some flags match
    // already, but the last one starts wrong for every method.
    s.fields.controls = {false, true, true, true, true, true, false, method != 0};
    alg_selectChange(s);
    EXPECT_EQ(controls_text(s.fields.controls), kMethodControls[method]) << method;
  }
}

TEST(MainForm, NoMethodChosenKeepsTheWindowStatesAfterTheReset) {
  State s;
  s.fields.alg_select.index = 1;
  alg_selectChange(s);
  s.fields.alg_select.index = 3;
  alg_selectChange(s);
  // Index -1 belongs to no method. The first six flags go back to the file-list layout, while the
  // two window flags keep the 1 and 0 left by method 3. Method 0 would have ended in 11 instead.
  s.fields.alg_select.index = -1;
  alg_selectChange(s);
  EXPECT_EQ(controls_text(s.fields.controls), "10000010");
}

TEST(MainForm, SwitchingMethodsKeepsTheFileList) {
  State s;
  s.fields.files_list.items = {"a.csv", "b.csv"};
  s.fields.alg_select.index = 2;
  alg_selectChange(s);
  EXPECT_FALSE(s.fields.controls.files_list_visible);
  s.fields.alg_select.index = 0;
  alg_selectChange(s);
  EXPECT_TRUE(s.fields.controls.files_list_visible);
  EXPECT_TRUE(s.fields.controls.map_delta_enabled);
  EXPECT_EQ(s.fields.files_list.items, (std::vector<std::string>{"a.csv", "b.csv"}));
}

TEST(MainForm, ClearForgetsFilesAndCoefficientsOnly) {
  State s;
  mess_up(s);
  // A selection has to be dropped together with the items, or index 0 would point into an empty
  // list.
  s.fields.files_list.selected = 0;
  s.fields.change_table.set_cell(1, 1, "3,00");
  clear_buttonClick(s);
  const WorkingFields& f = s.fields;
  EXPECT_TRUE(f.files_list.items.empty());
  EXPECT_EQ(f.files_list.selected, -1);
  EXPECT_EQ(f.file_gas, "Файл данных газового контроллера не открыт");
  EXPECT_EQ(f.file_cont, "Файл данных контроллера двигателя не открыт");
  EXPECT_EQ(f.ds_k_text, "1");
  EXPECT_EQ(f.ds_b_text, "0");
  EXPECT_TRUE(f.ds_chart.series.empty());
  // The version line and the one added by mess_up: clearing neither empties the log nor writes to
  // it.
  EXPECT_EQ(f.logtext.size(), 2u);
  EXPECT_EQ(f.change_table.cell(1, 1), "3,00");
  EXPECT_EQ(f.ob_min, "7");
}

}  // namespace
}  // namespace veltaro
