// Screenshots of the apply window with a controller program's settings file
// on either tab, for looking at, not for checking: run by hand under a
// virtual X server, as scripts/screenshots.sh runs the tour:
//   VELTARO_SCREENSHOTS=DIR QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24"
//     build/tests/test_gui --gtest_also_run_disabled_tests
//     --gtest_filter='SettingsFileScreenshots.*'
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "gui/apply_curve_panel.h"
#include "gui/apply_map_window.h"
#include "gui/output_menu.h"
#include "gui_fixture.h"

namespace veltaro::test {
namespace {

class SettingsFileScreenshots : public GuiTest {};

TEST_F(SettingsFileScreenshots, DISABLED_BothTabsWithEachKind) {
  const QString out = qEnvironmentVariable("VELTARO_SCREENSHOTS", QStringLiteral("screenshots"));
  QDir().mkpath(out);
  GuiTest::run_method0();
  main().output_menu()->em_apply->trigger();
  ApplyMapWindow* w = main().apply_map_window();
  ASSERT_NE(w, nullptr);
  w->resize(900, 700);
  w->min_records()->setValue(0);
  w->curve_panel()->min_records()->setValue(0);
  auto* targets = w->findChild<QTabWidget*>(QStringLiteral("apply_targets"));
  ASSERT_NE(targets, nullptr);
  for (const char* file : {"aeb_multipoint.ml8", "diego_crlf_comma.ddf"}) {
    const QString path = QString::fromStdString(fixture(std::string("output/settings/") + file));
    w->open_file = [path](QWidget*) { return path; };
    w->findChild<QPushButton*>(QStringLiteral("apply_open"))->click();
    QApplication::processEvents();
    for (int tab = 0; tab < 2; ++tab) {
      targets->setCurrentIndex(tab);
      QApplication::processEvents();
      w->grab().save(QDir(out).filePath(QStringLiteral("settings_%1_%2.png")
                                            .arg(QString::fromLatin1(file).section('.', 1))
                                            .arg(tab == 0 ? QStringLiteral("map") : QStringLiteral("curve"))));
    }
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

}  // namespace
}  // namespace veltaro::test
