#pragma once
// Loading of the examined engine-controller log by the chosen columns.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/log_layout.h"

namespace veltaro {

struct State;

// Why a column choice cannot be loaded, as the lines the error box shows under
// "Данные настроены некорректно." (empty when the choice serves).
std::vector<std::string> column_choice_faults(const LogColumns& columns);

// Empties the record store and loads the log at `path` by the separator,
// header lines, format and fuel-system status column of state.examined and
// the given columns (ob, vpr_benz, sft, lft and their "%" captions) into the
// engine-controller records, leaving out rows logged in open loop and
// converting trims logged as ratios. Reads state.examined; writes
// state.store, state.layout (separator, header lines), state.evidence.drops,
// the log; failures go through log_error (calc_error, error_detail).
void load_ecu_file(State& state, std::string_view path, const LogColumns& columns);

}  // namespace veltaro
