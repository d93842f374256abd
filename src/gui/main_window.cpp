#include "gui/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/state.h"
#include "gui/about_form.h"
#include "gui/apply_map_window.h"
#include "gui/data_settings_page.h"
#include "gui/field_bindings.h"
#include "gui/file_list.h"
#include "gui/guide_file.h"
#include "gui/fill_form.h"
#include "gui/log_pane.h"
#include "gui/map_table_model.h"
#include "gui/map_view.h"
#include "gui/method_controls.h"
#include "gui/colour_scale.h"
#include "gui/coverage_window.h"
#include "gui/output_menu.h"
#include "gui/placement.h"
#include "gui/resources.h"
#include "gui/recent_logs.h"
#include "gui/settings_location.h"
#include "gui/sparse_map_note.h"
#include "gui/setup_page.h"
#include "gui/speed_chart.h"
#include "gui/ui_language.h"
#include "shell/file_command.h"
#include "shell/handlers.h"

namespace {

constexpr int kMinWidth = 800;
constexpr int kMinHeight = 575;

// A map page: the table filling it, and for the petrol and gas maps a line
// above it (hidden until a run of a method that leaves that map empty).
QWidget* map_page(const char* name, MapView* view, bool empty_note = false) {
  auto* page = new QWidget();
  page->setObjectName(QString::fromLatin1(name));
  auto* fill = new QVBoxLayout(page);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->setSpacing(0);
  if (empty_note) {
    auto* note = new QLabel();
    note->setObjectName(QString::fromLatin1(name) + QStringLiteral("_empty"));
    note->setContentsMargins(4, 2, 4, 2);
    note->hide();
    fill->addWidget(note);
  }
  fill->addWidget(view);
  return page;
}

QStringList local_files(const QMimeData* mime) {
  QStringList paths;
  if (!mime || !mime->hasUrls()) return paths;
  for (const QUrl& url : mime->urls())
    if (url.isLocalFile()) paths << url.toLocalFile();
  return paths;
}

}  // namespace

