#pragma once
// Where the window reads and writes its settings file.
#include <string>

// The settings file of this start of the program: "veltaro.bcfg" in the
// current folder.
std::string settings_file_path();
