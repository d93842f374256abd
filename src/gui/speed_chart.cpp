#include "gui/speed_chart.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QValueAxis>

namespace {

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

}  // namespace

SpeedChart::SpeedChart(QWidget* parent) : QChartView(parent) {
  setObjectName(QStringLiteral("ds_chart"));
  auto* chart = new QChart();
  chart->setBackgroundBrush(Qt::white);
  chart->legend()->hide();
  chart->setMargins(QMargins(2, 2, 2, 2));
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  chart->setBackgroundRoundness(0);
  setChart(chart);
  setRenderHint(QPainter::Antialiasing, false);
}

void SpeedChart::show_chart(const veltaro::Chart& wanted) {
  if (same_chart(wanted, shown_)) return;
  shown_ = wanted;
  QChart* c = chart();
  c->removeAllSeries();
  for (QAbstractAxis* axis : c->axes()) {
    c->removeAxis(axis);
    delete axis;
  }
  if (wanted.series.empty()) return;
  auto* x_axis = new QValueAxis();
  auto* y_axis = new QValueAxis();
  x_axis->setVisible(false);  // record numbers mean nothing to the user
  y_axis->setLabelFormat(QStringLiteral("%d"));
  c->addAxis(x_axis, Qt::AlignBottom);
  c->addAxis(y_axis, Qt::AlignLeft);
  double x_min = 0, x_max = 1, y_min = 0, y_max = 1;
  bool first = true;
  for (const veltaro::ChartSeries& s : wanted.series) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(s.points.size()));
    for (const veltaro::ChartPoint& p : s.points) {
      points.append(QPointF(p.x, p.y));
      if (first) {
        x_min = x_max = p.x;
        y_min = y_max = p.y;
        first = false;
      }
      x_min = std::min(x_min, p.x);
      x_max = std::max(x_max, p.x);
      y_min = std::min(y_min, p.y);
      y_max = std::max(y_max, p.y);
    }
    auto* series = new QLineSeries();
    series->setPen(QPen(QColor(s.colour & 0xff, (s.colour >> 8) & 0xff, (s.colour >> 16) & 0xff), 1));
    series->replace(points);  // one call: far faster than appending point by point
    c->addSeries(series);
    series->attachAxis(x_axis);
    series->attachAxis(y_axis);
  }
  x_axis->setRange(x_min, x_max > x_min ? x_max : x_min + 1);
  y_axis->setRange(y_min, y_max > y_min ? y_max : y_min + 1);
}
