/*
 * Builds a page of controls at fixed coordinates and fits it to the current size and language. The
 * constructor creates the controls through place() and then calls retranslate(), which sets the
 * translated captions, tooltips and accessible names and runs again on a language change. Each
 * resize runs t_setupResize, which works out the stretched widths, heights and right-aligned
 * positions from the page's size and from where the neighbours stand. The page connects no signals
 * and does no calculation: its control pointers are public, for other code to read and react to.
 */
#include "gui/setup_page.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "gui/file_list.h"
#include "gui/placement.h"
#include "gui/speed_chart.h"

namespace {

// Children of a group box stand below its title.
constexpr int kGroupTitle = 18;

// Changes only the weight of the label's own font, so family and size stay those the label already
// had.
QLabel* bold_label(QWidget* parent) {
  auto* label = new QLabel(parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

// A sunken label that looks like a field but cannot be edited; its text can still be selected with
// the mouse for copying.
QLabel* file_slot(QWidget* parent) {
  auto* slot = new QLabel(parent);
  slot->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  slot->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return slot;
}

}  // namespace

SetupPage::SetupPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("t_setup"));

  method_caption = place(new QLabel(this), "Label7", 0, 0, 210, 30);
  method_caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // With the sizes given here the move below puts the caption at 0 + 28 - 30, that is y -2, so
  // that both end at 28.
  alg_select = place(new QComboBox(this), "alg_select", 220, 0, 570, 28);
  // The bottoms of the method caption and of the method list line up.
  method_caption->move(method_caption->x(), alg_select->y() + alg_select->height() - method_caption->height());

  files_heading = place(bold_label(this), "Label1", 1, 36);
  // The list and the two slots share one area: the list covers y 60 to 145, the slots 60 to 130.
  // Code that shows the one must hide the other; nothing is hidden here.
  files_list = place(new FileList(this), "files_list", 0, 60, 680, 85);
  file_cont = place(file_slot(this), "file_cont", 0, 60, 680, 30);
  file_gas = place(file_slot(this), "file_gas", 0, 100, 680, 30);
  file_button = place(new QPushButton(this), "file_button", 679, 60, 111, 32);
  clear_button = place(new QPushButton(this), "clear_button", 680, 100, 111, 32);

  vpr_heading = place(bold_label(this), "Label2", 1, 150);
  s_vprysk = place(new QComboBox(this), "s_vprysk", 1, 178, 112, 28);
  // The y and height given here are only a start: t_setupResize sets both again from s_vprysk and
  // the page height.
  l_vprysk = place(new QPlainTextEdit(this), "l_vprysk", 1, 220, 112, 196);
  l_vprysk->setReadOnly(true);
  l_vprysk->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Without wrapping, one line of text is one visible line, which suits a list with one point to a
  // line.
  l_vprysk->setLineWrapMode(QPlainTextEdit::NoWrap);

  ob_heading = place(bold_label(this), "Label3", 140, 150);
  ob_min_caption = place(new QLabel(this), "Label4", 140, 189);
  ob_min = place(new QLineEdit(this), "ob_min", 140, 211, 80, 28);
  ob_max_caption = place(new QLabel(this), "Label5", 140, 260);
  ob_max = place(new QLineEdit(this), "ob_max", 140, 281, 80, 28);
  ob_step_caption = place(new QLabel(this), "Label6", 140, 329);
  ob_step = place(new QLineEdit(this), "ob_step", 140, 351, 80, 28);

  alg_makros_group =
      place(new QGroupBox(this), "alg_makros_group", 238, 156, 425, 149);
  // Children of the group are placed relative to it, not to the page: dm_vprysk at y 18 + 41 = 59
  // stands at 156 + 59 = 215 on the page.
  QGroupBox* g = alg_makros_group;
  vpr_window_heading = place(new QLabel(g), "Label8", 88, kGroupTitle + 10);
  ob_window_heading = place(new QLabel(g), "Label9", 232, kGroupTitle + 10);
  map_window_heading = place(new QLabel(g), "Label12", 338, kGroupTitle + 10);
  minus_caption = place(new QLabel(g), "Label10", 10, kGroupTitle + 50, 90, 30);
  plus_caption = place(new QLabel(g), "Label11", 10, kGroupTitle + 90, 90, 22);
  minus_caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  plus_caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // A grid of two rows and three columns: the columns start at x 110, 214 and 318, a step of 104,
  // which leaves 13 between edits 91 wide. The dm_ edits form the upper row and the dp_ edits the
  // lower.
  dm_vprysk = place(new QLineEdit(g), "dm_vprysk", 110, kGroupTitle + 41, 91, 28);
  dp_vprysk = place(new QLineEdit(g), "dp_vprysk", 110, kGroupTitle + 86, 91, 28);
  dm_oboroty = place(new QLineEdit(g), "dm_oboroty", 214, kGroupTitle + 41, 91, 28);
  dp_oboroty = place(new QLineEdit(g), "dp_oboroty", 214, kGroupTitle + 86, 91, 28);
  dm_map = place(new QLineEdit(g), "dm_map", 318, kGroupTitle + 41, 91, 28);
  dp_map = place(new QLineEdit(g), "dp_map", 318, kGroupTitle + 86, 91, 28);

