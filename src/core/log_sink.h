#pragma once
// Where the import routines write their progress lines, in the order they
// come: the run log of the window or veltaro-cli, or a list in a test. A line
// is a message value; whoever shows it words it.
#include <string>
#include <string_view>
#include <vector>

#include "core/message.h"

namespace veltaro {

class LogSink {
 public:
  virtual ~LogSink() = default;
  // One line appended to the log; the window processes its events after it.
  virtual void line(const Message& text) = 0;
  // The window's pending events, without a line.
  virtual void events() {}
};

// The lines kept in a list, in Russian (tests, and callers that log them later).
class LineList : public LogSink {
 public:
  void line(const Message& text) override {
    lines.push_back(russian(text));
    messages.push_back(text);
  }
  void events() override { ++events_seen; }
  std::vector<std::string> lines;
  std::vector<Message> messages;
  int events_seen = 0;
};

}  // namespace veltaro
