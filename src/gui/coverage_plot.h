#pragma once
// The picture of the coverage window: records over the axis grid.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>
#include <QWidget>

namespace veltaro {
struct State;
}

class CoveragePlot : public QWidget {
  Q_OBJECT

 public:
  explicit CoveragePlot(const veltaro::State& state, QWidget* parent = nullptr);

  // Takes the records and windows of the last run from the state.
  void reload();

  // Colours of the record groups: petrol, gas, engine controller.
  static QColor group_colour(int group);

  // A text the plot draws and where: a cell's record count (petrol/gas for
  // the methods that compare the two) or a value of an axis.
  struct Label {
    QRectF box;
    QString text;
    bool point;  // an axis value: a point of the grid (not the scale beyond it)
  };
  // The counts that fit over their crossings; the axes' labels that do not overlap.
  QVector<Label> count_labels() const;
  QVector<Label> axis_labels() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Series {
    QColor colour;
    QVector<QPointF> points;  // (speed, injection time)
  };

  QRectF plot_area() const;
  QPointF to_pixel(double ob, double vpr) const;
  void render();

  const veltaro::State& state_;
  QVector<Series> series_;
  double ob_lo_ = 0, ob_hi_ = 1, vpr_lo_ = 0, vpr_hi_ = 1;
  QImage image_;  // the whole picture, drawn again only when data or size change
};
