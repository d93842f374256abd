#pragma once
// Each window test runs in a fresh temporary current folder (where the
// settings file lives) over a fresh State, with the standard dialogs replaced
// by recorders that answer as the test says.
#include <QPrinter>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "shell/state.h"
#include "gui/main_window.h"
#include "gui/program_windows.h"
#include "gui/log_pane.h"
#include "gui/map_view.h"
#include "support/temp_dir.h"

namespace veltaro::test {

std::string fixture(const std::string& name);  // full path under tests/fixtures

class GuiTest : public ::testing::Test {
 protected:
  GuiTest();
  ~GuiTest() override;

  // Creates the three windows over `state` and shows the main window.
  void start();
  // Closes and destroys the windows (the settings file is written on close).
  void stop();
  // Starts, lists the fixture logs that give a 50,00 cell and runs method 0
  // from the start button.
  void run_method0();

  MainWindow& main() { return windows->main_form; }
  template <typename Widget>
  Widget* find(const char* name) {
    return main().findChild<Widget*>(QString::fromLatin1(name));
  }

  // What the recorders answer and what they saw.
  QStringList files_to_open;
  int open_dialogs = 0;
  QString save_path;
  bool overwrite = true;
  int overwrite_questions = 0;
  QString pdf_path;  // empty: the print dialog is cancelled
  QList<int> print_colour_modes;  // QPrinter::ColorMode the print dialog opened with, in turn
  QStringList errors;

  TempDir dir;
  std::unique_ptr<State> state = std::make_unique<State>();
  std::unique_ptr<ProgramWindows> windows;

 private:
  std::filesystem::path saved_cwd_;
};

}  // namespace veltaro::test
