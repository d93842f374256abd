#pragma once
// One calculation run, as the start button runs it.
namespace veltaro {

struct State;

// Refused while state.run_active is set; sets it for the run. Clears the log,
// resets state.calc_error and state.failure, reads state.clock, alg_select and files_list, then
// writes what setup_axes, the loader and the chosen method's steps write
// (state.axis, state.store, state.all_as_gas, for method 3
// state.sync_k, state.sync_b, ds_k_text, ds_b_text and ds_chart, the map
// tables, state.evidence with its method, the log, the window); failures are
// reported through report_failure (state.failure, calc_error); the run ends
// where a step returns its failure.
void go_buttonClick(State& state);

}  // namespace veltaro
