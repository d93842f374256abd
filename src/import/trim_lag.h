#pragma once
// The engine controller's trims answer the mixture of a moment ago: a trim
// lag pairs each record's load with the trims logged that much later, and the
// log itself suggests the lag.
#include <cstdint>
#include <string_view>

namespace veltaro {

// The time field of a row in ms: a number in the column's unit, or a clock
// reading "hh:mm:ss[.fff]".
double logged_ms(std::string_view field, double ms_per_unit);

// One record group's columns, as the loaders fill them.
struct TrimTrack {
  uint16_t* ob;
  float* vpr;
  float* sft;
  float* lft;
  const double* ms;  // when each record was logged, ms
  // When set (as long as the records): where a pairing moved a kept record
  // to, the record it was, so that a group logged row by row beside this one
  // can be kept in step.
  int32_t* kept_from = nullptr;
};

// A partner logged more than this beyond the lag lies past a gap in the log
// (a stretch on the other fuel, a pause): it answers another moment.
inline constexpr double LAG_PARTNER_SLACK_MS = 1000;

// Records [first, count) of one file: each keeps its speed and injection time
// and takes the trims of the first later record of the range logged at least
// lag_ms after it (and within LAG_PARTNER_SLACK_MS beyond that). Records
// without a partner are left out, the rest moved up in order. Returns how
// many were left out; the range then ends at count minus that.
int32_t pair_trims_later(const TrimTrack& track, int32_t first, int32_t count, double lag_ms);

// What the log suggests: the lag, in whole logging intervals up to
// max_ms, at which the size of the short-term trim's steps follows the size
// of the injection time's steps most closely.
struct LagEstimate {
  bool found = false;       // enough consecutive records to judge
  double interval_ms = 0;   // the logging interval
  int32_t steps = 0;        // the lag in intervals
  double lag_ms = 0;        // steps x interval
  double correlation = 0;   // of the step sizes at that lag
};

// Records [first, count) of one file. Reads vpr, sft and ms only; records
// without a value (sft NaN) break the run of consecutive records.
LagEstimate estimate_trim_lag(const TrimTrack& track, int32_t first, int32_t count, double max_ms);

}  // namespace veltaro
