/*
 * Checks how two chosen logs, one of a gas controller and one of an engine controller, are sorted
 * into their slots and then loaded into one store. Each load goes through load_pair, which reads
 * as cp1251 into the target of a Loading; the tests then compare the returned Outcome, the counts
 * and arrays of the store and the lines of the log. The gas log is read before the
 * engine-controller log, and what a failed load leaves behind follows from that order.
 */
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

// The Loading belongs to the caller, so what its store holds before the call matters, and its
// store and log can still be examined after a failure.
Outcome<Pairing> load_pair(test::Loading& s, const std::string& gas, const std::string& cont) {
  return load_pair_files(gas, cont, Charset::cp1251, s.target());
}

TEST(PickPairFile, PutsEachFileIntoTheSlotOfItsKind) {
  test::TempDir dir;
  const std::string junk = dir.write("notes.txt", "just some words\n");
  LineList log;
  std::vector<PairSlot> slots;
  // One LineList serves all five calls, so the lines expected below follow the order of these
  // paths. A missing file and a directory end as PairSlot::none with a line of their own, just
  // like a text file that is no log.
  for (const std::string& path : {kGasLog, kEcuLog, junk, dir.file("gone.csv"), dir.path().string()})
    slots.push_back(pick_pair_file(path, Charset::cp1251, log));
  EXPECT_EQ(slots, (std::vector<PairSlot>{PairSlot::gas, PairSlot::ecu, PairSlot::none, PairSlot::none,
                                          PairSlot::none}));
  EXPECT_EQ(log.lines, (std::vector<std::string>{
                         "Выбран файл данных газового контроллера: gas_row_rules.csv",
                         "Выбран файл данных контроллера двигателя: ecu_scanner_ratios.csv",
                         "Файл не поддерживается: notes.txt",
                         "Файл не поддерживается: gone.csv",
                         "Файл не поддерживается: " + std::string(dir.path().filename().string()),
                     }));
}

TEST(LoadPairFiles, LoadsEveryGasRowAndTheTrimsInPercent) {
  test::Loading s;
  const Outcome<Pairing> paired = load_pair(s, kGasLog, kEcuLog);
  ASSERT_TRUE(paired.ok());
  EXPECT_EQ(paired.value(), Pairing::by_speed);
  // Rows with petrol time 0 are gas records too; only rows short of fields are left out.
  ASSERT_EQ(s->store.gas_count, 8);
  EXPECT_EQ(s->store.gas_vpr_benz[3], 0.0f);
  EXPECT_EQ(s->store.gas_vpr_gas[0], 0.0f);
  // No row of this log lands among the petrol records, so gas_count alone accounts for it.
  EXPECT_EQ(s->store.benz_count, 0);
  ASSERT_EQ(s->store.ecu_count, 3);
  // Ratios summed as read would make cells of about 200 %: converted as the
  // engine-controller method converts them.
  EXPECT_NEAR(s->store.ecu_sft[0], 2.0f, 1e-4);
  // A ratio is centred on 1 and a percentage on 0, so a ratio of 1.03 becomes (1.03 - 1) * 100 = 3
  // %.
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
  test::Loading s;
  // With two records claimed beforehand, the eight of the log take indexes 2 to 9: the count ends
  // at 10 and the first new engine speed, 850, is at index 2.
  s->store.gas_count = 2;
  load_pair(s, kGasLog, kEcuLog);
  EXPECT_EQ(s->store.gas_count, 10);
  EXPECT_EQ(s->store.gas_ob[2], 850);
}

