/*
 * Gives the GUI tests a program whose dialogs answer from the fixture's fields instead of waiting
 * for a user. The constructor moves into a temporary directory; start() then builds the windows on
 * the state and replaces the dialog functions before showing the main window. Tests set the
 * answers, such as files_to_open, before the click that asks for them, and read errors and the
 * counters afterwards.
 */
#include "gui_fixture.h"

#include <QPushButton>

#include <QApplication>

namespace veltaro::test {

std::string fixture(const std::string& name) { return std::string(VELTARO_FIXTURES) + "/" + name; }

GuiTest::GuiTest() : saved_cwd_(std::filesystem::current_path()) { std::filesystem::current_path(dir.path()); }

// The windows are closed down first, while the temporary directory is still the current one and
// the state they were built on exists.
GuiTest::~GuiTest() {
  windows.reset();
  std::filesystem::current_path(saved_cwd_);
}

void GuiTest::run_method0() {
  start();
  files_to_open = {QString::fromStdString(fixture("run/trip_a.csv")), QString::fromStdString(fixture("run/trip_b.txt")),
                   QString::fromStdString(fixture("gui/gas_half_richer.csv"))};
  find<QPushButton>("file_button")->click();
  find<QPushButton>("go_button")->click();
}

void GuiTest::start() {
  windows = std::make_unique<ProgramWindows>(*state);
  Dialogs& d = main().dialogs();
  d.open_files = [this](QWidget*) {
    ++open_dialogs;
    return files_to_open;
  };
  d.save_file = [this](QWidget*) { return save_path; };
  d.confirm_overwrite = [this](QWidget*) {
    ++overwrite_questions;
    return overwrite;
  };
  // The colour mode is noted before the answer, so it is recorded even when an empty pdf_path
  // makes the choice fail.
  d.choose_printer = [this](QWidget*, QPrinter& printer) {
    print_colour_modes << printer.colorMode();
    if (pdf_path.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf_path);
    return true;
  };
  d.error_box = [this](QWidget*, const QString& message) { errors << message; };
  main().show();
  QApplication::processEvents();
}

// Does nothing without windows, so it may be called twice or before start(). close() comes first
// so that the main window goes through its closing before it is destroyed.
void GuiTest::stop() {
  if (!windows) return;
  main().close();
  windows.reset();
}

}  // namespace veltaro::test
