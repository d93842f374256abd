// Every kind of bad input a user can hand the program, through the steps the
// user takes (choose the method, choose the files, press "СТАРТ"; the settings
// file at start and close; the export), and what the program then shows: log
// lines and error boxes. docs/bad-input.md lists these cases by test name.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/axis_setup.h"
#include "shell/state.h"
#include "shell/file_command.h"
#include "shell/output_commands.h"
#include "shell/main_form.h"
#include "shell/run.h"
#include "shell/settings_file.h"
#include "support/outcome_text.h"
#include "support/binary_junk.h"
#include "support/child_process.h"
#include "support/linear_time.h"
#include "support/recording_window.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

const std::string kEcuLog =
    "TIME;RPM;FUEL PW;STFT;LTFT\n1;1000;2.50;2.0;1.0\n2;1000;2.50;4.0;0.0\n3;1500;3.00;-2.0;1.0\n4;1500;3.0;1.0;1.0\n";
const std::string kGasLog =
    "giri;benz;gas;map\n1000;2,50;0;0,40\n1020;2,52;0;0,42\n1500;3,00;0;0,50\n1000;2,50;2,8;0,40\n"
    "1020;2,52;2,9;0,42\n1500;3,00;3,3;0,50\n";

// The program as a user meets it: a state after start-up and a window that
// records every log line and error box.
struct Session {
  test::RecordingWindow window;
  std::unique_ptr<State> state = std::make_unique<State>();
  Session() {
    state->window = &window;
    s_vpryskChange(*state);
  }
  State& operator*() { return *state; }
  State* operator->() { return state.get(); }

  // Chooses the method and the files, runs `between` (the world changing
  // before the run), presses "СТАРТ"; returns every line logged meanwhile,
  // without the version, clock and axis lines of the run.
  std::vector<std::string> choose_and_run(int method, const std::vector<std::string>& files,
                                          const std::function<void()>& between = {}) {
    state->fields.alg_select.index = method;
    alg_selectChange(*state);
    window.log_lines.clear();
    take_chosen_files(*state, files);
    if (between) between();
    go_buttonClick(*state);
    std::vector<std::string> lines;
    for (const std::string& l : window.log_lines) {
      if (l == VERSION_LINE || l.rfind("Начало: ", 0) == 0 || l.rfind("Завершение: ", 0) == 0 ||
          l.rfind("Точки ", 0) == 0)
        continue;
      lines.push_back(l);
    }
    return lines;
  }
  bool completed() const { return state->calc_error == 0; }
};

using Lines = std::vector<std::string>;

// What every method shows for a file that is no log at all (the same for
// binary junk, an empty file, a folder, an unreadable file, a UTF-16 file).
struct NoLogCase {
  const char* name;
  Lines average, ecu, pair;
};

// `reason`: the line under "Неизвестный формат файла" for a file with bytes in it.
void expect_no_log(const std::string& path, const std::string& name, const Lines& examination,
                   const Lines& reason = {}) {
  {
    Session s;
    const Lines lines = s.choose_and_run(method_avg_vpr, {path});
    const bool listed = !s->fields.files_list.items.empty();
    Lines expected;
    if (listed) expected.push_back("Неизвестный формат файла: " + name);
    if (listed) expected.insert(expected.end(), reason.begin(), reason.end());
    expected.insert(expected.end(), {"Записей движения на бензине: 0", "Записей движения на газе: 0",
                                     "Ошибка: Недостаточно данных!"});
    EXPECT_EQ(lines, expected) << "average method";
    EXPECT_EQ(s.window.error_boxes, Lines{"Недостаточно данных!"});
  }
  {
    Session s;
    const Lines lines = s.choose_and_run(method_ecu, {path});
    Lines expected = {"Проверка файла \"" + path + "\"..."};
    expected.insert(expected.end(), examination.begin(), examination.end());
    // The examination said what is wrong; the run then finds no records (and
    // veltaro-cli exits with 1 for the examination's error line).
    expected.insert(expected.end(), {"Расчёт по коррекциям контроллера двигателя...", "Построение таблицы..."});
    EXPECT_EQ(lines, expected) << "ECU method";
    EXPECT_TRUE(s.completed());
  }
  {
    Session s;
    const Lines lines = s.choose_and_run(method_two, {path});
    EXPECT_EQ(lines, (Lines{"Файл не поддерживается: " + name, "Расчёт по данным двух контроллеров...",
                            "Ошибка: Ошибка файла данных газового контроллера!"}))
        << "two-controller method";
  }
}

