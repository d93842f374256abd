// veltaro-cli --apply-to: the change map of the run (average injection time on
// the two trip logs: +10,00 at 2,5 ms x 1000 rpm on 2 gas records, +12,50 at
// 4,0 ms x 2000 rpm on 1, "-" elsewhere) applied to a controller's map.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

using CliRun = test::CliResult;

CliRun cli(const std::vector<std::string>& args, const test::TempDir& dir) { return test::run_cli(args, dir); }

const std::string kRun = std::string(VELTARO_FIXTURES) + "/run/";

// The controller's map: CR LF lines, ';' between fields, points beside and
// between the run's own.
const std::string kMap =
    "мс\\об;1000;1250;2000;2250\r\n"
    "2,5;1,00;1,00;1,00;1,00\r\n"
    "2,75;1,00;1,00;1,00;1,00\r\n"
    "3,0;1,20;1,20;1,20;1,20\r\n"
    "4,0;2,000;2,000;2,000;2,000\r\n";

// 2,5 and 2,75 ms near 1000 rpm take the +10 (its neighbours are "-") where
// it carries at least half of the weight, 4,0 ms at and past 2000 rpm the
// +12,5; the rest stand mostly on "-" and stay: 2,75 ms x 1250 rpm lies
// amid three "-" cells and the +10.
const std::string kApplied =
    "мс\\об;1000;1250;2000;2250\r\n"
    "2,5;1,10;1,10;1,00;1,00\r\n"
    "2,75;1,10;1,00;1,00;1,00\r\n"
    "3,0;1,20;1,20;1,20;1,20\r\n"
    "4,0;2,000;2,000;2,250;2,250\r\n";

std::vector<std::string> with_run(std::vector<std::string> args) {
  std::vector<std::string> all = {"--decimal-separator", ",", "--method", "0"};
  all.insert(all.end(), args.begin(), args.end());
  all.push_back(kRun + "trip_a.csv");
  all.push_back(kRun + "trip_b.txt");
  return all;
}

TEST(CliApply, WritesTheNewMapAfterTheLog) {
  test::TempDir dir;
  const std::string map = dir.write("карта.csv", kMap);
  const CliRun plain = cli(with_run({}), dir);
  const CliRun r = cli(with_run({"--apply-to", map, "--apply-min-records", "0"}), dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "Точек без изменения, нет значений вокруг: 11\n");
  ASSERT_GE(r.out.size(), kApplied.size());
  EXPECT_EQ(r.out.substr(r.out.size() - kApplied.size()), kApplied);
  // The log before it is the run's own (its clock lines aside).
  const std::string log = r.out.substr(0, r.out.size() - kApplied.size());
  EXPECT_EQ(log.size(), plain.out.size());
  EXPECT_EQ(log.substr(0, log.find("Начало")), plain.out.substr(0, plain.out.find("Начало")));
}

