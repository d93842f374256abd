#pragma once
// The run's grid from the window's fields, and the injection-time presets.
#include "core/failure.h"

namespace veltaro {

struct State;

// Reads l_vprysk, ob_min, ob_max, ob_step and the six tolerance fields into
// state.axis (logging the points, and with `strict` checking them: a failed
// check stops here and is returned), then sizes and labels change_table, petrol_table and
// gas_table (labels by state.decimal_separator) and resets state.evidence to
// their shape. Writes state.axis, the log, the three map tables and
// state.evidence.
Checked lay_out_axes(State& state, bool strict);

// lay_out_axes with its failure reported (report_failure) and returned.
Checked setup_axes(State& state, bool strict);

// Preset handler of s_vprysk: reads s_vprysk and state.decimal_separator;
// writes l_vprysk (or marks it editable and asks the window for the fill dialog).
void s_vpryskChange(State& state);

}  // namespace veltaro