TEST(BadInput, BinaryJunk) {
  test::TempDir dir;
  expect_no_log(dir.write("junk.bin", test::binary_junk(100000, 2024)), "junk.bin", {"Ошибка: Заголовок не определён."},
                {"Не найдены столбцы: обороты, время впрыска бензина, время впрыска газа."});
}

TEST(BadInput, EmptyFile) {
  test::TempDir dir;
  expect_no_log(dir.write("empty.csv", ""), "empty.csv", {"Ошибка: Заголовок не определён."});
}

TEST(BadInput, Folder) {
  test::TempDir dir;
  const std::string folder = dir.file("trip.csv");
  std::filesystem::create_directory(folder);
  // The average methods do not even list it; the others cannot read it.
  expect_no_log(folder, "trip.csv", {"Ошибка: Нет доступа."});

  // A folder listed by the settings file of an earlier start.
  Session s;
  s->fields.alg_select.index = method_avg_vpr;
  s->fields.files_list.items = {folder};
  go_buttonClick(*s);
  EXPECT_EQ(s->fields.logtext[4], "Неизвестный формат файла: trip.csv");
}

// A log saved as UTF-16 is decoded and read as the same log in UTF-8.
TEST(BadInput, Utf16FileIsReadAsItsText) {
  std::string utf16 = "\xFF\xFE";
  for (const char c : kEcuLog) {
    utf16 += c;
    utf16 += '\0';
  }
  test::TempDir dir;
  Session wide, decoded;
  Lines expected = wide.choose_and_run(method_ecu, {dir.write("log.csv", kEcuLog)});
  const Lines lines = decoded.choose_and_run(method_ecu, {dir.write("log16.csv", utf16)});
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], "Формат журнала: текст UTF-16, преобразован");
  // The format is named where the file is examined and where it is loaded.
  expected.insert(expected.begin() + 1, lines[1]);
  for (auto it = expected.begin(); it != expected.end(); ++it) {
    if (it->rfind("Загрузка файла: ", 0) == 0) {
      expected.insert(it + 1, lines[1]);
      break;
    }
  }
  // The same lines but for the path and the format line.
  for (std::string& l : expected) {
    const size_t at = l.find("log.csv");
    if (at != std::string::npos) l.replace(at, 7, "log16.csv");
  }
  EXPECT_EQ(lines, expected);
  EXPECT_TRUE(decoded.completed());
  EXPECT_EQ(decoded->fields.change_table.cell(2, 2), wide->fields.change_table.cell(2, 2));
}

using test::in_child;
using test::LockedFile;

std::string lines_text(const Lines& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + " | ";
  return out;
}

TEST(BadInput, NoReadPermission) {
  LockedFile log("locked.csv", kGasLog, std::filesystem::perms::none);
  in_child(
      [&] {
        std::string failure;
        {
          Session s;
          const Lines lines = s.choose_and_run(method_avg_vpr, {log.path});
          if (lines.empty() || lines.front() != "Неизвестный формат файла: locked.csv")
            failure += "average method: " + lines_text(lines);
        }
        {
          Session s;
          const Lines lines = s.choose_and_run(method_ecu, {log.path});
          if (lines.size() < 2 || lines[1] != "Ошибка: Нет доступа.") failure += "ECU method: " + lines_text(lines);
        }
        {
          Session s;
          const Lines lines = s.choose_and_run(method_two, {log.path});
          if (lines.empty() || lines.front() != "Файл не поддерживается: locked.csv")
            failure += "two-controller method: " + lines_text(lines);
        }
        return failure;
      },
      true);
}

