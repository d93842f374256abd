// A gas controller's "real time data" log: engine-off rows, a cold start on
// petrol (reducer at 22 °C), then gas driving. It carries the engine
// controller's trims (SLOW and FAST, percent, bank 1): the trim methods take
// it alone, its engine-off and cold petrol rows left out; the average methods
// say that its petrol rows are no reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

const std::string kLog = std::string(VELTARO_FIXTURES) + "/import/real_time_data.txt";

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    out.push_back(text.substr(start, end - start));
  return out;
}

bool has_line(const std::vector<std::string>& all, const std::string& line) {
  return std::find(all.begin(), all.end(), line) != all.end();
}

// The change map row of 2,5 ms (the trims at 1000 rpm are 3,90625, 5,46875 and
// 7,03125 with SLOW at +0,78125 throughout: +6,25 %, not the -16,41 that SLOW
// read as a ratio would give).
TEST(GasLogWithTrims, ServesTheEngineControllerMethodAlone) {
  test::TempDir dir;
  const auto r = run_cli({"--decimal-separator", ",", "--method", "2", "--tables", kLog}, dir);
  EXPECT_EQ(r.status, 0) << r.err;
  const auto out = lines(r.out);
  EXPECT_TRUE(has_line(out, "Файл автоматически определён. Проверьте настройки при необходимости."));
  EXPECT_TRUE(has_line(out, "Загрузка файла: real_time_data.txt ( TAB 2 5 12 11 )"));
  EXPECT_TRUE(has_line(out, "Пропущено записей движения на бензине: 7"));
  EXPECT_TRUE(has_line(out, "Записей данных: 5"));
  EXPECT_FALSE(has_line(out, "Данные долгосрочной коррекции нормализованы."));
  EXPECT_TRUE(has_line(out, "2,5\t-\t6,25\t-\t-\t-\t-\t-\t-\t-"));
  EXPECT_TRUE(has_line(out, "3,5\t-\t-\t-\t2,73\t-\t-\t-\t-\t-"));
}

TEST(GasLogWithTrims, IsItsOwnPairInTheTwoControllerMethod) {
  test::TempDir dir;
  const auto r = run_cli({"--decimal-separator", ",", "--method", "3", "--tables", kLog}, dir);
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  const auto out = lines(r.out);
  EXPECT_TRUE(has_line(out, "Выбран файл данных газового контроллера: real_time_data.txt"));
  EXPECT_TRUE(has_line(out, "Пропущено записей движения на бензине: 7"));
  EXPECT_TRUE(has_line(out, "Записей газового контроллера: 5"));
  EXPECT_TRUE(has_line(out, "Записей контроллера двигателя: 5"));
  EXPECT_TRUE(has_line(out, "Коррекции взяты из журнала газового контроллера: каждая запись — своя пара, "
                            "синхронизация не нужна (K и B не используются)."));
  for (const std::string& l : out) EXPECT_EQ(l.rfind("Подбор коэффициентов", 0), std::string::npos) << l;
  EXPECT_TRUE(has_line(out, "2,5\t-\t6,2\t-\t-\t-\t-\t-\t-\t-"));  // 6,25 to tenths, half to even
}

TEST(GasLogWithTrims, WithoutARowOnGasTheTwoControllerMethodStopsAndSaysWhy) {
  // Every row of this log was logged driving on petrol (GAS 0).
  test::TempDir dir;
  const auto r = run_cli({"--decimal-separator", ",", "--method", "3", "--tables",
                          std::string(VELTARO_FIXTURES) + "/cli/petrol_only_with_trims.txt"},
                         dir);
  EXPECT_EQ(r.status, 1);
  const auto out = lines(r.out);
  EXPECT_TRUE(has_line(out, "Пропущено записей движения на бензине: 8"));
  EXPECT_TRUE(has_line(out, "Записей газового контроллера: 0"));
  EXPECT_TRUE(has_line(out, "Ошибка: Недостаточно данных!"));
  EXPECT_FALSE(has_line(out, "Коррекции взяты из журнала газового контроллера: каждая запись — своя пара, "
                             "синхронизация не нужна (K и B не используются)."));
  for (const std::string& l : out) EXPECT_EQ(l.rfind("Завершение", 0), std::string::npos) << l;
  EXPECT_EQ(r.err, "Все записи журнала (8) сделаны при движении на бензине: запишите поездку на газе.\n");
  // In English, the reason too.
  const auto en = run_cli({"--lang", "en", "--decimal-separator", ",", "--method", "3",
                           std::string(VELTARO_FIXTURES) + "/cli/petrol_only_with_trims.txt"},
                          dir);
  EXPECT_EQ(en.status, 1);
  EXPECT_EQ(en.err, "All the log's records (8) were logged driving on petrol: record a trip on gas.\n");
}

