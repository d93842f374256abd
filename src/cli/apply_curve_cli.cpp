#include "cli/apply_curve_cli.h"

#include "cli/lang_output.h"
#include "shell/state.h"
#include "output/apply_curve.h"
#include "output/apply_map_file.h"
#include "shell/output_commands.h"

namespace veltaro::cli {

int apply_curve_after_run(const State& state, const std::optional<std::string>& curve, const ApplyRequest& request,
                          std::FILE* out, std::FILE* err) {
  if (!curve) return 0;
  const char* path = curve->c_str();
  if (state.calc_error || state.evidence.method < 0) {
    print_lines(err, "veltaro-cli: --apply-curve: расчёт не завершён, кривая множителя не изменена\n");
    return 1;
  }
  std::string bytes, error;
  if (!read_map_file(*curve, bytes, error)) {
    print_lines(err, "veltaro-cli: не удалось прочитать %s: %s\n", path, error.c_str());
    return 1;
  }
  const ChangeGridResult grid = last_change_grid(state);
  if (!grid.ok()) {
    print_lines(err, "veltaro-cli: %s\n", grid.failure.message.c_str());
    return 1;
  }
  const CurveResult applied = apply_change_to_curve(bytes, grid.grid, request.options);
  if (!applied.ok()) {
    print_lines(err, "veltaro-cli: %s: %s\n", path, applied.failure.message.c_str());
    return 1;
  }
  // Nothing is kept silently: every reason a point kept its multiplier goes to
  // standard error, one line each.
  for (const std::string& line : curve_report_lines(applied, request.options.min_records))
    print_lines(err, "%s\n", line.c_str());
  if (!request.out) {
    std::fwrite(applied.text.data(), 1, applied.text.size(), out);
    std::fflush(out);
  } else if (!write_map_file(*request.out, applied.text, error)) {
    print_lines(err, "veltaro-cli: не удалось записать %s: %s\n", request.out->c_str(), error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace veltaro::cli
