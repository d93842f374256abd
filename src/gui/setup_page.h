#pragma once
// The page t_setup: method, input files, axis points, tolerances, the start
// button and the two-controller results. Controls stand at their fixed places;
// t_setupResize stretches the ones that follow the page's size.
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class FileList;
class SpeedChart;

class SetupPage : public QWidget {
  Q_OBJECT

 public:
  explicit SetupPage(QWidget* parent = nullptr);

  QLabel* Label7;
  QComboBox* alg_select;
  QLabel* Label1;
  FileList* files_list;
  QLabel* file_cont;
  QLabel* file_gas;
  QPushButton* file_button;
  QPushButton* clear_button;
  QLabel* Label2;
  QComboBox* s_vprysk;
  QPlainTextEdit* l_vprysk;
  QLabel* Label3;
  QLabel* Label4;
  QLineEdit* ob_min;
  QLabel* Label5;
  QLineEdit* ob_max;
  QLabel* Label6;
  QLineEdit* ob_step;
  QGroupBox* alg_makros_group;
  QLabel* Label8;
  QLabel* Label9;
  QLabel* Label12;
  QLabel* Label10;
  QLabel* Label11;
  QLineEdit* dm_vprysk;
  QLineEdit* dp_vprysk;
  QLineEdit* dm_oboroty;
  QLineEdit* dp_oboroty;
  QLineEdit* dm_map;
  QLineEdit* dp_map;
  QPushButton* go_button;
  QLabel* Label15;
  QLineEdit* ds_k_text;
  QLabel* Label16;
  QLineEdit* ds_b_text;
  QGroupBox* graph_group;
  SpeedChart* ds_chart;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();
  void t_setupResize();
  void name_for_screen_readers();
};
