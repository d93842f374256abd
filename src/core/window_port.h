#pragma once
// What the core asks of the window. The desktop window implements it; tests and
// the command-line runner use HeadlessWindow (or a recording subclass).
#include <cstdint>
#include <string_view>

#include "core/failure.h"
#include "core/message.h"

namespace veltaro {

enum class Page { t_setup = 0, t_csetup = 1, t_kmap = 2, t_benzmap = 3, t_gazmap = 4 };

struct ScreenSize {
  int32_t width = 1920;
  int32_t height = 1080;
};

// The main window's place and size as the settings file stores them.
struct WindowGeometry {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 800;
  int32_t height = 575;
  bool maximised = false;
};

class WindowPort {
 public:
  virtual ~WindowPort() = default;
  // Let the window handle its pending events (repaint, user input).
  virtual void process_events() {}
  // Modal error box: caption "Ошибка", error icon, single OK button.
  virtual void error_box(const Message& /*message*/) {}
  // The same box for a step's failure: its message, and what the window adds
  // under it (the detail lines, the file). Without more, the message alone.
  virtual void failure_box(const Failure& failure) { error_box(failure_text(failure.code)); }
  // A line has just been appended to the run log.
  virtual void log_line_added(const Message& /*line*/) {}
  // Bring a page of the page control to the front.
  virtual void show_page(Page /*page*/) {}
  // Show the injection-time fill dialog without waiting for it.
  virtual void show_fill_dialog() {}

  virtual ScreenSize screen_size() const { return {}; }
  virtual WindowGeometry window_geometry() const { return {}; }
  virtual void set_window_left(int32_t /*left*/) {}
  virtual void set_window_top(int32_t /*top*/) {}
  virtual void set_window_width(int32_t /*width*/) {}
  virtual void set_window_height(int32_t /*height*/) {}
  virtual void set_window_maximised() {}
};

// No window: every request does nothing.
class HeadlessWindow : public WindowPort {};

}  // namespace veltaro
