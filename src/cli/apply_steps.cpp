/*
 * Holds the common start and end of both apply paths. read_apply_input either hands over the bytes
 * and the grid together or prints one message and returns nothing, so a caller just returns 1.
 * refuse and write_applied give the exit status directly.
 */
#include "cli/apply_steps.h"

#include "cli/lang_output.h"
#include "output/apply_map_file.h"
#include "shell/output_commands.h"
#include "shell/state.h"

namespace veltaro::cli {

namespace {

// "veltaro-cli: не удалось прочитать/записать <path>: <the system's description>".
void file_refused(MessageKey what, const std::string& path, const Failure& failure, std::FILE* err) {
  print_line(err, msg(what, path, failure_message(failure)));
}

}  // namespace

std::optional<ApplyInput> read_apply_input(const State& state, const std::string& path, MessageKey not_completed,
                                           std::FILE* err) {
  // Tested before the file is touched, so an unfinished run is what gets reported even when the
  // path is bad too. A negative method counts as unfinished as well.
  if (state.calc_error || state.evidence.method < 0) {
    print_line(err, not_completed);
    return std::nullopt;
  }
  Outcome<std::string> bytes = read_map_file(path);
  if (!bytes.ok()) {
    file_refused(VT_TR("LogLine", "veltaro-cli: не удалось прочитать %1: %2"), path, bytes.failure(), err);
    return std::nullopt;
  }
  // Comes after the file was read: when both are unusable, the file's message alone is printed.
  ChangeGridResult grid = last_change_grid(state);
  if (!grid.ok()) {
    print_line(err, msg(VT_TR("LogLine", "veltaro-cli: %1"), failure_message(grid.failure())));
    return std::nullopt;
  }
  return ApplyInput{std::move(bytes.value()), std::move(grid.value())};
}

int refuse(const std::string& path, const Failure& failure, std::FILE* err) {
  print_line(err, msg(VT_TR("LogLine", "veltaro-cli: %1: %2"), path, failure_message(failure)));
  return 1;
}

int write_applied(const std::string& text, const std::vector<Message>& report, const ApplyRequest& request,
                  std::FILE* out, std::FILE* err) {
  // Nothing is kept silently: every reason a point kept its value goes to
  // standard error, one line each.
  for (const Message& line : report) print_line(err, line);
  // The text goes out byte for byte, with no line end added, and is kept apart from the report
  // lines on err.
  if (!request.out) {
    std::fwrite(text.data(), 1, text.size(), out);
    std::fflush(out);
    return 0;
  }
  if (const Checked written = write_map_file(*request.out, text); !written.ok()) {
    file_refused(VT_TR("LogLine", "veltaro-cli: не удалось записать %1: %2"), *request.out, written.failure(), err);
    return 1;
  }
  return 0;
}

}  // namespace veltaro::cli
