#pragma once
// Header recognition: finds the header line, the separator and the column of
// each quantity of a trip log, and decides which kind of log it is.
#include <cstdint>
#include <string_view>

#include "core/state.h"

namespace veltaro {

struct State;

// Reads cs_charset; writes state.layout (cur_file, kind, columns, header
// line, separator) and returns the kind.
LogKind recognise_file(State& state, std::string_view path);

}  // namespace veltaro
