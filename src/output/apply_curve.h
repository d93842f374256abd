#pragma once
// The change map turned into the edits of a multiplier curve: controllers
// whose main map is one multiplier per petrol injection time (up to 30
// points, edited point by point) rather than a grid. The user pastes the curve
// as two columns, injection time in ms and multiplier; every multiplier gets
// the change of the run's rows around its time and is written back with the
// decimals and decimal mark it had. Everything else of the pasted text (the
// times, separators, line ends) is copied byte for byte, so the result pastes
// back as it came.
//
// No window, no exceptions: failures come back as the core's Failure
// (FailureCode::curve_refused, the CurveError as its area code, the message as
// a value and the line and field where one applies).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "output/apply_map.h"

namespace veltaro {

inline constexpr int kCurveMinPoints = 2;
inline constexpr int kCurveMaxPoints = 30;

enum class CurveError : uint8_t {
  none,
  too_few_points,        // fewer than 2 points
  too_many_points,       // more than 30 points
  empty_line,            // a blank line before the last point
  field_count,           // a line that is not exactly time and multiplier
  not_a_number,          // a time or a multiplier that is not a number
  times_not_increasing,  // a time not above the one before it
  bad_options,           // fraction, limit or minimum out of range
};

inline constexpr int kCurveErrorCount = static_cast<int>(CurveError::bad_options) + 1;

// The text of an error, beside its code in one table (apply_curve.cpp):
// `variant` picks among a code's texts (not_a_number 0: the time, 1: the
// multiplier). bad_options words as the apply map's (apply_error_text).
MessageKey curve_error_text(CurveError code, int variant = 0);

// A failure of a pasted curve: curve_refused with `code` as its area code;
// `field` 1 is the time, 2 the multiplier.
Failure curve_failure(CurveError code, Message message, int line = 0, int field = 0);

struct CurvePoint {
  int line = 0;           // 1-based line of the pasted text
  double time = 0;        // ms
  std::string time_text;  // as written, blanks around it left out
  MapCell multiplier;     // offset into the whole pasted text
};

struct MultiplierCurve {
  char separator = '\t';  // '\t', ';' or ' ' (a run of blanks)
  std::vector<CurvePoint> points;
};

using CurveParseResult = Outcome<MultiplierCurve>;

// Lines end in LF or CR LF; blank lines at the end and a UTF-8 byte-order
// mark at the start are left out. The separator is TAB when line 1 holds one,
// else ';' when it holds one, else a run of blanks; every line must then hold
// exactly two numbers (see read_number), 2 to 30 points with strictly
// increasing times.
CurveParseResult parse_multiplier_curve(std::string_view text);

enum class CurveStatus : uint8_t {
  changed,       // the multiplier got the change
  no_value,      // no cell of the rows around the time has a value: kept
  few_records,   // the cells with values stand on fewer records than the minimum: kept
  outside_grid,  // the time lies before the run's first row or past its last: kept
  no_value_near,  // the row with values carries less than half of the weight (the nearer row has none): kept
};

// The change at an injection time: per row, the mean of the row's cells with a
// value, each weighted by its records (by 1 when the grid's records are
// unknown); linear between the two rows that bracket the time, a row alone
// when the time is on it (or a float step from it, see on_grid_point) or when
// the other row has no cell left and this one carries at least half of the
// weight (kValuedShare). Cells below the minimum of records, or on no records
// at all, drop out.
struct CurveChange {
  CurveStatus status = CurveStatus::no_value;
  double change = 0;    // percent, before the fraction and the limit
  int32_t records = 0;  // records of the cells behind it; 0 when unknown
};
CurveChange curve_change_at(const ChangeGrid& grid, double time, int32_t min_records);

struct CurvePointResult {
  int line = 0;
  double time = 0;
  std::string time_text;
  double old_multiplier = 0;
  double new_multiplier = 0;  // before rounding to the old decimals
  std::string old_text, new_text;
  double change = 0;   // percent, at the time
  double applied = 0;  // after the fraction and the limit, percent
  int32_t records = 0;
  CurveStatus status = CurveStatus::no_value;
  bool limited = false;  // the limit cut the change (the point is still changed)
};

// How many points ended each way; `limited` counts changed points too.
struct CurveCounts {
  int changed = 0;
  int limited = 0;
  int no_value = 0;
  int few_records = 0;
  int outside_grid = 0;
  int no_value_near = 0;
  int of(CurveStatus status) const;
};

struct CurveResult {
  MultiplierCurve curve;
  std::vector<CurvePointResult> points;  // as curve.points
  std::string text;                      // the new curve in the pasted layout
  CurveCounts counts;
};

// The whole calculation on a pasted curve. Nothing of `text` is kept.
// New multiplier = old x (1 + applied / 100); a zero applied change keeps the
// old text as written.
Outcome<CurveResult> apply_change_to_curve(std::string_view text, const ChangeGrid& grid, const ApplyOptions& options);

// "изменён", "нет значений", "мало записей", "вне сетки расчёта", "нет
// значений вокруг": phrases the window and veltaro-cli word.
MessageKey curve_status_text(CurveStatus status);
// Said beside a changed point the limit cut: "достигнут предел".
inline constexpr MessageKey kCurveLimitText = VT_TR("LogPhrase", "достигнут предел");

// What became of the points, a line each, as veltaro-cli writes them to
// standard error and the window can show them: per reason with points left
// unchanged "Точек без изменения, <reason>: N" (no_value, no_value_near,
// few_records with the minimum named, outside_grid), then "Точек, где изменение ограничено пределом: N"; reasons
// with no point are left out.
std::vector<Message> curve_report_lines(const CurveResult& result, int32_t min_records);

// The result as a table for display and copying: a caption line, then a line
// per point (time and multipliers as written, the changes with two decimals
// and the given mark, the records, the status), TAB between fields, LF ends.
// In Russian: the captions and statuses are the table's own (a copy for the
// controller's software, not a message).
std::string format_curve_table(const CurveResult& result, char decimal_separator);

}  // namespace veltaro
