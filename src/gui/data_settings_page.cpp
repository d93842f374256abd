#include "gui/data_settings_page.h"

#include <QComboBox>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <algorithm>
#include <utility>

#include "gui/placement.h"

DataSettingsPage::DataSettingsPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("t_csetup"));
  Label13 = place(new QLabel(this), "Label13", 0, 0, 508, 28);
  QFont heading = Label13->font();
  heading.setBold(true);
  heading.setPixelSize(20);
  Label13->setFont(heading);
  Label13->setStyleSheet(QStringLiteral("color: black"));

  Label14 = place(new QLabel(this), "Label14", 8, 38);
  cs_giri = place(new QComboBox(this), "cs_giri", 0, 70, 784, 28);
  Label17 = place(new QLabel(this), "Label17", 8, 121);
  cs_benz = place(new QComboBox(this), "cs_benz", 0, 153, 784, 28);
  Label18 = place(new QLabel(this), "Label18", 8, 204);
  cs_sft = place(new QComboBox(this), "cs_sft", 0, 236, 784, 28);
  Label19 = place(new QLabel(this), "Label19", 8, 287);
  cs_lft = place(new QComboBox(this), "cs_lft", 0, 319, 784, 28);
  Label20 = place(new QLabel(this), "Label20", 7, 380);
  cs_charset = place(new QComboBox(this), "cs_charset", 120, 375, 144, 28);
  Label21 = place(new QLabel(this), "Label21", 300, 380);
  cs_splitter = place(new QComboBox(this), "cs_splitter", 424, 375, 184, 28);
  cs_drop_cold = place(new QCheckBox(this), "cs_drop_cold", 624, 378, 170, 24);
  retranslate();
}

void DataSettingsPage::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

void DataSettingsPage::retranslate() {
  Label13->setText(tr("Настройка данных в файле контроллера двигателя"));
  Label13->adjustSize();  // the 20-pixel heading needs more than its design width on some fonts
  Label13->resize(std::max(508, Label13->width()), 28);
  // Captions placed without a width take the width of their text.
  const std::pair<QLabel*, QString> fitted[] = {
      {Label14, tr("Обороты двигателя (1/мин)")},    {Label17, tr("Время впрыска (мс)")},
      {Label18, tr("Коррекция топливоподачи (%)")}, {Label19, tr("Долговременная коррекция (%)")},
      {Label20, tr("Кодировка")},                   {Label21, tr("Разделитель")},
  };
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

  // Screen readers name each pick list by its caption.
  const std::pair<QComboBox*, QLabel*> captions[] = {{cs_giri, Label14},    {cs_benz, Label17},
                                                     {cs_sft, Label18},     {cs_lft, Label19},
                                                     {cs_charset, Label20}, {cs_splitter, Label21}};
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

void DataSettingsPage::t_csetupResize() {
  cs_giri->resize(width() - 1, cs_giri->height());
  cs_benz->resize(cs_giri->width(), cs_benz->height());
  cs_sft->resize(cs_giri->width(), cs_sft->height());
  cs_lft->resize(cs_giri->width(), cs_lft->height());
}
