#pragma once
// The settings file "veltaro.bcfg": the working set-up between starts.
#include <string>

#include "core/failure.h"

namespace veltaro {

struct State;

inline constexpr const char* SETTINGS_FILE = "veltaro.bcfg";

// Applies the settings file field by field; a failed load logs
// "Ошибка загрузки файла настроек!". A missing file changes nothing. Reads
// state.decimal_separator and the window's screen size; writes ob_min, ob_max,
// ob_step, alg_select, controls, the six tolerance fields, s_vprysk, l_vprysk,
// files_list, g_kor, state.axis (tolerances, typed injection-time points),
// the window (pending events, place and size, error box) and the log. False
// when the file is there and failed to load.
bool load_settings(State& state, const std::string& path = SETTINGS_FILE);

// Writes the settings file (through a temporary file renamed over it, see
// write_file_atomically): true when written; false when the save was
// abandoned with nothing to report; file_failed with the system's description
// when it could not be written. Reads ob_min,
// ob_max, ob_step, alg_select, s_vprysk, files_list, g_kor, state.axis
// (tolerances, injection-time points) and the window's place and size;
// writes nothing of the State.
Outcome<bool> save_settings(State& state, const std::string& path = SETTINGS_FILE);

}  // namespace veltaro
