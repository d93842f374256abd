#include "cli/settings_file_cli.h"

#include "cli/apply_steps.h"
#include "cli/lang_output.h"
#include "output/settings_file.h"

namespace veltaro::cli {

int apply_settings_file(const std::string& bytes, const ChangeGrid& grid, const ApplyRequest& request, std::FILE* out,
                        std::FILE* err) {
  const std::string& path = *request.to;
  const Outcome<SettingsApplyResult> outcome = apply_change_to_settings(bytes, grid, request.options);
  if (!outcome.ok()) return refuse(path, outcome.failure(), err);
  const SettingsApplyResult& applied = outcome.value();
  if (request.out) {
    const Checked written = write_settings_file(*request.out, path, applied, false);
    if (!written.ok()) return refuse(*request.out, written.failure(), err);
  } else {
    std::fwrite(applied.bytes.data(), 1, applied.bytes.size(), out);
    std::fflush(out);
  }
  // Nothing is kept silently: the file's kind and section, every reason a
  // point kept its value and the number of edited keys, a line each.
  for (const Message& line : settings_report_lines(applied, request.options.min_records)) print_line(err, line);
  return 0;
}

}  // namespace veltaro::cli
