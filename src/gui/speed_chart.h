#pragma once
// ds_chart: the engine-speed curves of the two logs of the two-controller
// method, drawn from State::fields.ds_chart.
#include <QChartView>

#include "core/working_fields.h"

class QValueAxis;

class SpeedChart : public QChartView {
 public:
  explicit SpeedChart(QWidget* parent = nullptr);
  // Redraws the curves when they differ from those shown.
  void show_chart(const veltaro::Chart& chart);

 private:
  veltaro::Chart shown_;
  // Kept for the chart's life: the series come and go, the axes stay.
  QValueAxis* x_axis_;
  QValueAxis* y_axis_;
};
