/*
 * Small stateless helpers for applying a change map: they convert paths and line ends, build the
 * refusal used before a run, and show the shared message boxes.
 */
#include "gui/apply_common.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

#include "gui/ui_language.h"

namespace apply_common {

std::string local_path(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

veltaro::ChangeGridResult no_run() {
  return veltaro::apply_failure(veltaro::ApplyError::no_run, veltaro::apply_error_text(veltaro::ApplyError::no_run));
}

// Expects bare LF: "a\nb" becomes "a\r\nb", while a CR already there would be doubled. The reserve
// is a guess of one line end per 16 characters.
std::string with_line_ends(std::string text, bool crlf) {
  if (!crlf) return text;
  std::string lines;
  lines.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') lines += '\r';
    lines += c;
  }
  return lines;
}

QString shown_failure(const veltaro::Failure& failure) { return shown(veltaro::failure_message(failure)); }

bool ask_overwrite(QWidget* parent) {
  QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("ApplyDialogs", "Сохранение данных"),
                  QCoreApplication::translate("ApplyDialogs", "Файл существует. Переписать?"),
                  QMessageBox::Ok | QMessageBox::Cancel, parent);
  // Closing the box or pressing Esc counts as Cancel too.
  return box.exec() != QMessageBox::Cancel;
}

void show_error(QWidget* parent, const QString& message) {
  QMessageBox::critical(parent, QCoreApplication::translate("ApplyDialogs", "Ошибка"), message);
}

}  // namespace apply_common
