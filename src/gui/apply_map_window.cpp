/*
 * Lets the user bring in a controller map, applies the last run's change map to it and hands the
 * new map on by clipboard or file. Pasting and opening go through set_source(), typing through
 * take_edit() after a pause, and both store the bytes in source_ and call apply(). Option changes
 * and refresh() lead to apply() too, which replaces result_ and resets the three tables that point
 * into it. Settings files get a first chance at opening, calculating and saving through settings_.
 * The second tab holds the curve panel, which shares the options and dialogs of this window.
 */
#include "gui/apply_map_window.h"

#include "gui/apply_curve_panel.h"

#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QShowEvent>
#include <QTabBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QTableView>
#include <QTabWidget>
#include <QVBoxLayout>

#include "shell/state.h"
#include "gui/apply_map_model.h"
#include "gui/decimal_spin_box.h"
#include "gui/live_texts.h"
#include "gui/apply_common.h"
#include "gui/ui_language.h"
#include "gui/settings_location.h"
#include "gui/apply_curve_panel.h"
#include "gui/settings_file_apply.h"
#include "gui/apply_options_link.h"
#include "gui/placement.h"
#include "gui/save_names.h"
#include "gui/side_by_side_tables.h"
#include "output/apply_map_file.h"
#include "shell/output_commands.h"

namespace {

QString filters() {
  // A free function has no tr() of its own, so the class name is passed as the context under which
  // the translation is looked up.
  return QCoreApplication::translate("ApplyMapWindow", "Карты контроллера (*.txt *.csv *.ml8 *.ddf);;Все файлы (*)");
}

// The dialogs start where the last map was opened or saved.
QString start_folder(QWidget* parent) {
  // With another kind of parent, or before any map was opened or saved, the folder is empty and
  // the dialog picks its own start.
  const auto* w = qobject_cast<ApplyMapWindow*>(parent);
  return w && !w->last_path().isEmpty() ? QFileInfo(w->last_path()).absolutePath() : QString();
}

QString default_open(QWidget* parent) {
  return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("ApplyMapWindow", "Открыть карту контроллера"), start_folder(parent),
                                      filters());
}

QString default_save(QWidget* parent) {
  // The overwrite question is the program's own, asked after the dialog.
  const auto* w = qobject_cast<ApplyMapWindow*>(parent);
  return QFileDialog::getSaveFileName(
      parent, QCoreApplication::translate("ApplyMapWindow", "Сохранить новую карту контроллера"),
      w ? w->suggested_name() : QString(),
      save_filters(QCoreApplication::translate("ApplyMapWindow", "Карты контроллера (*.txt *.csv)")), nullptr,
      QFileDialog::DontConfirmOverwrite);
}


}  // namespace

// Builds the status text from the counts: the transposed note on its own line, the changed points,
// the reasons with their counts joined by commas, and the limited points. Parts with nothing to
// report are left out. by_status[0] is printed as the number of changed points, so that status has
// to stay first.
QString ApplyMapWindow::summary(const veltaro::ApplyResult& result, int32_t min_records) {
  const veltaro::ApplyCounts& counts = result.counts;
  QString status;
  if (result.map.transposed) status = shown(veltaro::kTransposedNote) + QLatin1Char('\n');
  status += tr("Изменено точек: %1 из %2.").arg(counts.by_status[0]).arg(counts.total);
  const std::vector<veltaro::UnchangedCount> kept = veltaro::unchanged_counts(result, min_records);
  if (!kept.empty()) {
    status += tr(" Без изменения: ");
    for (size_t k = 0; k < kept.size(); ++k) {
      if (k > 0) status += QStringLiteral(", ");
      status += shown(kept[k].reason) + QStringLiteral(" - ") + QString::number(kept[k].count);
    }
    status += QLatin1Char('.');
  }
  if (counts.limited > 0) status += tr(" Ограничено пределом: %1.").arg(counts.limited);
  return status;
}

