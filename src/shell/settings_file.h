#pragma once
// The settings file "veltaro.bcfg": the working set-up between starts.
#include <string>

#include "core/failure.h"

namespace veltaro {

struct State;

inline constexpr const char* SETTINGS_FILE = "veltaro.bcfg";

// What reading the settings file did beyond the fields, for the caller's
// follow-up (load_settings in shell/main_form.h).
struct SettingsLoad {
  bool failed = false;       // the file is there and failed to load
  bool method_read = false;  // the method byte was read: the controls for it are due
};

// Applies the settings file field by field; a failed load logs
// "Ошибка загрузки файла настроек!". A missing file changes nothing. Reads
// state.decimal_separator and the window's screen size; writes ob_min, ob_max,
// ob_step, alg_select, the six tolerance fields, s_vprysk, l_vprysk,
// files_list, change_table, state.axis (tolerances, typed injection-time points),
// the window (place and size, error box) and the log. The controls of the
// method read are left to the caller.
SettingsLoad read_settings(State& state, const std::string& path = SETTINGS_FILE);

// Writes the settings file (through a temporary file renamed over it, see
// write_file_atomically): true when written; false when the save was
// abandoned with nothing to report; file_failed with the system's description
// when it could not be written. Reads ob_min,
// ob_max, ob_step, alg_select, s_vprysk, files_list, change_table, state.axis
// (tolerances, injection-time points) and the window's place and size;
// writes nothing of the State.
Outcome<bool> save_settings(State& state, const std::string& path = SETTINGS_FILE);

}  // namespace veltaro
