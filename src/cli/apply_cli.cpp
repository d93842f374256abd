#include "cli/apply_cli.h"

#include <charconv>

#include "cli/lang_output.h"
#include "cli/settings_file_cli.h"
#include "shell/state.h"
#include "output/apply_map_file.h"
#include "output/settings_file.h"
#include "shell/output_commands.h"

namespace veltaro::cli {

bool is_apply_option(std::string_view arg) {
  return arg == "--apply-to" || arg == "--apply-out" || arg == "--apply-fraction" || arg == "--apply-limit" ||
         arg == "--apply-min-records";
}

bool parse_apply_option(std::string_view arg, std::string_view value, ApplyRequest& out) {
  if (arg == "--apply-to" || arg == "--apply-out") {
    if (value.empty()) return false;
    (arg == "--apply-to" ? out.to : out.out) = std::string(value);
    return true;
  }
  if (arg == "--apply-min-records") {
    int n = 0;
    const auto res = std::from_chars(value.data(), value.data() + value.size(), n);
    if (value.empty() || res.ec != std::errc{} || res.ptr != value.data() + value.size() || n < 0) return false;
    out.options.min_records = n;
    return true;
  }
  MapCell number;  // "0,5" and "0.5" alike
  if (!read_number(value, number)) return false;
  if (arg == "--apply-fraction") {
    if (!(number.value > 0 && number.value <= 1)) return false;
    out.options.fraction = number.value;
    return true;
  }
  if (arg == "--apply-limit") {
    if (!(number.value >= 0)) return false;
    out.options.limit = number.value;
    return true;
  }
  return false;
}

int apply_after_run(const State& state, const ApplyRequest& request, std::FILE* out, std::FILE* err) {
  if (!request.to) return 0;
  const char* path = request.to->c_str();
  if (state.calc_error || state.evidence.method < 0) {
    print_lines(err, "veltaro-cli: --apply-to: расчёт не завершён, карта контроллера не изменена\n");
    return 1;
  }
  std::string bytes, error;
  if (!read_map_file(*request.to, bytes, error)) {
    print_lines(err, "veltaro-cli: не удалось прочитать %s: %s\n", path, error.c_str());
    return 1;
  }
  const ChangeGridResult grid = last_change_grid(state);
  if (!grid.ok()) {
    print_lines(err, "veltaro-cli: %s\n", grid.failure.message.c_str());
    return 1;
  }
  // A controller program's own settings file, told by its content.
  if (settings_file_kind(bytes) != SettingsKind::none) return apply_settings_file(bytes, grid.grid, request, out, err);
  const ApplyResult applied = apply_change_map(bytes, grid.grid, request.options);
  if (!applied.ok()) {
    print_lines(err, "veltaro-cli: %s: %s\n", path, applied.failure.message.c_str());
    return 1;
  }
  // Nothing is kept silently: the orientation and every reason a point kept
  // its value go to standard error, one line each.
  if (applied.map.transposed) print_lines(err, "%.*s\n", static_cast<int>(kTransposedNote.size()), kTransposedNote.data());
  for (const UnchangedCount& c : unchanged_counts(applied, request.options.min_records))
    print_lines(err, "Точек без изменения, %s: %d\n", c.reason.c_str(), c.count);
  if (applied.counts.limited > 0)
    print_lines(err, "Точек, где изменение ограничено пределом: %d\n", applied.counts.limited);
  if (!request.out) {
    std::fwrite(applied.text.data(), 1, applied.text.size(), out);
    std::fflush(out);
    return 0;
  }
  if (!write_map_file(*request.out, applied.text, error)) {
    print_lines(err, "veltaro-cli: не удалось записать %s: %s\n", request.out->c_str(), error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace veltaro::cli
