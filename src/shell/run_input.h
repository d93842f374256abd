#pragma once
// What a run works from, read out of the window's fields once, when the run
// dispatches to its method (after setup_axes has read and checked the grid).
// Below the shell nothing reads a window field: loaders and methods get these
// values.
#include <string>
#include <vector>

#include "core/axis.h"
#include "shell/working_fields.h"
#include "core/log_layout.h"

namespace veltaro {

struct State;

struct RunInput {
  int method = -1;                 // alg_select: the method number, -1 for none
  Axis axis;                       // points and tolerances as numbers
  std::vector<std::string> files;  // files_list: the gas-controller logs of methods 0 and 1
  std::string file_gas;            // method 3: the gas-controller log
  std::string file_cont;           // methods 2 and 3: the engine-controller log
  LogColumns columns;              // method 2: the columns the column lists choose
  char decimal_separator = ',';
};

// Reads alg_select, state.axis, files_list, file_gas, file_cont, the column
// lists (cs_giri, cs_benz, cs_sft, cs_lft) and state.decimal_separator;
// writes nothing.
RunInput read_run_input(const State& state);

// The engine-controller columns as cs_giri, cs_benz, cs_sft and cs_lft choose them.
LogColumns chosen_ecu_columns(const WorkingFields& fields);

}  // namespace veltaro
