// The import routines say why they stop as a value: the code, the file they
// read and the lines that explain it; they report nothing themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/ecu_loader.h"
#include "import/inspect.h"
#include "import_test_support.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

TEST(ExamineLog, FailsNamingTheLog) {
  struct Case {
    const char* name;
    const char* content;  // nullptr: no such file
    FailureCode code;
    std::vector<std::string> detail;
  };
  // The cases fail at successive steps: opening the file, finding a header, reading it. In the
  // last one the data row has three fields but the only line above it has two.
  const Case cases[] = {
      {"missing", nullptr, FailureCode::no_access, {}},
      {"no separators", "no separators here\nnor here\n", FailureCode::header_not_found, {}},
      {"no line of three fields before the data", "a;b\n1;2;3\n", FailureCode::read_error, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::string path = c.content ? dir.write("log.csv", c.content) : dir.file("log.csv");
    LineList log;
    const Outcome<Examination> examined = examine_log(path, Charset::cp1251, 0, log);
    // An assertion, because the failure is read from the outcome just below.
    ASSERT_FALSE(examined.ok());
    EXPECT_EQ(examined.failure().code, c.code);
    EXPECT_EQ(examined.failure().file, path);
    EXPECT_EQ(russian_lines(examined.failure().detail), c.detail);
    // The log is handed in yet must stay empty: the returned failure is the whole report.
    EXPECT_TRUE(log.lines.empty());
  }
}

TEST(ExamineLog, SettlesTheLayoutAndThePicks) {
  test::TempDir dir;
  const std::string path = dir.write("ecu.csv", "Log\nRPM;Fuel PW;STFT;LTFT\n800;2.5;1.02;0.98\n");
  LineList log;
  const Outcome<Examination> examined = examine_log(path, Charset::cp1251, 0, log);
  ASSERT_TRUE(examined.ok());
  const Examination& ex = examined.value();
  // Captions come back with a space after each name.
  EXPECT_EQ(ex.captions, (std::vector<std::string>{"RPM ", "Fuel PW ", "STFT ", "LTFT "}));
  EXPECT_TRUE(ex.recognised);
  // Columns count from 1 and 0 means none, so gas time and pressure are 0 here.
  EXPECT_EQ(test::Cols(ex.picks), (test::Cols{1, 2, 0, 0, 3, 4}));
  EXPECT_EQ(ex.examined.splitter, ';');
  EXPECT_EQ(ex.examined.head_line, 2);
  EXPECT_EQ(ex.layout.cur_file, path);
}

TEST(LoadEcuFile, FailsNamingTheLog) {
  const std::string header = "RPM;Fuel PW;STFT;LTFT\n";
  const std::string rows = "800;2.5;1.02;0.98\n1200;3.1;0.97;1.01\n1800;4.4;1.10;1.03\n";
  struct Case {
    const char* name;
    std::string content;
    LogColumns columns;
    FailureCode code;
    std::vector<std::string> detail;
    // Records left in the store after the failure; what was read before it is not taken back.
    int records;
  };
  const LogColumns good{.ob = 1, .vpr_benz = 2, .sft = 3, .lft = 4};
  // A clash of columns is found before any row is stored, hence 0 despite three good rows. The
  // trim case needs its three rows to get past the check for too few records.
  const Case cases[] = {
      {"one column for two roles", header + rows, {.ob = 1, .vpr_benz = 1, .sft = 3}, FailureCode::columns_wrong,
       {"Один столбец выбран для двух величин."}, 0},
      {"too few records", header + "800;2.5;1.02;0.98\n", good, FailureCode::too_few_records, {}, 1},
      {"no number in the short-term trims", header + "800;2.5;;1\n1200;3.1;;1\n1800;4.4;;1\n", good,
       FailureCode::columns_wrong, {"В столбце кратковременной коррекции нет чисел."}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::string path = dir.write("ecu.csv", c.content);
    test::Loading s;
    const Checked loaded = load_ecu_file(path, ExaminedLayout{';', 1}, c.columns, s.target());
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.failure().code, c.code);
    EXPECT_EQ(loaded.failure().file, path);
    EXPECT_EQ(russian_lines(loaded.failure().detail), c.detail);
    EXPECT_EQ(s.store.ecu_count, c.records);
  }
}

TEST(LoadEcuFile, AGoneLogLoadsNothingAndIsNoFailure) {
  test::TempDir dir;
  test::Loading s;
  // A count from an earlier load must be cleared even though the file cannot be read. Success
  // alone therefore does not mean that there are records.
  s.store.ecu_count = 7;
  EXPECT_TRUE(load_ecu_file(dir.file("gone.csv"), ExaminedLayout{';', 1}, {.ob = 1, .vpr_benz = 2, .sft = 3},
                            s.target())
                  .ok());
  EXPECT_EQ(s.store.ecu_count, 0);
  EXPECT_TRUE(s.log().empty());
}

}  // namespace
}  // namespace veltaro
