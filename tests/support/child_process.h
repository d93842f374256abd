#pragma once
// Checks that need a process of their own: run as an unprivileged user (root
// reads and writes whatever the permissions say) or under a file-size limit.
// POSIX only.
#if !defined(_WIN32)
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/temp_dir.h"

namespace veltaro::test {

// Runs `check` in a child process, as an unprivileged user when the tests run
// as root, and with a file-size limit when one is given. The check returns ""
// or what went wrong; the calling test fails with that text, or is skipped
// when root here cannot become an unprivileged user.
void in_child(const std::function<std::string()>& check, bool unprivileged, rlim_t file_size_limit = 0);

// A folder the unprivileged child can enter and write into, with one file of
// the given permissions.
struct LockedFile {
  TempDir dir;
  std::string path;
  LockedFile(const std::string& name, const std::string& bytes, std::filesystem::perms perms);
};

}  // namespace veltaro::test
#endif
