// The map tables after a run: filled, the change map coloured from the core's
// colours, copied as tab-separated text; the controls locked while it runs.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QStyle>
#include <QTimer>

#include "core/map_table.h"
#include "gui/map_table_model.h"
#include "gui/map_view.h"
#include "gui_fixture.h"

namespace veltaro::test {
namespace {

class RunTest : public GuiTest {
 protected:
  QString kor(int col, int row) { return main().map_view(0)->model()->index(row - 1, col - 1).data().toString(); }

  // Those controls of the two setup pages that change the working fields
  // which are enabled now.
  QStringList enabled_field_controls() {
    QStringList enabled;
    for (const char* name : {"alg_select", "files_list", "file_button", "clear_button", "s_vprysk", "l_vprysk",
                             "ob_min", "ob_max", "ob_step", "dm_vprysk", "dp_vprysk", "dm_oboroty", "dp_oboroty",
                             "dm_map", "dp_map", "go_button", "ds_k_text", "ds_b_text", "cs_giri", "cs_benz",
                             "cs_sft", "cs_lft", "cs_charset", "cs_splitter"})
      if (find<QWidget>(name)->isEnabled()) enabled << name;
    return enabled;
  }
};

TEST_F(RunTest, RunFillsTheTablesAndPaintsTheChangeMapCellByCell) {
  run_method0();
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(main().page_control()->currentIndex(), 2);  // the method brought the change map forward
  MapView* change_table = main().map_view(0);
  ASSERT_EQ(change_table->model()->columnCount(), 9);
  ASSERT_EQ(change_table->model()->rowCount(), 17);
  EXPECT_EQ(change_table->model()->headerData(0, Qt::Horizontal).toString(), "500");
  EXPECT_EQ(change_table->model()->headerData(16, Qt::Vertical).toString(), "10,0");
  EXPECT_EQ(kor(2, 2), "10,00");
  EXPECT_EQ(kor(6, 1), "50,00");
  EXPECT_EQ(main().map_view(1)->model()->index(1, 1).data().toString(), "0,410");
  EXPECT_FALSE(main().map_view(1)->model()->index(1, 1).data(Qt::BackgroundRole).isValid());

  QApplication::processEvents();
  const QImage shot = change_table->viewport()->grab().toImage();
  const QRect cell = change_table->visualRect(change_table->model()->index(0, 5));  // [6, 1]: 50,00
  ASSERT_TRUE(shot.rect().contains(cell));
  // A corner of the cell, clear of the centred text.
  const qreal dpr = shot.devicePixelRatio();
  const QColor fill = shot.pixelColor(QPoint(int((cell.left() + 4) * dpr), int((cell.top() + 3) * dpr)));
  EXPECT_EQ(fill, QColor(255, 195, 127));
  const QRect dash = change_table->visualRect(change_table->model()->index(0, 0));  // "-" is white
  EXPECT_EQ(shot.pixelColor(QPoint(int((dash.left() + 4) * dpr), int((dash.top() + 3) * dpr))),
            QColor(255, 255, 255));

  const QStringList log = main().log_pane()->toPlainText().split('\n');
  EXPECT_EQ(log.front(), VERSION_LINE);
  EXPECT_TRUE(log.back().startsWith("Завершение: "));
}

TEST_F(RunTest, ControlsThatChangeTheFieldsAreLockedDuringARun) {
  start();
  files_to_open = {QString::fromStdString(fixture("run/trip_a.csv"))};
  find<QPushButton>("file_button")->click();
  QStringList enabled_during_run;
  bool was_running = false;
  // A loader error inside the run raises the error box in the middle of it.
  state->fields.files_list.items.push_back(dir.file("gone.csv"));
  main().dialogs().error_box = [&](QWidget*, const QString&) {
    was_running = main().running();
    enabled_during_run = enabled_field_controls();
    main().go_buttonClick();  // a second start is refused
    main().close();           // waits for the end of the run
    EXPECT_TRUE(main().isVisible());
  };
  find<QPushButton>("go_button")->click();
  EXPECT_TRUE(was_running);
  EXPECT_TRUE(enabled_during_run.isEmpty()) << enabled_during_run.join(' ').toStdString();
  EXPECT_EQ(main().log_pane()->toPlainText().count(VERSION_LINE), 1);
  EXPECT_FALSE(main().running());
  EXPECT_TRUE(find<QWidget>("go_button")->isEnabled());
  EXPECT_TRUE(find<QWidget>("alg_select")->isEnabled());
  EXPECT_FALSE(main().isVisible());
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "veltaro.bcfg"));
}

