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
  chart->setBackgroundRoundness(0);
  chart->legend()->hide();
  chart->setMargins(QMargins(2, 2, 2, 2));
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  x_axis_ = new QValueAxis(chart);
  y_axis_ = new QValueAxis(chart);
  x_axis_->setVisible(false);  // record numbers mean nothing to the user
  y_axis_->setLabelFormat(QStringLiteral("%d"));
  y_axis_->setTickCount(3);
  QFont small = y_axis_->labelsFont();
  small.setPointSizeF(small.pointSizeF() * 0.8);
  y_axis_->setLabelsFont(small);
  y_axis_->setVisible(false);
  chart->addAxis(x_axis_, Qt::AlignBottom);
  chart->addAxis(y_axis_, Qt::AlignLeft);
  // The view made a chart of its own and hands it back here: it is ours to delete.
  QChart* made_by_view = this->chart();
  setChart(chart);
  delete made_by_view;
}

void SpeedChart::show_chart(const veltaro::Chart& wanted) {
  if (same_chart(wanted, shown_)) return;
  shown_ = wanted;
  QChart* c = chart();
  c->removeAllSeries();
  y_axis_->setVisible(!wanted.series.empty());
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
    series->attachAxis(x_axis_);
    series->attachAxis(y_axis_);
  }
  x_axis_->setRange(x_min, x_max > x_min ? x_max : x_min + 1);
  y_axis_->setRange(y_min, y_max > y_min ? y_max : y_min + 1);
}
