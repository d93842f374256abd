#pragma once
// A gas-controller program's own settings file in the apply window: a KME
// Diego .ddf shows its model curve on the curve tab, an AEB .ml8 its
// coefficient map on the map tab. The file's map is put in the tab's field as
// text (so that it reads as a pasted one); while that text stands, the change
// goes into the file (output/settings_file.h) and "Сохранить…" writes a file
// of the same kind, suggesting the original name with a suffix and never
// over the original without asking. A line above the tables names the file's
// kind and what in it will change. Typing over the text, pasting or opening a
// text file leaves the settings file.
#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "output/settings_file.h"

class ApplyCurvePanel;
class ApplyMapWindow;
class QLabel;
class QTabWidget;

class SettingsFileApply : public QObject {
  Q_OBJECT

 public:
  SettingsFileApply(ApplyMapWindow* window, ApplyCurvePanel* curve, QTabWidget* targets, char separator);

  // A file opened in either tab: true when its content is a settings file
  // (then it is shown on its own tab, or refused with a message), false when
  // it is text for the tab that opened it.
  bool open(const QString& path, const std::string& bytes);

  // The map tab's calculation while the .ml8's map stands in its field: true,
  // with the file's map, points and counts in `out`.
  bool apply_map(const std::string& source, const veltaro::ChangeGrid& grid, const veltaro::ApplyOptions& options,
                 veltaro::Outcome<veltaro::ApplyResult>& out);
  // The map tab's "Сохранить…" while the .ml8's map stands: true when taken.
  bool save_map(const std::string& source);

  // The lines above the tables (hidden while no settings file is shown).
  QLabel* map_line() const { return slots_[map_slot].line; }
  QLabel* curve_line() const { return slots_[curve_slot].line; }
  // The last calculation on the open .ml8 / .ddf.
  const veltaro::Outcome<veltaro::SettingsApplyResult>& map_result() const { return slots_[map_slot].result; }
  const veltaro::Outcome<veltaro::SettingsApplyResult>& curve_result() const { return slots_[curve_slot].result; }

  // The save dialog (parent, suggested path, kind) and the question before
  // the original is replaced, replaceable so that tests answer them.
  std::function<QString(QWidget*, const QString&, veltaro::SettingsKind)> save_file;
  std::function<bool(QWidget*)> confirm_replace;

  // The suggested name of the new file: the original's with "_veltaro"
  // before its extension.
  static QString suggested_path(const QString& original);

 private:
  enum Slot { map_slot = 0, curve_slot = 1 };
  struct Shown {
    QString path;
    std::string bytes;  // the file as opened
    std::string text;   // its map as the field shows it
    veltaro::Outcome<veltaro::SettingsApplyResult> result{veltaro::SettingsApplyResult{}};
    QLabel* line = nullptr;
  };
  bool showing(Slot slot, const std::string& source) const;
  bool save(Slot slot, QWidget* parent);
  void show_line(Slot slot, const QString& note = {});
  void own_mark(veltaro::ApplyResult& map) const;
  bool apply_curve(const std::string& source, const veltaro::ChangeGrid& grid, const veltaro::ApplyOptions& options,
                   veltaro::Outcome<veltaro::CurveResult>& out);

  ApplyMapWindow* window_;
  ApplyCurvePanel* curve_;
  QTabWidget* targets_;
  char separator_;
  Shown slots_[2];
};
