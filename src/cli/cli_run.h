#pragma once
// One calculation run driven by command-line options.
#include <cstdio>

#include "cli/options.h"

namespace veltaro::cli {

// Runs the steps of veltaro-cli; returns the exit status (0, 1 or 2).
int run_cli(const Options& options, char decimal_separator, std::FILE* out, std::FILE* err);

}  // namespace veltaro::cli
