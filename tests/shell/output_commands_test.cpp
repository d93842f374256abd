// The output commands on the state: what they gather from it and what they
// write back to the log and the window.
#include "shell/output_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/method_result.h"
#include "shell/state.h"
#include "shell/result_tables.h"
#include "support/outcome_text.h"
#include "support/fixed_time.h"
#include "support/recording_window.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

using test::fixed_time;

TEST(OutputCommands, ExportLogsThePathOnlyWhenWritten) {
  test::TempDir dir;
  State s;
  test::RecordingWindow w;
  s.window = &w;
  // A fixed clock makes the date in the export's header line predictable, so the whole file can be
  // compared byte for byte.
  s.clock = &fixed_time;
  std::string error;
  const std::string path = dir.file("map.txt");
  ASSERT_TRUE(test::done(write_text_export(s, path), error)) << error;
  EXPECT_EQ(test::read_file(path), "Данные карты изменений от 07.03.2024 09:05\r\nВпр\\Об\t\r\n\t\r\n");
  // A new State already holds one log line, so the export's own message is the second, at index 1.
  ASSERT_EQ(s.fields.logtext.size(), 2u);
  EXPECT_EQ(s.fields.logtext[1], "Данные сохранены в текстовый файл " + path);

  // The target is a directory, so it cannot be written as a file. The reason comes back in the
  // error text; the log keeps its two lines and no box is raised.
  EXPECT_FALSE(test::done(write_text_export(s, dir.path().string()), error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(s.fields.logtext.size(), 2u);
  EXPECT_TRUE(w.error_boxes.empty());
}

// A printer that takes everything; its title tells the time printed.
class AcceptingCanvas final : public PrintCanvas {
 public:
  // Each text_at call overwrites this, so it holds the last text drawn that way. text_in_box
  // discards its text and cannot disturb it.
  std::string title;
  bool begin_document() override { return true; }
  bool new_page() override { return true; }
  bool end_document() override { return true; }
  int32_t page_width() const override { return 4760; }
  int32_t page_height() const override { return 6800; }
  bool set_font(std::string_view, int, bool) override { return true; }
  int32_t text_height(std::string_view) override { return 92; }
  bool text_at(int32_t, int32_t, std::string_view text) override {
    title = text;
    return true;
  }
  bool text_in_box(const PrintRect&, std::string_view) override { return true; }
  bool fill_rect(const PrintRect&, uint32_t) override { return true; }
  bool line(int32_t, int32_t, int32_t, int32_t) override { return true; }
  std::string last_error() const override { return {}; }
};

TEST(OutputCommands, PrintoutLogsAndLetsTheWindowBreathe) {
  State s;
  test::RecordingWindow w;
  s.window = &w;
  s.clock = &fixed_time;
  // Sizes include the header column and header row: 3 x 3 is a 2 x 2 body.
  s.fields.change_table.set_size(3, 3);
  AcceptingCanvas canvas;
  ASSERT_TRUE(print_map_document(s, canvas, false));
  EXPECT_EQ(canvas.title, "Veltaro v. 0.4.2 a3 Карта изменений от 07.03.2024 09:05");
  // Skips the line that a new State starts with, leaving what the printout itself logged.
  const std::vector<std::string> log(s.fields.logtext.begin() + 1, s.fields.logtext.end());
  EXPECT_EQ(log, (std::vector<std::string>{"Печать карты изменений ч/б...", "Подготовка к печати таблицы...",
                                           "Печать...", "Готово."}));
  EXPECT_EQ(w.events_processed, 6);  // four log lines and the two explicit points
  EXPECT_TRUE(w.error_boxes.empty());
}

TEST(OutputCommands, PrintRefusalGoesToTheWindowAndTheLog) {
  State s;
  test::RecordingWindow w;
  s.window = &w;
  s.fields.change_table.set_size(2, 2);
  int dialogs = 0;
  // The callback only counts how often a printer is asked for. A count of zero shows that the
  // table is checked before any dialog would open.
  print_map(s, false, [&]() -> PrintCanvas* {
    ++dialogs;
    return nullptr;
  });
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(w.error_boxes, std::vector<std::string>{"Нет данных для печати!"});
  EXPECT_EQ(s.fields.logtext.back(), "Нет данных для печати!");
}

// A run's result shown on a 2 x 3 grid (speeds 1000, 2000; times 2, 3, 4 ms):
// cell [1, 1] changes by `change`, shown with `decimals`; n_kor or n_gaz 10.
void show_run(State& s, Method method, double change, int decimals) {
  // The axis counts must agree with the table size below: 2 speeds and 3 times plus a header each
  // way give 3 columns and 4 rows, so cell [1, 1] is 1000 rpm at 2 ms.
  Axis& a = s.axis;
  a.vpr_points[0] = 2;
  a.vpr_points[1] = 3;
  a.vpr_points[2] = 4;
  a.vpr_count = 3;
  a.ob_points[0] = 1000;
  a.ob_points[1] = 2000;
  a.ob_count = 2;
  for (MapTable* t : {&s.fields.change_table, &s.fields.petrol_table, &s.fields.gas_table}) t->set_size(3, 4);
  reset_evidence(s.evidence, 3, 4);
  MethodResult r;
  r.kor.reset(3, 4, decimals);
  r.kor.set(1, 1, change);
  const bool averages = method == method_avg_vpr || method == method_avg_map;
  CountTable& records = averages ? r.n_gaz : r.n_kor;
  records.reset(3, 4);
  records.set(1, 1, 10);
  if (averages) {
    // The petrol count differs from the gas count on purpose: a change grid that took the wrong
    // counter would report 99 instead of 10.
    r.n_benz.reset(3, 4);
    r.n_benz.set(1, 1, 99);
  }
  show_result(s, std::move(r));
  // Set after reset_evidence and show_result, as the mark of a completed run; last_change_grid
  // refuses a state where it is -1.
  s.evidence.method = method;
}

TEST(OutputCommands, ChangeGridNeedsACompletedRun) {
  State s;
  EXPECT_EQ(last_change_grid(s).failure().area<ApplyError>(), ApplyError::no_run);
  show_run(s, method_ecu, 1, 2);
  s.evidence.method = -1;  // the run stopped after its tables were shown
  EXPECT_EQ(last_change_grid(s).failure().area<ApplyError>(), ApplyError::no_run);
}

TEST(OutputCommands, ChangeGridCountsTheRecordsBehindTheChange) {
  struct Case {
    Method method;
    const char* why;
  };
  const Case cases[] = {{method_avg_vpr, "average methods: gas records"},
                        {method_avg_map, "average methods: gas records"},
                        {method_ecu, "trims: records"},
                        {method_two, "two controllers: pairs"}};
  for (const Case& c : cases) {
    State s;
    show_run(s, c.method, 1, 2);
    const ChangeGridResult g = last_change_grid(s);
    ASSERT_TRUE(g.ok()) << c.why;
    // The grid holds body cells only, so index 0 is table cell [1, 1]. Its neighbour at index 1
    // got no records and must read 0.
    EXPECT_EQ(g->records[0], 10) << c.why;
    EXPECT_EQ(g->records[1], 0) << c.why;
  }
}

TEST(OutputCommands, ChangeGridTakesNoChangeFromCellsWithoutCorrection) {
  // A cell whose records had no short-term correction keeps only the hair of
  // long-term adaptation (-0,003 %): the apply step reads it as no change.
  for (const Method method : {method_ecu, method_two}) {
    State s;
    show_run(s, method, -0.003, 2);
    ChangeGridResult g = last_change_grid(s);
    ASSERT_TRUE(g.ok()) << russian(failure_message(g.failure()));
    EXPECT_DOUBLE_EQ(g->change[0], -0.003) << "not marked: the value as computed";
    // The marks are stored column by column with headers included: column 1 times 4 rows plus row
    // 1 is index 5. The cell total on the next line has to agree with the marks.
    s.evidence.zero_trims[static_cast<size_t>(1) * 4 + 1] = 1;
    s.evidence.zero_trim_cells = 1;
    // The grid is built anew from the state, so the mark set since the first call takes effect
    // without another run.
    g = last_change_grid(s);
    ASSERT_TRUE(g.ok()) << russian(failure_message(g.failure()));
    EXPECT_EQ(g->change[0], 0);
    EXPECT_EQ(g->records[0], 10);
    // NaN stands for a missing value and never compares equal, even to itself, hence isnan.
    // Turning it into 0 would confuse "no data" with "no change".
    EXPECT_TRUE(std::isnan(g->change[1])) << "a cell without a value stays without";
  }
}

// The change applied to a map whose first coefficient sits on cell [1, 1].
AppliedPoint applied_first_point(char decimal_separator, double change, int decimals) {
  State s;
  s.decimal_separator = decimal_separator;
  show_run(s, method_two, change, decimals);
  const ChangeGridResult g = last_change_grid(s);
  EXPECT_TRUE(g.ok()) << russian(failure_message(g.failure()));
  ApplyOptions o;
  // With no minimum, the record count cannot keep the change from being applied.
  o.min_records = 0;
  // The map's speeds and times match the axes set by show_run, so its first coefficient, 1,000000,
  // meets the change in cell [1, 1].
  const Outcome<ApplyResult> r = apply_change_map("x;1000;2000\n2;1,000000;1\n3;1;1\n4;1;1\n", *g, o);
  EXPECT_TRUE(r.ok()) << russian(failure_message(r.failure()));
  // EXPECT_TRUE does not stop the function, so a failed or empty result gives a default point here
  // instead of reading a missing one.
  return !r.ok() || r->points.empty() ? AppliedPoint{} : r->points[0];
}

TEST(OutputCommands, AppliedChangeIsTheComputedValueNotTheShownText) {
  State shown;
  show_run(shown, method_two, 3.456, 1);
  EXPECT_EQ(shown.fields.change_table.cell(1, 1), "3,5");
  // The state's separator affects only the shown text. The new coefficient keeps the comma of the
  // map text in both cases.
  for (const char separator : {',', '.'}) {
    const AppliedPoint p = applied_first_point(separator, 3.456, 1);
    EXPECT_EQ(p.status, PointStatus::changed) << separator;
    EXPECT_DOUBLE_EQ(p.applied, 3.456) << separator;
    // 1,000000 * (1 + 3.456 / 100) = 1,034560. Working from the shown "3,5" would give 1,035000.
    EXPECT_EQ(p.new_text, "1,034560") << separator;
  }
}

}  // namespace
}  // namespace veltaro
