/*
 * Reads the values of the --apply-* options into an ApplyRequest and, once the run is over, uses
 * that request to put the change map into a controller's map. apply_after_run gets the file's
 * bytes and the grid from read_apply_input, picks its path by the content of those bytes, and ends
 * in refuse or write_applied. Neither function ends the program: a bad value comes back as false,
 * a failed apply as 1.
 */
#include "cli/apply_cli.h"

#include <charconv>

#include "cli/apply_steps.h"
#include "cli/lang_output.h"
#include "cli/settings_file_cli.h"
#include "shell/state.h"
#include "output/settings_file.h"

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
    // The whole text must be used up: "3x" stops at the x and is refused, "-1" parses and is
    // refused by the sign test, and 0 passes.
    if (value.empty() || res.ec != std::errc{} || res.ptr != value.data() + value.size() || n < 0) return false;
    out.options.min_records = n;
    return true;
  }
  MapCell number;  // "0,5" and "0.5" alike
  if (!read_number(value, number)) return false;
  if (arg == "--apply-fraction") {
    // Written as a negated condition so that a NaN, which fails both comparisons, would be refused
    // too.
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
  // No --apply-to counts as success, so run_cli can call this after any run.
  if (!request.to) return 0;
  const std::optional<ApplyInput> in = read_apply_input(
      state, *request.to,
      VT_TR("LogLine", "veltaro-cli: --apply-to: расчёт не завершён, карта контроллера не изменена"), err);
  if (!in) return 1;
  // A controller program's own settings file, told by its content.
  if (settings_file_kind(in->bytes) != SettingsKind::none) return apply_settings_file(in->bytes, in->grid, request, out, err);
  const Outcome<ApplyResult> applied = apply_change_map(in->bytes, in->grid, request.options);
  if (!applied.ok()) return refuse(*request.to, applied.failure(), err);
  const ApplyResult& a = applied.value();
  // The orientation first, then every reason a point kept its value.
  std::vector<Message> report;
  if (a.map.transposed) report.push_back(kTransposedNote);
  // Takes the same minimum that apply_change_map was given, so the reasons match the map being
  // written.
  for (const UnchangedCount& c : unchanged_counts(a, request.options.min_records)) report.push_back(unchanged_line(c));
  if (a.counts.limited > 0)
    report.push_back(msg(VT_TR("LogLine", "Точек, где изменение ограничено пределом: %1"), a.counts.limited));
  return write_applied(a.text, report, request, out, err);
}

}  // namespace veltaro::cli
