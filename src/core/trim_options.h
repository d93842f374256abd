#pragma once
// Two additions to the engine-controller method, both off by default: the
// gas trims taken against the engine's own trims on petrol (the gas map's own
// error rather than the engine's drift), and the trims paired with the load
// they answer, a moment earlier.
#include <cstdint>
#include <string>
#include <vector>

namespace veltaro {

// A cell whose petrol records are fewer than this, by default, takes the mean
// of all warm petrol records as its reference (the window's fading threshold
// as it starts; veltaro-cli keeps it).
inline constexpr int32_t PETROL_CELL_MIN_RECORDS = 3;

struct TrimOptions {
  bool petrol_reference = false;
  // A cell with fewer petrol records than this takes the mean of all warm
  // petrol records as its reference. The window passes its fading threshold:
  // the number of records the user takes as too few to trust a cell.
  int32_t petrol_cell_min = PETROL_CELL_MIN_RECORDS;
  // Engine-controller logs recorded on petrol, beside the petrol rows of a
  // gas-controller log that carries the trims.
  std::vector<std::string> petrol_logs;
  // Each record's speed and injection time take the trims of the first record
  // of its file logged at least this much later; 0 pairs a record with itself.
  int32_t lag_ms = 0;
  // Write the lag the log itself suggests (a log with a time column).
  bool estimate_lag = false;

  bool any() const { return petrol_reference || lag_ms > 0 || estimate_lag || !petrol_logs.empty(); }
};

// The longest lag the estimate tries, ms.
inline constexpr int32_t LAG_ESTIMATE_MAX_MS = 3000;

}  // namespace veltaro
