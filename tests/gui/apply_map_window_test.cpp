// "Применить к карте контроллера…": the window that applies the change map of
// the last run to a pasted controller's map. The run of the fixture logs leaves
// +50,00 at 2,0 ms x 3000 rpm (1 gas record), +10,00 at 2,5 ms x 1000 rpm
// (2 records), +12,50 at 4,0 ms x 2000 rpm (1 record) and "-" elsewhere.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "gui/apply_map_model.h"
#include "gui/apply_map_window.h"
#include "gui/output_menu.h"
#include "gui_fixture.h"
#include "output/cell_colour.h"

namespace veltaro::test {
namespace {

// As the controller's software copies it: TAB between fields, CR LF lines.
const std::string kMap =
    "мс\\об\t1000\t2000\t3000\r\n"
    "2,0\t1,00\t1,00\t1,00\r\n"
    "2,5\t1,00\t1,00\t1,00\r\n"
    "4,0\t1,50\t1,50\t1,50\r\n";

// Wraps an argument in single quotes for the POSIX shell behind std::system. A quote inside is
// written as '\'', which closes the string, adds an escaped quote and opens it again: a'b becomes
// 'a'\''b'. Spaces and Cyrillic letters in temporary paths pass through unchanged.
std::string quoted(const std::string& arg) {
  std::string q = "'";
  for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Drives the window the way a user does: the menu action opens it, Ctrl+V fills it, and the
// results are read back from its tables. Each test starts its own run first, because the action is
// disabled until a run has completed.
class ApplyMapTest : public GuiTest {
 protected:
  ApplyMapWindow* open_window() {
    // Triggering the action leaves the window to be fetched from the main window, and that pointer
    // may be null, so callers assert on it before use.
    main().output_menu()->em_apply->trigger();
    ApplyMapWindow* w = main().apply_map_window();
    if (w) QApplication::processEvents();
    return w;
  }
  // The fixture's changes stand on 1 and 2 records: below the default minimum.
  ApplyMapWindow* open_window_all_cells() {
    ApplyMapWindow* w = open_window();
    if (w) w->min_records()->setValue(0);
    return w;
  }
  // Pastes by the real key, so the field's own handling of Ctrl+V is tested too. The clipboard is
  // overwritten on the way, and a test that reads it afterwards must copy something first.
  void paste(ApplyMapWindow* w, const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    w->paste_area()->setFocus();
    QTest::keyClick(w->paste_area(), Qt::Key_V, Qt::ControlModifier);
  }
  // Rows are injection times and columns are rpm, both counted from 0 without the headers: for
  // kMap, row 0 and column 2 is the point 2,0 ms x 3000 rpm.
  QModelIndex at(ApplyMapWindow* w, int kind, int row, int col) {
    return w->table(kind)->model()->index(row, col);
  }
};

TEST_F(ApplyMapTest, TheMenuItemFollowsTheOthersAndWaitsForACompletedRun) {
  start();
  OutputMenu* menu = main().output_menu();
  const QList<QAction*> actions = menu->actions();
  ASSERT_FALSE(actions.isEmpty());
  EXPECT_EQ(actions.back(), menu->em_apply);
  EXPECT_GT(actions.indexOf(menu->em_apply), actions.indexOf(menu->em_fade_threshold));
  EXPECT_EQ(menu->em_apply->text(), "Применить к карте контроллера…");
  EXPECT_FALSE(menu->em_apply->isEnabled());

  GuiTest::run_method0();  // new windows over the same state
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  // The run has replaced the main window, so the menu taken before it must not be used any more
  // and is fetched again.
  menu = main().output_menu();
  EXPECT_TRUE(menu->em_apply->isEnabled());
  ApplyMapWindow* w = open_window();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->copy_button()->isEnabled()) << "nothing pasted yet";
}

TEST_F(ApplyMapTest, PasteApplyCopyGivesWhatTheCommandLineWrites) {
  GuiTest::run_method0();
  ApplyMapWindow* w = open_window_all_cells();
  ASSERT_NE(w, nullptr);
  paste(w, kMap);
  // A plain text editor hands its text back with bare LF, so the window has to keep the pasted
  // text apart from what the editor holds. Comparing with kMap shows that the CR survives.
  EXPECT_EQ(w->source(), kMap) << "the paste keeps its CR LF line ends";
  w->fraction()->setValue(0.5);
  w->limit_on()->setChecked(true);
  w->limit()->setValue(20);
  ASSERT_TRUE(w->result().ok()) << veltaro::russian(veltaro::failure_message(w->result().failure()));
  QTest::mouseClick(w->copy_button(), Qt::LeftButton);
  const std::string copied = QGuiApplication::clipboard()->text().toUtf8().toStdString();
  // 50 x 0,5 = 25, cut to 20; 10 x 0,5 = 5; 12,5 x 0,5 = 6,25 (1,50 x 1,0625 = 1,59375).
  EXPECT_EQ(copied,
            "мс\\об\t1000\t2000\t3000\r\n"
            "2,0\t1,00\t1,00\t1,20\r\n"
            "2,5\t1,05\t1,00\t1,00\r\n"
            "4,0\t1,50\t1,59\t1,50\r\n");

  // The same logs and options through veltaro-cli.
  const std::string map_path = dir.file("карта.txt");
  const std::string out_path = dir.file("новая.txt");
  dir.write("карта.txt", kMap);
  // The program gets the separator held in the state and the same three options as the window:
  // half of the change, a limit of 20 and a minimum of 0 records. The option numbers are written
  // with a point, whatever the separator is.
  std::string cmd = quoted(VELTARO_CLI) + " --decimal-separator " + quoted(std::string(1, state->decimal_separator)) +
                    " --method 0 --apply-to " + quoted(map_path) + " --apply-out " + quoted(out_path) +
                    " --apply-fraction 0.5 --apply-limit 20 --apply-min-records 0";
  for (const char* log : {"run/trip_a.csv", "run/trip_b.txt", "gui/gas_half_richer.csv"})
    cmd += " " + quoted(fixture(log));
  cmd += " >/dev/null 2>&1";
  // The output of the program is thrown away, so a failure prints the whole command for running by
  // hand. The test stops here, as there would be no file worth comparing.
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  // Both texts are compared as bytes, so a difference in line ends, rounding or the corner field
  // fails as surely as a wrong number.
  EXPECT_EQ(copied, read_file(out_path));
}

TEST_F(ApplyMapTest, TablesShowOldNewAndTheChangeWithReasons) {
  GuiTest::run_method0();
  ApplyMapWindow* w = open_window_all_cells();
  ASSERT_NE(w, nullptr);
  paste(w, kMap);
  QAbstractItemModel* change = w->table(AppliedMapModel::change_map)->model();
  // Three rows and three columns: the axis values are served as header data and do not count as
  // cells.
  ASSERT_EQ(change->rowCount(), 3);
  ASSERT_EQ(change->columnCount(), 3);
  EXPECT_EQ(change->headerData(2, Qt::Horizontal).toString(), "3000");
  EXPECT_EQ(change->headerData(1, Qt::Vertical).toString(), "2,5");
  EXPECT_EQ(at(w, AppliedMapModel::old_map, 0, 2).data().toString(), "1,00");
  EXPECT_EQ(at(w, AppliedMapModel::new_map, 0, 2).data().toString(), "1,50");
  EXPECT_EQ(at(w, AppliedMapModel::change_map, 0, 2).data().toString(), "50,00");
  // The fill runs from white to 255,135,0 at the full scale. +50 on the ±100 scale is half way:
  // green is 255 - 60 = 195 and blue is 127,5, cut to 127.
  EXPECT_EQ(at(w, AppliedMapModel::change_map, 0, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 195, 127))
      << "coloured as the change map is";
  // 2,0 ms x 1000 rpm stands on "-": no change, greyed, and the tooltip says why.
  EXPECT_EQ(at(w, AppliedMapModel::change_map, 0, 0).data().toString(), "-");
  EXPECT_EQ(at(w, AppliedMapModel::new_map, 0, 0).data().toString(), "1,00");
  // Only the presence of a text colour is checked, not its shade, so the grey may be changed
  // freely.
  EXPECT_TRUE(at(w, AppliedMapModel::new_map, 0, 0).data(Qt::ForegroundRole).isValid());
  EXPECT_TRUE(at(w, AppliedMapModel::new_map, 0, 0).data(Qt::ToolTipRole).toString().startsWith("Без изменения"));
  // The counts must cover the whole map: 3 changed and 6 without values around them make the 9
  // points.
  EXPECT_EQ(w->status()->text(), "Изменено точек: 3 из 9. Без изменения: нет значений вокруг - 6.");
  // The tooltip of a changed point names the change-map cell it came from.
  QString came_from = "Изменение +50#00 %\nИз ячеек карты изменений:\n  2#00 мс × 3000 об/мин: +50#00 %, вес 1#00";
  // The tooltip writes numbers with the separator from the state, while the tables are checked
  // with the comma of the pasted map. The # marks stand where that separator goes and appear
  // nowhere else in the text.
  came_from.replace('#', QChar(state->decimal_separator));
  EXPECT_EQ(at(w, AppliedMapModel::change_map, 0, 2).data(Qt::ToolTipRole).toString(), came_from);

  // A minimum of 2 records leaves only the +10 standing on 2 gas records.
  w->min_records()->setValue(2);
  // The status is read straight after the spin box is set, without a turn of the event loop, so an
  // option change has to be applied at once. The +50 and +12,50 stand on 1 record each and drop
  // out: 1 + 6 + 2 = 9.
  EXPECT_EQ(w->status()->text(),
            "Изменено точек: 1 из 9. Без изменения: нет значений вокруг - 6, мало записей (меньше 2) - 2.");
  // A point held back by the minimum keeps its old value, 1,00 here, although the change map has
  // +50 for it.
  EXPECT_EQ(at(w, AppliedMapModel::new_map, 0, 2).data().toString(), "1,00");
  EXPECT_EQ(at(w, AppliedMapModel::change_map, 0, 2).data(Qt::ToolTipRole).toString(),
            "Без изменения: значения вокруг этой точки стоят меньше чем на 2 записях");
}

TEST_F(ApplyMapTest, TheMinimumStartsAtTheFadingThresholdAndFollowsIt) {
  GuiTest::run_method0();
  ApplyMapWindow* w = open_window();
  ASSERT_NE(w, nullptr);
  // Read before any option is touched, so this is the starting value of the minimum.
  EXPECT_EQ(w->min_records()->value(), 3);
  paste(w, kMap);
  // With a minimum of 3 all three changes are held back, as they stand on 1 and 2 records: 0 + 6 +
  // 3 = 9.
  EXPECT_EQ(w->status()->text(),
            "Изменено точек: 0 из 9. Без изменения: нет значений вокруг - 6, мало записей (меньше 3) - 3.");
  main().cell_fade().threshold = 2;
  // Writing the threshold is a plain assignment, so the signal is sent by hand to let the open
  // window take the new value over.
  emit main().output_menu()->fadeChanged();
  EXPECT_EQ(w->min_records()->value(), 2);
  // Index 0 of the counts holds the changed points. At a minimum of 2 only the +10 on 2 records is
  // left.
  EXPECT_EQ(w->result()->counts.by_status[0], 1);
}

TEST_F(ApplyMapTest, ATransposedMapSaysSoAndKeepsItsOrientation) {
  GuiTest::run_method0();
  ApplyMapWindow* w = open_window_all_cells();
  ASSERT_NE(w, nullptr);
  paste(w,
        "об\\мс\t2,0\t2,5\t4,0\r\n"
        "1000\t1,00\t1,00\t1,50\r\n"
        "2000\t1,00\t1,00\t1,50\r\n"
        "3000\t1,00\t1,00\t1,50\r\n");
  ASSERT_TRUE(w->result().ok()) << veltaro::russian(veltaro::failure_message(w->result().failure()));
  EXPECT_TRUE(w->status()->text().startsWith("Карта прочитана повёрнутой")) << w->status()->text().toStdString();
  // The result keeps rpm down and time across, so the changes land mirrored: +10 in row 1000 under
  // 2,5 gives 1,10, +12,50 in row 2000 under 4,0 gives 1,50 x 1,125 = 1,6875, written 1,69, and
  // +50 in row 3000 under 2,0 gives 1,50.
  EXPECT_EQ(w->result()->text,
            "об\\мс\t2,0\t2,5\t4,0\r\n"
            "1000\t1,00\t1,10\t1,50\r\n"
            "2000\t1,00\t1,00\t1,69\r\n"
            "3000\t1,50\t1,00\t1,50\r\n");
}

TEST_F(ApplyMapTest, AMapItCannotUseIsRefusedWithItsMessage) {
  GuiTest::run_method0();
  ApplyMapWindow* w = open_window();
  ASSERT_NE(w, nullptr);
  // Two rpm columns but a single injection time: the map is refused for having fewer than two time
  // rows.
  paste(w, "мс\\об;1000;2000\n2,0;1,00;1,00\n");
  EXPECT_EQ(w->status()->text(), "Карта контроллера: меньше двух строк с точками времени впрыска.");
  EXPECT_FALSE(w->copy_button()->isEnabled());
  EXPECT_FALSE(w->save_button()->isEnabled());
  EXPECT_EQ(w->table(AppliedMapModel::new_map)->model()->rowCount(), 0);
}

TEST_F(ApplyMapTest, OpensAndSavesFilesByteForByte) {
  GuiTest::run_method0();
  ApplyMapWindow* w = open_window_all_cells();
  ASSERT_NE(w, nullptr);
  // Not UTF-8: a corner field in Windows-1251 ("мс") stays as it was in the file.
  const std::string cp1251 = std::string("\xEC\xF1") + kMap.substr(kMap.find('\t'));
  const std::string in_path = dir.file("старая.csv");
  dir.write("старая.csv", cp1251);
  // The hook takes the place of the file dialog. It holds the local path by reference, so it must
  // not be called after the test has ended.
  w->open_file = [&](QWidget*) { return QString::fromStdString(in_path); };
  w->findChild<QPushButton*>("apply_open")->click();
  ASSERT_TRUE(w->result().ok()) << veltaro::russian(veltaro::failure_message(w->result().failure()));

  const std::string out_path = dir.file("новая.csv");
  w->save_file = [&](QWidget*) { return QString::fromStdString(out_path); };
  w->save_button()->click();
  const std::string saved = read_file(out_path);
  // EC F1 is not valid UTF-8. Decoding the file and encoding it again would replace these bytes,
  // so the corner has to be carried through untouched.
  EXPECT_EQ(saved.substr(0, 2), "\xEC\xF1");
  // Fraction and limit are at their starting values, the whole change and no limit, so +50 arrives
  // in full: 1,00 becomes 1,50.
  EXPECT_EQ(saved.substr(2), "\t1000\t2000\t3000\r\n"
                             "2,0\t1,00\t1,00\t1,50\r\n"
                             "2,5\t1,10\t1,00\t1,00\r\n"
                             "4,0\t1,50\t1,69\t1,50\r\n");

  // An existing file is overwritten only when the user says so.
  overwrite = false;
  dir.write("новая.csv", "x");
  w->save_button()->click();
  // The count covers both saves: the first one wrote a file that did not exist yet and asked
  // nothing, the second asked once and, on a refusal, left the "x" alone.
  EXPECT_EQ(overwrite_questions, 1);
  EXPECT_EQ(read_file(out_path), "x");

  w->open_file = [&](QWidget*) { return QString::fromStdString(dir.file("нет такой.csv")); };
  w->findChild<QPushButton*>("apply_open")->click();
  // The count is asserted because the next line reads the first error.
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].startsWith("Не удалось прочитать файл ")) << errors[0].toStdString();
}

