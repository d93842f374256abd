/*
 * Plots the logged records over the windows of the map's axis points, with a count at each cell
 * that has room for it. reload() copies the records into one series per group and settles the
 * drawn range, render() paints all of it into an image, and paintEvent() copies the exposed part
 * of that image to the screen. Series and range date from the last reload(), while axis and counts
 * are read from the state at each render(), so a change of the state calls for reload().
 */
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

// Margins in logical pixels: the left one holds the injection-time labels and the corner caption,
// the top one the speed labels.
constexpr int kLeft = 84, kTop = 28, kRight = 16, kBottom = 12;

}  // namespace

CoveragePlot::CoveragePlot(const veltaro::State& state, QWidget* parent) : QWidget(parent), state_(state) {
  setMinimumSize(320, 240);
  // Spares Qt erasing the background first; this holds because the image covers the whole widget
  // and starts out filled with white.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor CoveragePlot::group_colour(int group) {
  switch (group) {
    // The alpha of 150 lets the window tints and the counts show through the dots.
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
  // Starting from the opposite infinities makes an empty log harmless: min(axis_lo, +inf) is
  // axis_lo, so the axis windows alone set the range.
  double ob_min = INFINITY, ob_max = -INFINITY, vpr_min = INFINITY, vpr_max = -INFINITY;
  for (int g = 0; g < group_kinds; ++g) {
    record_points(state_, static_cast<RecordGroup>(g), points);
    if (points.empty()) continue;
    Series s{group_colour(g), {}};
    s.points.reserve(static_cast<qsizetype>(points.size()));
    for (const RecordPoint& p : points) {
      // A value that is not finite has no place on the plot and would spoil the extremes below.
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
    // The first point is taken as the lowest and the last as the highest, so the points must be in
    // ascending order.
    const double axis_vpr_lo = double{a.vpr_points[0]} - std::abs(double{a.vpr_delta_minus});
    const double axis_vpr_hi = double{a.vpr_points[a.vpr_count - 1]} + std::abs(double{a.vpr_delta_plus});
    const double axis_ob_lo = double(a.ob_points[0]) - a.ob_delta_minus;
    const double axis_ob_hi = double(a.ob_points[a.ob_count - 1]) + a.ob_delta_plus;
    // The lower limits leave records some room even when a lone point with zero-width windows
    // gives no span.
    const double vpr_span = std::max(axis_vpr_hi - axis_vpr_lo, 0.5);
    const double ob_span = std::max(axis_ob_hi - axis_ob_lo, 100.0);
    // With windows from 2 to 12 the span is 10: a record at 15 moves the upper end to 15, one at
    // 40 only to 22, and that record is then clipped. The padding turns 2..22 into 1.6..22.4.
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
  // to_pixel() divides by these ranges, so an empty or non-finite one becomes 0..1.
  if (!(std::isfinite(vpr_lo_) && std::isfinite(vpr_hi_) && vpr_hi_ > vpr_lo_)) vpr_lo_ = 0, vpr_hi_ = 1;
  if (!(std::isfinite(ob_lo_) && std::isfinite(ob_hi_) && ob_hi_ > ob_lo_)) ob_lo_ = 0, ob_hi_ = 1;
  // Must come before update(): at an unchanged size paintEvent() would show the old image again.
  render();
  update();
}

QRectF CoveragePlot::plot_area() const {
  return QRectF(kLeft, kTop, std::max(width() - kLeft - kRight, 10), std::max(height() - kTop - kBottom, 10));
}

// Speed to the right, injection time downwards, as in the map tables.
QPointF CoveragePlot::to_pixel(double ob, double vpr) const {
  const QRectF r = plot_area();
  // In a widget 420 px wide the area is 320 px. On a range of 1000 to 5000, a speed of 2000 lands
  // at 84 + 0.25 * 320 = 164. Values outside the range fall outside the area.
  return QPointF(r.left() + (ob - ob_lo_) / (ob_hi_ - ob_lo_) * r.width(),
                 r.top() + (vpr - vpr_lo_) / (vpr_hi_ - vpr_lo_) * r.height());
}

void CoveragePlot::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  render();
}

void CoveragePlot::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  // Catches a changed pixel ratio, as on a move to another screen, which need not bring a resize.
  if (image_.size() != size() * devicePixelRatioF()) render();
  // The target is in logical pixels and the source in the image's own: at ratio 2, a 50 x 30 area
  // at (10, 20) is read from (20, 40) as 100 x 60.
  p.drawImage(event->rect(), image_, QRectF(QPointF(event->rect().topLeft()) * devicePixelRatioF(),
                                            QSizeF(event->rect().size()) * devicePixelRatioF()));
}

void CoveragePlot::render() {
  using namespace veltaro;
  const qreal dpr = devicePixelRatioF();
  image_ = QImage(size() * dpr, QImage::Format_ARGB32_Premultiplied);
  // Lets the painter below work in the widget's logical coordinates, which plot_area() also uses.
  image_.setDevicePixelRatio(dpr);
  image_.fill(Qt::white);
  QPainter p(&image_);
  const QRectF area = plot_area();
  const Axis& a = state_.axis;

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

  // Each cell's count over its crossing, on a light patch, under the records
  // so that it hides none of them.
  p.setPen(Qt::black);
  for (const Label& label : count_labels()) {
    p.fillRect(label.box.adjusted(-1, 0, 1, 0), QColor(255, 255, 255, 170));
    p.drawText(label.box, Qt::AlignCenter, label.text);
  }

  // The records, one call per group.
  for (const Series& s : series_) {
    QVector<QPointF> pixels;
    pixels.reserve(s.points.size());
    for (const QPointF& r : s.points) pixels.push_back(to_pixel(r.x(), r.y()));
    // The round cap makes each point a round dot 3 px wide.
    p.setPen(QPen(s.colour, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPoints(pixels.constData(), static_cast<int>(pixels.size()));
  }

  // The axis labels lie in the margins, outside the clip, and would not show with it on.
  p.setClipping(false);
  p.setPen(QColor(90, 90, 90));
  p.setBrush(Qt::NoBrush);
  p.drawRect(area);
  // Labels of the points, leaving out those that would overlap.
  p.setPen(Qt::black);
  p.drawText(QRectF(2, 0, kLeft - 8, kTop - 2), Qt::AlignRight | Qt::AlignBottom, tr("мс \\ об/мин"));
  for (const Label& label : axis_labels()) {
    // Values beyond the grid's points are the scale's, not points: lighter.
    p.setPen(label.point ? QColor(Qt::black) : QColor(110, 110, 110));
    p.drawText(label.box, Qt::AlignCenter, label.text);
  }
}

namespace {

// Half the distance to the nearer neighbour of values[k] (a lone value: `alone`).
double half_gap(const std::vector<double>& values, size_t k, double alone) {
  // For 1000, 1500 and 2500 the middle value has gaps of 500 and 1000, so the result is 250.
  double gap = INFINITY;
  if (k > 0) gap = std::min(gap, std::abs(values[k] - values[k - 1]));
  if (k + 1 < values.size()) gap = std::min(gap, std::abs(values[k + 1] - values[k]));
  return std::isfinite(gap) ? gap / 2 : alone;
}

}  // namespace

QVector<CoveragePlot::Label> CoveragePlot::count_labels() const {
  using namespace veltaro;
  QVector<Label> labels;
  const Axis& a = state_.axis;
  const Evidence& ev = state_.evidence;
  if (ev.method < 0) return labels;
  const QFontMetrics fm(font());
  const bool two_counts = ev.method == method_avg_vpr || ev.method == method_avg_map;
  std::vector<double> obs(a.ob_points.begin(), a.ob_points.begin() + a.ob_count),
      vprs(a.vpr_points.begin(), a.vpr_points.begin() + a.vpr_count);
  const QRectF area = plot_area();
  // Axis point 0 belongs to index 1 of the count tables. Only n_kor is measured here, so n_benz
  // and n_gaz must be at least as large.
  for (int j = 0; j < a.ob_count && j + 1 < ev.n_kor.col_count(); ++j) {
    for (int i = 0; i < a.vpr_count && i + 1 < ev.n_kor.row_count(); ++i) {
      const int32_t benz = ev.n_benz.at(j + 1, i + 1), gaz = ev.n_gaz.at(j + 1, i + 1), kor = ev.n_kor.at(j + 1, i + 1);
      // A pair is left out only when both counts are zero, so "0/5" is still shown.
      if (two_counts ? benz <= 0 && gaz <= 0 : kor <= 0) continue;
      const QString text = two_counts ? QStringLiteral("%1/%2").arg(benz).arg(gaz) : QString::number(kor);
      // The room a count has: the window's crossing, or up to half-way to
      // the next points when the windows are narrower than that.
      const double dob = std::max<double>(half_gap(obs, j, a.ob_delta_plus), a.ob_delta_plus);
      const double dvpr = std::max<double>(half_gap(vprs, i, a.vpr_delta_plus), a.vpr_delta_plus);
      const QRectF room = QRectF(to_pixel(obs[j] - dob, vprs[i] - dvpr), to_pixel(obs[j] + dob, vprs[i] + dvpr)).normalized();
      const QSizeF need(fm.horizontalAdvance(text) + 4, fm.height());
      // A count that does not fit is dropped, not shrunk; since render() asks for the labels anew,
      // it can appear once the window is larger.
      if (room.width() < need.width() || room.height() < need.height()) continue;
      QRectF box(QPointF(0, 0), need);
      box.moveCenter(to_pixel(obs[j], vprs[i]));
      if (!area.contains(box)) continue;
      labels.push_back({box, text, true});
    }
  }
  return labels;
}

QVector<CoveragePlot::Label> CoveragePlot::axis_labels() const {
  using namespace veltaro;
  QVector<Label> labels;
  const Axis& a = state_.axis;
  const QFontMetrics fm(font());
  const QRectF area = plot_area();
  // The grid's points, then the same step on beyond them to the ends of the
  // drawn range, so that every part of the plot has its scale.
  const auto values = [](const auto* points, int count, double lo, double hi) {
    std::vector<std::pair<double, bool>> out;
    for (int k = 0; k < count; ++k) out.push_back({double(points[k]), true});
    if (count >= 2) {
      // Each side goes on with the step of its own end pair: 1000, 1500, 2500 continues downwards
      // by 500 and upwards by 1000. A step of zero or less is passed over, as its loop would not
      // end.
      const double step_lo = double(points[1]) - double(points[0]);
      const double step_hi = double(points[count - 1]) - double(points[count - 2]);
      if (step_lo > 0)
        for (double v = double(points[0]) - step_lo; v >= lo; v -= step_lo) out.insert(out.begin(), {v, false});
      if (step_hi > 0)
        for (double v = double(points[count - 1]) + step_hi; v <= hi; v += step_hi) out.push_back({v, false});
    }
    return out;
  };
  // The right end of the last label kept, plus a gap. A label 30 px wide centred at 100 sets it to
  // 121, so the next such label is skipped at 130 and drawn at 140. This relies on values in
  // ascending order.
  qreal free_from = -1e9;
  for (const auto& [v, point] : values(a.ob_points.data(), a.ob_count, ob_lo_, ob_hi_)) {
    const QString text = QString::number(std::lround(v));
    const qreal x = to_pixel(v, vpr_lo_).x();
    const qreal w = fm.horizontalAdvance(text);
    if (x - w / 2 < free_from || x < area.left() || x > area.right()) continue;
    labels.push_back({QRectF(x - w / 2 - 1, area.top() - 6 - fm.ascent(), w + 2, fm.height()), text, point});
    free_from = x + w / 2 + 6;
  }
  free_from = -1e9;
  for (const auto& [v, point] : values(a.vpr_points.data(), a.vpr_count, vpr_lo_, vpr_hi_)) {
    const QString text = QString::fromStdString(format_fixed(state_, v, 1));
    const qreal y = to_pixel(ob_lo_, v).y();
    // Tests with the ascent rather than the full height, as digits do not reach below the
    // baseline, so rows may stand closer.
    if (y - fm.ascent() / 2.0 < free_from || y < area.top() || y > area.bottom()) continue;
    const qreal w = fm.horizontalAdvance(text);
    labels.push_back({QRectF(area.left() - 6 - w - 1, y - fm.height() / 2.0, w + 2, fm.height()), text, point});
    free_from = y + fm.height() / 2.0 + 2;
  }
  return labels;
}