std::string tables_of(const std::string& out) { return out.substr(out.find("\ng_kor\n")); }

TEST(GasLogColdStart, PetrolRowsOfAColdEngineAreNamedOrLeftOut) {
  test::TempDir dir;
  const std::string cold_line =
      "Записи на бензине сделаны на холодном двигателе (4 из 4, температура до 22 °C): запишите поездку на "
      "бензине после прогрева.\n";
  for (const char* method : {"0", "1"}) {
    SCOPED_TRACE(method);
    const auto r = run_cli({"--decimal-separator", ",", "--method", method, "--set", "dp_vprysk=0,5", "--tables",
                            kLog},
                           dir);
    EXPECT_EQ(r.err, cold_line);
    // Left out on request: no petrol record is left. The log says so between the
    // counts and the error, and the reason follows the error.
    const std::string none_left =
        "Не осталось ни одной записи на бензине: все 4 сделаны на холодном двигателе и пропущены. Запишите "
        "поездку на бензине после прогрева.\n";
    const auto dropped = run_cli({"--decimal-separator", ",", "--method", method, "--drop-cold", "--counts", kLog}, dir);
    EXPECT_EQ(dropped.status, 1);
    EXPECT_NE(dropped.out.find("Записей движения на бензине: 0\nЗаписей движения на газе: 5\n" + none_left +
                               "Ошибка: Недостаточно данных!\n"),
              std::string::npos)
        << dropped.out;
    EXPECT_EQ(dropped.err, none_left);
    // Warm limits below every reading: nothing is cold.
    const auto warm = run_cli({"--decimal-separator", ",", "--method", method, "--cold-limits", "10,10", kLog}, dir);
    EXPECT_EQ(warm.err, "");
  }
}

// One warm petrol record left: the reason names how many are left, and the log
// has no line of its own for it.
TEST(GasLogColdStart, AWarmPetrolRecordLeftKeepsTheCountedReason) {
  test::TempDir dir;
  std::string text = test::read_file(kLog);
  const std::string cold_row = "\t0.400000\t22.000000\t";  // the petrol row at 1200 ms
  ASSERT_EQ(text.find(cold_row), text.rfind(cold_row));
  text.replace(text.find(cold_row), cold_row.size(), "\t0.400000\t50.000000\t");
  const std::string one_warm = dir.write("one_warm.txt", text);
  const auto r = run_cli({"--decimal-separator", ",", "--method", "0", "--drop-cold", one_warm}, dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("Записей движения на бензине: 1\nЗаписей движения на газе: 5\nОшибка: Недостаточно данных!\n"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(r.err,
            "Все записи на бензине, кроме 1, сделаны на холодном двигателе и пропущены (3): запишите поездку на "
            "бензине после прогрева.\n");
}

// The line that no petrol record is left is translated as the log's others are.
TEST(GasLogColdStart, NoPetrolRecordLeftIsSaidInTheRunsLanguage) {
  test::TempDir dir;
  const auto en = run_cli({"--lang", "en", "--decimal-separator", ",", "--method", "0", "--drop-cold", kLog}, dir);
  EXPECT_NE(en.out.find("No petrol record is left: all 4 were logged on a cold engine and left out. Record a "
                        "petrol trip with the engine warmed up.\n"),
            std::string::npos)
      << en.out;
}

// The temperature column changes nothing of the map while the setting is off.
TEST(GasLogColdStart, ATemperatureColumnKeepsTheMap) {
  test::TempDir dir;
  std::string text = test::read_file(kLog);
  text.replace(text.find("T.RID"), 5, "X.RID");
  const std::string without = dir.write("without.txt", text);
  for (const char* method : {"0", "1"}) {
    SCOPED_TRACE(method);
    const auto with_temp = run_cli({"--decimal-separator", ",", "--method", method, "--tables", kLog}, dir);
    const auto no_temp = run_cli({"--decimal-separator", ",", "--method", method, "--tables", without}, dir);
    EXPECT_EQ(tables_of(with_temp.out), tables_of(no_temp.out));
    EXPECT_EQ(no_temp.err, "");
  }
}

}  // namespace
}  // namespace veltaro
