#pragma once
// Runs the built veltaro-cli in a folder through the shell, as a batch script
// would, and keeps what it printed and its exit status.
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace veltaro::test {

struct CliResult {
  int status = -1;  // exit status; -1 when it did not exit normally
  std::string out;
  std::string err;
};

CliResult run_cli(const std::vector<std::string>& args, const TempDir& dir);

// A shell word for the text, whatever it holds.
std::string shell_quoted(const std::string& arg);

}  // namespace veltaro::test
