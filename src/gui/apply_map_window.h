#pragma once
// "Применить к карте контроллера": the change map of the last run applied to
// the gas controller's own map. The user pastes the map as the controller's
// software copies it (or opens it from a file), sets how much of the change
// to take, and copies or saves the new map in the same layout. The old map,
// the new one and the change at each of the controller's points are shown as
// three tables. Non-modal; refresh() after a run.
#include <QPlainTextEdit>
#include <QWidget>
#include <functional>
#include <string>

#include "output/apply_map.h"

class AppliedMapModel;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;

namespace veltaro {
struct State;
}

// The paste area: shows the pasted map and takes a new one with Ctrl+V (or
// its menu); typing is not taken, so the map stays byte for byte as pasted.
class PasteArea : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit PasteArea(QWidget* parent = nullptr);

 signals:
  void pasteRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
};

class ApplyMapWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ApplyMapWindow(const veltaro::State& state, QWidget* parent = nullptr);
  ~ApplyMapWindow() override;

  // Reads the change map of the last run again and applies it anew.
  void refresh();

  // The change map's fading threshold changed: the minimum of records follows
  // it, so that a faded cell is also one whose change is not applied.
  void follow_fade_threshold(int threshold);

  // The map to apply, as bytes (a paste arrives as UTF-8).
  void set_source(std::string bytes);
  const std::string& source() const { return source_; }
  const veltaro::ApplyResult& result() const { return result_; }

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

 private:
  veltaro::ApplyOptions options() const;
  void apply();

  const veltaro::State& state_;
  std::string source_;
  veltaro::ChangeGridResult grid_;  // the change map of the last run, read by refresh()
  veltaro::ApplyResult result_;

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
};
