#pragma once
// Loading of gas-controller logs into petrol-driving and gas-driving records.
#include <string>
#include <vector>

namespace veltaro {

struct State;

// What the rows that load_file read held, beyond the records.
struct LoadedRows {
  bool sft_number = false;  // an engine-controller row held a number in its short-term trim field
  bool lft_number = false;  // ... in its long-term trim field
  int32_t no_number = 0;    // engine-controller rows loaded without a value (a chosen field held no number)
};

// Reads the data rows of state.layout.cur_file by the layout and appends
// records (all as gas-driving ones when state.all_as_gas is set). Reads
// state.layout and state.all_as_gas; writes state.store and the log.
LoadedRows load_file(State& state);

// Empties the record store and loads every file of `paths` (recognised by the
// charset of cs_charset), then logs the counts, checks them and brings the
// pressures to one scale. Reads cs_charset; writes state.store, state.layout,
// state.all_as_gas, the log; failures go through log_error (calc_error).
void load_gas_files(State& state, const std::vector<std::string>& paths);

}  // namespace veltaro