PasteArea::PasteArea(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  // Tab moves on, as in every field; Ctrl+Tab (or a paste) brings a tab character.
  setTabChangesFocus(true);
  // textChanged also comes from show_map; only the user's own typing counts.
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!showing_) emit textEdited();
  });
}

// setPlainText() emits textChanged before it returns, so the flag must be up around the call.
// Without it a map shown by the program would count as typing and start the edit timer.
void PasteArea::show_map(const QString& text) {
  showing_ = true;
  setPlainText(text);
  showing_ = false;
}

void PasteArea::keyPressEvent(QKeyEvent* event) {
  // The field doesn't insert the clipboard itself. It asks its owner, and the window replaces the
  // whole map, so a paste can't land in the middle of an old one.
  if (event->matches(QKeySequence::Paste)) {
    emit pasteRequested();
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier) {
    insertPlainText(QStringLiteral("\t"));
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void PasteArea::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  QAction* paste = new QAction(tr("Вставить"), menu);
  paste->setShortcut(QKeySequence::Paste);
  connect(paste, &QAction::triggered, this, &PasteArea::pasteRequested);
  // value(0) gives null for an empty menu, and insertAction() then appends instead of inserting
  // before the first entry.
  menu->insertAction(menu->actions().value(0), paste);
  menu->exec(event->globalPos());
  // The standard menu belongs to the caller. exec() has returned by now, and the added action goes
  // with the menu as its child.
  delete menu;
}

// Builds the window in an order that matters: options are restored before their signals are
// connected, and the tables, curve panel and settings_ exist before the first apply(), which uses
// them. The dialogs are held as replaceable functions with the usual ones as defaults.
ApplyMapWindow::ApplyMapWindow(const veltaro::State& state, QWidget* parent)
    : QWidget(parent, Qt::Window),
      open_file(default_open),
      save_file(default_save),
      confirm_overwrite(apply_common::ask_overwrite),
      error_box(apply_common::show_error),
      state_(state) {
  setObjectName(QStringLiteral("apply_map_window"));
  auto* texts_ = new LiveTexts(this, staticMetaObject.className());
  texts_->title(this, QT_TR_NOOP("Применить к карте контроллера"));
  resize(760, 580);

  auto* hint = texts_->text(new QLabel(), QT_TR_NOOP("Карта контроллера: в первой строке угол и точки оборотов, в каждой следующей - точка времени впрыска и "
      "коэффициенты (или наоборот: оси узнаются по значениям). Поля разделены табуляцией или ';'."));
  hint->setWordWrap(true);
  paste_ = new PasteArea();
  paste_->setObjectName(QStringLiteral("apply_paste"));
  paste_->setMaximumHeight(140);
  texts_->add([area = paste_](const QString& t) { area->setPlaceholderText(t); },
              QT_TR_NOOP("Скопируйте карту в программе газового контроллера и вставьте её сюда (Ctrl+V)"));
  texts_->name(paste_, QT_TR_NOOP("Карта контроллера"));
  connect(paste_, &PasteArea::pasteRequested, this, &ApplyMapWindow::paste);
  // Typing is applied after a pause, not at every key: a large map takes a
  // moment to apply.
  edit_timer_ = new QTimer(this);
  edit_timer_->setSingleShot(true);
  edit_timer_->setInterval(300);
  // Each edit restarts the single-shot timer, so only the last one counts: keys at 0, 100 and 200
  // ms lead to one apply at 500 ms.
  connect(paste_, &PasteArea::textEdited, edit_timer_, qOverload<>(&QTimer::start));
  connect(edit_timer_, &QTimer::timeout, this, &ApplyMapWindow::take_edit);
  auto* open = texts_->text(new QPushButton(), QT_TR_NOOP("Открыть…"));
  open->setObjectName(QStringLiteral("apply_open"));
  connect(open, &QPushButton::clicked, this, &ApplyMapWindow::open_map);

  fraction_ = new DecimalSpinBox(state_.decimal_separator);
  fraction_->setObjectName(QStringLiteral("apply_fraction"));
  // The lowest fraction is 0.01, so the change can't be switched off altogether by this field.
  fraction_->setRange(0.01, 1);
  fraction_->setSingleStep(0.1);
  fraction_->setDecimals(2);
  fraction_->setValue(1);
  texts_->name(fraction_, QT_TR_NOOP("Доля изменения"));
  texts_->tip(fraction_, QT_TR_NOOP("Какую часть изменения перенести в карту: 1 - всё, 0,5 - половину"));
  limit_on_ = texts_->text(new QCheckBox(), QT_TR_NOOP("Предел, %:"));
  limit_on_->setObjectName(QStringLiteral("apply_limit_on"));
  limit_ = new DecimalSpinBox(state_.decimal_separator);
  limit_->setObjectName(QStringLiteral("apply_limit"));
  limit_->setRange(0, 1000);
  limit_->setDecimals(2);
  limit_->setValue(10);
  limit_->setEnabled(false);
  texts_->name(limit_, QT_TR_NOOP("Предел, %"));
  texts_->tip(limit_on_, QT_TR_NOOP("Ограничить изменение в точке этим числом процентов в плюс и в минус"));
  texts_->tip(limit_, QT_TR_NOOP("Ограничить изменение в точке этим числом процентов в плюс и в минус"));
  min_records_ = new QSpinBox();
  min_records_->setObjectName(QStringLiteral("apply_min_records"));
  min_records_->setRange(0, 1000000);
  // A spin box shows its special text at the minimum, so 0 reads as "нет".
  texts_->add([w = min_records_](const QString& t) { w->setSpecialValueText(t); }, QT_TR_NOOP("нет"));
  min_records_->setValue(veltaro::ApplyOptions{}.min_records);
  texts_->name(min_records_, QT_TR_NOOP("Минимум записей"));
  texts_->tip(min_records_, QT_TR_NOOP("Ячейки карты изменений, за которыми меньше записей, не учитываются; \"нет\" - учитываются все"));
  auto* options = new QHBoxLayout();
  options->addWidget(texts_->text(new QLabel(), QT_TR_NOOP("Доля изменения:")));
  options->addWidget(fraction_);
  options->addSpacing(16);
  options->addWidget(limit_on_);
  options->addWidget(limit_);
  options->addSpacing(16);
  options->addWidget(texts_->text(new QLabel(), QT_TR_NOOP("Минимум записей:")));
  options->addWidget(min_records_);
  options->addStretch();
  options->addWidget(open);
  // Must stay before the connections below. Otherwise each restored value would be written back at
  // once, with the later ones not yet loaded, and apply() would run before the status line and the
  // models exist.
  restore_options();
  const auto option_changed = [this] {
    remember_options();
    apply();
  };
  connect(fraction_, &QDoubleSpinBox::valueChanged, this, option_changed);
  connect(limit_, &QDoubleSpinBox::valueChanged, this, option_changed);
  connect(min_records_, &QSpinBox::valueChanged, this, option_changed);
  // The toggle recalculates as well as enabling the field, because options() takes the limit only
  // while the box is ticked.
  connect(limit_on_, &QCheckBox::toggled, this, [this, option_changed](bool on) {
    limit_->setEnabled(on);
    option_changed();
  });

  status_ = new QLabel();
  status_->setObjectName(QStringLiteral("apply_status"));
  status_->setWordWrap(true);

  // Tabs in a narrow window, side by side in a wide one.
  auto* pages = new SideBySideTables();
  const char* names[3] = {"apply_old", "apply_new", "apply_change"};
  const char* captions[3] = {QT_TR_NOOP("Старая карта"), QT_TR_NOOP("Новая карта"), QT_TR_NOOP("Изменение, %")};
  const char separator = state_.decimal_separator;
  for (int k = 0; k < 3; ++k) {
    // The loop index is cast to the model's kind, so names and captions must keep the order old,
    // new, change.
    models_[k] = new AppliedMapModel(static_cast<AppliedMapModel::Kind>(k), separator, this);
    models_[k]->set_colour_scale(&state_.colour_scale);
    tables_[k] = new QTableView();
    tables_[k]->setObjectName(QString::fromLatin1(names[k]));
    tables_[k]->setModel(models_[k]);
    tables_[k]->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Widths are set from the longest text after each apply: measuring every
    // cell (ResizeToContents) takes seconds on a 255 x 255 map.
    tables_[k]->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    tables_[k]->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    pages->add(tables_[k]);
    texts_->add(
        [pages, k, table = tables_[k]](const QString& caption) {
          pages->set_caption(k, caption);
          table->setAccessibleName(caption);
        },
        captions[k]);
  }
  pages->set_current(AppliedMapModel::change_map);

  copy_ = texts_->text(new QPushButton(), QT_TR_NOOP("Копировать"));
  copy_->setObjectName(QStringLiteral("apply_copy"));
  texts_->tip(copy_, QT_TR_NOOP("Новая карта в буфер обмена, в том же виде, в каком она была вставлена"));
  connect(copy_, &QPushButton::clicked, this, &ApplyMapWindow::copy_map);
  save_ = texts_->text(new QPushButton(), QT_TR_NOOP("Сохранить…"));
  save_->setObjectName(QStringLiteral("apply_save"));
  connect(save_, &QPushButton::clicked, this, &ApplyMapWindow::save_map);
  close_ = texts_->text(new QPushButton(), QT_TR_NOOP("Закрыть"));
  close_->setObjectName(QStringLiteral("apply_close"));
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(copy_);
  buttons->addWidget(save_);
  buttons->addSpacing(16);
  buttons->addWidget(close_);

  // Two targets: the controller's map (a grid) and a multiplier curve (AC STAG).
  auto* map_page = new QWidget();
  auto* layout = new QVBoxLayout(map_page);
  layout->addWidget(hint);
  layout->addWidget(paste_);
  layout->addLayout(options);
  layout->addWidget(status_);
  layout->addWidget(pages, 1);
  layout->addLayout(buttons);
  curve_ = new ApplyCurvePanel(state_);
  // The window's questions and errors answer for the curve too.
  curve_->confirm_overwrite = [this](QWidget* parent) { return confirm_overwrite(parent); };
  curve_->error_box = [this](QWidget* parent, const QString& message) { error_box(parent, message); };
  // One set of options for both targets, remembered by this window.
  link_apply_options({fraction_, limit_on_, limit_, min_records_}, curve_->option_controls());
  auto* targets = new QTabWidget();
  targets_ = targets;
  targets->setObjectName(QStringLiteral("apply_targets"));
  targets->addTab(map_page, QString());
  targets->addTab(curve_, QString());
  texts_->add([targets](const QString& caption) { targets->setTabText(0, caption); }, QT_TR_NOOP("Карта контроллера"));
  texts_->add([targets](const QString& caption) { targets->setTabText(1, caption); }, QT_TR_NOOP("Кривая множителя"));
  settings_ = new SettingsFileApply(this, curve_, targets, state_.decimal_separator);
  // The position is taken from status_, which keeps the settings line directly above the status
  // text even if rows are added to the layout.
  layout->insertWidget(layout->indexOf(status_), settings_->map_line());
  auto* window_layout = new QVBoxLayout(this);
  window_layout->setContentsMargins(4, 4, 4, 4);
  window_layout->addWidget(targets);
  // Ctrl+V pastes into the tab shown wherever the focus is (the fields take
  // the key first and paste themselves).
  auto* paste_key = new QShortcut(QKeySequence::Paste, this);
  connect(paste_key, &QShortcut::activated, this, [this] {
    if (targets_->currentWidget() == curve_) curve_->paste();
    else paste();
  });
  // Opening a tab puts the focus in its paste field, as opening the window does.
  connect(targets, &QTabWidget::currentChanged, this, [this] {
    // While the tab bar has the focus it stays there, so that a user can go on moving between tabs
    // with the keyboard.
    if (isVisible() && !targets_->tabBar()->hasFocus()) focus_paste_field();
  });
  // Gives grid_ a failure to report until a run is read. It stays in place if refresh() below
  // returns early because a run is active.
  grid_ = apply_common::no_run();
  // The status line and the tables' notes are made of translated parts.
  texts_->then([this] { apply(); });
  refresh();
}

void ApplyMapWindow::focus_paste_field() {
  if (targets_->currentWidget() == curve_) curve_->curve_edit()->setFocus(Qt::OtherFocusReason);
  else paste_->setFocus(Qt::OtherFocusReason);
}

void ApplyMapWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous events come from the window system, for instance on restoring a minimised window;
  // the focus is then left where the user had it.
  if (event->spontaneous()) return;
  // First shown over the main window, not wherever the system puts it.
  if (!placed_ && parentWidget()) {
    placed_ = true;
    centre_over(this, parentWidget());
  }
  // Ctrl+V, as the field's hint says, goes to the field at once.
  focus_paste_field();
}