// The engine-controller method enables the column pick lists; a run locks
// them with the rest, and the run's end gives them back.
TEST_F(RunTest, ColumnListsOfAnEngineControllerLogAreLockedDuringARun) {
  start();
  find<QComboBox>("alg_select")->setCurrentIndex(2);
  // Recognised, but too few records: the error box comes up inside the run.
  files_to_open = {QString::fromStdString(dir.write("short.csv", "TIME;RPM;FUEL PW;STFT;LTFT\n1;1000;2.50;2.0;1.0\n"
                                                                  "2;1010;2.52;4.0;0.0\n"))};
  find<QPushButton>("file_button")->click();
  const QStringList column_lists = {"cs_giri", "cs_benz", "cs_sft", "cs_lft", "cs_splitter"};
  const QStringList enabled_before = enabled_field_controls();
  for (const QString& name : column_lists) {
    EXPECT_TRUE(enabled_before.contains(name)) << name.toStdString() << " is not enabled before the run";
    if (name != "cs_splitter") {
      EXPECT_GT(find<QComboBox>(name.toLatin1().constData())->count(), 1) << name.toStdString();
    }
  }
  QStringList enabled_during_run;
  bool was_running = false;
  main().dialogs().error_box = [&](QWidget*, const QString& message) {
    errors << message;
    was_running = main().running();
    enabled_during_run = enabled_field_controls();
  };
  find<QPushButton>("go_button")->click();
  // The box names the log under the message.
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors.front().startsWith(QStringLiteral("Недостаточно данных!\nФайл: "))) << errors.front().toStdString();
  EXPECT_TRUE(was_running);
  EXPECT_TRUE(enabled_during_run.isEmpty()) << enabled_during_run.join(' ').toStdString();
  EXPECT_EQ(enabled_field_controls(), enabled_before);
}

TEST_F(RunTest, EventsAreProcessedDuringALargeRunAtMostOncePer30Ms) {
  start();
  // 255 x 255 cells, each of which asks for pending events.
  state->fields.ob_min = "100";
  state->fields.ob_max = "10000";
  state->fields.ob_step = "1";
  state->fields.l_vprysk.lines.clear();
  for (int i = 1; i <= 255; ++i) state->fields.l_vprysk.lines.push_back(std::to_string(i));
  files_to_open = {QString::fromStdString(fixture("run/trip_a.csv")),
                   QString::fromStdString(fixture("run/trip_b.txt"))};
  find<QPushButton>("file_button")->click();
  // An event waiting when the run starts is handled during it, not after it:
  // the last pump lies more than an interval back, so the run's first request pumps.
  QTest::qSleep(QtWindowPort::kPumpInterval + 5);
  bool delivered = false, delivered_during_run = false;
  QObject receiver;  // takes an event still waiting at the end with it
  QMetaObject::invokeMethod(
      &receiver,
      [&] {
        delivered = true;
        delivered_during_run = main().running();
      },
      Qt::QueuedConnection);
  const int pumps_before = main().port().pumps();
  QElapsedTimer clock;
  clock.start();
  main().go_buttonClick();
  const qint64 elapsed = clock.elapsed();
  const int pumps = main().port().pumps() - pumps_before;
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(main().map_view(0)->model()->columnCount(), 255);
  EXPECT_EQ(main().map_view(0)->model()->rowCount(), 255);
  EXPECT_LE(pumps, elapsed / QtWindowPort::kPumpInterval + 2);
  EXPECT_GE(pumps, 1);
  EXPECT_TRUE(delivered && delivered_during_run) << (delivered ? "handled only after the run" : "never handled");
}

