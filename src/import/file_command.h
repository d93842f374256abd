#pragma once
// The file command: hands the files chosen in the open dialog on by the method.
#include <string>
#include <vector>

namespace veltaro {

struct State;

// What file_buttonClick does once the dialog returned these files, in order.
void take_chosen_files(State& state, const std::vector<std::string>& paths);

}  // namespace veltaro
