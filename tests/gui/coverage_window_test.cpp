// The coverage window: the records of a run plotted over the axis windows,
// with the by-reason summary above them.
#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "shell/state.h"
#include "gui/coverage_plot.h"
#include "gui/coverage_window.h"
#include "shell/run.h"
#include "support/temp_dir.h"

namespace veltaro::test {
namespace {

// Pixels of a plotted record of the colour of a group: its point colour over
// white or a light band, far from the bands' own tints.
int pixels_of(const QImage& image, QColor colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      const bool red = colour.red() > colour.blue();
      if (red ? (c.red() - c.green() > 60 && c.red() - c.blue() > 80)
              : (c.blue() - c.red() > 70 && c.blue() - c.green() > 30))
        ++n;
    }
  return n;
}

TEST(CoverageWindow, PlotsTheRecordsOfARunAndSaysWhereTheyFell) {
  auto state = std::make_unique<State>();
  CoverageWindow before(*state);
  before.resize(700, 500);
  before.show();
  QApplication::processEvents();
  EXPECT_EQ(before.summary()->text(), "Нет данных: выполните расчёт.");
  EXPECT_EQ(pixels_of(before.plot()->grab().toImage(), CoveragePlot::group_colour(group_benz)), 0);

  const std::string fixtures = std::string(VELTARO_FIXTURES) + "/run/";
  state->fields.files_list.items = {fixtures + "trip_a.csv", fixtures + "trip_b.txt"};
  go_buttonClick(*state);
  ASSERT_EQ(state->calc_error, 0);
  CoverageWindow after(*state);
  after.resize(700, 500);
  after.show();
  QApplication::processEvents();
  const QImage shot = after.plot()->grab().toImage();
  // Six petrol and four gas records, each a dot of a few pixels.
  EXPECT_GE(pixels_of(shot, CoveragePlot::group_colour(group_benz)), 6 * 3);
  EXPECT_GE(pixels_of(shot, CoveragePlot::group_colour(group_gaz)), 3 * 3);
  const QString summary = after.summary()->text();
  EXPECT_TRUE(summary.contains("<b>Бензин</b>: записей 6, в ячейки карты попали 6.")) << summary.toStdString();
  EXPECT_TRUE(summary.contains("нет ячейки бензина с таким давлением — 1")) << summary.toStdString();
}

TEST(CoverageWindow, CountsShowAtTheDefaultWindowsAndTheScaleCoversTheWholePlot) {
  auto state = std::make_unique<State>();
  const std::string fixtures = std::string(VELTARO_FIXTURES) + "/run/";
  state->fields.files_list.items = {fixtures + "trip_a.csv", fixtures + "trip_b.txt"};
  go_buttonClick(*state);
  ASSERT_EQ(state->calc_error, 0);
  for (QSize size : {QSize(700, 500), QSize(1600, 1000)}) {
    CoverageWindow window(*state);
    window.resize(size);
    window.show();
    QApplication::processEvents();
    const CoveragePlot* plot = window.plot();
    // Each count stands over a cell that has records, as the change map's tooltips count them.
    const QVector<CoveragePlot::Label> counts = plot->count_labels();
    EXPECT_FALSE(counts.isEmpty()) << size.width() << ": the default +-0,05 ms windows hide no count";
    for (const CoveragePlot::Label& c : counts) EXPECT_NE(c.text, "0/0") << size.width();
    // The labels of the speed axis reach from the left quarter of the plot to its right quarter.
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const CoveragePlot::Label& l : plot->axis_labels()) {
      if (l.box.right() > 84) {  // above the plot: speeds; left of it: injection times
        left = std::min(left, l.box.center().x());
        right = std::max(right, l.box.center().x());
      } else {
        top = std::min(top, l.box.center().y());
        bottom = std::max(bottom, l.box.center().y());
      }
    }
    EXPECT_LT(left, 84 + (plot->width() - 100) / 4.0) << size.width();
    EXPECT_GT(right, 84 + (plot->width() - 100) * 3 / 4.0) << size.width();
    EXPECT_LT(top, 28 + (plot->height() - 40) / 4.0) << size.width();
    EXPECT_GT(bottom, 28 + (plot->height() - 40) * 3 / 4.0) << size.width();
  }
}

}  // namespace
}  // namespace veltaro::test
