// The apply window with a controller program's own settings file (the samples
// of tests/fixtures/output/settings): a .ddf's model curve on the curve tab,
// an .ml8's map on the map tab, saved as the same kind, never over the
// original unasked, and byte for byte what veltaro-cli writes for the same
// run and options. The run of the fixture logs leaves +50,00 at 2,0 ms x
// 3000 rpm (1 gas record), +10,00 at 2,5 ms x 1000 rpm (2 records), +12,50 at
// 4,0 ms x 2000 rpm (1 record) and "-" elsewhere.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <cstdlib>
#include <filesystem>

#include "gui/apply_curve_panel.h"
#include "gui/apply_map_model.h"
#include "gui/apply_map_window.h"
#include "gui/output_menu.h"
#include "gui/settings_file_apply.h"
#include "gui_fixture.h"

namespace veltaro::test {
namespace {

std::string quoted(const std::string& arg) {
  std::string q = "'";
  for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

class SettingsFileWindowTest : public GuiTest {
 protected:
  // The window after the fixture run, every cell taken, its dialogs answered here.
  ApplyMapWindow* open_window() {
    GuiTest::run_method0();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    main().output_menu()->em_apply->trigger();
    ApplyMapWindow* w = main().apply_map_window();
    if (!w) return nullptr;
    QApplication::processEvents();
    w->min_records()->setValue(0);
    w->curve_panel()->min_records()->setValue(0);
    w->open_file = [this](QWidget*) { return open_path; };
    w->curve_panel()->open_file = [this](QWidget*) { return open_path; };
    w->settings_file()->save_file = [this](QWidget*, const QString& suggested, SettingsKind) {
      suggestions << suggested;
      return save_path;
    };
    w->settings_file()->confirm_replace = [this](QWidget*) {
      ++replace_questions;
      return replace;
    };
    return w;
  }
  // A sample copied into the test's folder under `name`.
  QString sample(const char* file, const char* name) {
    return QString::fromStdString(dir.write(name, read_file(fixture(std::string("output/settings/") + file))));
  }
  // What veltaro-cli writes for the same logs with every cell taken.
  std::string cli_output(const QString& in) {
    const std::string out = dir.file("cli.out");
    std::string cmd = quoted(VELTARO_CLI) + " --decimal-separator " + quoted(std::string(1, state->decimal_separator)) +
                      " --method 0 --apply-to " + quoted(in.toStdString()) + " --apply-out " + quoted(out) +
                      " --apply-min-records 0";
    for (const char* log : {"run/trip_a.csv", "run/trip_b.txt", "gui/gas_half_richer.csv"}) cmd += " " + quoted(fixture(log));
    cmd += " >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return read_file(out);
  }
  QTabWidget* targets(ApplyMapWindow* w) { return w->findChild<QTabWidget*>(QStringLiteral("apply_targets")); }

  QString open_path;
  QStringList suggestions;
  bool replace = false;
  int replace_questions = 0;
};

TEST_F(SettingsFileWindowTest, Ml8OpensOnTheMapTabAndSavesAsTheCommandLineWrites) {
  ApplyMapWindow* w = open_window();
  ASSERT_NE(w, nullptr);
  open_path = sample("aeb_cng.ml8", "auto.ml8");
  targets(w)->setCurrentIndex(1);
  w->curve_panel()->findChild<QPushButton*>("curve_open")->click();  // from the other tab
  EXPECT_EQ(targets(w)->currentIndex(), 0);
  ASSERT_TRUE(w->result().ok()) << veltaro::russian(veltaro::failure_message(w->result().failure()));
  EXPECT_EQ(w->result()->map.times.size(), 12u);
  EXPECT_EQ(w->table(AppliedMapModel::old_map)->model()->index(0, 0).data().toString(), "100");
  EXPECT_TRUE(w->paste_area()->toPlainText().startsWith("RifTempiK\\RifGiriK;800;1200;"));
  QLabel* line = w->settings_file()->map_line();
  EXPECT_FALSE(line->isHidden());
  EXPECT_TRUE(line->text().contains("AEB (.ml8)")) << line->text().toStdString();
  EXPECT_TRUE(line->text().contains("[MappaCoefficientiK]"));
  EXPECT_TRUE(line->text().contains("Изменится ключей: 5.")) << line->text().toStdString();

  save_path = QString::fromStdString(dir.file("auto new.ml8"));
  w->save_button()->click();
  ASSERT_EQ(suggestions.size(), 1);
  EXPECT_EQ(suggestions[0], QString::fromStdString(dir.file("auto_veltaro.ml8")));
  EXPECT_EQ(read_file(save_path.toStdString()), cli_output(open_path));
  EXPECT_TRUE(line->text().contains("Новый файл сохранён")) << line->text().toStdString();
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(SettingsFileWindowTest, DdfOpensOnTheCurveTabAndSavesAsTheCommandLineWrites) {
  ApplyMapWindow* w = open_window();
  ASSERT_NE(w, nullptr);
  open_path = sample("diego_crlf_comma.ddf", "golf");
  w->findChild<QPushButton*>("apply_open")->click();  // the map tab's "Открыть…"
  EXPECT_EQ(targets(w)->currentIndex(), 1);
  ApplyCurvePanel* curve = w->curve_panel();
  ASSERT_TRUE(curve->result().ok()) << veltaro::russian(veltaro::failure_message(curve->result().failure()));
  EXPECT_EQ(curve->result()->points.size(), 15u);
  EXPECT_EQ(curve->table()->model()->rowCount(), 15);
  QLabel* line = w->settings_file()->curve_line();
  EXPECT_FALSE(line->isHidden());
  EXPECT_TRUE(line->text().contains("KME Diego (.ddf)")) << line->text().toStdString();
  EXPECT_TRUE(line->text().contains("[Model]"));
  EXPECT_TRUE(w->source().empty()) << "the map tab keeps what it had";

  save_path = QString::fromStdString(dir.file("golf.ddf"));
  curve->save_button()->click();
  ASSERT_EQ(suggestions.size(), 1);
  EXPECT_EQ(suggestions[0], QString::fromStdString(dir.file("golf_veltaro")));
  EXPECT_EQ(read_file(save_path.toStdString()), cli_output(open_path));

  // Typed over, the curve is text again: the file is left, its line hidden.
  curve->curve_edit()->setPlainText("2\t1,00\n4\t1,00\n");
  QTest::qWait(400);
  EXPECT_TRUE(line->isHidden());
  EXPECT_EQ(curve->result()->text, "2\t1,50\r\n4\t1,12\r\n") << "the line ends the file's curve came with";
}

TEST_F(SettingsFileWindowTest, TheOriginalIsReplacedOnlyWhenConfirmed) {
  ApplyMapWindow* w = open_window();
  ASSERT_NE(w, nullptr);
  open_path = sample("aeb_multipoint.ml8", "auto.ml8");
  const std::string original = read_file(open_path.toStdString());
  w->findChild<QPushButton*>("apply_open")->click();
  ASSERT_TRUE(w->result().ok());
  save_path = open_path;
  w->save_button()->click();
  EXPECT_EQ(replace_questions, 1);
  EXPECT_EQ(overwrite_questions, 0) << "the original gets its own question";
  EXPECT_EQ(read_file(open_path.toStdString()), original);
  replace = true;
  w->save_button()->click();
  EXPECT_EQ(replace_questions, 2);
  EXPECT_NE(read_file(open_path.toStdString()), original);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(SettingsFileWindowTest, AFileItCannotReadIsRefusedAndNothingChanges) {
  ApplyMapWindow* w = open_window();
  ASSERT_NE(w, nullptr);
  std::string broken = read_file(fixture("output/settings/diego_lf_point.ddf"));
  broken.replace(broken.find("M2XP3=561"), 9, "M2XP3=400");
  open_path = QString::fromStdString(dir.write("broken.ddf", broken));
  w->curve_panel()->findChild<QPushButton*>("curve_open")->click();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].endsWith("Файл .ddf: значения ключей M2XP не возрастают (ключ M2XP3).")) << errors[0].toStdString();
  EXPECT_TRUE(w->curve_panel()->source().empty());
  EXPECT_TRUE(w->settings_file()->curve_line()->isHidden());
}

}  // namespace
}  // namespace veltaro::test
