#pragma once
// The run log logtext: read-only lines under the pages. It follows the
// core's log, which only ever grows or is emptied and begun anew.
#include <QPlainTextEdit>
#include <string>
#include <vector>

#include "core/message.h"

class LogPane : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit LogPane(QWidget* parent = nullptr);
  // Appends the lines not yet shown; starts over when the log was emptied.
  void show_lines(const std::vector<veltaro::Message>& lines);
  // Shows the lines again in the window's language (each line is kept as
  // the message the run wrote, and worded for display).
  void retranslate();

 private:
  std::vector<veltaro::Message> shown_;
  std::vector<std::string> shown_russian_;  // what tells a line shown from a new one
};
