#pragma once
// The edge between a method's numbers and what the window shows: cell texts in
// the three map tables and the record counts behind them.
#include "calc/method_result.h"

namespace veltaro {

struct State;

// Writes the body cells of every grid the result filled into change_table, petrol_table
// and gas_table (fixed notation with state.decimal_separator, "-" for a cell
// without a value) and moves the counts and reference pressures into
// state.evidence (n_benz, n_gaz, n_kor, reference_pressure); the change map
// and the records behind it (n_kor, or n_gaz for the average methods) are
// also kept as numbers in state.change. The tables and
// the evidence must have the result's shape (setup_axes gives it them).
// Reads state.decimal_separator; writes change_table, petrol_table, gas_table, state.evidence,
// state.change.
void show_result(State& state, MethodResult&& result);

}  // namespace veltaro
