/*
 * Runs small log files through the gas loading steps and compares the stored records, the failures
 * and the log lines with exact expected values. Most tests go through load_list, which loads a
 * list of paths, collects the failures and scales the pressures; the LoadFile tests call load_file
 * directly with a layout that recognition gave or that was made by hand. Store, evidence and log
 * lines live in one Loading per run, so a count set beforehand shows what a loader clears and what
 * it adds to.
 */
#include "import/gas_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/text.h"
#include "import/recognise.h"
#include "import_test_support.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

using test::kImportFixtures;

// A record gathered from the store's parallel arrays. Equality is exact, floats too, so expected
// values must be the very floats the loader stores.
struct Benz {
  uint16_t ob;
  float vpr, map;
  bool operator==(const Benz&) const = default;
};
struct Gas {
  uint16_t ob;
  float vpr_benz, vpr_gas, map;
  bool operator==(const Gas&) const = default;
};
// Lets a failed comparison print the records' values instead of their raw bytes.
std::ostream& operator<<(std::ostream& os, const Benz& r) { return os << "{" << r.ob << ", " << r.vpr << ", " << r.map << "}"; }
std::ostream& operator<<(std::ostream& os, const Gas& r) {
  return os << "{" << r.ob << ", " << r.vpr_benz << ", " << r.vpr_gas << ", " << r.map << "}";
}

// Reads up to the count and no further: array entries past it are not records.
std::vector<Benz> benz_records(const RecordStore& st) {
  std::vector<Benz> out;
  for (int i = 0; i < st.benz_count; ++i) out.push_back({st.benz_ob[i], st.benz_vpr[i], st.benz_map[i]});
  return out;
}
std::vector<Gas> gas_records(const RecordStore& st) {
  std::vector<Gas> out;
  for (int i = 0; i < st.gas_count; ++i) out.push_back({st.gas_ob[i], st.gas_vpr_benz[i], st.gas_vpr_gas[i], st.gas_map[i]});
  return out;
}

// What the average methods' loading step does, in its order: load, the
// failures found (too few records stops before the pressures), the scale.
std::vector<Failure> load_list(test::Loading& s, const std::vector<std::string>& paths) {
  load_gas_logs(paths, Charset::cp1251, ColdRule{}, s.target());
  std::vector<Failure> failures = gas_record_failures(s.store, s.evidence, paths);
  // The scale still runs when pressures are missing; too few records alone holds it back. Looking
  // at the front is enough because that failure ends the checks and so stands alone.
  if (failures.empty() || failures.front().code != FailureCode::too_few_records) normalise_pressures(s.store, s.lines);
  return failures;
}

std::vector<FailureCode> codes(const std::vector<Failure>& failures) {
  std::vector<FailureCode> out;
  for (const Failure& f : failures) out.push_back(f.code);
  return out;
}

TEST(LoadGasFiles, SortsRowsIntoPetrolAndGasRecords) {
  test::Loading s;
  // Gas loading has to clear the engine controller count too, or old records would stay beside the
  // new ones.
  s->store.ecu_count = 5;  // left from an earlier run
  EXPECT_TRUE(load_list(s, {kImportFixtures + "gas_row_rules.csv"}).empty());

  // Speeds 850,5 / 851,5 / 850,6 round half to even; petrol time 0 or empty
  // drops a row; a row without its pressure field is dropped whole.
  EXPECT_EQ(benz_records(s->store), (std::vector<Benz>{{850, 4.5f, 0.95f}, {852, 3.0f, 1.01f}, {851, 2.5f, 1.02f}}));
  // Records keep the order of their rows. A pressure of 0 does not drop a row, as the one at 2000
  // shows.
  EXPECT_EQ(gas_records(s->store), (std::vector<Gas>{{1500, 3.05f, 3.6f, 0.4f}, {2000, 4, 5, 0}, {3000, 6, 7, 0.5f}}));
  EXPECT_EQ(s->store.ecu_count, 0);
  EXPECT_EQ(s.log(), (std::vector<std::string>{"Загрузка файла: gas_row_rules.csv ( SC 1 2 3 4 )",
                                               "Записей движения на бензине: 3", "Записей движения на газе: 3"}));
}

