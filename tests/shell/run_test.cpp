/*
 * Runs the whole calculation by calling go_buttonClick on a fresh State and compares what it
 * leaves behind: the log lines, the error boxes, the three result tables and the record counts.
 * The window is a RecordingWindow, so a test can read back what the run showed. The tests set the
 * file list and any altered fields after the start-up handler s_vpryskChange has run and before
 * the click. Besides the good run they cover a stop at the axis check, a stop after loading, and a
 * second click during a run.
 */
#include "shell/run.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "shell/axis_setup.h"
#include "shell/state.h"
#include "support/recording_window.h"

namespace veltaro {
namespace {

const std::string kRunFixtures = std::string(VELTARO_FIXTURES) + "/run/";

// A fresh state as the window leaves it after start-up without a settings file.
std::unique_ptr<State> started_state(test::RecordingWindow& window) {
  auto s = std::make_unique<State>();
  // The state holds a plain pointer to the window, so callers declare the window first; it is then
  // destroyed after the state.
  s->window = &window;
  s_vpryskChange(*s);
  return s;
}

// Replaces the clock values of the start and end lines, which the test cannot know.
std::vector<std::string> without_clock(std::vector<std::string> lines) {
  // The lines were passed by value, so the state's own log keeps its times. The prefix must stand
  // at position 0, and the whole line is replaced, including the span in brackets at the end of
  // the closing line.
  for (auto& l : lines) {
    if (l.rfind("Начало: ", 0) == 0) l = "Начало: <time>";
    if (l.rfind("Завершение: ", 0) == 0) l = "Завершение: <time>";
  }
  return lines;
}

using Cells = std::map<std::pair<int, int>, std::string>;

// Every body cell is "-" except the ones listed.
void expect_body(const MapTable& t, const Cells& values, const char* name) {
  for (int c = 1; c < t.col_count(); ++c)
    for (int r = 1; r < t.row_count(); ++r) {
      // Keys are {column, row}: {4, 5} is the cell under 2000 rpm in the row for 4,0 ms. Row 0 and
      // column 0 hold the headers, which expect_headers checks instead.
      auto it = values.find({c, r});
      EXPECT_EQ(t.cell(c, r), it == values.end() ? "-" : it->second)
          << name << " [" << c << ", " << r << "]";
    }
}

void expect_headers(const MapTable& t, const char* corner) {
  // Ten columns are the corner column plus 500 to 4500 rpm; eighteen rows are the header plus 2,0
  // to 10,0 ms in steps of 0,5. A failed ASSERT leaves this helper before the cell reads below,
  // but the calling test goes on.
  ASSERT_EQ(t.col_count(), 10);
  ASSERT_EQ(t.row_count(), 18);
  EXPECT_EQ(t.cell(0, 0), corner);
  for (int c = 1; c < 10; ++c) EXPECT_EQ(t.cell(c, 0), std::to_string(500 * c));
  const char* rows[] = {"2,0", "2,5", "3,0", "3,5", "4,0", "4,5", "5,0", "5,5", "6,0",
                        "6,5", "7,0", "7,5", "8,0", "8,5", "9,0", "9,5", "10,0"};
  for (int r = 1; r < 18; ++r) EXPECT_EQ(t.cell(0, r), rows[r - 1]);
}

// Two gas-controller logs (a Windows-1251 preamble with a lower-case ';' header
// and CR LF lines; a TAB log in kPa without a final line end) through the whole
// run of the average injection time method, worked out by hand.
TEST(CalculationRun, AverageInjectionTimeOverTwoLogs) {
  test::RecordingWindow w;
  auto s = started_state(w);
  s->fields.files_list.items = {kRunFixtures + "trip_a.csv", kRunFixtures + "trip_b.txt"};

  go_buttonClick(*s);

  EXPECT_EQ(s->calc_error, 0);
  const std::vector<std::string> expected_log = {
      "Veltaro v. 0.4.2 a3 (сборка 2020/02/04)",
      "Начало: <time>",
      "Точки времени впрыска: 2,0 2,5 3,0 3,5 4,0 4,5 5,0 5,5 6,0 6,5 7,0 7,5 8,0 8,5 9,0 9,5 10,0 ",
      "Точки оборотов: 500 1000 1500 2000 2500 3000 3500 4000 4500 ",
      "Загрузка файла: trip_a.csv ( SC 1 2 3 4 )",
      "Загрузка файла: trip_b.txt ( TAB 1 2 3 4 )",
      "Записей движения на бензине: 6",
      "Записей движения на газе: 4",
      "Данные MAP нормализованы для 4 из 10 точек.",
      "Расчёт по оригинальному макросу...",
      "Дельта впрыска: +0,050 -0,050",
      "Дельта оборотов: +100 -100",
      "Дельта MAP: +0,010 -0,010",
      "Завершение: <time>",
  };
  // The order of the lines is part of the check, so moving a step of the run or adding a log line
  // shows up here.
  EXPECT_EQ(without_clock(s->fields.logtext), expected_log);
  EXPECT_TRUE(w.error_boxes.empty());
  EXPECT_EQ(s->fields.active_page, Page::t_kmap);

  expect_headers(s->fields.change_table, "[Меню]");
  expect_headers(s->fields.petrol_table, "");
  expect_headers(s->fields.gas_table, "");
  // Columns: 1000 rpm is column 2; rows: 2,5 ms is row 2, 3,0 row 3, 4,0 row 5, 5,0 row 7.
  expect_body(s->fields.petrol_table, {{{2, 2}, "0,410"}, {{3, 3}, "0,500"}, {{4, 5}, "0,606"}, {{5, 7}, "0,700"}},
              "g_benz");
  // (1500, 3,0) has petrol data but its only gas record lies outside the MAP window.
  expect_body(s->fields.gas_table, {{{2, 2}, "2,750"}, {{4, 5}, "4,500"}}, "g_gaz");
  // The change is the gas time against the row's petrol time in percent: 2,750 / 2,5 gives 10,00
  // and 4,500 / 4,0 gives 12,50. The cell {3, 3} stays "-" because it has no gas value to compare.
  expect_body(s->fields.change_table, {{{2, 2}, "10,00"}, {{4, 5}, "12,50"}}, "g_kor");
}

TEST(CalculationRun, EndLineShowsTheSpanPlusOneSecond) {
  // The array and the counter are static so that the clock lambda below can use them without a
  // capture. The two readings are 2500 ms apart, and the end line shows 00.03, one more than the
  // two whole seconds.
  static LocalTime times[2];
  times[0] = {2026, 12, 15, 14, 5, 9, 1'000'000'000'000};
  times[1] = {2026, 12, 15, 14, 5, 11, 1'000'000'002'500};
  static int calls = 0;
  // A static keeps its value when the test is repeated in one process, so the count goes back to 0
  // and the start line gets times[0] again.
  calls = 0;
  test::RecordingWindow w;
  auto s = started_state(w);
  s->clock = [] { return times[calls++ % 2]; };
  s->fields.files_list.items = {kRunFixtures + "trip_a.csv", kRunFixtures + "trip_b.txt"};
  go_buttonClick(*s);
  ASSERT_FALSE(s->fields.logtext.empty());
  EXPECT_EQ(s->fields.logtext[1], "Начало: 14:05.09");
  EXPECT_EQ(s->fields.logtext.back(), "Завершение: 14:05.11 ( 00.03 )");
}

TEST(CalculationRun, AxisFailureStopsBeforeLoadingAndKeepsTheRecords) {
  test::RecordingWindow w;
  auto s = started_state(w);
  s->fields.files_list.items = {kRunFixtures + "trip_a.csv", kRunFixtures + "trip_b.txt"};
  go_buttonClick(*s);
  // The first run has to fill the store, otherwise the counts at the end could not show that the
  // failed run left the records alone.
  ASSERT_EQ(s->store.benz_count, 6);

  // Falling points are refused by the axis check. The log then holds just four lines, with no
  // loading line and no end line.
  s->fields.l_vprysk.lines = {"3", "2"};
  go_buttonClick(*s);
  EXPECT_EQ(s->calc_error, 1);
  EXPECT_EQ(without_clock(s->fields.logtext),
            (std::vector<std::string>{"Veltaro v. 0.4.2 a3 (сборка 2020/02/04)", "Начало: <time>",
                                      "Точки времени впрыска: 3,0 2,0 ",
                                      "Ошибка: Ошибка в данных времени впрыска!"}));
  EXPECT_EQ(s->store.benz_count, 6);
  EXPECT_EQ(s->store.gas_count, 4);
}

TEST(CalculationRun, LoadingFailureEndsWithoutEndLine) {
  test::RecordingWindow w;
  auto s = started_state(w);
  s->fields.files_list.items = {kRunFixtures + "missing.csv", kRunFixtures + "trip_b.txt"};
  go_buttonClick(*s);
  EXPECT_EQ(s->calc_error, 1);
  const auto& log = s->fields.logtext;
  // The size is unsigned, so with fewer than five lines size() - 5 would wrap to a huge index; the
  // ASSERT stops the test before that.
  ASSERT_GE(log.size(), 5u);
  EXPECT_EQ(log[log.size() - 5], "Неизвестный формат файла: missing.csv");
  EXPECT_EQ(log[log.size() - 1], "Ошибка: Недостаточно данных!");
  ASSERT_EQ(w.error_boxes.size(), 1u);
  EXPECT_EQ(w.error_boxes[0], "Недостаточно данных!");
}

TEST(CalculationRun, MethodsTwoAndThreeDoNotLoadTheFileList) {
  for (int method : {2, 3}) {
    test::RecordingWindow w;
    auto s = started_state(w);
    s->fields.files_list.items = {kRunFixtures + "trip_a.csv"};
    s->fields.alg_select.index = method;
    go_buttonClick(*s);
    // The check goes by the file name and not by the result, so it holds whether or not the method
    // itself succeeds with no records.
    for (const auto& line : s->fields.logtext)
      EXPECT_EQ(line.find("trip_a.csv"), std::string::npos) << "method " << method << ": " << line;
  }
}

TEST(CalculationRun, SecondStartDuringARunIsRefused) {
  struct ReenteringWindow : test::RecordingWindow {
    State* state = nullptr;
    int starts = 0;
    void process_events() override {
      // The counter lets just the first call click; without it a nested run that processed events
      // could click again without end. The null test keeps the window quiet until w.state is set,
      // after the start-up handler.
      if (state && starts++ == 0) go_buttonClick(*state);  // the user clicks "СТАРТ" again
    }
  } w;
  auto s = std::make_unique<State>();
  s->window = &w;
  s_vpryskChange(*s);
  s->fields.files_list.items = {kRunFixtures + "trip_a.csv", kRunFixtures + "trip_b.txt"};
  w.state = s.get();
  go_buttonClick(*s);
  int version_lines = 0;
  // Each comparison adds 0 or 1, so the sum is the number of version lines in the log.
  for (const auto& l : s->fields.logtext) version_lines += l == VERSION_LINE;
  EXPECT_EQ(version_lines, 1);
  EXPECT_EQ(s->calc_error, 0);
}

}  // namespace
}  // namespace veltaro
