#pragma once
// Shared set-up of the import tests: a fresh state wired to a recording window.
#include <memory>
#include <string>
#include <vector>

#include "core/state.h"
#include "support/recording_window.h"

namespace veltaro::test {

inline const std::string kImportFixtures = std::string(VELTARO_FIXTURES) + "/import/";
inline const std::string kRealWorld = std::string(VELTARO_REALWORLD) + "/";

struct ImportState {
  RecordingWindow window;
  std::unique_ptr<State> state = std::make_unique<State>();

  ImportState() { state->window = &window; }
  State& operator*() { return *state; }
  State* operator->() { return state.get(); }
  // Log lines written since the state was made (the initial version line left out).
  const std::vector<std::string>& log() const { return window.log_lines; }
};

// The column layout as one comparable value.
struct Cols {
  int ob, vpr_benz, vpr_gas, map, sft, lft;
  bool operator==(const Cols&) const = default;
};

inline Cols cols_of(const FileLayout& l) {
  return {l.col_ob, l.col_vpr_benz, l.col_vpr_gas, l.col_map, l.col_sft, l.col_lft};
}

inline std::ostream& operator<<(std::ostream& os, const Cols& c) {
  return os << "{ob " << c.ob << ", benz " << c.vpr_benz << ", gas " << c.vpr_gas << ", map " << c.map
            << ", sft " << c.sft << ", lft " << c.lft << "}";
}

}  // namespace veltaro::test
