/*
 * Runs fill_points on the three texts of the fill dialog and checks the lines it puts into
 * l_vprysk. The texts are checked first, then clamped and written back with one decimal and a
 * comma, and then a single-precision running value is increased by the step until it passes the
 * maximum. A refusal leaves both the dialog texts and the list alone, while cut_short keeps the
 * lines made so far.
 */
#include "shell/fill_points.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/state.h"
#include "support/recording_window.h"

namespace veltaro {
namespace {

std::vector<std::string> series(std::initializer_list<const char*> lines) { return {lines.begin(), lines.end()}; }

TEST(FillPoints, InitialTextsGiveTwentyFiveLines) {
  State s;
  FillDialogFields d;
  EXPECT_EQ(fill_points(s, d), FillResult::filled);
  const std::vector<std::string>& lines = s.fields.l_vprysk.lines;
  // (14 - 2) / 0,5 is 24 steps, and the first value makes 25 lines. 0,5 is exact in binary, so the
  // running value meets 14 exactly and the maximum is included.
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines.front(), "2,0");
  EXPECT_EQ(lines[1], "2,5");
  EXPECT_EQ(lines.back(), "14,0");
  EXPECT_EQ(d.minimum, "2,0");
  EXPECT_EQ(d.maximum, "14,0");
  EXPECT_EQ(d.step, "0,5");
}

TEST(FillPoints, AcceptedInputs) {
  struct Case {
    const char *min, *max, *step;
    const char *shown_min, *shown_max, *shown_step;
    std::vector<std::string> lines;
  };
  // The maximum is not added when the steps miss it: from 2 by 0,4 the value after 2,8 is 3,2,
  // past 3, so the series ends at 2,8. A point is accepted as the decimal sign, but the texts come
  // back with a comma.
  const Case cases[] = {
      // Clamped after the checks: step 10, minimum 20, maximum 100.
      {"25", "150", "15", "20,0", "100,0", "10,0",
       series({"20,0", "30,0", "40,0", "50,0", "60,0", "70,0", "80,0", "90,0", "100,0"})},
      {"2", "3", "0,4", "2,0", "3,0", "0,4", series({"2,0", "2,4", "2,8"})},
      {"1.5", "2.6", "0.3", "1,5", "2,6", "0,3", series({"1,5", "1,8", "2,1", "2,4"})},
  };
  for (const Case& c : cases) {
    State s;
    // An old line that must be gone afterwards, since a fill replaces the list instead of adding
    // to it.
    s.fields.l_vprysk.lines = {"старое"};
    FillDialogFields d{c.min, c.max, c.step};
    EXPECT_EQ(fill_points(s, d), FillResult::filled) << c.min;
    EXPECT_EQ(d.minimum, c.shown_min);
    EXPECT_EQ(d.maximum, c.shown_max);
    EXPECT_EQ(d.step, c.shown_step);
    EXPECT_EQ(s.fields.l_vprysk.lines, c.lines) << c.min;
  }
}

TEST(FillPoints, RefusedInputsChangeNothing) {
  // The minimum and the step must be above zero, the maximum must exceed the minimum, and an empty
  // text is refused as well. Clamping does not rescue a value: a minimum of 0 is refused, not
  // raised.
  const FillDialogFields cases[] = {
      {"2", "2", "0,5"}, {"0", "14", "0,5"}, {"2", "14", "0"}, {"", "14", "0,5"},
      {"2", "14", ""},   {"5", "2", "1"},    {"-1", "14", "1"}, {"2", "14", "-0,5"},
  };
  for (const FillDialogFields& c : cases) {
    State s;
    test::RecordingWindow w;
    s.window = &w;
    s.fields.l_vprysk.lines = {"2,0", "3,0"};
    FillDialogFields d = c;
    EXPECT_EQ(fill_points(s, d), FillResult::refused) << c.minimum << " " << c.maximum << " " << c.step;
    EXPECT_EQ(w.error_boxes, std::vector<std::string>{"Ошибка исходных данных!"});
    EXPECT_EQ(d.minimum, c.minimum);
    EXPECT_EQ(d.maximum, c.maximum);
    EXPECT_EQ(d.step, c.step);
    EXPECT_EQ(s.fields.l_vprysk.lines, series({"2,0", "3,0"}));
    EXPECT_EQ(s.fields.logtext.size(), 1u);
  }
}

TEST(FillPoints, RunningValueDriftsWithAnInexactStep) {
  // 0,1 is not exact in single precision: ten additions from 1 land just
  // above 2, so the maximum 2,0 is left out.
  State s;
  FillDialogFields d{"1", "2", "0,1"};
  EXPECT_EQ(fill_points(s, d), FillResult::filled);
  ASSERT_EQ(s.fields.l_vprysk.lines.size(), 10u);
  EXPECT_EQ(s.fields.l_vprysk.lines.back(), "1,9");
}

TEST(FillPoints, StepThatNoLongerMovesTheValueStopsTheSeries) {
  State s;
  FillDialogFields d{"20", "100", "0,0000001"};  // 20 + 1e-7 is 20 in single precision
  EXPECT_EQ(fill_points(s, d), FillResult::cut_short);
  // Neighbouring floats near 20 are about 0,000002 apart, so the sum rounds back to 20. Without
  // the stop the loop would never reach 100.
  EXPECT_EQ(s.fields.l_vprysk.lines, series({"20,0"}));
}

TEST(FillPoints, LongSeriesRunToTheirMaximum) {
  State s;
  FillDialogFields d{"0,1", "100", "0,1"};  // the running value lands at 99,999 after 1000 lines
  EXPECT_EQ(fill_points(s, d), FillResult::filled);
  const std::vector<std::string>& lines = s.fields.l_vprysk.lines;
  ASSERT_EQ(lines.size(), 1000u);
  EXPECT_EQ(lines[254], "25,5");
  EXPECT_EQ(lines.back(), "100,0");

  d = {"0,02", "100", "0,02"};  // lines below 0,05 read "0,0"; nothing is dropped
  EXPECT_EQ(fill_points(s, d), FillResult::filled);
  // lines refers to the vector inside s, so it now shows the second fill: 100 / 0,02 = 5000 lines.
  ASSERT_EQ(lines.size(), 5000u);
  EXPECT_EQ(lines[1], "0,0");
  EXPECT_EQ(lines.back(), "100,0");
}

TEST(FillPoints, SeriesOfMillionsOfLinesIsBounded) {
  State s;
  FillDialogFields d{"0,0000001", "100", "0,0000001"};
  EXPECT_EQ(fill_points(s, d), FillResult::cut_short);
  EXPECT_EQ(s.fields.l_vprysk.lines.size(), static_cast<size_t>(FILL_MAX_LINES));
  EXPECT_EQ(s.fields.l_vprysk.lines.back(), "0,0");
}

}  // namespace
}  // namespace veltaro
