// Not a test: a tour of the window for scripts/screenshots.sh. It runs every
// method on the fixture logs at two window sizes and saves each page as a
// PNG into $VELTARO_SCREENSHOTS. Disabled unless asked for by name.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <cmath>
#include <cstdio>
#include <string>

#include "gui/apply_curve_panel.h"
#include "gui/apply_map_window.h"
#include "gui/main_window.h"
#include "gui/output_menu.h"
#include "gui/coverage_window.h"
#include "gui/about_form.h"
#include "gui/ui_language.h"
#include "gui/dialogs.h"
#include "gui_fixture.h"

namespace veltaro::test {
namespace {

// A drive recorded by both controllers: the gas log samples twice as often.
void write_two_controller_pair(const TempDir& dir) {
  std::string gas = "GIRI;BENZ;GAS;MAP\r\n";
  std::string ecu = "TIME;RPM;FUEL PW;STFT;LTFT\r\n";
  auto rpm_at = [](double t) { return 2000 + 1200 * std::sin(t / 9.0) + 400 * std::sin(t / 2.3); };
  char line[128];
  for (int i = 0; i < 240; ++i) {
    const double rpm = rpm_at(i / 2.0) + 40;  // the two tachometers differ a little
    const double vpr = 2.5 + rpm / 1000.0;
    std::snprintf(line, sizeof line, "%.0f;%.2f;%.2f;0,50\r\n", rpm, vpr, vpr * 1.1);
    gas += line;
  }
  for (int e = 0; e < 120; ++e) {
    const double rpm = rpm_at(e);
    std::snprintf(line, sizeof line, "%d;%.0f;%.2f;%.1f;%.1f\r\n", e, rpm, 2.5 + rpm / 1000.0,
                  3.0 * std::sin(e / 5.0), 1.5);
    ecu += line;
  }
  dir.write("gas_drive.csv", gas);
  dir.write("ecu_drive.csv", ecu);
}

class ScreenshotTour : public GuiTest {
 protected:
  void save_pages(const QString& tag) {
    QTabWidget* pages = main().page_control();
    for (int i = 0; i < pages->count(); ++i) {
      pages->setCurrentIndex(i);
      QApplication::processEvents();
      const QString name = QStringLiteral("%1_page%2.png").arg(tag).arg(i);
      main().grab().save(QDir(out).filePath(name));
    }
  }
  // The apply window over the last run, with a map pasted the other way
  // round, a point outside the grid and a cell that is no number.
  void save_apply_window(const QString& tag, QSize size) {
    main().output_menu()->em_apply->trigger();
    ApplyMapWindow* w = main().apply_map_window();
    if (!w) return;
    w->resize(size);
    std::string map = "об\\мс\t1,5\t2,0\t2,5\t3,0\t4,0\t11,0\r\n";
    for (const char* speed : {"800", "1000", "1500", "2000", "3000", "6000"}) {
      map += speed;
      for (int k = 0; k < 6; ++k) map += std::string(speed) == "1500" && k == 3 ? "\tx" : "\t1,00";
      map += "\r\n";
    }
    w->min_records()->setValue(0);
    w->set_source(map);
    QApplication::processEvents();
    w->grab().save(QDir(out).filePath(tag + QStringLiteral("_apply.png")));
    // The second target: an AC STAG multiplier curve.
    if (auto* targets = w->findChild<QTabWidget*>(QStringLiteral("apply_targets"))) {
      targets->setCurrentIndex(1);
      w->curve_panel()->set_source("0\t1,65\n2,475\t1,58\n4\t1,50\n6\t1,42\n8\t1,36\n12\t1,30\n16\t1,25\n25,5\t1,21\n");
      QApplication::processEvents();
      w->grab().save(QDir(out).filePath(tag + QStringLiteral("_apply_curve.png")));
      targets->setCurrentIndex(0);
    }
    w->close();
  }
  void run_method(int method, const QStringList& files) {
    find<QPushButton>("clear_button")->click();
    find<QComboBox>("alg_select")->setCurrentIndex(method);
    files_to_open = files;
    find<QPushButton>("file_button")->click();
    find<QPushButton>("go_button")->click();
  }
  QString out = qEnvironmentVariable("VELTARO_SCREENSHOTS", QStringLiteral("screenshots"));
};

TEST_F(ScreenshotTour, DISABLED_EveryPageOfEveryMethod) {
  QDir().mkpath(out);
  write_two_controller_pair(dir);
  const auto path = [](const std::string& p) { return QString::fromStdString(p); };
  const QStringList method_files[4] = {
      {path(fixture("run/trip_a.csv")), path(fixture("run/trip_b.txt")), path(fixture("gui/gas_half_richer.csv"))},
      {path(fixture("run/trip_a.csv")), path(fixture("run/trip_b.txt"))},
      {path(fixture("cli/ecu_trims.csv"))},
      {path(dir.file("gas_drive.csv")), path(dir.file("ecu_drive.csv"))}};
  start();
  for (QSize size : {QSize(800, 575), QSize(1600, 1000)}) {
    main().resize(size);
    QApplication::processEvents();
    for (int method = 0; method < 4; ++method) {
      run_method(method, method_files[method]);
      save_pages(QStringLiteral("%1x%2_method%3").arg(size.width()).arg(size.height()).arg(method));
      if (method == 0) save_apply_window(QStringLiteral("%1x%2_method0").arg(size.width()).arg(size.height()), size);
    }
    // A gas-controller log with a cold start on petrol: the change map says so.
    run_method(0, {path(fixture("import/real_time_data.txt"))});
    main().page_control()->setCurrentIndex(2);
    QApplication::processEvents();
    main().grab().save(
        QDir(out).filePath(QStringLiteral("%1x%2_cold_start.png").arg(size.width()).arg(size.height())));
    main().page_control()->setCurrentIndex(1);
    QApplication::processEvents();
    main().grab().save(
        QDir(out).filePath(QStringLiteral("%1x%2_data_settings.png").arg(size.width()).arg(size.height())));
  }
  // The largest map: 255 x 255 cells.
  state->fields.ob_min = "100";
  state->fields.ob_max = "10000";
  state->fields.ob_step = "1";
  state->fields.l_vprysk.lines.clear();
  for (int i = 1; i <= 255; ++i) state->fields.l_vprysk.lines.push_back(std::to_string(i) + ",0");
  run_method(0, method_files[0]);
  main().page_control()->setCurrentIndex(2);
  QApplication::processEvents();
  main().grab().save(QDir(out).filePath(QStringLiteral("1600x1000_map255.png")));
  for (const QString& e : errors) std::fprintf(stderr, "error box: %s\n", e.toUtf8().constData());
}

// The window in one language ($VELTARO_SCREENSHOT_LANG: ru, en, pl, uk) at
// its smallest size: every page after a run, the output menu with the
// language submenu open, the coverage and apply windows, the about box and
// an error box.
TEST_F(ScreenshotTour, DISABLED_OneLanguage) {
  QDir().mkpath(out);
  const auto lang = lang_from_code(qEnvironmentVariable("VELTARO_SCREENSHOT_LANG", QStringLiteral("ru")).toStdString());
  ASSERT_TRUE(lang.has_value());
  use_language(*lang);
  const auto path = [](const std::string& p) { return QString::fromStdString(p); };
  start();
  const QSize size(800, 575);
  main().resize(size);
  QApplication::processEvents();
  run_method(0, {path(fixture("run/trip_a.csv")), path(fixture("run/trip_b.txt")),
                 path(fixture("gui/gas_half_richer.csv"))});
  save_pages(QStringLiteral("page"));
  // The output menu over the change map, its language submenu open.
  main().page_control()->setCurrentIndex(2);
  QApplication::processEvents();
  OutputMenu* menu = main().output_menu();
  QWidget* corner = main().map_view(0)->corner();
  menu->popup(corner->mapToGlobal(QPoint(0, corner->height())));
  QApplication::processEvents();
  menu->setActiveAction(menu->em_language->menuAction());
  menu->em_language->popup(menu->mapToGlobal(menu->actionGeometry(menu->em_language->menuAction()).topRight()));
  QApplication::processEvents();
  QPixmap shot = main().grab();
  {
    QPainter painter(&shot);
    painter.drawPixmap(main().mapFromGlobal(menu->pos()), menu->grab());
    painter.drawPixmap(main().mapFromGlobal(menu->em_language->pos()), menu->em_language->grab());
  }
  shot.save(QDir(out).filePath(QStringLiteral("output_menu.png")));
  menu->em_language->hide();
  menu->hide();
  // The coverage window, the apply window (both targets), the about box.
  menu->em_coverage->trigger();
  QApplication::processEvents();
  main().coverage_window()->resize(size);
  QApplication::processEvents();
  main().coverage_window()->grab().save(QDir(out).filePath(QStringLiteral("coverage.png")));
  main().coverage_window()->close();
  save_apply_window(QStringLiteral("window"), size);
  windows->about_form.show();
  QApplication::processEvents();
  windows->about_form.grab().save(QDir(out).filePath(QStringLiteral("about.png")));
  windows->about_form.hide();
  // An error box: a folder dropped on the window.
  main().hand_over_files({QString::fromStdString(dir.path().string())});
  ASSERT_FALSE(errors.isEmpty());
  QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("Dialogs", "Ошибка"), errors.last(),
                  QMessageBox::Ok, &main());
  box.show();
  QApplication::processEvents();
  box.grab().save(QDir(out).filePath(QStringLiteral("error_box.png")));
  drop_languages();
}

}  // namespace
}  // namespace veltaro::test
