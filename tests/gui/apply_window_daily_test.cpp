// The apply window as a tuner uses it every day: one set of options for the
// controller's map and the multiplier curve, remembered; the focus where the
// hint says to paste; Tab leaving the paste fields; a "Закрыть" on both tabs.
// The run of the fixture logs leaves changes on 1 and 2 gas records.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QTabBar>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "gui/apply_curve_panel.h"
#include "gui/apply_map_window.h"
#include "gui/coverage_window.h"
#include "gui/output_menu.h"
#include "gui/save_names.h"
#include "gui/side_by_side_tables.h"
#include "gui/apply_map_model.h"
#include "gui_fixture.h"

namespace veltaro::test {
namespace {

const std::string kMap =
    "мс\\об\t1000\t2000\t3000\r\n"
    "2,0\t1,00\t1,00\t1,00\r\n"
    "2,5\t1,00\t1,00\t1,00\r\n"
    "4,0\t1,50\t1,50\t1,50\r\n";
// The first numbers 2, 2,5 and 4 match the injection times at which the run leaves changes, while
// 0 and 25,5 lie outside them. That fits the three changed points expected of the curve below.
const std::string kCurve = "0\t1,65\r\n2\t1,60\r\n2,5\t1,60\r\n4\t1,60\r\n25,5\t1,21\r\n";

class ApplyDailyTest : public GuiTest {
 protected:
  ApplyMapWindow* open_window() {
    main().output_menu()->em_apply->trigger();
    ApplyMapWindow* w = main().apply_map_window();
    // The window counts as active while its parent is; wait until it is the active one.
    if (w) {
      // Without an active window Qt reports no focus widget, and the focus tests would read
      // nothing. EXPECT is used because a gtest ASSERT cannot stand in a function that returns a
      // value.
      EXPECT_TRUE(QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }));
    }
    return w;
  }
};

// The values of one set of controls at one moment, in the order fraction, limit switch, limit,
// minimum, which the braced lists in the tests rely on.
struct Options {
  double fraction;
  bool limit_on;
  double limit;
  int min_records;
};

Options shown(const ApplyOptionControls& c) {
  return {c.fraction->value(), c.limit_on->isChecked(), c.limit->value(), c.min_records->value()};
}

// Compares the values shown on one tab with the expected set; the label tells in a failure which
// tab and step it was.
void expect_options(const ApplyOptionControls& c, const Options& o, const char* where) {
  const Options s = shown(c);
  EXPECT_DOUBLE_EQ(s.fraction, o.fraction) << where;
  EXPECT_EQ(s.limit_on, o.limit_on) << where;
  EXPECT_DOUBLE_EQ(s.limit, o.limit) << where;
  EXPECT_EQ(s.min_records, o.min_records) << where;
  // The limit box must be usable exactly when its switch is on, so each comparison checks that
  // rule along with the values.
  EXPECT_EQ(c.limit->isEnabled(), o.limit_on) << where;
}

TEST_F(ApplyDailyTest, BothTabsTakeOneSetOfOptionsAndTheWindowRemembersIt) {
  run_method0();
  ApplyMapWindow* w = open_window();
  ASSERT_NE(w, nullptr);
  // These structures hold pointers to the controls and not their values, so every later check
  // through them sees what the tab shows at that time.
  const ApplyOptionControls map{w->fraction(), w->limit_on(), w->limit(), w->min_records()};
  const ApplyOptionControls curve = w->curve_panel()->option_controls();
  expect_options(curve, {1, false, 10, 3}, "at first the curve shows the map's set");

  // A change on either tab shows on the other and reaches both results.
  w->curve_panel()->set_source(kCurve);
  QGuiApplication::clipboard()->setText(QString::fromStdString(kMap));
  w->paste();
  // The changes alternate between the tabs, fraction and limit on the curve, switch and minimum on
  // the map, so the options have to travel in both directions.
  curve.fraction->setValue(0.5);
  map.limit_on->setChecked(true);
  curve.limit->setValue(7);
  map.min_records->setValue(0);
  const Options set{0.5, true, 7, 0};
  expect_options(map, set, "the map tab");
  expect_options(curve, set, "the curve tab");
  EXPECT_EQ(w->result()->counts.by_status[0], 3) << "the map applies every cell";
  // With the minimum at 0 none of the curve's points is held back for too few records, which the
  // check of the status below confirms.
  EXPECT_EQ(w->curve_panel()->result()->counts.changed, 3) << "so does the curve";
  EXPECT_EQ(w->curve_panel()->status()->text().contains("мало записей"), false);

  // The fading threshold moves the minimum of both.
  main().cell_fade().threshold = 2;
  // The threshold is a plain field, so the signal has to follow it. The minimum of 0 set by hand
  // gives way to 2, and the other options stay.
  emit main().output_menu()->fadeChanged();
  expect_options(curve, {0.5, true, 7, 2}, "the curve follows the fading threshold");

  // The next start shows the same set on both tabs.
  ApplyMapWindow again(*state);
  expect_options({again.fraction(), again.limit_on(), again.limit(), again.min_records()}, {0.5, true, 7, 2},
                 "map tab after a restart");
  expect_options(again.curve_panel()->option_controls(), {0.5, true, 7, 2}, "curve tab after a restart");
}

