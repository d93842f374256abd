// Loggers write "-", "N/A" or nothing before a parameter's first reading and
// where one is missing, and a units row under the header: such a field is no
// reading, not a reading of 0. The record is loaded and counted but adds to no
// cell and decides no unit.
#include <gtest/gtest.h>

#include <string>

#include "cli/cli_runner.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

struct Case {
  const char* name;
  std::string rows;  // under "RPM;Fuel PW;STFT;LTFT", all at 1000 rpm and 2,5 ms
  const char* cell;
  int no_number;
};

TEST(NoNumber, FieldsWithoutADigitAreNoValue) {
  const Case cases[] = {
      // Two "-" at the start of a long-term column of ratios (1,02) no longer
      // keep it from being converted.
      {"dashes before the first long-term reading", "1000;2.5;1.05;-\n1000;2.5;1.05;-\n1000;2.5;1.05;1.02\n"
                                                    "1000;2.5;1.05;1.02\n",
       "7,00", 2},
      // One "-" among ratio short-term trims neither blocks the conversion nor adds a 0.
      {"a dash among short-term ratios", "1000;2.5;1.09;1\n1000;2.5;-;1\n1000;2.5;1.09;1\n", "9,00", 1},
      // The units row's "%" joins the trim captions: the trims are percent as logged.
      {"a units row and N/A", "rpm;ms;%;%\n1000;2.5;N/A;1\n1000;2.5;1.03;1\n1000;2.5;1.03;1\n", "2,03", 2},
      {"empty fields", "1000;2.5;;1\n1000;2.5;4;\n1000;2.5;4;1\n1000;2.5;2;1\n", "4,00", 2},
      // A "-" injection time is no time of 0 (below the axis): the record holds no value.
      {"a dash as the injection time", "1000;2.5;4;1\n1000;-;4;1\n1000;2.5;6;1\n1000;-;9;1\n1000;2.5;5;1\n", "6,00",
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::string log = dir.write("ecu.csv", "RPM;Fuel PW;STFT;LTFT\n" + c.rows);
    const auto r = run_cli({"--decimal-separator", ",", "--method", "2", "--tables", "--counts", log}, dir);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("\n2,5\t-\t" + std::string(c.cell) + "\t-"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\necu_no_number\t" + std::to_string(c.no_number) + "\n"), std::string::npos) << r.out;
  }
}

}  // namespace
}  // namespace veltaro
