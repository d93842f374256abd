#pragma once
// "Применить к карте контроллера": the change map of the last run applied to
// the gas controller's own map. The user pastes the map as the controller's
// software copies it (or opens it from a file), sets how much of the change
// to take, and copies or saves the new map in the same layout. The old map,
// the new one and the change at each of the controller's points are shown as
// three tables. Non-modal; refresh() after a run. The last map's path and the
// options are kept in the window's ini file (window_settings_path).
#include <QPlainTextEdit>
#include <QWidget>
#include <functional>
#include <string>

#include "output/apply_map.h"

class AppliedMapModel;
class ApplyCurvePanel;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class QTimer;
class SettingsFileApply;

namespace veltaro {
struct State;
}

// The paste area: shows the pasted map and takes a new one whole with Ctrl+V
// (or its menu). It can be edited in place; the edited text is applied after
// a short pause (textEdited), with the line ends the map came with.
class PasteArea : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit PasteArea(QWidget* parent = nullptr);

  // Shows a map without raising textEdited.
  void show_map(const QString& text);

 signals:
  void pasteRequested();
  void textEdited();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  bool showing_ = false;
};

class ApplyMapWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ApplyMapWindow(const veltaro::State& state, QWidget* parent = nullptr);
  ~ApplyMapWindow() override;

  // The second target: a multiplier curve over injection time.
  ApplyCurvePanel* curve_panel() const { return curve_; }
  // A controller program's own settings file opened in either tab.
  SettingsFileApply* settings_file() const { return settings_; }

  // Reads the change map of the last run again and applies it anew.
  void refresh();

  // The change map's fading threshold changed: the minimum of records follows
  // it, so that a faded cell is also one whose change is not applied.
  void follow_fade_threshold(int threshold);

  // Whether the options were restored from an earlier start (then the
  // minimum of records does not start at the fading threshold).
  bool options_restored() const { return options_restored_; }

  // The map to apply, as bytes (a paste arrives as UTF-8).
  void set_source(std::string bytes);
  // The user's edit in the paste area, applied as the map.
  void take_edit();
  const std::string& source() const { return source_; }
  const veltaro::Outcome<veltaro::ApplyResult>& result() const { return result_; }

  // The status line of an applied map: the orientation when transposed, the
  // points changed, and the count of those kept for each reason.
  static QString summary(const veltaro::ApplyResult& result, int32_t min_records);

  // The commands of the buttons.
  void paste();
  void open_map();
  void copy_map();
  void save_map();

  // The dialogs the window opens, replaceable so that tests answer them.
  std::function<QString(QWidget*)> open_file;
  std::function<QString(QWidget*)> save_file;
  std::function<bool(QWidget*)> confirm_overwrite;
  std::function<void(QWidget*, const QString&)> error_box;

  PasteArea* paste_area() const { return paste_; }
  QDoubleSpinBox* fraction() const { return fraction_; }
  QCheckBox* limit_on() const { return limit_on_; }
  QDoubleSpinBox* limit() const { return limit_; }
  QSpinBox* min_records() const { return min_records_; }
  QLabel* status() const { return status_; }
  QTableView* table(int kind) const { return tables_[kind]; }  // AppliedMapModel::Kind
  QPushButton* copy_button() const { return copy_; }
  QPushButton* save_button() const { return save_; }
  QPushButton* close_button() const { return close_; }
  QTimer* edit_timer() const { return edit_timer_; }
  QTabWidget* targets() const { return targets_; }

  // The focus into the paste field of the tab shown (the map's or the curve's).
  void focus_paste_field();
  const QString& last_path() const { return last_path_; }
  // The name the save dialog offers: the opened map's own with "-новая"
  // (in the window's language), else "карта.txt" where the last map was.
  QString suggested_name() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  ApplyCurvePanel* curve_ = nullptr;
  SettingsFileApply* settings_ = nullptr;
  veltaro::ApplyOptions options() const;
  void apply();
  void restore_options();
  void remember_options() const;
  void remember_path(const QString& path);
  // Shows the summary with a note after it (a copy or a save done).
  void confirm(const QString& note);
  void fit_columns();

  const veltaro::State& state_;
  std::string source_;
  veltaro::ChangeGridResult grid_{veltaro::ChangeGrid{}};  // the change map of the last run, read by refresh()
  veltaro::Outcome<veltaro::ApplyResult> result_{veltaro::ApplyResult{}};

  PasteArea* paste_;
  QDoubleSpinBox* fraction_;
  QCheckBox* limit_on_;
  QDoubleSpinBox* limit_;
  QSpinBox* min_records_;
  QLabel* status_;
  AppliedMapModel* models_[3];
  QTableView* tables_[3];
  QPushButton* copy_;
  QPushButton* save_;
  QPushButton* close_;
  QTimer* edit_timer_;
  QString last_path_;  // the last map opened or saved
  QString opened_path_;  // the file the map shown came from; empty for a paste
  bool options_restored_ = false;
  bool placed_ = false;  // centred over the main window once
  QTabWidget* targets_ = nullptr;
  bool crlf_ = false;  // the map's lines end in CR LF: an edit keeps them so
};