void ApplyMapWindow::follow_fade_threshold(int threshold) {
  // Setting the field is enough: its valueChanged signal stores the options and applies the map
  // again.
  if (min_records_->value() != threshold) min_records_->setValue(threshold);
}

ApplyMapWindow::~ApplyMapWindow() {
  // The base class hides the tables after result_ is gone; they must not read it then.
  for (AppliedMapModel* m : models_) m->set_result(nullptr, nullptr, 0);
}

veltaro::ApplyOptions ApplyMapWindow::options() const {
  veltaro::ApplyOptions o;
  o.fraction = fraction_->value();
  // With the box unticked, the limit keeps the default of ApplyOptions and the number in the field
  // is ignored.
  if (limit_on_->isChecked()) o.limit = limit_->value();
  o.min_records = min_records_->value();
  return o;
}

// Call this when a run has ended. It also picks up options and text changed during the run, since
// apply() does nothing while one is active.
void ApplyMapWindow::refresh() {
  // A run under way rebuilds the change map; what is shown stays until it ends.
  if (state_.run_active) return;
  // The change map is read once per run, not at every change of an option.
  grid_ = veltaro::last_change_grid(state_);
  apply();
  curve_->refresh();
}

void ApplyMapWindow::set_source(std::string bytes) {
  // Drops a pending edit. Otherwise the timer would fire later and replace these bytes with the
  // text read back from the field.
  edit_timer_->stop();
  // The original bytes are kept as the source and the field only shows them, because the editor
  // normalises line ends. opened_path_ is left alone here; the callers look after it.
  source_ = std::move(bytes);
  // One CR LF anywhere marks the whole map, and later typing then gets CR LF on every line.
  crlf_ = source_.find("\r\n") != std::string::npos;
  paste_->show_map(QString::fromUtf8(source_.data(), static_cast<qsizetype>(source_.size())));
  apply();
}

