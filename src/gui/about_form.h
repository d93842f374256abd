#pragma once
// The about box AboutForm: name, version and purpose of the program. Created
// once at start and filled then; shown without waiting and hidden again as
// soon as it loses the focus.
#include <QDialog>

class QLabel;
class QPlainTextEdit;

class AboutForm : public QDialog {
  Q_OBJECT

 public:
  explicit AboutForm(QWidget* parent = nullptr);

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void FormCreate();
  void FormDeactivate();

  QLabel* engine_picture;
  QLabel* program_name;
  QPlainTextEdit* version_text;
  QPlainTextEdit* notes_text;
  QLabel* grid_picture;
};
