#pragma once
// The pair of logs of the two-controller method.
#include <string_view>

namespace veltaro {

struct State;

// Recognises a chosen file and puts it into the matching slot. Reads
// cs_charset; writes state.layout, file_gas or file_cont, the log.
void pick_pair_file(State& state, std::string_view path);

// How the two-controller method's records were paired.
enum class Pairing : bool {
  by_speed,  // two logs: synchronised by engine speed
  one_log,   // one gas-controller log with the trims: each row is its own pair
};

// Loads the gas-controller log `gas` (every row as a gas-driving record) and
// the engine-controller log `cont` into the record store, with their loading
// and count lines. A gas-controller log that carries the engine controller's
// trims, chosen alone (`cont` names no file) or as both halves, is loaded once
// into both groups, its rows logged on gas only, each row its own pair.
// Reads cs_charset; writes state.store, state.layout, state.all_as_gas, the
// log; failures go through log_error (calc_error).
Pairing load_pair_files(State& state, std::string_view gas, std::string_view cont);

}  // namespace veltaro
