/*
 * Builds the page where the columns, character set and separator of a log are picked, together
 * with the options for petrol logs and trim lag. Widgets are created at fixed places, given their
 * texts by retranslate() and then stretched or moved by t_csetupResize(). The petrol and lag
 * controls take effect once bind_trim_options() has been called; until then store_trim_options()
 * returns at once. After that, each change to them goes through store_trim_options(), which reads
 * the widgets afresh and writes both the bound options and the ini file. The choices in the pick
 * lists and cs_drop_cold are not stored by this page.
 */
#include "gui/data_settings_page.h"

#include <QComboBox>
#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <algorithm>
#include <utility>

#include "core/trim_options.h"
#include "gui/placement.h"

DataSettingsPage::DataSettingsPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("t_csetup"));
  page_heading = place(new QLabel(this), "Label13", 0, 0, 508, 28);
  QFont heading = page_heading->font();
  heading.setBold(true);
  heading.setPixelSize(20);
  page_heading->setFont(heading);
  page_heading->setStyleSheet(QStringLiteral("color: black"));

  // Captions placed without a size get it in retranslate(), once their text is known.
  cs_giri_caption = place(new QLabel(this), "Label14", 8, 38);
  cs_giri = place(new QComboBox(this), "cs_giri", 0, 70, 784, 28);
  cs_benz_caption = place(new QLabel(this), "Label17", 8, 121);
  cs_benz = place(new QComboBox(this), "cs_benz", 0, 153, 784, 28);
  cs_sft_caption = place(new QLabel(this), "Label18", 8, 204);
  cs_sft = place(new QComboBox(this), "cs_sft", 0, 236, 784, 28);
  cs_lft_caption = place(new QLabel(this), "Label19", 8, 287);
  cs_lft = place(new QComboBox(this), "cs_lft", 0, 319, 784, 28);
  cs_charset_caption = place(new QLabel(this), "Label20", 7, 380);
  cs_charset = place(new QComboBox(this), "cs_charset", 120, 375, 144, 28);
  cs_splitter_caption = place(new QLabel(this), "Label21", 300, 380);
  cs_splitter = place(new QComboBox(this), "cs_splitter", 424, 375, 184, 28);
  cs_drop_cold = place(new QCheckBox(this), "cs_drop_cold", 624, 378, 170, 24);
  // Right of the captions, in the gaps between the lists:
  // the page keeps its fixed layout and shows them at the window's smallest
  // size. The petrol logs' list lies under the injection time's list.
  cs_petrol_reference = place(new QCheckBox(this), "cs_petrol_reference", 270, 40, 200, 24);
  cs_trim_lag_caption = place(new QLabel(this), "Label_trim_lag", 420, 42);
  cs_trim_lag = place(new QSpinBox(this), "cs_trim_lag", 684, 37, 100, 28);
  // The range also bounds what the ini file can bring in, because setValue() clamps to it.
  cs_trim_lag->setRange(0, 10000);
  cs_trim_lag->setSingleStep(50);
  cs_petrol_logs_caption = place(new QLabel(this), "Label_petrol_logs", 420, 127);
  cs_petrol_add = place(new QPushButton(this), "cs_petrol_add", 580, 122, 100, 26);
  cs_petrol_remove = place(new QPushButton(this), "cs_petrol_remove", 684, 122, 100, 26);
  cs_petrol_logs = place(new QListWidget(this), "cs_petrol_logs", 420, 183, 364, 50);
  cs_petrol_logs->setSelectionMode(QAbstractItemView::ExtendedSelection);
  connect(cs_petrol_add, &QPushButton::clicked, this, [this] {
    // A cancelled dialog returns an empty list, which adds nothing.
    add_petrol_logs(QFileDialog::getOpenFileNames(this, tr("Журналы на бензине"), QString(),
                                                  tr("Журналы (*.csv *.txt);;Все файлы (*)")));
  });
  connect(cs_petrol_remove, &QPushButton::clicked, this, [this] {
    // Deleting an item also takes it out of its list widget, so the store that follows sees just
    // the logs that remain.
    qDeleteAll(cs_petrol_logs->selectedItems());
    store_trim_options();
  });
  // Needs all the widgets above, as it sets texts on them and links captions to lists.
  retranslate();
}

