// The window from the keyboard: Return, Enter or F5 start a run, the output
// menu of the change map's corner opens by keys, Escape closes the coverage
// window, the focused button shows a frame.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "gui/coverage_plot.h"
#include "gui/coverage_window.h"
#include "gui/focus_frame.h"
#include "gui/output_menu.h"
#include "gui_fixture.h"

namespace veltaro::test {
namespace {

class KeyboardTest : public GuiTest {
 protected:
  void start_active() {
    start();
    main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
  }
  void list_logs() {
    files_to_open = {QString::fromStdString(fixture("run/trip_a.csv")),
                     QString::fromStdString(fixture("run/trip_b.txt")),
                     QString::fromStdString(fixture("gui/gas_half_richer.csv"))};
    find<QPushButton>("file_button")->click();
  }
  bool ran() const { return !state->fields.logtext.empty() && state->fields.logtext.back().rfind("Завершение: ", 0) == 0; }
};

TEST_F(KeyboardTest, ReturnEnterAndF5StartARun) {
  start_active();
  list_logs();
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    state->fields.logtext.clear();
    QTest::keyClick(find<QPushButton>("go_button"), key);
    EXPECT_TRUE(ran()) << key;
  }
  // F5 wherever the focus is: an edit on the settings page, the change map.
  const std::pair<int, QWidget*> places[] = {{0, find<QLineEdit>("ob_min")}, {2, main().map_view(0)}};
  for (auto [page, focus] : places) {
    main().page_control()->setCurrentIndex(page);
    focus->setFocus();
    state->fields.logtext.clear();
    QTest::keyClick(focus, Qt::Key_F5);
    EXPECT_TRUE(ran()) << focus->objectName().toStdString();
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(KeyboardTest, OutputMenuOpensFromTheKeyboard) {
  start_active();
  main().page_control()->setCurrentIndex(2);
  QApplication::processEvents();
  OutputMenu* menu = main().output_menu();
  CornerCell* corner = main().map_view(0)->corner();
  const auto opens = [&](const char* how, const std::function<void()>& keys) {
    keys();
    EXPECT_TRUE(menu->isVisible()) << how;
    // From the keyboard the menu stands below the corner, not at the pointer.
    EXPECT_EQ(menu->pos(), corner->mapToGlobal(QPoint(0, corner->height()))) << how;
    menu->close();
    QApplication::processEvents();
  };
  // Tab from the page tabs reaches the corner.
  main().page_control()->tabBar()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), corner) << QApplication::focusWidget()->metaObject()->className() << " " << QApplication::focusWidget()->objectName().toStdString();
  opens("Return on the corner", [&] { QTest::keyClick(corner, Qt::Key_Return); });
  opens("Space on the corner", [&] { QTest::keyClick(corner, Qt::Key_Space); });
  opens("menu key on the map", [&] { QTest::keyClick(main().map_view(0), Qt::Key_Menu); });
  opens("Shift+F10 on the map", [&] { QTest::keyClick(main().map_view(0), Qt::Key_F10, Qt::ShiftModifier); });
  // The other maps have no menu.
  QTest::keyClick(main().map_view(1), Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(main().map_view(1)->corner()->focusPolicy(), Qt::NoFocus);
}

TEST_F(KeyboardTest, DoubleClickOnTheCornerLeavesTheMenuOpen) {
  start_active();
  main().page_control()->setCurrentIndex(2);
  QApplication::processEvents();
  OutputMenu* menu = main().output_menu();
  CornerCell* corner = main().map_view(0)->corner();
  const QPoint middle(corner->width() / 2, corner->height() / 2);
  QTest::mouseClick(corner, Qt::LeftButton, Qt::NoModifier, middle);
  ASSERT_TRUE(menu->isVisible());
  // The second click's press reaches the open menu (it holds the mouse), over the corner.
  const QPoint global = corner->mapToGlobal(middle);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(menu->mapFromGlobal(global)), QPointF(global), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(menu, &press);
  EXPECT_TRUE(menu->isVisible());
  QTest::mouseRelease(corner, Qt::LeftButton, Qt::NoModifier, middle);
  EXPECT_TRUE(menu->isVisible());
  // A press elsewhere still closes it.
  const QPoint away = main().mapToGlobal(QPoint(main().width() - 5, main().height() - 5));
  QMouseEvent elsewhere(QEvent::MouseButtonPress, QPointF(menu->mapFromGlobal(away)), QPointF(away), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(menu, &elsewhere);
  EXPECT_FALSE(menu->isVisible());
}

TEST_F(KeyboardTest, EscapeClosesTheCoverageWindow) {
  run_method0();
  main().show_coverage();
  CoverageWindow* coverage = main().coverage_window();
  ASSERT_TRUE(coverage->isVisible());
  QTest::keyClick(coverage->plot(), Qt::Key_Escape);  // from the plot inside it, too
  EXPECT_FALSE(coverage->isVisible());
}

TEST(FocusFrame, FocusedButtonShowsAFrame) {
  QWidget window;
  window.resize(200, 100);
  auto* button = new QPushButton(QStringLiteral("СТАРТ"), &window);
  auto* other = new QPushButton(QStringLiteral("Открыть"), &window);
  button->setGeometry(10, 10, 120, 56);
  other->setGeometry(140, 10, 50, 30);
  FocusFrameStyle style;
  button->setStyle(&style);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  other->setFocus();
  QApplication::processEvents();
  const QImage plain = button->grab().toImage();
  button->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(button->hasFocus());
  const QImage focused = button->grab().toImage();
  // The frame runs along the button two pixels in from its edge.
  const QColor highlight = button->palette().color(QPalette::Highlight);
  int framed = 0;
  for (int x = 4; x < focused.width() - 4; ++x) framed += focused.pixelColor(x, 2) == highlight ? 1 : 0;
  EXPECT_GT(framed, (focused.width() - 8) * 3 / 4);
  int before = 0;
  for (int x = 4; x < plain.width() - 4; ++x) before += plain.pixelColor(x, 2) == highlight ? 1 : 0;
  EXPECT_LT(before, framed);
}

}  // namespace
}  // namespace veltaro::test
