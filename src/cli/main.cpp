// veltaro-cli: one calculation run without a window.
#include <cstdio>
#include <string>

#include "cli/cli_run.h"
#include "cli/input_files.h"
#include "cli/lang_output.h"
#include "cli/options.h"
#include "cli/platform_io.h"
#include "shell/locale_separator.h"
#include "shell/working_fields.h"

namespace {
// A file on the command line that cannot be read, with the system's words.
veltaro::Message cannot_read(const std::string& path, const std::string& why) {
  return veltaro::msg(VT_TR("LogLine", "veltaro-cli: %1: %2"), path, why);
}
}  // namespace

int main(int argc, char** argv) {
  using namespace veltaro::cli;
  use_utf8_arguments(argc, argv);
  prepare_standard_streams();
  set_output_lang(requested_lang(argc, argv));
  if (argc < 2) {
    std::fputs(usage_text(output_lang()).c_str(), stderr);
    return 2;
  }
  Options options;
  veltaro::Message error;
  if (!parse_options(argc, argv, options, error)) {
    print_line(stderr, veltaro::msg(VT_TR("LogLine", "veltaro-cli: %1 (справка: --help)"), error));
    return 2;
  }
  if (options.help) {
    std::fputs(usage_text(options.lang).c_str(), stdout);
    return 0;
  }
  if (options.version) {
    print_line(stdout, veltaro::version_message());
    return 0;
  }
  // A file that cannot be read is a mistake on the command line, found before
  // anything runs, not a file the run quietly leaves out.
  std::string why;
  if (options.settings && !readable_file(*options.settings, why)) {
    print_line(stderr, cannot_read(*options.settings, why));
    return 2;
  }
  for (const std::vector<std::string>* files : {&options.files, &options.petrol_logs}) {
    for (const std::string& file : *files) {
      if (readable_file(file, why)) continue;
      print_line(stderr, cannot_read(file, why));
      return 2;
    }
  }
  // The locale is asked only when no separator was given.
  const char separator =
      options.decimal_separator ? *options.decimal_separator : veltaro::locale_decimal_separator();
  return run_cli(options, separator, stdout, stderr);
}
