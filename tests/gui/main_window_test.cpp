// The main window over the working fields: start-up, controls per method,
// layout, the file list, dropped files and the settings kept between starts.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <filesystem>

#include "gui/log_pane.h"
#include "gui/recent_logs.h"
#include "gui_fixture.h"

namespace veltaro::test {
namespace {

// Tests that drive the real widgets and check both what the window shows and what lands in
// `state->fields`, so that a control and its working field cannot drift apart. A test first sets
// `files_to_open`, then clicks `file_button` or presses Insert; the recorder answers the dialog
// and the paths go on to the file list or to the slots of the chosen method. The window tests call
// `start()` before `main()` or `find()`, as both reach through `windows`. Tests of a restart call
// `stop()` and `start()` again in the same temporary folder, where the settings file has stayed.
QString text_of(QLineEdit* edit) { return edit->text(); }

TEST_F(GuiTest, FirstStartWithoutSettingsShowsTheInitialFields) {
  start();
  // The relative path works because the fixture makes the temporary folder the current one.
  // Starting alone must not write a settings file.
  EXPECT_FALSE(std::filesystem::exists("veltaro.bcfg"));
  auto* pages = find<QTabWidget>("PageControl1");
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->currentIndex(), 0);
  const QStringList captions{"Настройки", "Настройки данных", "Карта изменений", "Карта бензина", "Карта газа"};
  ASSERT_EQ(pages->count(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pages->tabText(i), captions[i]);

  EXPECT_EQ(find<QComboBox>("alg_select")->currentIndex(), 0);
  EXPECT_EQ(find<QComboBox>("alg_select")->currentText(), "среднему времени впрыска (оригинальный макрос)");
  EXPECT_EQ(find<QComboBox>("s_vprysk")->currentText(), "2-10 шаг 0,5");
  auto* points = find<QPlainTextEdit>("l_vprysk");
  const QStringList lines = points->toPlainText().split('\n');
  // 2 to 10 in steps of 0,5 gives (10 - 2) / 0,5 + 1 = 17 points, both ends included.
  ASSERT_EQ(lines.size(), 17);
  EXPECT_EQ(lines.front(), "2,0");
  EXPECT_EQ(lines[1], "2,5");
  EXPECT_EQ(lines.back(), "10,0");
  EXPECT_TRUE(points->isReadOnly());

  const std::pair<const char*, const char*> edits[] = {
      {"ob_min", "500"},     {"ob_max", "4500"},     {"ob_step", "500"},
      {"dm_vprysk", "0,05"}, {"dp_vprysk", "0,05"},  {"dm_oboroty", "100"},
      {"dp_oboroty", "100"}, {"dm_map", "0,01"},     {"dp_map", "0,01"}};
  for (auto [name, text] : edits) EXPECT_EQ(text_of(find<QLineEdit>(name)), text) << name;

  EXPECT_EQ(find<QListWidget>("files_list")->count(), 0);
  EXPECT_EQ(main().map_view(0)->corner()->text(), "[Меню]");
  EXPECT_EQ(main().log_pane()->toPlainText(), VERSION_LINE);
  // One block means the version line is not followed by an empty line.
  EXPECT_EQ(main().log_pane()->blockCount(), 1);
  EXPECT_EQ(find<QPushButton>("go_button")->text(), "СТАРТ");
  EXPECT_EQ(main().windowTitle(), "Настройка карты ГБО 4 поколения");
  // The about box and the fill dialog exist from the start, but stay hidden until they are asked
  // for.
  EXPECT_FALSE(windows->about_form.isVisible());
  EXPECT_FALSE(windows->zvv_form.isVisible());
}

// What one method shows and enables. The flags from `files_list` to `sync_fields` mean "not
// hidden", the last two mean "enabled". The test values fill the fields by position, so a change
// of order here must be made there too.
struct MethodCase {
  int method;
  bool files_list, file_cont, file_gas, graph, sync_fields, column_choice, map_deltas;
};

// `WithParamInterface` adds only the parameter. `TestWithParam` would bring in a second
// `::testing::Test` base beside the one `GuiTest` already has.
class MethodControlsTest : public GuiTest, public ::testing::WithParamInterface<MethodCase> {};

TEST_P(MethodControlsTest, ShowsAndEnablesTheControlsOfTheMethod) {
  const MethodCase c = GetParam();
  start();
  // The log is listed under method 0, before the switch, so that the end of the test can prove
  // that hiding the list did not empty it.
  files_to_open = {QString::fromStdString(fixture("run/trip_a.csv"))};
  find<QPushButton>("file_button")->click();  // method 0: listed
  find<QComboBox>("alg_select")->setCurrentIndex(c.method);
  EXPECT_EQ(state->fields.alg_select.index, c.method);
  // `isHidden()` reads the widget's own flag. `isVisible()` would also be false for a control on a
  // page that is not the current tab, whatever the method.
  EXPECT_EQ(!find<QWidget>("files_list")->isHidden(), c.files_list);
  EXPECT_EQ(!find<QWidget>("file_cont")->isHidden(), c.file_cont);
  EXPECT_EQ(!find<QWidget>("file_gas")->isHidden(), c.file_gas);
  EXPECT_EQ(!find<QWidget>("graph_group")->isHidden(), c.graph);
  for (const char* name : {"Label15", "ds_k_text", "Label16", "ds_b_text"})
    EXPECT_EQ(!find<QWidget>(name)->isHidden(), c.sync_fields) << name;
  for (const char* name : {"cs_giri", "cs_benz", "cs_sft", "cs_lft", "cs_splitter"})
    EXPECT_EQ(find<QWidget>(name)->isEnabled(), c.column_choice) << name;
  EXPECT_TRUE(find<QWidget>("dm_vprysk")->isEnabled());
  EXPECT_TRUE(find<QWidget>("dp_vprysk")->isEnabled());
  // Only method 0 has the map deltas enabled, while the `vprysk` deltas above stay enabled for all
  // four methods.
  EXPECT_EQ(find<QWidget>("dm_map")->isEnabled(), c.map_deltas);
  EXPECT_EQ(find<QWidget>("dp_map")->isEnabled(), c.map_deltas);
  EXPECT_TRUE(find<QWidget>("cs_charset")->isEnabled());

  // Back to method 0: the list shows its entries unchanged.
  find<QComboBox>("alg_select")->setCurrentIndex(0);
  EXPECT_FALSE(find<QWidget>("files_list")->isHidden());
  EXPECT_EQ(find<QListWidget>("files_list")->count(), 1);
  EXPECT_TRUE(find<QWidget>("dm_map")->isEnabled());
}

// Method 3, for example, hides the list, shows both file slots, the graph group and the K and B
// fields, and disables the column lists and the map deltas.
INSTANTIATE_TEST_SUITE_P(Methods, MethodControlsTest,
                         ::testing::Values(MethodCase{0, true, false, false, false, false, false, true},
                                           MethodCase{1, true, false, false, false, false, false, false},
                                           MethodCase{2, false, true, false, false, false, true, false},
                                           MethodCase{3, false, true, true, true, true, false, false}));

// The two heights add up to one less than the client height: 775 + 224 = 999 for 1000, and 446 +
// 128 = 574 for 575. The function is static, so no window is needed.
TEST(FormHeights, PageControlTakesThreeQuartersTheLogTheRestLessOne) {
  const struct {
    int client, pages, log;
  } cases[] = {{1000, 775, 224}, {575, 446, 128}, {660, 511, 148}};
  for (auto c : cases) {
    EXPECT_EQ(MainWindow::form_heights(c.client), std::make_pair(c.pages, c.log)) << c.client;
  }
}

TEST_F(GuiTest, ResizingLaysOutPagesAndLogAndKeepsTheMinimumSize) {
  start();
  EXPECT_EQ(main().minimumSize(), QSize(800, 575));
  for (auto [height, pages, log] : {std::tuple{1000, 775, 224}, std::tuple{575, 446, 128}}) {
    main().resize(900, height);
    // Lets pending resize and layout events run before the heights are measured.
    QApplication::processEvents();
    EXPECT_EQ(main().page_control()->height(), pages);
    EXPECT_EQ(main().log_pane()->height(), log);
    // `bottom()` is the last row inside the rectangle, so for a height of 1000 it is 999. A log
    // 224 high then starts at row 776.
    EXPECT_EQ(main().log_pane()->geometry().bottom(), height - 1);
  }
  // Qt holds a resize to the minimum size, so 700 x 500 becomes 800 x 575.
  main().resize(700, 500);
  EXPECT_EQ(main().size(), QSize(800, 575));
}

TEST_F(GuiTest, DeleteAndInsertKeysOnTheFileList) {
  start();
  auto* list = find<QListWidget>("files_list");
  files_to_open = {QString::fromStdString(fixture("run/trip_a.csv")),
                   QString::fromStdString(fixture("run/trip_b.txt"))};
  QTest::keyClick(list, Qt::Key_Insert);
  EXPECT_EQ(open_dialogs, 1);
  ASSERT_EQ(list->count(), 2);

  QTest::keyClick(list, Qt::Key_Delete);  // nothing selected: nothing happens
  EXPECT_EQ(list->count(), 2);

  list->setCurrentRow(0);
  QTest::keyClick(list, Qt::Key_Delete);
  ASSERT_EQ(list->count(), 1);
  // Row 0 was `trip_a.csv`, so `trip_b.txt` must remain in the working field as well as in the
  // widget.
  EXPECT_EQ(state->fields.files_list.items, std::vector<std::string>{fixture("run/trip_b.txt")});

  // "Очистить" of the list's menu does what the button does, K and B included.
  find<QLineEdit>("ds_k_text")->setText("2");
  // `setText` does not emit `textEdited`, as typing does. Writing the field here keeps the test
  // independent of the signal the window listens to.
  state->fields.ds_k_text = "2";
  QAction* clear = main().file_list_menu()->findChild<QAction*>("flm_clear");
  ASSERT_NE(clear, nullptr);
  // Triggering the action runs the command without opening the menu.
  clear->trigger();
  EXPECT_EQ(list->count(), 0);
  EXPECT_EQ(find<QLineEdit>("ds_k_text")->text(), "1");

  // Ctrl+Z brings the list and K back, once.
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(state->fields.files_list.items, std::vector<std::string>{fixture("run/trip_b.txt")});
  EXPECT_EQ(state->fields.ds_k_text, "2");
  // After a clearing and a new file, there is nothing to undo.
  find<QPushButton>("clear_button")->click();
  // Taking a new file must drop the remembered list. Otherwise Ctrl+Z would bring `trip_b.txt`
  // back in place of the file just added.
  files_to_open = {QString::fromStdString(fixture("run/trip_a.csv"))};
  QTest::keyClick(list, Qt::Key_Insert);
  QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(state->fields.files_list.items, std::vector<std::string>{fixture("run/trip_a.csv")});
}

TEST_F(GuiTest, ExaminedEngineControllerLogFillsTheColumnLists) {
  start();
  find<QComboBox>("alg_select")->setCurrentIndex(2);
  // Two files are chosen, but method 2 has one slot, and the first of them must fill it.
  files_to_open = {QString::fromStdString(fixture("cli/ecu_trims.csv")),
                   QString::fromStdString(fixture("run/trip_a.csv"))};
  find<QPushButton>("file_button")->click();
  EXPECT_EQ(find<QLabel>("file_cont")->text().toStdString(), fixture("cli/ecu_trims.csv"));
  auto* giri = find<QComboBox>("cs_giri");
  EXPECT_EQ(giri->count(), 5);
  // The trailing space belongs to the expected column name, here and in "LTFT " below.
  EXPECT_EQ(giri->currentText(), "RPM ");
  // Item 0 of this list switches the column off, so the log's columns start at index 1.
  EXPECT_EQ(find<QComboBox>("cs_lft")->itemText(0), "Отключено");
  EXPECT_EQ(find<QComboBox>("cs_lft")->currentText(), "LTFT ");
  // A column chosen by hand is what the loader reads.
  find<QComboBox>("cs_benz")->setCurrentIndex(0);
  EXPECT_EQ(state->fields.cs_benz.index, 0);
}

TEST_F(GuiTest, DroppedFilesAreTakenLikeChosenFiles) {
  start();
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(fixture("run/trip_a.csv"))),
                QUrl::fromLocalFile(QString::fromStdString(dir.file("missing.csv")))});
  // `sendEvent` delivers at once, so the accepted flag can be read on the next line. In a real
  // drag, a window that does not accept the enter event gets no drop.
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&main(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&main(), &drop);
  // A file that does not exist is not listed, as from the open dialog.
  auto* list = find<QListWidget>("files_list");
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text().toStdString(), fixture("run/trip_a.csv"));
}

