#pragma once
// The steps that gather a log's inputs from the working fields and hand them
// to the import routines: the file command, the examination of the
// engine-controller log and its re-examination, and recognition.
#include <string>
#include <string_view>
#include <vector>

#include "core/log_layout.h"

namespace veltaro {

struct State;

// What file_buttonClick does once the dialog returned these files, in order.
// Reads alg_select and cs_charset; writes files_list (methods 0 and 1), or
// file_gas / file_cont and the log (method 3), or what
// inspect_file writes (method 2).
void take_chosen_files(State& state, const std::vector<std::string>& paths);

// Method 3's file command on one file: puts it into the slot its kind fits.
// Reads cs_charset; writes file_gas or file_cont and the log.
void pick_pair_file(State& state, std::string_view path);

// Examines the log at `path` by cs_charset and cs_splitter. Writes file_cont,
// cs_giri, cs_benz, cs_sft, cs_lft, state.layout, state.examined, the log and
// the window (an unrecognised log brings t_csetup to the front:
// fields.active_page); a failure is reported naming the log.
void inspect_file(State& state, std::string_view path);

// Change handlers of the charset and separator pick lists: re-examine the
// file shown in file_cont when it exists. Read file_cont; write what
// inspect_file writes.
void cs_charsetChange(State& state);
void cs_splitterChange(State& state);

// Recognises the log at `path` by cs_charset; writes state.layout (cur_file,
// kind, columns, header line, separator, format) and returns the kind.
LogKind recognise_file(State& state, std::string_view path);

// Whether the file at `path` is a log of either kind by cs_charset (the
// window keeps only such files among the last logs opened). Reads the file.
bool holds_a_log(const State& state, std::string_view path);

}  // namespace veltaro
