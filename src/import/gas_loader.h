#pragma once
// Loading of gas-controller logs into petrol-driving and gas-driving records.
namespace veltaro {

struct State;

// What the rows that load_file read held, beyond the records.
struct LoadedRows {
  bool sft_number = false;  // an engine-controller row held a number in its short-term trim field
};

// Reads the data rows of state.layout.cur_file by the layout and appends records.
LoadedRows load_file(State& state);

// Empties the record store and loads every file of files_list, then reports.
void load_gas_files(State& state);

}  // namespace veltaro
