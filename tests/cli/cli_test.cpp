// End-to-end runs of the built veltaro-cli on small logs, one per method,
// with expectations worked out by hand.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/axis_setup.h"
#include "shell/state.h"
#include "cli/cli_runner.h"
#include "support/outcome_text.h"
#include "support/temp_dir.h"
#include "shell/settings_file.h"

namespace veltaro {
namespace {

namespace fs = std::filesystem;

using Result = test::CliResult;
using test::run_cli;

// Splits on LF and drops it, so a final line break adds no empty line while blank lines inside
// stay: "a\n\nb\n" gives a, an empty line and b. A CR would stay at the end of its line. The clock
// times behind the start and finish prefixes differ from run to run, so those lines get fixed text
// and whole logs can be compared.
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

// Expected both as the log's version line and as the complete output of --version; a new version
// or build date in the program has to be matched here.
const std::string kVersion = "Veltaro v. 0.4.2 a3 (сборка 2020/02/04)";
const std::string kPoints =
    "Точки времени впрыска: 2,0 2,5 3,0 3,5 4,0 4,5 5,0 5,5 6,0 6,5 7,0 7,5 8,0 8,5 9,0 9,5 10,0 ";
const std::string kSpeeds = "Точки оборотов: 500 1000 1500 2000 2500 3000 3500 4000 4500 ";

// One table as --tables prints it: name line, then rows of TAB-separated cells.
// Body cells default to `fill`; `values` lists (column, row, text).
struct Cell {
  // Both indices start at 1: column c is 500 x c rpm and row r is 2,0 + 0,5 x (r - 1) ms, so {4,
  // 5} means 2000 rpm at 4,0 ms.
  int col, row;
  const char* text;
};
// Gives 19 lines, the name, the header and 17 rows, a length that other tests use to step over a
// printed table. The fill is "-" where the run looked for a value and found none, and empty where
// it computed nothing for the table. The grid is the default one, so runs with other points or
// speeds cannot use it.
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

// Puts the expected log and tables in printing order, so that one comparison covers the complete
// standard output and an extra or missing line fails too.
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
  // In this method g_gaz holds mean gas injection times, and the change is their distance from the
  // row's petrol time: 2,750 / 2,5 = 1,10 gives 10,00 and 4,500 / 4,0 = 1,125 gives 12,50. Cells
  // with petrol records but no gas ones, such as 1500 rpm at 3,0 ms, keep "-".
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

// A change needs a mean from both fuels. Gas alone at 1000 rpm x 3,0 ms and 2000 rpm x 4,5 ms
// leaves "-", as does petrol alone at 2000 rpm x 4,0 ms and 2500 rpm x 5,0 ms. Here g_gaz holds
// mean MAP, and the log has no "Дельта MAP" line.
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
  // The examination lines come before the version because the log is examined while the call is
  // being set up, ahead of the run. In the cell of three records the sums 3, 4 and 2 average 3,00.
  // At 3000 rpm x 9,0 ms the result is a computed zero, printed as 0,00 and thus distinct from the
  // "-" of a cell without a value.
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

// An OBD log has no injection time: the run stops with the same log line as
// ever, and standard error says which column is missing and where to get it.
TEST(Cli, MissingColumnIsNamedOnStandardError) {
  test::TempDir dir;
  // The log has speed and a short-term trim, but its Time column is a clock, not an injection
  // time; taking it for one would hide the missing column.
  const std::string log = dir.write("obd.csv", "Time;RPM;STFT;Speed\n1;800;2;0\n2;1200;1;10\n3;1800;-1;20\n");
  const auto r = run_cli({"--decimal-separator", ",", "--method", "2", log}, dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("Ошибка: Данные настроены некорректно.\n"), std::string::npos);
  EXPECT_EQ(r.err,
            "Не выбран столбец: время впрыска\n"
            "В журналах OBD-II времени впрыска обычно нет: метод «данным двух контроллеров» берёт его из журнала "
            "газового контроллера.\n");
}

// Cells whose every record logged no correction are counted after the run;
// their values stay as computed.
TEST(Cli, CellsOfZeroTrimsAloneAreCounted) {
  test::TempDir dir;
  // Two records at 1000 rpm and one at 3000 rpm make two cells, so the count is of cells, not
  // records. The 2000 rpm cell has sums 5 and 7 and stays out.
  const std::string log = dir.write("pull.csv",
                                    "RPM;Fuel PW;STFT;LTFT\n1000;2.5;0;0\n1000;2.5;0;0\n2000;3.0;4;1\n"
                                    "2000;3.0;6;1\n3000;4.0;0;0\n");
  const auto r = run_cli({"--decimal-separator", ",", "--method", "2", "--counts", log}, dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "Ячеек только с нулевой коррекцией (возможно, разомкнутый контур): 2\n");
  EXPECT_NE(r.out.find("\nzero_trims\t2\n"), std::string::npos);
  // A log that says when the controller was in open loop has those rows left out instead.
  const std::string with_status = dir.write("status.csv",
                                            "RPM;Fuel PW;STFT;LTFT;Fuel system status\n1000;2.5;0;0;OL\n"
                                            "2000;3.0;4;1;CL\n2000;3.0;6;1;CL\n3000;4.0;2;0;CL\n");
  // The OL row is the one with zero trims, and dropping it leaves no cell of zeros: the 3000 rpm
  // record now carries 2. Hence standard error is empty and the skipped record is counted under
  // ecu_open_loop instead.
  const auto s = run_cli({"--decimal-separator", ",", "--method", "2", "--counts", with_status}, dir);
  EXPECT_EQ(s.status, 0) << s.err;
  EXPECT_EQ(s.err, "");
  EXPECT_NE(s.out.find("Пропущено записей без коррекции (разомкнутый контур): 1\n"), std::string::npos);
  EXPECT_NE(s.out.find("\necu_open_loop\t1\n"), std::string::npos);
}

// An ME7 log: lambda control off at idle (2,5 ms x 1000 rpm) and at full load
// (6,0 ms x 3500 rpm), fr_w exactly 1 there; closed loop at 4,0 ms x 2000 rpm;
// the long-term adaptation fra_w 0,99997 throughout.
TEST(Cli, CellsWithoutShortTermCorrectionAreCountedWhateverTheAdaptation) {
  test::TempDir dir;
  const auto log = place(dir, kCli + "me7_lambda_off.csv", "me7.csv");
  const auto r = run_cli({"--decimal-separator", ",", "--method", "2", "--counts", "--tables", log}, dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "Ячеек только с нулевой коррекцией (возможно, разомкнутый контур): 2\n");
  EXPECT_NE(r.out.find("\nzero_trims\t2\n"), std::string::npos);
  // The values stay as computed: the adaptation's hair.
  EXPECT_NE(r.out.find("\n2,5\t-\t-0,00\t-"), std::string::npos) << r.out;
  // Six dashes cover 500 to 3000 rpm, which puts the value in the 3500 column. A factor of 0,99997
  // is -0,003 %, which two decimals show as -0,00.
  EXPECT_NE(r.out.find("\n6,0\t-\t-\t-\t-\t-\t-\t-0,00\t-"), std::string::npos) << r.out;

  // Applied to a map written with five decimals, those two cells change
  // nothing; the closed-loop cell does (+1,447 %).
  const std::string map = dir.write("map.csv",
                                    "x;1000;2000;3500\n"
                                    "2,5;1,00000;1,00000;1,00000\n"
                                    "4,0;1,00000;1,00000;1,00000\n"
                                    "6,0;1,00000;1,00000;1,00000\n");
  const auto a = run_cli({"--decimal-separator", ",", "--method", "2", "--apply-to", map, "--apply-out",
                          dir.file("new.csv"), log},
                         dir);
  EXPECT_EQ(a.status, 0) << a.err;
  // With five decimals a change of -0,003 % would show as 0,99997, so the untouched 1,00000 proves
  // that the two cells were skipped and not merely rounded away.
  EXPECT_EQ(test::read_file(dir.file("new.csv")),
            "x;1000;2000;3500\n"
            "2,5;1,00000;1,00000;1,00000\n"
            "4,0;1,00000;1,01447;1,00000\n"
            "6,0;1,00000;1,00000;1,00000\n");
}

TEST(Cli, EcuColumnsChosenByHand) {
  test::TempDir dir;
  const auto ecu = place(dir, kCli + "ecu_trims.csv", "ecu.csv");
  // Long-term trim switched off: each cell is the mean short-term trim.
  const auto r =
      run_cli({"--decimal-separator", ".", "--method", "2", "--columns", "2,3,4", "--tables", ecu}, dir);
  EXPECT_EQ(r.status, 0) << r.err;
  const auto lines = lines_of(r.out);
  // Columns are given in the order speed, injection time, short-term trim and, if wanted,
  // long-term trim; three numbers leave the last one off, and the loading line lists just those
  // three.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Загрузка файла: ecu.csv ( SC 2 3 4 )"), lines.end());
  // The short-term trims 2, 4 and -1 average 5 / 3 = 1.67, against 3.00 with the long-term trim
  // added.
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
  // The opening lines tell which log was taken for which controller. Eight gas records against
  // four engine-controller ones fit the K of 2. The changes in this method are printed with one
  // decimal, not two.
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

// A logger trace of a warm engine at idle whose trims are in percent, as the
// "%" of their captions says, though every value lies inside the ranges of
// ratios around 1. Read as ratios, +0,78 % would become -21,88 %.
const std::string kIdleHeader = "sample,time,F_AFR,F_AFR_C_%,F_AFR_L_%,IPW_ms,RPM\n";

// Writes four records around 1000 rpm and 2,5 ms, close enough to share one cell. The short-term
// column holds .78125 in records 0 and 2 and the argument in records 1 and 3; the long-term
// argument goes into all four. An empty argument leaves the field blank between its commas, so the
// number of columns stays seven.
std::string idle_log(const char* short_term, const char* long_term) {
  std::string text = kIdleHeader;
  const char* rows[][3] = {{"3.000", "2.5", "1000"}, {"3.250", "2.5", "1010"}, {"3.500", "2.52", "990"},
                           {"3.750", "2.48", "1005"}};
  for (int i = 0; i < 4; ++i) {
    text += std::to_string(i) + "," + rows[i][0] + ",14.7," + (i % 2 ? short_term : ".78125") + "," + long_term +
            "," + rows[i][1] + "," + rows[i][2] + "\n";
  }
  return text;
}

TEST(Cli, TrimsCaptionedInPercentStayAsLogged) {
  struct Case {
    const char* columns;
    const char* loading;
    const char* cell;  // 1000 rpm, 2,5 ms
  };
  // The short-term mean is (0,78125 + 0) / 2 = 0,390625, shown as 0,39. Adding the long-term
  // 0,78125 gives 1,171875, shown as 1,17. Column 5 in the short-term place makes the mean
  // 0,78125, shown as 0,78; its caption carries the percent sign too.
  const Case cases[] = {
      // short-term .78125 and 0 in turn, long-term .78125 throughout
      {"7,6,4,5", "Загрузка файла: idle.csv ( C 7 6 4 5 )", "1,17"},
      {"7,6,4", "Загрузка файла: idle.csv ( C 7 6 4 )", "0,39"},
      // the long-term column taken as the short-term trim: .78125 throughout
      {"7,6,5", "Загрузка файла: idle.csv ( C 7 6 5 )", "0,78"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns);
    test::TempDir dir;
    const std::string log = dir.write("idle.csv", idle_log("0", ".78125"));
    const auto r =
        run_cli({"--decimal-separator", ",", "--method", "2", "--columns", c.columns, "--tables", log}, dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lines_of(r.out),
              concat({{"Проверка файла \"" + log + "\"...",
                       "Файл автоматически определён. Проверьте настройки при необходимости.", kVersion,
                       "Начало: <time>", kPoints, kSpeeds, "Расчёт по коррекциям контроллера двигателя...",
                       c.loading, "Записей данных: 4", "Построение таблицы...", "Завершение: <time>"},
                      table("g_kor", "[Меню]", "-", {{2, 2, c.cell}}), table("g_benz", "", "", {}),
                      table("g_gaz", "", "", {})}));
  }
}

// A trim column that the logger left empty in every row is no trim of 0: the
// short-term one stops the run before any cell shows 0,00, the long-term one
// counts as switched off.
TEST(Cli, TrimColumnEmptyInEveryRow) {
  test::TempDir dir;
  const std::string no_short = dir.write("no_short.csv", idle_log("", ".78125"));
  auto r = run_cli({"--decimal-separator", ",", "--method", "2", "--columns", "7,6,4,5", "--tables", no_short}, dir);
  // Every other row holds .78125 in the short-term column: a column with numbers.
  EXPECT_EQ(r.status, 0) << r.err;

  std::string text = idle_log("", ".78125");
  // Blanks the short-term field of records 0 and 2 as well. The pattern is 15 characters long: two
  // fields of .78125 with their three commas. The new text no longer matches, so the search from
  // the same position moves on and the loop ends.
  for (size_t p = 0; (p = text.find(",.78125,.78125,", p)) != std::string::npos;) text.replace(p, 15, ",,.78125,");
  const std::string empty_short = dir.write("empty_short.csv", text);
  r = run_cli({"--decimal-separator", ",", "--method", "2", "--columns", "7,6,4,5", "--tables", empty_short}, dir);
  EXPECT_EQ(r.status, 1);
  auto lines = lines_of(r.out);
  // The tables are printed even after a stopped run, so g_kor marks the end of the log and the
  // three lines before it are the log's last.
  const auto change_table = std::find(lines.begin(), lines.end(), "g_kor");
  ASSERT_NE(change_table, lines.end());
  EXPECT_EQ(std::vector<std::string>(change_table - 3, change_table),
            (std::vector<std::string>{"Загрузка файла: empty_short.csv ( C 7 6 4 5 )", "Записей данных: 4",
                                      "Ошибка: Данные настроены некорректно."}));
  // Nineteen lines are the complete table. Its cells are empty and not "-", because the run
  // stopped before computing it.
  EXPECT_EQ(std::vector<std::string>(change_table, change_table + 19), table("g_kor", "[Меню]", "", {}));

  const std::string empty_long = dir.write("empty_long.csv", idle_log("0", ""));
  r = run_cli({"--decimal-separator", ",", "--method", "2", "--columns", "7,6,4,5", "--tables", empty_long}, dir);
  EXPECT_EQ(r.status, 0) << r.err;
  lines = lines_of(r.out);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "2,5\t-\t0,39\t-\t-\t-\t-\t-\t-\t-"), lines.end());
  for (const auto& l : lines) EXPECT_EQ(l.find("нормализованы"), std::string::npos) << l;
}

struct StoppedRun {
  const char* name;
  std::vector<std::string> args;  // files are appended
  std::vector<std::string> files;
  const char* last_line;
};

// In these runs the error ends the log, so no finish line follows it; a run that gets to its end
// in spite of an error is the subject of the next test.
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
  // The error arises before the calculation, in the examination of the log or in loading the
  // settings. The run then goes on to its finish line, so a script that looks at the last line
  // would see success; the exit status has to tell.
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
  // The size has to hold before lines are picked by index. Caption n stands at lines[n + 1]:
  // column 14 at index 15, column 19 at index 20. The captions checked here keep the blank at
  // their end.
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
  // g_gaz is the last of the three tables, so this one check puts the counts after them. Were it
  // missing, find would give end() and the check would fail.
  EXPECT_LT(std::find(lines.begin(), lines.end(), "g_gaz"), n_kor);
  // The header row of the change map, its corner left empty; one row per point.
  EXPECT_EQ(n_kor[1], "\t500\t1000\t1500\t2000\t2500\t3000\t3500\t4000\t4500");
  EXPECT_EQ(n_kor[2].rfind("2,0\t", 0), 0u);
  // Steps over name, header and 17 rows to the summary; the assertion comes before the line is
  // read because a shorter output would leave nothing there to read.
  const auto summary = n_kor + 19;
  ASSERT_LT(summary, lines.end());
  EXPECT_EQ(summary->rfind("ecu_records\t", 0), 0u);
  EXPECT_EQ(lines[lines.size() - 3].rfind("ecu_ob_between_windows\t", 0), 0u);
  EXPECT_EQ(lines[lines.size() - 2].rfind("ecu_no_number\t", 0), 0u);
  // Cells on records of zero trims alone, last.
  EXPECT_EQ(lines.back().rfind("zero_trims\t", 0), 0u);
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
  // The date and time take 10 + 1 + 5 = 16 characters, one byte apiece, while title.size() counts
  // the bytes of its Cyrillic text. The check is on the length, so it holds on whatever day the
  // test runs.
  EXPECT_EQ(eol, title.size() + 16);
  std::string body = text.substr(eol + 2);
  std::string expected = "Впр\\Об\t500\t1000\t1500\t2000\t2500\t3000\t3500\t4000\t4500\r\n";
  expected += "2,0\t-\t-\t-\t-\t-\t-\t-\t-\t-\r\n";
  expected += "2,5\t-\t3,00\t-\t-\t-\t-\t-\t-\t-\r\n";
  EXPECT_EQ(body.substr(0, expected.size()), expected);
  int crlf = 0;
  for (size_t p = 0; (p = text.find("\r\n", p)) != std::string::npos; p += 2) ++crlf;
  // Title, header and 17 rows are 19 lines, and the file ends with the line break of its last row.
  EXPECT_EQ(crlf, 19);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST(Cli, ExportThatCannotBeWrittenExitsWithOne) {
  test::TempDir dir;
  const auto ecu = place(dir, kCli + "ecu_trims.csv", "ecu.csv");
  const auto r = run_cli({"--method", "2", "--export", dir.file("нет/такой/папки.txt"), ecu}, dir);
  // The folders in the path do not exist and the export does not create them. The failure shows up
  // after the call was accepted, so the status is 1, not the 2 of a usage error.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("нет/такой/папки.txt"), std::string::npos) << r.err;
}

TEST(Cli, UsageErrorsNameTheOptionAndRunNothing) {
  // Covers an unknown option, a missing value, values outside the accepted set, a --set without
  // "=", a --set name that is refused, too few columns and a decimal separator of two characters.
  // The option stands first in each list because args[0] is what the message has to contain.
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
  // How many columns there are becomes known when the log has been examined, so this usage error
  // comes later than the others: status 2, but with two lines already printed.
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

// What the command line names must be there to be read: a file the run would
// quietly leave out is a mistake of the call, told before anything runs.
TEST(Cli, ArgumentsThatNameNoReadableFileOrNoOption) {
  struct Case {
    const char* name;
    std::vector<std::string> args;  // "DIR/" stands for the test's folder
    int status;
    std::string err;  // the whole of standard error; "*" for "names the argument"
  };
  // Without arguments the text of --help has to appear on standard error, with status 2. The
  // temporary folder lives until the end of this statement, long enough for the run.
  const std::string usage = run_cli({"--help"}, test::TempDir()).out;
  const Case cases[] = {
      {"missing log", {"--method", "0", "trip_a.csv", "нет такого.csv"}, 2,
       "veltaro-cli: нет такого.csv: No such file or directory\n"},
      {"missing log, full path", {"DIR/нет.csv"}, 2, "veltaro-cli: DIR/нет.csv: No such file or directory\n"},
      {"folder", {"--method", "2", "папка"}, 2, "veltaro-cli: папка: Is a directory\n"},
      {"pipe", {"pipe"}, 2, "veltaro-cli: pipe: Invalid argument\n"},
      {"device", {"/dev/null"}, 2, "veltaro-cli: /dev/null: Invalid argument\n"},
      {"unreadable", {"locked.csv"}, 2, "veltaro-cli: locked.csv: Permission denied\n"},
      {"empty name", {""}, 2, "veltaro-cli: : No such file or directory\n"},
      {"missing settings", {"--settings", "нет.bcfg", "trip_a.csv"}, 2,
       "veltaro-cli: нет.bcfg: No such file or directory\n"},
      {"settings folder", {"--settings=папка", "trip_a.csv"}, 2, "veltaro-cli: папка: Is a directory\n"},
      {"short unknown option", {"-x", "trip_a.csv"}, 2, "*"},
      {"unknown option with value", {"--bogus=1"}, 2, "*"},
      {"value given to a switch", {"--tables=1", "trip_a.csv"}, 2, "*"},
      {"value missing after =", {"--method=", "trip_a.csv"}, 2, "*"},
      {"no arguments", {}, 2, usage},
      // File names, not options: a lone "-", a name after "--", backslashes.
      {"lone dash", {"--method", "0", "-", "trip_a.csv"}, 0, ""},
      {"after --", {"--method", "0", "--", "-x", "trip_a.csv"}, 0, ""},
      {"backslashes", {"--method", "0", "C:\\trips\\b.txt", "trip_a.csv"}, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name) == "unreadable" && geteuid() == 0) continue;  // root reads it all the same
    test::TempDir dir;
    fs::copy_file(kRun + "trip_a.csv", dir.path() / "trip_a.csv");
    // Copies of the TAB-separated log under names that look like options or a Windows path; on
    // this platform backslashes are ordinary characters in a file name.
    fs::copy_file(kRun + "trip_b.txt", dir.path() / "-");
    fs::copy_file(kRun + "trip_b.txt", dir.path() / "-x");
    fs::copy_file(kRun + "trip_b.txt", dir.path() / "C:\\trips\\b.txt");
    fs::create_directory(dir.path() / "папка");
    // Opening a pipe for reading blocks while it has no writer, so a program that tried to read it
    // would hang the test; it is expected to refuse it as an invalid argument.
    ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0600), 0);
    fs::permissions(dir.write("locked.csv", "RPM;BENZ;GAS;MAP\n"), fs::perms::none);
    std::vector<std::string> args;
    for (std::string a : c.args) {
      if (a.rfind("DIR/", 0) == 0) a = dir.file(a.substr(4));
      args.push_back(a);
    }
    std::string err = c.err;
    // The expected message must quote the path as it was passed, so its DIR/ prefix becomes the
    // folder of this case. One replacement is enough, since no expected text holds the prefix
    // twice.
    if (err.find("DIR/") != std::string::npos) err.replace(err.find("DIR/"), 4, dir.file(""));
    const auto r = run_cli(args, dir);
    EXPECT_EQ(r.status, c.status);
    if (c.status == 2) {
      EXPECT_EQ(r.out, "");
      if (err == "*") {
        // The name is the part before "=", so for --bogus=1 the message has to mention --bogus.
        // The cases marked "*" have at least one argument, which makes args[0] valid. Together
        // with the count of line breaks below, this holds the message to one line, without the
        // full usage text.
        EXPECT_NE(r.err.find(args[0].substr(0, args[0].find('='))), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
      } else {
        EXPECT_EQ(r.err, err);
      }
    } else {
      EXPECT_EQ(r.err, "");
      // Both logs reached the run: the second one is the TAB-separated trip_b.
      const auto lines = lines_of(r.out);
      EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.find("( TAB 1 2 3 4 )") != l.npos; }),
                lines.end());
    }
  }
}

