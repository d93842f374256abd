/*
 * Checks how setup_axes turns the text fields of a State into injection time points, speed points,
 * tolerances and emptied, labelled tables, and how s_vpryskChange fills the point list that
 * setup_axes then reads. Each test sets fields, runs one or both, and looks at the axis,
 * calc_error, the log and the boxes caught by RecordingWindow. With true as second argument the
 * points are checked in order, injection time before speed, and the first error stops the setup
 * before the later steps. With false nothing is refused.
 */
#include "shell/axis_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/state.h"
#include "support/recording_window.h"

namespace veltaro {
namespace {

using Lines = std::vector<std::string>;

// Only the first vpr_count entries belong to the axis, so the rest of the array is left out of
// comparisons.
std::vector<float> vpr_points(const State& s) {
  return {s.axis.vpr_points.begin(), s.axis.vpr_points.begin() + s.axis.vpr_count};
}
std::vector<int32_t> ob_points(const State& s) {
  return {s.axis.ob_points.begin(), s.axis.ob_points.begin() + s.axis.ob_count};
}

TEST(SetupAxes, PointsThatAreNotPositiveAreSkipped) {
  State s;
  // Empty text, a word, zero and a negative number all drop out without an error, which leaves 3
  // and 4. A new State already has one log entry, so the first line of the setup is at index 1.
  s.fields.l_vprysk.lines = {"3", "", "abc", "0", "-1", "4"};
  setup_axes(s, true);
  EXPECT_EQ(s.calc_error, 0);
  EXPECT_EQ(vpr_points(s), (std::vector<float>{3, 4}));
  EXPECT_EQ(s.fields.logtext[1], "Точки времени впрыска: 3,0 4,0 ");
  EXPECT_EQ(s.fields.logtext[2], "Точки оборотов: 500 1000 1500 2000 2500 3000 3500 4000 4500 ");
}

TEST(SetupAxes, PointsAreWrittenWithTheStatesSeparator) {
  State s;
  s.decimal_separator = '.';
  // Both separators are understood on input whatever the state uses; only the output follows
  // decimal_separator. Texts are rounded to one decimal: 2,24 gives 2.2 and 2.76 gives 2.8.
  s.fields.l_vprysk.lines = {"2,24", "2.76"};
  setup_axes(s, true);
  EXPECT_EQ(s.fields.logtext[1], "Точки времени впрыска: 2.2 2.8 ");
  EXPECT_EQ(s.fields.change_table.cell(0, 1), "2.2");
}

TEST(SetupAxes, AtMost255PointsAreTaken) {
  State s;
  s.fields.l_vprysk.lines.clear();
  // Points 256 to 300 are dropped without an error. The table gets 256 rows: 255 points and the
  // row of speed labels.
  for (int k = 1; k <= 300; ++k) s.fields.l_vprysk.lines.push_back(std::to_string(k));
  setup_axes(s, true);
  ASSERT_EQ(s.axis.vpr_count, 255);
  EXPECT_EQ(s.axis.vpr_points[0], 1.0f);
  EXPECT_EQ(s.axis.vpr_points[254], 255.0f);
  EXPECT_EQ(s.fields.change_table.row_count(), 256);
}

struct PointCheckCase {
  Lines lines;
  const char* error;  // nullptr: accepted
};

TEST(SetupAxes, StrictChecksOfTheInjectionTimePoints) {
  // At least two positive points must remain, and none may be smaller than the one before it. In
  // the third case 2,5 follows 3; in the last one 0 and -2 are skipped first, so only the 5 is
  // left to count.
  const PointCheckCase cases[] = {
      {{"2", "2", "3"}, nullptr},  // equal neighbours are accepted
      {{"3", "2"}, "Ошибка в данных времени впрыска!"},
      {{"2", "3", "2,5", "4"}, "Ошибка в данных времени впрыска!"},
      {{"2,5"}, "Слишком мало точек времени впрыска."},
      {{}, "Слишком мало точек времени впрыска."},
      {{"0", "-2", "5"}, "Слишком мало точек времени впрыска."},
  };
  for (const auto& c : cases) {
    State s;
    test::RecordingWindow w;
    s.window = &w;
    s.fields.l_vprysk.lines = c.lines;
    // A marker that a rebuild of the tables would wipe out.
    s.fields.petrol_table.set_cell(1, 1, "old");
    setup_axes(s, true);
    if (!c.error) {
      EXPECT_EQ(s.calc_error, 0);
      EXPECT_TRUE(w.error_boxes.empty());
      continue;
    }
    EXPECT_EQ(s.calc_error, 1) << c.error;
    ASSERT_EQ(w.error_boxes.size(), 1u);
    EXPECT_EQ(w.error_boxes[0], c.error);
    // The log line has the prefix "Ошибка: ", the error box shows the bare text.
    EXPECT_EQ(s.fields.logtext.back(), std::string("Ошибка: ") + c.error);
    // Stopped before the speed points: none made, tables untouched.
    EXPECT_EQ(s.axis.ob_count, 0);
    EXPECT_EQ(s.fields.petrol_table.cell(1, 1), "old");
    EXPECT_EQ(s.fields.change_table.col_count(), 2);
  }
}

struct SpeedCase {
  const char* ob_min;
  const char* ob_max;
  const char* ob_step;
  bool fails;
  int32_t first, last, count;  // points when accepted
};

TEST(SetupAxes, SpeedPointsClampsAndChecks) {
  // Points start at ob_min and grow by ob_step until one reaches or passes the limit. With
  // 500/4600/500 the point 4500 is still below 4600, so 5000 is added; with 100/20000/5000 the
  // limit becomes 10000 and the points are 100, 5100 and 10100.
  const SpeedCase cases[] = {
      {"500", "4500", "500", false, 500, 4500, 9},       // the initial values
      {"500", "4600", "500", false, 500, 5000, 10},      // the last point may pass the limit
      {"4500", "4500", "500", false, 4500, 4500, 1},     // first point at the limit
      {"100", "10000", "1", false, 100, 354, 255},       // at most 255 points
      {"100", "20000", "5000", false, 100, 10100, 3},    // limit taken as 10000
      {"1000", "1003", "0", false, 1000, 1003, 4},       // step 0 taken as 1
      {"1000", "1003", "-7", false, 1000, 1003, 4},      // so is a negative step
      {"100", "4500", "3 000", false, 100, 6100, 3},     // "3 000" reads as 3000
      {"50", "4500", "500", true, 0, 0, 0},              // first point below 100
      {"0", "4500", "500", true, 0, 0, 0},               // 0 becomes 1, still below 100
      {"5000", "4500", "500", true, 0, 0, 0},            // first point above the limit
      {"500", "20000000", "500", false, 500, 10000, 20}, // limit clamp again
  };
  for (const auto& c : cases) {
    State s;
    // Two valid injection time points, without which the strict setup would stop before it came to
    // the speeds.
    s.fields.l_vprysk.lines = {"2", "3"};
    s.fields.ob_min = c.ob_min;
    s.fields.ob_max = c.ob_max;
    s.fields.ob_step = c.ob_step;
    setup_axes(s, true);
    const std::string where = std::string(c.ob_min) + "/" + c.ob_max + "/" + c.ob_step;
    if (c.fails) {
      EXPECT_EQ(s.calc_error, 1) << where;
      EXPECT_EQ(s.fields.logtext.back(), "Ошибка: Ошибка настройки оборотов!") << where;
      // The first speed point is already counted when the check refuses it, unlike a refusal of
      // the injection times, which leaves ob_count at 0.
      EXPECT_EQ(s.axis.ob_count, 1) << where;
      continue;
    }
    EXPECT_EQ(s.calc_error, 0) << where;
    ASSERT_EQ(s.axis.ob_count, c.count) << where;
    EXPECT_EQ(s.axis.ob_points[0], c.first) << where;
    EXPECT_EQ(s.axis.ob_points[c.count - 1], c.last) << where;
    for (int j = 1; j < c.count; ++j) EXPECT_LT(s.axis.ob_points[j - 1], s.axis.ob_points[j]) << where;
  }
}

TEST(SetupAxes, AHugeStepDoesNotWrapToANegativePoint) {
  State s;
  s.fields.l_vprysk.lines = {"2", "3"};
  s.fields.ob_min = "500";
  // 500 plus this step does not fit in int32_t. The second point is held at the largest value, and
  // as it lies past the limit it is also the last.
  s.fields.ob_step = "2147483647";
  setup_axes(s, true);
  EXPECT_EQ(ob_points(s), (std::vector<int32_t>{500, 2147483647}));
}

struct ToleranceCase {
  const char* text;
  float as_float;
  uint16_t as_speed;
};

TEST(SetupAxes, TolerancesAreReadWithoutRangeChecks) {
  // The same text is read as a float for injection time and MAP, but as a 16-bit unsigned number
  // for speed. There "0,05" gives 5, as if the comma were absent, -100 wraps to 65536 - 100 =
  // 65436, and 70000 to 70000 - 65536 = 4464.
  const ToleranceCase cases[] = {
      {"0,05", 0.05f, 5}, {"100", 100.0f, 100}, {"-100", -100.0f, 65436}, {"70000", 70000.0f, 4464}, {"", 0, 0},
  };
  for (const auto& c : cases) {
    State s;
    s.fields.l_vprysk.lines = {"2", "3"};
    s.fields.dm_vprysk = s.fields.dp_vprysk = s.fields.dm_map = s.fields.dp_map = c.text;
    s.fields.dm_oboroty = s.fields.dp_oboroty = c.text;
    setup_axes(s, true);
    EXPECT_EQ(s.axis.vpr_delta_minus, c.as_float) << c.text;
    EXPECT_EQ(s.axis.vpr_delta_plus, c.as_float) << c.text;
    EXPECT_EQ(s.axis.map_delta_minus, c.as_float) << c.text;
    EXPECT_EQ(s.axis.map_delta_plus, c.as_float) << c.text;
    EXPECT_EQ(s.axis.ob_delta_minus, c.as_speed) << c.text;
    EXPECT_EQ(s.axis.ob_delta_plus, c.as_speed) << c.text;
  }
}

TEST(SetupAxes, AStoppedSetupKeepsTheTolerances) {
  State s;
  s.fields.l_vprysk.lines = {"2", "3"};
  setup_axes(s, true);
  s.fields.dm_vprysk = "1";
  // A first point below 100 stops the second setup. The new "1" in dm_vprysk is therefore not
  // taken over, and 0.05 from the first run stays: tolerances are stored only after the speed
  // checks pass.
  s.fields.ob_min = "50";
  setup_axes(s, true);
  EXPECT_EQ(s.axis.vpr_delta_minus, 0.05f);
}

TEST(SetupAxes, TablesAreEmptiedSizedAndLabelled) {
  State s;
  s.fields.l_vprysk.lines = {"2", "2,26", "10"};
  s.fields.ob_min = "800";
  s.fields.ob_max = "1600";
  s.fields.ob_step = "400";
  // A wrong size and stale cells, to show that the setup resizes and clears instead of adding to
  // what is there.
  s.fields.change_table.set_size(5, 5);
  s.fields.change_table.set_cell(1, 1, "12,50");
  s.fields.gas_table.set_cell(0, 0, "x");
  setup_axes(s, true);
  for (const MapTable* t : {&s.fields.change_table, &s.fields.petrol_table, &s.fields.gas_table}) {
    // Three points on each axis plus the label column and the label row. Labels are rounded like
    // the log texts, so 2,26 stands as "2,3".
    ASSERT_EQ(t->col_count(), 4);
    ASSERT_EQ(t->row_count(), 4);
    EXPECT_EQ(t->cell(1, 0), "800");
    EXPECT_EQ(t->cell(2, 0), "1200");
    EXPECT_EQ(t->cell(3, 0), "1600");
    EXPECT_EQ(t->cell(0, 1), "2,0");
    EXPECT_EQ(t->cell(0, 2), "2,3");
    EXPECT_EQ(t->cell(0, 3), "10,0");
    for (int c = 1; c < 4; ++c)
      for (int r = 1; r < 4; ++r) EXPECT_EQ(t->cell(c, r), "");
  }
  // Only the change map has the menu text in its corner; the stale "x" in the gas table's corner
  // is cleared.
  EXPECT_EQ(s.fields.change_table.cell(0, 0), "[Меню]");
  EXPECT_EQ(s.fields.petrol_table.cell(0, 0), "");
  EXPECT_EQ(s.fields.gas_table.cell(0, 0), "");
}

TEST(SetupAxes, SilentSetupChecksNothingAndAlwaysRebuildsTheTables) {
  State s;
  test::RecordingWindow w;
  s.window = &w;
  // One injection time point and a first speed above the limit of 4500 would each be refused by
  // the strict setup. Here both pass, and the speed axis is the single point 5000.
  s.fields.l_vprysk.lines = {"3"};
  s.fields.ob_min = "5000";
  s.fields.change_table.set_cell(1, 1, "old");
  setup_axes(s, false);
  EXPECT_EQ(s.calc_error, 0);
  EXPECT_TRUE(w.error_boxes.empty());
  // Only the injection-time line is logged in the silent mode.
  ASSERT_EQ(s.fields.logtext.size(), 2u);
  EXPECT_EQ(s.fields.logtext[1], "Точки времени впрыска: 3,0 ");
  EXPECT_EQ(ob_points(s), (std::vector<int32_t>{5000}));
  EXPECT_EQ(s.fields.change_table.col_count(), 2);
  EXPECT_EQ(s.fields.change_table.row_count(), 2);
  EXPECT_EQ(s.fields.change_table.cell(1, 1), "");
  EXPECT_EQ(s.fields.change_table.cell(0, 1), "3,0");

  // Falling points are kept in the order given, neither sorted nor refused, and the table grows to
  // three rows.
  s.fields.l_vprysk.lines = {"3", "2"};
  setup_axes(s, false);
  EXPECT_EQ(vpr_points(s), (std::vector<float>{3, 2}));
  EXPECT_EQ(s.fields.change_table.row_count(), 3);
}

struct PresetCase {
  int item;
  size_t lines;
  const char* first;
  const char* second;
  const char* last;
  bool editable;
};

TEST(PresetHandler, FillsThePointListForEachItem) {
  const PresetCase cases[] = {
      {1, 12, "2,0", "2,5", "18,0", false},
      {2, 17, "2,0", "2,5", "10,0", false},
      {3, 33, "2,0", "2,5", "18,0", false},
  };
  for (const auto& c : cases) {
    State s;
    test::RecordingWindow w;
    s.window = &w;
    // Starts with a foreign point in an editable list, so a preset has to replace the lines and
    // also lock the list.
    s.fields.l_vprysk = {{"7"}, true};
    s.fields.s_vprysk.index = c.item;
    s_vpryskChange(s);
    const auto& lines = s.fields.l_vprysk.lines;
    ASSERT_EQ(lines.size(), c.lines) << c.item;
    EXPECT_EQ(lines[0], c.first);
    EXPECT_EQ(lines[1], c.second);
    EXPECT_EQ(lines.back(), c.last);
    EXPECT_EQ(s.fields.l_vprysk.editable, c.editable);
    EXPECT_EQ(w.fill_dialogs_shown, 0);
  }
  State s;
  s.fields.s_vprysk.index = 1;
  s_vpryskChange(s);
  // The list of item 1 is pinned in full because its steps are uneven: 0,5 at first, then 1, 1,5
  // and 2.
  EXPECT_EQ(s.fields.l_vprysk.lines, (Lines{"2,0", "2,5", "3,0", "3,5", "4,5", "6,0", "8,0", "10,0", "12,0",
                                             "14,0", "16,0", "18,0"}));
}

TEST(PresetHandler, PresetsUseTheStatesSeparatorExceptTheFixedList) {
  State s;
  s.decimal_separator = '.';
  s.fields.s_vprysk.index = 2;
  s_vpryskChange(s);
  EXPECT_EQ(s.fields.l_vprysk.lines[1], "2.5");
  // Item 1 keeps its commas even when the state uses a point, while item 2 is written with the
  // state's separator. setup_axes reads either form.
  s.fields.s_vprysk.index = 1;
  s_vpryskChange(s);
  EXPECT_EQ(s.fields.l_vprysk.lines[1], "2,5");
}

TEST(PresetHandler, ManualItemKeepsThePointsAndShowsTheFillDialog) {
  State s;
  test::RecordingWindow w;
  s.window = &w;
  s.fields.l_vprysk.lines = {"2,2", "3,3"};
  // Item 0 is the manual choice: the handler leaves the lines alone, makes the list editable and
  // opens the fill dialog once.
  s.fields.s_vprysk.index = 0;
  s_vpryskChange(s);
  EXPECT_EQ(s.fields.l_vprysk.lines, (Lines{"2,2", "3,3"}));
  EXPECT_TRUE(s.fields.l_vprysk.editable);
  EXPECT_EQ(w.fill_dialogs_shown, 1);
}

TEST(PresetHandler, TheInitialPresetGivesTheAxisOfATypicalRun) {
  State s;
  // The handler runs on the untouched initial index, then its list feeds the setup. The 17
  // injection times and 9 speeds, each with a label line, give 10 columns and 18 rows.
  s_vpryskChange(s);
  setup_axes(s, true);
  EXPECT_EQ(s.axis.vpr_count, 17);
  EXPECT_EQ(s.axis.ob_count, 9);
  EXPECT_EQ(s.fields.change_table.col_count(), 10);
  EXPECT_EQ(s.fields.change_table.row_count(), 18);
}

}  // namespace
}  // namespace veltaro
