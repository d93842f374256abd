#pragma once
// Fuel trims logged as ratios around 1 (0,92 for -8 %) are turned into
// percent, the unit the methods and the column captions speak.
#include <cstdint>

#include "core/log_sink.h"
#include "core/record_store.h"

namespace veltaro {

// What the rows of the two trim columns held.
struct TrimColumns {
  bool sft_in_percent = false;  // the caption names "%": never converted
  bool lft_in_percent = false;
  bool sft_number = false;  // some row holds a number in the short-term column
  bool lft_number = false;  // ... in the long-term column
};

// Settles the records whose long-term trim field held no number (NaN): a
// long-term column without a number in any row is as good as switched off
// (its trims 0); otherwise such a record holds no value (short-term trim
// NaN). Returns the records without a value. Reads and writes store.ecu_sft, ecu_lft.
int32_t settle_missing_trims(RecordStore& store, bool lft_chosen, bool lft_number);

// Which trims of a log were converted from ratios.
struct TrimScaling {
  bool sft_ratio = false;
  bool lft_ratio = false;
};

// Converts the engine-controller records' trims that read as ratios and logs
// a line for each kind converted; the long-term trims only when the
// short-term ones were converted too. Reads and writes store.ecu_sft and
// ecu_lft; writes `log`. Returns what it converted.
TrimScaling normalise_trims(RecordStore& store, const TrimColumns& trims, LogSink& log);

// The same on the trims sft[0..n), lft[0..n) of any record group.
TrimScaling normalise_trims(float* sft, float* lft, int32_t n, const TrimColumns& trims, LogSink& log);

// Converts trims sft[0..n), lft[0..n) as `scaling` says, logging nothing:
// records of one log that follow its other records' unit.
void scale_trims(float* sft, float* lft, int32_t n, const TrimScaling& scaling);

}  // namespace veltaro