TEST_F(RunTest, CtrlCCopiesTheSelectedCellsWithHeadersForWholeColumns) {
  run_method0();
  MapView* change_table = main().map_view(0);
  QAbstractItemModel* m = change_table->model();
  change_table->selectionModel()->select(QItemSelection(m->index(0, 0), m->index(1, 1)), QItemSelectionModel::Select);
  QTest::keyClick(change_table, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "-\t-\n-\t10,00");

  change_table->clearSelection();
  change_table->selectColumn(1);
  QTest::keyClick(change_table, Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = QApplication::clipboard()->text().split('\n');
  ASSERT_EQ(lines.size(), 18);
  EXPECT_EQ(lines[0], "\t1000");
  EXPECT_EQ(lines[1], "2,0\t-");
  EXPECT_EQ(lines[2], "2,5\t10,00");
}

TEST(MapTableModelTest, ResetsWhenTheSizeChangesAndUpdatesCellsOtherwise) {
  MapTable table(2, 2);
  MapTableModel model(table, true);
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
  table.set_size(4, 3);
  table.set_cell(1, 0, "500");
  table.set_cell(0, 1, "2,0");
  model.refresh();
  EXPECT_EQ(resets.count(), 1);
  EXPECT_EQ(model.columnCount(), 3);
  EXPECT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "500");
  EXPECT_EQ(model.headerData(0, Qt::Vertical).toString(), "2,0");

  table.set_cell(1, 1, "-50,00");
  model.refresh();
  EXPECT_EQ(resets.count(), 1);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(model.index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(127, 195, 255));
  EXPECT_FALSE(model.index(0, 1).data(Qt::BackgroundRole).isValid());  // empty cell: the table's look

  // The core shrank the table before the views heard of it: no stale cell is read.
  table.set_size(2, 2);
  EXPECT_EQ(model.index(1, 2).data().toString(), "");
}

TEST_F(RunTest, TheThreeMapsShareOneRowHeaderWidth) {
  // Flipping between the map pages leaves the grid where it was, before a
  // run (empty tables, "[Меню]" only on the change map) and after one.
  const auto aligned = [this](const char* when) {
    int width = -1, left = -1;
    for (int page = 2; page <= 4; ++page) {
      main().page_control()->setCurrentIndex(page);
      QApplication::processEvents();
      MapView* map = main().map_view(page - 2);
      const QHeaderView* rows = map->verticalHeader();
      if (width < 0) width = rows->width(), left = map->viewport()->x();
      EXPECT_EQ(rows->width(), width) << when << " page " << page;
      EXPECT_EQ(map->viewport()->x(), left) << when << " page " << page;
      // "10,0" fits with the header's margins on both sides.
      const int margin = rows->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, rows);
      EXPECT_GE(rows->width(), rows->fontMetrics().horizontalAdvance(QStringLiteral("10,0")) + 2 * margin) << when;
      for (int r = 0; r < map->model()->rowCount(); ++r) {
        const QString text = map->model()->headerData(r, Qt::Vertical).toString();
        EXPECT_GE(rows->width(), rows->fontMetrics().horizontalAdvance(text) + 2 * margin) << when << " " << r;
      }
    }
  };
  start();
  aligned("at start");
  run_method0();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  aligned("after a run");
}

}  // namespace
TEST_F(GuiTest, APageAMethodLeavesEmptySaysSo) {
  start();
  QLabel* benz = find<QLabel>("t_benzmap_empty");
  QLabel* gaz = find<QLabel>("t_gazmap_empty");
  ASSERT_NE(benz, nullptr);
  ASSERT_NE(gaz, nullptr);
  EXPECT_TRUE(benz->isHidden()) << "nothing to say before a run";
  find<QComboBox>("alg_select")->setCurrentIndex(2);
  files_to_open = {QString::fromStdString(fixture("cli/ecu_trims.csv"))};
  find<QPushButton>("file_button")->click();
  find<QPushButton>("go_button")->click();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_FALSE(benz->isHidden());
  EXPECT_FALSE(gaz->isHidden());
  EXPECT_EQ(benz->text(),
            "Выбранный метод расчёта карту бензина не заполняет: изменение - на странице \"Карта изменений\".");
  GuiTest::run_method0();
  EXPECT_TRUE(find<QLabel>("t_benzmap_empty")->isHidden()) << "method 0 fills both maps";
}

}  // namespace veltaro::test
