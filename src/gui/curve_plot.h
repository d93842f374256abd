#pragma once
// The multiplier curve before and after the change, over petrol injection
// time; the span the run's change map covers is shaded, so a tuner sees at a
// glance which points the trip could speak for.
#include <QPointF>
#include <QVector>
#include <QWidget>

class CurvePlot : public QWidget {
  Q_OBJECT

 public:
  // separator: the decimal mark of the scale's numbers.
  explicit CurvePlot(char separator, QWidget* parent = nullptr);

  // (time ms, multiplier) per point; both curves alike long, or empty to show nothing.
  // grid_from > grid_to: no span to shade.
  void set_curves(QVector<QPointF> old_curve, QVector<QPointF> new_curve, double grid_from, double grid_to);
  void clear();

  const QVector<QPointF>& old_curve() const { return old_; }
  const QVector<QPointF>& new_curve() const { return new_; }

  QSize sizeHint() const override { return {320, 240}; }
  QSize minimumSizeHint() const override { return {200, 150}; }

  static QColor old_colour();
  static QColor new_colour();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRectF plot_area() const;
  QPointF to_pixel(QPointF point) const;

  const char separator_;
  QVector<QPointF> old_, new_;
  double grid_from_ = 1, grid_to_ = 0;
  double x_lo_ = 0, x_hi_ = 1, y_lo_ = 0, y_hi_ = 1;
};