TEST_F(ApplyMapTest, EscapeAndTheCloseButtonCloseTheWindow) {
  GuiTest::run_method0();
  ApplyMapWindow* w = open_window();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->close_button()->text(), "Закрыть");
  w->close_button()->click();
  EXPECT_FALSE(w->isVisible());
  w = open_window();
  ASSERT_TRUE(w->isVisible());
  w->activateWindow();
  // The key goes to a spin box and not to the window itself, so Escape has to get past the focused
  // control to close it.
  QTest::keyClick(w->min_records(), Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
}

TEST_F(ApplyMapTest, AnEditInPlaceIsAppliedAfterAPauseWithItsLineEnds) {
  GuiTest::run_method0();
  ApplyMapWindow* w = open_window_all_cells();
  ASSERT_NE(w, nullptr);
  paste(w, kMap);
  QTextCursor cursor = w->paste_area()->textCursor();
  cursor.movePosition(QTextCursor::End);
  // kMap ends with CR LF, which gives the editor an empty last block. One block back puts the
  // cursor at the start of the 4,0 line.
  cursor.movePosition(QTextCursor::PreviousBlock);  // past the empty line after the last CR LF
  w->paste_area()->setTextCursor(cursor);
  w->paste_area()->setFocus();
  // The last line's point 4,0 becomes 4,5: typed, not yet applied.
  for (int k = 0; k < 3; ++k) QTest::keyClick(w->paste_area(), Qt::Key_Delete);
  QTest::keyClicks(w->paste_area(), "4,5");
  EXPECT_TRUE(w->edit_timer()->isActive());
  // While the pause runs, the source is still the old text, so a half-typed number is never
  // applied in between.
  EXPECT_EQ(w->source(), kMap);
  EXPECT_GE(w->edit_timer()->interval(), 200);
  EXPECT_LE(w->edit_timer()->interval(), 500);
  // Waits in a running event loop, without which the timer could not fire. The 2000 ms leave ample
  // room above the longest allowed pause of 500.
  QTRY_VERIFY_WITH_TIMEOUT(!w->edit_timer()->isActive(), 2000);
  // The editor knows only LF, so the CR LF of the pasted map has to be put back when the edit is
  // taken over.
  EXPECT_EQ(w->source(),
            "мс\\об\t1000\t2000\t3000\r\n"
            "2,0\t1,00\t1,00\t1,00\r\n"
            "2,5\t1,00\t1,00\t1,00\r\n"
            "4,5\t1,50\t1,50\t1,50\r\n");
  ASSERT_TRUE(w->result().ok()) << veltaro::russian(veltaro::failure_message(w->result().failure()));
  // 4,5 has an exact binary form, so comparing doubles for equality holds here.
  EXPECT_EQ(w->result()->map.times.back(), 4.5);
}

