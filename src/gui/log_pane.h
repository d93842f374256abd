#pragma once
// The run log logtext: read-only lines under the pages. It follows the
// core's log, which only ever grows or is emptied and begun anew.
#include <QPlainTextEdit>
#include <string>
#include <vector>

class LogPane : public QPlainTextEdit {
 public:
  explicit LogPane(QWidget* parent = nullptr);
  // Appends the lines not yet shown; starts over when the log was emptied.
  void show_lines(const std::vector<std::string>& lines);

 private:
  std::vector<std::string> shown_;
};
