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
  void Button1Click();
  void Button2Click();

  veltaro::State& state_;
  QLabel* Label1;
  QLineEdit* Edit1;
  QLabel* Label2;
  QLineEdit* Edit2;
  QLabel* Label3;
  QLineEdit* Edit3;
  QPushButton* Button1;
  QPushButton* Button2;
  // Set while the core's button routine runs: its error box takes the focus,
  // and the dialog must stay open behind it.
  bool in_button1_ = false;
};
