#pragma once
// "Кривая множителя": the change map of the last run applied to a controller
// whose main map is one multiplier per petrol injection time. The user pastes
// or types the curve (time and multiplier a line), sets how much of the change
// to take, and copies or saves the new curve in the layout it came in. The
// points are shown as a table and both curves as a small plot. A panel, so it
// can sit beside the controller's map in the apply window; refresh() after a run.
#include <QWidget>
#include <functional>
#include <string>

#include "gui/apply_options_link.h"
#include "output/apply_curve.h"

class AppliedCurveModel;
class CurvePlot;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class QTimer;

namespace veltaro {
struct State;
}

class ApplyCurvePanel : public QWidget {
  Q_OBJECT

 public:
  explicit ApplyCurvePanel(const veltaro::State& state, QWidget* parent = nullptr);

  // Reads the change map of the last run again and applies it anew.
  void refresh();

  // The curve to apply, as bytes (a paste arrives as UTF-8); shown in the field.
  void set_source(std::string bytes);
  const std::string& source() const { return source_; }
  const veltaro::Outcome<veltaro::CurveResult>& result() const { return result_; }

  // The commands of the buttons.
  void paste();
  void open_curve();
  // Reads a curve file (as "Открыть…" and a file dropped on the field do).
  void read_curve(const QString& path);
  void copy_curve();
  void save_curve();
  // The name the save dialog offers: the opened curve's own with "-новая"
  // (in the window's language), else "кривая.txt".
  QString suggested_name() const;

  // A controller program's settings file takes these over while its curve
  // stands in the field (settings_file_apply.h): opening a file (true when
  // the content is a settings file), the calculation, the save.
  std::function<bool(const QString&, const std::string&)> open_settings;
  std::function<bool(const std::string&, const veltaro::ChangeGrid&, const veltaro::ApplyOptions&,
                     veltaro::Outcome<veltaro::CurveResult>&)>
      apply_settings;
  std::function<bool(const std::string&)> save_settings;
  // A line put above the status line.
  void add_line(QWidget* line);

  // The dialogs the panel opens, replaceable so that tests answer them.
  std::function<QString(QWidget*)> open_file;
  std::function<QString(QWidget*)> save_file;
  std::function<bool(QWidget*)> confirm_overwrite;
  std::function<void(QWidget*, const QString&)> error_box;

  QPlainTextEdit* curve_edit() const { return edit_; }
  QDoubleSpinBox* fraction() const { return fraction_; }
  QCheckBox* limit_on() const { return limit_on_; }
  QDoubleSpinBox* limit() const { return limit_; }
  QSpinBox* min_records() const { return min_records_; }
  QLabel* status() const { return status_; }
  QLabel* done() const { return done_; }
  QTableView* table() const { return table_; }
  CurvePlot* plot() const { return plot_; }
  QPushButton* copy_button() const { return copy_; }
  QPushButton* save_button() const { return save_; }
  QPushButton* close_button() const { return close_; }
  ApplyOptionControls option_controls() const { return {fraction_, limit_on_, limit_, min_records_}; }

 signals:
  // After every apply: the result shown changed.
  void applied();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  veltaro::ApplyOptions options() const;
  void take_edit();
  void apply();
  void show_result();
  void mark_failed_line();

  const veltaro::State& state_;
  veltaro::ChangeGridResult grid_{veltaro::ChangeGrid{}};
  std::string source_;
  QString opened_path_;   // the file the curve shown came from; empty for a paste or typing
  bool crlf_ = false;      // the curve came with CR LF line ends: typing keeps them
  bool showing_ = false;   // the field is being filled by the program, not the user
  veltaro::Outcome<veltaro::CurveResult> result_{veltaro::CurveResult{}};

  QPlainTextEdit* edit_;
  QTimer* edit_timer_;
  QDoubleSpinBox* fraction_;
  QCheckBox* limit_on_;
  QDoubleSpinBox* limit_;
  QSpinBox* min_records_;
  QLabel* status_;
  AppliedCurveModel* model_;
  QTableView* table_;
  CurvePlot* plot_;
  QLabel* done_;
  QPushButton* copy_;
  QPushButton* save_;
  QPushButton* close_;
};