TEST_F(ApplyMapTest, CopyAndSaveConfirmAndAnEmptyFileIsNamed) {
  GuiTest::run_method0();
  ApplyMapWindow* w = open_window();
  ASSERT_NE(w, nullptr);
  paste(w, kMap);
  w->copy_button()->click();
  EXPECT_TRUE(w->status()->text().endsWith("Новая карта скопирована в буфер обмена.")) << w->status()->text().toStdString();
  const std::string out_path = dir.file("сохранённая.csv");
  w->save_file = [&](QWidget*) { return QString::fromStdString(out_path); };
  w->save_button()->click();
  EXPECT_TRUE(w->status()->text().contains("Новая карта сохранена: ")) << w->status()->text().toStdString();

  // A file with nothing but a line end counts as empty, even though it is not zero bytes long.
  dir.write("пустая.csv", "\r\n");
  w->open_file = [&](QWidget*) { return QString::fromStdString(dir.file("пустая.csv")); };
  w->findChild<QPushButton*>("apply_open")->click();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].startsWith("Файл карты пуст: ")) << errors[0].toStdString();
  EXPECT_EQ(w->source(), kMap) << "the map shown stays";
}

TEST_F(ApplyMapTest, TheOptionsAndTheLastPathOutliveTheWindow) {
  GuiTest::run_method0();
  ApplyMapWindow* w = open_window();
  ASSERT_NE(w, nullptr);
  w->fraction()->setValue(0.5);
  w->limit_on()->setChecked(true);
  w->limit()->setValue(7);
  // All four options now differ from their starting values of 1, off, 10 and 3, so a window that
  // restored nothing would be noticed.
  w->min_records()->setValue(5);
  const std::string path = dir.write("карта.csv", kMap);
  w->open_file = [&](QWidget*) { return QString::fromStdString(path); };
  w->findChild<QPushButton*>("apply_open")->click();

  // The first window is still open when the second is built, so the options have to be stored as
  // they change and not on closing.
  ApplyMapWindow again(*state);
  EXPECT_TRUE(again.options_restored());
  EXPECT_DOUBLE_EQ(again.fraction()->value(), 0.5);
  EXPECT_TRUE(again.limit_on()->isChecked());
  EXPECT_DOUBLE_EQ(again.limit()->value(), 7);
  EXPECT_EQ(again.min_records()->value(), 5);
  EXPECT_EQ(again.last_path(), QString::fromStdString(path));
}

}  // namespace
}  // namespace veltaro::test
