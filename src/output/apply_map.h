#pragma once
// The change map applied to the gas controller's own map. The user pastes the
// map as the controller's software copies it (a corner field and the speed
// points on line 1, then a line per injection-time point with its
// coefficients; some software shows it the other way round, which the values
// of the points tell apart); every coefficient gets the change interpolated at
// its point and is written back with the decimals and decimal mark it had. Everything
// else of the pasted text (header fields, separators, line ends, points
// without a change) is copied byte for byte, so the result pastes back into
// the controller's software as it came.
//
// No window, no exceptions: failures come back as the core's Failure
// (FailureCode::map_refused, the ApplyError as its area code, the message as
// a value and the line and field where one applies).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/axis.h"
#include "core/failure.h"
#include "core/message.h"
#include "core/value_grid.h"

namespace veltaro {

enum class ApplyError : uint8_t {
  none,
  too_few_speeds,         // fewer than 2 speed points on line 1
  too_few_times,          // fewer than 2 lines of injection-time points
  field_count,            // a line whose number of fields differs from line 1
  not_a_number,           // a speed or injection-time point that is not a number
  speeds_not_increasing,  // the controller's speed points
  times_not_increasing,   // the controller's injection-time points
  no_run,                 // no completed run: no change map to apply
  axis_not_increasing,    // the run's own axis has equal neighbours
  bad_options,            // fraction, limit or minimum out of range
  axes_unknown,           // the points fit neither speeds by times nor times by speeds
};

inline constexpr int kApplyErrorCount = static_cast<int>(ApplyError::axes_unknown) + 1;

// The text of an error: `variant` picks among the texts of one code (for
// not_a_number 0: a speed point of line 1, 1: a time point of field 1; for
// bad_options 0: the fraction, 1: the limit, 2: the minimum). Code and text
// stand side by side in one table (apply_map.cpp); a code's variant it lacks
// gives an empty key.
MessageKey apply_error_text(ApplyError code, int variant = 0);

// A failure of the apply step: map_refused with `code` as its area code.
Failure apply_failure(ApplyError code, Message message, int line = 0, int field = 0);

// The change map of the last completed run as the interpolation reads it.
struct ChangeGrid {
  std::vector<double> times;   // injection-time points of the rows, ms
  std::vector<double> speeds;  // speed points of the columns, rpm
  // Per cell, row by row ([row * speeds.size() + col]): the change in percent,
  // NaN where the cell has no value ("-" or empty).
  std::vector<double> change;
  // The records behind each cell; empty when unknown (no minimum applies then).
  std::vector<int32_t> records;
  // How far beyond the first and the last point a controller point still
  // takes the edge's change: the run's tolerance windows. Farther out the
  // point keeps its old value. Unbounded unless set.
  static constexpr double kUnbounded = 1e300;
  double time_below = kUnbounded, time_above = kUnbounded;
  double speed_below = kUnbounded, speed_above = kUnbounded;
};

struct ApplyOptions {
  double fraction = 1;           // share of the change applied, (0, 1]
  std::optional<double> limit;   // the applied change kept within +-limit percent, >= 0
  // Cells on fewer records drop out; 0: no minimum. 3 is the change map's own
  // fading threshold: a change on one or two records is mostly noise.
  int32_t min_records = 3;
};

// The grid of a run's axis (points and tolerance windows) and its change map
// as numbers, at their full value whatever the shown decimals: a value
// that is not finite counts as no value. Fails with no_run when the change
// map is empty or not of the axis's shape (no completed run) and with
// axis_not_increasing when two injection-time or speed points are not
// strictly increasing.
using ChangeGridResult = Outcome<ChangeGrid>;
ChangeGridResult change_grid(const Axis& axis, const ChangeValues& change);

// One cell of the pasted map: where its number stands and how it was written.
struct MapCell {
  size_t offset = 0;    // the field's first byte in the pasted text, blanks around it left out
  size_t length = 0;    // its length without those blanks
  bool number = false;  // the field reads as a number (see read_number)
  double value = 0;     // text_to_float of the field
  int decimals = 0;     // digits after the decimal mark
  char mark = 0;        // ',' or '.'; 0 for a number written without one
};

struct ControllerMap {
  char separator = ';';
  // Speeds on line 1 and injection times down field 1 as usual; transposed:
  // the times on line 1 and the speeds down field 1. Everything below is in
  // the usual order whichever way the text has it.
  bool transposed = false;
  std::vector<double> speeds;
  std::vector<double> times;
  std::vector<std::string> speed_texts, time_texts;  // the points as written, blanks around them left out
  std::vector<MapCell> cells;  // coefficients, [time * speeds.size() + speed]
};

// The 1-based line and field of cell k (an index into map.cells) in the text.
struct CellPlace {
  int line = 0, field = 0;
};
CellPlace cell_place(const ControllerMap& map, size_t k);

using ControllerMapResult = Outcome<ControllerMap>;

// Whether a field is a number: blanks around it, then an optional '-', digits
// and at most one ',' or '.', at least one digit. Its value is text_to_float's.
bool read_number(std::string_view field, MapCell& cell);

// Which axis a list of points looks like (increasing, as parsed): engine
// speeds are whole numbers up to 20000 rpm, the last of them 100 or more;
// injection times lie between 0 and 50 ms.
enum class AxisKind : uint8_t { speeds, times, neither };
AxisKind axis_kind(const std::vector<double>& points);

// Splits the pasted text: lines end in LF or CR LF, empty lines at the end are
// left out; fields are split by TAB when line 1 holds a TAB, else by ';'.
// Line 1 holding times and field 1 speeds reads the map transposed; points
// that fit neither way fail with axes_unknown, saying what each axis looks like.
ControllerMapResult parse_controller_map(std::string_view text);

enum class PointStatus : uint8_t {
  changed,      // the coefficient got the change
  no_value,     // the cells around the point with a value carry less than half of its weight: kept as it was
  few_records,  // the cells with values stand on fewer records than the minimum: kept
  not_number,   // the coefficient's own text is not a number: kept
  outside,      // beyond the grid's edge by more than the tolerance window: kept
};
constexpr int kPointStatusCount = 5;

// Why a point kept its text, a phrase the window and veltaro-cli word
// ("вне сетки расчёта" for outside); an empty key for changed.
MessageKey unchanged_reason(PointStatus status);

// `x`, or the point of `points` (increasing) that lies within a few float
// steps of it: the run keeps its points as floats (1,9 ms is 1,8999999...),
// and a pasted 1,9 is that same point, not a hair beside it.
double on_grid_point(const std::vector<double>& points, double x);

// The least share of the interpolation weight that the cells with a value
// must carry for a point to take their change: a point halfway between a
// value and a hole takes the value, rounding counting in its favour.
inline constexpr double kValuedShare = 0.5 - 1e-6;

// The change at (time, speed): outside when beyond the grid by more than its
// tolerance windows; else put on a grid point it lies a hair from
// (on_grid_point), clamped into the grid, bilinear between the four cells
// around it, cells without a value (or below the minimum of records) left
// out and the other weights scaled up to a sum of 1. When the cells left
// carry less than kValuedShare of the weight, no change: few_records when a
// cell dropped for its records, else no_value.
struct PointChange {
  PointStatus status = PointStatus::no_value;
  double change = 0;  // percent, before the fraction and the limit
  // The grid cells that took part ([row * speeds.size() + col]) and their
  // weights scaled to a sum of 1; unused entries have weight 0.
  size_t cells[4] = {};
  double weights[4] = {};
};
PointChange interpolate_change(const ChangeGrid& grid, double time, double speed, int32_t min_records);

struct AppliedPoint {
  PointStatus status = PointStatus::no_value;
  double change = 0;   // interpolated, percent
  double applied = 0;  // after the fraction and the limit, percent
  bool limited = false;  // the limit cut the change
  std::string old_text, new_text;
  size_t cells[4] = {};  // as PointChange
  double weights[4] = {};
};

// What happened to the points: how many kept their text for each reason.
struct ApplyCounts {
  int total = 0;
  int by_status[kPointStatusCount] = {};  // indexed by PointStatus; [changed] got the change
  int limited = 0;                       // changed, but the limit cut the change
  std::vector<size_t> not_numbers;       // the cells that are not a number, in text order
  int unchanged() const { return total - by_status[0]; }
};

struct ApplyResult {
  ControllerMap map;
  std::vector<AppliedPoint> points;  // as map.cells
  ApplyCounts counts;
  std::string text;                  // the new map in the pasted layout
};

// Why the options cannot be used (a fraction outside (0, 1], a negative limit
// or minimum): bad_options with its message; nothing when they serve.
std::optional<Failure> options_fault(const ApplyOptions& options);

// The whole calculation on a pasted map. Nothing of `text` is kept.
Outcome<ApplyResult> apply_change_map(std::string_view text, const ChangeGrid& grid, const ApplyOptions& options);

// The points left unchanged, one entry per reason with a count above 0, in
// the order of PointStatus. The reason as unchanged_reason words it, the
// minimum of records added to few_records ("мало записей (меньше 3)") and the
// first cells that are not a number named by line and field.
struct UnchangedCount {
  PointStatus status;
  Message reason;
  int count;
};
std::vector<UnchangedCount> unchanged_counts(const ApplyResult& result, int32_t min_records);

// "Точек без изменения, <reason>: N", the line veltaro-cli and the window give per reason.
Message unchanged_line(const UnchangedCount& count);

// The note that a map was read transposed, one line.
inline constexpr MessageKey kTransposedNote = VT_TR(
    "LogLine",
    "Карта прочитана повёрнутой: обороты в первом поле строк, время впрыска в первой строке; записана в том же виде.");

}  // namespace veltaro
