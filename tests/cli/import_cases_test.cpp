// Logs as scanners and gas-controller programs really write them, each in a
// small fixture: what the import makes of them reaches the change map, or
// the user is told plainly what is wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

const std::string kCases = std::string(VELTARO_FIXTURES) + "/import/cases/";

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

test::CliResult method2(const std::string& fixture, std::vector<std::string> extra = {}) {
  test::TempDir dir;
  std::vector<std::string> args = {"--decimal-separator", ",", "--method", "2", "--tables"};
  args.insert(args.end(), extra.begin(), extra.end());
  args.push_back(kCases + fixture);
  return run_cli(args, dir);
}

// The change map's row of an injection-time point, as --tables prints it.
std::string map_row(const std::string& out, const std::string& point) {
  const size_t map = out.find("\ng_kor\n");
  const size_t at = out.find("\n" + point + "\t", map);
  if (map == std::string::npos || at == std::string::npos) return {};
  return out.substr(at + 1, out.find('\n', at + 1) - at - 1);
}

// Logs the change map comes out of as it should: the loading line (the
// columns taken), the lines that say what was read otherwise than written,
// and the rows of the map that hold values.
TEST(ImportCases, RealShapesGiveTheRightMap) {
  struct Case {
    const char* name;
    const char* fixture;
    std::vector<std::string> extra;
    std::vector<std::string> log;  // lines the run log must hold
    std::vector<std::pair<std::string, std::string>> rows;  // point, whole map row
  };
  const Case cases[] = {
      // 1.501 beside 812 is 1501 rpm, not 2.
      {"speed with a thousands mark", "opcom_speed_thousands_mark.csv", {},
       {"Загрузка файла: opcom_speed_thousands_mark.csv ( C 2 3 4 5 )", "Записей данных: 12",
        "Обороты с разделителем тысяч (1.501 = 1501 об/мин) прочитаны как тысячи: 9"},
       {{"3,0", "3,0\t-\t-\t5,80\t-\t-\t-\t-\t-\t-"}, {"4,0", "4,0\t-\t-\t-\t-0,40\t-\t-\t-\t-\t-"},
        {"5,5", "5,5\t-\t-\t-\t-\t-\t1,80\t-\t-\t-"}}},
      // Bank 1 (+4 and +2) whichever bank's captions come first; never a
      // short-term trim of one bank with the other's long-term trim.
      {"bank 2 captions first", "trims_bank2_before_bank1.csv", {},
       {"Загрузка файла: trims_bank2_before_bank1.csv ( C 2 3 6 7 )"},
       {{"3,0", "3,0\t-\t-\t6,00\t-\t-\t-\t-\t-\t-"}}},
      {"banks in mixed order", "trims_banks_mixed_order.csv", {},
       {"Загрузка файла: trims_banks_mixed_order.csv ( C 2 3 4 7 )"},
       {{"3,0", "3,0\t-\t-\t6,00\t-\t-\t-\t-\t-\t-"}}},
      // "RPM (/min)", "Inj. On Time (ms)", "Lambda Control (%)" of a converted VCDS log.
      {"VCDS captions with units", "vcds_lambda_control_units.csv", {},
       {"Формат журнала: VCDS, измерительные блоки, преобразован",
        "Файл автоматически определён. Проверьте настройки при необходимости.",
        "Загрузка файла: vcds_lambda_control_units.csv ( TAB 2 4 6 )"},
       {{"3,0", "3,0\t-\t-\t5,00\t-\t-\t-\t-\t-\t-"}, {"4,0", "4,0\t-\t-\t-\t-1,00\t-\t-\t-\t-\t-"}}},
      // 3010 µs is 3,01 ms.
      {"injection time in microseconds", "ecu_injection_microseconds.csv", {},
       {"Загрузка файла: ecu_injection_microseconds.csv ( SC 2 3 4 5 )"},
       {{"3,0", "3,0\t-\t-\t5,50\t-\t-\t-\t-\t-\t-"}, {"4,0", "4,0\t-\t-\t-\t-0,50\t-\t-\t-\t-\t-"}}},
      // Car Scanner's readings one per row, each closed by ';', no header line.
      {"readings without a header", "carscanner_english_no_header.csv", {},
       {"Формат журнала: журнал OBD, одно значение в строке, преобразован",
        "Файл автоматически определён. Проверьте настройки при необходимости.",
        "Загрузка файла: carscanner_english_no_header.csv ( TAB 2 3 4 )", "Записей данных: 6"},
       {{"3,0", "3,0\t-\t-\t4,80\t5,20\t-\t-\t-\t-\t-"}, {"4,0", "4,0\t-\t-\t-1,40\t-1,00\t-\t-\t-\t-\t-"}}},
      // Benzyna is the petrol time; with Gaz beside it only the gas rows count.
      {"gas-controller log with Benzyna and trims", "gas_log_benzyna_with_trims.csv", {},
       {"Загрузка файла: gas_log_benzyna_with_trims.csv ( SC 2 3 6 7 )", "Записей данных: 5",
        "Пропущено записей движения на бензине: 1"},
       {{"3,0", "3,0\t-\t-\t5,80\t-\t-\t-\t-\t-\t-"}, {"4,0", "4,0\t-\t-\t-\t-0,50\t-\t-\t-\t-\t-"}}},
      // The user's charset choice reaches recognition.
      {"Polish captions in CP1250", "polish_cp1250_scanner.csv", {"--charset", "cp1250"},
       {"Файл автоматически определён. Проверьте настройки при необходимости.",
        "Загрузка файла: polish_cp1250_scanner.csv ( SC 2 3 4 5 )"},
       {{"3,0", "3,0\t-\t-\t6,00\t-\t-\t-\t-\t-\t-"}, {"4,0", "4,0\t-\t-\t-\t-0,50\t-\t-\t-\t-\t-"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = method2(c.fixture, c.extra);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.err, "");
    const auto out = lines(r.out);
    for (const std::string& line : c.log) EXPECT_TRUE(has_line(out, line)) << line << "\n" << r.out;
    for (const auto& [point, row] : c.rows) EXPECT_EQ(map_row(r.out, point), row);
  }
}

// A log that cannot give a sound map says why, on standard error: the roles
// it really lacks and the columns that look like one, or a speed column that
// puts the records below any grid.
TEST(ImportCases, WhatIsWrongIsSaid) {
  struct Case {
    const char* name;
    const char* fixture;
    std::vector<std::string> extra;
    int status;
    std::string err;
  };
  const Case cases[] = {
      // The log is not recognised, so nothing is chosen for the user: the
      // injection time is there to choose, the speed under an unknown
      // caption, and the short-term trim is missing (lambda is none).
      {"a speed caption the vocabulary does not know, an oxygen sensor for a trim",
       "obd_speed_unknown_caption.csv", {"--charset", "utf8"}, 1,
       "Не выбран столбец: обороты, кратковременная коррекция\n"
       "«Engine Revolutions (1/min)»: не известное название оборотов — выберите его в списке.\n"
       "«Injection Time (µs)»: столбец времени впрыска — выберите его в списке.\n"
       "«Lambda (AFR)»: не коррекция топливоподачи (датчик кислорода, состав смеси или зажигание).\n"},
      // Read as Windows-1251, "krótko" becomes "krуtko" (a Cyrillic у): the
      // ASCII captions are named to choose and the trim column pointed at.
      {"the same Polish log in the wrong charset", "polish_cp1250_scanner.csv", {}, 1,
       "Не выбран столбец: кратковременная коррекция\n"
       "«Obroty silnika»: столбец оборотов — выберите его в списке.\n"
       "«Czas wtrysku»: столбец времени впрыска — выберите его в списке.\n"
       "«Korekta paliwa krуtkoterminowa»: не известное название кратковременной коррекции — выберите его в "
       "списке.\n"},
      {"engine speed in thousands", "speed_in_thousands_low.csv", {}, 0,
       "Обороты ниже 300 об/мин в 6 из 6 записей: проверьте столбец оборотов (не в тысячах ли он записан).\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = method2(c.fixture, c.extra);
    EXPECT_EQ(r.status, c.status) << r.out;
    EXPECT_EQ(r.err, c.err);
  }
}

// A Polish VCDS log's names are read in the chosen Windows-1250.
TEST(ImportCases, VcdsNamesInTheChosenCharset) {
  test::TempDir dir;
  const auto r = run_cli({"--method", "2", "--charset", "cp1250", "--list-columns", kCases + "vcds_polish_cp1250.csv"},
                         dir);
  EXPECT_EQ(r.status, 0) << r.err;
  const auto out = lines(r.out);
  EXPECT_TRUE(has_line(out, "3\tObciążenie (%) ")) << r.out;
  EXPECT_TRUE(has_line(out, "6\tNapięcie (V) ")) << r.out;
  // Any other choice reads them as Windows-1252, as before.
  const auto western = run_cli({"--method", "2", "--list-columns", kCases + "vcds_polish_cp1250.csv"}, dir);
  EXPECT_TRUE(has_line(lines(western.out), "6\tNapi\xC3\xAA" "cie (V) ")) << western.out;
}

}  // namespace
}  // namespace veltaro
