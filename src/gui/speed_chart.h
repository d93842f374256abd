#pragma once
// ds_chart: the engine-speed curves of the two logs of the two-controller
// method, drawn from State::fields.ds_chart on a white ground, the bottom axis
// hidden. Painted here rather than through a chart library: two curves of up to
// a few hundred thousand points, reduced to one vertical stroke per pixel column.
#include <QWidget>

#include "shell/working_fields.h"

class SpeedChart : public QWidget {
 public:
  explicit SpeedChart(QWidget* parent = nullptr);
  // Redraws the curves when they differ from those shown.
  void show_chart(const veltaro::Chart& chart);
  const veltaro::Chart& shown() const { return shown_; }

  // Names of the two curves in the legend, in the order the series come.
  static QString legend_text(size_t series);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  veltaro::Chart shown_;
  double x_min_ = 0, x_max_ = 1, y_min_ = 0, y_max_ = 1;
};
