// The evidence behind the map cells in the window: tooltips with the record
// counts, the coverage window from the corner menu, thinly backed cells faded.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPushButton>

#include "gui/coverage_plot.h"
#include "gui/coverage_window.h"
#include "gui/map_table_model.h"
#include "gui/map_view.h"
#include "gui/output_menu.h"
#include "gui_fixture.h"

namespace veltaro::test {
namespace {

class EvidenceTest : public GuiTest {
 protected:
  void run_method0() {
    GuiTest::run_method0();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  }
  QModelIndex cell(int map, int col, int row) { return main().map_view(map)->model()->index(row - 1, col - 1); }
  // The fill of a body cell of the change map, read from a grab of the view.
  QColor kor_fill(int col, int row) {
    MapView* view = main().map_view(0);
    main().page_control()->setCurrentIndex(2);
    QApplication::processEvents();
    const QImage shot = view->viewport()->grab().toImage();
    const QRect r = view->visualRect(cell(0, col, row));
    const qreal dpr = shot.devicePixelRatio();
    return shot.pixelColor(QPoint(int((r.left() + 4) * dpr), int((r.top() + 3) * dpr)));
  }
};

TEST_F(EvidenceTest, TooltipsGiveTheCountsOrTheEmptyWindow) {
  run_method0();
  // [6, 1] (2,0 ms, 3000 rpm) holds 50,00; the same counts show on all three maps.
  for (int map = 0; map < 3; ++map)
    EXPECT_EQ(cell(map, 6, 1).data(Qt::ToolTipRole).toString(), "Записей на бензине: 1; на газе: 1") << map;
  EXPECT_EQ(cell(0, 1, 1).data(Qt::DisplayRole).toString(), "-");
  EXPECT_EQ(cell(0, 1, 1).data(Qt::ToolTipRole).toString(), "Нет записей в окне 1,95…2,05 мс × 400…600 об/мин");
}

TEST_F(EvidenceTest, CoverageWindowOpensFromTheCornerMenuWithTheRunsRecords) {
  run_method0();
  main().output_menu()->em_coverage->trigger();
  CoverageWindow* coverage = main().coverage_window();
  ASSERT_NE(coverage, nullptr);
  EXPECT_TRUE(coverage->isVisible());
  EXPECT_EQ(coverage->windowTitle(), "Покрытие данных");
  QApplication::processEvents();
  const QImage shot = coverage->plot()->grab().toImage();
  const QColor petrol = CoveragePlot::group_colour(group_benz);
  int dots = 0;  // pixels of petrol records: reddish, far from the bands' tints
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      dots += c.red() - c.green() > 60 && c.red() - c.blue() > 80;
    }
  EXPECT_GE(dots, 10);
  EXPECT_LT(petrol.green(), petrol.red());
  EXPECT_TRUE(coverage->summary()->text().contains("<b>Бензин</b>")) << coverage->summary()->text().toStdString();
}

TEST_F(EvidenceTest, FadingIsOffFirstAndWashesOutThinlyBackedValues) {
  run_method0();
  EXPECT_FALSE(main().output_menu()->em_fade->isChecked());
  EXPECT_EQ(kor_fill(6, 1), QColor(255, 195, 127));  // 50,00 on one record each
  main().output_menu()->em_fade->trigger();
  EXPECT_TRUE(main().cell_fade().on);
  EXPECT_EQ(kor_fill(6, 1), QColor(255, 235, 213));
  EXPECT_EQ(cell(0, 6, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(150, 150, 150));
  main().cell_fade().threshold = 1;  // one record is now enough
  main().refresh_views();
  EXPECT_EQ(kor_fill(6, 1), QColor(255, 195, 127));
  main().output_menu()->em_fade->trigger();
  EXPECT_FALSE(main().cell_fade().on);
}

// An engine controller that logged no correction behind a value: the cell is
// hatched and its tooltip says why the value proves nothing; the value stays.
TEST_F(EvidenceTest, CellsOfZeroTrimsAloneAreHatchedAndExplained) {
  start();
  find<QComboBox>("alg_select")->setCurrentIndex(2);
  files_to_open = {QString::fromStdString(dir.write(
      "pull.csv", "RPM;Fuel PW;STFT;LTFT\n1000;2.5;0;0\n1000;2.5;0;0\n2000;3.0;4;1\n2000;3.0;6;1\n"))};
  find<QPushButton>("file_button")->click();
  find<QPushButton>("go_button")->click();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  // 1000 rpm is column 2, 2,5 ms row 2; 2000 rpm column 4, 3,0 ms row 3.
  EXPECT_EQ(cell(0, 2, 2).data(Qt::DisplayRole).toString(), "0,00");
  EXPECT_TRUE(cell(0, 2, 2).data(MapTableModel::ZeroTrimsRole).toBool());
  EXPECT_TRUE(cell(0, 2, 2).data(Qt::ToolTipRole).toString().contains("не вносил здесь коррекцию"));
  EXPECT_FALSE(cell(0, 4, 3).data(MapTableModel::ZeroTrimsRole).toBool());
}

}  // namespace
}  // namespace veltaro::test