MainWindow::MainWindow(veltaro::State& state, QWidget* parent)
    : QWidget(parent), state_(state), previous_port_(state.window), dialogs_(standard_dialogs()), port_(*this) {
  init_veltaro_resources();
  setObjectName(QStringLiteral("MainForm"));
  setWindowIcon(QIcon(QStringLiteral(":/icons/veltaro.png")));
  setMinimumSize(kMinWidth, kMinHeight);
  resize(kMinWidth, kMinHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  setAcceptDrops(true);
  state_.window = &port_;

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  t_setup = new SetupPage();
  t_csetup = new DataSettingsPage();
  veltaro::MapTable* tables[3] = {&state_.fields.change_table, &state_.fields.petrol_table, &state_.fields.gas_table};
  const char* table_names[3] = {"g_kor", "g_benz", "g_gaz"};
  for (int i = 0; i < 3; ++i) {
    models_[i] = new MapTableModel(*tables[i], i == 0, this);
    models_[i]->set_evidence(&state_, i, &fade_);  // model i shows veltaro::MapKind i
    maps_[i] = new MapView(models_[i]);
    maps_[i]->setObjectName(QString::fromLatin1(table_names[i]));
  }
  PageControl1->addTab(t_setup, QString());
  PageControl1->addTab(t_csetup, QString());
  QWidget* kmap_page = map_page("t_kmap", maps_[0]);
  // A run whose petrol records were mostly logged cold says so above the
  // change map, and offers to leave them out in one click.
  cold_note_ = new QLabel();
  cold_note_->setObjectName(QStringLiteral("t_kmap_cold"));
  cold_note_->setWordWrap(true);
  cold_note_->setContentsMargins(4, 2, 4, 2);
  cold_note_->setStyleSheet(QStringLiteral("color: #8a3c00"));
  cold_note_->setTextFormat(Qt::RichText);
  cold_note_->hide();
  connect(cold_note_, &QLabel::linkActivated, this, [this] {
    t_csetup->cs_drop_cold->setChecked(true);
    go_buttonClick();
  });
  static_cast<QVBoxLayout*>(kmap_page->layout())->insertWidget(0, cold_note_);
  // Most cells "-": one line says how many have values and why.
  sparse_note_ = new QLabel();
  sparse_note_->setObjectName(QStringLiteral("t_kmap_sparse"));
  sparse_note_->setWordWrap(true);
  sparse_note_->setContentsMargins(4, 2, 4, 2);
  sparse_note_->hide();
  static_cast<QVBoxLayout*>(kmap_page->layout())->insertWidget(1, sparse_note_);
  // The colours' values under the map, at the scale chosen in the output menu.
  state_.colour_scale = remembered_colour_scale(window_settings_path());
  legend_ = new ColourLegend(state_);
  kmap_page->layout()->addWidget(legend_);
  PageControl1->addTab(kmap_page, QString());
  PageControl1->addTab(map_page("t_benzmap", maps_[1], true), QString());
  PageControl1->addTab(map_page("t_gazmap", maps_[2], true), QString());

  logtext = new LogPane(this);
  // Tab reaches the change map's corner (its output menu) just before the cells.
  setTabOrder(maps_[0]->corner(), maps_[0]);

  // Text controls would take a dropped file as text; the window takes it as a file.
  for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->setAcceptDrops(false);
  for (QPlainTextEdit* edit : findChildren<QPlainTextEdit*>()) edit->setAcceptDrops(false);

  bindings_ = new FieldBindings(state_, this);
  build_menus();
  bind_fields();
  route_signals();
  retranslate();
  FormResize();
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

void MainWindow::retranslate() {
  setWindowTitle(tr("Настройка карты ГБО 4 поколения"));
  const QString captions[3] = {tr("Карта изменений"), tr("Карта бензина"), tr("Карта газа")};
  PageControl1->setTabText(0, tr("Настройки"));
  PageControl1->setTabText(1, tr("Настройки данных"));
  for (int i = 0; i < 3; ++i) {
    PageControl1->setTabText(2 + i, captions[i]);
    maps_[i]->setAccessibleName(captions[i]);
  }
  if (auto* note = findChild<QLabel*>(QStringLiteral("t_benzmap_empty")))
    note->setText(tr("Выбранный метод расчёта карту бензина не заполняет: изменение - на странице \"Карта "
                     "изменений\"."));
  if (auto* note = findChild<QLabel*>(QStringLiteral("t_gazmap_empty")))
    note->setText(tr("Выбранный метод расчёта карту газа не заполняет: изменение - на странице \"Карта "
                     "изменений\"."));
  if (fl_menu) {
    fl_menu->actions().at(0)->setText(tr("Добавить"));
    fl_menu->actions().at(1)->setText(tr("Удалить"));
    fl_menu->actions().at(2)->setText(tr("Очистить"));
  }
  show_cold_note();
  // The fields' fixed texts, the log and the tables' explanations anew.
  if (started_) refresh_views();
  logtext->retranslate();
}

void MainWindow::show_cold_note() {
  const veltaro::ColdStart& cold = state_.evidence.cold;
  if (cold.none_left > 0) {
    // Left out on request, nothing was left: the option stays on until the user clears it.
    cold_note_->setText(shown(veltaro::no_warm_petrol_line(cold.none_left)).toHtmlEscaped() +
                        QLatin1Char(' ') + cold_option_stays_on().toHtmlEscaped());
    return;
  }
  if (!cold.warn()) return;
  cold_note_->setText(shown(veltaro::cold_warning_line(cold)).toHtmlEscaped() + QStringLiteral(" <a href=\"drop\">") +
                      tr("Не брать эти записи и пересчитать") + QStringLiteral("</a>"));
}

QString MainWindow::cold_option_stays_on() {
  return tr("\"Без холодного пуска\" остаётся включённым (страница \"Настройки данных\"): запишите поездку на бензине "
            "после прогрева или снимите его, чтобы считать по холодным записям.");
}

MainWindow::~MainWindow() {
  if (state_.window == &port_) state_.window = previous_port_;
}

void MainWindow::attach_forms(AboutForm* about_form, FillForm* fill_form) {
  about_form_ = about_form;
  fill_form_ = fill_form;
  exp_menu->set_about_form(about_form);
  if (fill_form_)
    connect(fill_form_, &FillForm::pointsChanged, this, [this] { bindings_->refresh_point_lines(); });
}

MapView* MainWindow::map_view(int index) const { return maps_[index]; }

void MainWindow::build_menus() {
  fl_menu = new QMenu(this);
  fl_menu->setObjectName(QStringLiteral("fl_menu"));
  QAction* flm_add = fl_menu->addAction(QString());
  QAction* flm_del = fl_menu->addAction(QString());
  QAction* flm_clear = fl_menu->addAction(QString());
  flm_add->setObjectName(QStringLiteral("flm_add"));
  flm_del->setObjectName(QStringLiteral("flm_del"));
  flm_clear->setObjectName(QStringLiteral("flm_clear"));
  connect(flm_add, &QAction::triggered, this, &MainWindow::file_buttonClick);
  connect(flm_del, &QAction::triggered, this, &MainWindow::flm_delClick);
  connect(flm_clear, &QAction::triggered, this, &MainWindow::clear_buttonClick);
  // Ctrl+O from anywhere in the window, as "Открыть" does; shown beside "Добавить".
  flm_add->setShortcut(QKeySequence::Open);
  addAction(flm_add);

  exp_menu = new OutputMenu(state_, dialogs_, this);
  exp_menu->set_fade(&fade_);
  connect(exp_menu, &OutputMenu::done, this, &MainWindow::refresh_views);
  connect(exp_menu, &OutputMenu::coverageRequested, this, &MainWindow::show_coverage);
  connect(exp_menu, &OutputMenu::applyRequested, this, &MainWindow::show_apply_map);
  connect(exp_menu, &OutputMenu::fadeChanged, this, &MainWindow::refresh_views);
  // The petrol reference's fallback takes the fading threshold too (from the
  // next run on).
  state_.trim_options.petrol_cell_min = fade_.threshold;
  connect(exp_menu, &OutputMenu::fadeChanged, this, [this] {
    state_.trim_options.petrol_cell_min = fade_.threshold;
    if (apply_map_) apply_map_->follow_fade_threshold(fade_.threshold);
  });
  // The colour scale beside the fading, before the language.
  auto* scales = new ColourScaleMenu(state_, exp_menu);
  const QList<QAction*> items = exp_menu->actions();
  exp_menu->insertMenu(items.at(items.indexOf(exp_menu->em_language->menuAction()) - 1), scales);
  connect(scales, &ColourScaleMenu::chosen, this, [this] {
    remember_colour_scale(window_settings_path(), state_.colour_scale);
    legend_->update();
    refresh_views();
    // The apply window colours its changes as the map does.
    if (apply_map_) apply_map_->refresh();
  });
  // The menu's keys (Ctrl+S, Ctrl+P, Ctrl+Shift+A) work with the menu closed.
  addActions({exp_menu->em_text, exp_menu->em_print, exp_menu->em_apply});
  // F1: the guide in the window's language.
  auto* guide = new QShortcut(QKeySequence::HelpContents, this);
  guide->setObjectName(QStringLiteral("guide_shortcut"));
  connect(guide, &QShortcut::activated, this, &MainWindow::open_guide);
}

void MainWindow::bind_fields() {
  using F = veltaro::WorkingFields;
  SetupPage& s = *t_setup;
  DataSettingsPage& d = *t_csetup;
  FieldBindings& b = *bindings_;
  b.pick(s.alg_select, &F::alg_select, [this] { alg_selectChange(); });
  b.pick(s.s_vprysk, &F::s_vprysk, [this] { call_core(veltaro::s_vpryskChange); });
  b.pick(d.cs_charset, &F::cs_charset, [this] { call_core(veltaro::cs_charsetChange); });
  b.pick(d.cs_splitter, &F::cs_splitter, [this] { call_core(veltaro::cs_splitterChange); });
  b.pick(d.cs_giri, &F::cs_giri);
  b.pick(d.cs_benz, &F::cs_benz);
  b.pick(d.cs_sft, &F::cs_sft);
  b.pick(d.cs_lft, &F::cs_lft);
  // Remembered beside the settings file, not in it.
  QSettings ini(window_settings_path(), QSettings::IniFormat);
  state_.cold_rule.drop = ini.value(QStringLiteral("cold/drop"), false).toBool();
  d.cs_drop_cold->setChecked(state_.cold_rule.drop);
  connect(d.cs_drop_cold, &QCheckBox::toggled, this, [this](bool on) {
    state_.cold_rule.drop = on;
    QSettings(window_settings_path(), QSettings::IniFormat).setValue(QStringLiteral("cold/drop"), on);
  });
  d.bind_trim_options(state_.trim_options, window_settings_path());
  b.file_list(s.files_list);
  b.static_text(s.file_cont, &F::file_cont);
  b.static_text(s.file_gas, &F::file_gas);
  b.point_lines(s.l_vprysk);
  const std::pair<QLineEdit*, FieldBindings::TextField> edits[] = {
      {s.ob_min, &F::ob_min},         {s.ob_max, &F::ob_max},         {s.ob_step, &F::ob_step},
      {s.dm_vprysk, &F::dm_vprysk},   {s.dp_vprysk, &F::dp_vprysk},   {s.dm_oboroty, &F::dm_oboroty},
      {s.dp_oboroty, &F::dp_oboroty}, {s.dm_map, &F::dm_map},         {s.dp_map, &F::dp_map},
      {s.ds_k_text, &F::ds_k_text},   {s.ds_b_text, &F::ds_b_text}};
  for (auto [edit, field] : edits) b.text(edit, field);
  connect(PageControl1, &QTabWidget::currentChanged, this,
          [this](int page) { state_.fields.active_page = static_cast<veltaro::Page>(page); });
}

void MainWindow::route_signals() {
  SetupPage& s = *t_setup;
  connect(s.go_button, &QPushButton::clicked, this, &MainWindow::go_buttonClick);
  connect(s.file_button, &QPushButton::clicked, this, &MainWindow::file_buttonClick);
  new RecentLogs(s.file_button, [this](const QStringList& paths) { if (!running_) take_files(paths); }, this);
  connect(s.clear_button, &QPushButton::clicked, this, &MainWindow::clear_buttonClick);
  // Edits keep their own Ctrl+Z (they take the key first); elsewhere it undoes "Очистить".
  auto* undo = new QShortcut(QKeySequence::Undo, this);
  connect(undo, &QShortcut::activated, this, &MainWindow::undo_clear);
  connect(s.files_list, &FileList::deletePressed, this, &MainWindow::flm_delClick);
  connect(s.files_list, &FileList::insertPressed, this, &MainWindow::file_buttonClick);
  connect(s.files_list, &FileList::menuRequested, this, [this](const QPoint& at) {
    if (!running_) fl_menu->popup(at);
  });
  connect(maps_[0], &MapView::cornerReleased, this, [this] {
    // The second click of a double click lands on the corner again: the
    // menu is already open (OutputMenu keeps it open for that click).
    if (!running_ && !exp_menu->isVisible()) exp_menu->popup_from(maps_[0]->corner(), QCursor::pos());
  });
  connect(maps_[0], &MapView::cornerMenuKey, this, &MainWindow::open_output_menu_at_corner);
  // F5 starts a run from anywhere in the window, as "СТАРТ" does.
  auto* start = new QShortcut(QKeySequence(Qt::Key_F5), this);
  start->setObjectName(QStringLiteral("start_shortcut"));
  connect(start, &QShortcut::activated, this, &MainWindow::go_buttonClick);
}

void MainWindow::open_output_menu_at_corner() {
  if (running_ || exp_menu->isVisible()) return;
  QWidget* corner = maps_[0]->corner();
  exp_menu->popup_from(corner, corner->mapToGlobal(QPoint(0, corner->height())));
}

template <typename Routine>
void MainWindow::call_core(Routine routine) {
  if (running_) return;
  routine(state_);
  refresh_views();
}

void MainWindow::refresh_views() {
  bindings_->refresh();
  apply_method_controls(*t_setup, *t_csetup, state_.fields.controls, running_);
  for (MapView* map : maps_) map->refresh();
  align_row_headers();
  if (!running_) {
    const QString sparse = sparse_map_note(state_);
    sparse_note_->setText(sparse);
    sparse_note_->setVisible(!sparse.isEmpty());
  }
  map_view(0)->set_corner_menu_enabled(!running_);
  exp_menu->refresh_items();
  // The keys of the menu wait, as the menu does, until a run has ended.
  for (QAction* command : {exp_menu->em_text, exp_menu->em_print, exp_menu->em_printc})
    command->setEnabled(!running_);
  if (running_) exp_menu->em_apply->setEnabled(false);
  t_setup->ds_chart->show_chart(state_.fields.ds_chart);
  logtext->show_lines(state_.log);
  if (fill_form_) fill_form_->setEnabled(!running_);
}

void MainWindow::show_fill_form() {
  if (!fill_form_) return;
  fill_form_->show();  // without waiting for it
  fill_form_->raise();
  fill_form_->activateWindow();
}

void MainWindow::show_coverage() {
  if (!coverage_) coverage_ = new CoverageWindow(state_, this);
  coverage_->refresh();
  coverage_->show();
  coverage_->raise();
  coverage_->activateWindow();
}

void MainWindow::show_apply_map() {
  if (!apply_map_) {
    apply_map_ = new ApplyMapWindow(state_, this);
    // The window's questions and errors go through the dialogs of the main window.
    apply_map_->confirm_overwrite = [this](QWidget* parent) { return dialogs_.confirm_overwrite(parent); };
    apply_map_->error_box = [this](QWidget* parent, const QString& message) { dialogs_.error_box(parent, message); };
    // Options kept from an earlier start stand; otherwise the minimum starts
    // at the fading threshold.
    if (!apply_map_->options_restored()) apply_map_->follow_fade_threshold(fade_.threshold);
  }
  apply_map_->refresh();
  apply_map_->show();
  apply_map_->raise();
  apply_map_->activateWindow();
}

void MainWindow::open_guide() {
  const QString path = guide_path(current_language(), QCoreApplication::applicationDirPath());
  if (path.isEmpty()) {
    dialogs_.error_box(this, tr("Руководство пользователя (readme.txt) не найдено рядом с программой."));
    return;
  }
  if (dialogs_.open_document) dialogs_.open_document(path);
}

void MainWindow::alg_selectChange() { call_core(veltaro::alg_selectChange); }

void MainWindow::clear_buttonClick() {
  before_clear_ = std::make_unique<veltaro::WorkingFields>(state_.fields);
  call_core(veltaro::clear_buttonClick);
}

void MainWindow::undo_clear() {
  if (!before_clear_ || running_) return;
  veltaro::WorkingFields& f = state_.fields;
  // Any file taken since the clearing ends the chance to undo it.
  const bool untouched = f.files_list.items.empty() && f.file_gas == veltaro::FILE_GAS_NONE &&
                         f.file_cont == veltaro::FILE_CONT_NONE;
  if (untouched) {
    const veltaro::WorkingFields& b = *before_clear_;
    f.files_list = b.files_list;
    f.file_gas = b.file_gas;
    f.file_cont = b.file_cont;
    f.ds_k_text = b.ds_k_text;
    f.ds_b_text = b.ds_b_text;
    f.ds_chart = b.ds_chart;
    refresh_views();
  }
  before_clear_.reset();
}

void MainWindow::file_buttonClick() {
  if (running_) return;
  take_files(dialogs_.open_files(this));
}

void MainWindow::take_files(const QStringList& paths) {
  std::vector<std::string> chosen;
  QStringList logs;
  // Native separators: on Windows the log names a file by the text after its last backslash.
  for (const QString& path : paths) {
    chosen.push_back(QDir::toNativeSeparators(path).toStdString());
    // A file that is no log is not offered again among the last logs.
    if (veltaro::holds_a_log(state_, chosen.back())) logs << path;
  }
  if (auto* recent = findChild<RecentLogs*>()) recent->add(logs);
  const auto take = [&chosen](veltaro::State& state) { veltaro::take_chosen_files(state, chosen); };
  call_core(take);
}

void MainWindow::hand_over_files(const QStringList& paths) {
  if (running_) return;
  QStringList taken, refused;
  for (const QString& path : paths) {
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(info.absoluteFilePath());
    if (info.isDir())
      refused << tr("Папка, а не файл поездки: %1").arg(shown);
    else if (!info.exists())
      refused << tr("Файл не найден: %1").arg(shown);
    else if (!info.isReadable())
      refused << tr("Файл не читается: %1").arg(shown);
    else
      taken << info.absoluteFilePath();
  }
  if (!refused.isEmpty()) dialogs_.error_box(this, refused.join(QLatin1Char('\n')));
  if (!taken.isEmpty()) take_files(taken);
}

void MainWindow::align_row_headers() {
  // Wide enough for every table's row texts and corner, "10,0" at least.
  int width = 0;
  for (MapView* map : maps_) width = std::max(width, map->row_header_width_needed());
  for (MapView* map : maps_) map->set_row_header_width(width);
}

void MainWindow::flm_delClick() {
  call_core([](veltaro::State& state) {
    veltaro::ItemList& list = state.fields.files_list;
    if (list.selected < 0 || list.selected >= static_cast<int>(list.items.size())) return;
    list.items.erase(list.items.begin() + list.selected);
    list.selected = -1;
  });
}

void MainWindow::go_buttonClick() {
  if (running_) return;
  running_ = true;
  refresh_views();  // lock the controls before the first event is processed
  veltaro::go_buttonClick(state_);
  running_ = false;
  // The trim methods fill only the change map: their empty petrol and gas
  // pages say so instead of looking like a failed run.
  const int method = state_.evidence.method;
  const bool trims_only = !state_.calc_error && (method == veltaro::method_ecu || method == veltaro::method_two);
  for (const char* note : {"t_benzmap_empty", "t_gazmap_empty"})
    if (auto* label = findChild<QLabel*>(QString::fromLatin1(note))) label->setVisible(trims_only);
  const veltaro::ColdStart& cold = state_.evidence.cold;
  show_cold_note();
  cold_note_->setVisible(cold.warn() || cold.none_left > 0);
  refresh_views();
  if (coverage_ && coverage_->isVisible()) coverage_->refresh();
  if (apply_map_) apply_map_->refresh();
  if (close_pending_) close();
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (started_) return;
  started_ = true;
  FormShow();
}

void MainWindow::FormShow() {
  veltaro::FormShow(state_, settings_file_path());
  refresh_views();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (running_) {  // the run's tables must not be rebuilt under it: close when it ends
    close_pending_ = true;
    event->ignore();
    return;
  }
  if (started_) FormHide();
  event->accept();
  if (about_form_) about_form_->hide();
  if (fill_form_) fill_form_->hide();
}

void MainWindow::FormHide() {
  veltaro::FormHide(state_, settings_file_path());
  refresh_views();
}

std::pair<int, int> MainWindow::form_heights(int client_height) {
  // 0.775 x height to the nearest integer, an exact half going down.
  const int scaled = client_height * 775;
  const int pages = scaled / 1000 + (scaled % 1000 > 500 ? 1 : 0);
  return {pages, client_height - pages - 1};
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

void MainWindow::FormResize() {
  const auto [pages, log] = form_heights(height());
  PageControl1->setGeometry(0, 0, width(), pages);
  logtext->setGeometry(0, height() - log, width(), log);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!running_ && !local_files(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QStringList paths = local_files(event->mimeData());
  if (running_ || paths.isEmpty()) return;
  event->acceptProposedAction();
  hand_over_files(paths);
}