void ApplyMapWindow::take_edit() {
  edit_timer_->stop();
  // The editor returns its text with bare LF, so the line ends noted by set_source() are put back
  // here. opened_path_ is kept: an edited file still offers its own name on saving.
  source_ = apply_common::with_line_ends(paste_->toPlainText().toUtf8().toStdString(), crlf_);
  apply();
}

void ApplyMapWindow::restore_options() {
  QSettings ini(window_settings_path(), QSettings::IniFormat);
  ini.beginGroup(QStringLiteral("apply"));
  last_path_ = ini.value(QStringLiteral("last_map")).toString();
  // The presence of min_records tells whether options were ever stored, as remember_options()
  // writes all four together. The last path is read regardless, since it is stored separately.
  if (ini.contains(QStringLiteral("min_records"))) {
    options_restored_ = true;
    fraction_->setValue(ini.value(QStringLiteral("fraction"), 1.0).toDouble());
    limit_->setValue(ini.value(QStringLiteral("limit"), 10.0).toDouble());
    limit_on_->setChecked(ini.value(QStringLiteral("limit_on"), false).toBool());
    // Set by hand because the toggled signal isn't connected yet when the constructor calls this.
    limit_->setEnabled(limit_on_->isChecked());
    min_records_->setValue(ini.value(QStringLiteral("min_records")).toInt());
  }
}

