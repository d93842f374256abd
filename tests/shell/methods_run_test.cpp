// The ECU correction method and the two-controller method with their loaders.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/axis_setup.h"
#include "shell/method_steps.h"
#include "shell/state.h"
#include "shell/file_command.h"
#include "support/recording_window.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

const char kEcuHeader[] = "TIME;RPM;FUEL PW;STFT;LTFT\n";
const char kGasHeader[] = "GIRI;BENZ;GAS;MAP\n";

// Starts each test with axes of two points by two speeds, so every table is 3 by 3 with its
// headers. The recorded log lines and pages are cleared after the set-up, which leaves only what
// the test's own steps add.
struct MethodRun {
  test::TempDir dir;
  test::RecordingWindow w;
  State s;
  MethodRun() {
    s.window = &w;
    s.fields.l_vprysk.lines = {"2,0", "3,0"};
    s.fields.ob_min = "1000";
    s.fields.ob_max = "2000";
    s.fields.ob_step = "1000";
    setup_axes(s, true);
    // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
    // constructor.
    EXPECT_EQ(s.calc_error, 0);
    w.log_lines.clear();
    w.pages_shown.clear();
  }
  // Tells a table the method left alone from one it filled: an untouched body cell is an empty
  // string, while a filled table marks a cell without records with "-".
  void expect_headers_only(const MapTable& t) const {
    ASSERT_EQ(t.col_count(), 3);
    ASSERT_EQ(t.row_count(), 3);
    EXPECT_EQ(t.cell(1, 0), "1000");
    EXPECT_EQ(t.cell(0, 2), "3,0");
    for (int c = 1; c < 3; ++c)
      for (int r = 1; r < 3; ++r) EXPECT_EQ(t.cell(c, r), "") << c << ", " << r;
  }
};

TEST(EcuMethod, LoadsTheExaminedLogAndFillsOnlyTheChangeMap) {
  MethodRun r;
  // calc_ecu takes no file name and loads the log examined here, so this call has to come first.
  // Its log lines are cleared afterwards so that front() is the first line of the calculation.
  inspect_file(r.s, r.dir.write("ecu.csv", std::string(kEcuHeader) +
                                               "1;1000;2.00;2.0;1.0\n"
                                               "2;1010;2.02;4.0;0.0\n"
                                               "3;990;1.98;-1.0;3.0\n"
                                               "4;2000;3.00;0.5;0.25\n"));
  ASSERT_EQ(r.s.calc_error, 0);
  r.w.log_lines.clear();
  calc_ecu(r.s);
  EXPECT_EQ(r.s.calc_error, 0);
  ASSERT_GE(r.w.log_lines.size(), 2u);
  EXPECT_EQ(r.w.log_lines.front(), "Расчёт по коррекциям контроллера двигателя...");
  EXPECT_EQ(r.w.log_lines.back(), "Построение таблицы...");
  EXPECT_EQ(r.w.pages_shown, std::vector<Page>{Page::t_kmap});
  const MapTable& kor = r.s.fields.change_table;
  // The totals 3, 4 and 2 average to 3,00. The speeds 1010 and 990 and the times 2.02 and 1.98 are
  // close enough to 1000 and 2,0 to share that cell. The fourth record alone gives 0,5 + 0,25 =
  // 0,75.
  EXPECT_EQ(kor.cell(1, 1), "3,00");  // trim pairs (2, 1), (4, 0), (-1, 3)
  EXPECT_EQ(kor.cell(2, 2), "0,75");
  EXPECT_EQ(kor.cell(1, 2), "-");
  EXPECT_EQ(kor.cell(2, 1), "-");
  r.expect_headers_only(r.s.fields.petrol_table);
  r.expect_headers_only(r.s.fields.gas_table);
}

TEST(EcuMethod, ALoaderErrorLeavesTheTablesAsTheSetupLeftThem) {
  MethodRun r;
  // A single record is too few, so the loader stops the run before the table is built or the page
  // switched.
  inspect_file(r.s, r.dir.write("ecu.csv", std::string(kEcuHeader) + "1;1000;2.00;2.0;1.0\n"));
  r.w.log_lines.clear();
  calc_ecu(r.s);
  EXPECT_EQ(r.s.calc_error, 1);
  EXPECT_EQ(r.w.log_lines.back(), "Ошибка: Недостаточно данных!");
  for (const auto& line : r.w.log_lines) EXPECT_NE(line, "Построение таблицы...");
  EXPECT_TRUE(r.w.pages_shown.empty());
  r.expect_headers_only(r.s.fields.change_table);
}