// "--name=value" is the same option as "--name value", for every option with a value.
TEST(Cli, OptionValueAfterAnEqualsSign) {
  test::TempDir dir;
  const auto ecu = place(dir, kCli + "ecu_trims.csv", "ecu.csv");
  const std::string settings = dir.file("настройки.bcfg");
  {
    // --settings refuses a missing file with status 2, so a real one is saved first, from a state
    // whose axes are set up.
    auto saved = std::make_unique<State>();
    setup_axes(*saved, false);
    std::string error;
    ASSERT_TRUE(test::done(save_settings(*saved, settings), error)) << error;
  }
  const std::vector<std::pair<std::string, std::string>> options = {
      {"--decimal-separator", "."}, {"--settings", settings}, {"--method", "2"},   {"--preset", "2"},
      {"--points", "2,0;2,5;3,0"},  {"--set", "ob_min=600"},  {"--charset", "utf8"}, {"--splitter", "semicolon"},
      {"--columns", "2,3,4,5"},     {"--export", dir.file("map.txt")}};
  std::vector<std::string> spaced, joined;
  for (const auto& [name, value] : options) {
    spaced.insert(spaced.end(), {name, value});
    joined.push_back(name + "=" + value);
  }
  spaced.insert(spaced.end(), {"--tables", ecu});
  joined.insert(joined.end(), {"--tables", ecu});
  const auto a = run_cli(spaced, dir);
  const auto b = run_cli(joined, dir);
  EXPECT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(b.status, 0) << b.err;
  EXPECT_EQ(lines_of(a.out), lines_of(b.out));
  const auto lines = lines_of(b.out);
  // These lines show that the options took effect and were not ignored alike in both runs: ob_min
  // of 600 moves the nine speed points up by 100, to 600 through 4600, and the points typed with
  // commas come out with the "." chosen.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Точки оборотов: 600 1100 1600 2100 2600 3100 3600 4100 4600 "),
            lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Точки времени впрыска: 2.0 2.5 3.0 "), lines.end());
}