TEST(LoadPairFiles, StopsAtASlotWithoutItsKindOfLog) {
  struct Case {
    const char* name;
    std::string gas, cont;
    FailureCode code;
    std::string file;  // the slot's text the failure names
    int gas_count;
  };
  // These texts stand in a slot for which no file was chosen. They are passed in the place of a
  // path, and the failure gives them back unchanged.
  const std::string no_gas = "Файл данных газового контроллера не открыт";
  const std::string no_cont = "Файл данных контроллера двигателя не открыт";
  // gas_count shows how far the load came: 0 when the gas slot fails, 8 when the engine-controller
  // slot does, because the gas records already read stay in the store. Loading again into the same
  // store would append to them. The same gas log in both slots leaves 8 records, not 16.
  const Case cases[] = {
      {"nothing chosen", no_gas, no_cont, FailureCode::gas_log_unusable, no_gas, 0},
      {"scanner log in the gas slot", kEcuLog, kEcuLog, FailureCode::gas_log_unusable, kEcuLog, 0},
      {"gas-controller log only", kGasLog, no_cont, FailureCode::ecu_log_unusable, no_cont, 8},
      {"gas-controller log in both slots", kGasLog, kGasLog, FailureCode::ecu_log_unusable, kGasLog, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::Loading s;
    const Outcome<Pairing> paired = load_pair(s, c.gas, c.cont);
    ASSERT_FALSE(paired.ok());
    EXPECT_EQ(paired.failure().code, c.code);
    EXPECT_EQ(paired.failure().file, c.file);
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
  // Stopping takes both rows and a column without a single number: the lone -2 in the second row
  // is enough to go on.
  const Case cases[] = {
      {"empty in every row", "800;2.5;;1.02\n1200;3.1;;0.97\n1800;4.4;;1.10\n", true},
      {"zeros", "800;2.5;0;1.02\n1200;3.1;0;0.97\n1800;4.4;0;1.10\n", false},
      {"one number", "800;2.5;;1.02\n1200;3.1;-2;0.97\n1800;4.4;;1.10\n", false},
      {"no rows at all", "", false},  // too little data is the synchronisation's to report
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    test::Loading s;
    const std::string ecu = dir.write("ecu.csv", "RPM;Fuel PW;STFT;LTFT\n" + c.rows);
    const Outcome<Pairing> paired = load_pair(s, kGasLog, ecu);
    EXPECT_EQ(paired.ok(), !c.stops);
    if (c.stops) {
      EXPECT_EQ(paired.failure().file, ecu);
    }
    // The counts are logged in the stopping case too, so the trim column is judged after both
    // files are read. No line about normalised trims is expected, though the long-term values in
    // the rows lie near 1.
    std::vector<std::string> log = {"Загрузка файла: gas_row_rules.csv ( SC 1 2 3 4 )",
                                    "Загрузка файла: ecu.csv ( SC 1 2 3 4 )", "Записей газового контроллера: 8",
                                    "Записей контроллера двигателя: " + std::string(c.rows.empty() ? "0" : "3")};
    EXPECT_EQ(s.log(), log);
  }
}

}  // namespace
// A gas-controller log with the trims, chosen alone, in which the car never
// ran on gas: nothing to pair, and the stop says why.
TEST(LoadPairFiles, AGasLogWithTrimsAndNoRowOnGasStopsWithTheReason) {
  const std::string log = std::string(VELTARO_FIXTURES) + "/cli/petrol_only_with_trims.txt";
  test::Loading s;
  // The trims are in the gas log itself, so an empty second slot does not give ecu_log_unusable
  // here; the load goes on to the rows and fails for want of usable ones.
  const Outcome<Pairing> paired = load_pair(s, log, "");
  ASSERT_FALSE(paired.ok());
  EXPECT_EQ(paired.failure().code, FailureCode::too_few_records);
  EXPECT_EQ(paired.failure().file, log);
  EXPECT_EQ(russian_lines(paired.failure().detail),
            std::vector<std::string>{"Все записи журнала (8) сделаны при движении на бензине: запишите поездку на газе."});
  const std::vector<std::string>& lines = s.log();
  // This has to be an ASSERT: with fewer than three lines, lines.end() - 3 would lie before the
  // start of the vector.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
            (std::vector<std::string>{"Пропущено записей движения на бензине: 8", "Записей газового контроллера: 0",
                                      "Записей контроллера двигателя: 0"}));
}

}  // namespace veltaro
