// veltaro-cli --apply-curve: the change map of the run (average injection time
// on the two trip logs: +10,00 at 2,5 ms on 2 gas records, +12,50 at 4,0 ms on
// 1, "-" elsewhere; rows 2,0 to 10,0 ms) applied to a multiplier curve. Every
// run names its minimum of records, so none leans on the default.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

using CliRun = test::CliResult;

const std::string kRun = std::string(VELTARO_FIXTURES) + "/run/";

// TAB and CR LF as a controller's software copies them; points before the
// grid, on its rows, between them and past it.
const std::string kCurve =
    "0\t1,65\r\n"
    "2,5\t1,60\r\n"
    "2,75\t1,50\r\n"
    "3,25\t1,50\r\n"
    "4\t1,20\r\n"
    "8\t1,30\r\n"
    "12\t1,21\r\n";

std::vector<std::string> with_run(std::vector<std::string> args) {
  std::vector<std::string> all = {"--decimal-separator", ",", "--method", "0"};
  all.insert(all.end(), args.begin(), args.end());
  all.push_back(kRun + "trip_a.csv");
  all.push_back(kRun + "trip_b.txt");
  return all;
}

TEST(CliApplyCurve, WritesTheNewCurveAfterTheLog) {
  test::TempDir dir;
  const std::string curve = dir.write("кривая.txt", kCurve);
  const CliRun r = test::run_cli(with_run({"--apply-curve", curve, "--apply-min-records", "0"}), dir);
  EXPECT_EQ(r.status, 0) << r.err;
  // 2,5 ms takes +10; 2,75 ms too, its other row (3,0) having no value; 4 ms +12,5.
  const std::string applied =
      "0\t1,65\r\n"
      "2,5\t1,76\r\n"
      "2,75\t1,65\r\n"
      "3,25\t1,50\r\n"
      "4\t1,35\r\n"
      "8\t1,30\r\n"
      "12\t1,21\r\n";
  ASSERT_GE(r.out.size(), applied.size());
  EXPECT_EQ(r.out.substr(r.out.size() - applied.size()), applied);
  EXPECT_NE(r.out.find("Завершение: "), std::string::npos) << "the log comes first";
  EXPECT_EQ(r.err, "Точек без изменения, нет значений: 2\nТочек без изменения, вне сетки расчёта: 2\n");
}

TEST(CliApplyCurve, FractionLimitAndMinimumIntoAFile) {
  test::TempDir dir;
  const std::string curve = dir.write("кривая.txt", kCurve);
  const std::string out = dir.file("новая кривая.txt");
  const CliRun r = test::run_cli(with_run({"--apply-curve", curve, "--apply-out", out, "--apply-fraction", "0,5",
                                           "--apply-limit", "4", "--apply-min-records", "2"}),
                                 dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find("2,5\t1,"), std::string::npos) << "the curve goes to the file only";
  // 10 x 0,5 = 5, cut to 4; the +12,5 stands on a single record and drops out.
  EXPECT_EQ(test::read_file(out),
            "0\t1,65\r\n"
            "2,5\t1,66\r\n"
            "2,75\t1,56\r\n"
            "3,25\t1,50\r\n"
            "4\t1,20\r\n"
            "8\t1,30\r\n"
            "12\t1,21\r\n");
  EXPECT_NE(r.err.find("Точек без изменения, мало записей (меньше 2): 1\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Точек, где изменение ограничено пределом: 2\n"), std::string::npos) << r.err;
}

TEST(CliApplyCurve, ACurveItCannotUseWritesNothingAndExitsWithOne) {
  test::TempDir dir;
  const std::string out = dir.file("не писать.txt");
  const std::string curve = dir.write("кривая.txt", kCurve);
  const struct {
    const char* rule;
    std::vector<std::string> args;
    const char* said;
  } cases[] = {
      {"times not increasing", with_run({"--apply-curve", dir.write("плохая.txt", "0\t1,65\n2\t1,60\n2\t1,55\n"),
                                         "--apply-out", out}),
       "Строка 3: время впрыска не возрастает."},
      {"a single point", with_run({"--apply-curve", dir.write("одна.txt", "2\t1,60\n"), "--apply-out", out}),
       "В кривой меньше двух точек"},
      {"no such file", with_run({"--apply-curve", dir.file("нет такой.txt"), "--apply-out", out}), "нет такой.txt"},
      {"a stopped run leaves no change map", {"--method", "0", "--apply-curve", curve, "--apply-out", out},
       "--apply-curve: расчёт не завершён"},
  };
  for (const auto& c : cases) {
    const CliRun r = test::run_cli(c.args, dir);
    EXPECT_EQ(r.status, 1) << c.rule;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << c.rule << ": " << r.err;
    EXPECT_FALSE(std::filesystem::exists(out)) << c.rule;
  }
}

TEST(CliApplyCurve, UsageErrors) {
  const std::vector<std::vector<std::string>> bad = {
      {"--apply-curve", ""}, {"--apply-curve"}, {"--apply-to", "карта.csv", "--apply-curve", "кривая.txt"}};
  for (const auto& args : bad) {
    test::TempDir dir;
    const CliRun r = test::run_cli(args, dir);
    EXPECT_EQ(r.status, 2) << args.size();
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("--apply-curve"), std::string::npos) << r.err;
  }
  test::TempDir dir;
  EXPECT_NE(test::run_cli({"--help"}, dir).out.find("--apply-curve PATH"), std::string::npos);
}

TEST(CliApplyCurve, AChangeReachesOnlyTimesWhereItsRowCarriesHalfTheWeight) {
  // Method 2 on rows 1,9, 2,4 and 2,9 ms (floats in the run), records at
  // 2,4 ms x 700 rpm only, +5 %: 1,9 and 2,9 ms are the run's own rows
  // without values, 2,0 ms lies a fifth of the way from one to 2,4 ms, 2,15 ms
  // halfway.
  const std::string fixtures = std::string(VELTARO_FIXTURES) + "/cli/float_axis/";
  test::TempDir dir;
  const std::string out = dir.file("новая кривая.txt");
  const CliRun r = test::run_cli({"--decimal-separator", ",", "--method", "2", "--points", "1,9;2,4;2,9", "--set",
                                  "ob_min=200", "--set", "ob_max=1200", "--set", "ob_step=500", "--apply-curve",
                                  fixtures + "curve.txt", "--apply-out", out, fixtures + "ecu_700.csv"},
                                 dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(test::read_file(out), "1,9\t1,000\r\n2,0\t1,000\r\n2,15\t1,050\r\n2,4\t1,050\r\n2,9\t1,000\r\n");
  EXPECT_EQ(r.err, "Точек без изменения, нет значений: 2\nТочек без изменения, нет значений вокруг: 1\n");
}

}  // namespace
}  // namespace veltaro
