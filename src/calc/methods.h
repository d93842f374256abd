#pragma once
// The four calculation methods.
namespace veltaro {

struct State;

void calc_avg_vpr(State& state);  // method 0: average injection time
void calc_avg_map(State& state);  // method 1: average MAP
void calc_ecu(State& state);      // method 2: engine-controller fuel trims
void run_two(State& state);       // method 3: two controllers (loads, syncs, computes)
void calc_two(State& state);      // method 3: the change map from synced records

}  // namespace veltaro
