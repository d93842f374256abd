#pragma once
// The injection-time fill dialog ZVVForm: minimum, maximum and step, and a
// button that has the core fill the point list l_vprysk. Created once, hidden,
// and only ever shown and hidden again, so its edits keep their texts.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace veltaro {
struct State;
}

class FillForm : public QDialog {
  Q_OBJECT

 public:
  explicit FillForm(veltaro::State& state, QWidget* parent = nullptr);

 signals:
  // State::fields.l_vprysk has been rewritten; the main window shows it anew.
  void pointsChanged();

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void FormCreate();
  void FormDeactivate();
  void fill_clicked();
  void cancel_clicked();

  veltaro::State& state_;
  QLabel* min_caption;
  QLineEdit* min_edit;
  QLabel* max_caption;
  QLineEdit* max_edit;
  QLabel* step_caption;
  QLineEdit* step_edit;
  QPushButton* fill_button;
  QPushButton* cancel_button;
  // Set while the core's button routine runs: its error box takes the focus,
  // and the dialog must stay open behind it.
  bool in_fill_ = false;
};
