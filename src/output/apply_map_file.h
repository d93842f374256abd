#pragma once
// Reading and writing a controller's map file as bytes, untouched: the map
// keeps its line ends and its character set through the change.
#include <string>

#include "core/failure.h"

namespace veltaro {

// The whole file; on failure file_failed with the path and the system's
// description (see file_failure).
Outcome<std::string> read_map_file(const std::string& path);

// Writes the bytes as the whole file, replacing an old one in one step (see
// write_file_atomically); on failure file_failed as read_map_file's.
Checked write_map_file(const std::string& path, const std::string& bytes);

}  // namespace veltaro
