// The change map turned into multiplier-curve edits, worked by hand on a small
// grid: injection-time rows 2, 3, 4, 5 ms by speed columns 1000, 2000 rpm.
#include "output/apply_curve.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace veltaro {
namespace {

// The failure's own code (none when there is none) and its Russian message.
template <typename T>
CurveError error_of(const Outcome<T>& r) {
  // r depends on T, so area needs the word template before it; without it the angle bracket would
  // be parsed as less-than.
  return r.ok() ? CurveError::none : r.failure().template area<CurveError>();
}
template <typename T>
std::string message_of(const Outcome<T>& r) {
  return r.ok() ? std::string() : russian(failure_message(r.failure()));
}


// A cell without a value. NaN is unequal even to itself, so such cells have to be told by
// std::isnan and not by ==.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

//            1000     2000      record-weighted row mean
//   2 ms:   10 (3)   -5 (1)     (30 - 5) / 4 = 6,25
//   3 ms:    4 (2)    - (0)     4
//   4 ms:   20 (1)    2 (9)     (20 + 18) / 10 = 3,8
//   5 ms:    - (0)    - (0)     none
ChangeGrid hand_grid() {
  ChangeGrid g;
  g.times = {2, 3, 4, 5};
  g.speeds = {1000, 2000};
  // Row by row: the cell of time t and speed s is at t * 2 + s, so the 20 of 4 ms at 1000 rpm is
  // at index 4. The records below use the same order.
  g.change = {10, -5, 4, kNone, 20, 2, kNone, kNone};
  g.records = {3, 1, 2, 0, 1, 9, 0, 0};
  return g;
}

// The whole change on every cell with a value: the tests name the minimum of
// records they use rather than lean on ApplyOptions' default.
ApplyOptions every_record() {
  ApplyOptions o;
  o.min_records = 0;
  return o;
}

struct ChangeCase {
  const char* rule;
  double time;
  int32_t min_records;
  CurveStatus status;
  // In percent; 0 whenever status is not changed.
  double change;
  // Summed over the cells that took part, in both rows: at 2,5 ms 4 + 2 = 6. A cell that drops out
  // brings none, so 2 ms with a minimum of 2 gives 3.
  int32_t records;
};

// Between rows the two row means are mixed by distance: 3,25 ms takes 0,75 x 4 + 0,25 x 3,8 =
// 3,95. If one row has no usable cell, the other stands alone and undiluted: 4,5 ms gives 3,8, not
// 1,9. Nearer the row that drops out there is no change, and that row sets the reason: few_records
// at 3,25 ms with a minimum of 4, no_value_near at 4,75 ms.
const ChangeCase kChanges[] = {
    {"on a row: that row alone, weighted by records", 2, 0, CurveStatus::changed, 6.25, 4},
    {"on a row with a \"-\" cell: the others", 3, 0, CurveStatus::changed, 4, 2},
    {"on the last row", 4, 0, CurveStatus::changed, 3.8, 10},
    {"halfway between two rows: the mean of their means", 2.5, 0, CurveStatus::changed, 5.125, 6},
    {"a quarter of the way: linear between the rows", 3.25, 0, CurveStatus::changed, 3.95, 12},
    {"between a row and a row without values: the row alone", 4.5, 0, CurveStatus::changed, 3.8, 10},
    {"on a row without values", 5, 0, CurveStatus::no_value, 0, 0},
    {"below the first row", 1.99, 0, CurveStatus::outside_grid, 0, 0},
    {"past the last row", 5.01, 0, CurveStatus::outside_grid, 0, 0},
    {"a cell on too few records drops out", 2, 2, CurveStatus::changed, 10, 3},
    {"a minimum met exactly keeps the cell", 3, 2, CurveStatus::changed, 4, 2},
    {"only cells on too few records: no change", 2, 4, CurveStatus::few_records, 0, 0},
    {"too few records in both rows around", 2.5, 4, CurveStatus::few_records, 0, 0},
    {"too few records in one row: the other alone", 3.5, 4, CurveStatus::changed, 2, 9},
    // The row with values must carry at least half of the weight.
    {"a quarter of the way to a row without values: the row alone", 4.25, 0, CurveStatus::changed, 3.8, 10},
    {"nearer a row without values than the row with them", 4.75, 0, CurveStatus::no_value_near, 0, 0},
    {"nearer a row on too few records than the row with values", 3.25, 4, CurveStatus::few_records, 0, 0},
    // Row 4 keeps the 2 on 9 records (the 20 on 1 drops out); row 5 has no value.
    {"nearer a row without values, a cell of the other dropped", 4.75, 2, CurveStatus::no_value_near, 0, 0},
};

TEST(ApplyCurve, TheChangeAtAnInjectionTime) {
  const ChangeGrid grid = hand_grid();
  for (const ChangeCase& c : kChanges) {
    const CurveChange got = curve_change_at(grid, c.time, c.min_records);
    EXPECT_EQ(got.status, c.status) << c.rule;
    // Near, not equal: means such as 3,8 have no exact binary form, and the mixing adds rounding.
    EXPECT_NEAR(got.change, c.change, 1e-12) << c.rule;
    EXPECT_EQ(got.records, c.records) << c.rule;
  }
}

TEST(ApplyCurve, TheRunsFloatRowsAreTheCurvesTimes) {
  // Rows 1,9, 2,4 and 2,9 ms as the run keeps them (floats), one cell with a
  // value: +5 at 2,4 ms on 4 records.
  ChangeGrid grid;
  // 1.9f is just below 1.9, 2.4f and 2.9f just above. Compared exactly, 1.9 and 2.9 would fall
  // between rows and give no_value_near instead of no_value, and 2.15 would lie 0.49999993 of the
  // way to 2.4 and miss the half it needs. Times within float rounding have to count as equal.
  grid.times = {1.9f, 2.4f, 2.9f};
  grid.speeds = {200, 700, 1200};
  grid.change = {kNone, kNone, kNone, kNone, 5, kNone, kNone, kNone, kNone};
  grid.records = {0, 0, 0, 0, 4, 0, 0, 0, 0};
  // 2.0 is a fifth of the way from 1.9 to 2.4, too far from the one value; 2.15 is halfway and
  // takes the whole 5, not half of it.
  const struct {
    double time;
    CurveStatus status;
    double change;
  } cases[] = {{1.9, CurveStatus::no_value, 0},        {2.0, CurveStatus::no_value_near, 0},
               {2.15, CurveStatus::changed, 5},        {2.4, CurveStatus::changed, 5},
               {2.9, CurveStatus::no_value, 0}};
  for (const auto& c : cases) {
    const CurveChange got = curve_change_at(grid, c.time, 3);
    EXPECT_EQ(got.status, c.status) << c.time;
    EXPECT_NEAR(got.change, c.change, 1e-9) << c.time;
  }
  // This leans on the default options: 1,050 comes out because they pass the change whole and
  // accept a cell on 4 records.
  const Outcome<CurveResult> r = apply_change_to_curve("1,9\t1,000\n2,0\t1,000\n2,15\t1,000\n2,4\t1,000\n2,9\t1,000\n",
                                              grid, ApplyOptions{});
  ASSERT_TRUE(r.ok()) << message_of(r);
  EXPECT_EQ(r->text, "1,9\t1,000\n2,0\t1,000\n2,15\t1,050\n2,4\t1,050\n2,9\t1,000\n");
  EXPECT_EQ(r->counts.no_value_near, 1);
  EXPECT_EQ(russian_lines(curve_report_lines(*r, 3)), (std::vector<std::string>{"Точек без изменения, нет значений: 2",
                                                                "Точек без изменения, нет значений вокруг: 1"}));
  EXPECT_NE(format_curve_table(*r, ',').find("\n2,0\t1,000\t-\t-\t1,000\t-\tнет значений вокруг\n"),
            std::string::npos);
}

TEST(ApplyCurve, WithoutRecordCountsEveryValueWeighsOneAndNoMinimumApplies) {
  ChangeGrid grid = hand_grid();
  // Empty means the counts are unknown, not 0, so a minimum of 1000 leaves the cells in. 4 ms is
  // then (20 + 2) / 2 = 11 rather than 3,8, and 3,5 ms (4 + 11) / 2 = 7,5.
  grid.records.clear();
  const struct {
    double time, change;
  } cases[] = {{2, 2.5}, {3, 4}, {4, 11}, {3.5, 7.5}};
  for (const auto& c : cases) {
    const CurveChange got = curve_change_at(grid, c.time, 1000);
    EXPECT_EQ(got.status, CurveStatus::changed) << c.time;
    EXPECT_DOUBLE_EQ(got.change, c.change) << c.time;
    EXPECT_EQ(got.records, 0) << c.time;
  }
}

// TAB, CR LF, a blank line at the end; multipliers with 3, 2 and 1 decimals
// and both marks; a point below, on a row without values and past the grid.
const std::string kCurve =
    "1,5\t1,650\r\n"
    "2\t1,60\r\n"
    "2,5\t1,55\r\n"
    "3\t1.5\r\n"
    "4,5\t1,2\r\n"
    "5\t1,30\r\n"
    "6\t1,21\r\n"
    "\r\n";

struct ApplyCase {
  const char* rule;
  // Share of the change to use, taken before the limit.
  double fraction;
  // Largest change in percent: nullopt for no limit, while 0 is a limit that lets no change
  // through.
  std::optional<double> limit;
  int32_t min_records;
  const char* text;
  // Given as changed, limited, no_value, few_records, outside_grid. A limited point counts as
  // changed too, and so does one whose multiplier rounds back to its old text, such as 1,2 x 1,038
  // = 1,2456, written 1,2.
  CurveCounts counts;
};

// 1,60 x 1,0625 = 1,70; 1,55 x 1,05125 = 1,629; 1,5 x 1,04 = 1,56; 1,2 x 1,038 = 1,2456.
const ApplyCase kApplied[] = {
    {"the whole change; each multiplier keeps its decimals and mark", 1, std::nullopt, 0,
     "1,5\t1,650\r\n2\t1,70\r\n2,5\t1,63\r\n3\t1.6\r\n4,5\t1,2\r\n5\t1,30\r\n6\t1,21\r\n\r\n",
     {4, 0, 1, 0, 2}},
    // 6,25 / 2 = 3,125 -> 2; 5,125 / 2 -> 2; 4 / 2 = 2 (not past the limit); 3,8 / 2 = 1,9.
    {"half the change, within 2 %", 0.5, 2, 0,
     "1,5\t1,650\r\n2\t1,63\r\n2,5\t1,58\r\n3\t1.5\r\n4,5\t1,2\r\n5\t1,30\r\n6\t1,21\r\n\r\n",
     {4, 2, 1, 0, 2}},
    // Only 2 (9 records) at 4 ms is left: +2 % at 4,5 ms, 1,224.
    {"a minimum of 4 records", 1, std::nullopt, 4,
     "1,5\t1,650\r\n2\t1,60\r\n2,5\t1,55\r\n3\t1.5\r\n4,5\t1,2\r\n5\t1,30\r\n6\t1,21\r\n\r\n",
     {1, 0, 1, 3, 2}},
    {"a limit of 0 changes nothing", 1, 0, 0,
     "1,5\t1,650\r\n2\t1,60\r\n2,5\t1,55\r\n3\t1.5\r\n4,5\t1,2\r\n5\t1,30\r\n6\t1,21\r\n\r\n",
     {4, 4, 1, 0, 2}},
};

TEST(ApplyCurve, FractionLimitAndMinimumOnAPastedCurve) {
  for (const ApplyCase& c : kApplied) {
    ApplyOptions options = every_record();
    options.fraction = c.fraction;
    options.limit = c.limit;
    options.min_records = c.min_records;
    const Outcome<CurveResult> r = apply_change_to_curve(kCurve, hand_grid(), options);
    ASSERT_TRUE(r.ok()) << c.rule << ": " << message_of(r);
    // The whole text is compared, so times, decimal marks, CR LF and the closing blank line are
    // held as well as the multipliers.
    EXPECT_EQ(r->text, c.text) << c.rule;
    EXPECT_EQ(r->counts.changed, c.counts.changed) << c.rule;
    EXPECT_EQ(r->counts.limited, c.counts.limited) << c.rule;
    EXPECT_EQ(r->counts.no_value, c.counts.no_value) << c.rule;
    EXPECT_EQ(r->counts.few_records, c.counts.few_records) << c.rule;
    EXPECT_EQ(r->counts.outside_grid, c.counts.outside_grid) << c.rule;
  }
}

TEST(ApplyCurve, EveryPointTellsWhatHappenedToIt) {
  ApplyOptions options = every_record();
  options.fraction = 0.5;
  options.limit = 2;
  const Outcome<CurveResult> r = apply_change_to_curve(kCurve, hand_grid(), options);
  ASSERT_TRUE(r.ok()) << message_of(r);
  // Seven points from eight lines: the blank line at the end is no point.
  ASSERT_EQ(r->points.size(), 7u);
  const CurvePointResult& p = r->points[1];
  EXPECT_EQ(p.line, 2);
  EXPECT_EQ(p.time_text, "2");
  EXPECT_DOUBLE_EQ(p.old_multiplier, 1.6);
  // change is the grid's full value; applied is what is left after the fraction and the limit:
  // 6,25 x 0,5 = 3,125, cut to 2.
  EXPECT_DOUBLE_EQ(p.change, 6.25);
  EXPECT_DOUBLE_EQ(p.applied, 2);
  // Kept unrounded, 1,632; rounding to the two decimals of "1,60" happens in the text, 1,63 in the
  // table below.
  EXPECT_DOUBLE_EQ(p.new_multiplier, 1.6 * 1.02);
  EXPECT_EQ(p.records, 4);
  EXPECT_TRUE(p.limited);
  EXPECT_EQ(r->points[0].status, CurveStatus::outside_grid);
  // A point without a change keeps its characters as they were pasted, trailing zero included.
  EXPECT_EQ(r->points[0].new_text, "1,650");
  // 5,125 is an exact half: format_fixed writes the even neighbour.
  EXPECT_EQ(format_curve_table(*r, ','),
            "Время, мс\tБыло\tИзменение, %\tПрименено, %\tСтало\tЗаписей\tСостояние\n"
            "1,5\t1,650\t-\t-\t1,650\t-\tвне сетки расчёта\n"
            "2\t1,60\t6,25\t2,00\t1,63\t4\tизменён, достигнут предел\n"
            "2,5\t1,55\t5,12\t2,00\t1,58\t6\tизменён, достигнут предел\n"
            "3\t1.5\t4,00\t2,00\t1.5\t2\tизменён\n"
            "4,5\t1,2\t3,80\t1,90\t1,2\t10\tизменён\n"
            "5\t1,30\t-\t-\t1,30\t-\tнет значений\n"
            "6\t1,21\t-\t-\t1,21\t-\tвне сетки расчёта\n");
}

TEST(ApplyCurve, ReportLinesNameEveryReasonWithPoints) {
  ApplyOptions options;
  options.limit = 5;
  options.min_records = 3;
  // The -5 on 1 record and the whole 3 ms row drop out: 2 and 2,5 ms take the
  // +10 of 2 ms, cut to 5; 3 ms keeps its multiplier; 4,5 ms takes +2.
  const Outcome<CurveResult> r = apply_change_to_curve(kCurve, hand_grid(), options);
  ASSERT_TRUE(r.ok()) << message_of(r);
  // A reason with no points gets no line, so nothing is said here of no_value_near.
  EXPECT_EQ(russian_lines(curve_report_lines(*r, options.min_records)),
            (std::vector<std::string>{"Точек без изменения, нет значений: 1",
                                      "Точек без изменения, мало записей (меньше 3): 1",
                                      "Точек без изменения, вне сетки расчёта: 2",
                                      "Точек, где изменение ограничено пределом: 2"}));
  // Both points take their change in full, so there is nothing to report, even though "1" has no
  // decimals and rounds back to "1".
  EXPECT_TRUE(curve_report_lines(*apply_change_to_curve("2\t1\n3\t1\n", hand_grid(), every_record()), 0).empty());
}

TEST(ApplyCurve, SeparatorsBlanksAndLineEndsAreCopiedAsWritten) {
  // ';' wins over blanks beside it, and a mixed run of blanks and TABs is one separator, reported
  // as ' '. The byte-order mark stands in a literal of its own, because a hex escape takes in all
  // hex digits that follow and would swallow the '2' of the time.
  const struct {
    const char* rule;
    const char* in;
    const char* out;
    char separator;
  } cases[] = {
      {"';' with blanks around the fields", "2 ; 1,60\n3 ;1,00 \n", "2 ; 1,70\n3 ;1,04 \n", ';'},
      {"runs of blanks, no line end after the last", "  2   1,60\n3\t \t1,00", "  2   1,70\n3\t \t1,04", ' '},
      {"TAB, a time written with '.'", "2.0\t1,60\n3.00\t1\n", "2.0\t1,70\n3.00\t1\n", '\t'},
      {"a byte-order mark first", "\xEF\xBB\xBF" "2\t1,60\n3\t1\n", "\xEF\xBB\xBF" "2\t1,70\n3\t1\n", '\t'},
      {"blank lines at the end kept", "2;1.600\r\n3;1.000\r\n \r\n\t\r\n", "2;1.700\r\n3;1.040\r\n \r\n\t\r\n", ';'},
  };
  for (const auto& c : cases) {
    const Outcome<CurveResult> r = apply_change_to_curve(c.in, hand_grid(), every_record());
    ASSERT_TRUE(r.ok()) << c.rule << ": " << message_of(r);
    EXPECT_EQ(r->text, c.out) << c.rule;
    EXPECT_EQ(r->curve.separator, c.separator) << c.rule;
  }
}

std::string points(int n) {
  std::string s;
  // Times 0, 1, 2 and so on rise strictly, so the number of lines is all that can be refused.
  for (int i = 0; i < n; ++i) s += std::to_string(i) + "\t1,5\n";
  return s;
}

TEST(ApplyCurve, ACurveItCannotUseIsRefusedWithTheLineAndTheReason) {
  // A TAB at the end of a line opens a third, empty field. Blank lines pass after the last point
  // but not between points, and a caption line is refused, not skipped.
  const struct {
    const char* rule;
    std::string text;
    CurveError type;
    // Counted from 1; 0 when the error is of the curve as a whole.
    int line;
    const char* message;
  } cases[] = {
      {"nothing", "", CurveError::too_few_points, 0, "В кривой меньше двух точек: нужно от 2 до 30."},
      {"one point", "2\t1,6\n\n", CurveError::too_few_points, 0, "В кривой меньше двух точек: нужно от 2 до 30."},
      {"31 points", points(31), CurveError::too_many_points, 31, "Строка 31: в кривой больше 30 точек."},
      {"a time not above the one before", "2\t1\n3\t1\n3\t1\n", CurveError::times_not_increasing, 3,
       "Строка 3: время впрыска не возрастает."},
      {"a time going down", "2\t1\n1,5\t1\n", CurveError::times_not_increasing, 2,
       "Строка 2: время впрыска не возрастает."},
      {"a time that is not a number", "2\t1\nx\t1\n", CurveError::not_a_number, 2,
       "Строка 2: время впрыска - не число: \"x\"."},
      {"a multiplier that is not a number", "2\t1\n3\t1,2,3\n", CurveError::not_a_number, 2,
       "Строка 2: множитель - не число: \"1,2,3\"."},
      {"a caption line", "мс\tмножитель\n2\t1\n3\t1\n", CurveError::not_a_number, 1,
       "Строка 1: время впрыска - не число: \"мс\"."},
      {"3 fields", "2;1;7\n3;1\n", CurveError::field_count, 1,
       "Строка 1: полей 3, а нужно 2: время впрыска и множитель."},
      {"3 fields between blanks", "2 1\n3 1 7\n", CurveError::field_count, 2,
       "Строка 2: полей 3, а нужно 2: время впрыска и множитель."},
      {"a trailing TAB", "2\t1\t\n3\t1\n", CurveError::field_count, 1,
       "Строка 1: полей 3, а нужно 2: время впрыска и множитель."},
      {"1 field", "2\t1\n3\n", CurveError::field_count, 2,
       "Строка 2: полей 1, а нужно 2: время впрыска и множитель."},
      {"a blank line between points", "2\t1\n\n3\t1\n", CurveError::empty_line, 2,
       "Строка 2: пустая строка внутри кривой."},
  };
  for (const auto& c : cases) {
    const CurveParseResult r = parse_multiplier_curve(c.text);
    EXPECT_EQ(error_of(r), c.type) << c.rule;
    EXPECT_EQ(r.failure().line, c.line) << c.rule;
    EXPECT_EQ(message_of(r), c.message) << c.rule;
    EXPECT_EQ(apply_change_to_curve(c.text, hand_grid(), every_record()).failure().area<CurveError>(), c.type) << c.rule;
  }
  // Thirty is the largest count accepted; with points(31) above it pins the limit from both sides.
  const CurveParseResult thirty = parse_multiplier_curve(points(30));
  EXPECT_TRUE(thirty.ok()) << message_of(thirty);
  EXPECT_EQ(thirty->points.size(), 30u);
}

TEST(ApplyCurve, OptionsOutOfRangeAreRefused) {
  ApplyOptions none, negative_limit, negative_minimum;
  // Each set has one bad field and the curve is good, so bad_options can come from that field
  // alone. A fraction of 0 is refused, though a limit or a minimum of 0 is accepted in the tests
  // above.
  none.fraction = 0;
  negative_limit.limit = -1;
  negative_minimum.min_records = -1;
  for (const ApplyOptions& o : {none, negative_limit, negative_minimum})
    EXPECT_EQ(apply_change_to_curve("2\t1\n3\t1\n", hand_grid(), o).failure().area<CurveError>(), CurveError::bad_options);
}

}  // namespace
}  // namespace veltaro
