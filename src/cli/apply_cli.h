#pragma once
// veltaro-cli's --apply-* options: the change map of the run applied to the
// controller's map in a file, as the window's "Применить к карте контроллера…" does.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "output/apply_map.h"

namespace veltaro {
struct State;
}

namespace veltaro::cli {

struct ApplyRequest {
  std::optional<std::string> to;   // --apply-to: the controller's map
  std::optional<std::string> out;  // --apply-out: the new map; standard output when absent
  ApplyOptions options;            // --apply-fraction, --apply-limit, --apply-min-records
};

// Whether arg is one of the --apply-* options that take a value.
bool is_apply_option(std::string_view arg);

// Takes the value of an --apply-* option; false when it is out of range
// (a fraction outside (0, 1], a negative limit or minimum, not a number).
bool parse_apply_option(std::string_view arg, std::string_view value, ApplyRequest& out);

// After the run: nothing without --apply-to; otherwise the new map is written
// and 0 returned, or a message goes to err, nothing is written and 1 returned
// (the run did not complete, the map cannot be read or used, the file cannot
// be written). Reads state.calc_error, and as last_change_grid
// state.evidence.method, state.axis and state.change.
int apply_after_run(const State& state, const ApplyRequest& request, std::FILE* out, std::FILE* err);

}  // namespace veltaro::cli