  go_button = place(new QPushButton(this), "go_button", 670, 156, 120, 56);
  QFont bold = go_button->font();
  bold.setBold(true);
  go_button->setFont(bold);
  // "K=" and "B=" read the same in every language, so they are set once here and not in
  // retranslate().
  k_caption = place(new QLabel(QStringLiteral("K="), this), "Label15", 670, 225);
  ds_k_text = place(new QLineEdit(this), "ds_k_text", 700, 220, 90, 28);
  b_caption = place(new QLabel(QStringLiteral("B="), this), "Label16", 669, 272);
  ds_b_text = place(new QLineEdit(this), "ds_b_text", 700, 265, 90, 28);

  graph_group = place(new QGroupBox(this), "graph_group", 238, 306,
                      552, 112);
  // The layout keeps the chart as large as the group box allows, so t_setupResize has to size only
  // the group.
  ds_chart = new SpeedChart(graph_group);
  auto* chart_frame = new QVBoxLayout(graph_group);
  chart_frame->setContentsMargins(2, 2, 2, 2);
  chart_frame->addWidget(ds_chart);

  // Return and Enter press a focused button, as Space does.
  for (QPushButton* button : {file_button, clear_button, go_button}) button->setAutoDefault(true);
  // Must come after the last control is created, because retranslate() and the functions it calls
  // use the control pointers without testing them.
  retranslate();
  // On Linux a pick list's name is its chosen item; the caption reaches the
  // screen reader as the label of the list.
  const std::pair<QLabel*, QWidget*> labels[] = {
      {method_caption, alg_select}, {vpr_heading, s_vprysk}, {ob_min_caption, ob_min}, {ob_max_caption, ob_max},
      {ob_step_caption, ob_step},   {k_caption, ds_k_text},  {b_caption, ds_b_text}};
  // The heading vpr_heading can have one buddy only and takes the pick list; l_vprysk below it
  // gets its name from name_for_screen_readers().
  for (auto [label, control] : labels) label->setBuddy(control);
}

// Qt sends LanguageChange when a translator is installed or removed, so the texts change while the
// page is open. The event still goes on to QWidget.
void SetupPage::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

void SetupPage::retranslate() {
  // Captions placed without a width take the width of their text.
  const std::pair<QLabel*, QString> fitted[] = {
      {files_heading, tr("Исходные данные")},   {vpr_heading, tr("Время впрыска")},
      {ob_heading, tr("Обороты")},              {ob_min_caption, tr("Минимум")},
      {ob_max_caption, tr("Максимум")},         {ob_step_caption, tr("Шаг")},
      {vpr_window_heading, tr("Время впрыска")}, {ob_window_heading, tr("Обороты")},
      {map_window_heading, tr("МАР")},
  };
  for (const auto& [label, text] : fitted) {
    label->setText(text);
    // Has to follow setText: without it a longer translation would be cut off at the width of the
    // earlier text.
    label->adjustSize();
  }
  // From here on the controls keep the size they were given, so only their text is replaced and a
  // translation has to fit.
  method_caption->setText(tr("Расчёт по"));
  minus_caption->setText(tr("Δ минус"));
  plus_caption->setText(tr("Δ плюс"));
  file_button->setText(tr("Открыть"));
  clear_button->setText(tr("Очистить"));
  go_button->setText(tr("СТАРТ"));
  alg_makros_group->setTitle(tr("Данные для расчёта"));
  graph_group->setTitle(tr("Графики оборотов двигателя"));
  // Called from here so that the names and tooltips change language together with the captions.
  name_for_screen_readers();
}