TEST(CliApply, FractionLimitAndMinimumIntoAFile) {
  test::TempDir dir;
  const std::string map = dir.write("карта.csv", kMap);
  const std::string out = dir.file("новая карта.csv");
  // The decimal separator of the run plays no part: each cell keeps its own mark.
  std::vector<std::string> args = {"--decimal-separator", ".", "--method", "0", "--apply-to", map,
                                   "--apply-out", out, "--apply-fraction", "0,5", "--apply-limit", "5",
                                   "--apply-min-records", "0", kRun + "trip_a.csv", kRun + "trip_b.txt"};
  CliRun r = cli(args, dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find("мс\\об"), std::string::npos) << "the map goes to the file only";
  // 10 x 0,5 = 5; 12,5 x 0,5 = 6,25, cut to 5.
  EXPECT_EQ(test::read_file(out),
            "мс\\об;1000;1250;2000;2250\r\n"
            "2,5;1,05;1,05;1,00;1,00\r\n"
            "2,75;1,05;1,00;1,00;1,00\r\n"
            "3,0;1,20;1,20;1,20;1,20\r\n"
            "4,0;2,000;2,000;2,100;2,100\r\n");

  // The +12,5 stands on a single gas record: with a minimum of 2 it drops out.
  r = cli(with_run({"--apply-to", map, "--apply-out", out, "--apply-min-records", "2"}), dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(test::read_file(out),
            "мс\\об;1000;1250;2000;2250\r\n"
            "2,5;1,10;1,10;1,00;1,00\r\n"
            "2,75;1,10;1,00;1,00;1,00\r\n"
            "3,0;1,20;1,20;1,20;1,20\r\n"
            "4,0;2,000;2,000;2,000;2,000\r\n");
}

TEST(CliApply, ByDefaultCellsOnFewerThanThreeRecordsDropOut) {
  // Both changes stand on 1 and 2 records: nothing changes, and standard
  // error says why for every point.
  test::TempDir dir;
  const std::string map = dir.write("карта.csv", kMap);
  const std::string out = dir.file("новая.csv");
  const CliRun r = cli(with_run({"--apply-to", map, "--apply-out", out}), dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(test::read_file(out), kMap);
  EXPECT_EQ(r.err,
            "Точек без изменения, нет значений вокруг: 10\n"
            "Точек без изменения, мало записей (меньше 3): 6\n");
}

TEST(CliApply, ATransposedMapWithPointsOutsideAndNoNumber) {
  // Speeds down field 1, injection times across; 6000 rpm lies past the last
  // window (4500 + 100); "x" stays.
  test::TempDir dir;
  const std::string map = dir.write("повёрнутая.csv",
                                    "об\\мс;2,5;2,75;3,0;4,0\r\n"
                                    "1000;1,00;1,00;1,20;2,000\r\n"
                                    "1250;1,00;x;1,20;2,000\r\n"
                                    "2000;1,00;1,00;1,20;2,000\r\n"
                                    "6000;1,00;1,00;1,20;2,000\r\n");
  const std::string out = dir.file("новая.csv");
  const CliRun r = cli(with_run({"--apply-to", map, "--apply-out", out, "--apply-min-records", "0"}), dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(test::read_file(out),
            "об\\мс;2,5;2,75;3,0;4,0\r\n"
            "1000;1,10;1,10;1,20;2,000\r\n"
            "1250;1,10;x;1,20;2,000\r\n"
            "2000;1,00;1,00;1,20;2,250\r\n"
            "6000;1,00;1,00;1,20;2,000\r\n");
  EXPECT_EQ(r.err,
            "Карта прочитана повёрнутой: обороты в первом поле строк, время впрыска в первой строке; записана в том "
            "же виде.\n"
            "Точек без изменения, нет значений вокруг: 7\n"
            "Точек без изменения, не число (строка 3, поле 3): 1\n"
            "Точек без изменения, вне сетки расчёта: 4\n");
}

TEST(CliApply, AMapItCannotUseWritesNothingAndExitsWithOne) {
  test::TempDir dir;
  const std::string bad = dir.write("короткая.csv", "x;1000;2000\n2;1;1\n3;1\n");
  const std::string out = dir.file("не писать.csv");
  CliRun r = cli(with_run({"--apply-to", bad, "--apply-out", out}), dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Карта контроллера: в строке 3 полей 2, а в первой строке 3."), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(out));
  EXPECT_NE(r.out.find("Завершение: "), std::string::npos) << "the run itself completed";

  // Axes that fit neither way round.
  const std::string speeds_twice = dir.write("обороты дважды.csv", "x;1000;2000\n1000;1;1\n2000;1;1\n");
  r = cli(with_run({"--apply-to", speeds_twice, "--apply-out", out}), dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("не понять, где обороты, а где время впрыска"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(out));

  r = cli(with_run({"--apply-to", dir.file("нет такой.csv")}), dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("нет такой.csv"), std::string::npos) << r.err;

  // A stopped run leaves no change map to apply.
  const std::string map = dir.write("карта.csv", kMap);
  r = cli({"--method", "0", "--apply-to", map, "--apply-out", out}, dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("--apply-to"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(out));
}

// Method 2 on injection-time points 1,9, 2,4 and 2,9 ms (floats in the run)
// and speed points 200, 700 and 1200 rpm; the records lie at 2,4 ms x 700 rpm
// only, +5 %. The controller's map has the run's points and points between
// them on both axes.
const std::string kFloat = std::string(VELTARO_FIXTURES) + "/cli/float_axis/";

std::vector<std::string> float_axis_run(std::vector<std::string> args) {
  std::vector<std::string> all = {"--decimal-separator", ",", "--method", "2", "--points", "1,9;2,4;2,9",
                                  "--set", "ob_min=200", "--set", "ob_max=1200", "--set", "ob_step=500"};
  all.insert(all.end(), args.begin(), args.end());
  all.push_back(kFloat + "ecu_700.csv");
  return all;
}

TEST(CliApply, AChangeReachesOnlyPointsWhereItsCellCarriesHalfTheWeight) {
  // 2,4 ms and 700 rpm take the +5 on their own, halfway to a "-" (2,15 ms,
  // 450 rpm) still; 1,9 and 2,9 ms are the run's own rows without values,
  // 2,0 ms and 300 rpm lie a fifth of the way from "-" to the value, and
  // 2,15 ms x 450 rpm has a quarter of its weight on it.
  test::TempDir dir;
  const std::string out = dir.file("новая.csv");
  CliRun r = cli(float_axis_run({"--apply-to", kFloat + "map.csv", "--apply-out", out}), dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(test::read_file(out),
            "мс\\об;200;300;450;700;1200\r\n"
            "1,9;1,00;1,00;1,00;1,00;1,00\r\n"
            "2,0;1,00;1,00;1,00;1,00;1,00\r\n"
            "2,15;1,00;1,00;1,00;1,05;1,00\r\n"
            "2,4;1,00;1,00;1,05;1,05;1,00\r\n"
            "2,9;1,00;1,00;1,00;1,00;1,00\r\n");
  EXPECT_EQ(r.err, "Точек без изменения, нет значений вокруг: 22\n");

  // The same map with the speeds down field 1.
  r = cli(float_axis_run({"--apply-to", kFloat + "map_turned.csv", "--apply-out", out}), dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(test::read_file(out),
            "об\\мс;1,9;2,0;2,15;2,4;2,9\r\n"
            "200;1,00;1,00;1,00;1,00;1,00\r\n"
            "300;1,00;1,00;1,00;1,00;1,00\r\n"
            "450;1,00;1,00;1,00;1,05;1,00\r\n"
            "700;1,00;1,00;1,05;1,05;1,00\r\n"
            "1200;1,00;1,00;1,00;1,00;1,00\r\n");
  EXPECT_EQ(r.err,
            "Карта прочитана повёрнутой: обороты в первом поле строк, время впрыска в первой строке; записана в том "
            "же виде.\n"
            "Точек без изменения, нет значений вокруг: 22\n");
}

TEST(CliApply, OptionValuesOutOfRangeAreUsageErrors) {
  const std::vector<std::vector<std::string>> bad = {
      {"--apply-fraction", "0"},      {"--apply-fraction", "1,5"},   {"--apply-fraction", "половина"},
      {"--apply-limit", "-1"},        {"--apply-limit", "5%"},       {"--apply-min-records", "-1"},
      {"--apply-min-records", "2,5"}, {"--apply-to", ""},            {"--apply-out"}};
  for (const auto& args : bad) {
    test::TempDir dir;
    const CliRun r = cli(args, dir);
    EXPECT_EQ(r.status, 2) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find(args[0]), std::string::npos) << r.err;
  }
}

TEST(CliApply, HelpDescribesTheOptions) {
  test::TempDir dir;
  const CliRun r = cli({"--help"}, dir);
  for (const char* opt : {"--apply-to", "--apply-out", "--apply-fraction", "--apply-limit", "--apply-min-records"})
    EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
}

}  // namespace
}  // namespace veltaro
