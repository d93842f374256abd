#pragma once
// Loading of the examined engine-controller log by the chosen columns.
#include <cstdint>
#include <string_view>

namespace veltaro {

struct State;

// Field numbers (from 1) of the quantities in an engine-controller row, as the
// column lists choose them; 0 for a column not chosen (the long-term trim may
// be switched off).
struct EcuColumns {
  uint8_t ob = 0;
  uint8_t vpr = 0;
  uint8_t sft = 0;
  uint8_t lft = 0;
  bool sft_captioned_percent = false;  // the column's caption names "%": no ratio to convert
  bool lft_captioned_percent = false;
};

// Empties the record store and loads the log at `path` by the separator and
// header lines of state.examined and the given columns into the
// engine-controller records, converting trims logged as ratios. Reads
// state.examined; writes state.store, state.layout (separator, header lines),
// the log; failures go through log_error (calc_error).
void load_ecu_file(State& state, std::string_view path, const EcuColumns& columns);

}  // namespace veltaro