TEST(BadInput, FileDeletedOrTruncatedBetweenChoosingAndTheRun) {
  test::TempDir dir;
  const std::string gas = dir.write("gas.csv", kGasLog);
  const std::string ecu = dir.write("ecu.csv", kEcuLog);
  const auto deleted = [](const std::string& p) { return [p] { std::filesystem::remove(p); }; };
  const auto emptied = [](const std::string& p) { return [p] { std::filesystem::resize_file(p, 0); }; };
  const auto rewrite = [&] {
    dir.write("gas.csv", kGasLog);
    dir.write("ecu.csv", kEcuLog);
  };
  {
    Session s;
    EXPECT_EQ(s.choose_and_run(method_avg_vpr, {gas}, deleted(gas)),
              (Lines{"Неизвестный формат файла: gas.csv", "Записей движения на бензине: 0",
                     "Записей движения на газе: 0", "Ошибка: Недостаточно данных!"}));
  }
  rewrite();
  {
    // The examined log is gone: nothing is loaded, the map stays empty ("-").
    Session s;
    const Lines lines = s.choose_and_run(method_ecu, {ecu}, deleted(ecu));
    EXPECT_EQ(Lines(lines.begin() + 2, lines.end()),
              (Lines{"Расчёт по коррекциям контроллера двигателя...", "Построение таблицы..."}));
    EXPECT_TRUE(s.completed());
  }
  rewrite();
  {
    Session s;
    const Lines lines = s.choose_and_run(method_ecu, {ecu}, emptied(ecu));
    EXPECT_EQ(Lines(lines.begin() + 2, lines.end()),
              (Lines{"Расчёт по коррекциям контроллера двигателя...", "Загрузка файла: ecu.csv ( SC 2 3 4 5 )",
                     "Записей данных: 0", "Ошибка: Недостаточно данных!"}));
  }
  rewrite();
  {
    // Cut inside the second data row: the row before the cut is loaded, the
    // cut one has too few fields and is skipped.
    Session s;
    const Lines lines = s.choose_and_run(method_ecu, {ecu}, [&] { std::filesystem::resize_file(ecu, 60); });
    EXPECT_EQ(lines[4], "Записей данных: 1");
    EXPECT_EQ(lines[5], "Ошибка: Недостаточно данных!");
  }
  rewrite();
  {
    Session s;
    const Lines lines = s.choose_and_run(method_two, {gas, ecu}, deleted(ecu));
    EXPECT_EQ(lines.back(), "Ошибка: Ошибка файла данных контроллера двигателя!");
  }
  rewrite();
  {
    Session s;
    const Lines lines = s.choose_and_run(method_two, {gas, ecu}, deleted(gas));
    EXPECT_EQ(lines.back(), "Ошибка: Ошибка файла данных газового контроллера!");
  }
}

TEST(BadInput, NoLineEnds) {
  // Header and rows on one line: the header is found, no row follows it.
  std::string one_line = "giri;benz;gas;map";
  for (int i = 0; i < 1000; ++i) one_line += ";1000;2,5;0;0,4";
  test::TempDir dir;
  Session s;
  EXPECT_EQ(s.choose_and_run(method_avg_vpr, {dir.write("one_line.csv", one_line)}),
            (Lines{"Загрузка файла: one_line.csv ( SC 1 2 3 4 )", "Записей движения на бензине: 0",
                   "Записей движения на газе: 0", "Ошибка: Недостаточно данных!"}));
  // Junk without any line end, 50 MB of it: ImportRobustness.FiftyMegabytesWithoutALineEnd.
}

// A gas log of 3 petrol and 3 gas rows, `fields` fields to a line.
std::string wide_log(const test::TempDir& dir, const char* name, int fields) {
  std::string header = "GIRI;BENZ;GAS;MAP";
  std::string petrol = "1000;2,5;0;0,5", gas = "1000;2,5;2,8;0,5";
  for (int i = 4; i < fields; ++i) {
    header += ";x";
    petrol += ";1";
    gas += ";1";
  }
  std::string text = header + "\n";
  for (int i = 0; i < 3; ++i) text += petrol + "\n" + gas + "\n";
  return dir.write(name, text);
}

