/*
 * Lets an opened settings file stand in for pasted text on the map or curve tab, and carries the
 * computed change into a new file. open() fills one slot and puts the file's values in the tab as
 * text; apply_map or apply_curve then calculates from the kept bytes, and save() writes the last
 * result. What ties a tab to its file is text equality: showing() compares the tab's source with
 * the slot's text, so a changed field detaches the file and the restored text attaches it again.
 * The two slots are independent, one for each kind of file.
 */
#include "gui/settings_file_apply.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>

#include "gui/apply_common.h"
#include "gui/apply_curve_panel.h"
#include "gui/apply_map_window.h"
#include "gui/ui_language.h"

namespace {

using veltaro::SettingsKind;


QString default_save(QWidget* parent, const QString& suggested, SettingsKind kind) {
  const QString filter = kind == SettingsKind::ddf
                             ? QCoreApplication::translate("SettingsFileApply", "Файлы KME Diego (*.ddf);;Все файлы (*)")
                             : QCoreApplication::translate("SettingsFileApply", "Файлы AEB (*.ml8);;Все файлы (*)");
  // The overwrite questions are the program's own, asked after the dialog.
  return QFileDialog::getSaveFileName(parent, QCoreApplication::translate("SettingsFileApply", "Сохранить новый файл настроек"),
                                      suggested, filter, nullptr, QFileDialog::DontConfirmOverwrite);
}

bool default_replace(QWidget* parent) {
  QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("SettingsFileApply", "Сохранение данных"),
                  QCoreApplication::translate("SettingsFileApply",
                                              "Записать новый файл поверх исходного? Исходный файл лучше сохранить: без него "
                                              "не вернуть прежнюю настройку."),
                  QMessageBox::Ok | QMessageBox::Cancel, parent);
  // Cancel is the default button, so pressing Enter without reading keeps the original file.
  box.setDefaultButton(QMessageBox::Cancel);
  return box.exec() == QMessageBox::Ok;
}

// The .ml8's map as a pasted map: speeds across, times (ms) down, CR LF.
std::string map_text(const veltaro::ApplyResult& r, bool new_values) {
  std::string s = "RifTempiK\\RifGiriK";
  for (const std::string& speed : r.map.speed_texts) s += ';' + speed;
  s += "\r\n";
  const size_t cols = r.map.speeds.size();
  for (size_t t = 0; t < r.map.times.size(); ++t) {
    s += r.map.time_texts[t];
    for (size_t c = 0; c < cols; ++c) {
      // The points lie row by row, one row for a time: with 3 speeds, time 1 and speed 2 is 1 * 3
      // + 2, index 5. There must be a point for every time and speed pair.
      const veltaro::AppliedPoint& p = r.points[t * cols + c];
      s += ';' + (new_values ? p.new_text : p.old_text);
    }
    s += "\r\n";
  }
  return s;
}

// The .ddf's model curve as a pasted curve: petrol time and gas time, ms.
std::string curve_text(const veltaro::CurveResult& r, bool new_values) {
  std::string s;
  for (const veltaro::CurvePointResult& p : r.points) s += p.time_text + '\t' + (new_values ? p.new_text : p.old_text) + "\r\n";
  return s;
}

}  // namespace

SettingsFileApply::SettingsFileApply(ApplyMapWindow* window, ApplyCurvePanel* curve, QTabWidget* targets, char separator)
    : QObject(window),
      save_file(default_save),
      confirm_replace(default_replace),
      window_(window),
      curve_(curve),
      targets_(targets),
      separator_(separator) {
  // In the order of Slot: index 0 names the map line, index 1 the curve line.
  const char* names[2] = {"apply_settings_line", "curve_settings_line"};
  for (int k = 0; k < 2; ++k) {
    // Created without a parent: the curve line is handed to the panel at the end of the
    // constructor, the map line is fetched through map_line().
    slots_[k].line = new QLabel();
    slots_[k].line->setObjectName(QString::fromLatin1(names[k]));
    slots_[k].line->setWordWrap(true);
    slots_[k].line->setStyleSheet(QStringLiteral("QLabel { background: #fff4d6; padding: 3px; }"));
    slots_[k].line->hide();
  }
  // The panel reaches this object through these three callbacks, while the map side uses the
  // public apply_map and save_map. They capture this, so they may be called only while this object
  // lives.
  curve_->open_settings = [this](const QString& path, const std::string& bytes) { return open(path, bytes); };
  curve_->apply_settings = [this](const std::string& source, const veltaro::ChangeGrid& grid,
                                  const veltaro::ApplyOptions& options, veltaro::Outcome<veltaro::CurveResult>& out) {
    return apply_curve(source, grid, options, out);
  };
  curve_->save_settings = [this](const std::string& source) {
    return showing(curve_slot, source) && save(curve_slot, curve_);
  };
  curve_->add_line(slots_[curve_slot].line);
}

