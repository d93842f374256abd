#pragma once
// The settings file "veltaro.bcfg": the working set-up between starts.
#include <string>

namespace veltaro {

struct State;

inline constexpr const char* SETTINGS_FILE = "veltaro.bcfg";

// Applies the settings file field by field; a failed load logs
// "Ошибка загрузки файла настроек!". A missing file changes nothing.
void load_settings(State& state, const std::string& path = SETTINGS_FILE);

// Writes the settings file (through a temporary file renamed over it, see
// write_file_atomically).
// Returns false when it could not be written; `error` tells why.
bool save_settings(State& state, std::string& error, const std::string& path = SETTINGS_FILE);

}  // namespace veltaro
