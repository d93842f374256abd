/*
 * Takes a multiplier curve as text, applies the change map of the last run to it and shows the old
 * and new curve as a table and a plot, ready to copy or save. Paste, file and drop end in
 * set_source, typing in take_edit; both update source_ and call apply, as each option does. apply
 * fills result_ from source_ and grid_, and show_result draws everything from these three.
 * refresh() has to be called after a run to fetch the new grid_. Callbacks held as members replace
 * the dialogs or take over the work for settings files.
 */
#include "gui/apply_curve_panel.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTextBlock>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/state.h"
#include "gui/apply_curve_model.h"
#include "gui/decimal_spin_box.h"
#include "gui/live_texts.h"
#include "gui/apply_common.h"
#include "gui/ui_language.h"
#include "gui/curve_plot.h"
#include "gui/save_names.h"
#include "output/apply_map_file.h"
#include "shell/output_commands.h"

namespace {

// Cells of the change map on one or two records are mostly noise: the curve
// is the whole map of such a controller, so it takes them only when asked.
constexpr int kDefaultMinRecords = 3;

// A function rather than a constant, so the text is translated at each opening of a dialog.
QString filters() {
  return QCoreApplication::translate("ApplyCurvePanel", "Кривые множителя (*.txt *.csv *.ddf *.ml8);;Все файлы (*)");
}

QString default_open(QWidget* parent) {
  return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("ApplyCurvePanel", "Открыть кривую множителя"), QString(), filters());
}

QString default_save(QWidget* parent) {
  // The overwrite question is the program's own, asked after the dialog.
  const auto* panel = qobject_cast<ApplyCurvePanel*>(parent);
  // A suffix may still be added to the chosen name, so the dialog could ask about a different file
  // from the one written. save_curve asks about the final name instead. Under a parent that is not
  // this panel, no name is suggested.
  return QFileDialog::getSaveFileName(
      parent, QCoreApplication::translate("ApplyCurvePanel", "Сохранить новую кривую множителя"),
      panel ? panel->suggested_name() : QString(),
      save_filters(QCoreApplication::translate("ApplyCurvePanel", "Кривые множителя (*.txt *.csv)")), nullptr,
      QFileDialog::DontConfirmOverwrite);
}


// The length is passed along, so a zero byte in the text does not end it early.
QString from_bytes(const std::string& bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Nothing but blanks (and a byte-order mark): no curve yet, nothing to refuse.
bool blank(const std::string& text) {
  // The search starts behind the three bytes of a UTF-8 byte-order mark if there is one. A text
  // that consists of the mark alone is therefore blank, as is an empty one.
  return text.find_first_not_of(" \t\r\n", text.starts_with("\xEF\xBB\xBF") ? 3 : 0) == std::string::npos;
}

// What the table needs to show its longest texts without cutting them, so
// that the width does not jump between a refused curve and a shown one.
int table_width(const QTableView& table) {
  const QFontMetrics fm = table.fontMetrics();
  QFont italic = table.font();
  italic.setItalic(true);
  // Sample texts in the order of the Column enum; a new column needs its entry here. The note uses
  // the sentence for a point outside the grid and is measured in italics, the font the model gives
  // it.
  const QString widest[AppliedCurveModel::column_count] = {
      QStringLiteral("25,500"), QStringLiteral("1,650"), QStringLiteral("+100,00"),
      QStringLiteral("1,650"),  QStringLiteral("1000"), shown(veltaro::curve_status_text(
                                                               veltaro::CurveStatus::outside_grid))};
  int width = 2 * table.frameWidth() + fm.horizontalAdvance(QStringLiteral("30")) + 8 +
              table.style()->pixelMetric(QStyle::PM_ScrollBarExtent);  // row numbers, scroll bar
  for (int c = 0; c < AppliedCurveModel::column_count; ++c) {
    const QString header = table.model()->headerData(c, Qt::Horizontal).toString();
    const int text = c == AppliedCurveModel::note_column ? QFontMetrics(italic).horizontalAdvance(widest[c])
                                                          : fm.horizontalAdvance(widest[c]);
    // Each column needs the wider of its header and its sample, plus 12 pixels of padding. A
    // header of 60 over a text of 45 adds 72.
    width += std::max(fm.horizontalAdvance(header), text) + 12;
  }
  return width;
}

// The one local file of a drag, or nothing.
QString dropped_file(const QMimeData* data) {
  // A drag of two files yields an empty string, like one without files, and is then left to the
  // field's own handling.
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  return data->urls()[0].isLocalFile() ? data->urls()[0].toLocalFile() : QString();
}

QLabel* caption(QLabel* label, QWidget* buddy) {
  label->setBuddy(buddy);
  return label;
}

}  // namespace

