#pragma once
// The core's window requests served by the main window. Pending events are
// processed at most once per kPumpInterval of run time, so that a run over a
// 255 x 255 map is not slowed down by repainting; the log and the tables are
// brought up to date at each of those moments.
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include "core/window_port.h"

class MainWindow;

class QtWindowPort : public veltaro::WindowPort {
 public:
  static constexpr int kPumpInterval = 30;  // ms

  explicit QtWindowPort(MainWindow& window) : window_(window) {}

  void process_events() override;
  void error_box(const veltaro::Message& message) override;
  void failure_box(const veltaro::Failure& failure) override;
  void log_line_added(const veltaro::Message& line) override;
  void show_page(veltaro::Page page) override;
  void show_fill_dialog() override;

  veltaro::ScreenSize screen_size() const override;
  veltaro::WindowGeometry window_geometry() const override;
  void set_window_left(int32_t left) override;
  void set_window_top(int32_t top) override;
  void set_window_width(int32_t width) override;
  void set_window_height(int32_t height) override;
  void set_window_maximised() override;

  int pumps() const { return pumps_; }

  // A failure's box text: its message, the lines saying why, and below them
  // the file the stop is about when there is one (the log line keeps the
  // message alone).
  // `window_lines` (the window's own) come after the failure's detail, before the file.
  static QString failure_box_text(const veltaro::Failure& failure, const QStringList& window_lines = {});

 private:
  MainWindow& window_;
  QElapsedTimer since_pump_;
  int pumps_ = 0;
};
