#include "gui/dialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QUrl>

QStringList trip_file_filters() {
  // AC STAG recordings come last, so that the usual choices keep their places.
  return {QCoreApplication::translate("Dialogs", "Все файлы данных (*.txt; *.csv)"), QCoreApplication::translate("Dialogs", "Файлы газовых данных (*.txt)"),
          QCoreApplication::translate("Dialogs", "Файлы данных контроллера двигателя (*.csv)"), QCoreApplication::translate("Dialogs", "Все файлы (*.*)"),
          QCoreApplication::translate("Dialogs", "Записи осциллографа AC STAG (*.osc)")};
}

// The captions list their patterns separated by "; " and name every file
// "*.*"; Qt would read "*.txt;" as one pattern and hide files without a dot.
QStringList trip_file_patterns(const QString& filter) {
  const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
  const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
  if (open < 0 || close < open) return {QStringLiteral("*")};
  QStringList patterns =
      filter.mid(open + 1, close - open - 1).split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts);
  for (QString& p : patterns)
    if (p == QLatin1String("*.*")) p = QStringLiteral("*");
  return patterns;
}

void configure_open_dialog(QFileDialog& dialog) {
  dialog.setWindowTitle(QCoreApplication::translate("Dialogs", "Добавить файлы поездок"));
  dialog.setObjectName(QStringLiteral("fl_open"));
  // Qt's own dialog: the detail view, and a file model whose patterns can be
  // set apart from the filter captions.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setViewMode(QFileDialog::Detail);
  dialog.setSizeGripEnabled(true);
  const QStringList filters = trip_file_filters();
  dialog.setNameFilters(filters);
  auto* files = dialog.findChild<QFileSystemModel*>();
  // "Все файлы данных" shows the AC STAG recordings too: they are read as
  // trip logs like the others (the caption keeps its two patterns).
  auto use_patterns = [files, all_data = filters.front()](const QString& filter) {
    if (!files) return;
    QStringList patterns = trip_file_patterns(filter);
    if (filter == all_data) patterns << QStringLiteral("*.osc");
    files->setNameFilters(patterns);
  };
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, use_patterns);
  dialog.selectNameFilter(filters.front());
  use_patterns(filters.front());
}

namespace {

QStringList run_open_dialog(QWidget* parent) {
  QFileDialog dialog(parent);
  configure_open_dialog(dialog);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}

QString run_save_dialog(QWidget* parent) {
  // The overwrite question is the program's own, asked after the dialog.
  return QFileDialog::getSaveFileName(parent, QCoreApplication::translate("Dialogs", "Экспорт данных в текстовый файл"), QString(),
                                      QString(), nullptr, QFileDialog::DontConfirmOverwrite);
}

bool ask_overwrite(QWidget* parent) {
  QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("Dialogs", "Сохранение данных"),
                  QCoreApplication::translate("Dialogs", "Файл существует. Переписать?"), QMessageBox::Ok | QMessageBox::Cancel, parent);
  return box.exec() != QMessageBox::Cancel;
}

bool run_print_dialog(QWidget* parent, QPrinter& printer) {
  QPrintDialog PrintDialog1(&printer, parent);
  return PrintDialog1.exec() == QDialog::Accepted;
}

void show_error(QWidget* parent, const QString& message) {
  QMessageBox::critical(parent, QCoreApplication::translate("Dialogs", "Ошибка"), message);
}

}  // namespace

Dialogs standard_dialogs() {
  return {run_open_dialog, run_save_dialog, ask_overwrite, run_print_dialog, show_error,
          [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }};
}
