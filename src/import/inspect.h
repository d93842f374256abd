#pragma once
// Examination of an engine-controller log: separator, first data line, column
// captions for the four column pick lists, recognised columns preselected.
#include <string_view>

namespace veltaro {

struct State;

void inspect_file(State& state, std::string_view path);

// Change handlers of the charset and separator pick lists: re-examine the
// file shown in file_cont when it exists.
void cs_charsetChange(State& state);
void cs_splitterChange(State& state);

}  // namespace veltaro
