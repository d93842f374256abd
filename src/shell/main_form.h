#pragma once
// The window-free half of the main window's handlers.
#include <string>

#include "shell/settings_file.h"

namespace veltaro {

struct State;

// Start-up of the main window: initial fields, log line, settings file,
// method state and the preset handler. Reads state.decimal_separator; writes
// every field of state.fields (the log starts anew), state.all_as_gas,
// state.calc_error, the window, and what load_settings writes.
void FormShow(State& state, const std::string& settings_path = SETTINGS_FILE);

// Closing: silent axis set-up, then the settings file is written. Writes what
// setup_axes writes; reads what save_settings reads; a failed save goes to the
// window's error box.
void FormHide(State& state, const std::string& settings_path = SETTINGS_FILE);

// Shows, hides, enables and disables controls for the chosen method. Reads
// alg_select; writes controls.
void alg_selectChange(State& state);

// Applies the settings file (read_settings), then pumps the window's pending
// events and sets the controls for the method it read, as a change of the
// method list does. Writes what read_settings and alg_selectChange write. False
// when the file is there and failed to load.
bool load_settings(State& state, const std::string& path = SETTINGS_FILE);

// Forgets the chosen files and resets the synchronisation coefficients.
// Writes files_list, file_gas, file_cont, ds_k_text, ds_b_text and ds_chart.
void clear_buttonClick(State& state);

}  // namespace veltaro
