#pragma once
// The cell loops of the four methods: body cells written column by column,
// row by row within a column, with the window's pending events processed once
// per cell. Each reads the axis and the loaded records and writes nothing else.
namespace veltaro {

struct State;

void fill_avg_vpr_tables(State& state);  // g_benz, g_gaz, g_kor of method 0
void fill_avg_map_tables(State& state);  // g_benz, g_gaz, g_kor of method 1
void fill_ecu_table(State& state);       // g_kor of method 2
void fill_two_table(State& state);       // g_kor of method 3, under sync_k and sync_b

}  // namespace veltaro
