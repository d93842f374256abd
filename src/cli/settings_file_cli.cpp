#include "cli/settings_file_cli.h"

#include "cli/lang_output.h"
#include "output/settings_file.h"

namespace veltaro::cli {

int apply_settings_file(const std::string& bytes, const ChangeGrid& grid, const ApplyRequest& request, std::FILE* out,
                        std::FILE* err) {
  const std::string& path = *request.to;
  const SettingsApplyResult applied = apply_change_to_settings(bytes, grid, request.options);
  if (!applied.ok()) {
    print_lines(err, "veltaro-cli: %s: %s\n", path.c_str(), applied.failure.message.c_str());
    return 1;
  }
  if (request.out) {
    const SettingsFailure written = write_settings_file(*request.out, path, applied, false);
    if (written.type != SettingsError::none) {
      print_lines(err, "veltaro-cli: %s: %s\n", request.out->c_str(), written.message.c_str());
      return 1;
    }
  } else {
    std::fwrite(applied.bytes.data(), 1, applied.bytes.size(), out);
    std::fflush(out);
  }
  // Nothing is kept silently: the file's kind and section, every reason a
  // point kept its value and the number of edited keys, a line each.
  for (const std::string& line : settings_report_lines(applied, request.options.min_records))
    print_lines(err, "%s\n", line.c_str());
  return 0;
}

}  // namespace veltaro::cli
