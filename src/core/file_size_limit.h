#pragma once
// The process's limit on the size of the files it writes (RLIMIT_FSIZE).
// Past the limit the system stops the program (SIGXFSZ) instead of failing the
// write, so writers ask first and report the failure themselves.
#include <cstdint>

namespace veltaro {

// Whether a file of `bytes` bytes, written from its start, stays within the limit.
bool fits_file_size_limit(uint64_t bytes);

}  // namespace veltaro
