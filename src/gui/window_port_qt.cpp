/*
 * Carries out the core's requests on the main window, so that the core needs no Qt types. Texts
 * arrive as messages and are put into the window's language by shown() just before display. During
 * a run the core calls process_events, which refreshes the views and lets Qt handle input and
 * painting, at a limited rate. The remaining methods read or change the window's page, place and
 * size.
 */
#include "gui/window_port_qt.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>

#include "shell/state.h"
#include "gui/log_pane.h"
#include "gui/main_window.h"
#include "gui/ui_language.h"

void QtWindowPort::process_events() {
  // Until the timer is valid the call goes through. Later calls within 30 ms of the last pump's
  // end return at once, with neither views nor events handled.
  if (since_pump_.isValid() && since_pump_.elapsed() < kPumpInterval) return;
  window_.refresh_views();
  QCoreApplication::processEvents();
  ++pumps_;
  since_pump_.restart();
}

void QtWindowPort::error_box(const veltaro::Message& message) {
  window_.refresh_views();  // the box's own event loop paints the window as it stands
  window_.dialogs().error_box(&window_, shown(message));
}

void QtWindowPort::failure_box(const veltaro::Failure& failure) {
  window_.refresh_views();
  QStringList window_lines;
  // The cold rule left no petrol record: say that the option is still on.
  if (failure.code == veltaro::FailureCode::too_few_records && window_.state().evidence.cold.none_left > 0)
    window_lines << MainWindow::cold_option_stays_on();
  window_.dialogs().error_box(&window_, failure_box_text(failure, window_lines));
}

QString QtWindowPort::failure_box_text(const veltaro::Failure& failure, const QStringList& window_lines) {
  QString text = shown(veltaro::failure_text(failure.code));
  // Why the step failed, under the message (which column is missing, ...).
  for (const veltaro::Message& line : failure.detail) text += QLatin1Char('\n') + shown(line);
  // The order is fixed: message, detail, window lines, file. Each part brings its own leading line
  // break, so an absent part leaves no blank line.
  for (const QString& line : window_lines) text += QLatin1Char('\n') + line;
  if (!failure.file.empty())
    text += QLatin1Char('\n') + QCoreApplication::translate("QtWindowPort", "Файл: %1")
                                     .arg(QDir::toNativeSeparators(QString::fromStdString(failure.file)));
  return text;
}

// The new line itself is not used: the pane is given the whole log from the state.
void QtWindowPort::log_line_added(const veltaro::Message&) { window_.log_pane()->show_lines(window_.state().log); }

// The page's number is used as the tab index, so the order of the tabs must match the values of
// veltaro::Page.
void QtWindowPort::show_page(veltaro::Page page) { window_.page_control()->setCurrentIndex(static_cast<int>(page)); }

void QtWindowPort::show_fill_dialog() { window_.show_fill_form(); }

veltaro::ScreenSize QtWindowPort::screen_size() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  return {screen->size().width(), screen->size().height()};
}

veltaro::WindowGeometry QtWindowPort::window_geometry() const {
  // For a maximised window the four numbers are fixed and say nothing of its real place; the flag
  // carries the answer.
  if (window_.isMaximized()) return {-1024, -1024, -1024, -1024, true};
  return {window_.x(), window_.y(), window_.width(), window_.height(), false};
}

// Each setter changes one value and reads its partner back from the window. For a top-level window
// x() and move() count the frame, while width() and resize() leave it out, so the pairs agree.
void QtWindowPort::set_window_left(int32_t left) { window_.move(left, window_.y()); }
void QtWindowPort::set_window_top(int32_t top) { window_.move(window_.x(), top); }
void QtWindowPort::set_window_width(int32_t width) { window_.resize(width, window_.height()); }
void QtWindowPort::set_window_height(int32_t height) { window_.resize(window_.width(), height); }
void QtWindowPort::set_window_maximised() { window_.setWindowState(window_.windowState() | Qt::WindowMaximized); }