TEST(BadInput, LineOfAMillionFields) {
  test::TempDir dir;
  const std::string path = wide_log(dir, "wide.csv", 1000000);
  const std::string tenth = wide_log(dir, "tenth.csv", 100000);
  Session s, e;
  Lines run;
  // Linear in the fields: a tenth of them is the yardstick, no wall-clock bound.
  test::expect_linear(
      [&] {
        Session t, u;
        t.choose_and_run(method_avg_vpr, {tenth});
        u.choose_and_run(method_ecu, {tenth});
      },
      [&] {
        run = s.choose_and_run(method_avg_vpr, {path});
        e.choose_and_run(method_ecu, {path});
      });
  ASSERT_GE(run.size(), 2u);
  EXPECT_EQ(run[1], "Записей движения на бензине: 3");
  EXPECT_TRUE(s.completed());
  // The examination offers the first 256 columns.
  EXPECT_EQ(e->fields.cs_giri.items.size(), 256u);
}

TEST(BadInput, FortyDigitNumbers) {
  // Digits past the 19th wrap the 64-bit place values: such a field reads as
  // a meaningless but finite number; the row is loaded with it and the run
  // completes. Rows with ordinary numbers load as ever.
  const std::string forty(40, '7');
  test::TempDir dir;
  {
    Session s;
    const Lines lines = s.choose_and_run(
        method_avg_vpr, {dir.write("g.csv", kGasLog + forty + ";2,5;0;0,4\n1000;" + forty + ";2,8;0,4\n")});
    EXPECT_EQ(lines[1], "Записей движения на бензине: 4");
    EXPECT_EQ(lines[2], "Записей движения на газе: 4");
    EXPECT_TRUE(s.completed());
  }
  {
    Session s;
    s.choose_and_run(method_ecu, {dir.write("e.csv", "TIME;RPM;FUEL PW;STFT;LTFT\n1;1000;2.50;" + forty +
                                                         ";1.0\n2;1000;2.50;4.0;0.0\n3;1500;3.00;-2.0;1.0\n")});
    EXPECT_TRUE(s.completed());
    EXPECT_EQ(s->store.ecu_count, 3);
    EXPECT_TRUE(std::isfinite(s->store.ecu_sft[0]));
  }
}

TEST(BadInput, HeaderPastLine16) {
  std::string preamble;
  for (int i = 0; i < 16; ++i) preamble += "preamble line " + std::to_string(i + 1) + "\n";
  test::TempDir dir;
  const std::string path = dir.write("late.csv", preamble + kEcuLog);
  {
    Session s;
    EXPECT_EQ(s.choose_and_run(method_avg_vpr, {path})[0], "Неизвестный формат файла: late.csv");
  }
  {
    // The examination still finds the columns; the user must assign them.
    Session s;
    const Lines lines = s.choose_and_run(method_ecu, {path});
    EXPECT_EQ(lines[1], "Файл распознан, но автоматически не определён. Настройте вручную.");
    EXPECT_EQ(lines.back(), "Ошибка: Данные настроены некорректно.");
  }
  {
    Session s;
    EXPECT_EQ(s.choose_and_run(method_two, {path})[0], "Файл не поддерживается: late.csv");
  }
}

TEST(BadInput, MixedSeparators) {
  // A ';' header over ',' rows: every row is one field and none is taken.
  std::string gas_rows = "giri;benz;gas;map\n", ecu_rows = "TIME;RPM;FUEL PW;STFT;LTFT\n";
  for (int i = 0; i < 3; ++i) {
    gas_rows += "1000,2.5,0,0.4\n1000,2.5,2.8,0.4\n";
    ecu_rows += "1,1000,2.50,2.0,1.0\n";
  }
  test::TempDir dir;
  {
    Session s;
    EXPECT_EQ(s.choose_and_run(method_avg_vpr, {dir.write("m.csv", gas_rows)}),
              (Lines{"Загрузка файла: m.csv ( SC 1 2 3 4 )", "Записей движения на бензине: 0",
                     "Записей движения на газе: 0", "Ошибка: Недостаточно данных!"}));
  }
  {
    Session s;
    const Lines lines = s.choose_and_run(method_ecu, {dir.write("m2.csv", ecu_rows)});
    EXPECT_EQ(Lines(lines.end() - 2, lines.end()), (Lines{"Записей данных: 0", "Ошибка: Недостаточно данных!"}));
  }
}