TEST_F(GuiTest, ManualPresetMakesThePointsEditableAndShowsTheFillDialog) {
  start();
  auto* points = find<QPlainTextEdit>("l_vprysk");
  // Entry 0 is the manual one. A first start stands on another entry, so this is a real change and
  // the window reacts to it.
  find<QComboBox>("s_vprysk")->setCurrentIndex(0);
  EXPECT_FALSE(points->isReadOnly());
  EXPECT_TRUE(windows->zvv_form.isVisible());

  // Typed points go into the working field.
  points->setPlainText("3\n4");
  EXPECT_EQ(state->fields.l_vprysk.lines, (std::vector<std::string>{"3", "4"}));

  // The fill dialog's button refills the list in the window.
  auto* fill = windows->zvv_form.findChild<QPushButton*>("Button1");
  ASSERT_NE(fill, nullptr);
  fill->click();
  // The refill replaces the two typed points, so the first line is no longer "3".
  EXPECT_EQ(points->toPlainText().split('\n').front(), "2,0");
  EXPECT_GT(points->toPlainText().split('\n').size(), 2);

  find<QComboBox>("s_vprysk")->setCurrentIndex(1);
  EXPECT_TRUE(points->isReadOnly());
  EXPECT_EQ(points->toPlainText().split('\n').size(), 12);
}

