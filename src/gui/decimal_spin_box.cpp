/*
 * Lets a number box take both '.' and ',' by turning the foreign mark into its own before
 * QDoubleSpinBox reads the text.
 */
#include "gui/decimal_spin_box.h"

QLocale number_locale(char separator) {
  // Russian supplies the decimal comma; a separator other than ',' gets the C locale and its
  // point.
  QLocale locale = separator == ',' ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale::c();
  locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
  return locale;
}

DecimalSpinBox::DecimalSpinBox(char separator, QWidget* parent)
    : QDoubleSpinBox(parent), mark_(QLatin1Char(separator)) {
  setLocale(number_locale(separator));
}

QString DecimalSpinBox::with_own_mark(QString text) const {
  const QChar other = mark_ == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
  // With ',' as the own mark, "1.25" becomes "1,25".
  return text.replace(other, mark_);
}

QValidator::State DecimalSpinBox::validate(QString& text, int& pos) const {
  // Changes the typed text in place, one character for one, so pos stays correct.
  text = with_own_mark(text);
  return QDoubleSpinBox::validate(text, pos);
}

double DecimalSpinBox::valueFromText(const QString& text) const {
  return QDoubleSpinBox::valueFromText(with_own_mark(text));
}

void DecimalSpinBox::fixup(QString& text) const {
  text = with_own_mark(text);
  QDoubleSpinBox::fixup(text);
}
