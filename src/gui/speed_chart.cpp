/*
 * Keeps a copy of the chart last handed in and paints it from that copy. show_chart compares the
 * new data with the copy, and only when they differ stores it, works out the limits of both axes
 * and asks for a repaint. paintEvent relies on those limits being a non-empty range, since it
 * divides by them to turn values into pixels. It lays out the speed labels and the legend first,
 * as their font sizes decide what is left for the curves.
 */
#include "gui/speed_chart.h"

#include <QCoreApplication>
#include <QEvent>

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Values are compared exactly, with no tolerance, so the smallest change counts as a new chart.
// The sizes are checked before the points, which keeps the index into pb in range.
bool same_chart(const veltaro::Chart& a, const veltaro::Chart& b) {
  if (a.series.size() != b.series.size()) return false;
  for (size_t s = 0; s < a.series.size(); ++s) {
    const auto& pa = a.series[s].points;
    const auto& pb = b.series[s].points;
    if (a.series[s].colour != b.series[s].colour || pa.size() != pb.size()) return false;
    for (size_t i = 0; i < pa.size(); ++i)
      if (pa[i].x != pb[i].x || pa[i].y != pb[i].y) return false;
  }
  return true;
}

// Red is in the lowest byte and blue in the third, the reverse of QRgb: 0x0000FF is pure red here.
QColor colour_of(uint32_t c) { return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff); }

}  // namespace

SpeedChart::SpeedChart(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ds_chart"));
  setAutoFillBackground(false);
  setAccessibleName(QCoreApplication::translate("SpeedChart", "Графики оборотов двигателя"));
}

void SpeedChart::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange)
    setAccessibleName(QCoreApplication::translate("SpeedChart", "Графики оборотов двигателя"));
  QWidget::changeEvent(event);
}

QString SpeedChart::legend_text(size_t series) {
  return series == 0 ? QCoreApplication::translate("SpeedChart", "Контроллер двигателя")
                     : QCoreApplication::translate("SpeedChart", "Газовый контроллер");
}

void SpeedChart::show_chart(const veltaro::Chart& wanted) {
  // An unchanged chart returns before the limits are touched, so repeated calls with the same data
  // cause no repaint.
  if (same_chart(wanted, shown_)) return;
  shown_ = wanted;
  bool first = true;
  x_min_ = 0, x_max_ = 1, y_min_ = 0, y_max_ = 1;
  for (const veltaro::ChartSeries& s : shown_.series) {
    for (const veltaro::ChartPoint& p : s.points) {
      // The first point of the whole chart replaces the 0..1 defaults; otherwise speeds of 800 to
      // 3000 would be drawn on an axis starting at 0.
      if (first) {
        x_min_ = x_max_ = p.x;
        y_min_ = y_max_ = p.y;
        first = false;
      }
      x_min_ = std::min(x_min_, p.x);
      x_max_ = std::max(x_max_, p.x);
      y_min_ = std::min(y_min_, p.y);
      y_max_ = std::max(y_max_, p.y);
    }
  }
  // A single point or a flat curve has no extent, and paintEvent would divide by zero. A constant
  // 800 becomes the range 800..801.
  if (x_max_ <= x_min_) x_max_ = x_min_ + 1;
  if (y_max_ <= y_min_) y_max_ = y_min_ + 1;
  update();
}

void SpeedChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (shown_.series.empty()) return;

  QFont small = font();
  small.setPointSizeF(small.pointSizeF() * 0.8);
  painter.setFont(small);
  const QFontMetrics fm(small);
  // Three speed labels on the left axis, as "%d".
  const int ticks = 3;
  int label_width = 0;
  for (int t = 0; t < ticks; ++t) {
    // Labels stand at the bottom, middle and top of the range: 800..3000 gives 800, 1900 and 3000.
    // The same formula is used again below when they are drawn, so the width measured here fits.
    const double v = y_min_ + (y_max_ - y_min_) * t / (ticks - 1);
    label_width = std::max(label_width, fm.horizontalAdvance(QString::number(std::lround(v))));
  }
  const int legend_height = fm.height() + 2;
  const QRect plot(label_width + 6, legend_height + fm.height() / 2, width() - label_width - 10,
                   height() - legend_height - fm.height() - 2);
  // In a very small widget the margins can leave nothing or a negative size, and the column
  // buffers below need a width above zero.
  if (plot.width() < 4 || plot.height() < 4) return;

  painter.setPen(QColor(160, 160, 160));
  for (int t = 0; t < ticks; ++t) {
    const double v = y_min_ + (y_max_ - y_min_) * t / (ticks - 1);
    const int y = plot.bottom() - static_cast<int>(std::lround(plot.height() * double(t) / (ticks - 1)));
    painter.drawLine(plot.left() - 3, y, plot.left(), y);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, y - fm.height() / 2, label_width + 2, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(std::lround(v)));
    painter.setPen(QColor(160, 160, 160));
  }
  painter.drawLine(plot.bottomLeft(), plot.topLeft());

  // Legend along the top: a short stroke in each curve's colour and its name.
  int x = plot.left();
  // legend_text has two names and gives the second to any index above 0, so the legend stops after
  // two series.
  for (size_t s = 0; s < shown_.series.size() && s < 2; ++s) {
    painter.setPen(QPen(colour_of(shown_.series[s].colour), 2));
    const int y = legend_height / 2;
    painter.drawLine(x, y, x + 16, y);
    painter.setPen(Qt::black);
    const QString name = legend_text(s);
    painter.drawText(QPoint(x + 20, y + fm.ascent() / 2 - 1), name);
    x += 20 + fm.horizontalAdvance(name) + 16;
  }

  // Each curve reduced to the lowest and highest value per pixel column: the
  // same picture as every segment drawn, at the cost of the width.
  painter.setClipRect(plot.adjusted(0, -1, 1, 1));
  // bottom() of a QRect is top() + height() - 1, so a point at y_max_ lands one pixel above top().
  // The clip rectangle is a pixel larger at the top, right and bottom to keep such edge points.
  const double sx = plot.width() / (x_max_ - x_min_);
  const double sy = plot.height() / (y_max_ - y_min_);
  // One column more than the width, because x_max_ itself maps to plot.width(): with 400 pixels
  // over 0..100, x = 100 gives column 400.
  std::vector<double> low(static_cast<size_t>(plot.width()) + 1), high(low.size());
  std::vector<char> used(low.size());
  for (const veltaro::ChartSeries& s : shown_.series) {
    // Only the flags are cleared between series; low and high keep old values, which are not read
    // until the column is used again.
    std::fill(used.begin(), used.end(), 0);
    for (const veltaro::ChartPoint& p : s.points) {
      const auto col = static_cast<size_t>(std::clamp<long>(std::lround((p.x - x_min_) * sx), 0, plot.width()));
      if (!used[col]) {
        low[col] = high[col] = p.y;
        used[col] = 1;
      } else {
        low[col] = std::min(low[col], p.y);
        high[col] = std::max(high[col], p.y);
      }
    }
    QPainterPath path;
    bool started = false;
    for (size_t col = 0; col < used.size(); ++col) {
      // A column without points adds nothing to the path, so the next used column is joined to the
      // last one by a straight line.
      if (!used[col]) continue;
      const double px = plot.left() + double(col);
      const double y_low = plot.bottom() - (low[col] - y_min_) * sy;
      const double y_high = plot.bottom() - (high[col] - y_min_) * sy;
      if (!started) {
        path.moveTo(px, y_low);
        started = true;
      } else {
        path.lineTo(px, y_low);
      }
      if (y_high != y_low) path.lineTo(px, y_high);
    }
    painter.setPen(QPen(colour_of(s.colour), 1));
    painter.drawPath(path);
  }
}
