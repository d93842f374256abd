#pragma once
// Examination of an engine-controller log: separator, first data line, column
// captions for the four column pick lists, recognised columns preselected.
#include <string_view>

namespace veltaro {

struct State;

// Examines the log at `path`. Reads cs_charset and cs_splitter; writes
// file_cont, cs_giri, cs_benz, cs_sft, cs_lft, state.layout, state.examined,
// the log and the window (an unrecognised log brings t_csetup to the front:
// fields.active_page); failures go through log_error (calc_error).
void inspect_file(State& state, std::string_view path);

// Change handlers of the charset and separator pick lists: re-examine the
// file shown in file_cont when it exists. Read file_cont; write what
// inspect_file writes.
void cs_charsetChange(State& state);
void cs_splitterChange(State& state);

}  // namespace veltaro