// Only the last suffix is split off: "a.b.ddf" gives "a.b_veltaro.ddf". A name without a suffix
// gets no trailing dot.
QString SettingsFileApply::suggested_path(const QString& original) {
  const QFileInfo info(original);
  const QString suffix = info.suffix();
  return info.dir().filePath(info.completeBaseName() + QStringLiteral("_veltaro") +
                             (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix));
}

// The path is tested first because a slot that was never filled has an empty text, which would
// otherwise match an empty field.
bool SettingsFileApply::showing(Slot slot, const std::string& source) const {
  return !slots_[slot].path.isEmpty() && source == slots_[slot].text;
}

// A recognised file that cannot be read also returns true: the message has been shown, and the
// caller must not go on to take the bytes as text. The slot is left as it was, so a file opened
// earlier stays in place.
bool SettingsFileApply::open(const QString& path, const std::string& bytes) {
  const SettingsKind kind = veltaro::settings_file_kind(bytes);
  if (kind == SettingsKind::none) return false;
  veltaro::Outcome<veltaro::SettingsApplyResult> read = veltaro::read_settings_file(bytes);
  if (!read.ok()) {
    window_->error_box(window_, QDir::toNativeSeparators(path) + QStringLiteral(":\n") +
                                    apply_common::shown_failure(read.failure()));
    return true;
  }
  const Slot slot = kind == SettingsKind::ddf ? curve_slot : map_slot;
  Shown& s = slots_[slot];
  s.path = path;
  s.bytes = bytes;
  // Must come before map_text, so that the text put in the field, and later compared with it,
  // already has the window's decimal mark.
  if (slot == map_slot) own_mark(read.value().map);
  s.text = slot == map_slot ? map_text(read.value().map, false) : curve_text(read.value().curve, false);
  s.result = std::move(read);
  targets_->setCurrentIndex(slot == map_slot ? 0 : 1);
  if (slot == map_slot) window_->set_source(s.text);
  else curve_->set_source(s.text);
  // Has to follow set_source: show_line compares the tab's source with s.text and hides the line
  // while they differ.
  show_line(slot);
  return true;
}

// False means that the field no longer holds the file's text; out is then untouched and the
// calculation is left to the caller. True means that out was filled, with a result or with a
// failure.
bool SettingsFileApply::apply_map(const std::string& source, const veltaro::ChangeGrid& grid,
                                  const veltaro::ApplyOptions& options, veltaro::Outcome<veltaro::ApplyResult>& out) {
  if (!showing(map_slot, source)) {
    slots_[map_slot].line->hide();
    return false;
  }
  Shown& s = slots_[map_slot];
  // Starts from the bytes as opened, not from the previous result, so calculating twice does not
  // apply the change twice.
  s.result = veltaro::apply_change_to_settings(s.bytes, grid, options);
  if (s.result.ok()) {
    own_mark(s.result.value().map);
    // The slot keeps its result for save() and the caller gets a copy, whose text is rebuilt with
    // the new values.
    veltaro::ApplyResult map = s.result.value().map;
    map.text = map_text(map, true);
    out = std::move(map);
  } else {
    // The failed result also stays in the slot, which makes save() do nothing until a calculation
    // succeeds.
    out = s.result.failure();
  }
  show_line(map_slot);
  return true;
}

