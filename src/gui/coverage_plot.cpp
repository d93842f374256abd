#include "gui/coverage_plot.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>
#include <algorithm>
#include <cmath>
#include <vector>

#include "shell/last_run.h"
#include "shell/state.h"
#include "core/text.h"

namespace {

constexpr int kLeft = 84, kTop = 28, kRight = 16, kBottom = 12;

}  // namespace

CoveragePlot::CoveragePlot(const veltaro::State& state, QWidget* parent) : QWidget(parent), state_(state) {
  setMinimumSize(320, 240);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor CoveragePlot::group_colour(int group) {
  switch (group) {
    case veltaro::group_benz: return QColor(200, 60, 0, 150);
    case veltaro::group_gaz: return QColor(0, 70, 200, 150);
    default: return QColor(0, 120, 40, 150);
  }
}

void CoveragePlot::reload() {
  using namespace veltaro;
  const Axis& a = state_.axis;
  series_.clear();
  std::vector<RecordPoint> points;
  double ob_min = INFINITY, ob_max = -INFINITY, vpr_min = INFINITY, vpr_max = -INFINITY;
  for (int g = 0; g < group_kinds; ++g) {
    record_points(state_, static_cast<RecordGroup>(g), points);
    if (points.empty()) continue;
    Series s{group_colour(g), {}};
    s.points.reserve(static_cast<qsizetype>(points.size()));
    for (const RecordPoint& p : points) {
      if (!std::isfinite(p.vpr)) continue;
      s.points.push_back(QPointF(p.ob, p.vpr));
      ob_min = std::min<double>(ob_min, p.ob);
      ob_max = std::max<double>(ob_max, p.ob);
      vpr_min = std::min<double>(vpr_min, p.vpr);
      vpr_max = std::max<double>(vpr_max, p.vpr);
    }
    series_.push_back(std::move(s));
  }
  // The axis windows always show; records beyond them widen the view by at
  // most the axis' own span on each side, so a stray value cannot squash it.
  if (a.vpr_count > 0 && a.ob_count > 0) {
    const double axis_vpr_lo = double{a.vpr_points[0]} - std::abs(double{a.vpr_delta_minus});
    const double axis_vpr_hi = double{a.vpr_points[a.vpr_count - 1]} + std::abs(double{a.vpr_delta_plus});
    const double axis_ob_lo = double(a.ob_points[0]) - a.ob_delta_minus;
    const double axis_ob_hi = double(a.ob_points[a.ob_count - 1]) + a.ob_delta_plus;
    const double vpr_span = std::max(axis_vpr_hi - axis_vpr_lo, 0.5);
    const double ob_span = std::max(axis_ob_hi - axis_ob_lo, 100.0);
    vpr_lo_ = std::max(std::min(axis_vpr_lo, vpr_min), axis_vpr_lo - vpr_span);
    vpr_hi_ = std::min(std::max(axis_vpr_hi, vpr_max), axis_vpr_hi + vpr_span);
    ob_lo_ = std::max(std::min(axis_ob_lo, ob_min), axis_ob_lo - ob_span);
    ob_hi_ = std::min(std::max(axis_ob_hi, ob_max), axis_ob_hi + ob_span);
    const double vpr_pad = (vpr_hi_ - vpr_lo_) * 0.02, ob_pad = (ob_hi_ - ob_lo_) * 0.02;
    vpr_lo_ -= vpr_pad;
    vpr_hi_ += vpr_pad;
    ob_lo_ -= ob_pad;
    ob_hi_ += ob_pad;
  }
  if (!(std::isfinite(vpr_lo_) && std::isfinite(vpr_hi_) && vpr_hi_ > vpr_lo_)) vpr_lo_ = 0, vpr_hi_ = 1;
  if (!(std::isfinite(ob_lo_) && std::isfinite(ob_hi_) && ob_hi_ > ob_lo_)) ob_lo_ = 0, ob_hi_ = 1;
  render();
  update();
}

QRectF CoveragePlot::plot_area() const {
  return QRectF(kLeft, kTop, std::max(width() - kLeft - kRight, 10), std::max(height() - kTop - kBottom, 10));
}

// Speed to the right, injection time downwards, as in the map tables.
QPointF CoveragePlot::to_pixel(double ob, double vpr) const {
  const QRectF r = plot_area();
  return QPointF(r.left() + (ob - ob_lo_) / (ob_hi_ - ob_lo_) * r.width(),
                 r.top() + (vpr - vpr_lo_) / (vpr_hi_ - vpr_lo_) * r.height());
}

void CoveragePlot::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  render();
}

void CoveragePlot::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  if (image_.size() != size() * devicePixelRatioF()) render();
  p.drawImage(event->rect(), image_, QRectF(QPointF(event->rect().topLeft()) * devicePixelRatioF(),
                                            QSizeF(event->rect().size()) * devicePixelRatioF()));
}

