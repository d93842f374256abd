#pragma once
// The steps of a run for each method, as the run driver calls them: log lines,
// loading, the page switch, the computation with the window's events processed
// once per cell, and the result shown in the map tables (shell/result_tables.h).
// Each works from the run's input; it writes state.store, the log, the map
// tables, state.evidence, fields.active_page (through the window) and, on
// failure, state.calc_error.
#include "calc/sync_search.h"
#include "core/state.h"
#include "shell/run_input.h"

namespace veltaro {

// Method 0 on the loaded records.
void calc_avg_vpr(State& state, const RunInput& in);
// Method 1 on the loaded records.
void calc_avg_map(State& state, const RunInput& in);
// Method 2: loads the examined engine-controller log (in.file_cont by
// in.columns and state.examined; writes state.layout) and computes.
void calc_ecu(State& state, const RunInput& in);
// Method 3: resets the record counts, reads K from ds_k_text into
// state.sync_k, loads the pair of logs (writes state.layout, state.all_as_gas),
// synchronises (sync_search, sync_check) and computes.
void run_two(State& state, const RunInput& in);
// Method 3's computation under state.sync_k and state.sync_b.
void calc_two(State& state, const RunInput& in);

// The same steps with the input read from the fields as they stand.
inline void calc_avg_vpr(State& state) { calc_avg_vpr(state, read_run_input(state)); }
inline void calc_avg_map(State& state) { calc_avg_map(state, read_run_input(state)); }
inline void calc_ecu(State& state) { calc_ecu(state, read_run_input(state)); }
inline void run_two(State& state) { run_two(state, read_run_input(state)); }
inline void calc_two(State& state) { calc_two(state, read_run_input(state)); }

// Reads ds_k_text, ds_b_text and state.store; when the coefficients are
// neutral, searches K and B (too few records: log_error) and writes them into
// ds_k_text and ds_b_text, with a log line.
void sync_search(State& state);
// The same with the given search (the fast one or the plain reference).
void sync_search_with(State& state, SyncFitFn fit);
// Reads ds_k_text and ds_b_text into state.sync_k and state.sync_b, draws both
// speed curves into ds_chart, logs the coefficients and judges the result
// against state.axis (log_error when out of step or without gas records).
void sync_check(State& state);

}  // namespace veltaro