// Fills the controls from the ini file first, then attaches the options, and connects the signals
// last, so that restoring does not trigger a store for each control. Call it once: a further call
// would connect the signals again.
void DataSettingsPage::bind_trim_options(veltaro::TrimOptions& options, const QString& ini_path) {
  trim_options_ = nullptr;  // the restored values are no change to store
  ini_path_ = ini_path;
  const QSettings ini(ini_path, QSettings::IniFormat);
  // Keys that are absent give the defaults: no petrol reference, a lag of 0 and an empty list.
  cs_petrol_reference->setChecked(ini.value(QStringLiteral("petrol/reference"), false).toBool());
  cs_trim_lag->setValue(ini.value(QStringLiteral("petrol/lag_ms"), 0).toInt());
  cs_petrol_logs->clear();
  cs_petrol_logs->addItems(ini.value(QStringLiteral("petrol/logs")).toStringList());
  trim_options_ = &options;
  // Brings the options in line with the restored controls at once, replacing what they held
  // before, instead of waiting for the first change.
  store_trim_options();
  connect(cs_petrol_reference, &QCheckBox::toggled, this, [this] { store_trim_options(); });
  connect(cs_trim_lag, &QSpinBox::valueChanged, this, [this] { store_trim_options(); });
}

// Paths are compared as text with the entries already listed, including those added earlier in
// this same loop, so a path given twice is entered once. The store runs once, after the whole
// batch.
void DataSettingsPage::add_petrol_logs(const QStringList& paths) {
  for (const QString& path : paths)
    if (!path.isEmpty() && cs_petrol_logs->findItems(path, Qt::MatchExactly).isEmpty()) cs_petrol_logs->addItem(path);
  store_trim_options();
}

void DataSettingsPage::store_trim_options() {
  // Not bound yet, or in the middle of restoring: there is nothing to write to.
  if (!trim_options_) return;
  veltaro::TrimOptions& o = *trim_options_;
  QStringList logs;
  for (int i = 0; i < cs_petrol_logs->count(); ++i) logs << cs_petrol_logs->item(i)->text();
  o.petrol_reference = cs_petrol_reference->isChecked();
  o.lag_ms = cs_trim_lag->value();
  // A lag of 0 takes the trims from the same record, so the flag is set for positive values alone:
  // 250 turns it on, 0 turns it off.
  o.estimate_lag = o.lag_ms > 0;
  // Rebuilt from the list widget each time, so removed logs disappear here too.
  o.petrol_logs.clear();
  // toStdString() gives UTF-8, so whoever opens these paths must read them as such.
  for (const QString& log : logs) o.petrol_logs.push_back(log.toStdString());
  // The keys must stay the same as those read in bind_trim_options(). The values reach the file at
  // the latest when this local object is destroyed.
  QSettings ini(ini_path_, QSettings::IniFormat);
  ini.setValue(QStringLiteral("petrol/reference"), o.petrol_reference);
  ini.setValue(QStringLiteral("petrol/lag_ms"), o.lag_ms);
  ini.setValue(QStringLiteral("petrol/logs"), logs);
}

void DataSettingsPage::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

