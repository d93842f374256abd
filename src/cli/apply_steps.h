#pragma once
// The steps veltaro-cli's two apply paths (--apply-to on a pasted map,
// --apply-curve) share: the run's change map and the file's bytes read, a
// refusal said on standard error, the report and the new text written.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/apply_cli.h"
#include "core/failure.h"
#include "core/message.h"
#include "output/apply_map.h"

namespace veltaro {
struct State;
}

namespace veltaro::cli {

// What an apply path works on.
struct ApplyInput {
  std::string bytes;  // the file, untouched
  ChangeGrid grid;    // the change map of the run
};

// The file at `path` and the run's change map; nothing when the run did not
// complete (`not_completed` goes to err), the file cannot be read or the run
// left no usable change map (its message goes to err). Reads
// state.calc_error, and as last_change_grid state.evidence.method,
// state.axis and state.change.
std::optional<ApplyInput> read_apply_input(const State& state, const std::string& path, MessageKey not_completed,
                                           std::FILE* err);

// "veltaro-cli: <path>: <message>" on err; 1.
int refuse(const std::string& path, const Failure& failure, std::FILE* err);

// The report lines on err, then `text` to request.out, or to `out` when
// there is none: 0, or 1 with the system's description on err.
int write_applied(const std::string& text, const std::vector<Message>& report, const ApplyRequest& request,
                  std::FILE* out, std::FILE* err);

}  // namespace veltaro::cli
