// End-to-end runs of the built veltaro-cli on small logs, one per method,
// with expectations worked out by hand.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/axis.h"
#include "core/state.h"
#include "support/temp_dir.h"
#include "shell/settings_file.h"

namespace veltaro {
namespace {

namespace fs = std::filesystem;

struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

std::string quoted(const std::string& arg) {
  std::string q = "'";
  for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

Result run_cli(const std::vector<std::string>& args, const test::TempDir& dir) {
  std::string cmd = "cd " + quoted(dir.path().string()) + " && " + quoted(VELTARO_CLI);
  for (const auto& a : args) cmd += " " + quoted(a);
  const std::string err_file = dir.file("stderr.txt");
  cmd += " 2>" + quoted(err_file);
  Result r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  const int raw = pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.err = test::read_file(err_file);
  return r;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  for (auto& l : lines) {
    if (l.rfind("Начало: ", 0) == 0) l = "Начало: <time>";
    if (l.rfind("Завершение: ", 0) == 0) l = "Завершение: <time>";
  }
  return lines;
}

// Copies a fixture into a folder whose name has blanks and Cyrillic letters.
std::string place(const test::TempDir& dir, const std::string& from, const std::string& name) {
  const fs::path folder = dir.path() / "журналы поездок";
  fs::create_directories(folder);
  fs::copy_file(from, folder / name, fs::copy_options::overwrite_existing);
  return (folder / name).string();
}

const std::string kRun = std::string(VELTARO_FIXTURES) + "/run/";
const std::string kCli = std::string(VELTARO_FIXTURES) + "/cli/";

const std::string kVersion = "Veltaro v. 0.4.2 a3 (сборка 2020/02/04)";
const std::string kPoints =
    "Точки времени впрыска: 2,0 2,5 3,0 3,5 4,0 4,5 5,0 5,5 6,0 6,5 7,0 7,5 8,0 8,5 9,0 9,5 10,0 ";
const std::string kSpeeds = "Точки оборотов: 500 1000 1500 2000 2500 3000 3500 4000 4500 ";

// One table as --tables prints it: name line, then rows of TAB-separated cells.
// Body cells default to `fill`; `values` lists (column, row, text).
struct Cell {
  int col, row;
  const char* text;
};
std::vector<std::string> table(const char* name, const char* corner, const char* fill,
                               std::initializer_list<Cell> values) {
  const char* rows[] = {"2,0", "2,5", "3,0", "3,5", "4,0", "4,5", "5,0", "5,5", "6,0",
                        "6,5", "7,0", "7,5", "8,0", "8,5", "9,0", "9,5", "10,0"};
  std::vector<std::string> out{name};
  std::string header = corner;
  for (int c = 1; c <= 9; ++c) header += "\t" + std::to_string(500 * c);
  out.push_back(header);
  for (int r = 1; r <= 17; ++r) {
    std::string line = rows[r - 1];
    for (int c = 1; c <= 9; ++c) {
      std::string cell = fill;
      for (const auto& v : values)
        if (v.col == c && v.row == r) cell = v.text;
      line += "\t" + cell;
    }
    out.push_back(line);
  }
  return out;
}

std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST(Cli, AverageInjectionTimeMethod) {
  test::TempDir dir;
  const auto a = place(dir, kRun + "trip_a.csv", "поездка a.csv");
  const auto b = place(dir, kRun + "trip_b.txt", "trip_b.txt");
  const auto r = run_cli({"--decimal-separator", ",", "--method", "0", "--tables", a, b}, dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(lines_of(r.out),
            concat({{kVersion, "Начало: <time>", kPoints, kSpeeds,
                     "Загрузка файла: поездка a.csv ( SC 1 2 3 4 )",
                     "Загрузка файла: trip_b.txt ( TAB 1 2 3 4 )", "Записей движения на бензине: 6",
                     "Записей движения на газе: 4", "Данные MAP нормализованы для 4 из 10 точек.",
                     "Расчёт по оригинальному макросу...", "Дельта впрыска: +0,050 -0,050",
                     "Дельта оборотов: +100 -100", "Дельта MAP: +0,010 -0,010", "Завершение: <time>"},
                    table("g_kor", "[Меню]", "-", {{2, 2, "10,00"}, {4, 5, "12,50"}}),
                    table("g_benz", "", "-",
                          {{2, 2, "0,410"}, {3, 3, "0,500"}, {4, 5, "0,606"}, {5, 7, "0,700"}}),
                    table("g_gaz", "", "-", {{2, 2, "2,750"}, {4, 5, "4,500"}})}));
}

TEST(Cli, AverageMapMethod) {
  test::TempDir dir;
  const auto a = place(dir, kRun + "trip_a.csv", "trip_a.csv");
  const auto b = place(dir, kRun + "trip_b.txt", "trip_b.txt");
  // The MAP windows play no part in this method.
  const auto r = run_cli({"--decimal-separator", ",", "--method", "1", "--set", "dm_map=5",
                          "--set", "dp_map=5", "--tables", a, b},
                         dir);
  EXPECT_EQ(r.status, 0) << r.err;
  // (1000, 2,5): equal means give "-"; (1500, 3,0): 0,500 against 0,400 is +25 %.
  EXPECT_EQ(lines_of(r.out),
            concat({{kVersion, "Начало: <time>", kPoints, kSpeeds,
                     "Загрузка файла: trip_a.csv ( SC 1 2 3 4 )",
                     "Загрузка файла: trip_b.txt ( TAB 1 2 3 4 )", "Записей движения на бензине: 6",
                     "Записей движения на газе: 4", "Данные MAP нормализованы для 4 из 10 точек.",
                     "Расчёт по средним значениям МАР...", "Дельта впрыска: +0,050 -0,050",
                     "Дельта оборотов: +100 -100", "Завершение: <time>"},
                    table("g_kor", "[Меню]", "-", {{3, 3, "25,00"}}),
                    table("g_benz", "", "-",
                          {{2, 2, "0,410"}, {3, 3, "0,500"}, {4, 5, "0,606"}, {5, 7, "0,700"}}),
                    table("g_gaz", "", "-",
                          {{2, 2, "0,410"}, {2, 3, "0,410"}, {3, 3, "0,400"}, {4, 6, "0,600"}})}));
}

TEST(Cli, EcuCorrectionMethod) {
  test::TempDir dir;
  const auto ecu = place(dir, kCli + "ecu_trims.csv", "ecu trims.csv");
  const auto r = run_cli({"--decimal-separator", ",", "--method", "2", "--tables", ecu}, dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(lines_of(r.out),
            concat({{"Проверка файла \"" + ecu + "\"...",
                     "Файл автоматически определён. Проверьте настройки при необходимости.", kVersion,
                     "Начало: <time>", kPoints, kSpeeds, "Расчёт по коррекциям контроллера двигателя...",
                     "Загрузка файла: ecu trims.csv ( SC 2 3 4 5 )", "Записей данных: 5",
                     "Построение таблицы...", "Завершение: <time>"},
                    // (1000, 2,5): trims (2, 1), (4, 0), (-1, 3) give 3,00.
                    table("g_kor", "[Меню]", "-", {{2, 2, "3,00"}, {4, 5, "2,50"}, {6, 15, "0,00"}}),
                    table("g_benz", "", "", {}), table("g_gaz", "", "", {})}));
}

TEST(Cli, EcuColumnsChosenByHand) {
  test::TempDir dir;
  const auto ecu = place(dir, kCli + "ecu_trims.csv", "ecu.csv");
  // Long-term trim switched off: each cell is the mean short-term trim.
  const auto r =
      run_cli({"--decimal-separator", ".", "--method", "2", "--columns", "2,3,4", "--tables", ecu}, dir);
  EXPECT_EQ(r.status, 0) << r.err;
  const auto lines = lines_of(r.out);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Загрузка файла: ecu.csv ( SC 2 3 4 )"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "2.5\t-\t1.67\t-\t-\t-\t-\t-\t-\t-"), lines.end());
}

TEST(Cli, TwoControllerMethod) {
  test::TempDir dir;
  const auto gas = place(dir, kCli + "gas_pair.csv", "gas.csv");
  const auto ecu = place(dir, kCli + "ecu_pair.csv", "ecu.csv");
  // K 2 is no neutral value, so no search: engine-controller record e pairs with gas record 2e.
  const auto r = run_cli(
      {"--decimal-separator", ",", "--method", "3", "--set", "ds_k_text=2", "--tables", gas, ecu}, dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(lines_of(r.out),
            concat({{"Выбран файл данных газового контроллера: gas.csv",
                     "Выбран файл данных контроллера двигателя: ecu.csv", kVersion, "Начало: <time>",
                     kPoints, kSpeeds, "Расчёт по данным двух контроллеров...",
                     "Загрузка файла: gas.csv ( SC 1 2 3 4 )", "Загрузка файла: ecu.csv ( SC 2 3 4 5 )",
                     "Записей газового контроллера: 8", "Записей контроллера двигателя: 4",
                     "Коэффициенты: K = 2,00   B = 0.   Средняя разность оборотов: 25,00",
                     "Завершение: <time>"},
                    table("g_kor", "[Меню]", "-", {{2, 2, "3,5"}, {4, 5, "4,0"}}),
                    table("g_benz", "", "", {}), table("g_gaz", "", "", {})}));
}

struct StoppedRun {
  const char* name;
  std::vector<std::string> args;  // files are appended
  std::vector<std::string> files;
  const char* last_line;
};

TEST(Cli, StoppedRunsExitWithOneAndTheirErrorLine) {
  const StoppedRun cases[] = {
      {"one log is too little", {"--method", "0"}, {kRun + "trip_b.txt"}, "Ошибка: Недостаточно данных!"},
      {"speed and time in one column",
       {"--method", "2", "--columns", "2,2,4"},
       {kCli + "ecu_trims.csv"},
       "Ошибка: Данные настроены некорректно."},
      {"K of zero",
       {"--method", "3", "--set", "ds_k_text=0"},
       {kCli + "gas_pair.csv", kCli + "ecu_pair.csv"},
       "Ошибка: Задан некорректный коэффициент \"К\" !"},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    auto args = c.args;
    args.insert(args.end(), c.files.begin(), c.files.end());
    const auto r = run_cli(args, dir);
    EXPECT_EQ(r.status, 1) << c.name;
    const auto lines = lines_of(r.out);
    ASSERT_FALSE(lines.empty()) << c.name;
    EXPECT_EQ(lines.back(), c.last_line) << c.name;
  }
}

// A run that completes after an "Ошибка" line elsewhere is no success for a
// batch script either.
TEST(Cli, AnyErrorLineMakesTheExitStatusOne) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string error_line;
    std::string last_line;
  };
  // The run itself completes (over no records where the log could not be examined).
  const std::string completed = "Завершение: <time>";
  const Case cases[] = {
      {"empty log for the trims method", {"--method", "2", "empty.csv"}, "Ошибка: Заголовок не определён.", completed},
      {"log of no known layout", {"--method", "2", "words.txt"}, "Ошибка: Заголовок не определён.", completed},
      {"damaged settings file", {"--settings", "broken.bcfg", "--method", "2", "ecu.csv"},
       "Ошибка загрузки файла настроек!", completed},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    dir.write("empty.csv", "");
    dir.write("words.txt", "no separators here\nnor here\n");
    dir.write("broken.bcfg", "BCFG2\x01");
    fs::copy_file(kCli + "ecu_trims.csv", dir.path() / "ecu.csv");
    const auto r = run_cli(c.args, dir);
    EXPECT_EQ(r.status, 1) << c.name;
    const auto lines = lines_of(r.out);
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.error_line), lines.end()) << c.name;
    EXPECT_EQ(lines.back(), c.last_line) << c.name;
  }
}

TEST(Cli, ListColumnsPrintsTheExaminedCaptionsAndRunsNothing) {
  test::TempDir dir;
  const auto log = place(dir, std::string(VELTARO_REALWORLD) + "/jafner_BtSsm_20251007_180513.csv", "btssm.csv");
  auto r = run_cli({"--method", "2", "--list-columns", log}, dir);
  EXPECT_EQ(r.status, 0);
  auto lines = lines_of(r.out);
  ASSERT_EQ(lines.size(), 2u + 26u);  // the examination's two lines, then the captions
  EXPECT_EQ(lines[0], "Проверка файла \"" + log + "\"...");
  EXPECT_EQ(lines[2], "1\tTime (msec) ");
  EXPECT_EQ(lines[2 + 13], "14\tInjector PW (ms) ");
  EXPECT_EQ(lines[2 + 18], "19\tRPM ");
  EXPECT_EQ(lines.back(), "26\tTurbo WGDC (%) ");
  for (const auto& l : lines) EXPECT_EQ(l.rfind("Начало", 0), std::string::npos);

  // Nothing examined: an average method, or a log that is no table.
  r = run_cli({"--method", "0", "--list-columns", log}, dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  r = run_cli({"--method", "2", "--list-columns", dir.write("empty.csv", "")}, dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(lines_of(r.out).back(), "Ошибка: Заголовок не определён.");
}

TEST(Cli, CountsFollowTheTablesInTheirLayout) {
  test::TempDir dir;
  const auto ecu = place(dir, kCli + "ecu_trims.csv", "ecu.csv");
  const auto with_tables = run_cli({"--decimal-separator", ",", "--method", "2", "--tables", "--counts", ecu}, dir);
  const auto alone = run_cli({"--decimal-separator", ",", "--method", "2", "--counts", ecu}, dir);
  EXPECT_EQ(with_tables.status, 0);
  const auto lines = lines_of(with_tables.out);
  const auto n_kor = std::find(lines.begin(), lines.end(), "n_kor");
  ASSERT_NE(n_kor, lines.end());
  EXPECT_LT(std::find(lines.begin(), lines.end(), "g_gaz"), n_kor);
  // The header row of the change map, its corner left empty; one row per point.
  EXPECT_EQ(n_kor[1], "\t500\t1000\t1500\t2000\t2500\t3000\t3500\t4000\t4500");
  EXPECT_EQ(n_kor[2].rfind("2,0\t", 0), 0u);
  const auto summary = n_kor + 19;
  ASSERT_LT(summary, lines.end());
  EXPECT_EQ(summary->rfind("ecu_records\t", 0), 0u);
  EXPECT_EQ(lines.back().rfind("ecu_ob_between_windows\t", 0), 0u);
  // Without --tables the same block follows the log directly.
  const auto alone_lines = lines_of(alone.out);
  EXPECT_EQ(std::vector<std::string>(std::find(alone_lines.begin(), alone_lines.end(), "n_kor"), alone_lines.end()),
            std::vector<std::string>(n_kor, lines.end()));
}

TEST(Cli, VersionAndShortHelp) {
  test::TempDir dir;
  auto r = run_cli({"--version"}, dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, kVersion + "\n");
  r = run_cli({"-h"}, dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, run_cli({"--help"}, dir).out);
}

TEST(Cli, ExportWritesTheTextExportLayout) {
  test::TempDir dir;
  const auto ecu = place(dir, kCli + "ecu_trims.csv", "ecu.csv");
  const std::string out = dir.file("карта изменений.txt");
  const auto r = run_cli({"--decimal-separator", ",", "--method", "2", "--export", out, ecu}, dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(lines_of(r.out).back(), "Данные сохранены в текстовый файл " + out);
  const std::string text = test::read_file(out);
  ASSERT_GT(text.size(), 3u);
  EXPECT_NE(text.compare(0, 3, "\xEF\xBB\xBF"), 0) << "no byte-order mark";
  const std::string title = "Данные карты изменений от ";
  ASSERT_EQ(text.compare(0, title.size(), title), 0);
  // Title date "DD.MM.YYYY hh:nn", then CR LF.
  const size_t eol = text.find("\r\n");
  EXPECT_EQ(eol, title.size() + 16);
  std::string body = text.substr(eol + 2);
  std::string expected = "Впр\\Об\t500\t1000\t1500\t2000\t2500\t3000\t3500\t4000\t4500\r\n";
  expected += "2,0\t-\t-\t-\t-\t-\t-\t-\t-\t-\r\n";
  expected += "2,5\t-\t3,00\t-\t-\t-\t-\t-\t-\t-\r\n";
  EXPECT_EQ(body.substr(0, expected.size()), expected);
  int crlf = 0;
  for (size_t p = 0; (p = text.find("\r\n", p)) != std::string::npos; p += 2) ++crlf;
  EXPECT_EQ(crlf, 19);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST(Cli, ExportThatCannotBeWrittenExitsWithOne) {
  test::TempDir dir;
  const auto ecu = place(dir, kCli + "ecu_trims.csv", "ecu.csv");
  const auto r = run_cli({"--method", "2", "--export", dir.file("нет/такой/папки.txt"), ecu}, dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("нет/такой/папки.txt"), std::string::npos) << r.err;
}

TEST(Cli, UsageErrorsNameTheOptionAndRunNothing) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},         {"--method"},          {"--method", "4"},   {"--preset", "x"},
      {"--set", "ob_min"}, {"--set", "logtext=1"}, {"--charset", "koi8"}, {"--splitter", "pipe"},
      {"--columns", "1,2"}, {"--decimal-separator", ",,"}};
  for (const auto& args : bad) {
    test::TempDir dir;
    const auto r = run_cli(args, dir);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_TRUE(r.out.empty()) << args[0];
    EXPECT_NE(r.err.find(args[0]), std::string::npos) << r.err;
  }
}

TEST(Cli, ColumnsBeyondTheListsAreAUsageErrorAfterTheExamination) {
  test::TempDir dir;
  const auto ecu = place(dir, kCli + "ecu_trims.csv", "ecu.csv");
  const auto r = run_cli({"--method", "2", "--columns", "2,3,9", ecu}, dir);
  EXPECT_EQ(r.status, 2);
  const auto lines = lines_of(r.out);
  ASSERT_EQ(lines.size(), 2u);  // the examination's lines, and no run
  EXPECT_EQ(lines[0], "Проверка файла \"" + ecu + "\"...");
}

TEST(Cli, HelpListsEveryOption) {
  test::TempDir dir;
  const auto r = run_cli({"--help"}, dir);
  EXPECT_EQ(r.status, 0);
  for (const char* opt : {"--decimal-separator", "--settings", "--method", "--preset", "--points",
                          "--set", "--charset", "--splitter", "--columns", "--export", "--tables", "--counts",
                          "--list-columns", "--version"})
    EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
}

TEST(Cli, MissingFileIsLeftOutOfTheListLikeTheFileCommandDoes) {
  test::TempDir dir;
  const auto a = place(dir, kRun + "trip_a.csv", "trip_a.csv");
  const auto r = run_cli({"--method", "0", a, dir.file("нет такого.csv")}, dir);
  EXPECT_EQ(r.status, 1);
  const auto lines = lines_of(r.out);
  for (const auto& l : lines) EXPECT_EQ(l.find("нет такого"), std::string::npos) << l;
}

TEST(Cli, SettingsFileIsAppliedAsAtStartUp) {
  test::TempDir dir;
  // A set-up saved with three hand-entered points and another first speed point.
  auto saved = std::make_unique<State>();
  saved->fields.s_vprysk.index = 0;
  saved->fields.l_vprysk.lines = {"2", "3", "4"};
  saved->fields.ob_min = "600";
  setup_axes(*saved, false);
  std::string error;
  const std::string settings = dir.file("настройки.bcfg");
  ASSERT_TRUE(save_settings(*saved, error, settings)) << error;

  const auto a = place(dir, kRun + "trip_a.csv", "trip_a.csv");
  const auto b = place(dir, kRun + "trip_b.txt", "trip_b.txt");
  const auto r = run_cli({"--decimal-separator", ",", "--settings", settings, a, b}, dir);
  const auto lines = lines_of(r.out);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], kVersion);
  EXPECT_EQ(lines[2], "Точки времени впрыска: 2,0 3,0 4,0 ");
  EXPECT_EQ(lines[3], "Точки оборотов: 600 1100 1600 2100 2600 3100 3600 4100 4600 ");
}

TEST(Cli, BrokenSettingsFileIsLoggedAndTheRunGoesOn) {
  test::TempDir dir;
  const std::string settings = dir.write("broken.bcfg", "BCFG3");
  const auto a = place(dir, kRun + "trip_a.csv", "trip_a.csv");
  const auto b = place(dir, kRun + "trip_b.txt", "trip_b.txt");
  const auto r = run_cli({"--settings", settings, a, b}, dir);
  EXPECT_EQ(r.status, 1);  // the run completes, but the call failed in part
  const auto lines = lines_of(r.out);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Ошибка загрузки файла настроек!");
  EXPECT_EQ(lines[1], kVersion);
}

}  // namespace
}  // namespace veltaro
