#pragma once
// The loading steps of a run: each hands the import routine what it reads
// (the paths, the charset of cs_charset, the cold rule, the examined layout)
// and reports what stops it through report_failure, returning it as well: the
// run stops on the step's value.
#include <string>
#include <string_view>
#include <vector>

#include "core/failure.h"
#include "core/log_layout.h"
#include "import/pair_files.h"

namespace veltaro {

struct State;

// Methods 0 and 1: empties the record store and loads every file of `paths`,
// logs the counts, reports too few records (and stops), or no pressures for
// petrol and then for gas, and brings the pressures to one scale; returns the
// last failure reported. Reads cs_charset and state.cold_rule; writes
// state.store, state.evidence, state.all_as_gas and the log.
Checked load_gas_files(State& state, const std::vector<std::string>& paths);

// Method 2: loads the engine-controller log at `path` by state.examined and
// `columns`, with state.trim_options and state.cold_rule. Writes state.store,
// state.evidence and the log.
Checked load_ecu_file(State& state, std::string_view path, const LogColumns& columns);

// Method 2 with the petrol reference: loads the logs recorded on petrol of
// state.trim_options (cs_charset, state.cold_rule) and logs the reference's
// count and mean trim; with no warm petrol record at all reports too few
// records. Writes state.store, state.evidence and the log.
Checked load_petrol_reference(State& state, std::string_view path);

// Method 3: loads the pair of logs. Reads cs_charset; writes state.store,
// state.evidence, state.all_as_gas and the log.
Outcome<Pairing> load_pair_files(State& state, std::string_view gas, std::string_view cont);

}  // namespace veltaro