// Sets each text the page shows, at construction and again on a language change. Texts come before
// sizes, and captions before the accessible names that are copied from them.
void DataSettingsPage::retranslate() {
  page_heading->setText(tr("Настройка данных в файле контроллера двигателя"));
  page_heading->adjustSize();  // the 20-pixel heading needs more than its design width on some fonts
  page_heading->resize(std::max(508, page_heading->width()), 28);
  // Captions placed without a width take the width of their text.
  const std::pair<QLabel*, QString> fitted[] = {
      {cs_giri_caption, tr("Обороты двигателя (1/мин)")},
      {cs_benz_caption, tr("Время впрыска (мс)")},
      {cs_sft_caption, tr("Коррекция топливоподачи (%)")},
      {cs_lft_caption, tr("Долговременная коррекция (%)")},
      {cs_charset_caption, tr("Кодировка")},
      {cs_splitter_caption, tr("Разделитель")},
  };
  // adjustSize() measures the current text, so it has to follow setText().
  for (const auto& [label, text] : fitted) {
    label->setText(text);
    label->adjustSize();
  }
  cs_drop_cold->setText(tr("Без холодного пуска"));
  cs_drop_cold->setAccessibleName(tr("Не брать записи холодного двигателя"));
  cs_drop_cold->setToolTip(
      tr("Методы 0 и 1: не брать записи журналов газового контроллера, сделанные на холодном "
         "двигателе\n(редуктор ниже 40 °C или охлаждающая жидкость ниже 70 °C): бензин после "
         "холодного пуска - не образец для газовой карты"));

  cs_petrol_reference->setText(tr("Относительно бензина"));
  cs_petrol_reference->setToolTip(
      tr("Метод 2: изменение ячейки относительно коррекций на бензине - собственная ошибка газовой карты,\n"
         "а не уход двигателя, который виден и на бензине. Записи на бензине - из журнала газового "
         "контроллера\nи из списка журналов на бензине; записи холодного двигателя не берутся"));
  cs_trim_lag_caption->setText(tr("Запаздывание коррекций, мс"));
  // t_csetupResize() places this caption by its width, to the left of the spin box, so the width
  // must fit the text.
  cs_trim_lag_caption->adjustSize();
  cs_trim_lag_caption->setBuddy(cs_trim_lag);
  cs_trim_lag->setAccessibleName(cs_trim_lag_caption->text());
  cs_trim_lag->setToolTip(
      tr("Метод 2 и метод 3 с коррекциями из самого журнала газового контроллера: коррекции записи брать\n"
         "из записи, сделанной на столько позже (0 - из той же записи); нужен столбец времени;\n"
         "журнал расчёта подсказывает величину"));
  cs_petrol_logs_caption->setText(tr("Журналы на бензине"));
  cs_petrol_logs_caption->adjustSize();
  cs_petrol_logs_caption->setBuddy(cs_petrol_logs);
  cs_petrol_logs->setAccessibleName(cs_petrol_logs_caption->text());
  cs_petrol_logs->setToolTip(tr("Журналы сканера контроллера двигателя, записанные на бензине"));
  cs_petrol_add->setText(tr("Добавить..."));
  cs_petrol_add->setToolTip(tr("Добавить журналы сканера, записанные на бензине"));
  cs_petrol_remove->setText(tr("Убрать"));
  cs_petrol_remove->setToolTip(tr("Убрать выбранные журналы из списка"));
  // The spin box's own edit is what a screen reader lands on.
  if (auto* edit = cs_trim_lag->findChild<QLineEdit*>()) edit->setAccessibleName(cs_trim_lag_caption->text());

  // Screen readers name each pick list by its caption.
  const std::pair<QComboBox*, QLabel*> captions[] = {
      {cs_giri, cs_giri_caption}, {cs_benz, cs_benz_caption},       {cs_sft, cs_sft_caption},
      {cs_lft, cs_lft_caption},   {cs_charset, cs_charset_caption}, {cs_splitter, cs_splitter_caption}};
  // Runs after the captions have been given their new texts, otherwise the names would stay in the
  // previous language. The buddy link lets a caption's shortcut key, if it has one, move the focus
  // to its list.
  for (auto [list, caption] : captions) {
    list->setAccessibleName(caption->text());
    caption->setBuddy(list);
  }
  // What each list does, in a tuner's words.
  const std::pair<QComboBox*, QString> tips[] = {
      {cs_giri, tr("Столбец журнала сканера с оборотами двигателя")},
      {cs_benz, tr("Столбец журнала сканера со временем впрыска бензина")},
      {cs_sft, tr("Столбец с краткосрочной коррекцией топливоподачи (STFT)")},
      {cs_lft, tr("Столбец с долговременной коррекцией (LTFT); \"Отключено\" - без неё")},
      {cs_charset, tr("Кодировка текста журнала: если заголовки столбцов нечитаемы, выберите другую")},
      {cs_splitter, tr("Чем разделены поля в журнале сканера; \"Автоматически\" - определить по журналу")},
  };
  for (const auto& [list, tip] : tips) list->setToolTip(tip);
}

void DataSettingsPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  t_csetupResize();
}

// Stretches the four column lists to the page width and moves the petrol controls with the right
// edge; heights and vertical positions stay as the constructor set them. At a width of 800 the lag
// box, both buttons and the log list land exactly on their constructor positions: 684, 580 and
// 684, and 420.
void DataSettingsPage::t_csetupResize() {
  // Set first, because the other lists and the right edge below take their width from this one.
  cs_giri->resize(width() - 1, cs_giri->height());
  cs_benz->resize(cs_giri->width(), cs_benz->height());
  cs_sft->resize(cs_giri->width(), cs_sft->height());
  cs_lft->resize(cs_giri->width(), cs_lft->height());
  // The petrol controls keep to the right edge.
  const int right = cs_giri->width() + 1;
  cs_trim_lag->move(right - 116, cs_trim_lag->y());
  // The row is built from right to left: the caption is set against the moved spin box, and the
  // check box against the moved caption, so the order of these calls matters.
  cs_trim_lag_caption->move(cs_trim_lag->x() - 8 - cs_trim_lag_caption->width(), cs_trim_lag_caption->y());
  cs_petrol_reference->move(cs_trim_lag_caption->x() - 16 - cs_petrol_reference->width(), cs_petrol_reference->y());
  cs_petrol_remove->move(right - 116, cs_petrol_remove->y());
  cs_petrol_add->move(cs_petrol_remove->x() - 104, cs_petrol_add->y());
  // 364 wide and starting 380 from the edge, the list leaves a 16 pixel margin, the same as the
  // 100 pixel wide controls placed at 116.
  cs_petrol_logs->setGeometry(right - 380, cs_petrol_logs->y(), 364, cs_petrol_logs->height());
  // Relies on the new position of the add button, so it comes after that move.
  cs_petrol_logs_caption->move(cs_petrol_add->x() - 8 - cs_petrol_logs_caption->width(), cs_petrol_logs_caption->y());
}
