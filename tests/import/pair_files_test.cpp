#include "import/pair_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import_test_support.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

using test::kImportFixtures;

const std::string kGasLog = kImportFixtures + "gas_row_rules.csv";
const std::string kEcuLog = kImportFixtures + "ecu_scanner_ratios.csv";

TEST(PickPairFile, PutsEachFileIntoTheSlotOfItsKind) {
  test::TempDir dir;
  const std::string junk = dir.write("notes.txt", "just some words\n");
  test::ImportState s;
  for (const std::string& path : {kGasLog, kEcuLog, junk, dir.file("gone.csv"), dir.path().string()})
    pick_pair_file(*s, path);
  EXPECT_EQ(s->fields.file_gas, kGasLog);
  EXPECT_EQ(s->fields.file_cont, kEcuLog);
  EXPECT_EQ(s.log(), (std::vector<std::string>{
                         "Выбран файл данных газового контроллера: gas_row_rules.csv",
                         "Выбран файл данных контроллера двигателя: ecu_scanner_ratios.csv",
                         "Файл не поддерживается: notes.txt",
                         "Файл не поддерживается: gone.csv",
                         "Файл не поддерживается: " + std::string(dir.path().filename().string()),
                     }));
  EXPECT_EQ(s->calc_error, 0);
}

TEST(LoadPairFiles, LoadsEveryGasRowAndTheTrimsInPercent) {
  test::ImportState s;
  s->fields.file_gas = kGasLog;
  s->fields.file_cont = kEcuLog;
  load_pair_files(*s, s->fields.file_gas, s->fields.file_cont);
  EXPECT_EQ(s->all_as_gas, 1);
  EXPECT_EQ(s->calc_error, 0);
  // Rows with petrol time 0 are gas records too; only rows short of fields are left out.
  ASSERT_EQ(s->store.gas_count, 8);
  EXPECT_EQ(s->store.gas_vpr_benz[3], 0.0f);
  EXPECT_EQ(s->store.gas_vpr_gas[0], 0.0f);
  EXPECT_EQ(s->store.benz_count, 0);
  ASSERT_EQ(s->store.ecu_count, 3);
  // Ratios summed as read would make cells of about 200 %: converted as the
  // engine-controller method converts them.
  EXPECT_NEAR(s->store.ecu_sft[0], 2.0f, 1e-4);
  EXPECT_NEAR(s->store.ecu_lft[2], 3.0f, 1e-4);
  EXPECT_EQ(s.log(), (std::vector<std::string>{
                         "Загрузка файла: gas_row_rules.csv ( SC 1 2 3 4 )",
                         "Загрузка файла: ecu_scanner_ratios.csv ( SC 1 2 3 4 )",
                         "Записей газового контроллера: 8",
                         "Записей контроллера двигателя: 3",
                         "Данные коррекции нормализованы.",
                         "Данные долгосрочной коррекции нормализованы.",
                     }));
}

TEST(LoadPairFiles, AppendsToTheCountsItFinds) {
  test::ImportState s;
  s->fields.file_gas = kGasLog;
  s->fields.file_cont = kEcuLog;
  s->store.gas_count = 2;
  load_pair_files(*s, s->fields.file_gas, s->fields.file_cont);
  EXPECT_EQ(s->store.gas_count, 10);
  EXPECT_EQ(s->store.gas_ob[2], 850);
}

TEST(LoadPairFiles, StopsAtASlotWithoutItsKindOfLog) {
  struct Case {
    const char* name;
    std::string gas, cont;
    std::string error;
    int gas_count;
  };
  const Case cases[] = {
      {"nothing chosen", "Файл данных газового контроллера не открыт", "Файл данных контроллера двигателя не открыт",
       "Ошибка файла данных газового контроллера!", 0},
      {"scanner log in the gas slot", kEcuLog, kEcuLog, "Ошибка файла данных газового контроллера!", 0},
      {"gas-controller log only", kGasLog, "Файл данных контроллера двигателя не открыт",
       "Ошибка файла данных контроллера двигателя!", 8},
      {"gas-controller log in both slots", kGasLog, kGasLog, "Ошибка файла данных контроллера двигателя!", 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ImportState s;
    s->fields.file_gas = c.gas;
    s->fields.file_cont = c.cont;
    load_pair_files(*s, s->fields.file_gas, s->fields.file_cont);
    EXPECT_EQ(s->calc_error, 1);
    EXPECT_EQ(s.window.error_boxes, std::vector<std::string>{c.error});
    EXPECT_EQ(s.log().back(), "Ошибка: " + c.error);
    EXPECT_EQ(s->store.gas_count, c.gas_count);
    EXPECT_EQ(s->store.ecu_count, 0);
  }
}

// A scanner log whose short-term trim column is empty in every row would give a
// map of zeros: the engine-controller log is of no use. Real zeros are trims of 0.
TEST(LoadPairFiles, ShortTermTrimColumnWithoutNumbersStops) {
  struct Case {
    const char* name;
    std::string rows;
    bool stops;
  };
  const Case cases[] = {
      {"empty in every row", "800;2.5;;1.02\n1200;3.1;;0.97\n1800;4.4;;1.10\n", true},
      {"zeros", "800;2.5;0;1.02\n1200;3.1;0;0.97\n1800;4.4;0;1.10\n", false},
      {"one number", "800;2.5;;1.02\n1200;3.1;-2;0.97\n1800;4.4;;1.10\n", false},
      {"no rows at all", "", false},  // too little data is the synchronisation's to report
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    test::ImportState s;
    s->fields.file_gas = kGasLog;
    s->fields.file_cont = dir.write("ecu.csv", "RPM;Fuel PW;STFT;LTFT\n" + c.rows);
    load_pair_files(*s, s->fields.file_gas, s->fields.file_cont);
    EXPECT_EQ(s->calc_error, c.stops ? 1 : 0);
    std::vector<std::string> log = {"Загрузка файла: gas_row_rules.csv ( SC 1 2 3 4 )",
                                    "Загрузка файла: ecu.csv ( SC 1 2 3 4 )", "Записей газового контроллера: 8",
                                    "Записей контроллера двигателя: " + std::string(c.rows.empty() ? "0" : "3")};
    if (c.stops) log.push_back("Ошибка: Ошибка файла данных контроллера двигателя!");
    EXPECT_EQ(s.log(), log);
  }
}

}  // namespace
}  // namespace veltaro
