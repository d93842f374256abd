#pragma once
// veltaro-cli's --apply-curve: the change map of the run applied to a
// multiplier curve in a file, with the share, limit, minimum and output file
// of the --apply-* options.
#include <cstdio>
#include <optional>
#include <string>

#include "cli/apply_cli.h"

namespace veltaro {
struct State;
}

namespace veltaro::cli {

// After the run: nothing without a curve; otherwise the new curve is written
// to request.out (standard output when absent), curve_report_lines go to
// err, and 0 is returned; or a message goes to err,
// nothing is written and 1 is returned (the run did not complete, the curve
// cannot be read or used, the file cannot be written). Reads
// state.calc_error, and as last_change_grid state.evidence.method,
// state.axis and state.change.
int apply_curve_after_run(const State& state, const std::optional<std::string>& curve, const ApplyRequest& request,
                          std::FILE* out, std::FILE* err);

}  // namespace veltaro::cli