void ApplyMapWindow::remember_options() const {
  QSettings ini(window_settings_path(), QSettings::IniFormat);
  ini.beginGroup(QStringLiteral("apply"));
  ini.setValue(QStringLiteral("fraction"), fraction_->value());
  ini.setValue(QStringLiteral("limit_on"), limit_on_->isChecked());
  ini.setValue(QStringLiteral("limit"), limit_->value());
  ini.setValue(QStringLiteral("min_records"), min_records_->value());
}

void ApplyMapWindow::remember_path(const QString& path) {
  last_path_ = path;
  QSettings ini(window_settings_path(), QSettings::IniFormat);
  // The key written in full is the same entry that restore_options() reads as last_map inside the
  // group "apply".
  ini.setValue(QStringLiteral("apply/last_map"), path);
}

void ApplyMapWindow::confirm(const QString& note) {
  // The summary is built anew and not appended to, so repeated copies and saves don't pile up
  // notes. result_ must hold a value, which both callers check first.
  status_->setText(summary(result_.value(), min_records_->value()) + QLatin1Char('\n') + note);
}

void ApplyMapWindow::apply() {
  if (state_.run_active) return;
  // Computed first, then the three views reset once each around the swap.
  veltaro::Outcome<veltaro::ApplyResult> next = veltaro::ApplyResult{};
  QString status;
  if (source_.empty()) {
    status = tr("Вставьте карту контроллера (Ctrl+V) или откройте её из файла.");
  } else if (!grid_.ok()) {
    next = grid_.failure();
  } else {
    // settings_ is asked first and returns true when it has dealt with the source and filled next;
    // otherwise the bytes are treated as a plain map.
    if (!settings_->apply_map(source_, grid_.value(), options(), next))
      next = veltaro::apply_change_map(source_, grid_.value(), options());
  }
  // The models point into result_, so their reset has to begin before it is overwritten and end
  // only when the new value is in place.
  for (AppliedMapModel* m : models_) m->begin_update();
  result_ = std::move(next);
  if (!source_.empty() && !result_.ok()) {
    status_->setStyleSheet(QStringLiteral("color: #b00000;"));
    status = apply_common::shown_failure(result_.failure());
  } else {
    status_->setStyleSheet(QString());
  }
  if (result_.ok() && !source_.empty()) status = summary(result_.value(), min_records_->value());
  status_->setText(status);
  const int32_t min_records = min_records_->value();
  for (AppliedMapModel* m : models_)
    m->end_update(result_.ok() ? &result_.value() : nullptr, grid_.ok() ? &grid_.value() : nullptr, min_records);
  fit_columns();
  const bool ready = result_.ok() && !source_.empty();
  copy_->setEnabled(ready);
  save_->setEnabled(ready);
}