TEST_F(GuiTest, SettingsAreSavedOnCloseAndRestoredAtTheNextStart) {
  start();
  auto* ob_max = find<QLineEdit>("ob_max");
  // Without the selection the typed digits would be added to the "4500" already there instead of
  // replacing it.
  ob_max->selectAll();
  QTest::keyClicks(ob_max, "5000");
  EXPECT_EQ(state->fields.ob_max, "5000");
  files_to_open = {QString::fromStdString(fixture("run/trip_a.csv"))};
  find<QPushButton>("file_button")->click();
  find<QComboBox>("alg_select")->setCurrentIndex(1);
  main().move(40, 30);
  stop();
  ASSERT_TRUE(std::filesystem::exists(dir.path() / "veltaro.bcfg"));

  // A fresh `State` between the two starts ensures that the values checked below come from the
  // settings file and not from memory. It is replaced only after `stop()`, when the windows over
  // the old one are gone.
  state = std::make_unique<State>();
  start();
  EXPECT_EQ(find<QLineEdit>("ob_max")->text(), "5000");
  EXPECT_EQ(find<QComboBox>("alg_select")->currentIndex(), 1);
  // The restored method must also set its controls, not just the index: method 1 disables the map
  // deltas.
  EXPECT_FALSE(find<QWidget>("dm_map")->isEnabled());
  ASSERT_EQ(find<QListWidget>("files_list")->count(), 1);
  EXPECT_EQ(main().pos(), QPoint(40, 30));
  // The saved change map: headers of the silent axis set-up, with 5000 rpm last.
  EXPECT_EQ(state->fields.change_table.col_count(), 11);
  // 500 to 5000 in steps of 500 makes ten speeds, and the corner column makes eleven. The model
  // leaves the corner column out of its sections, so section 9 is 500 + 9 * 500 = 5000.
  EXPECT_EQ(main().map_view(0)->model()->headerData(9, Qt::Horizontal).toString(), "5000");
}

}  // namespace
TEST_F(GuiTest, TheLastLogsOpenedAreOfferedOnTheOpenButton) {
  start();
  // A log (only logs are kept) that is deleted after it was opened.
  const std::string gone = dir.write("уехал.csv", read_file(fixture("run/trip_a.csv")));
  // Files chosen together keep their order in the menu, so the deleted log is entry 0 and
  // `trip_a.csv` entry 1.
  files_to_open = {QString::fromStdString(gone), QString::fromStdString(fixture("run/trip_a.csv"))};
  find<QPushButton>("file_button")->click();
  std::filesystem::remove(gone);
  auto* recent = main().findChild<RecentLogs*>();
  ASSERT_NE(recent, nullptr);
  ASSERT_EQ(recent->paths().size(), 2);
  QMenu* menu = recent->menu();
  ASSERT_EQ(menu->actions().size(), 2);
  EXPECT_TRUE(menu->actions()[0]->text().endsWith("уехал.csv"));
  EXPECT_FALSE(menu->actions()[0]->isEnabled()) << "a log that is gone is greyed";
  EXPECT_TRUE(menu->actions()[1]->isEnabled());

  // Kept across starts, newest first, 8 at most, without repeats.
  stop();
  start();
  // The earlier pointer died with the closed window, so the object is looked up again.
  recent = main().findChild<RecentLogs*>();
  // Nine files added one by one, the two from before and `trip_b.txt` make twelve, enough to push
  // the oldest out.
  for (int k = 0; k < 9; ++k) recent->add({QString::fromStdString(dir.write("t" + std::to_string(k) + ".csv", "x"))});
  recent->add({QString::fromStdString(fixture("run/trip_b.txt"))});
  const QStringList kept = recent->paths();
  ASSERT_EQ(kept.size(), RecentLogs::kKept);
  EXPECT_TRUE(kept.front().endsWith("trip_b.txt"));
  EXPECT_EQ(kept.count(kept.front()), 1);

  // Choosing one takes it as the dialog's choice is taken.
  find<QPushButton>("clear_button")->click();
  // The file list was cleared just before, so the chosen log must be its only entry.
  recent->menu()->actions().front()->trigger();
  EXPECT_EQ(state->fields.files_list.items, std::vector<std::string>{fixture("run/trip_b.txt")});
}

}  // namespace veltaro::test