TEST(LoadGasFiles, FilesFollowTheListAndAreLoadedAsOftenAsListed) {
  test::Loading s;
  const std::string mbar = kImportFixtures + "gas_pressure_mbar.txt";
  load_list(s, {kImportFixtures + "gas_no_pressure_column.csv", mbar, mbar});
  // Three petrol and three gas records per listed file, 3 * 3 = 9 in each group. An assertion,
  // since the indexes below rely on it.
  ASSERT_EQ(s->store.benz_count, 9);
  ASSERT_EQ(s->store.gas_count, 9);
  EXPECT_EQ(benz_records(s->store)[2], (Benz{2000, 3.5f, 0}));   // last petrol row of the first file
  EXPECT_EQ(benz_records(s->store)[3], (Benz{1000, 2.5f, 1.013f}));  // first of the second
  // Index 8 is the last gas row of the second reading of the same file, so a repeated path adds
  // its records again. Its pressure was scaled: 1013 / 1000 = 1.013.
  EXPECT_EQ(gas_records(s->store)[8], (Gas{2000, 3.6f, 4.2f, 1.013f}));
  EXPECT_EQ(s.log(), (std::vector<std::string>{
                         "Загрузка файла: gas_no_pressure_column.csv ( C 1 2 3 )",
                         "Загрузка файла: gas_pressure_mbar.txt ( TAB 1 2 3 4 )",
                         "Загрузка файла: gas_pressure_mbar.txt ( TAB 1 2 3 4 )",
                         "Записей движения на бензине: 9",
                         "Записей движения на газе: 9",
                         "Данные MAP нормализованы для 12 из 18 точек.",
                     }));
}

TEST(LoadGasFiles, ChecksAndNormalisesManifoldPressure) {
  struct Case {
    const char* file;
    std::vector<FailureCode> failures;  // in the order the boxes come
    std::string last_line;
    // Tells the three outcomes apart: 1.013 was scaled, 0 had no pressure column, 1013 was left as
    // read.
    float first_benz_map;
  };
  // With no pressure to scale, normalising writes no line of its own, so the gas count stays the
  // last line in the second case.
  const Case cases[] = {
      {"gas_pressure_mbar.txt", {}, "Данные MAP нормализованы для 6 из 6 точек.", 1.013f},
      {"gas_no_pressure_column.csv", {FailureCode::no_petrol_map, FailureCode::no_gas_map},
       "Записей движения на газе: 3", 0},
      // Too few gas records: no pressure check and no normalisation.
      {"gas_two_gas_rows_cr.csv", {FailureCode::too_few_records}, "Записей движения на газе: 2", 1013},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    test::Loading s;
    const std::vector<Failure> failures = load_list(s, {kImportFixtures + c.file});
    EXPECT_EQ(codes(failures), c.failures);
    // The pooled logs are one here: each failure names it.
    for (const Failure& f : failures) EXPECT_EQ(f.file, kImportFixtures + c.file);
    EXPECT_EQ(s.log().back(), c.last_line);
    EXPECT_EQ(s->store.benz_map[0], c.first_benz_map);
  }
}

// Three petrol rows (gas time 0) and three gas rows, enough to get past the check for too few
// records. Both groups hold a pressure of exactly 3, which must stay; 3.001, 1013 and 980 are
// divided, which makes the 3 of 6 in the log.
TEST(LoadGasFiles, NormalisesOnlyPressuresAboveThree) {
  test::TempDir dir;
  const std::string path = dir.write("mixed.csv",
                                     "giri;benz;gas;map\n1000;2;0;3\n1000;2;0;3,001\n1000;2;0;0,9\n"
                                     "1000;2;3;1013\n1000;2;3;3,0\n1000;2;3;980\n");
  test::Loading s;
  load_list(s, {path});
  EXPECT_EQ(s->store.benz_map[0], 3.0f);
  // Divided in double from the float already stored and then narrowed, as the comparison is exact;
  // a literal such as 0.003001f could differ in the last bit.
  EXPECT_EQ(s->store.benz_map[1], static_cast<float>(3.001f / 1000.0));
  EXPECT_EQ(s->store.gas_map[0], 1.013f);
  EXPECT_EQ(s->store.gas_map[1], 3.0f);
  EXPECT_EQ(s->store.gas_map[2], 0.98f);
  EXPECT_EQ(s.log().back(), "Данные MAP нормализованы для 3 из 6 точек.");
}

