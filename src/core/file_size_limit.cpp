/*
 * Compares a planned file size with the process's soft limit, read afresh on each call.
 */
#include "core/file_size_limit.h"

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#endif

namespace veltaro {

bool fits_file_size_limit(uint64_t bytes) {
#if defined(__unix__) || defined(__APPLE__)
  struct rlimit limit {};
  // A limit that cannot be read counts as none.
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return true;
  return bytes <= static_cast<uint64_t>(limit.rlim_cur);
#else
  (void)bytes;
  return true;
#endif
}

}  // namespace veltaro
