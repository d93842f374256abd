#pragma once
// The files that veltaro-cli is asked to read, checked before anything runs.
#include <string>

namespace veltaro::cli {

// True when path names a regular file that can be opened for reading;
// otherwise false with the system's text for why not.
bool readable_file(const std::string& path, std::string& why);

}  // namespace veltaro::cli
