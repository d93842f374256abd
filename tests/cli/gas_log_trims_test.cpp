// A gas controller's "real time data" log carries the engine controller's
// trims (SLOW and FAST, percent, bank 1): the trim methods take it alone, its
// engine-off and cold petrol rows left out.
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

}  // namespace
}  // namespace veltaro
