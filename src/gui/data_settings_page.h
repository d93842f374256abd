#pragma once
// The page t_csetup: the column choice, character set and separator of an
// engine-controller log.
#include <QWidget>

#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace veltaro {
struct TrimOptions;
}

class DataSettingsPage : public QWidget {
  Q_OBJECT

 public:
  explicit DataSettingsPage(QWidget* parent = nullptr);

  QLabel* page_heading;
  QLabel* cs_giri_caption;
  QComboBox* cs_giri;
  QLabel* cs_benz_caption;
  QComboBox* cs_benz;
  QLabel* cs_sft_caption;
  QComboBox* cs_sft;
  QLabel* cs_lft_caption;
  QComboBox* cs_lft;
  QLabel* cs_charset_caption;
  QComboBox* cs_charset;
  QLabel* cs_splitter_caption;
  QComboBox* cs_splitter;
  // Beside the specified controls: leave out the records of gas-controller
  // logs logged on a cold engine (remembered in the window's ini file).
  QCheckBox* cs_drop_cold;
  // The engine-controller method against the engine's own trims on petrol,
  // the logs recorded on petrol, and the trim lag (remembered in the window's
  // ini file as well).
  QCheckBox* cs_petrol_reference;
  QLabel* cs_trim_lag_caption;
  QSpinBox* cs_trim_lag;
  QLabel* cs_petrol_logs_caption;
  QListWidget* cs_petrol_logs;
  QPushButton* cs_petrol_add;
  QPushButton* cs_petrol_remove;

  // Shows what the ini file at `ini_path` remembers and keeps `options` and
  // that file up to date as the controls change. `options` must outlive the page.
  void bind_trim_options(veltaro::TrimOptions& options, const QString& ini_path);
  // Adds logs to the list of petrol logs (the "add" button's choice), each once.
  void add_petrol_logs(const QStringList& paths);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();
  void t_csetupResize();
  void store_trim_options();

  veltaro::TrimOptions* trim_options_ = nullptr;
  QString ini_path_;
};
