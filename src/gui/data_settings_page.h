#pragma once
// The page t_csetup: the column choice, character set and separator of an
// engine-controller log.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;

class DataSettingsPage : public QWidget {
  Q_OBJECT

 public:
  explicit DataSettingsPage(QWidget* parent = nullptr);

  QLabel* Label13;
  QLabel* Label14;
  QComboBox* cs_giri;
  QLabel* Label17;
  QComboBox* cs_benz;
  QLabel* Label18;
  QComboBox* cs_sft;
  QLabel* Label19;
  QComboBox* cs_lft;
  QLabel* Label20;
  QComboBox* cs_charset;
  QLabel* Label21;
  QComboBox* cs_splitter;
  // Beside the specified controls: leave out the records of gas-controller
  // logs logged on a cold engine (remembered in the window's ini file).
  QCheckBox* cs_drop_cold;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();
  void t_csetupResize();
};