TEST_F(ApplyDailyTest, TheFocusStartsInThePasteFieldAndCtrlVPastesThere) {
  run_method0();
  ApplyMapWindow* w = open_window();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), w->paste_area())
      << QApplication::focusWidget()->metaObject()->className() << " "
      << QApplication::focusWidget()->objectName().toStdString() << " in "
      << QApplication::focusWidget()->window()->objectName().toStdString();
  QGuiApplication::clipboard()->setText(QString::fromStdString(kMap));
  // The key is sent to whatever has the focus and not to the paste field by name, so the paste
  // succeeds only if the focus is right.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(w->source(), kMap);

  // From the tab bar, too, Ctrl+V pastes into the tab shown.
  w->targets()->tabBar()->setFocus();
  // The Right arrow on the tab bar moves on to the curve tab. The next check stops the test if it
  // did not, since the paste would go to the wrong tab.
  QTest::keyClick(w->targets()->tabBar(), Qt::Key_Right);
  ASSERT_EQ(w->targets()->currentWidget(), w->curve_panel());
  QGuiApplication::clipboard()->setText(QString::fromStdString(kCurve));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(w->curve_panel()->source(), kCurve);

  // Closed and opened again on the curve tab: the focus is in the curve's field.
  w->close();
  // The tab chosen before closing is kept, and the focus follows it: it goes to the curve's field
  // and not back to the map's.
  w = open_window();
  EXPECT_EQ(QApplication::focusWidget(), w->curve_panel()->curve_edit());
}

TEST_F(ApplyDailyTest, TabLeavesThePasteFieldsAndCtrlTabTypesATab) {
  run_method0();
  ApplyMapWindow* w = open_window();
  ASSERT_NE(w, nullptr);
  QPlainTextEdit* fields[] = {w->paste_area(), w->curve_panel()->curve_edit()};
  for (QPlainTextEdit* field : fields) {
    // The page to show is the parent of the paste field for the map and the panel itself for the
    // curve. The cast only gives both branches a common pointer type.
    w->targets()->setCurrentWidget(field == w->paste_area() ? static_cast<QWidget*>(w->paste_area()->parentWidget())
                                                            : w->curve_panel());
    field->setFocus();
    field->clear();
    QTest::keyClicks(field, "2");
    // QTabWidget takes Ctrl+Tab for switching pages, so the field has to catch the key first and
    // insert the tab itself. The text 2, tab, 1,5 proves that it did.
    QTest::keyClick(field, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClicks(field, "1,5");
    EXPECT_EQ(field->toPlainText(), "2\t1,5") << field->objectName().toStdString();
    QTest::keyClick(field, Qt::Key_Tab);
    // A plain Tab must move the focus on, or a keyboard user could not get out of the field. The
    // text is compared again to show that nothing was typed.
    EXPECT_NE(QApplication::focusWidget(), field) << field->objectName().toStdString();
    EXPECT_EQ(field->toPlainText(), "2\t1,5") << "Tab types nothing";
    EXPECT_EQ(w->targets()->currentWidget(), field == w->paste_area() ? w->paste_area()->parentWidget()
                                                                      : static_cast<QWidget*>(w->curve_panel()))
        << "Ctrl+Tab in the field does not switch tabs";
  }
}

TEST_F(ApplyDailyTest, TheCurveTabClosesTheWindowAsTheMapTabDoes) {
  run_method0();
  ApplyMapWindow* w = open_window();
  ASSERT_NE(w, nullptr);
  // The curve page must be the current one, because a button on a hidden page is not visible and
  // the check below would fail.
  w->targets()->setCurrentWidget(w->curve_panel());
  QPushButton* close = w->curve_panel()->close_button();
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->text(), "Закрыть");
  EXPECT_TRUE(close->isVisible());
  close->click();
  EXPECT_FALSE(w->isVisible());
}

TEST_F(ApplyDailyTest, TheToolWindowsOpenCentredOnTheMainWindow) {
  run_method0();
  // The windows are measured against the main window after it has moved, so they have to be placed
  // by its current position.
  main().move(40, 30);
  QApplication::processEvents();  // the move reaches the platform window
  main().show_coverage();
  ApplyMapWindow* w = open_window();
  ASSERT_NE(w, nullptr);
  QWidget* windows[] = {w, main().coverage_window()};
  for (QWidget* window : windows) {
    // Both centres are taken from the geometry without the frame. The larger of the two distances
    // counts: an offset of 1,-2 gives 2 and passes, 3,0 does not.
    const QPoint off = window->geometry().center() - main().geometry().center();
    const QRect g = window->geometry(), m = main().geometry();
    // Within the width of a window frame, which the system may add after the move.
    EXPECT_LE(std::max(std::abs(off.x()), std::abs(off.y())), 2) << window->objectName().toStdString() << " " << g.x() << "," << g.y() << " "
                                        << g.width() << "x" << g.height() << " over " << m.x() << "," << m.y() << " "
                                        << m.width() << "x" << m.height();
  }
}

