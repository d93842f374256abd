#pragma once
// One calculation run, as the start button runs it.
namespace veltaro {

struct State;

void go_buttonClick(State& state);

}  // namespace veltaro
