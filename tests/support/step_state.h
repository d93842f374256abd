#pragma once
// Shared set-up of the tests of the shell's file steps: a fresh state wired to
// a recording window.
#include <memory>
#include <string>
#include <vector>

#include "shell/state.h"
#include "import/import_test_support.h"
#include "support/recording_window.h"

namespace veltaro::test {

struct ImportState {
  RecordingWindow window;
  std::unique_ptr<State> state = std::make_unique<State>();

  ImportState() { state->window = &window; }
  State& operator*() { return *state; }
  State* operator->() { return state.get(); }
  // Log lines written since the state was made (the initial version line left out).
  const std::vector<std::string>& log() const { return window.log_lines; }
  // The detail lines of the last failure reported (none without one).
  std::vector<std::string> detail() const { return state->failure ? russian_lines(state->failure->detail) : std::vector<std::string>{}; }
};

}  // namespace veltaro::test
