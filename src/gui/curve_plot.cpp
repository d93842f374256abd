/*
 * Draws the old and the new curve on one common scale, with a shaded span, round grid lines and a
 * legend. set_curves() stores the points and fixes the value ranges; to_pixel() maps those ranges
 * onto plot_area(), which follows the current widget size and font. paintEvent() changes none of
 * this, so a resize needs no new ranges. An empty old curve makes it draw a hint instead of a
 * chart.
 */
#include "gui/curve_plot.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "core/text.h"

namespace {

// Pixels kept free around the frame: the bottom holds the scale numbers and the axis title, the
// top holds the legend. The left margin depends on the font and is worked out in plot_area().
constexpr int kRight = 12, kBottom = 34, kTop = 26;

// A round step (1, 2 or 5 times a power of ten) that cuts the span into about `parts`.
double round_step(double span, int parts) {
  // The span must be positive for the logarithm. A span of 7 in 4 parts gives 1.75, a power of 1
  // and so a step of 2; a raw step of 7 passes 5 and falls through to 10.
  const double raw = span / parts;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0})
    if (m * power >= raw) return m * power;
  return 10 * power;
}

// Digits needed to tell neighbouring steps apart: 0.05 gives 1.30, rounded up to 2, while 20 gives
// a negative value, held at 0. The 1e-9 keeps a rounding error at 0.1 from asking for a second
// digit.
int step_decimals(double step) { return std::max(0, static_cast<int>(std::ceil(-std::log10(step) - 1e-9))); }

}  // namespace

