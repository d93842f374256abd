#pragma once
// Loading of the examined engine-controller log by the chosen columns.
namespace veltaro {

struct State;

void load_ecu_file(State& state);

}  // namespace veltaro