TEST(LoadGasFiles, ReportsFilesThatAreNoGasControllerLogs) {
  test::TempDir dir;
  const std::string ecu = dir.write("scanner.csv", "RPM;Fuel PW;STFT\n800;2.5;1.02\n");
  // The length is given because the text begins with a zero byte, at which a plain literal would
  // end.
  const std::string junk = dir.write("junk.bin", std::string("\x00\xFF\x01;\r\x80", 6));
  const std::string gas = kImportFixtures + "gas_pressure_mbar.txt";
  test::Loading s;
  // The four unusable paths are passed over with a log line and do not become failures; the last
  // file alone supplies the three and three records needed. The scanner log is recognised but of
  // the wrong kind, hence its different message.
  EXPECT_TRUE(load_list(s, {dir.file("deleted.csv"), ecu, junk, dir.path().string(), gas}).empty());
  EXPECT_EQ(s.log(), (std::vector<std::string>{
                         "Неизвестный формат файла: deleted.csv",
                         "Неподходящий тип файла: scanner.csv",
                         "Неизвестный формат файла: junk.bin",
                         "Не найдены столбцы: обороты, время впрыска бензина, время впрыска газа.",
                         "Неизвестный формат файла: " + std::string(short_name(dir.path().string())),
                         "Загрузка файла: gas_pressure_mbar.txt ( TAB 1 2 3 4 )",
                         "Записей движения на бензине: 3",
                         "Записей движения на газе: 3",
                         "Данные MAP нормализованы для 6 из 6 точек.",
                     }));
}

TEST(LoadGasFiles, EmptyListIsTooLittleData) {
  test::Loading s;
  const std::vector<Failure> failures = load_list(s, {});
  // Both count lines are written even when no file was read.
  EXPECT_EQ(s.log(), (std::vector<std::string>{"Записей движения на бензине: 0", "Записей движения на газе: 0"}));
  EXPECT_EQ(codes(failures), std::vector<FailureCode>{FailureCode::too_few_records});
  EXPECT_EQ(failures.front().file, "");  // no log to blame
}