void CoveragePlot::render() {
  using namespace veltaro;
  const qreal dpr = devicePixelRatioF();
  image_ = QImage(size() * dpr, QImage::Format_ARGB32_Premultiplied);
  image_.setDevicePixelRatio(dpr);
  image_.fill(Qt::white);
  QPainter p(&image_);
  const QRectF area = plot_area();
  const Axis& a = state_.axis;
  const Evidence& ev = state_.evidence;
  const QFontMetrics fm(font());

  p.setClipRect(area);
  p.setPen(Qt::NoPen);
  // Speed windows as columns, injection-time windows as rows; where they
  // cross, the two tints add up to the cells of the map.
  for (int j = 0; j < a.ob_count; ++j) {
    const QPointF l = to_pixel(double(a.ob_points[j]) - a.ob_delta_minus, vpr_lo_);
    const QPointF h = to_pixel(double(a.ob_points[j]) + a.ob_delta_plus, vpr_hi_);
    p.fillRect(QRectF(l, h).normalized().adjusted(0, 0, 1, 0), QColor(120, 170, 255, 60));
  }
  for (int i = 0; i < a.vpr_count; ++i) {
    const double point = a.vpr_points[i];
    const QPointF l = to_pixel(ob_lo_, point - double{a.vpr_delta_minus});
    const QPointF h = to_pixel(ob_hi_, point + double{a.vpr_delta_plus});
    p.fillRect(QRectF(l, h).normalized().adjusted(0, 0, 0, 1), QColor(255, 170, 80, 70));
  }

  // The records, one call per group.
  for (const Series& s : series_) {
    QVector<QPointF> pixels;
    pixels.reserve(s.points.size());
    for (const QPointF& r : s.points) pixels.push_back(to_pixel(r.x(), r.y()));
    p.setPen(QPen(s.colour, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPoints(pixels.constData(), static_cast<int>(pixels.size()));
  }

  // Each cell's count where the crossing is large enough to hold it.
  if (ev.method >= 0) {
    p.setPen(Qt::black);
    const bool two_counts = ev.method == method_avg_vpr || ev.method == method_avg_map;
    for (int j = 0; j < a.ob_count && j + 1 < ev.n_kor.col_count(); ++j) {
      for (int i = 0; i < a.vpr_count && i + 1 < ev.n_kor.row_count(); ++i) {
        const double point = a.vpr_points[i];
        const QRectF cell = QRectF(to_pixel(double(a.ob_points[j]) - a.ob_delta_minus, point - double{a.vpr_delta_minus}),
                                   to_pixel(double(a.ob_points[j]) + a.ob_delta_plus, point + double{a.vpr_delta_plus}))
                                .normalized();
        const QString text = two_counts ? QString("%1/%2").arg(ev.n_benz.at(j + 1, i + 1)).arg(ev.n_gaz.at(j + 1, i + 1))
                                        : QString::number(ev.n_kor.at(j + 1, i + 1));
        if (cell.width() < fm.horizontalAdvance(text) + 2 || cell.height() < fm.height()) continue;
        p.drawText(cell, Qt::AlignCenter, text);
      }
    }
  }

  p.setClipping(false);
  p.setPen(QColor(90, 90, 90));
  p.setBrush(Qt::NoBrush);
  p.drawRect(area);
  // Labels of the points, leaving out those that would overlap.
  p.setPen(Qt::black);
  p.drawText(QRectF(2, 0, kLeft - 8, kTop - 2), Qt::AlignRight | Qt::AlignBottom, tr("мс \\ об/мин"));
  qreal free_from = -1e9;
  for (int j = 0; j < a.ob_count; ++j) {
    const QString label = QString::number(a.ob_points[j]);
    const qreal x = to_pixel(a.ob_points[j], vpr_lo_).x();
    const qreal w = fm.horizontalAdvance(label);
    if (x - w / 2 < free_from || x < area.left() || x > area.right()) continue;
    p.drawText(QPointF(x - w / 2, area.top() - 6), label);
    free_from = x + w / 2 + 6;
  }
  free_from = -1e9;
  for (int i = 0; i < a.vpr_count; ++i) {
    const QString label = QString::fromStdString(format_fixed(state_, a.vpr_points[i], 1));
    const qreal y = to_pixel(ob_lo_, a.vpr_points[i]).y();
    if (y - fm.ascent() / 2.0 < free_from || y < area.top() || y > area.bottom()) continue;
    p.drawText(QPointF(area.left() - 6 - fm.horizontalAdvance(label), y + fm.ascent() / 2.0 - 1), label);
    free_from = y + fm.height() / 2.0 + 2;
  }
}