TEST_F(ApplyDailyTest, TheThreeTablesStandSideBySideInAWideWindow) {
  run_method0();
  ApplyMapWindow* w = open_window();
  ASSERT_NE(w, nullptr);
  auto* tables = w->findChild<SideBySideTables*>();
  ASSERT_NE(tables, nullptr);
  // The sizes 1199 and 1200 pin the width at which the layout changes. The first size comes again
  // at the end, so the way back from wide to narrow is tested as well.
  const struct {
    QSize size;
    bool side_by_side;
  } cases[] = {{{800, 575}, false}, {{1600, 1000}, true}, {{1199, 800}, false}, {{1200, 800}, true}, {{800, 575}, false}};
  for (const auto& c : cases) {
    w->resize(c.size);
    // The layout reacts to the resize event, so events are processed before it is read.
    QApplication::processEvents();
    EXPECT_EQ(tables->side_by_side(), c.side_by_side) << c.size.width();
    int shown = 0;
    // The kinds 0 to 2 are the three tables. In a narrow window exactly one may be visible, and
    // the check after the loop requires it to be the change.
    for (int kind = 0; kind < 3; ++kind) shown += w->table(kind)->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, c.side_by_side ? 3 : 1) << c.size.width();
    EXPECT_TRUE(w->table(AppliedMapModel::change_map)->isVisible()) << "the change is always in view";
  }
}

TEST_F(ApplyDailyTest, SaveDialogsOfferANameAndANameWithoutSuffixBecomesText) {
  run_method0();
  ApplyMapWindow* w = open_window();
  ASSERT_NE(w, nullptr);
  w->min_records()->setValue(0);
  ApplyCurvePanel* curve = w->curve_panel();
  EXPECT_EQ(w->suggested_name(), "карта.txt") << "a pasted map";
  EXPECT_EQ(curve->suggested_name(), "кривая.txt");

  const QString map_path = QString::fromStdString(dir.write("golf.csv", kMap));
  w->open_file = [&](QWidget*) { return map_path; };
  w->findChild<QPushButton*>("apply_open")->click();
  // The name is built from the opened file: same folder, "-новая" before the suffix, so golf.csv
  // gives golf-новая.csv.
  EXPECT_EQ(w->suggested_name(), QString::fromStdString(dir.file("golf-новая.csv")));
  // This file has no suffix to keep, so the suggestion falls back to .txt.
  curve->read_curve(QString::fromStdString(dir.write("stag", kCurve)));
  EXPECT_EQ(curve->suggested_name(), QString::fromStdString(dir.file("stag-новая.txt")));

  // Typed without a suffix: saved as .txt; a suffix typed stays.
  const struct {
    const char* typed;
    const char* saved;
  } cases[] = {{"nowa", "nowa.txt"}, {"nowa.csv", "nowa.csv"}, {"v2.map", "v2.map"}};
  // Both save buttons go through the same three names, so the map and the curve must treat a
  // missing suffix alike.
  for (const auto& c : cases) {
    const QString typed = QString::fromStdString(dir.file(c.typed));
    w->save_file = [&](QWidget*) { return typed; };
    curve->save_file = [&](QWidget*) { return typed; };
    w->save_button()->click();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(dir.file(c.saved)))) << "map " << c.typed;
    // Removed before the curve is saved under the same name. Otherwise the file left by the map
    // would satisfy the next check, and the save would meet an existing file.
    QFile::remove(QString::fromStdString(dir.file(c.saved)));
    curve->save_button()->click();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(dir.file(c.saved)))) << "curve " << c.typed;
    QFile::remove(QString::fromStdString(dir.file(c.saved)));
  }
  // After a paste the map has no file of its own: the plain name, where the last map was.
  QGuiApplication::clipboard()->setText(QString::fromStdString(kMap));
  w->paste();
  // The paste drops the name golf but keeps the folder, so the user is offered the place used
  // last.
  EXPECT_EQ(w->suggested_name(), QString::fromStdString(dir.file("карта.txt")));
  // The text filter comes first and the caller's own filter second; the closing ";;" shows that at
  // least one more follows.
  EXPECT_TRUE(save_filters("X (*.x)").startsWith("Текстовые файлы (*.txt);;X (*.x);;"));
}

}  // namespace
}  // namespace veltaro::test