// An opened file gives the base for the name. Pasted or typed text gets a fixed name, placed in
// the folder of the last map if one is known.
QString ApplyMapWindow::suggested_name() const {
  if (!opened_path_.isEmpty()) return suggested_save_name(opened_path_, tr("-новая"), QString());
  const QString name = tr("карта") + QStringLiteral(".txt");
  return last_path_.isEmpty() ? name : QFileInfo(last_path_).dir().filePath(name);
}

void ApplyMapWindow::paste() {
  const QString text = QGuiApplication::clipboard()->text();
  if (text.isEmpty()) return;
  // Pasted text no longer belongs to the opened file, so that file's name must not be offered on
  // saving. An empty clipboard returns earlier and leaves the map as it was.
  opened_path_.clear();
  set_source(text.toUtf8().toStdString());
}

void ApplyMapWindow::open_map() {
  const QString path = open_file(this);
  if (path.isEmpty()) return;
  veltaro::Outcome<std::string> read = veltaro::read_map_file(apply_common::local_path(path));
  if (!read.ok()) {
    error_box(this, tr("Не удалось прочитать файл ") + path + QStringLiteral(": ") +
                        apply_common::shown_failure(read.failure()));
    return;
  }
  std::string& bytes = read.value();
  // The path is remembered as soon as the file could be read, even if it then proves blank, so the
  // next dialog starts in the same folder.
  remember_path(path);
  if (settings_->open(path, bytes)) return;
  // A file of nothing but spaces, tabs and line ends is refused here, before set_source(), so the
  // map shown before stays.
  if (bytes.find_first_not_of(" \t\r\n") == std::string::npos) {
    error_box(this, tr("Файл карты пуст: ") + path);
    return;
  }
  set_source(std::move(bytes));
  // Set only once the bytes are accepted: a failed or blank file doesn't change the name offered
  // for the map still shown.
  opened_path_ = path;
}