// A full petrol group drops further petrol rows, yet gas rows after them are
// still stored; the count line of a full group carries the note.
TEST(LoadGasFiles, FullPetrolGroupKeepsReadingGasRows) {
  struct Case {
    int petrol_rows;
    int stored;
    std::string count_line;
  };
  // 131082 petrol rows overfill the group by ten; 131071 leave one place free, and the note must
  // then be absent.
  const Case cases[] = {
      {MAX_RECORDS + 10, MAX_RECORDS, "Записей движения на бензине: 131072 (!максимум!)"},
      {MAX_RECORDS - 1, MAX_RECORDS - 1, "Записей движения на бензине: 131071"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    std::string text = "giri;benz;gas;map\n";
    for (int i = 0; i < c.petrol_rows; ++i) text += std::to_string(1000 + i % 3000) + ";2,5;0;0,4\n";
    // These come after the petrol rows, so they are reached only if a full petrol group does not
    // end the reading.
    text += "1500;3,0;3,5;0,5\n2500;4,0;4,5;0,6\n3500;5,0;5,5;0,7\n";
    test::Loading s;
    EXPECT_TRUE(load_list(s, {dir.write("long_trip.csv", text)}).empty());
    EXPECT_EQ(s->store.benz_count, c.stored);
    // The last place holds the last row that fitted, not a later one written over it: index 131071
    // gives 1000 + 131071 % 3000 = 3071.
    EXPECT_EQ(s->store.benz_ob[c.stored - 1], 1000 + (c.stored - 1) % 3000);
    EXPECT_EQ(gas_records(s->store),
              (std::vector<Gas>{{1500, 3, 3.5f, 0.5f}, {2500, 4, 4.5f, 0.6f}, {3500, 5, 5.5f, 0.7f}}));
    EXPECT_EQ(s.log()[1], c.count_line);
    EXPECT_EQ(s.log()[2], "Записей движения на газе: 3");
  }
}

TEST(LoadFile, EveryRowIsGasWhileAllAsGasIsSet) {
  test::Loading s;
  const FileLayout layout = recognise_log(kImportFixtures + "gas_row_rules.csv", Charset::cp1251).layout;
  ASSERT_EQ(layout.file_kind, LogKind::gas);
  load_file(layout, true, ColdRule{}, s.target());
  EXPECT_EQ(s->store.benz_count, 0);
  // Eight records against three and three in the split run: petrol rows come in with gas time 0,
  // and the two rows at 1000 without petrol time, dropped there, are kept here.
  EXPECT_EQ(gas_records(s->store), (std::vector<Gas>{{850, 4.5f, 0, 0.95f},
                                                     {852, 3.0f, 0, 1.01f},
                                                     {851, 2.5f, 0, 1.02f},
                                                     {1000, 0, 3.1f, 0.9f},
                                                     {1000, 0, 3.1f, 0.9f},
                                                     {1500, 3.05f, 3.6f, 0.4f},
                                                     {2000, 4, 5, 0},
                                                     {3000, 6, 7, 0.5f}}));
  // No count lines: load_file writes the loading line and leaves the totals to the list loader.
  EXPECT_EQ(s.log(), std::vector<std::string>{"Загрузка файла: gas_row_rules.csv ( SC 1 2 3 4 )"});
}

TEST(LoadFile, EngineControllerRowsKeepTheirTrims) {
  test::Loading s;
  // Unlike the list loader, load_file adds after the records already there, so the new rows must
  // land in the last two places.
  s->store.ecu_count = MAX_RECORDS - 2;  // room for two more
  const FileLayout layout = recognise_log(kImportFixtures + "ecu_scanner_ratios.csv", Charset::cp1251).layout;
  ASSERT_EQ(layout.file_kind, LogKind::ecu);
  load_file(layout, false, ColdRule{}, s.target());
  ASSERT_EQ(s->store.ecu_count, MAX_RECORDS);
  const int first = MAX_RECORDS - 2;
  EXPECT_EQ(s->store.ecu_ob[first], 800);
  EXPECT_EQ(s->store.ecu_vpr[first], 2.5f);
  EXPECT_EQ(s->store.ecu_sft[first], 1.02f);
  EXPECT_EQ(s->store.ecu_lft[first], 0.98f);
  EXPECT_EQ(s->store.ecu_ob[first + 1], 1200);
  EXPECT_EQ(s.log(), std::vector<std::string>{"Загрузка файла: ecu_scanner_ratios.csv ( SC 1 2 3 4 )"});
}

TEST(LoadFile, NothingWithoutAKindOrAReadableFile) {
  test::TempDir dir;
  const std::string path = dir.write("trip.csv", "giri;benz;gas\n1000;2;0\n");
  test::Loading s;
  FileLayout unknown;
  unknown.cur_file = path;  // kind 0
  // The path is readable and a speed column is set, so the kind left at its default is what must
  // stop this load.
  unknown.cols.ob = 1;
  load_file(unknown, false, ColdRule{}, s.target());
  const FileLayout layout = recognise_log(path, Charset::cp1251).layout;
  ASSERT_EQ(layout.file_kind, LogKind::gas);
  // The layout stays valid while its file is gone, so load_file must cope with a failed opening
  // itself.
  std::filesystem::remove(path);  // deleted after recognition
  load_file(layout, false, ColdRule{}, s.target());
  EXPECT_EQ(s->store.benz_count, 0);
  // Neither call may announce a file it did not load, so even the loading line is absent.
  EXPECT_TRUE(s.log().empty());
}

}  // namespace
}  // namespace veltaro
