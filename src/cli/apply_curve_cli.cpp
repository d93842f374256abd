/*
 * Applies the run's change map to a multiplier curve, with the same steps before and after as the
 * --apply-to path. Input and output go through read_apply_input and write_applied, so only the
 * calculation and the report lines are the curve's own.
 */
#include "cli/apply_curve_cli.h"

#include "cli/apply_steps.h"
#include "output/apply_curve.h"

namespace veltaro::cli {

int apply_curve_after_run(const State& state, const std::optional<std::string>& curve, const ApplyRequest& request,
                          std::FILE* out, std::FILE* err) {
  // Tests the curve, not request.to: parse_options lets just one of the two be set.
  if (!curve) return 0;
  const std::optional<ApplyInput> in = read_apply_input(
      state, *curve, VT_TR("LogLine", "veltaro-cli: --apply-curve: расчёт не завершён, кривая множителя не изменена"),
      err);
  if (!in) return 1;
  const Outcome<CurveResult> applied = apply_change_to_curve(in->bytes, in->grid, request.options);
  if (!applied.ok()) return refuse(*curve, applied.failure(), err);
  return write_applied(applied.value().text, curve_report_lines(applied.value(), request.options.min_records), request,
                       out, err);
}

}  // namespace veltaro::cli