TEST(TwoControllerMethod, PairsTheLogsByTheGivenCoefficients) {
  MethodRun r;
  // K 2: engine-controller record e pairs with gas record 2e. Gas petrol times
  // 2,0 2,0 | 3,0 3,0 | 2,0 2,0 | 3,0 3,0 for records 0..7; speeds agree.
  pick_pair_file(r.s, r.dir.write("gas.csv", std::string(kGasHeader) +
                                                 "1000;2,00;2,30;0,40\n1000;2,00;2,30;0,40\n"
                                                 "1000;3,00;3,30;0,40\n1000;3,00;3,30;0,40\n"
                                                 "1000;2,00;2,30;0,40\n1000;2,00;2,30;0,40\n"
                                                 "1000;3,00;3,30;0,40\n1000;3,00;3,30;0,40\n"));
  pick_pair_file(r.s, r.dir.write("ecu.csv", std::string(kEcuHeader) +
                                                 "1;1000;9.00;0.5;0.5\n"
                                                 "2;1000;9.00;7.0;0.0\n"
                                                 "3;1000;9.00;1.0;1.0\n"
                                                 "4;1000;9.00;-3.0;0.0\n"));
  // With K other than 1 the typed coefficients are used as they stand, and the last log line
  // repeats them. The speed difference there is 0,00 because every record of both logs has speed
  // 1000.
  r.s.fields.ds_k_text = "2";
  r.w.log_lines.clear();
  run_two(r.s);
  EXPECT_EQ(r.s.calc_error, 0);
  EXPECT_EQ(r.w.log_lines.front(), "Расчёт по данным двух контроллеров...");
  EXPECT_EQ(r.w.log_lines.back(), "Коэффициенты: K = 2,00   B = 0.   Средняя разность оборотов: 0,00");
  EXPECT_EQ(r.s.store.gas_count, 8);
  EXPECT_EQ(r.s.store.ecu_count, 4);
  // 2,0 ms: records 0 and 2 (totals 1 and 2); 3,0 ms: records 1 and 3 (7 and -3).
  EXPECT_EQ(r.s.fields.change_table.cell(1, 1), "1,5");
  // (7 - 3) / 2 = 2,0. The engine controller's own time of 9.00 lies off the axis, so the row can
  // only come from the paired gas record. Nothing was logged at 2000, hence the "-" in that
  // column.
  EXPECT_EQ(r.s.fields.change_table.cell(1, 2), "2,0");
  EXPECT_EQ(r.s.fields.change_table.cell(2, 1), "-");
  EXPECT_EQ(r.w.pages_shown, std::vector<Page>{Page::t_kmap});
  r.expect_headers_only(r.s.fields.petrol_table);
}

TEST(TwoControllerMethod, AGasLogWithoutRowsGivesNoMap) {
  MethodRun r;
  // The header alone makes a log that is accepted when picked but holds no records, so the
  // shortage only appears during the run.
  pick_pair_file(r.s, r.dir.write("gas.csv", kGasHeader));
  pick_pair_file(r.s, r.dir.write("ecu.csv", std::string(kEcuHeader) + "1;1000;9.00;0.5;0.5\n"));
  // Without this the default K 1 and B 0 would start the search, and the error would come from
  // there, as in the next test.
  r.s.fields.ds_b_text = "3";  // coefficients given: no search
  run_two(r.s);
  EXPECT_EQ(r.s.calc_error, 1);
  EXPECT_EQ(r.w.log_lines.back(), "Ошибка: Недостаточно данных!");
  EXPECT_TRUE(r.w.pages_shown.empty());
  r.expect_headers_only(r.s.fields.change_table);
}

TEST(TwoControllerMethod, TooFewRecordsForTheSearchAreReportedOnce) {
  MethodRun r;
  pick_pair_file(r.s, r.dir.write("gas.csv", kGasHeader));
  pick_pair_file(r.s, r.dir.write("ecu.csv", std::string(kEcuHeader) + "1;1000;9.00;0.5;0.5\n"));
  r.w.log_lines.clear();
  run_two(r.s);  // K 1, B 0: the search runs and finds too few records
  EXPECT_EQ(r.s.calc_error, 1);
  EXPECT_EQ(r.w.error_boxes, std::vector<std::string>{"Недостаточно данных!"});
  // The failed search has already reported the shortage. If a later step went on and reported it
  // again, there would be a second line here and a second error box.
  EXPECT_EQ(std::count(r.w.log_lines.begin(), r.w.log_lines.end(), "Ошибка: Недостаточно данных!"), 1);
  EXPECT_TRUE(r.w.pages_shown.empty());
}

}  // namespace
}  // namespace veltaro
