#pragma once
// A number box that shows the run's decimal mark (the locale's, as the maps
// and the log do) whatever language the window speaks, and takes either mark
// as typed: a keypad's '.' or a ',' both mean the decimal point.
#include <QDoubleSpinBox>

class DecimalSpinBox : public QDoubleSpinBox {
  Q_OBJECT

 public:
  explicit DecimalSpinBox(char separator, QWidget* parent = nullptr);

  QValidator::State validate(QString& text, int& pos) const override;
  double valueFromText(const QString& text) const override;
  void fixup(QString& text) const override;

 private:
  QString with_own_mark(QString text) const;
  QChar mark_;
};

// A locale whose decimal point is `separator`, without group separators.
QLocale number_locale(char separator);
