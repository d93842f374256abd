#pragma once
// The standard dialogs the window opens. Each is a replaceable function, so
// that tests answer them without a modal loop.
#include <QString>
#include <QStringList>
#include <functional>

class QFileDialog;
class QPrinter;
class QWidget;

struct Dialogs {
  // The open-file dialog (fl_open): the chosen files, empty when cancelled.
  std::function<QStringList(QWidget*)> open_files;
  // SaveDialog1: the chosen file name, empty when cancelled.
  std::function<QString(QWidget*)> save_file;
  // "Файл существует. Переписать?": false only for Cancel.
  std::function<bool(QWidget*)> confirm_overwrite;
  // PrintDialog1: sets up the printer; false when cancelled.
  std::function<bool(QWidget*, QPrinter&)> choose_printer;
  // Modal error box with the caption "Ошибка".
  std::function<void(QWidget*, const QString&)> error_box;
  // Opens a document (the user guide) in the system's viewer.
  std::function<void(const QString&)> open_document;
};

// The platform's dialogs with the program's titles and filters.
Dialogs standard_dialogs();

// The filter list of the open-file dialog as Qt writes it ("caption (patterns)"), and the
// patterns each filter really stands for.
QStringList trip_file_filters();
QStringList trip_file_patterns(const QString& filter);

// Title, filters and view of the open-file dialog (the form's fl_open, its objectName).
void configure_open_dialog(QFileDialog& dialog);
