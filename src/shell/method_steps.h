#pragma once
// The steps of a run for each method, as the run driver calls them: log lines,
// loading, the page switch, the computation with the window's events processed
// once per cell, and the result shown in the map tables (shell/result_tables.h).
// "The map tables" below are change_table, petrol_table and gas_table; "the page switch"
// writes fields.active_page and the window. Each step works from the run's
// input (in.axis, the files, the columns) rather than the fields. Failures are
// reported through report_failure (shell/report.h) and returned: the caller
// stops on the step's value.
#include "calc/sync_search.h"
#include "shell/state.h"
#include "shell/run_input.h"

namespace veltaro {

// Method 0 on the loaded records. Reads in.axis, state.store and
// state.decimal_separator; writes the log, the page switch, the map tables,
// state.evidence and the window (events once per cell).
void calc_avg_vpr(State& state, const RunInput& in);
// Method 1 on the loaded records. Reads and writes as calc_avg_vpr.
void calc_avg_map(State& state, const RunInput& in);
// Method 2: loads the examined engine-controller log and computes. Reads
// in.file_cont, in.columns, in.axis and state.examined; writes state.store,
// the log, the page switch, the map tables,
// state.evidence and the window.
Checked calc_ecu(State& state, const RunInput& in);
// Method 3: resets the record counts, reads K (ds_k_text), loads the pair of
// logs (in.file_gas, in.file_cont), synchronises and computes. Also reads
// cs_charset, ds_b_text, in.axis and state.axis; writes state.store,
// state.sync_k, state.sync_b, state.all_as_gas, ds_k_text and
// ds_b_text (the search), ds_chart, the log, the page switch, the map tables,
// state.evidence and the window.
Checked run_two(State& state, const RunInput& in);
// Method 3's computation under state.sync_k and state.sync_b. Reads in.axis,
// state.store and state.decimal_separator; writes the page switch, the map
// tables, state.evidence and the window.
void calc_two(State& state, const RunInput& in);

// The same steps with the input read from the fields as they stand
// (read_run_input).
inline void calc_avg_vpr(State& state) { calc_avg_vpr(state, read_run_input(state)); }
inline void calc_avg_map(State& state) { calc_avg_map(state, read_run_input(state)); }
inline Checked calc_ecu(State& state) { return calc_ecu(state, read_run_input(state)); }
inline Checked run_two(State& state) { return run_two(state, read_run_input(state)); }
inline void calc_two(State& state) { calc_two(state, read_run_input(state)); }

// Searches K and B when ds_k_text and ds_b_text hold neutral values and there
// are enough records; writes the coefficients found into those fields. Reads
// state.store and state.decimal_separator; writes ds_k_text, ds_b_text and the
// log. Too few records stop it.
Checked sync_search(State& state);
// The same with the given search (the fast one or the plain reference).
Checked sync_search_with(State& state, SyncFitFn fit);
// Reads ds_k_text and ds_b_text into state.sync_k and state.sync_b, draws both
// speed curves into ds_chart, logs the coefficients and judges the result.
// `search` is what the search before it gave: a search that stopped for too
// few records has said so already, so no pair to compare is not told twice.
// Also reads state.store, state.axis and state.decimal_separator; writes
// state.sync_k, state.sync_b, ds_chart and the log.
Checked sync_check(State& state, const Checked& search = Done{});

}  // namespace veltaro
