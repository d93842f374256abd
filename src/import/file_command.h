#pragma once
// The file command: hands the files chosen in the open dialog on by the method.
#include <string>
#include <vector>

namespace veltaro {

struct State;

// What file_buttonClick does once the dialog returned these files, in order.
// Reads alg_select; writes files_list (methods 0 and 1), or what
// pick_pair_file (method 3) or inspect_file (method 2) writes.
void take_chosen_files(State& state, const std::vector<std::string>& paths);

}  // namespace veltaro
