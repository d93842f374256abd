#pragma once
// The file a stop is about, for the error box: the log lines stay as they
// are, the box adds the file's name below the message so that the user knows
// which of the chosen files to look at.
#include <string>
#include <string_view>

namespace veltaro {

struct State;

// `examined`: the log under examination (the ECU method's choice, or a change
// of charset or separator), empty otherwise; every failure of an examination
// is about it. Otherwise the message tells which slot failed: the gas or the
// engine-controller log of a run, or the only listed log of the average
// methods. Empty when the stop is not on one file (axis errors, too few
// matched records of two logs, ...) or the slot names no file. Reads
// file_gas, file_cont, state.run_active, alg_select and files_list.
std::string error_file(const State& state, std::string_view message, std::string_view examined);

}  // namespace veltaro