// Works as apply_map does, on the curve slot, but leaves the time texts as they come, without
// own_mark.
bool SettingsFileApply::apply_curve(const std::string& source, const veltaro::ChangeGrid& grid,
                                    const veltaro::ApplyOptions& options, veltaro::Outcome<veltaro::CurveResult>& out) {
  if (!showing(curve_slot, source)) {
    slots_[curve_slot].line->hide();
    return false;
  }
  Shown& s = slots_[curve_slot];
  s.result = veltaro::apply_change_to_settings(s.bytes, grid, options);
  if (s.result.ok()) {
    veltaro::CurveResult curve = s.result.value().curve;
    curve.text = curve_text(curve, true);
    out = std::move(curve);
  } else {
    out = s.result.failure();
  }
  show_line(curve_slot);
  return true;
}

bool SettingsFileApply::save_map(const std::string& source) {
  return showing(map_slot, source) && save(map_slot, window_);
}

// Every way out returns true, a cancelled dialog and a failed write included: the request was
// dealt with here, and the return value does not tell whether a file was written.
bool SettingsFileApply::save(Slot slot, QWidget* parent) {
  Shown& s = slots_[slot];
  if (!s.result.ok() || s.result.value().bytes.empty()) return true;
  const QString path = save_file(parent, suggested_path(s.path), s.result.value().kind);
  if (path.isEmpty()) return true;
  const QFileInfo target(path), original(s.path);
  // Canonical paths resolve links and relative parts, so the original is recognised under another
  // spelling too. They are empty for a missing file, hence the two exists() tests first.
  const bool over_original = target.exists() && original.exists() && target.canonicalFilePath() == original.canonicalFilePath();
  // At most one question is asked: the stronger one for the original, the plain overwrite question
  // for another existing file.
  if (over_original) {
    if (!confirm_replace(parent)) return true;
  } else if (target.exists() && !window_->confirm_overwrite(parent)) {
    return true;
  }
  const veltaro::Checked written =
      veltaro::write_settings_file(apply_common::local_path(path), apply_common::local_path(s.path), s.result.value(), over_original);
  if (!written.ok()) {
    window_->error_box(parent, QDir::toNativeSeparators(path) + QStringLiteral(":\n") +
                                   apply_common::shown_failure(written.failure()));
    return true;
  }
  // The slot still points to the original file and its bytes, so a further calculation and save
  // start from there and not from the file just written.
  show_line(slot, tr("Новый файл сохранён: %1. Загрузите его в программу контроллера и посмотрите карту, прежде чем "
                     "записывать её в контроллер.")
                      .arg(QDir::toNativeSeparators(path)));
  return true;
}

// With '.' as separator_, "2,5" becomes "2.5"; with ',' nothing changes. The values in the points
// are not touched.
void SettingsFileApply::own_mark(veltaro::ApplyResult& map) const {
  // The file holds ticks; the times shown are the window's, with its mark.
  for (std::string& t : map.map.time_texts)
    for (char& c : t)
      if (c == ',') c = separator_;
}

void SettingsFileApply::show_line(Slot slot, const QString& note) {
  Shown& s = slots_[slot];
  const std::string& source = slot == map_slot ? window_->source() : curve_->source();
  if (!showing(slot, source)) {
    s.line->hide();
    return;
  }
  const QString name = QFileInfo(s.path).fileName();
  QString text =
      slot == curve_slot
          ? tr("Файл настроек KME Diego (.ddf) «%1»: при сохранении изменится только раздел [Model] - время газа точек "
               "кривой модели (M2YPn) и Offset вместе с точкой 0.")
                .arg(name)
          : tr("Файл настроек AEB (.ml8) «%1»: при сохранении изменится только раздел [MappaCoefficientiK] - "
               "коэффициенты карты (MappaKr_c) и скрытая строка вслед за последней.")
                .arg(name);
  // The counts appear only when the last result carries bytes to write, the same test that save()
  // makes.
  if (s.result.ok() && !s.result.value().bytes.empty()) {
    const veltaro::SettingsApplyResult& r = s.result.value();
    text += QLatin1Char(' ') + tr("Изменится ключей: %1.").arg(r.edits.size());
    if (r.out_of_range > 0)
      text += QLatin1Char(' ') + tr("Оставлено точек, которые вышли бы за пределы допустимых значений: %1.")
                                     .arg(r.out_of_range);
  }
  // The note is not stored: the next call without one replaces the whole text and drops it.
  if (!note.isEmpty()) text += QLatin1Char('\n') + note;
  s.line->setText(text);
  s.line->show();
}