CurvePlot::CurvePlot(char separator, QWidget* parent) : QWidget(parent), separator_(separator) {
  setFocusPolicy(Qt::NoFocus);
  // Qt no longer clears the background, so paintEvent() has to fill the whole widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor CurvePlot::old_colour() { return QColor(120, 120, 120); }
QColor CurvePlot::new_colour() { return QColor(210, 90, 0); }

// A span from 1 to 0 runs backwards, which paintEvent() takes as nothing to shade.
void CurvePlot::clear() { set_curves({}, {}, 1, 0); }

void CurvePlot::set_curves(QVector<QPointF> old_curve, QVector<QPointF> new_curve, double grid_from, double grid_to) {
  old_ = std::move(old_curve);
  new_ = std::move(new_curve);
  grid_from_ = grid_from;
  grid_to_ = grid_to;
  double x_lo = INFINITY, x_hi = -INFINITY, y_lo = INFINITY, y_hi = -INFINITY;
  for (const QVector<QPointF>* curve : {&old_, &new_})
    for (const QPointF& p : *curve) {
      x_lo = std::min(x_lo, p.x());
      x_hi = std::max(x_hi, p.x());
      y_lo = std::min(y_lo, p.y());
      y_hi = std::max(y_hi, p.y());
    }
  // Keeps the x span above zero, since to_pixel() divides by it.
  if (!(x_hi > x_lo)) x_lo = 0, x_hi = 1;
  // A flat curve still gets a scale; a little room above and below keeps the
  // markers off the frame.
  if (!(y_hi - y_lo > 1e-9)) y_lo -= 0.05, y_hi += 0.05;
  // Values from 1.00 to 1.50 get 0.04 on either side, so the scale runs from 0.96 to 1.54.
  const double pad = (y_hi - y_lo) * 0.08;
  x_lo_ = x_lo;
  x_hi_ = x_hi;
  y_lo_ = y_lo - pad;
  y_hi_ = y_hi + pad;
  update();
}

// Both sides are held to at least 10 pixels, so a tiny widget still yields a valid area.
QRectF CurvePlot::plot_area() const {
  const int left = fontMetrics().horizontalAdvance(QStringLiteral("0,000")) + 14;
  return QRectF(left, kTop, std::max(width() - left - kRight, 10), std::max(height() - kTop - kBottom, 10));
}

QPointF CurvePlot::to_pixel(QPointF point) const {
  const QRectF a = plot_area();
  // Pixel rows grow downwards, so y is measured up from the bottom edge.
  return {a.left() + (point.x() - x_lo_) / (x_hi_ - x_lo_) * a.width(),
          a.bottom() - (point.y() - y_lo_) / (y_hi_ - y_lo_) * a.height()};
}

void CurvePlot::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  const QRectF area = plot_area();
  p.fillRect(area, Qt::white);
  const QFontMetrics fm = fontMetrics();
  const QColor text_colour = palette().windowText().color();

  // This return must stay ahead of any use of to_pixel(): without points the y range is not
  // finite.
  if (old_.isEmpty()) {
    p.setPen(QColor(140, 140, 140));
    p.drawRect(area);
    p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, tr("Здесь будут старая и новая кривая"));
    return;
  }

  // Where the run's change map reaches: only there can a point change.
  if (grid_to_ >= grid_from_) {
    // A span reaching past the curves is cut at the frame; one wholly outside collapses to zero
    // width and is not drawn.
    const double from = std::clamp(grid_from_, x_lo_, x_hi_), to = std::clamp(grid_to_, x_lo_, x_hi_);
    if (to > from) {
      const QPointF a = to_pixel({from, y_hi_}), b = to_pixel({to, y_lo_});
      p.fillRect(QRectF(a, b), QColor(232, 242, 255));
    }
  }

  // Scale lines and numbers.
  p.setRenderHint(QPainter::Antialiasing, false);
  // Aims at one line per 70 pixels: an area 350 wide asks for 5 parts. At least 2 are asked for on
  // a narrow one.
  const double x_step = round_step(x_hi_ - x_lo_, std::max(2, static_cast<int>(area.width() / 70)));
  const double y_step = round_step(y_hi_ - y_lo_, std::max(2, static_cast<int>(area.height() / 40)));
  const int x_dec = step_decimals(x_step), y_dec = step_decimals(y_step);
  // Starts at the first multiple of the step inside the range: from 2.3 with a step of 2 that is
  // 4. The small tolerance at the end saves a last line that summed rounding errors would push
  // just past x_hi_.
  for (double x = std::ceil(x_lo_ / x_step) * x_step; x <= x_hi_ + x_step * 1e-6; x += x_step) {
    const double px = to_pixel({x, y_lo_}).x();
    p.setPen(QColor(225, 225, 225));
    p.drawLine(QPointF(px, area.top()), QPointF(px, area.bottom()));
    p.setPen(text_colour);
    const QString label = QString::fromStdString(veltaro::format_fixed(x, x_dec, separator_));
    const int w = fm.horizontalAdvance(label);
    // Centred under its line, but shifted inwards where it would run off the widget's edge.
    p.drawText(QPointF(std::clamp(px - w / 2.0, 0.0, width() - w - 1.0), area.bottom() + fm.ascent() + 3), label);
  }
  for (double y = std::ceil(y_lo_ / y_step) * y_step; y <= y_hi_ + y_step * 1e-6; y += y_step) {
    const double py = to_pixel({x_lo_, y}).y();
    p.setPen(QColor(225, 225, 225));
    p.drawLine(QPointF(area.left(), py), QPointF(area.right(), py));
    p.setPen(text_colour);
    const QString label = QString::fromStdString(veltaro::format_fixed(y, y_dec, separator_));
    p.drawText(QPointF(area.left() - fm.horizontalAdvance(label) - 5, py + fm.ascent() / 2.0 - 1), label);
  }
  p.setPen(QColor(150, 150, 150));
  p.drawRect(area);
  p.setPen(text_colour);
  const QString x_title = tr("время впрыска бензина, мс");
  p.drawText(QPointF(area.right() - fm.horizontalAdvance(x_title), area.bottom() + 2 * fm.height() + 2), x_title);

  // The curves: the old one thin and grey, the new one over it in colour.
  p.setRenderHint(QPainter::Antialiasing, true);
  // The markers are a second pass over the finished line, and the brush is off for the path so
  // that it is not filled as a shape.
  const auto draw_curve = [&](const QVector<QPointF>& curve, const QColor& colour, qreal width, qreal marker) {
    QPainterPath path;
    for (qsizetype i = 0; i < curve.size(); ++i) {
      const QPointF px = to_pixel(curve[i]);
      if (i == 0) path.moveTo(px); else path.lineTo(px);
    }
    p.setPen(QPen(colour, width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setBrush(colour);
    for (const QPointF& point : curve) p.drawEllipse(to_pixel(point), marker, marker);
  };
  p.save();
  // The x range has no padding, so the end points sit on the frame; the 4 extra pixels keep their
  // markers whole.
  p.setClipRect(area.adjusted(-4, -4, 4, 4));
  draw_curve(old_, old_colour(), 1.5, 2.5);
  draw_curve(new_, new_colour(), 2, 3);
  p.restore();

  // The legend above the frame, with the y-axis' name on its left.
  p.setPen(text_colour);
  p.drawText(QPointF(4, kTop - 8), tr("множитель"));
  qreal x = area.right();
  const struct {
    QString text;
    QColor colour;
  } legend[2] = {{tr("стало"), new_colour()}, {tr("было"), old_colour()}};
  // Laid out from right to left, with x as the left end of what is already placed: text, then an
  // 18 pixel line sample with a 6 pixel gap, then 14 pixels before the next entry. The first entry
  // therefore ends up rightmost.
  for (const auto& item : legend) {
    x -= fm.horizontalAdvance(item.text);
    p.setPen(text_colour);
    p.drawText(QPointF(x, kTop - 8), item.text);
    x -= 24;
    p.setPen(QPen(item.colour, 2));
    p.drawLine(QPointF(x, kTop - 8 - fm.ascent() / 3.0), QPointF(x + 18, kTop - 8 - fm.ascent() / 3.0));
    x -= 14;
  }
}
