#pragma once
// Fuel trims logged as ratios around 1 (0,92 for -8 %) are turned into
// percent, the unit the methods and the column captions speak.
namespace veltaro {

struct State;

// What the rows of the two trim columns held.
struct TrimColumns {
  bool sft_in_percent = false;  // the caption names "%": never converted
  bool lft_in_percent = false;
  bool sft_number = false;  // some row holds a number in the short-term column
  bool lft_number = false;  // ... in the long-term column
};

// Converts the engine-controller records' trims that read as ratios and logs
// a line for each kind converted; the long-term trims only when the
// short-term ones were converted too. Reads and writes state.store (ecu_sft,
// ecu_lft); writes the log.
void normalise_trims(State& state, const TrimColumns& trims);

}  // namespace veltaro
