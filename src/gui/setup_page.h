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

  QLabel* method_caption;
  QComboBox* alg_select;
  QLabel* files_heading;
  FileList* files_list;
  QLabel* file_cont;
  QLabel* file_gas;
  QPushButton* file_button;
  QPushButton* clear_button;
  QLabel* vpr_heading;
  QComboBox* s_vprysk;
  QPlainTextEdit* l_vprysk;
  QLabel* ob_heading;
  QLabel* ob_min_caption;
  QLineEdit* ob_min;
  QLabel* ob_max_caption;
  QLineEdit* ob_max;
  QLabel* ob_step_caption;
  QLineEdit* ob_step;
  QGroupBox* alg_makros_group;
  QLabel* vpr_window_heading;
  QLabel* ob_window_heading;
  QLabel* map_window_heading;
  QLabel* minus_caption;
  QLabel* plus_caption;
  QLineEdit* dm_vprysk;
  QLineEdit* dp_vprysk;
  QLineEdit* dm_oboroty;
  QLineEdit* dp_oboroty;
  QLineEdit* dm_map;
  QLineEdit* dp_map;
  QPushButton* go_button;
  QLabel* k_caption;
  QLineEdit* ds_k_text;
  QLabel* b_caption;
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
