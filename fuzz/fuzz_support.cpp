/*
 * Keeps one process-wide State for the fuzz targets and puts their inputs on disk. A FreshState
 * resets that shared State when built and drops its fields, layout and evidence when destroyed, so
 * two must not be alive at once. Input files go to one folder per process, and a failed check
 * aborts the run.
 */
#include "fuzz_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace veltaro::fuzz {

namespace {

LocalTime fixed_clock() { return LocalTime{2024, 5, 17, 14, 5, 9, 1715954709000}; }

std::filesystem::path make_folder() {
  std::error_code ec;
  std::filesystem::path base = "/dev/shm";
  if (!std::filesystem::is_directory(base, ec)) base = std::filesystem::temp_directory_path(ec);
  std::filesystem::path folder = base / ("veltaro-fuzz-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder, ec);
  return folder;
}

// The static instance removes the folder at normal exit; the abort in check() skips that and
// leaves the files behind.
struct InputFolder {
  std::filesystem::path path = make_folder();
  ~InputFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

State& the_state() {
  static State state;
  return state;
}

}  // namespace

FreshState::FreshState() : state_(the_state()) {
  // Copied on the first construction only, before an input has touched the State, so every later
  // reset starts from the same fields.
  static const WorkingFields initial_fields = state_.fields;
  static FuzzWindow window;
  State& s = state_;
  s.fields = initial_fields;
  s.store.reset_counts();
  s.layout = FileLayout{};
  s.examined = ExaminedLayout{};
  s.axis = Axis{};
  s.evidence = Evidence{};
  s.calc_error = 0;
  s.all_as_gas = 0;
  s.run_active = false;
  s.sync_k = 0;
  s.sync_b = 0;
  s.decimal_separator = ',';
  s.clock = &fixed_clock;
  window = FuzzWindow{};
  s.window = &window;
}

FreshState::~FreshState() {
  state_.fields = WorkingFields{};
  state_.layout = FileLayout{};
  state_.evidence = Evidence{};
}

std::string input_file(std::string_view name, std::string_view bytes) {
  static const InputFolder folder;
  const std::string path = (folder.path / name).string();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  check(fd >= 0, "cannot create an input file");
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    // A write may take only part of the bytes, so the loop goes on with the rest; a zero return
    // would repeat forever and counts as failure.
    check(n > 0, "cannot write an input file");
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  ::close(fd);
  return path;
}

void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz property failed: %s\n", what);
  std::abort();
}

}  // namespace veltaro::fuzz