TEST(Cli, SettingsFileIsAppliedAsAtStartUp) {
  test::TempDir dir;
  // A set-up saved with three hand-entered points and another first speed point.
  auto saved = std::make_unique<State>();
  saved->fields.s_vprysk.index = 0;
  saved->fields.l_vprysk.lines = {"2", "3", "4"};
  saved->fields.ob_min = "600";
  // The fields are filled in before the axes are set up and the state is saved, so the file
  // belongs to the new points and the new first speed.
  setup_axes(*saved, false);
  std::string error;
  const std::string settings = dir.file("настройки.bcfg");
  ASSERT_TRUE(test::done(save_settings(*saved, settings), error)) << error;

  const auto a = place(dir, kRun + "trip_a.csv", "trip_a.csv");
  const auto b = place(dir, kRun + "trip_b.txt", "trip_b.txt");
  const auto r = run_cli({"--decimal-separator", ",", "--settings", settings, a, b}, dir);
  const auto lines = lines_of(r.out);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], kVersion);
  // Both axes come from the file, since the call names neither points nor speeds. The typed 2, 3
  // and 4 appear with one decimal and the comma from the command line; the speeds keep nine points
  // in steps of 500.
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
  // Settings are loaded before the run, so the error comes ahead of the version line. A settings
  // file that exists but cannot be loaded costs the exit status and lets the run go on, while a
  // missing one is refused with 2 before anything reaches standard output.
  EXPECT_EQ(lines[0], "Ошибка загрузки файла настроек!");
  EXPECT_EQ(lines[1], kVersion);
}

}  // namespace
}  // namespace veltaro
