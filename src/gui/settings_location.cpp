#include "gui/settings_location.h"

#include "shell/settings_file.h"

std::string settings_file_path() { return veltaro::SETTINGS_FILE; }