ApplyCurvePanel::ApplyCurvePanel(const veltaro::State& state, QWidget* parent)
    : QWidget(parent),
      open_file(default_open),
      save_file(default_save),
      confirm_overwrite(apply_common::ask_overwrite),
      error_box(apply_common::show_error),
      state_(state) {
  setObjectName(QStringLiteral("apply_curve_panel"));
  // QT_TR_NOOP only marks a string for translation and leaves it as written; the class name handed
  // over here is the context it is marked under.
  auto* texts_ = new LiveTexts(this, staticMetaObject.className());

  auto* hint = texts_->text(new QLabel(), QT_TR_NOOP("Кривая множителя: в каждой строке время впрыска бензина в мс и множитель, от 2 до 30 точек. Поля разделены "
      "табуляцией, ';' или пробелами, дробная часть - через ',' или '.'."));
  hint->setWordWrap(true);
  edit_ = new QPlainTextEdit();
  edit_->setObjectName(QStringLiteral("curve_edit"));
  edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Tab moves on, as in every field; Ctrl+Tab (or a paste) brings a tab character.
  edit_->setTabChangesFocus(true);
  texts_->add([edit = edit_](const QString& t) { edit->setPlaceholderText(t); },
              QT_TR_NOOP("Скопируйте кривую в программе газового контроллера и вставьте её сюда (Ctrl+V) или наберите"));
  texts_->name(edit_, QT_TR_NOOP("Кривая множителя"));
  texts_->tip(edit_, QT_TR_NOOP("Кривая из программы ГБО: в строке время впрыска бензина, мс, и множитель. Вставьте (Ctrl+V), наберите или "
      "перетащите сюда файл - пересчёт через мгновение после последней правки. Tab - к следующему полю, табуляцию "
      "пишет Ctrl+Tab"));
  edit_->setMinimumHeight(72);
  edit_->setMaximumHeight(120);
  // Typing is applied after a pause, not at every key: half a number is not a curve yet.
  edit_timer_ = new QTimer(this);
  edit_timer_->setSingleShot(true);
  edit_timer_->setInterval(300);
  connect(edit_, &QPlainTextEdit::textChanged, this, [this] {
    // set_source changes the field too; showing_ keeps that from counting as typing. Each further
    // key restarts the 300 ms, so a run of quick keys leads to one calculation.
    if (!showing_) edit_timer_->start();
  });
  connect(edit_timer_, &QTimer::timeout, this, &ApplyCurvePanel::take_edit);
  // Drags reach the viewport or, when it takes none, the field itself.
  edit_->installEventFilter(this);
  edit_->viewport()->installEventFilter(this);

  auto* paste_button = texts_->text(new QPushButton(), QT_TR_NOOP("Вставить"));
  paste_button->setObjectName(QStringLiteral("curve_paste"));
  texts_->tip(paste_button, QT_TR_NOOP("Заменить кривую текстом из буфера обмена"));
  connect(paste_button, &QPushButton::clicked, this, &ApplyCurvePanel::paste);
  auto* open = texts_->text(new QPushButton(), QT_TR_NOOP("Открыть…"));
  open->setObjectName(QStringLiteral("curve_open"));
  texts_->tip(open, QT_TR_NOOP("Загрузить кривую из текстового файла"));
  connect(open, &QPushButton::clicked, this, &ApplyCurvePanel::open_curve);
  auto* source_buttons = new QVBoxLayout();
  source_buttons->addWidget(paste_button);
  source_buttons->addWidget(open);
  source_buttons->addStretch();
  auto* source_row = new QHBoxLayout();
  source_row->addWidget(edit_, 1);
  source_row->addLayout(source_buttons);

  fraction_ = new DecimalSpinBox(state_.decimal_separator);
  fraction_->setObjectName(QStringLiteral("curve_fraction"));
  fraction_->setRange(0.01, 1);
  fraction_->setSingleStep(0.1);
  fraction_->setDecimals(2);
  // The starting value comes from the defaults of ApplyOptions, so the panel and the calculation
  // agree on it.
  fraction_->setValue(veltaro::ApplyOptions{}.fraction);
  texts_->name(fraction_, QT_TR_NOOP("Доля изменения"));
  texts_->tip(fraction_, QT_TR_NOOP("Какую часть рассчитанного изменения перенести в множители: 1 - всё, 0,7 - 70 %"));
  limit_on_ = texts_->text(new QCheckBox(), QT_TR_NOOP("Предел, %:"));
  limit_on_->setObjectName(QStringLiteral("curve_limit_on"));
  texts_->tip(limit_on_, QT_TR_NOOP("Менять множитель в точке не больше чем на столько процентов в плюс и в минус"));
  limit_ = new DecimalSpinBox(state_.decimal_separator);
  limit_->setObjectName(QStringLiteral("curve_limit"));
  limit_->setRange(0, 1000);
  limit_->setDecimals(2);
  limit_->setValue(10);
  // Matches the unticked box; the toggled handler below keeps the two in step. The value stays in
  // the field while it is disabled but is not passed on by options().
  limit_->setEnabled(false);
  texts_->name(limit_, QT_TR_NOOP("Предел, %"));
  texts_->tip(limit_, QT_TR_NOOP("Менять множитель в точке не больше чем на столько процентов в плюс и в минус"));
  min_records_ = new QSpinBox();
  min_records_->setObjectName(QStringLiteral("curve_min_records"));
  min_records_->setRange(0, 1000000);
  // A spin box shows its special text at its minimum, so here "нет" stands for 0.
  texts_->add([w = min_records_](const QString& t) { w->setSpecialValueText(t); }, QT_TR_NOOP("нет"));
  min_records_->setValue(kDefaultMinRecords);
  texts_->name(min_records_, QT_TR_NOOP("Минимум записей"));
  texts_->tip(min_records_, QT_TR_NOOP("Ячейки карты изменений, за которыми меньше записей, не учитываются: на паре записей поправка случайна; "
      "\"нет\" - учитываются все"));
  auto* options = new QHBoxLayout();
  options->addWidget(caption(texts_->tip(texts_->text(new QLabel(), QT_TR_NOOP("Доля изменения:")), QT_TR_NOOP(
      "Какую часть рассчитанного изменения перенести в множители: 1 - всё, 0,7 - 70 %")), fraction_));
  options->addWidget(fraction_);
  options->addSpacing(16);
  options->addWidget(limit_on_);
  options->addWidget(limit_);
  options->addSpacing(16);
  options->addWidget(caption(texts_->tip(texts_->text(new QLabel(), QT_TR_NOOP("Минимум записей:")), QT_TR_NOOP(
      "Ячейки карты изменений, за которыми меньше записей, не учитываются: на паре записей поправка случайна; "
      "\"нет\" - учитываются все")), min_records_));
  options->addWidget(min_records_);
  options->addStretch();
  // Connected after the initial values are set: apply() uses the status line, the table and the
  // plot, which do not exist yet at this point. A setValue between here and their creation would
  // reach null or unset pointers.
  connect(fraction_, &QDoubleSpinBox::valueChanged, this, &ApplyCurvePanel::apply);
  connect(limit_, &QDoubleSpinBox::valueChanged, this, &ApplyCurvePanel::apply);
  connect(min_records_, &QSpinBox::valueChanged, this, &ApplyCurvePanel::apply);
  connect(limit_on_, &QCheckBox::toggled, this, [this](bool on) {
    limit_->setEnabled(on);
    apply();
  });
  auto* practice = texts_->text(new QLabel(), QT_TR_NOOP("Первым шагом обычно переносят 60–80 % рассчитанного изменения (доля 0,6–0,8), затем проверяют новой поездкой."));
  practice->setObjectName(QStringLiteral("curve_practice"));
  practice->setWordWrap(true);

  status_ = new QLabel();
  status_->setObjectName(QStringLiteral("curve_status"));
  status_->setWordWrap(true);

  const char separator = state_.decimal_separator;
  model_ = new AppliedCurveModel(separator, this);
  // The model gets the address, not the value, so a changed scale is used at the next paint
  // without another call.
  model_->set_colour_scale(&state_.colour_scale);
  table_ = new QTableView();
  table_->setObjectName(QStringLiteral("curve_table"));
  table_->setModel(model_);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  texts_->name(table_, QT_TR_NOOP("Точки кривой: было и стало"));
  texts_->tip(table_, QT_TR_NOOP("Старый и новый множитель в каждой точке кривой; почему точка не изменена - в подсказке её строки"));
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Row heights are fixed from the font, so they do not depend on the contents of a curve.
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->horizontalHeader()->setStretchLastSection(true);
  auto* sign = texts_->text(new QLabel(), QT_TR_NOOP("Изменение: + обогатить (больше газа), − обеднить"));
  sign->setObjectName(QStringLiteral("curve_sign"));
  auto* table_box = new QWidget();
  auto* table_layout = new QVBoxLayout(table_box);
  table_layout->setContentsMargins(0, 0, 0, 0);
  table_layout->addWidget(sign);
  table_layout->addWidget(table_, 1);
  plot_ = new CurvePlot(separator);
  plot_->setObjectName(QStringLiteral("curve_plot"));
  texts_->name(plot_, QT_TR_NOOP("Старая и новая кривая множителя"));
  texts_->tip(plot_, QT_TR_NOOP("Серая линия - кривая, как была, оранжевая - новая; голубым отмечены времена впрыска, где есть данные расчёта"));
  auto* split = new QSplitter(Qt::Horizontal);
  split->setChildrenCollapsible(false);
  split->addWidget(table_box);
  split->addWidget(plot_);
  // The table keeps the width its columns need; a wider window goes to the plot.
  table_box->setMinimumWidth(table_width(*table_));
  split->setStretchFactor(0, 0);
  split->setStretchFactor(1, 1);

  done_ = new QLabel();
  done_->setObjectName(QStringLiteral("curve_done"));
  copy_ = texts_->text(new QPushButton(), QT_TR_NOOP("Копировать"));
  copy_->setObjectName(QStringLiteral("curve_copy"));
  texts_->tip(copy_, QT_TR_NOOP("Новая кривая в буфер обмена в том же виде, в каком она была вставлена, - вставьте её обратно в программу ГБО"));
  connect(copy_, &QPushButton::clicked, this, &ApplyCurvePanel::copy_curve);
  save_ = texts_->text(new QPushButton(), QT_TR_NOOP("Сохранить…"));
  save_->setObjectName(QStringLiteral("curve_save"));
  texts_->tip(save_, QT_TR_NOOP("Записать новую кривую в текстовый файл"));
  connect(save_, &QPushButton::clicked, this, &ApplyCurvePanel::save_curve);
  close_ = texts_->text(new QPushButton(), QT_TR_NOOP("Закрыть"));
  close_->setObjectName(QStringLiteral("curve_close"));
  texts_->tip(close_, QT_TR_NOOP("Закрыть окно (Esc)"));
  // Closes the top-level window the panel sits in, not just the panel.
  connect(close_, &QPushButton::clicked, this, [this] { window()->close(); });
  auto* buttons = new QHBoxLayout();
  buttons->addWidget(done_, 1);
  buttons->addWidget(copy_);
  buttons->addWidget(save_);
  buttons->addSpacing(16);
  buttons->addWidget(close_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(hint);
  layout->addLayout(source_row);
  layout->addLayout(options);
  layout->addWidget(practice);
  layout->addWidget(status_);
  layout->addWidget(split, 1);
  layout->addLayout(buttons);
  // Made during a run, the panel has no change map until refresh() after it.
  grid_ = apply_common::no_run();
  // The status line and the table are made of translated parts.
  texts_->then([this] { show_result(); });
  // Outside a run this replaces the placeholder set above with the real change map and draws the
  // first state; it needs all the widgets made before.
  refresh();
}

// Puts the widget directly above the status line. The cast holds because the constructor gives the
// panel a QVBoxLayout; replacing that layout by another kind would break it.
void ApplyCurvePanel::add_line(QWidget* line) {
  auto* box = static_cast<QVBoxLayout*>(layout());
  box->insertWidget(box->indexOf(status_), line);
}

// Collects the fields as they stand. Without the tick the limit keeps the default of ApplyOptions,
// whereas a ticked limit of 0 is passed on as a real limit of 0.
veltaro::ApplyOptions ApplyCurvePanel::options() const {
  veltaro::ApplyOptions o;
  o.fraction = fraction_->value();
  if (limit_on_->isChecked()) o.limit = limit_->value();
  o.min_records = min_records_->value();
  return o;
}

void ApplyCurvePanel::refresh() {
  // A run under way rebuilds the change map; what is shown stays until it ends.
  if (state_.run_active) return;
  // Read once per run, not at every key or option.
  grid_ = veltaro::last_change_grid(state_);
  apply();
}

void ApplyCurvePanel::set_source(std::string bytes) {
  // A pending edit would otherwise fire after the new text is in the field and calculate a second
  // time.
  edit_timer_->stop();
  source_ = std::move(bytes);
  // One CR LF anywhere marks the whole text as CR LF. The field gets bare LF, while source_ keeps
  // the bytes as they came until the first edit.
  crlf_ = source_.find("\r\n") != std::string::npos;
  // setPlainText emits textChanged before it returns, so the flag has to surround exactly this
  // call.
  showing_ = true;
  edit_->setPlainText(from_bytes(source_).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  showing_ = false;
  apply();
}

// Rebuilds source_ from the whole field, which holds LF only. With crlf_ set, "2,5;1,1\n3;1,2" is
// stored as "2,5;1,1\r\n3;1,2". crlf_ itself is not changed by typing and still tells how the last
// pasted or opened text looked.
void ApplyCurvePanel::take_edit() {
  edit_timer_->stop();
  // A curve that came with CR LF keeps them, so the copy pastes back as it came.
  source_ = apply_common::with_line_ends(edit_->toPlainText().toUtf8().toStdString(), crlf_);
  apply();
}

void ApplyCurvePanel::apply() {
  // Starts from an empty result, so neither points nor a refusal of the previous curve survive
  // when there is nothing to calculate.
  result_ = veltaro::CurveResult{};
  // Clears the last "copied" or "opened" message, which no longer fits. Callers with a message of
  // their own must set it after apply().
  done_->clear();
  // The apply_settings callback, where set, is asked first. If it returns true, its outcome stands
  // and the ordinary curve calculation is skipped; false means the text is treated as a curve.
  if (grid_.ok() && !blank(source_) && !(apply_settings && apply_settings(source_, grid_.value(), options(), result_)))
    result_ = veltaro::apply_change_to_curve(source_, grid_.value(), options());
  show_result();
  emit applied();
}

// Draws the present state without calculating anew, so it also serves a change of language. Values
// in result_ are used only when there is a change map, a curve that is not blank and no refusal.
void ApplyCurvePanel::show_result() {
  const bool have_curve = !blank(source_);
  const bool ready = grid_.ok() && have_curve && result_.ok();
  QString status;
  bool refused = false;
  // The order matters: a missing change map is named before a missing curve, and result_ is looked
  // at last, since it means something only when both are there. Only a refused curve is shown in
  // red; the other two are ordinary waiting states.
  if (!grid_.ok()) {
    status = apply_common::shown_failure(grid_.failure());
  } else if (!have_curve) {
    status = tr("Вставьте кривую множителя (Ctrl+V или \"Вставить\") или откройте её из файла.");
  } else if (!result_.ok()) {
    status = apply_common::shown_failure(result_.failure());
    refused = true;
  } else {
    const veltaro::CurveResult& r = result_.value();
    status = tr("Изменено точек: %1 из %2.").arg(r.counts.changed).arg(static_cast<int>(r.points.size()));
    for (const veltaro::Message& line : veltaro::curve_report_lines(r, min_records_->value()))
      status += QStringLiteral(" ") + shown(line) + QStringLiteral(".");
  }
  status_->setStyleSheet(refused ? QStringLiteral("color: #b00000;") : QString());
  status_->setText(status);

  // An empty list clears the table whenever there is no valid result, so old figures never stand
  // beside a refusal.
  model_->set_points(ready ? result_.value().points : std::vector<veltaro::CurvePointResult>(), min_records_->value());
  // Comes after set_points, because the widths are taken from the new contents.
  table_->resizeColumnsToContents();
  if (ready) {
    QVector<QPointF> old_curve, new_curve;
    for (const veltaro::CurvePointResult& p : result_.value().points) {
      old_curve.push_back({p.time, p.old_multiplier});
      new_curve.push_back({p.time, p.new_multiplier});
    }
    const std::vector<double>& rows = grid_.value().times;
    // The first and last time of the change map mark where there are data. Without rows the range
    // is 1 to 0, whose start lies after its end.
    plot_->set_curves(std::move(old_curve), std::move(new_curve), rows.empty() ? 1 : rows.front(),
                      rows.empty() ? 0 : rows.back());
  } else if (const veltaro::CurveParseResult parsed = veltaro::parse_multiplier_curve(source_);
             have_curve && parsed.ok()) {
    // No run yet: the curve as it is, to check the paste.
    QVector<QPointF> old_curve;
    for (const veltaro::CurvePoint& p : parsed.value().points) old_curve.push_back({p.time, p.multiplier.value});
    // No new curve and no data range yet: an empty list and again 1 to 0.
    plot_->set_curves(std::move(old_curve), {}, 1, 0);
  } else {
    plot_->clear();
  }
  // Copy and save rely on these two states: both return at once when their button is disabled, and
  // so read result_ only when it is valid.
  copy_->setEnabled(ready);
  save_->setEnabled(ready);
  mark_failed_line();
}

void ApplyCurvePanel::mark_failed_line() {
  // The line a refusal names is tinted in the field, so it is found without counting.
  QList<QTextEdit::ExtraSelection> marks;
  const int line = result_.ok() ? 0 : result_.failure().line;
  const QTextBlock block = line > 0 ? edit_->document()->findBlockByNumber(line - 1) : QTextBlock();
  if (block.isValid()) {
    QTextEdit::ExtraSelection mark;
    mark.format.setBackground(QColor(255, 220, 220));
    mark.format.setProperty(QTextFormat::FullWidthSelection, true);
    mark.cursor = QTextCursor(block);
    marks << mark;
  }
  // Set even when the list is empty, which removes the tint of an earlier refusal.
  edit_->setExtraSelections(marks);
}

// Built from the path of the last opened file, or from an empty path after a paste.
QString ApplyCurvePanel::suggested_name() const {
  return suggested_save_name(opened_path_, tr("-новая"), tr("кривая"));
}

void ApplyCurvePanel::paste() {
  const QString text = QGuiApplication::clipboard()->text();
  // The clipboard may hold something other than text, such as a picture. The curve in the field is
  // then kept.
  if (text.isEmpty()) {
    done_->setText(tr("В буфере обмена нет текста."));
    return;
  }
  // A pasted curve no longer belongs to the opened file, so its name must not be suggested for
  // saving.
  opened_path_.clear();
  set_source(text.toUtf8().toStdString());
}

void ApplyCurvePanel::open_curve() {
  const QString path = open_file(this);
  if (!path.isEmpty()) read_curve(path);
}

bool ApplyCurvePanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // The field passes Tab on to the next widget, so the character has to be inserted by hand. The
    // insertion counts as typing and starts the edit timer.
    if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
      edit_->insertPlainText(QStringLiteral("\t"));
      return true;
    }
  }
  // A curve file dropped on the field is opened, not pasted in as its name.
  if (watched == edit_ || watched == edit_->viewport()) {
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
      // The cast covers both events, since QDragEnterEvent derives from QDragMoveEvent. Other
      // drags, such as plain text, fall through to the field.
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (!dropped_file(drag->mimeData()).isEmpty()) {
        drag->acceptProposedAction();
        return true;
      }
    } else if (event->type() == QEvent::Drop) {
      auto* drop = static_cast<QDropEvent*>(event);
      const QString path = dropped_file(drop->mimeData());
      if (!path.isEmpty()) {
        drop->acceptProposedAction();
        read_curve(path);
        // Returning true keeps the event from the field, which would otherwise insert the file's
        // path as text.
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Shared by the open dialog and a drop. If reading fails, the curve shown so far stays as it was.
void ApplyCurvePanel::read_curve(const QString& path) {
  veltaro::Outcome<std::string> read = veltaro::read_map_file(apply_common::local_path(path));
  if (!read.ok()) {
    error_box(this, tr("Не удалось прочитать файл ") + path + QStringLiteral(": ") +
                        apply_common::shown_failure(read.failure()));
    return;
  }
  std::string& bytes = read.value();
  // The callback sees the bytes before the panel does. When it returns true it has dealt with the
  // file, and neither the field nor opened_path_ changes.
  if (open_settings && open_settings(path, bytes)) return;
  set_source(std::move(bytes));
  opened_path_ = path;
  // Has to follow set_source, whose apply() clears this label.
  done_->setText(tr("Открыт файл ") + QFileInfo(path).fileName() + QStringLiteral("."));
}

void ApplyCurvePanel::copy_curve() {
  if (!copy_->isEnabled()) return;
  // Takes the text of the result and not the table, so the layout of the pasted curve is the one
  // that goes back.
  QGuiApplication::clipboard()->setText(from_bytes(result_.value().text));
  done_->setText(tr("Новая кривая скопирована в буфер обмена (точек: %1).").arg(result_.value().points.size()));
}

void ApplyCurvePanel::save_curve() {
  if (!save_->isEnabled()) return;
  // Returning true means the callback has handled the saving of source_, and no dialog for a curve
  // follows.
  if (save_settings && save_settings(source_)) return;
  // A name typed without a suffix is saved as a text file.
  const QString path = with_text_suffix(save_file(this));
  if (path.isEmpty()) return;
  // Checks the name with its suffix, the file that would really be replaced. Declining ends the
  // save without a message.
  if (QFileInfo::exists(path) && !confirm_overwrite(this)) return;
  // Success is reported only after the write has been confirmed; on a failure the result stays in
  // the panel and can be saved again elsewhere.
  if (const veltaro::Checked written = veltaro::write_map_file(apply_common::local_path(path), result_.value().text); !written.ok()) {
    error_box(this, tr("Не удалось записать файл ") + path + QStringLiteral(": ") +
                        apply_common::shown_failure(written.failure()));
    return;
  }
  done_->setText(tr("Новая кривая сохранена в файл ") + QFileInfo(path).fileName() + QStringLiteral("."));
}
