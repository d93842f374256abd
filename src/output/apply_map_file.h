#pragma once
// Reading and writing a controller's map file as bytes, untouched: the map
// keeps its line ends and its character set through the change.
#include <string>

namespace veltaro {

// The whole file; on failure false with the system's description in `error`.
bool read_map_file(const std::string& path, std::string& bytes, std::string& error);

// Writes the bytes as the whole file, replacing an old one in one step (see
// write_file_atomically); on failure false with the system's description.
bool write_map_file(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace veltaro
