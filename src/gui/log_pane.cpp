/*
 * Compares the log with the lines already shown by their stored Russian text and appends only
 * those that follow.
 */
#include "gui/log_pane.h"

#include <QScrollBar>
#include <utility>

#include "gui/ui_language.h"

LogPane::LogPane(QWidget* parent) : QPlainTextEdit(parent) {
  setObjectName(QStringLiteral("logtext"));
  setAccessibleName(tr("Журнал расчёта"));
  setReadOnly(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setLineWrapMode(QPlainTextEdit::NoWrap);
}

void LogPane::show_lines(const std::vector<veltaro::Message>& lines) {
  size_t same = 0;
  while (same < shown_.size() && same < lines.size() && shown_russian_[same] == veltaro::russian(lines[same])) ++same;
  // With 5 lines shown, a log of 3, or a difference at any of the 5, starts the pane over.
  if (same < shown_.size()) {
    clear();
    shown_.clear();
    shown_russian_.clear();
    same = 0;
  }
  for (size_t i = same; i < lines.size(); ++i) {
    appendPlainText(shown(lines[i]));
    shown_.push_back(lines[i]);
    shown_russian_.push_back(veltaro::russian(lines[i]));
  }
  // An unchanged log leaves the user's scroll position alone.
  if (same < lines.size()) verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void LogPane::retranslate() {
  setAccessibleName(tr("Журнал расчёта"));
  // The same lines, shown anew in the window's language.
  const std::vector<veltaro::Message> lines = std::move(shown_);
  // Had the old entries stayed, they would all match and nothing would be appended.
  shown_.clear();
  shown_russian_.clear();
  clear();
  show_lines(lines);
}
