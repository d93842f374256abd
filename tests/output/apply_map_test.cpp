// The change map applied to a controller's map, worked by hand on a small
// grid: injection-time points 2, 3, 4 ms by speed points 1000, 2000 rpm.
#include "output/apply_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/axis.h"
#include "core/value_grid.h"

namespace veltaro {
namespace {

// The failure's own code (none when there is none) and its Russian message.
template <typename T>
ApplyError error_of(const Outcome<T>& r) {
  // Reads failure() only when the outcome is not ok. The word template is needed because the type
  // of r depends on T; without it the parser takes the < after area for a comparison.
  return r.ok() ? ApplyError::none : r.failure().template area<ApplyError>();
}
template <typename T>
std::string message_of(const Outcome<T>& r) {
  // Empty on success, so a test can stream it behind an assertion whichever way the outcome went.
  return r.ok() ? std::string() : russian(failure_message(r.failure()));
}


// Marks a cell without a value, the "-" of the grids below. NaN is unequal even to itself, so
// tests look for it with std::isnan and not with EXPECT_EQ.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

//            1000   2000
//   2 ms:     10     -5      (records 5, 1)
//   3 ms:      4      -      (records 2, 0)
//   4 ms:     20    2,5      (records 9, 9)
ChangeGrid hand_grid() {
  ChangeGrid g;
  // Times are the rows and speeds the columns of the flat vectors below: the cell of row i and
  // column j sits at i * 2 + j, so 4 ms x 1000 rpm is index 4, the value 20.
  g.times = {2, 3, 4};
  g.speeds = {1000, 2000};
  g.change = {10, -5, 4, kNone, 20, 2.5};
  // The counts differ from cell to cell so that a minimum of 3 keeps 10, 20 and 2,5 but drops -5
  // (1 record) and 4 (2 records).
  g.records = {5, 1, 2, 0, 9, 9};
  return g;
}

// Every cell counts whatever its records: the hand-worked cases below are
// about the interpolation, not the minimum.
ApplyOptions all_cells() {
  ApplyOptions o;
  // A minimum of 0 does not bring back the "-" cell: it still drops out, because it has no value.
  o.min_records = 0;
  return o;
}

// One point to interpolate and what must come back. The tables expect a change of 0 with each
// status other than changed.
struct PointCase {
  const char* rule;
  double time, speed;
  int32_t min_records;
  PointStatus status;
  double change;
};

// Cells that drop out hand their weight to the others. At 2,5 ms x 1500 rpm each corner weighs
// 0,25 and one is "-": (10 - 5 + 4) x 0,25 = 2,25, divided by the remaining 0,75, is 3. Exactly
// half of the weight is still enough, as at 3 ms x 1500 rpm. When too little is left, the status
// is few_records if a cell with a value fell to the minimum, and no_value if "-" alone is to
// blame: 3,25 ms x 2000 rpm shows both, with minimums of 10 and 0.
const PointCase kPoints[] = {
    {"a grid point takes its own cell", 2, 1000, 0, PointStatus::changed, 10},
    {"halfway between two columns: the mean", 2, 1500, 0, PointStatus::changed, 2.5},
    {"halfway between two rows: the mean", 2.5, 1000, 0, PointStatus::changed, 7},
    {"between a value and \"-\": the value alone", 3, 1500, 0, PointStatus::changed, 4},
    {"between \"-\" and a value down the column", 3.5, 2000, 0, PointStatus::changed, 2.5},
    {"four cells, one \"-\": the others scaled up", 2.5, 1500, 0, PointStatus::changed, 3},
    // 0,5625 x 10 + 0,1875 x 4 + 0,1875 x (-5), divided by 0,9375
    {"a quarter of the way: bilinear weights", 2.25, 1250, 0, PointStatus::changed, 5.8},
    {"on a \"-\" cell: no change", 3, 2000, 0, PointStatus::no_value, 0},
    {"below and left of the grid: clamped to its corner", 1, 500, 0, PointStatus::changed, 10},
    {"above and right of the grid: clamped to its corner", 9, 9000, 0, PointStatus::changed, 2.5},
    {"past the last column only", 2, 5000, 0, PointStatus::changed, -5},
    {"a cell on too few records drops out", 2, 1500, 3, PointStatus::changed, 10},
    {"a cell on too few records drops out down a column", 2.5, 1000, 3, PointStatus::changed, 10},
    {"only cells on too few records: no change", 3, 1000, 3, PointStatus::few_records, 0},
    {"a minimum met exactly keeps the cell", 3, 1000, 2, PointStatus::changed, 4},
    // The cells with a value must carry at least half of the weight.
    {"a quarter of the way from a value to \"-\": the value", 3.75, 2000, 0, PointStatus::changed, 2.5},
    {"three quarters of the way to \"-\": no change", 3.25, 2000, 0, PointStatus::no_value, 0},
    // 0,16 on 4, 0,04 on 20, 0,16 on 2,5 against 0,64 on "-".
    {"mostly on \"-\" with three values around: no change", 3.2, 1800, 0, PointStatus::no_value, 0},
    {"mostly on \"-\", the value on too few records", 3.25, 2000, 10, PointStatus::few_records, 0},
};

TEST(ApplyMap, InterpolatesTheChangeAtAControllerPoint) {
  const ChangeGrid grid = hand_grid();
  for (const PointCase& c : kPoints) {
    const PointChange got = interpolate_change(grid, c.time, c.speed, c.min_records);
    EXPECT_EQ(got.status, c.status) << c.rule;
    // A tolerance, since scaling the weights leaves rounding errors: 5,8 comes from 5,4375 /
    // 0,9375.
    EXPECT_NEAR(got.change, c.change, 1e-12) << c.rule;
  }
}

// The run keeps its axis as floats: 1,9 ms is 1,8999999 and 2,4 ms
// 2,4000001. One cell holds a value, +5 at 2,4 ms x 700 rpm on 4 records.
ChangeGrid float_axis_grid() {
  Axis axis;
  axis.vpr_count = 3;
  axis.vpr_points[0] = 1.9f;
  axis.vpr_points[1] = 2.4f;
  axis.vpr_points[2] = 2.9f;
  axis.ob_count = 3;
  axis.ob_points[0] = 200;
  axis.ob_points[1] = 700;
  axis.ob_points[2] = 1200;
  ChangeValues change;
  // The matrices are one larger than the axis in both directions, since cells count from 1 while
  // the axis points count from 0. Cell (2, 2) therefore belongs to vpr_points[1] and ob_points[1].
  change.values.reset(4, 4, 2);
  change.records.reset(4, 4);
  change.values.set(2, 2, 5);
  // Four records pass the minimum of 3 used with this grid, so a no_value in its table comes from
  // the weights and not from the count.
  change.records.set(2, 2, 4);
  ChangeGridResult grid = change_grid(axis, change);
  EXPECT_TRUE(grid.ok()) << message_of(grid);
  return *grid;
}

// With a single value in the grid, the weight on that cell decides the status. At 2,15 ms the
// float points put 0,25000002 / 0,50000012 = 0,4999999 on it, a hair under half, so a strict
// comparison with 0,5 would lose the value. At 2,15 ms x 450 rpm the weight is about 0,5 x 0,5 =
// 0,25 and the point gets no change.
const PointCase kFloatAxis[] = {
    {"the cell's own point", 2.4, 700, 3, PointStatus::changed, 5},
    {"the row above, a float step from the grid's 1,9", 1.9, 700, 3, PointStatus::no_value, 0},
    {"the row below, a float step from the grid's 2,9", 2.9, 700, 3, PointStatus::no_value, 0},
    {"a fifth of the way from 1,9 to 2,4: mostly \"-\"", 2.0, 700, 3, PointStatus::no_value, 0},
    {"halfway between 1,9 and 2,4: the value, rounding in its favour", 2.15, 700, 3, PointStatus::changed, 5},
    {"a fifth of the way from 200 to 700 rpm: mostly \"-\"", 2.4, 300, 3, PointStatus::no_value, 0},
    {"halfway between 200 and 700 rpm: the value", 2.4, 450, 3, PointStatus::changed, 5},
    {"halfway on both axes: a quarter of the weight", 2.15, 450, 3, PointStatus::no_value, 0},
};

TEST(ApplyMap, TheRunsFloatPointsAreTheControllersPoints) {
  const ChangeGrid grid = float_axis_grid();
  // ASSERT, because the lines below index into times.
  ASSERT_EQ(grid.times.size(), 3u);
  EXPECT_NE(grid.times[0], 1.9);  // the hair the interpolation must not take for a distance
  for (const PointCase& c : kFloatAxis) {
    const PointChange got = interpolate_change(grid, c.time, c.speed, c.min_records);
    EXPECT_EQ(got.status, c.status) << c.rule;
    EXPECT_NEAR(got.change, c.change, 1e-9) << c.rule;
  }
  // A point within a float step of a grid point is replaced by the grid's own double, hence the
  // exact comparison. 1,9001 is a real distance away and comes back as it went in.
  EXPECT_EQ(on_grid_point(grid.times, 1.9), grid.times[0]);
  EXPECT_EQ(on_grid_point(grid.times, 1.9001), 1.9001);
}

TEST(ApplyMap, WithoutRecordCountsNoMinimumApplies) {
  ChangeGrid grid = hand_grid();
  grid.records.clear();
  // A minimum of 1000 is far above the largest count of the grid, so the mean of 10 and -5 can
  // come out only if empty records switch the minimum off.
  const PointChange got = interpolate_change(grid, 2, 1500, 1000);
  EXPECT_EQ(got.status, PointStatus::changed);
  EXPECT_DOUBLE_EQ(got.change, 2.5);
}

// The map's points are those of the grid, so no weights are involved and the expected text shows
// the percentage and the rounding alone. A coefficient c with change p becomes c x (1 + p / 100),
// rounded to the decimals it had.
TEST(ApplyMap, AMapOnTheRunsOwnAxesGetsTheChangeCellByCell) {
  const std::string in =
      "Впр\\Об;1000;2000\n"
      "2,0;1,00;1,20\n"
      "3,0;1,10;1,30\n"
      "4,0;0,90;1,50\n";
  const Outcome<ApplyResult> r = apply_change_map(in, hand_grid(), all_cells());
  ASSERT_TRUE(r.ok()) << message_of(r);
  // 1,00 x 1,10; 1,20 x 0,95; 1,10 x 1,04 = 1,144; "-" keeps 1,30; 0,90 x 1,20; 1,50 x 1,025 = 1,5375.
  EXPECT_EQ(r->text,
            "Впр\\Об;1000;2000\n"
            "2,0;1,10;1,14\n"
            "3,0;1,14;1,30\n"
            "4,0;1,08;1,54\n");
  // Points run line by line, two to a line: index 3 is 3 ms x 2000 rpm, the "-" cell, and index 1
  // is 2 ms x 2000 rpm.
  ASSERT_EQ(r->points.size(), 6u);
  EXPECT_EQ(r->points[3].status, PointStatus::no_value);
  EXPECT_EQ(r->points[3].new_text, "1,30");
  // Without a fraction or limit of its own, all_cells() applies the change in full.
  EXPECT_DOUBLE_EQ(r->points[1].applied, -5);
}

// The order shows at 2 ms x 2000 rpm. Fraction first gives -5 -> -2,5, inside the limit of 3, and
// 1,20 x 0,975 = 1,17. Limit first would give -5 -> -3 -> -1,5 and 1,20 x 0,985 = 1,182, written
// as 1,18.
TEST(ApplyMap, FractionThenLimit) {
  const std::string in =
      "Впр\\Об;1000;2000\n"
      "2,0;1,00;1,20\n"
      "3,0;1,10;1,30\n"
      "4,0;0,90;1,50\n";
  ApplyOptions half_within_3 = all_cells();
  half_within_3.fraction = 0.5;
  half_within_3.limit = 3;
  const Outcome<ApplyResult> r = apply_change_map(in, hand_grid(), half_within_3);
  ASSERT_TRUE(r.ok()) << message_of(r);
  // 10 -> 5 -> 3; -5 -> -2,5; 4 -> 2; 20 -> 10 -> 3; 2,5 -> 1,25.
  EXPECT_EQ(r->text,
            "Впр\\Об;1000;2000\n"
            "2,0;1,03;1,17\n"
            "3,0;1,12;1,30\n"
            "4,0;0,93;1,52\n");
  // change keeps the interpolated value from before the fraction and the limit; applied is what
  // the coefficient was multiplied by.
  EXPECT_DOUBLE_EQ(r->points[0].change, 10);
  EXPECT_DOUBLE_EQ(r->points[0].applied, 3);
  EXPECT_TRUE(r->points[0].limited);
  EXPECT_DOUBLE_EQ(r->points[1].applied, -2.5);
  // limited reports a cut by the limit, not the reduction by the fraction: -5 was halved to -2,5
  // but stayed within 3.
  EXPECT_FALSE(r->points[1].limited);

  // The limit alone, with the fraction left at its default, so the full -5 reaches it.
  ApplyOptions within_4 = all_cells();
  within_4.limit = 4;
  const Outcome<ApplyResult> cut = apply_change_map(in, hand_grid(), within_4);
  EXPECT_DOUBLE_EQ(cut->points[1].applied, -4);  // the limit holds on both sides
  EXPECT_EQ(cut->points[1].new_text, "1,15");    // 1,20 x 0,96 = 1,152
}

TEST(ApplyMap, KeepsDecimalsMarkSeparatorsAndLineEnds) {
  // TAB-separated (line 1 holds a TAB), CR LF lines, an empty corner, a blank
  // line at the end; 1.2 has one decimal and a point, 20 none, 1,250 three
  // and a comma, " 40 " blanks around it.
  const std::string in = "\t1000\t2000\r\n2\t1.2\t20\r\n4\t1,250\t 40 \r\n\r\n";
  const Outcome<ApplyResult> r = apply_change_map(in, hand_grid(), all_cells());
  ASSERT_TRUE(r.ok()) << message_of(r);
  // The TAB was found although the corner field before it is empty.
  EXPECT_EQ(r->map.separator, '\t');
  // 1.2 x 1,10 = 1.32; 20 x 0,95 = 19; 1,250 x 1,20 = 1,5; 40 x 1,025 = 41.
  EXPECT_EQ(r->text, "\t1000\t2000\r\n2\t1.3\t19\r\n4\t1,500\t 41 \r\n\r\n");
}

TEST(ApplyMap, APointWithoutChangeKeepsItsTextByteForByte) {
  // Column 2000 at 3 ms is "-": whatever stands there is copied as it is,
  // as is a coefficient that is no number and one whose change is exactly 0.
  ChangeGrid grid = hand_grid();
  // Overwrites the 10, which leaves a cell that has a value and yet changes nothing.
  grid.change[0] = 0;  // 2 ms, 1000 rpm
  const std::string in = "x;1000;2000\n2;01,100;1\n3;?;1,3000\n4;1;1\n";
  const Outcome<ApplyResult> r = apply_change_map(in, grid, all_cells());
  ASSERT_TRUE(r.ok()) << message_of(r);
  // A change of 0 still counts as changed, because the cell had a value. The text stays as pasted,
  // leading zero included.
  EXPECT_EQ(r->points[0].status, PointStatus::changed);
  EXPECT_EQ(r->points[0].new_text, "01,100");
  // The grid has a change of 4 for this point, but "?" leaves nothing to multiply, so the reason
  // is the text and not the grid.
  EXPECT_EQ(r->points[2].status, PointStatus::not_number);
  EXPECT_EQ(r->points[3].status, PointStatus::no_value);
  // 1 x 0,95 = 0,95 -> 1 (no decimals); 1 x 1,2 = 1,2 -> 1; 1 x 1,025 -> 1.
  EXPECT_EQ(r->text, "x;1000;2000\n2;01,100;1\n3;?;1,3000\n4;1;1\n");
}

// The map has three speeds against the grid's two and two times against its three, so the size of
// the output follows the pasted map. At 2000 rpm both lines lie halfway to the "-" cell, which
// leaves exactly the half of the weight a change needs.
TEST(ApplyMap, AControllerGridFinerThanTheRuns) {
  // Points between the run's: 2,5 ms and 1500 rpm take the weighted means.
  const std::string in = "k;1000;1500;2000\n2,5;1,00;1,00;1,00\n3,5;1,00;1,00;1,00\n";
  const Outcome<ApplyResult> r = apply_change_map(in, hand_grid(), all_cells());
  ASSERT_TRUE(r.ok()) << message_of(r);
  // 2,5 ms: 7, 3 (four cells, one "-"), -5 (column 2000 between -5 and "-");
  // 3,5 ms: 12, 26,5/3 = 8,833 (three cells), 2,5 (1,025 is a hair below
  // 1,025 in binary and rounds down, as fixed notation does everywhere).
  EXPECT_EQ(r->text, "k;1000;1500;2000\n2,5;1,07;1,03;0,95\n3,5;1,12;1,09;1,02\n");
}

// The run's tolerance windows around hand_grid: 0,05 ms and 100 rpm, as the
// axis keeps them (floats).
ChangeGrid windowed_grid() {
  ChangeGrid g = hand_grid();
  // hand_grid() sets no windows, and there a point however far outside is clamped to the edge (9
  // ms x 9000 rpm takes 2,5). Setting them makes clamping end at the window. As a double, 0.05f is
  // slightly more than 0,05, so 1,95 and 4,05 still fall inside.
  g.time_below = g.time_above = 0.05f;
  g.speed_below = g.speed_above = 100;
  return g;
}

// Each side of the grid is tried on the edge of its window or within it, and beyond it. Inside the
// window the change does not fade with distance: 1,95 ms gets the full 10 of the 2 ms row. Past it
// the point is outside, even if the other coordinate is on the grid.
const PointCase kEdges[] = {
    {"an injection time below the first window", 1.9, 1000, 0, PointStatus::outside, 0},
    {"on the first window's edge: the edge's change", 1.95, 1000, 0, PointStatus::changed, 10},
    {"an injection time above the last window", 4.1, 1000, 0, PointStatus::outside, 0},
    {"within the last window: the edge's change", 4.05, 1000, 0, PointStatus::changed, 20},
    {"a speed below the first window", 2, 899, 0, PointStatus::outside, 0},
    {"a speed on the first window's edge", 2, 900, 0, PointStatus::changed, 10},
    {"a speed above the last window", 2, 2101, 0, PointStatus::outside, 0},
    {"a speed on the last window's edge", 2, 2100, 0, PointStatus::changed, -5},
    {"outside on both axes", 9, 9000, 0, PointStatus::outside, 0},
};

TEST(ApplyMap, PointsBeyondTheGridByMoreThanTheWindowKeepTheirValue) {
  const ChangeGrid grid = windowed_grid();
  for (const PointCase& c : kEdges) {
    const PointChange got = interpolate_change(grid, c.time, c.speed, c.min_records);
    EXPECT_EQ(got.status, c.status) << c.rule;
    EXPECT_NEAR(got.change, c.change, 1e-12) << c.rule;
  }
}

TEST(ApplyMap, NamesTheCellsAndWeightsAPointCameFrom) {
  // 2,25 ms x 1250 rpm: 0,5625 on (2, 1000), 0,1875 on (3, 1000) and on
  // (2, 2000); (3, 2000) is "-"; scaled to a sum of 1.
  const PointChange got = interpolate_change(hand_grid(), 2.25, 1250, 0);
  ASSERT_EQ(got.status, PointStatus::changed);
  // Cells are flat indices into the grid, lower row and column first, then the next row, then the
  // next column: 0 is (2, 1000), 2 is (3, 1000) and 1 is (2, 2000).
  EXPECT_EQ(got.cells[0], 0u);
  EXPECT_EQ(got.cells[1], 2u);
  EXPECT_EQ(got.cells[2], 1u);
  // 0,5625 / 0,9375 = 0,6, and below 0,1875 / 0,9375 = 0,2 twice.
  EXPECT_NEAR(got.weights[0], 0.6, 1e-12);
  EXPECT_NEAR(got.weights[1], 0.2, 1e-12);
  EXPECT_NEAR(got.weights[2], 0.2, 1e-12);
  // Exactly 0 and not merely near it: the "-" corner is left out of the sum.
  EXPECT_EQ(got.weights[3], 0);
}

// type is none for a map that must be accepted. For a refused one, transposed is false.
struct OrientationCase {
  const char* rule;
  const char* text;
  ApplyError type;
  bool transposed;
};

// An axis passes as speeds if its points are whole numbers up to 20000 and the last is at least
// 100, and as times if they lie between 0 and 50. The map is accepted when one axis is speeds and
// the other times. So 0;800;2000 passes, since only the last point has to reach 100, while 10;20
// can be nothing but times, and against times down the lines that is refused.
const OrientationCase kOrientations[] = {
    {"speeds across, times down: as ever", "a;1000;2000\n2;1;1\n3;1;1\n", ApplyError::none, false},
    {"times across, speeds down: transposed", "a;2;3;4\n1000;1;1;1\n2000;1;1;1\n", ApplyError::none, true},
    {"transposed with TABs and CR LF", "\t2,5\t4\r\n800\t1\t1\r\n6000\t1\t1\r\n", ApplyError::none, true},
    {"speeds both ways", "a;1000;2000\n1000;1;1\n2000;1;1\n", ApplyError::axes_unknown, false},
    {"times both ways", "a;2;4\n2;1;1\n3;1;1\n", ApplyError::axes_unknown, false},
    {"a speed with a fraction", "a;1000,5;2000\n2;1;1\n3;1;1\n", ApplyError::axes_unknown, false},
    {"injection times past 50 ms", "a;1000;2000\n2;1;1\n60;1;1\n", ApplyError::axes_unknown, false},
    {"a speed axis from 0 rpm", "a;0;800;2000\n2;1;1;1\n3;1;1;1\n", ApplyError::none, false},
    {"speeds of whole tens only", "a;10;20\n2;1;1\n3;1;1\n", ApplyError::axes_unknown, false},
};

TEST(ApplyMap, TellsTheAxesApartByTheirValues) {
  for (const OrientationCase& c : kOrientations) {
    const Outcome<ApplyResult> r = apply_change_map(c.text, hand_grid(), all_cells());
    EXPECT_EQ(error_of(r), c.type) << c.rule << ": " << message_of(r);
    // The ok() in front keeps r-> from being reached on a refused map.
    EXPECT_EQ(r.ok() && r->map.transposed, c.transposed) << c.rule;
    EXPECT_EQ(!r.ok() || r->text.empty(), c.type != ApplyError::none) << c.rule;
  }
  // The message names the axis that fits neither kind by its first and last point, here 2 and 60.
  EXPECT_EQ(russian(apply_change_map("a;1000;2000\n2;1;1\n60;1;1\n", hand_grid(), all_cells()).failure().message),
            "Карта контроллера: не понять, где обороты, а где время впрыска: в первой строке обороты, в первом поле "
            "строк точки от 2 до 60 - ни обороты, ни время впрыска. Нужны обороты (целые числа до 20000, последняя "
            "точка от 100) по одной оси и время впрыска (от 0 до 50 мс) по другой.");
}

TEST(ApplyMap, ATransposedMapIsWrittenBackInItsOwnOrientation) {
  const std::string usual =
      "Впр\\Об;1000;2000\n"
      "2,0;1,00;1,20\n"
      "3,0;1,10;1,30\n"
      "4,0;0,90;1,50\n";
  // The same coefficients as above with lines and columns swapped, so both maps must get the same
  // new values.
  const std::string turned =
      "Об\\Впр;2,0;3,0;4,0\n"
      "1000;1,00;1,10;0,90\n"
      "2000;1,20;1,30;1,50\n";
  const Outcome<ApplyResult> a = apply_change_map(usual, hand_grid(), all_cells());
  const Outcome<ApplyResult> b = apply_change_map(turned, hand_grid(), all_cells());
  ASSERT_TRUE(b.ok()) << message_of(b);
  EXPECT_EQ(b->text,
            "Об\\Впр;2,0;3,0;4,0\n"
            "1000;1,10;1,14;1,08\n"
            "2000;1,14;1,30;1,54\n");
  // Speeds and times are sorted out by meaning, not by where they stood in the text.
  EXPECT_EQ(b->map.speeds, a->map.speeds);
  EXPECT_EQ(b->map.times, a->map.times);
  // Points are in the same order for both orientations, time by time, so index k is the same point
  // in a and b. The sizes must agree before the loop indexes both.
  ASSERT_EQ(b->points.size(), a->points.size());
  for (size_t k = 0; k < a->points.size(); ++k) {
    EXPECT_EQ(b->points[k].new_text, a->points[k].new_text) << k;
    EXPECT_EQ(b->points[k].status, a->points[k].status) << k;
  }
}

// A point is counted under one reason even where several hold. The x at 3 ms x 1000 rpm sits on a
// cell with 2 records and still counts as not a number, and 1 ms x 3000 rpm, outside on both axes,
// counts once. Outside are the four points at 1 ms and three more at 3000 rpm, 7 in all.
TEST(ApplyMap, CountsEveryPointLeftUnchangedByReason) {
  // windowed_grid, the default minimum of 3 records and a limit of 5 %:
  // 1 ms and 3000 rpm lie outside; 900 rpm takes the 1000 rpm edge; x is no
  // number; -5 (1 record) and 4 (2 records) are too few; "-" has no value;
  // 10 and 20 are cut to 5.
  const std::string usual =
      "a;900;1000;2000;3000\n"
      "1;1,00;1,00;1,00;1,00\n"
      "2;1,00;1,00;1,00;1,00\n"
      "3;1,00;x;1,00;1,00\n"
      "4;1,00;1,00;1,00;1,00\n";
  const std::string turned =
      "a;1;2;3;4\n"
      "900;1,00;1,00;1,00;1,00\n"
      "1000;1,00;1,00;x;1,00\n"
      "2000;1,00;1,00;1,00;1,00\n"
      "3000;1,00;1,00;1,00;1,00\n";
  ApplyOptions within_5;
  within_5.limit = 5;
  EXPECT_EQ(within_5.min_records, 3) << "the change map's own fading threshold";
  struct {
    const std::string& text;
    const char* new_text;
    const char* not_number;
  } cases[] = {
      {usual,
       "a;900;1000;2000;3000\n"
       "1;1,00;1,00;1,00;1,00\n"
       "2;1,05;1,05;1,00;1,00\n"
       "3;1,00;x;1,00;1,00\n"
       "4;1,05;1,05;1,02;1,00\n",
       "не число (строка 4, поле 3)"},
      {turned,
       "a;1;2;3;4\n"
       "900;1,00;1,05;1,00;1,05\n"
       "1000;1,00;1,05;x;1,05\n"
       "2000;1,00;1,00;1,00;1,02\n"
       "3000;1,00;1,00;1,00;1,00\n",
       "не число (строка 3, поле 4)"},
  };
  for (const auto& c : cases) {
    const Outcome<ApplyResult> r = apply_change_map(c.text, windowed_grid(), within_5);
    ASSERT_TRUE(r.ok()) << message_of(r);
    EXPECT_EQ(r->text, c.new_text);
    EXPECT_EQ(r->counts.total, 16);
    EXPECT_EQ(r->counts.by_status[static_cast<int>(PointStatus::changed)], 5);
    // Four of the five changed points, two on the 10 and two on the 20; the 2,5 is below the
    // limit.
    EXPECT_EQ(r->counts.limited, 4);
    // 16 - 5, which the four reasons below add up to: 1 + 2 + 1 + 7.
    EXPECT_EQ(r->counts.unchanged(), 11);
    // The minimum is passed in again because the text of the reason quotes it. The reasons come in
    // a fixed order, which the indices below rely on.
    const std::vector<UnchangedCount> kept = unchanged_counts(*r, within_5.min_records);
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(russian(kept[0].reason), "нет значений вокруг");
    EXPECT_EQ(kept[0].count, 1);
    EXPECT_EQ(russian(kept[1].reason), "мало записей (меньше 3)");
    EXPECT_EQ(kept[1].count, 2);
    EXPECT_EQ(russian(kept[2].reason), c.not_number);
    EXPECT_EQ(kept[2].count, 1);
    EXPECT_EQ(russian(kept[3].reason), "вне сетки расчёта");
    EXPECT_EQ(kept[3].count, 7);
  }
}

// line and field count from 1 in the pasted text, and 0 means that the refusal points to no single
// line or field.
struct RefusalCase {
  const char* rule;
  const char* text;
  ApplyError type;
  int line, field;
};

// For points that do not increase, the later one of the pair is named: in 2000;1000;3000 it is the
// 1000, field 3 behind the corner. Points are compared as numbers, so 2 and 2,0 are equal. In the
// last row the TAB leaves "1000;2000" as one field, and the count of speeds is refused before that
// field is read as a number.
const RefusalCase kRefusals[] = {
    {"nothing pasted", "", ApplyError::too_few_speeds, 1, 0},
    {"only blank lines", "\n\r\n\n", ApplyError::too_few_speeds, 1, 0},
    {"one speed point", "a;1000\n2;1\n3;1\n", ApplyError::too_few_speeds, 1, 0},
    {"one injection-time line", "a;1000;2000\n2;1;1\n", ApplyError::too_few_times, 0, 0},
    {"a line short of a field", "a;1000;2000\n2;1;1\n3;1\n", ApplyError::field_count, 3, 0},
    {"a line with a field too many", "a;1000;2000\n2;1;1;1\n3;1;1\n", ApplyError::field_count, 2, 0},
    {"a blank line between the lines", "a;1000;2000\n2;1;1\n\n3;1;1\n", ApplyError::field_count, 3, 0},
    {"a speed point that is no number", "a;1000;об/мин\n2;1;1\n3;1;1\n", ApplyError::not_a_number, 1, 3},
    {"an empty speed point", "a;1000;\n2;1;1\n3;1;1\n", ApplyError::not_a_number, 1, 3},
    {"a time point with a unit", "a;1000;2000\n2;1;1\n3 мс;1;1\n", ApplyError::not_a_number, 3, 1},
    {"a time point with two marks", "a;1000;2000\n2;1;1\n3,0.5;1;1\n", ApplyError::not_a_number, 3, 1},
    {"equal speed points", "a;1000;1000\n2;1;1\n3;1;1\n", ApplyError::speeds_not_increasing, 1, 3},
    {"falling speed points", "a;2000;1000;3000\n2;1;1;1\n3;1;1;1\n", ApplyError::speeds_not_increasing, 1, 3},
    {"falling time points", "a;1000;2000\n3;1;1\n2;1;1\n", ApplyError::times_not_increasing, 3, 1},
    {"equal time points", "a;1000;2000\n2;1;1\n2,0;1;1\n", ApplyError::times_not_increasing, 3, 1},
    {"a TAB in line 1 makes ';' part of a field", "a\t1000;2000\n2\t1\n3\t1\n", ApplyError::too_few_speeds, 1, 0},
};

TEST(ApplyMap, RefusesAMapItCannotRead) {
  for (const RefusalCase& c : kRefusals) {
    const Outcome<ApplyResult> r = apply_change_map(c.text, hand_grid(), all_cells());
    EXPECT_EQ(error_of(r), c.type) << c.rule << ": " << message_of(r);
    // failure() can be read without a check here, as each row of the table is a map that must be
    // refused.
    EXPECT_EQ(r.failure().line, c.line) << c.rule;
    EXPECT_EQ(r.failure().field, c.field) << c.rule;
    EXPECT_TRUE(message_of(r).starts_with("Карта контроллера: ")) << c.rule;
    EXPECT_FALSE(r.ok()) << c.rule << ": nothing is written";
  }
  EXPECT_EQ(russian(apply_change_map("a;1000;2000\n2;1;1\n3;1\n", hand_grid(), all_cells()).failure().message),
            "Карта контроллера: в строке 3 полей 2, а в первой строке 3.");
}

TEST(ApplyMap, AcceptsWhatTheControllersCopyHolds) {
  // Empty lines at the end, a last line without its line end, blanks around a
  // point, a negative coefficient and a leading mark.
  const Outcome<ApplyResult> r = apply_change_map("a;1000; 2000 \n2;-1,0;,60\n4;1;1", hand_grid(), all_cells());
  ASSERT_TRUE(r.ok()) << message_of(r);
  // The blanks around 2000 do not reach the number, yet they stay in the text.
  EXPECT_EQ(r->map.speeds, (std::vector<double>{1000, 2000}));
  // -1,0 x 1,10 = -1,1: the percentage scales the size of a negative coefficient and keeps its
  // sign. ,60 gains a zero before the mark because it is written anew, and the last line still has
  // no line end.
  EXPECT_EQ(r->text, "a;1000; 2000 \n2;-1,1;0,57\n4;1;1");  // ,60 x 0,95
}

TEST(ApplyMap, RefusesOptionsOutOfRange) {
  const std::string in = "a;1000;2000\n2;1;1\n3;1;1\n";
  ApplyOptions o;
  // The fraction must be above 0 and at most 1. NaN fails every ordered comparison, so it has to
  // be refused as well and not slip past a test for values too small or too large.
  for (double f : {0.0, -0.5, 1.01, kNone}) {
    // Starts afresh so that one option at a time is out of range.
    o = all_cells();
    o.fraction = f;
    EXPECT_EQ(apply_change_map(in, hand_grid(), o).failure().area<ApplyError>(), ApplyError::bad_options) << f;
  }
  o = all_cells();
  o.limit = -1;
  EXPECT_EQ(apply_change_map(in, hand_grid(), o).failure().area<ApplyError>(), ApplyError::bad_options);
  o = all_cells();
  o.min_records = -1;
  EXPECT_EQ(apply_change_map(in, hand_grid(), o).failure().area<ApplyError>(), ApplyError::bad_options);
  o = all_cells();
  o.limit = 0;  // a limit of 0 is allowed: nothing changes
  const Outcome<ApplyResult> none = apply_change_map(in, hand_grid(), o);
  ASSERT_TRUE(none.ok());
  // Byte for byte the input, although the grid has changes for these points: the limit cuts them
  // to 0.
  EXPECT_EQ(none->text, in);
}

// What a completed run leaves for the apply step: the axis and the change
// map as numbers, three rows by two columns, with the records behind them.
struct RunGrid {
  Axis axis;
  ChangeValues change;
};

RunGrid run_grid() {
  // The points and values of hand_grid() in the form a run holds them, so that change_grid() can
  // be checked against the same layout.
  RunGrid r;
  Axis& a = r.axis;
  a.vpr_points[0] = 2;
  a.vpr_points[1] = 3;
  a.vpr_points[2] = 4;
  a.vpr_count = 3;
  a.ob_points[0] = 1000;
  a.ob_points[1] = 2000;
  a.ob_count = 2;
  // Four different widths, so that a swap of below and above or of the two axes would show.
  a.vpr_delta_minus = 0.05f;
  a.vpr_delta_plus = 0.1f;
  a.ob_delta_minus = 100;
  a.ob_delta_plus = 150;
  // set() takes the column first, then the row, both from 1: (2, 1) is 2000 rpm at 2 ms and ends
  // up as change[1], while (1, 2) is 1000 rpm at 3 ms and becomes change[2].
  r.change.values.reset(3, 4, 2);
  r.change.values.set(1, 1, 10);
  r.change.values.set(2, 1, -5);
  r.change.values.set(1, 2, 4);
  r.change.values.set(1, 3, 20);  // [2, 2] and [2, 3] have no value
  r.change.records.reset(3, 4);
  // Row and column can be read off the count: 21 is row 2, column 1. A transposed copy would give
  // 11, 21, 31 first instead of 11, 12, 21.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 2; ++j) r.change.records.set(j, i, 10 * i + j);
  return r;
}

TEST(ApplyMap, ReadsTheChangeMapOfTheLastRun) {
  const RunGrid r = run_grid();
  const ChangeGridResult g = change_grid(r.axis, r.change);
  ASSERT_TRUE(g.ok()) << message_of(g);
  EXPECT_EQ(g->times, (std::vector<double>{2, 3, 4}));
  EXPECT_EQ(g->speeds, (std::vector<double>{1000, 2000}));
  EXPECT_DOUBLE_EQ(g->change[0], 10);
  EXPECT_DOUBLE_EQ(g->change[1], -5);
  EXPECT_DOUBLE_EQ(g->change[2], 4);
  EXPECT_TRUE(std::isnan(g->change[3])) << "a cell without a value";
  EXPECT_DOUBLE_EQ(g->change[4], 20);
  EXPECT_TRUE(std::isnan(g->change[5]));
  EXPECT_EQ(g->records, (std::vector<int32_t>{11, 12, 21, 22, 31, 32}));
  // Compared with the float literal, since the double 0.05 is a different number.
  EXPECT_EQ(g->time_below, 0.05f);
  EXPECT_EQ(g->time_above, 0.1f);
  EXPECT_EQ(g->speed_below, 100);
  EXPECT_EQ(g->speed_above, 150);
}

TEST(ApplyMap, TakesTheValuesAtFullPrecision) {
  RunGrid r = run_grid();
  r.change.values.set(1, 1, 3.456);  // shown as "3,46"
  // Takes the place of the -5 and must read like a cell that was left unset.
  r.change.values.set(2, 1, std::numeric_limits<double>::infinity());
  const ChangeGridResult g = change_grid(r.axis, r.change);
  ASSERT_TRUE(g.ok());
  EXPECT_EQ(g->change[0], 3.456);
  EXPECT_TRUE(std::isnan(g->change[1])) << "a value that is not finite is no value";
}

TEST(ApplyMap, RefusesWithoutACompletedRunOrWithEqualPoints) {
  RunGrid none = run_grid();
  // Empty matrices beside a filled axis: what there is to apply is judged by the change values,
  // not by the axis alone.
  none.change = {};
  EXPECT_EQ(change_grid(none.axis, none.change).failure().area<ApplyError>(), ApplyError::no_run);
  RunGrid other_shape = run_grid();
  // Four times on the axis against three rows of values. A shape that does not fit counts as no
  // run, too.
  other_shape.axis.vpr_points[3] = 5;
  other_shape.axis.vpr_count = 4;
  EXPECT_EQ(change_grid(other_shape.axis, other_shape.change).failure().area<ApplyError>(), ApplyError::no_run);
  RunGrid equal = run_grid();
  // Points 2, 2, 4: two equal neighbours leave no distance to interpolate over. The speeds are
  // tried the same way below.
  equal.axis.vpr_points[1] = 2;
  EXPECT_EQ(change_grid(equal.axis, equal.change).failure().area<ApplyError>(), ApplyError::axis_not_increasing);
  RunGrid speeds = run_grid();
  speeds.axis.ob_points[1] = 1000;
  EXPECT_EQ(change_grid(speeds.axis, speeds.change).failure().area<ApplyError>(), ApplyError::axis_not_increasing);
}

}  // namespace
}  // namespace veltaro
