#pragma once
// The window-free half of the main window's handlers.
#include <string>

#include "shell/settings_file.h"

namespace veltaro {

struct State;

// Start-up of the main window: initial fields, log line, settings file,
// method state and the preset handler.
void FormShow(State& state, const std::string& settings_path = SETTINGS_FILE);

// Closing: silent axis set-up, then the settings file is written.
void FormHide(State& state, const std::string& settings_path = SETTINGS_FILE);

// Shows, hides, enables and disables controls for the chosen method.
void alg_selectChange(State& state);

// Forgets the chosen files and resets the synchronisation coefficients.
void clear_buttonClick(State& state);

}  // namespace veltaro
