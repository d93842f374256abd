/*
 * Draws charts of a few and of very many points off screen, then counts pixels of an exact colour
 * in the grabbed image; the legend texts are checked without a widget.
 */
#include "gui/speed_chart.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

veltaro::Chart two_curves(int points) {
  veltaro::Chart chart;
  chart.series.resize(2);
  // Red sits in the low byte here, the reverse of Qt's own 0xRRGGBB.
  chart.series[0].colour = 0x0000FF;  // red
  chart.series[1].colour = 0xFF0000;  // blue
  for (int e = 0; e < points; ++e) {
    // A sawtooth: e = 49 gives 800 + 49 * 40 = 2760, e = 50 falls back to 800.
    chart.series[0].points.push_back({double(e), 800.0 + (e % 50) * 40});
    chart.series[1].points.push_back({double(e), 820.0 + (e % 50) * 40});
  }
  return chart;
}

int pixels_of(const QImage& image, QColor colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) ++n;
  return n;
}

// Both curves are drawn in their colours over the width, also when there are
// far more records than pixels; an empty chart is plain white.
TEST(SpeedChart, DrawsBothCurvesInTheirColours) {
  for (const int points : {2, 300, 200000}) {
    SpeedChart chart;
    chart.resize(552, 112);
    chart.show_chart(two_curves(points));
    // RGB32 has no alpha, so a pixel can equal an opaque Qt colour exactly.
    const QImage image = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(pixels_of(image, Qt::red), 100) << points;
    EXPECT_GT(pixels_of(image, Qt::blue), 100) << points;
  }
  SpeedChart empty;
  empty.resize(552, 112);
  empty.show_chart(veltaro::Chart{});
  const QImage image = empty.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Sized from the image, as a grab on a dense screen exceeds 552 by 112.
  EXPECT_EQ(pixels_of(image, Qt::white), image.width() * image.height());
}

TEST(SpeedChart, LegendNamesTheTwoLogs) {
  EXPECT_EQ(SpeedChart::legend_text(0), QStringLiteral("Контроллер двигателя"));
  EXPECT_EQ(SpeedChart::legend_text(1), QStringLiteral("Газовый контроллер"));
}

}  // namespace