// The dm_ and dp_ edits have no caption of their own, so their names join column and row: dm_map
// is named by its column heading and the "minus" row.
void SetupPage::name_for_screen_readers() {
  // Each control is named by its caption; an edit under a column heading by
  // the heading and its row.
  const std::pair<QWidget*, QString> names[] = {
      {alg_select, tr("Расчёт по")},
      {files_list, tr("Исходные данные")},
      {s_vprysk, tr("Время впрыска")},
      {l_vprysk, tr("Время впрыска: точки")},
      {ob_min, tr("Обороты: Минимум")},
      {ob_max, tr("Обороты: Максимум")},
      {ob_step, tr("Обороты: Шаг")},
      {dm_vprysk, tr("Время впрыска: Δ минус")},
      {dp_vprysk, tr("Время впрыска: Δ плюс")},
      {dm_oboroty, tr("Обороты: Δ минус")},
      {dp_oboroty, tr("Обороты: Δ плюс")},
      {dm_map, tr("МАР: Δ минус")},
      {dp_map, tr("МАР: Δ плюс")},
      {ds_k_text, QStringLiteral("K")},
      {ds_b_text, QStringLiteral("B")},
  };
  for (const auto& [control, name] : names) control->setAccessibleName(name);
  // What each control does, in a tuner's words.
  const std::pair<QWidget*, QString> tips[] = {
      {alg_select, tr("По чему считать изменение карты: по среднему времени впрыска, по МАР,\n"
                   "по коррекциям контроллера двигателя или по журналам двух контроллеров")},
      {files_list, tr("Журналы поездок газового контроллера (на бензине и на газе).\n"
                   "Ins - добавить, Del - убрать выбранный; правая кнопка - меню")},
      {file_cont, tr("Журнал контроллера двигателя (сканера), по которому идёт расчёт")},
      {file_gas, tr("Журнал газового контроллера той же поездки - для сравнения с журналом сканера")},
      {file_button, tr("Выбрать журналы поездок; можно несколько сразу.\n"
                    "Правая кнопка - последние открытые журналы")},
      {clear_button, tr("Убрать все журналы из списка (K и B - к исходным); посчитанные карты остаются")},
      {s_vprysk, tr("Готовый набор точек времени впрыска - строк карты")},
      {l_vprysk, tr("Точки времени впрыска, мс - строки карты, по одной в строке")},
      {ob_min, tr("Первая точка оборотов - первый столбец карты, об/мин")},
      {ob_max, tr("Последняя точка оборотов не больше этого числа, об/мин")},
      {ob_step, tr("Шаг между точками оборотов - столбцами карты, об/мин")},
      {dm_vprysk, tr("Насколько меньше точки времени впрыска запись ещё попадает в её строку, мс")},
      {dp_vprysk, tr("Насколько больше точки времени впрыска запись ещё попадает в её строку, мс")},
      {dm_oboroty, tr("Насколько ниже точки оборотов запись ещё попадает в её столбец, об/мин")},
      {dp_oboroty, tr("Насколько выше точки оборотов запись ещё попадает в её столбец, об/мин")},
      {dm_map, tr("Насколько ниже давления ячейки запись на газе ещё сравнивается с ней, бар\n"
               "(только для расчёта по МАР)")},
      {dp_map, tr("Насколько выше давления ячейки запись на газе ещё сравнивается с ней, бар\n"
               "(только для расчёта по МАР)")},
      {go_button, tr("Посчитать карты по выбранным журналам и настройкам")},
      {ds_k_text, tr("Во сколько раз время в журнале сканера идёт медленнее, чем в журнале газового\n"
                  "контроллера; подбирается при расчёте")},
      {ds_b_text, tr("Сдвиг журнала сканера относительно газового, в записях; подбирается при расчёте")},
      {graph_group, tr("Обороты двигателя по обоим журналам после совмещения: кривые должны лечь друг на друга")},
  };
  // Qt does not wrap a plain-text tooltip, so the longer ones above carry their own line breaks.
  for (const auto& [control, tip] : tips) control->setToolTip(tip);
}

void SetupPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  t_setupResize();
}

// A hidden group box is resized like a shown one; its chart follows when it
// is next shown.
void SetupPage::t_setupResize() {
  const int w = width();
  const int h = height();
  // The list leaves room for the button's width: on a page 790 wide with a button of 111 it gets
  // 679, and the button moves to x 679.
  files_list->resize(w - file_button->width(), files_list->height());
  // Both slots copy the list's width, so they come after the list is resized.
  file_gas->resize(files_list->width(), file_gas->height());
  file_cont->resize(files_list->width(), file_cont->height());
  file_button->move(w - file_button->width(), file_button->y());
  // Takes the x that file_button has just been given; the other order would leave it one resize
  // behind.
  clear_button->move(file_button->x(), clear_button->y());
  // The left edge stays and the right edge follows the page: 790 - 220 gives the 570 set in the
  // constructor.
  alg_select->resize(w - alg_select->x(), alg_select->height());
  // Moved before it is resized, because the height is counted from the new y: 178 + 28 + 1 = 207,
  // and on a page 418 high that leaves 418 - 207 - 1 = 210.
  l_vprysk->move(l_vprysk->x(), s_vprysk->y() + s_vprysk->height() + 1);
  l_vprysk->resize(l_vprysk->width(), h - l_vprysk->y() - 1);
  go_button->move(w - go_button->width() - 1, go_button->y());
  // Keeps its upper left corner and takes up the rest of the page to the right and below.
  graph_group->resize(w - graph_group->x(), h - graph_group->y());
}
