#include "import/ecu_loader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "import/gas_loader.h"
#include "import/inspect.h"
#include "shell/file_command.h"
#include "shell/load_steps.h"
#include "support/step_state.h"
#include "support/temp_dir.h"
#include "shell/method_steps.h"
#include "shell/run_input.h"

namespace veltaro {
namespace {

const std::string kHeader = "RPM;Fuel PW;STFT;LTFT\n";
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Examines the log as the file command does; the recognised columns are preselected.
void examine(test::ImportState& s, const std::string& path) {
  inspect_file(*s, path);
  ASSERT_EQ(s->calc_error, 0);
  s.window.log_lines.clear();
}

// A choice that cannot be loaded stops with the same log line whatever is
// wrong; the box (and veltaro-cli's standard error) says what.
TEST(LoadEcuFile, ChecksTheColumnChoice) {
  struct Case {
    int giri, benz, sft, lft;
    std::string outcome;  // the loading line, or the error
    std::vector<std::string> detail;
  };
  const std::string bad = "Ошибка: Данные настроены некорректно.";
  const std::string shared = "Один столбец выбран для двух величин.";
  const std::string obd =
      "В журналах OBD-II времени впрыска обычно нет: метод «данным двух контроллеров» берёт его из журнала "
      "газового контроллера.";
  const Case cases[] = {
      {0, 1, 2, 4, "Загрузка файла: ecu.csv ( SC 1 2 3 4 )", {}},
      {0, 1, 2, 0, "Загрузка файла: ecu.csv ( SC 1 2 3 )", {}},   // long-term trim off
      {0, 1, 2, -1, "Загрузка файла: ecu.csv ( SC 1 2 3 )", {}},  // nothing chosen reads as off
      {0, 1, 2, 1, "Загрузка файла: ecu.csv ( SC 1 2 3 1 )", {}},  // long-term trim may share speed's field
      {3, 2, 1, 3, "Загрузка файла: ecu.csv ( SC 4 3 2 3 )", {}},  // ... or injection time's
      {0, 1, 2, 3, bad, {shared}},                                 // long-term and short-term trim one field
      {0, 0, 2, 0, bad, {shared}},                                 // speed and injection time one field
      {0, 1, 1, 0, bad, {shared}},                                 // injection time and short-term trim
      {2, 1, 2, 0, bad, {shared}},                                 // short-term trim and speed
      {-1, 1, 2, 0, bad, {"Не выбран столбец: обороты"}},
      {0, -1, 2, 0, bad, {"Не выбран столбец: время впрыска", obd}},
      {0, 1, -1, 0, bad, {"Не выбран столбец: кратковременная коррекция"}},
      {-1, -1, 2, 0, bad, {"Не выбран столбец: обороты, время впрыска"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.giri << " " << c.benz << " " << c.sft << " " << c.lft);
    test::TempDir dir;
    test::ImportState s;
    examine(s, dir.write("ecu.csv", kHeader + "800;2.5;1.02;0.98\n1200;3.1;0.97;1.01\n1800;4.4;1.10;1.03\n"));
    s->fields.cs_giri.index = c.giri;
    s->fields.cs_benz.index = c.benz;
    s->fields.cs_sft.index = c.sft;
    s->fields.cs_lft.index = c.lft;
    load_ecu_file(*s, s->fields.file_cont, chosen_ecu_columns(s->fields));
    ASSERT_FALSE(s.log().empty());
    EXPECT_EQ(s.log()[0], c.outcome);
    EXPECT_EQ(s.detail(), c.detail);
    const bool rejected = c.outcome == bad;
    EXPECT_EQ(s->calc_error, rejected ? 1 : 0);
    EXPECT_EQ(s->store.ecu_count, rejected ? 0 : 3);
  }
}

TEST(LoadEcuFile, TurnsRatioTrimsIntoPercent) {
  struct Case {
    const char* name;
    std::vector<float> sft, lft;
    std::vector<float> sft_after, lft_after;
    std::vector<std::string> lines;  // after the count line
  };
  const std::string sft_line = "Данные коррекции нормализованы.";
  const std::string lft_line = "Данные долгосрочной коррекции нормализованы.";
  const Case cases[] = {
      {"ratios", {0.92f, 1.0f, 1.08f}, {0.8f, 1.0f, 1.2f}, {-8, 0, 8}, {-20, 0, 20}, {sft_line, lft_line}},
      {"percent", {-3.5f, 0, 4.2f}, {-2, 0, 2}, {-3.5f, 0, 4.2f}, {-2, 0, 2}, {}},
      {"ratio ends included", {0.5f, 1.5f, 1}, {0.75f, 1.25f, 1}, {-50, 50, 0}, {-25, 25, 0}, {sft_line, lft_line}},
      // One controller logs both trims in one unit: short-term trims in percent
      // leave the long-term ones as they are, even where they look like ratios.
      {"one short-term trim above", {0.9f, 1.51f, 1}, {1, 1, 1}, {0.9f, 1.51f, 1}, {1, 1, 1}, {}},
      {"one short-term trim below", {0.49f, 1.1f, 1}, {1, 1, 1}, {0.49f, 1.1f, 1}, {1, 1, 1}, {}},
      {"a long-term trim of +0,78 % held all drive", {3.9f, 5.5f, 7.0f}, {0.78125f, 0.78125f, 0.78125f},
       {3.9f, 5.5f, 7.0f}, {0.78125f, 0.78125f, 0.78125f}, {}},
      {"zero short-term trims count as ratios", {0, 0.9f, 1.1f}, {1, 1, 1}, {-100, -10, 10}, {0, 0, 0},
       {sft_line, lft_line}},
      {"a zero long-term trim is no ratio", {5, 5, 5}, {0.8f, 0, 1.2f}, {5, 5, 5}, {0.8f, 0, 1.2f}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = kHeader;
    for (size_t i = 0; i < c.sft.size(); ++i)
      text += std::to_string(800 + 100 * i) + ";2.5;" + std::to_string(c.sft[i]) + ";" + std::to_string(c.lft[i]) + "\n";
    test::TempDir dir;
    test::ImportState s;
    examine(s, dir.write("ecu.csv", text));
    load_ecu_file(*s, s->fields.file_cont, chosen_ecu_columns(s->fields));
    ASSERT_EQ(s->store.ecu_count, 3);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(s->store.ecu_sft[i], c.sft_after[i], 1e-4) << i;
      EXPECT_NEAR(s->store.ecu_lft[i], c.lft_after[i], 1e-4) << i;
    }
    std::vector<std::string> log = {"Загрузка файла: ecu.csv ( SC 1 2 3 4 )", "Записей данных: 3"};
    log.insert(log.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(s.log(), log);
  }
}

// Scanner apps write a trim column into the header and leave it empty in every
// row: that is no trim at all. Read as 0 it would fill every reached cell with
// 0,00, so the load stops. A column of real zeros is a trim of 0 (and no ratio:
// turned to -100 % it would cut the fuel).
TEST(LoadEcuFile, ShortTermTrimColumnWithoutNumbers) {
  struct Case {
    const char* name;
    std::string rows;
    std::vector<std::string> log;  // after the loading line
    float sft_after;               // every record's, when loaded
  };
  const std::string bad = "Ошибка: Данные настроены некорректно.";
  const Case cases[] = {
      {"empty in every row", "800;2.5;;1.02\n1200;3.1;;0.97\n1800;4.4;;1.10\n", {"Записей данных: 3", bad}, 0},
      {"blanks and dashes in every row", "800;2.5; ;1.02\n1200;3.1;-;0.97\n1800;4.4;n/a;1.10\n",
       {"Записей данных: 3", bad}, 0},
      {"too few records are reported first", "800;2.5;;1.02\n1200;3.1;;0.97\n",
       {"Записей данных: 2", "Ошибка: Недостаточно данных!"}, 0},
      {"zeros in every row", "800;2.5;0;1.02\n1200;3.1;0;0.97\n1800;4.4;0,0;1.10\n", {"Записей данных: 3"}, 0},
      // The rows without a number are loaded without a value (NaN), and add to no cell.
      {"one number is enough", "800;2.5;;1.02\n1200;3.1;-1,5;0.97\n1800;4.4;;1.10\n", {"Записей данных: 3"}, kNaN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    test::ImportState s;
    examine(s, dir.write("ecu.csv", kHeader + c.rows));
    load_ecu_file(*s, s->fields.file_cont, chosen_ecu_columns(s->fields));
    std::vector<std::string> log = {"Загрузка файла: ecu.csv ( SC 1 2 3 4 )"};
    log.insert(log.end(), c.log.begin(), c.log.end());
    EXPECT_EQ(s.log(), log);
    const bool stopped = c.log.back().starts_with("Ошибка");
    EXPECT_EQ(s->calc_error, stopped ? 1 : 0);
    if (!stopped) {
      if (std::isnan(c.sft_after)) {
        EXPECT_TRUE(std::isnan(s->store.ecu_sft[0]));
      } else {
        EXPECT_EQ(s->store.ecu_sft[0], c.sft_after);
      }
    }
  }
}

// A long-term column empty in every row counts as switched off: zeros, never
// converted, and the short-term trims decide alone.
TEST(LoadEcuFile, LongTermTrimColumnWithoutNumbersIsSwitchedOff) {
  test::TempDir dir;
  test::ImportState s;
  examine(s, dir.write("ecu.csv", kHeader + "800;2.5;1.02;\n1200;3.1;0.97;\n1800;4.4;1.10;\n"));
  load_ecu_file(*s, s->fields.file_cont, chosen_ecu_columns(s->fields));
  EXPECT_EQ(s->calc_error, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s->store.ecu_lft[i], 0.0f) << i;
  EXPECT_EQ(s.log(), (std::vector<std::string>{"Загрузка файла: ecu.csv ( SC 1 2 3 4 )", "Записей данных: 3",
                                               "Данные коррекции нормализованы."}));
}

// Values inside the ratio ranges in a column whose caption names "%" are small
// trims in percent: a warm engine idling at +0,78 % long-term is no -21,88 %.
TEST(LoadEcuFile, PercentCaptionKeepsTheTrimsAsTheyAre) {
  struct Case {
    const char* name;
    std::string header;
    std::vector<std::string> lines;  // after the count line
    float sft_after, lft_after;      // of the last record (1,1 and 0,78125 as logged)
  };
  const std::string rows = "800;2.5;1,0;0,78125\n1200;3.1;0,9;0,78125\n1800;4.4;1,1;0,78125\n";
  const std::string sft_line = "Данные коррекции нормализованы.";
  const std::string lft_line = "Данные долгосрочной коррекции нормализованы.";
  const Case cases[] = {
      {"long-term in %", "RPM;Fuel PW;STFT;F_AFR_L_%\n", {sft_line}, 10, 0.78125f},
      {"short-term in %", "RPM;Fuel PW;F_AFR_S_%;LTFT\n", {}, 1.1f, 0.78125f},
      {"both in %", "RPM;Fuel PW;STFT (%);LTFT (%)\n", {}, 1.1f, 0.78125f},
      {"no % anywhere", "RPM;Fuel PW;STFT;LTFT\n", {sft_line, lft_line}, 10, -21.875f},
      // The units line joins the captions ("STFT % "); read as a row of zeros, it
      // keeps the long-term trims from counting as ratios.
      {"% on a units line", "RPM;Fuel PW;STFT;LTFT\nrpm;ms;%;-\n", {}, 1.1f, 0.78125f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    test::ImportState s;
    examine(s, dir.write("ecu.csv", c.header + rows));
    s->fields.cs_giri.index = 0;
    s->fields.cs_benz.index = 1;
    s->fields.cs_sft.index = 2;
    s->fields.cs_lft.index = 4;
    load_ecu_file(*s, s->fields.file_cont, chosen_ecu_columns(s->fields));
    ASSERT_EQ(s->calc_error, 0);
    ASSERT_GE(s->store.ecu_count, 3);
    std::vector<std::string> lines(s.log().begin() + 2, s.log().end());
    EXPECT_EQ(lines, c.lines);
    const int last = s->store.ecu_count - 1;
    EXPECT_NEAR(s->store.ecu_sft[last], c.sft_after, 1e-4);
    EXPECT_NEAR(s->store.ecu_lft[last], c.lft_after, 1e-4);
  }
}

TEST(LoadEcuFile, LongTermTrimOffGivesZerosAndNoLongTermLine) {
  test::TempDir dir;
  test::ImportState s;
  examine(s, dir.write("ecu.csv", kHeader + "800;2.5;1.02;0.98\n1200;3.1;0.97;1.01\n1800;4.4;1.10;1.03\n"));
  s->fields.cs_lft.index = 0;
  load_ecu_file(*s, s->fields.file_cont, chosen_ecu_columns(s->fields));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s->store.ecu_lft[i], 0.0f);
  EXPECT_EQ(s.log().back(), "Данные коррекции нормализованы.");
}

TEST(LoadEcuFile, TooFewRecordsAreNotConverted) {
  test::TempDir dir;
  test::ImportState s;
  examine(s, dir.write("ecu.csv", kHeader + "800;2.5;1.02;0.98\n\n1200;3.1\n1800;4.4;1.10;1.03\n"));
  load_ecu_file(*s, s->fields.file_cont, chosen_ecu_columns(s->fields));
  EXPECT_EQ(s.log(), (std::vector<std::string>{"Загрузка файла: ecu.csv ( SC 1 2 3 4 )", "Записей данных: 2",
                                               "Ошибка: Недостаточно данных!"}));
  EXPECT_EQ(s->store.ecu_sft[1], 1.1f);
}

TEST(LoadEcuFile, StopsAtTheRecordLimit) {
  test::TempDir dir;
  std::string text = kHeader;
  for (int i = 0; i < MAX_RECORDS + 5; ++i) text += "2000;3,5;-1,5;2\n";
  test::ImportState s;
  examine(s, dir.write("ecu.csv", text));
  load_ecu_file(*s, s->fields.file_cont, chosen_ecu_columns(s->fields));
  EXPECT_EQ(s->store.ecu_count, MAX_RECORDS);
  EXPECT_EQ(s.log()[1], "Записей данных: 131072 (!максимум!)");
  EXPECT_EQ(s->store.ecu_sft[MAX_RECORDS - 1], -1.5f);
  EXPECT_EQ(s->calc_error, 0);
}

// The units line after a recognised header is read as a row of zeros; the
// layout settled by the examination holds even after an average-method load
// recognised another file.
TEST(LoadEcuFile, ReadsByTheExaminedLayout) {
  test::TempDir dir;
  const std::string ecu = dir.write(
      "units.csv", "Log\nAuto\n" + kHeader + "rpm;ms;%;%\n800;2.5;1.02;0.98\n1200;3.1;0.97;1.01\n1800;4.4;1.10;1.03\n");
  const std::string gas = dir.write("gas.txt", "GIRI\tBENZ\tGAS\tMAP\n1000\t2,5\t0\t1\n");
  test::ImportState s;
  examine(s, ecu);
  s->fields.files_list.items = {gas};
  load_gas_files(*s, s->fields.files_list.items);
  s->calc_error = 0;
  s.window.log_lines.clear();

  load_ecu_file(*s, s->fields.file_cont, chosen_ecu_columns(s->fields));
  EXPECT_EQ(s->examined.splitter, ';');
  EXPECT_EQ(s->examined.head_line, 3);
  ASSERT_EQ(s->store.ecu_count, 4);
  EXPECT_EQ(s->store.benz_count, 0);
  // The units line put "%" into the trim captions: the trims stay as read.
  // The units line itself holds no number: a record without a value.
  EXPECT_TRUE(std::isnan(s->store.ecu_sft[0]));
  const float sft[] = {0, 1.02f, 0.97f, 1.10f};
  for (int i = 1; i < 4; ++i) EXPECT_NEAR(s->store.ecu_sft[i], sft[i], 1e-4);
  EXPECT_EQ(s->evidence.drops[group_ecu].count[drop_no_number], 1);
  EXPECT_EQ(s->store.ecu_ob[0], 0);
  EXPECT_EQ(s->store.ecu_lft[1], 0.98f);
  EXPECT_EQ(s.log(), (std::vector<std::string>{"Загрузка файла: units.csv ( SC 1 2 3 4 )", "Записей данных: 4"}));
}

// No examined log (a failed examination leaves "Файл не загружен." and has
// said why), a log deleted since, a folder: nothing is loaded, nothing said.
TEST(LoadEcuFile, NothingWhenTheShownFileIsGone) {
  test::TempDir dir;
  for (const std::string& shown : {std::string("Файл не загружен."), dir.file("gone.csv"), dir.path().string()}) {
    test::ImportState s;
    s->fields.file_cont = shown;
    s->store.benz_count = s->store.gas_count = s->store.ecu_count = 7;
    load_ecu_file(*s, s->fields.file_cont, chosen_ecu_columns(s->fields));
    EXPECT_EQ(s->store.benz_count + s->store.gas_count + s->store.ecu_count, 0);
    EXPECT_TRUE(s.log().empty());
    EXPECT_EQ(s->calc_error, 0);
  }
}

}  // namespace
}  // namespace veltaro
