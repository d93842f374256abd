#pragma once
// Shared by the fuzz targets: one program state reused between inputs, and
// input files on a RAM-backed folder, so that an input costs what the routines
// under test cost and not the set-up around them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/state.h"
#include "core/window_port.h"

namespace veltaro::fuzz {

// A window that keeps its place and size as the desktop window does, so that
// what the settings file restores can be saved again.
class FuzzWindow : public WindowPort {
 public:
  ScreenSize screen_size() const override { return {}; }
  WindowGeometry window_geometry() const override { return geometry; }
  void set_window_left(int32_t v) override { geometry.left = v; }
  void set_window_top(int32_t v) override { geometry.top = v; }
  void set_window_width(int32_t v) override { geometry.width = v; }
  void set_window_height(int32_t v) override { geometry.height = v; }
  void set_window_maximised() override { geometry.maximised = true; }

  WindowGeometry geometry{100, 50, 800, 575, false};
};

// The state as a fresh State holds it, for one input (every member of State
// is reset here: a member added to State must be added here too). Building a State
// reserves the whole record store (megabytes, zeroed); the one state of the
// process is reset instead, and what the input made it allocate is given back
// when the input ends, so that libFuzzer's leak check sees every input free
// what it took. The record arrays keep old values past their counts, which
// nothing reads.
class FreshState {
 public:
  FreshState();
  ~FreshState();
  FreshState(const FreshState&) = delete;
  FreshState& operator=(const FreshState&) = delete;
  State& operator*() { return state_; }
  State* operator->() { return &state_; }

 private:
  State& state_;
};

// Writes the bytes to the file `name` in this process's folder on a RAM-backed
// file system (/dev/shm when there is one), replacing it; returns the path.
std::string input_file(std::string_view name, std::string_view bytes);

// The input as text.
inline std::string_view as_text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Takes the first byte of the input as control bits (0 when the input is empty).
inline uint8_t take_byte(std::string_view& input) {
  if (input.empty()) return 0;
  const auto b = static_cast<uint8_t>(input.front());
  input.remove_prefix(1);
  return b;
}

// Parts of an input that holds several texts: split at `mark`; a part past the
// last mark runs to the end.
inline std::string_view take_part(std::string_view& input, std::string_view mark) {
  const size_t at = input.find(mark);
  if (at == std::string_view::npos) {
    const std::string_view part = input;
    input = {};
    return part;
  }
  const std::string_view part = input.substr(0, at);
  input.remove_prefix(at + mark.size());
  return part;
}

// Aborts the run (libFuzzer records the input) when a property fails.
void check(bool ok, const char* what);

}  // namespace veltaro::fuzz
