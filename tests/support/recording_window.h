/*
 * Stands in for a real window so that tests can check what the core did: requests are counted or
 * appended to public lists in call order, and nothing is drawn. Messages are kept as their Russian
 * text. The geometry setters change the same struct that window_geometry() returns, so the core
 * reads back what it set, and a test can assign screen or geometry beforehand to start from
 * another state.
 */
#pragma once
// A headless window that remembers what the core asked of it.
#include <string>
#include <vector>

#include "core/window_port.h"

namespace veltaro::test {

class RecordingWindow : public WindowPort {
 public:
  void process_events() override { ++events_processed; }
  void error_box(const Message& message) override { error_boxes.push_back(russian(message)); }
  // A failure's box is recorded twice: as the failure, and as the message it shows.
  void failure_box(const Failure& failure) override {
    failures.push_back(failure);
    WindowPort::failure_box(failure);
  }
  void log_line_added(const Message& line) override { log_lines.push_back(russian(line)); }
  void show_page(Page page) override { pages_shown.push_back(page); }
  void show_fill_dialog() override { ++fill_dialogs_shown; }
  ScreenSize screen_size() const override { return screen; }
  WindowGeometry window_geometry() const override { return geometry; }
  void set_window_left(int32_t v) override { geometry.left = v; }
  void set_window_top(int32_t v) override { geometry.top = v; }
  void set_window_width(int32_t v) override { geometry.width = v; }
  void set_window_height(int32_t v) override { geometry.height = v; }
  // Only the flag changes: position and size keep their values, and no method here clears it.
  void set_window_maximised() override { geometry.maximised = true; }

  int events_processed = 0;
  int fill_dialogs_shown = 0;
  std::vector<std::string> error_boxes;
  std::vector<Failure> failures;
  std::vector<std::string> log_lines;
  std::vector<Page> pages_shown;
  ScreenSize screen{1920, 1080};
  WindowGeometry geometry{100, 50, 800, 575, false};
};

}  // namespace veltaro::test
