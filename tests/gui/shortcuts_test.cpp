// The keys a tuner uses in every program: Ctrl+O, Ctrl+S, Ctrl+P,
// Ctrl+Shift+A and F1 work from anywhere in the main window and are shown
// beside their items; the focused list or field shows a frame.
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "gui/apply_map_window.h"
#include "gui/file_list.h"
#include "gui/focus_frame.h"
#include "gui/guide_file.h"
#include "gui/map_view.h"
#include "gui/output_menu.h"
#include "gui/setup_page.h"
#include "gui_fixture.h"

namespace veltaro::test {
namespace {

class ShortcutsTest : public GuiTest {
 protected:
  void start_active() {
    start();
    main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
  }
  QAction* add_item() { return main().file_list_menu()->findChild<QAction*>("flm_add"); }
};

TEST_F(ShortcutsTest, EachCommandShowsItsKeyBesideItsItem) {
  start_active();
  OutputMenu* menu = main().output_menu();
  const struct {
    QAction* item;
    QKeySequence key;
  } cases[] = {
      {add_item(), QKeySequence(Qt::CTRL | Qt::Key_O)},
      {menu->em_text, QKeySequence(Qt::CTRL | Qt::Key_S)},
      {menu->em_print, QKeySequence(Qt::CTRL | Qt::Key_P)},
      {menu->em_apply, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.item, nullptr);
    EXPECT_EQ(c.item->shortcut(), c.key) << c.item->objectName().toStdString();
    // Known to the window, so the key works with the menu closed.
    EXPECT_TRUE(main().actions().contains(c.item)) << c.item->objectName().toStdString();
  }
  // The specified items keep their texts.
  EXPECT_EQ(menu->em_text->text(), "Сохранить как текст");
  EXPECT_EQ(menu->em_print->text(), "Печать ч/б");
  EXPECT_EQ(menu->em_apply->text(), "Применить к карте контроллера…");
}

TEST_F(ShortcutsTest, TheKeysWorkFromAnywhereInTheWindow) {
  start_active();
  // Ctrl+O from the settings page opens the file dialog, as "Открыть" does.
  files_to_open = {QString::fromStdString(fixture("run/trip_a.csv")), QString::fromStdString(fixture("run/trip_b.txt")),
                   QString::fromStdString(fixture("gui/gas_half_richer.csv"))};
  QTest::keyClick(main().setup_page()->files_list, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(open_dialogs, 1);
  // Before a run the apply window stays closed.
  QTest::keyClick(&main(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(main().apply_map_window(), nullptr);
  QTest::keyClick(&main(), Qt::Key_F5);
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

  main().page_control()->setCurrentIndex(2);
  QApplication::processEvents();
  QWidget* map = main().map_view(0);
  map->setFocus();
  save_path = QString::fromStdString(dir.file("карта.txt"));
  QTest::keyClick(map, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(QFile::exists(save_path)) << "Ctrl+S exports as text";
  QTest::keyClick(map, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(print_colour_modes, QList<int>{QPrinter::GrayScale}) << "Ctrl+P prints";
  QTest::keyClick(map, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_NE(main().apply_map_window(), nullptr);
  EXPECT_TRUE(main().apply_map_window()->isVisible()) << "Ctrl+Shift+A opens the apply window";
}

TEST_F(ShortcutsTest, F1OpensTheGuideOrSaysWhyNot) {
  start_active();
  QStringList opened;
  main().dialogs().open_document = [&](const QString& path) { opened << path; };
  QTest::keyClick(main().setup_page()->files_list, Qt::Key_F1);
  const QString guide = guide_path(Lang::ru, QCoreApplication::applicationDirPath());
  if (guide.isEmpty()) {
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("readme.txt")) << errors[0].toStdString();
  } else {
    EXPECT_EQ(opened, QStringList{guide});
  }
}

TEST(GuideFile, TheGuideInTheWindowsLanguageElseTheRussianOne) {
  TempDir dir;
  const std::string bin = dir.file("bin");
  std::filesystem::create_directories(bin);
  std::filesystem::create_directories(dir.file("share/doc/veltaro"));
  // Installed as the Linux packages do: ../share/doc/veltaro, Polish but no Ukrainian.
  dir.write("share/doc/veltaro/readme.txt", "ru");
  dir.write("share/doc/veltaro/readme.pl.txt", "pl");
  // A portable folder: the English guide beside the program.
  dir.write("bin/readme.en.txt", "en");
  const QString program = QString::fromStdString(bin);
  const struct {
    Lang lang;
    const char* found;
  } cases[] = {{Lang::ru, "share/doc/veltaro/readme.txt"},
               {Lang::pl, "share/doc/veltaro/readme.pl.txt"},
               {Lang::en, "bin/readme.en.txt"},
               {Lang::uk, "share/doc/veltaro/readme.txt"}};
  for (const auto& c : cases)
    EXPECT_EQ(guide_path(c.lang, program), QString::fromStdString(dir.file(c.found))) << c.found;
  EXPECT_EQ(guide_path(Lang::ru, QString::fromStdString(dir.file("share/doc"))), QString()) << "no guide at all";
}

// The frame a focused control shows, two pixels of the highlight colour
// along its top edge.
bool framed(QWidget* w) {
  const QImage image = w->grab().toImage();
  const QColor highlight = w->palette().color(QPalette::Highlight);
  int lit = 0;
  for (int x = 6; x < image.width() - 6; ++x)
    for (int y = 0; y < 4; ++y)
      if (image.pixelColor(x, y) == highlight) {
        ++lit;
        break;
      }
  return lit > (image.width() - 12) * 3 / 4;
}

TEST_F(ShortcutsTest, TheCornerTheFileListAndThePointsShowAFocusFrame) {
  start_active();
  FocusFrameStyle style;  // as the program sets it for the whole application
  main().page_control()->setCurrentIndex(0);
  QApplication::processEvents();
  SetupPage* setup = main().setup_page();
  QWidget* controls[] = {setup->files_list, setup->l_vprysk};
  for (QWidget* control : controls) {
    control->setStyle(&style);
    setup->go_button->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(framed(control)) << control->objectName().toStdString();
    control->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(control->hasFocus());
    EXPECT_TRUE(framed(control)) << control->objectName().toStdString();
    control->setStyle(nullptr);
  }
  main().page_control()->setCurrentIndex(2);
  QApplication::processEvents();
  QWidget* corner = main().map_view(0)->corner();
  corner->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(corner->hasFocus());
  EXPECT_TRUE(framed(corner)) << corner->width() << "x" << corner->height();
}

}  // namespace
}  // namespace veltaro::test