TEST(BadInput, MoreRowsThanTheRecordStoreHolds) {
  // The two-controller method keeps the first 131072 gas-controller rows and
  // says nothing of the rest; the other loaders mark a full group (see
  // LoadGasFiles.FullPetrolGroupKeepsReadingGasRows, LoadEcuFile.StopsAtTheRecordLimit).
  std::string gas = "GIRI;BENZ;GAS;MAP\n";
  for (int i = 0; i < MAX_RECORDS + 20; ++i) gas += std::to_string(1000 + i % 2000) + ";2,5;2,8;0,5\n";
  test::TempDir dir;
  Session s;
  const Lines lines = s.choose_and_run(method_two, {dir.write("long.csv", gas), dir.write("ecu.csv", kEcuLog)});
  EXPECT_EQ(lines[5], "Записей газового контроллера: 131072");
  EXPECT_EQ(s->store.gas_count, MAX_RECORDS);
}

// ---- the settings file ----

const char* const kSettingsFailed = "Ошибка загрузки файла настроек!";

TEST(BadInput, SettingsFileOversized) {
  test::TempDir dir;
  // Far larger than any settings file: refused before it is read.
  const std::string path = dir.write("veltaro.bcfg", "BCFG2");
  std::filesystem::resize_file(path, (uintmax_t{64} << 20) + 1);
  Session s;
  load_settings(*s, path);
  EXPECT_EQ(s->fields.logtext.back(), kSettingsFailed);
  // Refused for its size (the error says so), not read and found wanting.
  EXPECT_EQ(s.window.error_boxes, Lines{std::strerror(EFBIG)});

  // A device in its place would be read without end.
  const std::string device = dir.file("device.bcfg");
  std::filesystem::create_symlink("/dev/zero", device);
  Session z;
  load_settings(*z, device);
  EXPECT_EQ(z->fields.logtext.back(), kSettingsFailed);
  EXPECT_EQ(z.window.error_boxes.size(), 1u);
  // Counts larger than the file: SettingsFile.CountsLargerThanTheFileFailWithoutTakingAnything.
}

TEST(BadInput, SettingsFileUnreadable) {
  LockedFile settings("veltaro.bcfg", "BCFG2", std::filesystem::perms::none);
  in_child(
      [&] {
        Session s;
        load_settings(*s, settings.path);
        if (s->fields.logtext.back() != kSettingsFailed) return "no log line: " + s->fields.logtext.back();
        if (s.window.error_boxes != Lines{std::strerror(EACCES)}) return std::string("no error box");
        return std::string();
      },
      true);
}

// ---- the export and the settings on save ----

TEST(BadInput, ExportOntoAReadOnlyPath) {
  LockedFile old("map.txt", "old map", std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
  in_child(
      [&] {
        Session s;
        std::string error;
        if (test::done(write_text_export(*s, old.path), error)) return std::string("written");
        if (error != std::strerror(EACCES)) return "error text " + error;
        if (s->fields.logtext.size() != 1) return std::string("a log line");
        // A folder the user may not write into.
        if (test::done(write_text_export(*s, "/proc/map.txt"), error)) return std::string("written into /proc");
        return std::string();
      },
      true);
  EXPECT_EQ(test::read_file(old.path), "old map");
}

TEST(BadInput, ExportOntoAFullDisk) {
  if (std::filesystem::exists("/dev/full")) {
    Session s;
    std::string error;
    EXPECT_FALSE(test::done(write_text_export(*s, "/dev/full"), error));
    EXPECT_EQ(error, std::strerror(ENOSPC));
    EXPECT_EQ(s->fields.logtext.size(), 1u);  // no success line
  }

  // A file-size limit below the export: the system would stop the program.
  test::TempDir dir;
  const std::string map = dir.write("map.txt", "old map");
  const std::string settings = dir.write("veltaro.bcfg", "old settings");
  in_child(
      [&] {
        Session c;
        std::string failure;
        if (test::done(write_text_export(*c, map), failure)) return std::string("export written");
        if (failure != std::strerror(EFBIG)) return "export error " + failure;
        std::string save_error;
        if (test::done(save_settings(*c, settings), save_error)) return std::string("settings written");
        if (save_error != std::strerror(EFBIG)) return "settings error " + save_error;
        return std::string();
      },
      false, 20);
  EXPECT_EQ(test::read_file(map), "old map");
  EXPECT_EQ(test::read_file(settings), "old settings");
}

}  // namespace
}  // namespace veltaro