void ApplyMapWindow::copy_map() {
  if (!result_.ok() || source_.empty()) return;
  const std::string& text = result_.value().text;
  QGuiApplication::clipboard()->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  confirm(tr("Новая карта скопирована в буфер обмена."));
}

void ApplyMapWindow::save_map() {
  if (!result_.ok() || source_.empty()) return;
  if (settings_->save_map(source_)) return;
  // A name typed without a suffix is saved as a text file.
  const QString path = with_text_suffix(save_file(this));
  if (path.isEmpty()) return;
  if (QFileInfo::exists(path) && !confirm_overwrite(this)) return;
  if (const veltaro::Checked written = veltaro::write_map_file(apply_common::local_path(path), result_.value().text); !written.ok()) {
    error_box(this, tr("Не удалось записать файл ") + path + QStringLiteral(": ") +
                        apply_common::shown_failure(written.failure()));
    return;
  }
  // Reached only after a successful write, so a failed one leaves the remembered folder unchanged.
  // opened_path_ stays too, and the next save offers a name based on the file first opened.
  remember_path(path);
  confirm(tr("Новая карта сохранена: ") + QDir::toNativeSeparators(path));
}

// Reads result_, so apply() calls it after the swap. Length is compared in bytes, only to choose
// the sample, and the first of equally long texts wins. The sample's pixel width plus two zeros
// becomes the width of every column, but never less than five zeros, which is also what a failed
// result gets.
void ApplyMapWindow::fit_columns() {
  // One width per table from its longest text (the headers' included), so
  // that no cell has to be measured.
  for (int k = 0; k < 3; ++k) {
    size_t longest = 0;
    QString sample;
    const auto consider = [&](const std::string& text) {
      if (text.size() <= longest) return;
      longest = text.size();
      sample = QString::fromStdString(text);
    };
    if (result_.ok()) {
      for (const std::string& t : result_.value().map.speed_texts) consider(t);
      for (const veltaro::AppliedPoint& p : result_.value().points) {
        if (k == AppliedMapModel::old_map) consider(p.old_text);
        else if (k == AppliedMapModel::new_map) consider(p.new_text);
      }
      // The changes aren't scanned: this fixed text stands in for them unless a speed header is
      // longer. A header of "1000" with 4 characters gives way to its 7.
      if (k == AppliedMapModel::change_map) consider("-100,00");
    }
    const QFontMetrics metrics(tables_[k]->font());
    const int width = std::max(metrics.horizontalAdvance(sample) + 2 * metrics.horizontalAdvance(QLatin1Char('0')),
                               metrics.horizontalAdvance(QStringLiteral("00000")));
    tables_[k]->horizontalHeader()->setDefaultSectionSize(width);
  }
}
