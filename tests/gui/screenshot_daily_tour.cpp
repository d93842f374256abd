// Not a test: pictures of the tools a tuner uses all day, for
// scripts/screenshots.sh --daily. In Polish and in Russian, at 800x575 and
// 1600x1000: the change map at each colour scale, the apply window (side by
// side when wide) and the coverage window, saved as PNGs into
// $VELTARO_SCREENSHOTS. Disabled unless asked for by name.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSpinBox>
#include <cmath>
#include <cstdio>
#include <string>

#include "gui/apply_map_window.h"
#include "gui/colour_scale.h"
#include "gui/coverage_window.h"
#include "gui/output_menu.h"
#include "gui/ui_language.h"
#include "gui_fixture.h"

namespace veltaro::test {
namespace {

// A drive logged by both controllers, the engine controller trimming a few
// per cent: a change map of small corrections, as a tuner sees most days.
void write_drive(const TempDir& dir) {
  std::string gas = "GIRI;BENZ;GAS;MAP\r\n";
  std::string ecu = "TIME;RPM;FUEL PW;STFT;LTFT\r\n";
  auto rpm_at = [](double t) { return 2200 + 1400 * std::sin(t / 9.0) + 500 * std::sin(t / 2.3); };
  char line[128];
  for (int i = 0; i < 600; ++i) {
    const double rpm = rpm_at(i / 2.0) + 30;
    const double vpr = 2.2 + rpm / 800.0;
    std::snprintf(line, sizeof line, "%.0f;%.2f;%.2f;0,50\r\n", rpm, vpr, vpr * 1.1);
    gas += line;
  }
  for (int e = 0; e < 300; ++e) {
    const double rpm = rpm_at(e);
    std::snprintf(line, sizeof line, "%d;%.0f;%.2f;%.1f;%.1f\r\n", e, rpm, 2.2 + rpm / 800.0,
                  4.0 * std::sin(e / 5.0) + rpm / 1500.0 - 1.5, 1.0);
    ecu += line;
  }
  dir.write("gas_drive.csv", gas);
  dir.write("ecu_drive.csv", ecu);
}

class DailyToolsTour : public GuiTest {};

TEST_F(DailyToolsTour, DISABLED_ScalesSideBySideAndCoverage) {
  const QString out = qEnvironmentVariable("VELTARO_SCREENSHOTS", QStringLiteral("screenshots"));
  QDir().mkpath(out);
  write_drive(dir);
  for (Lang lang : {Lang::pl, Lang::ru}) {
    use_language(lang);
    windows.reset();
    state = std::make_unique<State>();
    start();
    MainWindow& main = this->main();
    main.findChild<QComboBox*>("alg_select")->setCurrentIndex(3);
    files_to_open = {QString::fromStdString(dir.file("gas_drive.csv")), QString::fromStdString(dir.file("ecu_drive.csv"))};
    main.findChild<QPushButton*>("file_button")->click();
    main.findChild<QPushButton*>("go_button")->click();
    const QString code = QString::fromLatin1(lang_code(lang).data(), 2);
    for (QSize size : {QSize(800, 575), QSize(1600, 1000)}) {
      const QString tag = QStringLiteral("%1_%2x%3").arg(code).arg(size.width()).arg(size.height());
      main.resize(size);
      main.page_control()->setCurrentIndex(2);
      for (int scale : kColourScales) {
        main.output_menu()->findChild<QAction*>(QStringLiteral("em_colour_scale_%1").arg(scale))->trigger();
        QApplication::processEvents();
        main.grab().save(QDir(out).filePath(QStringLiteral("%1_map_scale%2.png").arg(tag).arg(scale)));
      }
      main.output_menu()->em_apply->trigger();
      ApplyMapWindow* apply = main.apply_map_window();
      apply->resize(size);
      std::string map = "мс\\об\t1000\t1500\t2000\t2500\t3000\t3500\t4000\r\n";
      for (const char* time : {"2,0", "3,0", "4,0", "5,0", "6,0", "7,0", "8,0"}) {
        map += time;
        for (int k = 0; k < 7; ++k) map += "\t1,20";
        map += "\r\n";
      }
      apply->min_records()->setValue(0);
      apply->set_source(map);
      QApplication::processEvents();
      apply->grab().save(QDir(out).filePath(tag + QStringLiteral("_apply.png")));
      apply->close();
      main.output_menu()->em_coverage->trigger();
      main.coverage_window()->resize(size);
      QApplication::processEvents();
      main.coverage_window()->grab().save(QDir(out).filePath(tag + QStringLiteral("_coverage.png")));
      main.coverage_window()->close();
    }
    for (const QString& e : errors) std::fprintf(stderr, "error box: %s\n", e.toUtf8().constData());
    main.output_menu()->findChild<QAction*>(QStringLiteral("em_colour_scale_100"))->trigger();
    stop();
  }
  drop_languages();
}

}  // namespace
}  // namespace veltaro::test
