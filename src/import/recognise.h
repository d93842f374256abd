#pragma once
// Header recognition: finds the header line, the separator and the column of
// each quantity of a trip log, and decides which kind of log it is.
#include <cstdint>
#include <string_view>

namespace veltaro {

struct State;

// Fills state.layout for the file and returns its kind (0, 1 or 2).
uint8_t recognise_file(State& state, std::string_view path);

}  // namespace veltaro
