#pragma once
// Loading of gas-controller logs into petrol-driving and gas-driving records.
namespace veltaro {

struct State;

// Reads the data rows of state.layout.cur_file by the layout and appends records.
void load_file(State& state);

// Empties the record store and loads every file of files_list, then reports.
void load_gas_files(State& state);

}  // namespace veltaro
