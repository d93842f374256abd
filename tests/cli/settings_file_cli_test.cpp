// veltaro-cli --apply-to on the controller programs' own settings files (the
// samples of tests/fixtures/output/settings), after the run of
// apply_curve_cli_test.cpp: +10,00 at 2,5 ms on 2 gas records, +12,50 at
// 4,0 ms on 1, "-" elsewhere, rows 2,0 to 10,0 ms. The kind is told by the
// content: the files are copied under names that say nothing.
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
const std::string kSettings = std::string(VELTARO_FIXTURES) + "/output/settings/";

std::vector<std::string> with_run(std::vector<std::string> args) {
  std::vector<std::string> all = {"--decimal-separator", ",", "--method", "0", "--apply-min-records", "0"};
  all.insert(all.end(), args.begin(), args.end());
  all.push_back(kRun + "trip_a.csv");
  all.push_back(kRun + "trip_b.txt");
  return all;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The multipoint program's keystream, written out again here.
std::string xor_multipoint(std::string body) {
  const unsigned char key[10] = {0x41, 0x8A, 0x08, 0xC0, 0x10, 0x45, 0x84, 0xC0, 0x80, 0x50};
  for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(body[i] ^ key[i % 10]);
  return body;
}

TEST(CliSettingsFile, DdfModelCurveIntoANewFile) {
  test::TempDir dir;
  const std::string original = test::read_file(kSettings + "diego_crlf_comma.ddf");
  const std::string in = dir.write("setup.txt", original);
  const std::string out = dir.file("setup new.dat");
  const CliRun r = test::run_cli(with_run({"--apply-to", in, "--apply-out", out}), dir);
  EXPECT_EQ(r.status, 0) << r.err;
  // 2,503 ms: the 2,5 row's +10 (the 3,0 row has no value); 4,0 ms: the 4,0
  // row's +12,5; 3,503 ms lies next to the 3,5 row, which has no value, and
  // keeps its time; 1,503 ms lies before the grid: Offset stays.
  std::string expected = replaced(original, "M2YP2=530\r\n", "M2YP2=583\r\n");
  expected = replaced(expected, "M2YP5=860\r\n", "M2YP5=968\r\n");
  EXPECT_EQ(test::read_file(out), expected);
  EXPECT_EQ(test::read_file(in), original);
  EXPECT_EQ(r.err,
            "Файл настроек KME Diego (.ddf): меняются значения раздела [Model]\n"
            "Точек без изменения, нет значений: 9\n"
            "Точек без изменения, нет значений вокруг: 1\n"
            "Точек без изменения, вне сетки расчёта: 3\n"
            "Изменено ключей: 2\n");
  EXPECT_EQ(r.out.find("M2YP"), std::string::npos) << "the file goes to the file only";
}

TEST(CliSettingsFile, Ml8MapAfterTheLogUnderItsKeystream) {
  test::TempDir dir;
  const std::string in = dir.write("auto", test::read_file(kSettings + "aeb_multipoint.ml8"));
  const CliRun r = test::run_cli(with_run({"--apply-to", in, "--lang", "en"}), dir);
  EXPECT_EQ(r.status, 0) << r.err;
  const size_t head = r.out.find("ENCRYPTED_MLTP_FILE\r\n");
  ASSERT_NE(head, std::string::npos);
  EXPECT_NE(r.out.find("Finished: "), std::string::npos) << "the log comes first";
  const std::string plain = test::read_file(kSettings + "aeb_plain.txt");
  const std::string got = xor_multipoint(r.out.substr(head + 21));
  ASSERT_EQ(got.size(), plain.size());
  EXPECT_EQ(got.substr(0, got.find("MappaK0_0=")), plain.substr(0, plain.find("MappaK0_0=")));
  EXPECT_EQ(got.substr(got.find("[Calibrazione]")), plain.substr(plain.find("[Calibrazione]")));
  // The run's cells with a value lie at 2,5 ms by the lowest speeds (+10) and
  // at 4,0 ms × 2000 rpm (+12,5): those coefficients change, and nothing else
  // of the file does; 1600 rpm lies nearer the empty 1500 rpm column and keeps
  // its coefficient.
  EXPECT_NE(got.find("MappaK2_0=117\r\n"), std::string::npos) << "106 x 1,1 = 116,6";
  EXPECT_NE(got.find("MappaK5_2=119\r\n"), std::string::npos) << "kept";
  EXPECT_NE(got.find("MappaK5_3=136\r\n"), std::string::npos) << "121 x 1,125 = 136,125";
  EXPECT_NE(got.find("MappaK0_0=100\r\n"), std::string::npos);
  EXPECT_NE(r.err.find("Settings file AEB (.ml8): the values of section [MappaCoefficientiK] change\n"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("Keys changed: 3\n"), std::string::npos) << r.err;
}

struct Refused {
  const char* what;
  std::string bytes;
  const char* message;
};

TEST(CliSettingsFile, RefusalsWriteNothing) {
  const std::string ddf = test::read_file(kSettings + "diego_lf_point.ddf");
  const Refused cases[] = {
      {"no [Model]", replaced(ddf, "[Model]", "[Mode]"), "Файл .ddf: нет раздела [Model]."},
      {"petrol times not rising", replaced(ddf, "M2XP1=374", "M2XP1=281"),
       "Файл .ddf: значения ключей M2XP не возрастают (ключ M2XP1)."},
      {"a body no keystream decodes", "ENCRYPTED_MLTP_FILE\r\n" + test::read_file(kSettings + "aeb_plain.txt"),
       "Файл .ml8: ни один известный ключ не расшифровывает его в текст с разделами."},
  };
  for (const Refused& c : cases) {
    test::TempDir dir;
    const std::string in = dir.write("settings", c.bytes);
    const std::string out = dir.file("new");
    const CliRun r = test::run_cli(with_run({"--apply-to", in, "--apply-out", out}), dir);
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_EQ(r.err, "veltaro-cli: " + in + ": " + c.message + "\n") << c.what;
    EXPECT_FALSE(std::filesystem::exists(out)) << c.what;
  }
}

TEST(CliSettingsFile, NeverOverTheOriginal) {
  test::TempDir dir;
  const std::string original = test::read_file(kSettings + "aeb_cng.ml8");
  const std::string in = dir.write("auto.ml8", original);
  const CliRun r = test::run_cli(with_run({"--apply-to", in, "--apply-out", in}), dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "veltaro-cli: " + in +
                       ": Новый файл заменил бы исходный: исходный файл нужно сохранить, выберите другое имя.\n");
  EXPECT_EQ(test::read_file(in), original);
}

// A pasted map under a settings file's name is still a pasted map.
TEST(CliSettingsFile, KindIsNotTheName) {
  test::TempDir dir;
  const std::string in = dir.write("auto.ddf", "x;1000;2000\r\n2,5;1,00;1,00\r\n4;1,00;1,00\r\n");
  const CliRun r = test::run_cli(with_run({"--apply-to", in}), dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("x;1000;2000\r\n2,5;1,10;1,00\r\n4;1,00;1,12\r\n"), std::string::npos);
  EXPECT_EQ(r.err.find("Файл настроек"), std::string::npos);
}

}  // namespace
}  // namespace veltaro
