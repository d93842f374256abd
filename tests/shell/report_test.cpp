// A failure reaches the user one way: the box, the "Ошибка: " line, the
// window's events, then calc_error; what is decided from it (veltaro-cli's
// exit status, the file the box names) comes from its code and file, never
// from the wording of a line.
#include "shell/report.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shell/log.h"
#include "shell/state.h"
#include "support/recording_window.h"

namespace veltaro {
namespace {

struct Reporting : testing::Test {
  State s;
  test::RecordingWindow w;
  Reporting() { s.window = &w; }
};

TEST_F(Reporting, BoxThenLineThenEventsThenTheFlag) {
  // The window sees the box before the line: the log then holds the version line alone.
  struct OrderWindow : test::RecordingWindow {
    State* state = nullptr;
    size_t lines_at_box = 0;
    uint8_t flag_at_box = 9;
    void failure_box(const Failure& f) override {
      lines_at_box = state->fields.logtext.size();
      flag_at_box = state->calc_error;
      RecordingWindow::failure_box(f);
    }
  } order;
  order.state = &s;
  s.window = &order;
  report_failure(s, {FailureCode::columns_wrong, "/logs/ecu.csv", {VT_TR("LogLine", "Один столбец выбран для двух величин.")}});
  EXPECT_EQ(order.lines_at_box, 1u);
  EXPECT_EQ(order.flag_at_box, 0);
  EXPECT_EQ(order.error_boxes, std::vector<std::string>{"Данные настроены некорректно."});
  EXPECT_EQ(s.fields.logtext.back(), "Ошибка: Данные настроены некорректно.");
  EXPECT_EQ(order.events_processed, 1);
  EXPECT_EQ(s.calc_error, 1);
  ASSERT_TRUE(s.failure.has_value());
  EXPECT_EQ(russian_lines(s.failure->detail), std::vector<std::string>{"Один столбец выбран для двух величин."});
}

TEST_F(Reporting, TwoFailuresInOneStepLeaveTwoLinesAndTheLastFailure) {
  report_failure(s, {FailureCode::no_petrol_map, "", {}});
  report_failure(s, {FailureCode::no_gas_map, "", {}});
  EXPECT_EQ(s.calc_error, 1);
  EXPECT_EQ(w.error_boxes, (std::vector<std::string>{"Нет данных MAP для бензина!", "Нет данных MAP для газа!"}));
  EXPECT_EQ(s.fields.logtext[1], "Ошибка: Нет данных MAP для бензина!");
  EXPECT_EQ(s.fields.logtext[2], "Ошибка: Нет данных MAP для газа!");
  EXPECT_EQ(s.failure->code, FailureCode::no_gas_map);
  EXPECT_EQ(s.failures_reported, 2);
}

// Every code has a message of its own, and the "Ошибка: " line is that message.
TEST_F(Reporting, EveryCodeHasItsOwnMessage) {
  std::set<std::string_view> texts;
  for (int i = 0; i < kFailureCodeCount; ++i) {
    const auto code = static_cast<FailureCode>(i);
    ASSERT_FALSE(failure_text(code).source.empty()) << i;
    texts.insert(failure_text(code).source);
    report_failure(s, {code, "/logs/a.csv", {}});
    EXPECT_EQ(s.fields.logtext.back(), "Ошибка: " + std::string(failure_text(code).source)) << i;
  }
  EXPECT_EQ(texts.size(), static_cast<size_t>(kFailureCodeCount));
}

// What the box names and what veltaro-cli's exit status counts are the
// failure's code and file as the step gave them: a failure carries no text, so
// rewording a message changes neither. And a line that merely reads like an
// error is no failure.
TEST_F(Reporting, FileAndStatusComeFromTheFailureNotItsWording) {
  log_add(s, Message::verbatim("Ошибка: Недостаточно данных!"));
  EXPECT_EQ(s.failures_reported, 0);
  EXPECT_EQ(s.calc_error, 0);
  EXPECT_FALSE(s.failure.has_value());

  for (int i = 0; i < kFailureCodeCount; ++i) {
    const auto code = static_cast<FailureCode>(i);
    report_failure(s, {code, "/logs/a.csv", {}});
    ASSERT_EQ(w.failures.size(), static_cast<size_t>(i + 1));
    EXPECT_EQ(w.failures.back().code, code);
    EXPECT_EQ(w.failures.back().file, "/logs/a.csv");
    EXPECT_EQ(s.failures_reported, i + 1);
  }
}

// A slot that holds its placeholder text names no file in the box.
TEST_F(Reporting, PlaceholderOfASlotNamesNoFile) {
  for (const char* slot : {FILE_GAS_NONE, FILE_CONT_NONE, FILE_NOT_LOADED, ""}) {
    report_failure(s, {FailureCode::gas_log_unusable, slot, {}});
    EXPECT_EQ(w.failures.back().file, "") << slot;
    EXPECT_EQ(s.failure->file, "") << slot;
  }
  report_failure(s, {FailureCode::gas_log_unusable, "/logs/gas.txt", {}});
  EXPECT_EQ(w.failures.back().file, "/logs/gas.txt");
}

}  // namespace
}  // namespace veltaro
