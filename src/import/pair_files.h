#pragma once
// The pair of logs of the two-controller method.
#include <string_view>

namespace veltaro {

struct State;

// Recognises a chosen file and puts it into the matching slot.
void pick_pair_file(State& state, std::string_view path);

// Loads the gas-controller log of file_gas and the engine-controller log of file_cont.
void load_pair_files(State& state);

}  // namespace veltaro
