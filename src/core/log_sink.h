#pragma once
// Where the import routines write their progress lines, in the order they
// come: the run log of the window or veltaro-cli, or a list in a test.
#include <string>
#include <string_view>
#include <vector>

namespace veltaro {

class LogSink {
 public:
  virtual ~LogSink() = default;
  // One line appended to the log; the window processes its events after it.
  virtual void line(std::string_view text) = 0;
  // The window's pending events, without a line.
  virtual void events() {}
};

// The lines kept in a list (tests, and callers that log them later).
class LineList : public LogSink {
 public:
  void line(std::string_view text) override { lines.emplace_back(text); }
  void events() override { ++events_seen; }
  std::vector<std::string> lines;
  int events_seen = 0;
};

}  // namespace veltaro
