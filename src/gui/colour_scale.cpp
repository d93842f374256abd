/*
 * Keeps the chosen colour scale in an ini file, offers the scales in a menu and draws a legend
 * strip for the current one. Menu and legend meet only in the application state: a triggered item
 * writes the scale there and raises chosen(), and the legend reads it afresh at each paint.
 */
#include "gui/colour_scale.h"

#include <QActionGroup>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QSettings>
#include <algorithm>
#include <cmath>
#include <string>

#include "output/cell_colour.h"
#include "shell/state.h"

namespace {

const QString kKey = QStringLiteral("map/colour_scale");

QColor fill_of(double value, int scale) {
  // The cell's own colour for that value, so the strip cannot disagree with the map.
  const uint32_t rgb = veltaro::cell_colour(std::to_string(value), scale);
  // The packed colour holds red in its lowest byte, then green, then blue, so 0x0000FF is pure
  // red.
  return QColor(rgb & 0xff, (rgb >> 8) & 0xff, (rgb >> 16) & 0xff);
}

// "+12,5 %" in the run's decimal mark, "0" in the middle.
QString signed_percent(double value, char separator) {
  // Four significant digits without trailing zeros: 50 stays "50" and 12.5 keeps its half. The
  // sign is left out here because the last line adds it.
  QString number = QString::number(std::abs(value), 'g', 4);
  number.replace(QLatin1Char('.'), QLatin1Char(separator));
  if (value == 0) return number;
  return (value > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + number + QStringLiteral(" %");
}

}  // namespace

int remembered_colour_scale(const QString& ini) {
  // A value that is not a number reads as 0, which is no offered scale, so it ends as 100 just as
  // a stored 30 would.
  const int scale = QSettings(ini, QSettings::IniFormat).value(kKey, 100).toInt();
  return std::find(std::begin(kColourScales), std::end(kColourScales), scale) != std::end(kColourScales) ? scale : 100;
}

void remember_colour_scale(const QString& ini, int scale) { QSettings(ini, QSettings::IniFormat).setValue(kKey, scale); }

ColourScaleMenu::ColourScaleMenu(veltaro::State& state, QWidget* parent) : QMenu(parent), state_(state) {
  setObjectName(QStringLiteral("em_colour_scale"));
  auto* group = new QActionGroup(this);
  for (int scale : kColourScales) {
    QAction* item = addAction(QString());
    item->setObjectName(QStringLiteral("em_colour_scale_%1").arg(scale));
    item->setCheckable(true);
    item->setData(scale);
    group->addAction(item);
    // triggered comes from a user's choice and not from setChecked(), so show_choice() can set the
    // checks without raising chosen().
    connect(item, &QAction::triggered, this, [this, scale] {
      // Picking the item already checked also raises triggered; nothing has changed then.
      if (state_.colour_scale == scale) return;
      state_.colour_scale = scale;
      emit chosen();
    });
  }
  retranslate();
  show_choice();
}

void ColourScaleMenu::show_choice() {
  // Needed after the state's scale is set from elsewhere. A scale that is not offered leaves all
  // items unchecked.
  for (QAction* item : actions()) item->setChecked(item->data().toInt() == state_.colour_scale);
}

void ColourScaleMenu::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QMenu::changeEvent(event);
}

void ColourScaleMenu::retranslate() {
  setTitle(tr("Шкала цвета"));
  for (QAction* item : actions()) {
    const int scale = item->data().toInt();
    item->setText(tr("±%1 %").arg(scale));
  }
}

ColourLegend::ColourLegend(const veltaro::State& state, QWidget* parent) : QWidget(parent), state_(state) {
  setObjectName(QStringLiteral("t_kmap_legend"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setToolTip(tr("Цвета карты изменений: голубой - обеднить (меньше газа), оранжевый - обогатить (больше газа); "
                "шкала выбирается в меню [Меню]"));
  setAccessibleName(tr("Шкала цвета карты изменений"));
}

void ColourLegend::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    setToolTip(tr("Цвета карты изменений: голубой - обеднить (меньше газа), оранжевый - обогатить (больше газа); "
                  "шкала выбирается в меню [Меню]"));
    setAccessibleName(tr("Шкала цвета карты изменений"));
  }
  QWidget::changeEvent(event);
}

QSize ColourLegend::sizeHint() const {
  const QFontMetrics fm = fontMetrics();
  // Two of the eight label widths go to the end labels, which leaves about six for the strip and
  // its three inner values.
  return {fm.horizontalAdvance(QStringLiteral("\u2212100 %")) * 8, fm.height() + 14};
}

QStringList ColourLegend::labels() const {
  // A double, so that half of 25 is 12.5 and not 12.
  const double s = state_.colour_scale;
  const char sep = state_.decimal_separator;
  return {signed_percent(-s, sep), signed_percent(-s / 2, sep), signed_percent(0, sep), signed_percent(s / 2, sep),
          signed_percent(s, sep)};
}

void ColourLegend::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics fm = fontMetrics();
  const int scale = state_.colour_scale;
  const QStringList texts = labels();
  // The strip stands between the end labels, which stay readable outside it.
  const int label_width = fm.horizontalAdvance(QStringLiteral("\u2212100 %")) + 8;
  const QRect strip(label_width, 3, std::max(10, width() - 2 * label_width), height() - 6);
  QLinearGradient gradient(strip.topLeft(), strip.topRight());
  // 21 stops run from -scale through 0 at k = 10 to +scale. At scale 25, k = 5 gives 25 * (0.5 -
  // 1) = -12.5.
  for (int k = 0; k <= 20; ++k) gradient.setColorAt(k / 20.0, fill_of(scale * (k / 10.0 - 1), scale));
  painter.fillRect(strip, gradient);
  painter.setPen(palette().color(QPalette::Mid));
  // An outline drawn on a rectangle falls one pixel beyond its right and bottom edges, hence the
  // smaller one.
  painter.drawRect(strip.adjusted(0, 0, -1, -1));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(QRect(0, 0, label_width - 4, height()), Qt::AlignRight | Qt::AlignVCenter, texts.front());
  painter.drawText(QRect(strip.right() + 5, 0, label_width, height()), Qt::AlignLeft | Qt::AlignVCenter, texts.back());
  // The inner values on the strip itself (its middle is white, its halves light).
  for (int k = 1; k < 4; ++k) {
    // The quarter points match labels 1 to 3: on a strip 400 px wide the ticks stand 100, 200 and
    // 300 px from its left end.
    const int x = strip.left() + strip.width() * k / 4;
    painter.setPen(QColor(60, 60, 60));
    painter.drawLine(x, strip.top(), x, strip.top() + 3);
    painter.drawLine(x, strip.bottom() - 3, x, strip.bottom());
    painter.drawText(QRect(x - label_width / 2, strip.top(), label_width, strip.height()), Qt::AlignCenter, texts[k]);
  }
}
