// "Кривая множителя": the panel that applies the change map of the last run to
// a multiplier curve. The run of the fixture logs leaves +50,00 at 2,0 ms
// (1 gas record), +10,00 at 2,5 ms (2 records), +12,50 at 4,0 ms (1 record)
// and "-" elsewhere, on rows from 2,0 ms on.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QUrl>

#include <cstdlib>

#include "gui/apply_curve_model.h"
#include "gui/apply_curve_panel.h"
#include "gui/curve_plot.h"
#include "gui_fixture.h"

namespace veltaro::test {
namespace {

// TAB and CR LF as a controller's software copies them: a point before the
// grid, points on its rows, one between two rows and one past the grid.
const std::string kCurve =
    "0\t1,65\r\n"
    "2\t1,60\r\n"
    "2,5\t1,60\r\n"
    "2,75\t1,40\r\n"
    "4\t1,60\r\n"
    "25,5\t1,21\r\n";

// Wraps an argument for the POSIX shell that std::system() starts. Nothing is special inside
// single quotes but the quote itself, so that one closes the string, adds an escaped quote and
// opens it again: a'b becomes 'a'\''b'.
std::string quoted(const std::string& arg) {
  std::string q = "'";
  for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Holds the panel under test and answers its dialogs from fields, so no modal box stops a test.
// The run state, the error list, the save path and the overwrite answer come from GuiTest.
class CurvePanelTest : public GuiTest {
 protected:
  // The panel over the state after the fixture run, its dialogs answered here.
  ApplyCurvePanel& open_panel(bool with_run = true) {
    // With a run the change map is filled and must have left no errors: tests that count errors
    // later rely on the list starting empty. Without one the windows are started but nothing is
    // calculated.
    if (with_run) {
      run_method0();
      EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    } else {
      start();
    }
    panel = std::make_unique<ApplyCurvePanel>(*state);
    // The callbacks read the fields when a dialog is asked for, not now, so a test sets the path
    // or the answer before it clicks.
    panel->open_file = [this](QWidget*) { return open_path; };
    panel->save_file = [this](QWidget*) { return save_path; };
    panel->confirm_overwrite = [this](QWidget*) {
      ++overwrite_questions;
      return overwrite;
    };
    panel->error_box = [this](QWidget*, const QString& message) { errors << message; };
    panel->resize(800, 575);
    panel->show();
    // Lets the pending show and layout events run, so that the test meets a laid-out panel.
    QApplication::processEvents();
    return *panel;
  }
  QString cell(int row, int column) const { return panel->table()->model()->index(row, column).data().toString(); }
  QStringList row_texts(int row) const {
    QStringList texts;
    for (int c = 0; c < AppliedCurveModel::column_count; ++c) texts << cell(row, c);
    return texts;
  }
  // Goes through the button as a user does. A disabled button ignores click(), and then the text
  // returned is whatever the clipboard held before.
  std::string copied() {
    panel->copy_button()->click();
    return QGuiApplication::clipboard()->text().toUtf8().toStdString();
  }

  // Must be set before the click on the open button; the panel asks for it through open_file.
  QString open_path;
  std::unique_ptr<ApplyCurvePanel> panel;
};

TEST_F(CurvePanelTest, TheTableShowsEveryPointAndTheCopyPastesBack) {
  ApplyCurvePanel& p = open_panel();
  // The default minimum is 3 records and the cells of this run stand on 1 or 2, so without this no
  // point would change.
  p.min_records()->setValue(0);
  QGuiApplication::clipboard()->setText(QString::fromStdString(kCurve));
  p.findChild<QPushButton*>("curve_paste")->click();
  ASSERT_TRUE(p.result().ok()) << veltaro::russian(veltaro::failure_message(p.result().failure()));
  ASSERT_EQ(p.table()->model()->rowCount(), 6);
  // The new multiplier is the old one times 1 + change / 100: 1,60 with +50 gives 2,40, with +10
  // gives 1,76 and with +12,50 gives 1,80. A point outside the grid keeps its multiplier and shows
  // "-" for the change and the records.
  const struct {
    int row;
    QStringList texts;  // time, old, change, new, records, note
  } rows[] = {
      {0, {"0", "1,65", "-", "1,65", "-", "вне сетки расчёта"}},
      {1, {"2", "1,60", "+50,00", "2,40", "1", ""}},
      {2, {"2,5", "1,60", "+10,00", "1,76", "2", ""}},
      // Between 2,5 and 3,0 ms: the row without a value drops out.
      {3, {"2,75", "1,40", "+10,00", "1,54", "2", ""}},
      {4, {"4", "1,60", "+12,50", "1,80", "1", ""}},
      {5, {"25,5", "1,21", "-", "1,21", "-", "вне сетки расчёта"}},
  };
  for (const auto& r : rows) EXPECT_EQ(row_texts(r.row), r.texts) << "row " << r.row;
  const QModelIndex kept = p.table()->model()->index(0, AppliedCurveModel::new_column);
  EXPECT_TRUE(kept.data(Qt::ToolTipRole).toString().startsWith("Без изменения: время впрыска вне сетки расчёта"));
  EXPECT_TRUE(kept.data(Qt::ForegroundRole).isValid()) << "a point left as it was is greyed";
  EXPECT_EQ(p.table()->model()->index(2, 0).data(Qt::ToolTipRole).toString(), "Изменение +10,00 %; записей: 2");
  EXPECT_EQ(p.status()->text(), "Изменено точек: 4 из 6. Точек без изменения, вне сетки расчёта: 2.");

  // The copy keeps the tabs, the decimal comma, the CR LF and each time as it was typed ("2", not
  // "2,00"), so it can be pasted back where the curve came from. Points left unchanged are copied
  // too.
  EXPECT_EQ(copied(),
            "0\t1,65\r\n"
            "2\t2,40\r\n"
            "2,5\t1,76\r\n"
            "2,75\t1,54\r\n"
            "4\t1,80\r\n"
            "25,5\t1,21\r\n");
  EXPECT_EQ(p.done()->text(), "Новая кривая скопирована в буфер обмена (точек: 6).");
  // The plot draws what the table says.
  ASSERT_EQ(p.plot()->new_curve().size(), 6);
  // The plot is checked in numbers, not in formatted text; index 1 is the point at 2 ms, the one
  // with +50.
  EXPECT_DOUBLE_EQ(p.plot()->old_curve()[1].y(), 1.6);
  EXPECT_DOUBLE_EQ(p.plot()->new_curve()[1].y(), 2.4);
  EXPECT_DOUBLE_EQ(p.plot()->new_curve()[5].x(), 25.5);
}

// Runs the same curve with the same options through the panel and through the command line program
// and compares the two texts byte for byte, so the two ways to apply a curve cannot drift apart.
TEST_F(CurvePanelTest, TheCopyIsWhatTheCommandLineWrites) {
  ApplyCurvePanel& p = open_panel();
  p.set_source(kCurve);
  p.fraction()->setValue(0.5);
  p.limit_on()->setChecked(true);
  p.limit()->setValue(4);
  p.min_records()->setValue(2);
  const std::string copy = copied();

  const std::string curve_path = dir.write("кривая.txt", kCurve);
  const std::string out_path = dir.file("новая.txt");
  // The program gets the decimal separator of the window's state, so both sides work under the
  // same setting. Paths are quoted because the whole command is one shell line.
  std::string cmd = quoted(VELTARO_CLI) + " --decimal-separator " + quoted(std::string(1, state->decimal_separator)) +
                    " --method 0 --apply-curve " + quoted(curve_path) + " --apply-out " + quoted(out_path) +
                    " --apply-fraction 0.5 --apply-limit 4 --apply-min-records 2";
  for (const char* log : {"run/trip_a.csv", "run/trip_b.txt", "gui/gas_half_richer.csv"})
    cmd += " " + quoted(fixture(log));
  // The program's output is dropped; the exit status tells whether it worked, and a failure prints
  // the command so that it can be run by hand.
  cmd += " >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  EXPECT_EQ(copy, read_file(out_path));
  // Each of the three pieces is 8 bytes long, 24 in all. At 2,5 ms the change is 10 * 0,5 = 5, cut
  // to 4, and 1,60 * 1,04 = 1,664 is written as 1,66. At 2 ms one record is less than the minimum
  // of 2, so 1,60 stays.
  EXPECT_EQ(copy.substr(0, 24), "0\t1,65\r\n2\t1,60\r\n2,5\t1,66") << "+50 on 1 record drops out, +5 cut to 4";
}

TEST_F(CurvePanelTest, EachOptionAppliesAtOnce) {
  ApplyCurvePanel& p = open_panel();
  // The values of a fresh panel: the whole change, at least 3 records and no limit, whose field
  // stays disabled until its box is ticked.
  EXPECT_DOUBLE_EQ(p.fraction()->value(), 1);
  EXPECT_EQ(p.min_records()->value(), 3);
  EXPECT_FALSE(p.limit()->isEnabled());
  p.set_source(kCurve);
  // Half of +50 is +25, so 1,60 becomes 2,00; with the limit at 20 it becomes 1,92. The halves of
  // +10 and +12,50 are +5 and +6,25, below that limit, so one point is reported as limited. Points
  // outside the grid are counted apart from those with too few records, whatever the minimum is.
  const struct {
    const char* rule;
    double fraction;
    bool limit_on;
    double limit;
    int min_records;
    const char* curve;  // the multipliers of the six lines
    const char* status;
  } cases[] = {
      {"no cell stands on 3 records", 1, false, 10, 3, "1,65 1,60 1,60 1,40 1,60 1,21",
       "Изменено точек: 0 из 6. Точек без изменения, мало записей (меньше 3): 4. "
       "Точек без изменения, вне сетки расчёта: 2."},
      {"only the +10 stands on 2", 1, false, 10, 2, "1,65 1,60 1,76 1,54 1,60 1,21",
       "Изменено точек: 2 из 6. Точек без изменения, мало записей (меньше 2): 2. "
       "Точек без изменения, вне сетки расчёта: 2."},
      {"half of every change", 0.5, false, 10, 0, "1,65 2,00 1,68 1,47 1,70 1,21",
       "Изменено точек: 4 из 6. Точек без изменения, вне сетки расчёта: 2."},
      {"half, +25 cut to 20", 0.5, true, 20, 0, "1,65 1,92 1,68 1,47 1,70 1,21",
       "Изменено точек: 4 из 6. Точек без изменения, вне сетки расчёта: 2. "
       "Точек, где изменение ограничено пределом: 1."},
      {"the limit off again", 1, false, 20, 0, "1,65 2,40 1,76 1,54 1,80 1,21",
       "Изменено точек: 4 из 6. Точек без изменения, вне сетки расчёта: 2."},
  };
  // Every case sets all four controls on the same panel, so its expected values do not depend on
  // the case before it. No button is pressed: the table and the status must follow the controls by
  // themselves.
  for (const auto& c : cases) {
    p.fraction()->setValue(c.fraction);
    p.limit_on()->setChecked(c.limit_on);
    p.limit()->setValue(c.limit);
    p.min_records()->setValue(c.min_records);
    QStringList multipliers;
    for (int row = 0; row < p.table()->model()->rowCount(); ++row) multipliers << cell(row, AppliedCurveModel::new_column);
    EXPECT_EQ(multipliers.join(' '), c.curve) << c.rule;
    EXPECT_EQ(p.status()->text(), c.status) << c.rule;
  }
  // The table is reset once per apply, not emptied first and filled after.
  int resets = 0;
  // The panel outlives this function and its model may still be reset later. Destroying this
  // context object cuts the connection, so the lambda cannot reach a counter that is gone.
  QObject listening;  // gone before `resets`
  QObject::connect(p.table()->model(), &QAbstractItemModel::modelReset, &listening, [&] { ++resets; });
  // The value has to differ from the 1 left by the last case: a spin box does not signal a value
  // it already has, and the count would stay 0.
  p.fraction()->setValue(0.9);
  EXPECT_EQ(resets, 1);
  p.fraction()->setValue(1);
  EXPECT_EQ(cell(1, AppliedCurveModel::note_column), "") << "the limit is off";
  // The limit is still 20 from the last case, so ticking the box cuts the +50 of row 1 to +20 and
  // puts the note there.
  p.limit_on()->setChecked(true);
  EXPECT_EQ(cell(1, AppliedCurveModel::note_column), "достигнут предел");
  EXPECT_EQ(cell(1, AppliedCurveModel::change_column), "+20,00");
}

TEST_F(CurvePanelTest, ATimeNearerARowWithoutValuesKeepsItsMultiplierAndIsCounted) {
  // 2,9 ms lies a fifth of the way from 3,0 ms (no value) to 2,5 ms (the +10):
  // the row with the value carries less than half of the weight.
  ApplyCurvePanel& p = open_panel();
  // Rules out too few records as the reason for the point that stays unchanged.
  p.min_records()->setValue(0);
  p.set_source("2,5\t1,60\r\n2,9\t1,40\r\n");
  // The weight of the 2,5 ms row is (3,0 - 2,9) / 0,5 = 0,2, below one half. A time exactly
  // halfway, such as 2,75 ms in the test of the whole table, still takes the value.
  EXPECT_EQ(p.status()->text(), "Изменено точек: 1 из 2. Точек без изменения, нет значений вокруг: 1.");
  EXPECT_EQ(cell(0, AppliedCurveModel::new_column), "1,76");
  EXPECT_EQ(cell(1, AppliedCurveModel::new_column), "1,40");
  EXPECT_EQ(cell(1, AppliedCurveModel::note_column), "нет значений вокруг");
  EXPECT_TRUE(p.table()->model()->index(1, AppliedCurveModel::note_column).data(Qt::ToolTipRole).toString().contains(
      QStringLiteral("строка со значениями дальше середины")));
}

TEST_F(CurvePanelTest, ACurveItCannotUseIsRefusedWithItsLineAndReason) {
  ApplyCurvePanel& p = open_panel();
  // The times must strictly increase, so a repeated 2 is refused. Lines are counted from 1. A
  // curve that is too short has no single line to blame, hence 0 for the mark.
  const struct {
    const char* rule;
    const char* curve;
    const char* status;
    int marked;  // the line tinted in the field, 0 for none
  } cases[] = {
      {"times not increasing", "0;1,65\n2;1,60\n2;1,55\n", "Строка 3: время впрыска не возрастает.", 3},
      {"a word for a multiplier", "0\t1,65\n2\tмного\n", "Строка 2: множитель - не число: \"много\".", 2},
      {"three fields", "0 1,65\n2 1,60 1,55\n", "Строка 2: полей 3, а нужно 2: время впрыска и множитель.", 2},
      {"a single point", "2\t1,60\n", "В кривой меньше двух точек: нужно от 2 до 30.", 0},
  };
  for (const auto& c : cases) {
    p.set_source(c.curve);
    EXPECT_EQ(p.status()->text(), c.status) << c.rule;
    EXPECT_FALSE(p.copy_button()->isEnabled()) << c.rule;
    EXPECT_FALSE(p.save_button()->isEnabled()) << c.rule;
    // Each of these curves begins with a good line, yet no row may appear: a refused curve is not
    // shown in part.
    EXPECT_EQ(p.table()->model()->rowCount(), 0) << c.rule;
    const QList<QTextEdit::ExtraSelection> marks = p.curve_edit()->extraSelections();
    if (c.marked == 0) {
      EXPECT_TRUE(marks.isEmpty()) << c.rule;
    } else {
      ASSERT_EQ(marks.size(), 1) << c.rule;
      // blockNumber() counts from 0 and the messages count from 1.
      EXPECT_EQ(marks[0].cursor.block().blockNumber() + 1, c.marked) << c.rule;
    }
  }
  // Copy does nothing while the curve is refused.
  QGuiApplication::clipboard()->setText("old");
  // Called directly, because a click on the disabled button would be ignored and would not reach
  // the method's own check.
  p.copy_curve();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "old");
}

TEST_F(CurvePanelTest, TypingIsAppliedAfterAPause) {
  ApplyCurvePanel& p = open_panel();
  p.min_records()->setValue(0);
  p.curve_edit()->setFocus();
  // Semicolons are typed here, as a plain Tab would leave the field.
  QTest::keyClicks(p.curve_edit(), "2,5;1,60");
  QTest::keyClick(p.curve_edit(), Qt::Key_Return);
  QTest::keyClicks(p.curve_edit(), "4;1,60");
  EXPECT_TRUE(p.source().empty()) << "not at every key";
  // Waiting runs the event loop, which the delayed apply needs. The wait ends as soon as both
  // points are in the table and gives up after 3 seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return p.table()->model()->rowCount() == 2; }, 3000))
      << p.status()->text().toStdString();
  // Typed lines are joined by a bare LF and the last one has none; the copy below keeps that form.
  EXPECT_EQ(p.source(), "2,5;1,60\n4;1,60");
  EXPECT_EQ(copied(), "2,5;1,76\n4;1,80");

  // A curve that came with CR LF keeps them through an edit.
  p.set_source("2,5\t1,60\r\n4\t1,60\r\n");
  // Typing goes in at the edit's own cursor, so it is moved to the empty last line after the final
  // CR LF.
  QTextCursor end(p.curve_edit()->document());
  end.movePosition(QTextCursor::End);
  p.curve_edit()->setTextCursor(end);
  // Tab moves on to the next field; Ctrl+Tab types the tab.
  QTest::keyClicks(p.curve_edit(), "4,5");
  QTest::keyClick(p.curve_edit(), Qt::Key_Tab, Qt::ControlModifier);
  QTest::keyClicks(p.curve_edit(), "1,00");
  // The table had two rows from set_source(), so the third one shows that the typed line was
  // applied.
  ASSERT_TRUE(QTest::qWaitFor([&] { return p.table()->model()->rowCount() == 3; }, 3000))
      << p.status()->text().toStdString();
  // A text edit holds its line ends as LF, so the CR LF has to be put back when the source is read
  // from the field.
  EXPECT_EQ(p.source(), "2,5\t1,60\r\n4\t1,60\r\n4,5\t1,00");
}

TEST_F(CurvePanelTest, WithoutACompletedRunItSaysSoAndARunIsTakenOnRefresh) {
  ApplyCurvePanel& p = open_panel(false);
  p.set_source(kCurve);
  EXPECT_EQ(p.status()->text(), "Нет завершённого расчёта: сначала выполните расчёт.");
  EXPECT_FALSE(p.copy_button()->isEnabled());
  EXPECT_EQ(p.plot()->old_curve().size(), 6) << "the pasted curve is drawn to check the paste";
  EXPECT_TRUE(p.plot()->new_curve().isEmpty());

  // The list is set before the click, as the file button asks for it at once.
  files_to_open = {QString::fromStdString(fixture("run/trip_a.csv")), QString::fromStdString(fixture("run/trip_b.txt")),
                   QString::fromStdString(fixture("gui/gas_half_richer.csv"))};
  find<QPushButton>("file_button")->click();
  find<QPushButton>("go_button")->click();
  EXPECT_FALSE(p.copy_button()->isEnabled()) << "the change map is read on refresh only";
  // The pasted curve is not set again: refresh() applies the one already held to the new change
  // map. With the default minimum of 3 records no multiplier changes, and the result still counts
  // as good and can be copied.
  p.refresh();
  ASSERT_TRUE(p.result().ok()) << veltaro::russian(veltaro::failure_message(p.result().failure()));
  EXPECT_TRUE(p.copy_button()->isEnabled());
  EXPECT_EQ(p.table()->model()->rowCount(), 6);

  // Made while a run rebuilds the change map: nothing is read until refresh().
  state->run_active = true;
  // A completed run exists by now, so it is the flag alone that keeps the new panel from reading
  // the change map.
  ApplyCurvePanel during(*state);
  during.set_source(kCurve);
  EXPECT_EQ(during.status()->text(), "Нет завершённого расчёта: сначала выполните расчёт.");
  EXPECT_EQ(during.table()->model()->rowCount(), 0);
  // No run is really going on and nothing else would lower the flag, so the test does it.
  state->run_active = false;
}

TEST_F(CurvePanelTest, OpensAndSavesFilesAndSaysSo) {
  ApplyCurvePanel& p = open_panel();
  p.min_records()->setValue(0);
  open_path = QString::fromStdString(dir.write("кривая.txt", kCurve));
  p.findChild<QPushButton*>("curve_open")->click();
  ASSERT_TRUE(p.result().ok()) << veltaro::russian(veltaro::failure_message(p.result().failure()));
  // The text is kept as read, CR LF included; that is what lets a saved curve keep the form of the
  // opened one.
  EXPECT_EQ(p.source(), kCurve);
  EXPECT_EQ(p.done()->text(), "Открыт файл кривая.txt.");

  save_path = QString::fromStdString(dir.file("новая.txt"));
  p.save_button()->click();
  EXPECT_EQ(read_file(dir.file("новая.txt")), p.result()->text);
  // Two lines of 8 bytes each: the point before the grid as it was, and the one at 2 ms with +50.
  EXPECT_EQ(p.result()->text.substr(0, 16), "0\t1,65\r\n2\t2,40\r\n");
  EXPECT_EQ(p.done()->text(), "Новая кривая сохранена в файл новая.txt.");

  // An existing file is overwritten only when the user says so.
  overwrite = false;
  // The file is there from the first save. New contents make any write visible, and the count of 1
  // below also shows that the first save, to a new name, asked nothing.
  dir.write("новая.txt", "x");
  p.save_button()->click();
  EXPECT_EQ(overwrite_questions, 1);
  EXPECT_EQ(read_file(dir.file("новая.txt")), "x");

  // A curve file dropped on the field is opened as "Открыть…" opens it.
  QMimeData dragged;
  // Other separators and line ends than in kCurve, so the source checked below cannot be the curve
  // opened earlier.
  dragged.setUrls({QUrl::fromLocalFile(QString::fromStdString(dir.write("вторая.txt", "2,5;1,60\n4;1,60\n")))});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  // Drags over a scrolling edit arrive at its viewport, so both events go there. The enter event
  // comes first, as in a real drag, where a refused one would mean no drop.
  QApplication::sendEvent(p.curve_edit()->viewport(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(p.curve_edit()->viewport(), &drop);
  EXPECT_TRUE(drop.isAccepted());
  EXPECT_EQ(p.source(), "2,5;1,60\n4;1,60\n") << "the file, not its name";
  EXPECT_EQ(p.done()->text(), "Открыт файл вторая.txt.");

  // Puts kCurve back in place of the dropped curve, so that the last check can tell a kept curve
  // from a replaced one.
  p.set_source(kCurve);
  open_path = QString::fromStdString(dir.file("нет такой.txt"));
  p.findChild<QPushButton*>("curve_open")->click();
  // The list was empty when the panel opened, so the one entry also shows that the steps before
  // reported no error.
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].startsWith("Не удалось прочитать файл ")) << errors[0].toStdString();
  EXPECT_EQ(p.source(), kCurve) << "the curve shown stays";
}

TEST_F(CurvePanelTest, EveryControlHasANameAndSaysWhatItDoes) {
  ApplyCurvePanel& p = open_panel();
  p.set_source(kCurve);
  for (QWidget* control : p.findChildren<QWidget*>()) {
    // Passes over what the keyboard cannot reach: controls without focus, those that hand it to
    // another one, and those hidden in the panel.
    if (control->focusPolicy() == Qt::NoFocus || control->focusProxy() || !control->isVisibleTo(&p)) continue;
    // The inner parts of an edit or a table: their owner is named.
    QWidget* owner = control;
    // Climbs from an inner part, such as a viewport, to the first ancestor with a name or a
    // tooltip, at the latest to a direct child of the panel. That owner must have both, so a name
    // without a tooltip still fails.
    while (owner->parentWidget() != &p && owner->accessibleName().isEmpty() && owner->toolTip().isEmpty())
      owner = owner->parentWidget();
    // The name is asked of the accessibility interface and not of the widget, because a button
    // without an accessible name is announced by its caption.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(owner);
    ASSERT_NE(face, nullptr);
    EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << owner->metaObject()->className() << " "
                                                         << owner->objectName().toStdString();
    EXPECT_FALSE(owner->toolTip().isEmpty()) << owner->metaObject()->className() << " "
                                             << owner->objectName().toStdString();
  }
  // These controls have no caption of their own to be announced by, so the exact names are
  // checked.
  const std::pair<const char*, const char*> names[] = {
      {"curve_edit", "Кривая множителя"},
      {"curve_fraction", "Доля изменения"},
      {"curve_limit", "Предел, %"},
      {"curve_min_records", "Минимум записей"},
      {"curve_table", "Точки кривой: было и стало"},
  };
  for (auto [object, name] : names) {
    QWidget* control = p.findChild<QWidget*>(object);
    ASSERT_NE(control, nullptr) << object;
    EXPECT_EQ(control->accessibleName(), QString::fromUtf8(name)) << object;
  }
}

// Not a test: the panel at the smallest window and at a large one, saved as
// PNGs into $VELTARO_SCREENSHOTS for a look. Disabled unless asked for by name.
TEST_F(CurvePanelTest, DISABLED_Screenshots) {
  // Without the variable the pictures go to "screenshots" under the current directory.
  const QString out = qEnvironmentVariable("VELTARO_SCREENSHOTS", QStringLiteral("screenshots"));
  QDir().mkpath(out);
  ApplyCurvePanel& p = open_panel();
  p.min_records()->setValue(0);
  p.fraction()->setValue(0.7);
  p.set_source(
      "0\t1,65\r\n2,475\t1,60\r\n4\t1,55\r\n6\t1,48\r\n8\t1,40\r\n12\t1,33\r\n16\t1,27\r\n25,5\t1,21\r\n");
  for (QSize size : {QSize(800, 575), QSize(1600, 1000)}) {
    p.resize(size);
    // The new size reaches the children through layout events, which must run before the panel is
    // grabbed.
    QApplication::processEvents();
    p.grab().save(QDir(out).filePath(QStringLiteral("%1x%2_curve.png").arg(size.width()).arg(size.height())));
  }
  p.resize(800, 575);
  // The time 2 stands twice, so the picture shows the panel with a refused curve and its tinted
  // line.
  p.set_source("0\t1,65\r\n2\t1,60\r\n2\t1,55\r\n");
  QApplication::processEvents();
  p.grab().save(QDir(out).filePath(QStringLiteral("800x575_curve_refused.png")));

  // As a page of a tab bar in a window of the smallest size: less height.
  QTabWidget pages;
  pages.addTab(new QWidget(), QStringLiteral("Карта контроллера"));
  // The tab widget takes over the pages given to addTab() and deletes them with itself, so neither
  // page is deleted here.
  auto* tab = new ApplyCurvePanel(*state);
  tab->set_source(p.source());
  pages.addTab(tab, QStringLiteral("Кривая множителя"));
  pages.setCurrentIndex(1);
  pages.resize(800, 575);
  pages.show();
  // The page first held the refused curve; a good one set after showing it gives a picture with a
  // filled table and plot.
  tab->set_source("0\t1,65\r\n2,475\t1,60\r\n4\t1,55\r\n6\t1,48\r\n8\t1,40\r\n12\t1,33\r\n");
  QApplication::processEvents();
  // Grabs the whole tab widget, so the height taken by the tab bar is in the picture.
  pages.grab().save(QDir(out).filePath(QStringLiteral("800x575_curve_tab.png")));
}

}  // namespace
}  // namespace veltaro::test
