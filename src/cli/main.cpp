// veltaro-cli: one calculation run without a window.
#include <cstdio>
#include <string>

#include "cli/cli_run.h"
#include "cli/options.h"
#include "cli/platform_io.h"
#include "core/working_fields.h"
#include "shell/locale_separator.h"

int main(int argc, char** argv) {
  using namespace veltaro::cli;
  use_utf8_arguments(argc, argv);
  prepare_standard_streams();
  Options options;
  std::string error;
  if (!parse_options(argc, argv, options, error)) {
    std::fprintf(stderr, "veltaro-cli: %s (справка: --help)\n", error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(usage_text(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("%s\n", veltaro::VERSION_LINE);
    return 0;
  }
  const char separator = options.decimal_separator.value_or(veltaro::locale_decimal_separator());
  return run_cli(options, separator, stdout, stderr);
}
